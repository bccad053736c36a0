/*
 * Draws the toolbar and window icons at run time instead of loading image files. Gemalt prepares a
 * transparent 24-pixel square with antialiasing and a dark default pen, then hands the painter to
 * a drawing lambda. ToolbarSymbol picks the lambda by its key, and FensterSymbol draws the window
 * icon on a white ground.
 */
#include "Symbole.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

// The width and height of every icon in pixels. All drawing coordinates lie within 0 to 24.
constexpr int Groesse = 24;

template <typename Maler>
QIcon Gemalt(Maler malen) {
    // The pixmap starts fully transparent, so only what malen draws shows on the toolbar.
    QPixmap bild(Groesse, Groesse);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    // This is the default pen; a lambda that needs another colour or width sets its own.
    p.setPen(QPen(QColor(20, 20, 20), 1.6));
    malen(p);
    // The painter is ended before the pixmap is turned into an icon, so the painting is complete.
    p.end();
    return QIcon(bild);
}

}  // namespace

QIcon ToolbarSymbol(const QString& s) {
    // Keys are compared exactly and in order, and each key returns its own picture.
    if (s == "neu")
        return Gemalt([](QPainter& p) {
            // The corner between (15, 2) and (20, 7) is cut off. The polyline then draws the fold
            // line inside that corner.
            QPolygonF blatt({{5, 2}, {15, 2}, {20, 7}, {20, 22}, {5, 22}});
            p.setBrush(Qt::white);
            p.drawPolygon(blatt);
            p.drawPolyline(QPolygonF({{15, 2}, {15, 7}, {20, 7}}));
        });
    if (s == "punkt")
        return Gemalt([](QPainter& p) {
            p.setBrush(QColor(200, 30, 30));
            p.drawEllipse(QPointF(12, 12), 4, 4);
            p.drawLine(QPointF(3, 12), QPointF(7, 12));
            p.drawLine(QPointF(17, 12), QPointF(21, 12));
        });
    if (s == "gerade")
        return Gemalt([](QPainter& p) {
            p.setPen(QPen(QColor(30, 60, 200), 2));
            p.drawLine(QPointF(2, 21), QPointF(22, 3));
        });
    if (s == "ebene")
        return Gemalt([](QPainter& p) {
            p.setBrush(QColor(120, 190, 120));
            p.drawPolygon(QPolygonF({{2, 18}, {8, 6}, {22, 6}, {16, 18}}));
        });
    if (s == "kugel")
        return Gemalt([](QPainter& p) {
            p.setBrush(QColor(240, 200, 80));
            p.drawEllipse(QPointF(12, 12), 9, 9);
            p.setBrush(Qt::NoBrush);
            // An 18 by 6 ellipse centred at height 12 is drawn inside the 9-radius circle without
            // fill.
            p.drawEllipse(QRectF(3, 9, 18, 6));
        });
    if (s == "vektor")
        return Gemalt([](QPainter& p) {
            p.setPen(QPen(QColor(160, 40, 160), 2));
            // The shaft runs to (20, 4). The next two strokes start there and form the head of the
            // arrow.
            p.drawLine(QPointF(3, 20), QPointF(20, 4));
            p.drawLine(QPointF(20, 4), QPointF(12, 6));
            p.drawLine(QPointF(20, 4), QPointF(18, 12));
        });
    if (s == "lgs")
        return Gemalt([](QPainter& p) {
            p.drawPolyline(QPolygonF({{6, 3}, {3, 3}, {3, 21}, {6, 21}}));
            p.drawPolyline(QPolygonF({{18, 3}, {21, 3}, {21, 21}, {18, 21}}));
            // Three horizontal lines sit between the two bracket shapes, at heights 7, 12 and 17.
            for (int y : {7, 12, 17}) p.drawLine(QPointF(7, y), QPointF(17, y));
        });
    if (s == "spe")
        return Gemalt([](QPainter& p) {
            p.setBrush(QColor(60, 90, 160));
            p.drawRect(QRectF(3, 3, 18, 18));
            p.setBrush(Qt::white);
            // Two white rectangles are drawn on the filled square: one at its top edge and one
            // near its bottom.
            p.drawRect(QRectF(7, 3, 10, 7));
            p.drawRect(QRectF(6, 14, 12, 7));
        });
    // Any other key, including an empty one, gets an empty icon.
    return QIcon();
}

QIcon FensterSymbol() {
    return Gemalt([](QPainter& p) {
        // Unlike the toolbar icons, this one fills the whole square with white.
        p.fillRect(QRectF(0, 0, Groesse, Groesse), Qt::white);
        // Three lines leave the shared point (9, 16): to the right, upward, and down to the left.
        p.drawLine(QPointF(9, 16), QPointF(23, 16));
        p.drawLine(QPointF(9, 16), QPointF(9, 1));
        p.drawLine(QPointF(9, 16), QPointF(1, 23));
        p.setBrush(QColor(200, 30, 30));
        p.drawEllipse(QPointF(16, 8), 2.5, 2.5);
    });
}
