/*
 * Converts between text and the bytes of the program's text files, in Windows-1252 or UTF-8, and
 * reads and writes them line by line. TextZeilen splits a whole file's bytes at LF, and
 * ZeileAusBytes strips each line's end and decodes it. Zeilenleser does the same one line at a
 * time within a byte budget. TextdateiSchreiben encodes each line, ends it with CR LF and hands
 * the whole content to DateiSchreiben. The table Windows1252Hoch serves both directions.
 */
#include "Textdatei.h"

#include "Dateischreiben.h"

#include <QFile>
#include <QFileInfo>
#include <array>

namespace {

// The code points of bytes 0x80 to 0x9F; the rest of the code page equals Latin-1.
constexpr std::array<char16_t, 32> Windows1252Hoch = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

// Code points below 0x80 and from 0xA0 to 0xFF are their own byte, e.g. U+00E9 gives byte 0xE9.
// Any other code point is looked up in the table, where index i stands for byte 0x80 + i; one not
// found becomes "?".
char Windows1252Byte(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
    for (std::size_t i = 0; i < Windows1252Hoch.size(); ++i)
        if (Windows1252Hoch[i] == c) return static_cast<char>(0x80 + i);
    return '?';
}

// The text of one line's bytes, without its line end (LF, and one CR before it).
QString ZeileAusBytes(QByteArrayView zeile, Kodierung k) {
    // LF first, then one CR: "a\r\n" gives "a", "a\r\r\n" gives "a\r", and a last line "a\r"
    // without LF also loses its CR.
    if (zeile.endsWith('\n')) zeile.chop(1);
    if (zeile.endsWith('\r')) zeile.chop(1);
    return k == Kodierung::Utf8 ? QString::fromUtf8(zeile) : AusWindows1252(zeile.toByteArray());
}

}  // namespace

QByteArray NachWindows1252(const QString& text) {
    QByteArray b;
    // There is one byte per code point, never more than the UTF-16 units counted here, so the
    // buffer does not grow.
    b.reserve(text.size());
    // Code points, so that a character outside the basic plane gives one "?", not two.
    for (char32_t c : text.toUcs4()) b.append(Windows1252Byte(c));
    return b;
}

QString AusWindows1252(const QByteArray& bytes) {
    QString s;
    // One QChar is appended per byte, so the text is exactly as long as the bytes.
    s.reserve(bytes.size());
    for (char b : bytes) {
        const auto u = static_cast<unsigned char>(b);
        s.append(u >= 0x80 && u < 0xA0 ? QChar(Windows1252Hoch[u - 0x80]) : QChar(char16_t(u)));
    }
    return s;
}

// Example: "a\r\nb\n" gives "a" (bytes 0 to 2), then "b" (bytes 3 to 4), and the loop stops at the
// end without an empty third line; "a\n\nb" gives "a", "" and "b"; empty content gives no lines.
QStringList TextZeilen(const QByteArray& inhalt, Kodierung k) {
    QStringList zeilen;
    qsizetype anfang = 0;
    while (anfang < inhalt.size()) {
        const qsizetype ende = inhalt.indexOf('\n', anfang);
        const qsizetype naechste = ende < 0 ? inhalt.size() : ende + 1;
        zeilen << ZeileAusBytes(QByteArrayView(inhalt).sliced(anfang, naechste - anfang), k);
        anfang = naechste;
    }
    return zeilen;
}

bool NormaleDatei(const QString& pfad) { return QFileInfo(pfad).isFile(); }

Zeilenleser::Zeilenleser(const QString& pfad, Kodierung k, qint64 hoechstens)
    : datei_(pfad), kodierung_(k), rest_(hoechstens) {
    // A failure here makes every call of naechste return nothing at once.
    fehler_ = !NormaleDatei(pfad) || !datei_.open(QIODevice::ReadOnly);
}

std::optional<QString> Zeilenleser::naechste() {
    if (fehler_ || datei_.atEnd()) return std::nullopt;
    // In pieces, so that a line without an end costs no more than the bytes allowed.
    QByteArray zeile;
    char stueck[4096];
    // readLine stops after an LF and reads at most 4095 bytes into the 4096-byte buffer, so a long
    // line arrives in several pieces, which are joined until its LF or the end of the file.
    while (!zeile.endsWith('\n') && !datei_.atEnd()) {
        const qint64 n = datei_.readLine(stueck, sizeof stueck);
        // The limit is checked before a piece is kept: with 10 bytes left, a 12-byte line sets
        // fehler_ and is dropped. fehler_ stays set, so later calls return nothing too.
        if (n <= 0 || zeile.size() + n > rest_) {
            fehler_ = true;
            return std::nullopt;
        }
        zeile.append(stueck, n);
    }
    // Both counts include the line end, so gelesen() is the number of bytes read from the start of
    // the file.
    rest_ -= zeile.size();
    gelesen_ += zeile.size();
    return ZeileAusBytes(zeile, kodierung_);
}

std::optional<QStringList> TextdateiLesen(const QString& pfad, Kodierung k) {
    QFile f(pfad);
    if (!NormaleDatei(pfad) || !f.open(QIODevice::ReadOnly)) return std::nullopt;
    // readAll returns whatever it got, so a read error shows only in error(), checked next.
    const QByteArray inhalt = f.readAll();
    if (f.error() != QFileDevice::NoError) return std::nullopt;
    return TextZeilen(inhalt, k);
}

// Every line, the last included, ends with CR LF, so TextZeilen gives back the same lines: [""] is
// written as "\r\n" and read back as [""], and an empty list writes an empty file.
bool TextdateiSchreiben(const QString& pfad, const QStringList& zeilen, Kodierung k) {
    QByteArray inhalt;
    for (const QString& z : zeilen) {
        inhalt += k == Kodierung::Utf8 ? z.toUtf8() : NachWindows1252(z);
        inhalt += "\r\n";
    }
    return DateiSchreiben(pfad, inhalt);
}
