// The relief in frames that are not square (under xvfb-run): the same relief
// as in the square frame of the shorter side, with more room along the longer.
#include <QGuiApplication>
#include <QImage>
#include <QTest>

#include "ui/relief_picture.h"
#include "view/map_view.h"

using namespace orbelin;

namespace {

MapView ComputedView()
{
    MapView view;
    NewFractal(view, 0, nullptr);
    view.iterationSetting = 64;
    RunFullComputation(view);
    return view;
}

// Pixels of `part` placed at (left, top) in `whole` that differ from it.
int Differing(const QImage& whole, const QImage& part, int left, int top)
{
    int n = 0;
    for (int y = 0; y < part.height(); ++y)
        for (int x = 0; x < part.width(); ++x)
            n += (whole.pixel(left + x, top + y) & 0xFFFFFF) != (part.pixel(x, y) & 0xFFFFFF);
    return n;
}

int Lit(const QImage& image, int fromX, int toX, int fromY, int toY)
{
    int n = 0;
    for (int y = fromY; y < toY; ++y)
        for (int x = fromX; x < toX; ++x) n += (image.pixel(x, y) & 0xFFFFFF) != 0;
    return n;
}

}  // namespace

class ReliefAspectTest : public QObject {
    Q_OBJECT

private slots:
    void wideAndTallFramesShowTheSquareRelief()
    {
        const MapView view = ComputedView();
        const QImage square = RenderReliefOffscreen(view, 300, 300);
        if (square.isNull()) QSKIP("no OpenGL here");
        const QImage wide = RenderReliefOffscreen(view, 600, 300);
        const QImage tall = RenderReliefOffscreen(view, 300, 600);
        QCOMPARE(wide.size(), QSize(600, 300));
        QCOMPARE(tall.size(), QSize(300, 600));
        // The middle of each is the square picture, up to rasterisation at the
        // edges of triangles.
        const int allowed = 300 * 300 / 50;
        QVERIFY2(Differing(wide, square, 150, 0) < allowed, "wide");
        QVERIFY2(Differing(tall, square, 0, 150) < allowed, "tall");
        // A stretched relief would fill the added room; this one leaves most of it black.
        QVERIFY(Lit(wide, 0, 100, 0, 300) < 100 * 300 / 4);
        QVERIFY(Lit(tall, 0, 300, 0, 100) < 100 * 300 / 4);
    }
};

QTEST_MAIN(ReliefAspectTest)
#include "relief_proportions_gl.moc"
