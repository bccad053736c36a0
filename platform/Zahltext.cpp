/*
 * Writes a double as plain decimal text with a chosen separator. snprintf gives 15 significant
 * digits in scientific form, and ZahlText moves the decimal point by the exponent and drops
 * trailing zeros.
 */
#include "Zahltext.h"

#include <QLocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>

// Falls back to "." when the locale gives no separator.
QChar LokalesKomma() {
    const QString p = QLocale().decimalPoint();
    return p.isEmpty() ? QChar('.') : p.front();
}

QString ZahlText(double x, QChar komma) {
    // Infinity and NaN are shown as "0".
    if (!std::isfinite(x)) return "0";
    if (x == 0) return "0";
    // 15 significant digits in scientific form, then written out in full.
    char puffer[64];
    // Example: 1234.5 prints as "1.23450000000000e+03", so e = 3 and the digits are "12345" once
    // trailing zeros are dropped. That is more than e + 1 = 4 digits, so the whole part is "1234",
    // the rest "5", and the text "1234,5". For 0.05, e = -2 gives "0" and rest "05", so "0,05".
    std::snprintf(puffer, sizeof puffer, "%.14e", x);
    const QString s = QString::fromLatin1(puffer);
    const bool negativ = s.startsWith('-');
    const QString m = s.mid(negativ ? 1 : 0);
    const int e = m.mid(m.indexOf('e') + 1).toInt();
    QString ziffern = m.left(1) + m.mid(2, 14);
    while (ziffern.endsWith('0')) ziffern.chop(1);
    if (ziffern.isEmpty()) return "0";
    QString ganz, rest;
    if (e >= 0) {
        if (ziffern.size() <= e + 1) {
            ganz = ziffern + QString(e + 1 - ziffern.size(), '0');
        } else {
            ganz = ziffern.left(e + 1);
            rest = ziffern.mid(e + 1);
        }
    } else {
        ganz = "0";
        rest = QString(-e - 1, '0') + ziffern;
    }
    QString t = negativ ? "-" : "";
    t += ganz;
    if (!rest.isEmpty()) t += komma + rest;
    return t;
}
