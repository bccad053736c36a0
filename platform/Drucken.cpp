/*
 * Prints one image on one page, either on the system's default printer or, when setzeDruckdatei
 * has stored a path in the file-scope string, into that PDF file. The image's position and size
 * are given in twips and converted to device pixels through the printer's resolution.
 */
#include "Drucken.h"

#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

namespace {
QString druckdatei;

constexpr double TwipsJeZoll = 1440.0;
// 1440 / 15 gives 96 image pixels to the inch.
constexpr double TwipsJePixel = 15.0;
}  // namespace

void setzeDruckdatei(const QString& pdfPfad) { druckdatei = pdfPfad; }

bool BildDrucken(const QImage& bild, int linksTwips, int obenTwips) {
    if (bild.isNull()) return false;
    QPrinter drucker(QPrinter::HighResolution);
    if (druckdatei.isEmpty()) {
        const QPrinterInfo standard = QPrinterInfo::defaultPrinter();
        if (standard.isNull()) return false;
        drucker.setPrinterName(standard.printerName());
        if (!drucker.isValid()) return false;
    } else {
        drucker.setOutputFormat(QPrinter::PdfFormat);
        drucker.setOutputFileName(druckdatei);
        // A file has no unprintable edge: its printable area is the whole page.
        drucker.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);
    }
    // Without full-page mode the painter's origin is the printable area's corner, so the offsets
    // count from there.
    drucker.setFullPage(false);
    drucker.setDocName(QStringLiteral("Kalo"));

    QPainter maler;
    if (!maler.begin(&drucker)) return false;
    // Device pixels per twip; the painter's origin is the printable area's top-left.
    const double faktor = drucker.resolution() / TwipsJeZoll;
    // At 1200 dpi the factor is 1200 / 1440 ≈ 0.833, so a 100-pixel-wide image spans 100 × 15 ×
    // 0.833 = 1250 device pixels, or 1500 twips.
    const QRectF ziel(linksTwips * faktor, obenTwips * faktor, bild.width() * TwipsJePixel * faktor,
                      bild.height() * TwipsJePixel * faktor);
    // Scaling without smoothing keeps each image pixel a sharp block.
    maler.setRenderHint(QPainter::SmoothPixmapTransform, false);
    maler.drawImage(ziel, bild);
    return maler.end();
}
