/*
 * Keeps a picture box's drawing in a 32-bit RGB QImage and converts between Windows colour values
 * (00BBGGRR) and Qt colours. zeilen_ and zeilenLaenge_ cache the image's pixel buffer for the
 * inline SetPixel. The cache is taken again after painting text and after loading or replacing the
 * image. paintEvent draws the image inside a frame of rand_ pixels.
 */
#include "Bildfeld.h"
#include "Dateischreiben.h"
#include "Runden.h"
#include "Textdatei.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QPalette>
#include <QBuffer>

QRgb WindowsFarbe(std::uint32_t farbe) {
    // 0xFFFFFFFF is not a system colour here: it falls through and decodes as white. 0x000000FF
    // decodes as pure red.
    if (farbe & 0x80000000u) {
        if ((farbe & 0xFFu) == 0x0Fu) return QApplication::palette().color(QPalette::Button).rgb();
        if (farbe != 0xFFFFFFFFu) return QApplication::palette().color(QPalette::Window).rgb();
    }
    return qRgb(static_cast<int>(farbe & 0xFFu), static_cast<int>((farbe >> 8) & 0xFFu),
                static_cast<int>((farbe >> 16) & 0xFFu));
}

// Alpha is dropped: qRgb(0, 128, 255) becomes 0x00FF8000.
std::uint32_t AlsWindowsFarbe(QRgb farbe) {
    return static_cast<std::uint32_t>(qRed(farbe)) | (static_cast<std::uint32_t>(qGreen(farbe)) << 8) |
           (static_cast<std::uint32_t>(qBlue(farbe)) << 16);
}

Bildfeld::Bildfeld(int breite, int hoehe, int rand, QWidget* eltern)
    : QWidget(eltern), bild_(breite, hoehe, QImage::Format_RGB32), rand_(rand) {
    bild_.fill(Qt::white);
    zeilenMerken();
    setFixedSize(breite + 2 * rand, hoehe + 2 * rand);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Bildfeld::zeilenMerken() {
    zeilen_ = reinterpret_cast<QRgb*>(bild_.bits());
    // The row stride in pixels, since every pixel of Format_RGB32 takes 4 bytes.
    zeilenLaenge_ = static_cast<int>(bild_.bytesPerLine() / 4);
}

std::uint32_t Bildfeld::GetPixel(int x, int y) const {
    // 0xFFFFFFFF cannot come from AlsWindowsFarbe, whose top byte is always 0, so it marks a
    // position outside the picture.
    if (!bild_.valid(x, y)) return 0xFFFFFFFFu;
    return AlsWindowsFarbe(bild_.pixel(x, y));
}

void Bildfeld::Text(const QString& text, double xTwips, double yTwips) {
    if (text.isEmpty()) return;
    // 15 twips per pixel: 300 twips is pixel 20. A position that cannot be rounded prints nothing.
    const auto x = GanzRunden(xTwips / 15.0);
    const auto y = GanzRunden(yTwips / 15.0);
    // Text that starts below or right of the picture, or too far left or above it, shows nothing.
    if (!x || !y || *x >= bild_.width() || *y >= bild_.height() || *x < -100000 || *y < -100000) return;
    QFont f = font();
    f.setStyleStrategy(QFont::NoAntialias);
    QPainter p(&bild_);
    p.setFont(f);
    p.setPen(Qt::black);
    // drawText takes the baseline, so the ascent moves the text's top edge to y.
    p.drawText(*x, *y + QFontMetrics(f).ascent(), text);
    p.end();
    // Painting may give bild_ a new buffer, so the cached row pointer is taken again.
    zeilenMerken();
}

void Bildfeld::Loeschen(std::uint32_t farbe) { bild_.fill(WindowsFarbe(farbe)); }

bool Bildfeld::Speichern(const QString& pfad) const {
    QByteArray bmp;
    QBuffer puffer(&bmp);
    puffer.open(QIODevice::WriteOnly);
    // The bitmap is built in memory first, so a failed encoding never opens the file.
    return bild_.save(&puffer, "BMP") && DateiSchreiben(pfad, bmp);
}

bool Bildfeld::Laden(const QString& pfad) {
    QImage neu;
    if (!NormaleDatei(pfad) || !neu.load(pfad, "BMP")) return false;
    setzeBild(neu);
    return true;
}

void Bildfeld::setzeBild(const QImage& bild) {
    if (bild.size() == bild_.size()) {
        bild_ = bild.convertToFormat(QImage::Format_RGB32);
    } else {
        QImage neu(bild_.size(), QImage::Format_RGB32);
        neu.fill(Qt::white);
        QPainter p(&neu);
        p.drawImage(0, 0, bild);
        p.end();
        bild_ = neu;
    }
    // Our own copy, so pixels are set without touching an image that others share.
    bild_.detach();
    zeilenMerken();
}

void Bildfeld::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect aussen = rect();
    p.fillRect(aussen, palette().color(QPalette::Dark));
    // The whole rect is first filled dark. For a frame wider than 1, the rect shifted one pixel
    // right and down is filled light. This leaves a one-pixel dark line on the top and left, and
    // the image covers the middle.
    if (rand_ > 1) p.fillRect(aussen.adjusted(1, 1, 0, 0), palette().color(QPalette::Light));
    p.drawImage(rand_, rand_, bild_);
}
