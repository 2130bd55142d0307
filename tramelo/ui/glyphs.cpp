/*
 * Draws the toolbar icons in code. Each name maps to a drawing function that paints on a 20 by 20
 * logical grid. Glyph renders the chosen function into a transparent 40 by 40 pixmap at double
 * scale; an unknown name gets a red question mark. The helpers share one palette and a few shapes.
 * Several of them leave the pen or brush changed, and later strokes in the same function inherit
 * that state, so the order of the calls inside a function matters.
 */
#include "ui/glyphs.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>
#include <cmath>
#include <functional>

namespace tramelo {

namespace {

// One palette for the whole set: dark strokes, a blue accent for the object
// being worked on, green for what results, red for removal.
const QColor kInk(40, 40, 48);
// Blue marks the object before the operation.
const QColor kObject(30, 90, 200);
// Green marks the result of an operation.
const QColor kResult(20, 140, 60);
// Red marks removal or leaving.
const QColor kRemove(200, 40, 40);
// An off-white fill for pages and boxes.
const QColor kPaper(250, 250, 245);

using Painter = std::function<void(QPainter&)>;

// Round caps and joins keep short strokes and points looking soft at this size. The default width
// is 1.6 logical units, which is 3.2 pixels after Glyph's scaling.
QPen Pen(const QColor& c, qreal w = 1.6) { return QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

// The little polygon that stands for an entity.
QPolygonF Shape(qreal x, qreal y, qreal s = 1.0)
{
    // A lopsided quadrilateral in a box 9s wide and 8s high, with its top-left corner at (x, y).
    // For example, Shape(1, 2) gives (1, 8), (5, 2), (10, 4) and (8, 10).
    return QPolygonF(
        {QPointF(x, y + 6 * s), QPointF(x + 4 * s, y), QPointF(x + 9 * s, y + 2 * s), QPointF(x + 7 * s, y + 8 * s)});
}

// Draws a line plus a filled triangular head at `to`. The head is built from the unit direction u
// and its normal n. From (7, 12) to (19, 12), len is 12, u is (1, 0) and n is (0, 1), so the head
// is (20.5, 12), (15, 15) and (15, 9).
void Arrow(QPainter& p, QPointF from, QPointF to, const QColor& c)
{
    p.setPen(Pen(c, 1.8));
    p.drawLine(from, to);
    const QPointF d = to - from;
    const qreal len = std::hypot(d.x(), d.y());
    // A zero-length arrow keeps only its line, which is a point, because dividing by len would
    // fail.
    if (len == 0) return;
    const QPointF u = d / len;
    const QPointF n(-u.y(), u.x());
    p.setBrush(c);
    p.drawPolygon(QPolygonF({to + u * 1.5, to - u * 4 + n * 3, to - u * 4 - n * 3}));
    // The brush is cleared so that later outlines in the same glyph are not filled.
    p.setBrush(Qt::NoBrush);
}

// Draws bold text centred in r. The default r is the whole grid. px is in logical units, so 12
// becomes 24 pixels on the pixmap.
void Letter(QPainter& p, const QString& text, const QColor& c, QRectF r = QRectF(0, 0, 20, 20), int px = 12)
{
    QFont f;
    f.setPixelSize(px);
    f.setBold(true);
    p.setFont(f);
    // Text is drawn with the pen, and setting a plain colour replaces any wider pen that was set
    // before.
    p.setPen(c);
    p.drawText(r, Qt::AlignCenter, text);
}

// A sheet with a folded top-right corner; the fold line is drawn after the fill is cleared.
void Page(QPainter& p)
{
    p.setPen(Pen(kInk, 1.2));
    p.setBrush(kPaper);
    p.drawPolygon(QPolygonF({QPointF(4, 2), QPointF(12, 2), QPointF(16, 6), QPointF(16, 18), QPointF(4, 18)}));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF({QPointF(12, 2), QPointF(12, 6), QPointF(16, 6)}));
}

// A lens with a handle. Any non-empty sign gets the horizontal bar, and "+" adds the upright to
// it.
void Magnifier(QPainter& p, const QString& sign)
{
    p.setPen(Pen(kInk, 1.8));
    p.setBrush(kPaper);
    p.drawEllipse(QPointF(8, 8), 5.5, 5.5);
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(12, 12), QPointF(18, 18));
    p.setPen(Pen(kObject, 1.8));
    if (!sign.isEmpty()) p.drawLine(QPointF(5.5, 8), QPointF(10.5, 8));
    if (sign == QStringLiteral("+")) p.drawLine(QPointF(8, 5.5), QPointF(8, 10.5));
    if (sign == QStringLiteral("1")) Letter(p, QStringLiteral("1"), kObject, QRectF(2, 2, 12, 12), 9);
}

// An arrow through the centre along (dx, dy), 6 units either side. Pan(-1, -1) runs from (16, 16)
// to (4, 4), so the diagonal arrows come out longer than the straight ones.
void Pan(QPainter& p, int dx, int dy)
{
    const QPointF c(10, 10);
    Arrow(p, c - QPointF(dx, dy) * 6, c + QPointF(dx, dy) * 6, kObject);
}

void Redraw(QPainter& p)
{
    p.setPen(Pen(kResult, 2));
    // Qt arc angles are in sixteenths of a degree: the arc starts at 60 degrees and runs 270
    // degrees counter-clockwise.
    p.drawArc(QRectF(3, 3, 14, 14), 60 * 16, 270 * 16);
    p.setBrush(kResult);
    p.setPen(Qt::NoPen);
    // With the pen off, the arrowhead is a filled triangle only, with no outline.
    p.drawPolygon(QPolygonF({QPointF(12, 1), QPointF(17, 4.5), QPointF(11.5, 7.5)}));
}

void Help(QPainter& p)
{
    p.setPen(Pen(kObject, 1.4));
    p.setBrush(QColor(225, 235, 255));
    p.drawEllipse(QPointF(10, 10), 8, 8);
    Letter(p, QStringLiteral("?"), kObject);
}

// A dashed mirror line at x = 10 or at y = 10, and a triangle with its reflection.
void Mirror(QPainter& p, bool vertical)
{
    p.setPen(QPen(kInk, 1, Qt::DashLine));
    if (vertical)
        p.drawLine(QPointF(10, 1), QPointF(10, 19));
    else
        p.drawLine(QPointF(1, 10), QPointF(19, 10));
    const QPolygonF a = vertical ? QPolygonF({QPointF(8, 4), QPointF(2, 8), QPointF(8, 16)})
                                 : QPolygonF({QPointF(4, 8), QPointF(8, 2), QPointF(16, 8)});
    QPolygonF b;
    // Reflecting across the line at 10 maps a coordinate c to 20 - c. For example, (8, 4) becomes
    // (12, 4) for the vertical mirror.
    for (const QPointF& q : a) b << (vertical ? QPointF(20 - q.x(), q.y()) : QPointF(q.x(), 20 - q.y()));
    p.setPen(Pen(kObject, 1.4));
    p.drawPolygon(a);
    p.setPen(Pen(kResult, 1.4));
    p.drawPolygon(b);
}

// A bent arrow: back to the left for undo, on to the right for redo.
void HistoryArrow(QPainter& p, bool forward)
{
    // Translating by 20 and then scaling x by -1 maps x to 20 - x, so redo is the undo picture
    // mirrored. The comma operator keeps both calls under the one if.
    if (forward) p.translate(20, 0), p.scale(-1, 1);
    p.setPen(Pen(kObject, 2));
    QPainterPath path(QPointF(6, 8));
    path.cubicTo(QPointF(12, 3), QPointF(19, 7), QPointF(16, 15));
    p.drawPath(path);
    p.setBrush(kObject);
    p.setPen(Qt::NoPen);
    // The head is drawn without a pen at the left end of the curve, where it starts at (6, 8).
    p.drawPolygon(QPolygonF({QPointF(2, 8), QPointF(8, 4), QPointF(8, 12)}));
}

// The table is a function-local static, built once on the first call and shared by every later
// call. Its keys are exactly the names Glyph accepts.
const QHash<QString, Painter>& Painters()
{
    // One picture a row, short ones on a single line.
    // clang-format off
    static const QHash<QString, Painter> painters = {
        {"new", [](QPainter& p) { Page(p); Letter(p, "+", kResult, QRectF(4, 6, 12, 12), 11); }},
        {"open", [](QPainter& p) {
             p.setPen(Pen(kInk, 1.2));
             p.setBrush(QColor(240, 200, 90));
             p.drawPolygon(QPolygonF({QPointF(2, 5), QPointF(8, 5), QPointF(10, 7), QPointF(18, 7), QPointF(18, 17), QPointF(2, 17)}));
         }},
        {"save", [](QPainter& p) {
             p.setPen(Pen(kInk, 1.2));
             p.setBrush(kObject);
             p.drawRect(QRectF(3, 3, 14, 14));
             p.setBrush(kPaper);
             p.drawRect(QRectF(6, 3, 8, 5));
             p.drawRect(QRectF(5, 11, 10, 6));
         }},
        {"close", [](QPainter& p) { Page(p); Letter(p, "×", kRemove, QRectF(4, 6, 12, 12), 12); }},
        {"export", [](QPainter& p) { Page(p); Arrow(p, QPointF(7, 12), QPointF(19, 12), kResult); }},
        {"import", [](QPainter& p) { Page(p); Arrow(p, QPointF(19, 12), QPointF(8, 12), kObject); }},
        {"erase", [](QPainter& p) {
             p.setPen(Pen(kObject, 1.4));
             p.drawPolygon(Shape(1, 2));
             p.setPen(Pen(kRemove, 1.4));
             p.drawPolygon(Shape(9, 10));
             p.drawLine(QPointF(9, 10), QPointF(19, 19));
             p.drawLine(QPointF(19, 10), QPointF(9, 19));
         }},
        {"erase-all", [](QPainter& p) {
             p.setPen(Pen(kRemove, 1.4));
             p.drawPolygon(Shape(1, 2));
             p.drawPolygon(Shape(9, 10));
             p.setPen(Pen(kRemove, 2));
             p.drawLine(QPointF(2, 2), QPointF(18, 18));
             p.drawLine(QPointF(18, 2), QPointF(2, 18));
         }},
        {"probabilities", [](QPainter& p) {
             p.setPen(Qt::NoPen);
             const qreal h[] = {6, 12, 9, 15};
             for (int i = 0; i < 4; ++i) {
                 p.setBrush(i % 2 ? kObject : kResult);
                 // The bars stand on y = 18 and sit 4.2 units apart, and their colours alternate.
                 // For example, i = 3 gives a bar at x 14.6 that is 15 high, reaching up to y 3.
                 p.drawRect(QRectF(2 + i * 4.2, 18 - h[i], 3.4, h[i]));
             }
         }},
        {"check", [](QPainter& p) {
             p.setPen(Pen(kResult, 2.4));
             p.drawPolyline(QPolygonF({QPointF(3, 10), QPointF(8, 15), QPointF(17, 4)}));
         }},
        {"vertex-table", [](QPainter& p) {
             p.setPen(Pen(kInk, 1));
             p.setBrush(kPaper);
             p.drawRect(QRectF(2, 2, 16, 16));
             // Rules at y 6, 10 and 14 divide the box into four rows.
             for (int i = 1; i < 4; ++i) p.drawLine(QPointF(2, 2 + i * 4), QPointF(18, 2 + i * 4));
             p.drawLine(QPointF(7, 2), QPointF(7, 18));
             p.setPen(Pen(kObject, 2.2));
             // One dot in the first column of each row, at y 4, 8, 12 and 16.
             for (int i = 0; i < 4; ++i) p.drawPoint(QPointF(4.5, 4 + i * 4));
         }},
        {"matrix", [](QPainter& p) {
             p.setPen(Pen(kInk, 1.4));
             p.drawPolyline(QPolygonF({QPointF(5, 2), QPointF(2, 2), QPointF(2, 18), QPointF(5, 18)}));
             p.drawPolyline(QPolygonF({QPointF(15, 2), QPointF(18, 2), QPointF(18, 18), QPointF(15, 18)}));
             // Two lines of text between the bracket polylines, each in half the height.
             Letter(p, "a b", kObject, QRectF(2, 1, 16, 9), 8);
             Letter(p, "c d", kObject, QRectF(2, 10, 16, 9), 8);
         }},
        {"help", Help},
        {"info", [](QPainter& p) {
             p.setPen(Pen(kObject, 1.4));
             p.setBrush(QColor(225, 235, 255));
             p.drawEllipse(QPointF(10, 10), 8, 8);
             Letter(p, "i", kObject);
         }},
        {"exit", [](QPainter& p) {
             p.setPen(Pen(kInk, 1.4));
             p.drawPolyline(QPolygonF({QPointF(11, 4), QPointF(11, 2), QPointF(3, 2), QPointF(3, 18), QPointF(11, 18), QPointF(11, 16)}));
             Arrow(p, QPointF(7, 10), QPointF(18, 10), kRemove);
         }},
        {"grid", [](QPainter& p) {
             p.setPen(Pen(QColor(128, 0, 128), 2.2));
             for (int i = 0; i < 4; ++i)
                 for (int j = 0; j < 4; ++j) p.drawPoint(QPointF(3.5 + i * 4.3, 3.5 + j * 4.3));
         }},
        {"axes", [](QPainter& p) {
             Arrow(p, QPointF(1, 13), QPointF(19, 13), kInk);
             Arrow(p, QPointF(6, 19), QPointF(6, 1), kInk);
         }},
        {"point-numbers", [](QPainter& p) {
             p.setPen(Pen(QColor(200, 0, 0), 1.4));
             p.drawPolygon(QPolygonF({QPointF(3, 17), QPointF(10, 3), QPointF(17, 17)}));
             Letter(p, "1", kResult, QRectF(10, 1, 10, 10), 9);
         }},
        {"transform-numbers", [](QPainter& p) {
             p.setPen(Pen(QColor(0, 0, 128), 1.4));
             p.drawEllipse(QPointF(10, 10), 8, 7);
             Letter(p, "1", QColor(0, 0, 128), QRectF(0, 0, 20, 20), 11);
         }},
        {"grid-step", [](QPainter& p) {
             p.setPen(Pen(QColor(128, 0, 128), 2.2));
             p.drawPoint(QPointF(3, 6));
             p.drawPoint(QPointF(17, 6));
             Arrow(p, QPointF(5, 13), QPointF(16, 13), kInk);
             // Two arrows laid over each other make one double-headed arrow between the two grid
             // dots.
             Arrow(p, QPointF(15, 13), QPointF(4, 13), kInk);
         }},
        {"fractal", [](QPainter& p) {
             p.setPen(Pen(kInk, 1.8));
             const QPointF pts[] = {{10, 2}, {6, 7}, {14, 7}, {4, 11}, {8, 11}, {12, 11}, {16, 11}, {3, 16}, {7, 16}, {13, 16}, {17, 16}};
             for (const QPointF& q : pts) p.drawPoint(q);
         }},
        {"create", [](QPainter& p) {
             p.setPen(Pen(QColor(200, 0, 0), 1.8));
             p.drawPolyline(QPolygonF({QPointF(2, 16), QPointF(6, 4), QPointF(13, 8)}));
             p.setPen(QPen(kInk, 1, Qt::DotLine));
             // The dotted closing edge shows the polygon still being drawn.
             p.drawLine(QPointF(13, 8), QPointF(2, 16));
             Letter(p, "+", kResult, QRectF(10, 9, 10, 10), 11);
         }},
        {"redraw", Redraw},
        {"on-off", [](QPainter& p) {
             p.setPen(Pen(kInk, 2));
             // The arc leaves a gap at the top, where the upright line is drawn.
             p.drawArc(QRectF(3, 4, 14, 14), 120 * 16, 300 * 16);
             p.drawLine(QPointF(10, 2), QPointF(10, 10));
         }},
        {"delete", [](QPainter& p) {
             p.setPen(Pen(kObject, 1.4));
             p.drawPolygon(Shape(4, 5));
             p.setPen(Pen(kRemove, 2));
             p.drawLine(QPointF(3, 3), QPointF(17, 17));
             p.drawLine(QPointF(17, 3), QPointF(3, 17));
         }},
        {"scale", [](QPainter& p) {
             p.setPen(Pen(kObject, 1.4));
             p.drawRect(QRectF(2, 10, 6, 6));
             p.setPen(Pen(kResult, 1.4));
             p.drawRect(QRectF(2, 3, 15, 13));
             // The arrow runs from the small square's top-right corner towards the large one's.
             Arrow(p, QPointF(8, 10), QPointF(15, 5), kInk);
         }},
        {"scale-x", [](QPainter& p) {
             p.setPen(Pen(kObject, 1.4));
             p.drawRect(QRectF(2, 6, 6, 8));
             p.setPen(Pen(kResult, 1.4));
             p.drawRect(QRectF(2, 6, 16, 8));
             Arrow(p, QPointF(8, 10), QPointF(16, 10), kInk);
         }},
        {"scale-y", [](QPainter& p) {
             p.setPen(Pen(kObject, 1.4));
             p.drawRect(QRectF(6, 12, 8, 6));
             p.setPen(Pen(kResult, 1.4));
             p.drawRect(QRectF(6, 2, 8, 16));
             Arrow(p, QPointF(10, 12), QPointF(10, 4), kInk);
         }},
        {"move", [](QPainter& p) {
             p.setPen(QPen(kObject, 1.2, Qt::DashLine));
             p.drawPolygon(Shape(1, 10));
             p.setPen(Pen(kResult, 1.4));
             p.drawPolygon(Shape(10, 2));
             // The dashed outline is the old position and the solid one is the new position.
             Arrow(p, QPointF(6, 13), QPointF(13, 7), kInk);
         }},
        {"copy", [](QPainter& p) {
             p.setPen(Pen(kObject, 1.4));
             p.drawPolygon(Shape(1, 10));
             p.setPen(Pen(kResult, 1.4));
             p.drawPolygon(Shape(10, 2));
             // A "+" in the top-left corner marks the green shape as an added copy.
             Letter(p, "+", kResult, QRectF(0, 0, 10, 10), 10);
         }},
        {"mirror-centre", [](QPainter& p) {
             p.setPen(Pen(kInk, 2.4));
             p.drawPoint(QPointF(10, 10));
             p.setPen(Pen(kObject, 1.4));
             p.drawPolygon(QPolygonF({QPointF(2, 2), QPointF(8, 3), QPointF(4, 8)}));
             p.setPen(Pen(kResult, 1.4));
             // The green triangle is the blue one reflected through (10, 10): each point p maps to
             // (20, 20) - p.
             p.drawPolygon(QPolygonF({QPointF(18, 18), QPointF(12, 17), QPointF(16, 12)}));
         }},
        {"mirror-y", [](QPainter& p) { Mirror(p, true); }},
        {"mirror-x", [](QPainter& p) { Mirror(p, false); }},
        {"skew-x", [](QPainter& p) {
             p.setPen(Pen(kObject, 1.4));
             p.drawRect(QRectF(3, 5, 8, 11));
             p.setPen(Pen(kResult, 1.4));
             p.drawPolygon(QPolygonF({QPointF(3, 16), QPointF(11, 16), QPointF(18, 5), QPointF(10, 5)}));
         }},
        {"skew-y", [](QPainter& p) {
             p.setPen(Pen(kObject, 1.4));
             p.drawRect(QRectF(5, 9, 11, 8));
             p.setPen(Pen(kResult, 1.4));
             p.drawPolygon(QPolygonF({QPointF(5, 9), QPointF(5, 17), QPointF(16, 10), QPointF(16, 2)}));
         }},
        {"rotate", [](QPainter& p) {
             p.setPen(Pen(kObject, 1.4));
             p.drawRect(QRectF(4, 9, 8, 8));
             p.setPen(Pen(kResult, 1.4));
             p.drawPolygon(QPolygonF({QPointF(4, 9), QPointF(8, 2), QPointF(15, 6), QPointF(11, 13)}));
             p.setPen(Pen(kInk, 1.2));
             // A quarter arc from 0 to 90 degrees hints at the direction of rotation.
             p.drawArc(QRectF(8, 8, 10, 10), 0, 90 * 16);
         }},
        {"colour", [](QPainter& p) {
             p.setPen(Pen(kInk, 1));
             const QColor cs[] = {QColor(220, 40, 40), QColor(40, 160, 60), QColor(40, 80, 220), QColor(240, 200, 40)};
             for (int i = 0; i < 4; ++i) {
                 const int column = i % 2, row = i / 2;  // a two by two grid
                 p.setBrush(cs[i]);
                 p.drawRect(QRectF(2 + column * 8, 2 + row * 8, 7, 7));
             }
         }},
        {"pan-up-left", [](QPainter& p) { Pan(p, -1, -1); }},
        {"pan-up", [](QPainter& p) { Pan(p, 0, -1); }},
        {"pan-up-right", [](QPainter& p) { Pan(p, 1, -1); }},
        {"pan-left", [](QPainter& p) { Pan(p, -1, 0); }},
        {"pan-right", [](QPainter& p) { Pan(p, 1, 0); }},
        {"pan-down-left", [](QPainter& p) { Pan(p, -1, 1); }},
        {"pan-down", [](QPainter& p) { Pan(p, 0, 1); }},
        {"pan-down-right", [](QPainter& p) { Pan(p, 1, 1); }},
        {"centre", [](QPainter& p) {
             p.setPen(Pen(kObject, 1.4));
             p.drawEllipse(QPointF(10, 10), 6, 6);
             p.setPen(Pen(kInk, 1.2));
             p.drawLine(QPointF(10, 1), QPointF(10, 19));
             p.drawLine(QPointF(1, 10), QPointF(19, 10));
         }},
        {"zoom-in", [](QPainter& p) { Magnifier(p, QStringLiteral("+")); }},
        {"zoom-out", [](QPainter& p) { Magnifier(p, QStringLiteral("-")); }},
        {"zoom-reset", [](QPainter& p) { Magnifier(p, QStringLiteral("1")); }},
        {"pan-step", [](QPainter& p) { Letter(p, "P", kObject, QRectF(0, 0, 20, 20), 14); }},
        {"save-picture", [](QPainter& p) {
             p.setPen(Pen(kInk, 1.2));
             p.setBrush(kPaper);
             p.drawRect(QRectF(2, 3, 16, 13));
             p.setPen(Pen(kResult, 1.4));
             p.drawPolyline(QPolygonF({QPointF(3, 14), QPointF(8, 8), QPointF(11, 11), QPointF(14, 6), QPointF(17, 13)}));
             Arrow(p, QPointF(10, 14), QPointF(10, 19), kObject);
         }},
        {"undo", [](QPainter& p) { HistoryArrow(p, false); }},
        {"redo", [](QPainter& p) { HistoryArrow(p, true); }},
        {"fit", [](QPainter& p) {
             p.setPen(Pen(kInk, 1.2));
             p.setBrush(kPaper);
             p.drawRect(QRectF(2, 3, 16, 14));
             p.setPen(Pen(kResult, 1.4));
             p.setBrush(Qt::NoBrush);
             p.drawPolygon(QPolygonF({QPointF(4.5, 14.5), QPointF(10, 5), QPointF(15.5, 14.5)}));
             p.setPen(Pen(kObject, 1.2));
             // A small handle ellipse on each corner of the frame.
             for (const QPointF c : {QPointF(2, 3), QPointF(18, 3), QPointF(2, 17), QPointF(18, 17)})
                 p.drawEllipse(c, 1.2, 1.2);
         }},
    };
    // clang-format on
    return painters;
}

}  // namespace

QIcon Glyph(const QString& name)
{
    // 40 pixels at a scale of 2 give the 20-unit grid that every painter uses.
    QPixmap pixmap(40, 40);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(2, 2);  // drawn at twice the size, sharp on dense screens too
    const auto& painters = Painters();
    const auto it = painters.find(name);
    // A missing name draws a red "?" instead of leaving the icon blank.
    if (it != painters.end())
        (*it)(painter);
    else
        Letter(painter, QStringLiteral("?"), kRemove);
    // Painting is ended before the pixmap is wrapped, so the icon receives the finished picture.
    painter.end();
    return QIcon(pixmap);
}

}  // namespace tramelo
