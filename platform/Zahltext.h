// Numbers as the user reads them.
#pragma once

#include <QChar>
#include <QString>

// The decimal separator of the user's locale ("," under German settings).
QChar LokalesKomma();

// A measure as text: at most 15 significant digits, no exponent, no trailing zeros,
// no separator for a whole number, "0" for minus zero.
QString ZahlText(double x, QChar komma = LokalesKomma());
