// Printing a picture: one page on the system's default printer, no printer dialog.
#pragma once

#include <QImage>
#include <QString>

// Prints the image at its own size (a pixel is 15 twips), its top-left corner linksTwips from the
// left and obenTwips from the top of the page's printable area, and ends the document. False when
// no printer is set up or the page could not be printed.
bool BildDrucken(const QImage& bild, int linksTwips, int obenTwips);

// Sends every print into this PDF file in place of the printer; an empty path restores the
// printer. Tests print this way.
void setzeDruckdatei(const QString& pdfPfad);
