// A picture box: a fixed-size widget over an image that the program draws on pixel by pixel.
#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

#include <cstdint>

// A Windows colour value (00BBGGRR) as a Qt colour; the system colours (high bit set) take the
// palette's colour, "button face" (0x8000000F) the button colour.
QRgb WindowsFarbe(std::uint32_t farbe);
// A Qt colour as a Windows colour value (00BBGGRR).
std::uint32_t AlsWindowsFarbe(QRgb farbe);

class Bildfeld : public QWidget {
    Q_OBJECT
public:
    // The inner size in pixels; the frame of width rand lies around it.
    Bildfeld(int breite, int hoehe, int rand = 2, QWidget* eltern = nullptr);

    int breite() const { return bild_.width(); }
    int hoehe() const { return bild_.height(); }

    // Sets one pixel to a Windows colour value; positions outside the picture leave no mark.
    void SetPixel(int x, int y, std::uint32_t farbe) {
        if (static_cast<unsigned>(x) < static_cast<unsigned>(bild_.width()) &&
            static_cast<unsigned>(y) < static_cast<unsigned>(bild_.height()))
            zeilen_[static_cast<std::size_t>(y) * static_cast<std::size_t>(zeilenLaenge_) + static_cast<std::size_t>(x)] =
                WindowsFarbe(farbe);
    }
    // The Windows colour value of a pixel; 0xFFFFFFFF outside the picture.
    std::uint32_t GetPixel(int x, int y) const;

    // Prints text with its top-left corner at a position given in twips (15 to a pixel), in the
    // widget's font, black.
    void Text(const QString& text, double xTwips, double yTwips);

    // Fills the whole picture with one colour (white unless told).
    void Loeschen(std::uint32_t farbe = 0x00FFFFFF);

    // Saves the picture as a Windows bitmap, whatever the file's extension; the old file survives a
    // failed write. True when written.
    bool Speichern(const QString& pfad) const;
    // Replaces the picture by a Windows bitmap file (read as a bitmap whatever its extension); a
    // bitmap of another size is placed at the top-left on white. False (picture unchanged) when the
    // file cannot be read.
    bool Laden(const QString& pfad);

    // A copy of the picture as it is now.
    QImage bild() const { return bild_.copy(); }
    // Replaces the picture by an image (placed like a loaded bitmap).
    void setzeBild(const QImage& bild);

    // Makes the drawn image the box's picture: the widget repaints at the next chance.
    void Anzeigen() { update(); }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    void zeilenMerken();
    QImage bild_;
    QRgb* zeilen_ = nullptr;
    int zeilenLaenge_ = 0;
    int rand_;
};
