// The relief view with a real OpenGL context (under xvfb-run).
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QMenuBar>
#include <QMouseEvent>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "scripted_prompts.h"
#include "ui/main_window.h"
#include "ui/relief_picture.h"
#include "ui/relief_view.h"
#include "view/map_file.h"

using namespace orbelin;

namespace {

// Pixels that are not black, and whether any of them is coloured (not grey).
struct Coverage {
    // This counts pixels whose RGB is not zero; alpha is ignored.
    int lit = 0;
    bool coloured = false;
};

// A pixel counts as lit when its masked RGB is non-zero. It counts as coloured when its channels
// differ, so a rendering in greys only fails the coloured checks.
Coverage CoverageOf(const QImage& image)
{
    Coverage c;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if ((p & 0xFFFFFF) == 0) continue;
            ++c.lit;
            // For example, (80, 80, 80) is lit grey, while (80, 90, 80) sets coloured.
            c.coloured |= qRed(p) != qGreen(p) || qGreen(p) != qBlue(p);
        }
    return c;
}

// The event carries the widget-local point and its global position. It is delivered at once
// through sendEvent, so the view's angles can be read right after each call.
void Send(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held)
{
    QMouseEvent event(type, QPointF(at), w->mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

}  // namespace

// One window is shared by all slots in their declared order. Precision, angles and distance
// therefore carry from one test to the next: the last test saves the angles that the drags
// changed.
class ReliefViewTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    test::ScriptedPrompts prompts_;
    std::unique_ptr<MainWindow> win_;

private slots:
    void initTestCase()
    {
        QVERIFY(QDir::setCurrent(dir_.path()));
        win_ = std::make_unique<MainWindow>(
            MainWindow::Setup{&prompts_, QDir(dir_.path()).filePath("o1.cfg").toStdString(), true});
        win_->show();
        // The window must be shown and exposed before StartUp. After StartUp, reliefView is
        // required to exist.
        QVERIFY(QTest::qWaitForWindowExposed(win_.get()));
        win_->StartUp();
        QVERIFY(win_->reliefView != nullptr);
        prompts_.messages.clear();  // no palette here
        win_->RunCommand(Command::NewFractal, 0);
    }

    void meshOfThePrecisionIsHandedToOpenGL_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("quadsPerSide");
        // The mesh has 400 divided by the step quads per side, using integer division: 400/3 is
        // 133 and 400/6 is 66. At step 3 that makes 133 × 133 × 4 = 70756 corners.
        QTest::newRow("33%") << 3 << 133;
        QTest::newRow("10%") << 6 << 66;
        QTest::newRow("100%") << 1 << 400;
    }

    void meshOfThePrecisionIsHandedToOpenGL()
    {
        QFETCH(int, step);
        QFETCH(int, quadsPerSide);
        win_->RunCommand(Command::Precision, step);
        win_->ReliefPicture();  // paints, compiling when needed
        QCOMPARE(win_->reliefView->CornersCompiled(), std::size_t(quadsPerSide) * quadsPerSide * 4);
    }

    void renderedReliefIsAColouredOpaqueLandscape()
    {
        win_->RunCommand(Command::Precision, 3);
        const QImage picture = win_->ReliefPicture();
        QCOMPARE(picture.size(), win_->reliefView->size());
        QVERIFY(!picture.hasAlphaChannel());
        const Coverage c = CoverageOf(picture);
        // More than a tenth of the frame must be non-black.
        QVERIFY2(c.lit > picture.width() * picture.height() / 10, "the relief covers a good part of the frame");
        QVERIFY(c.coloured);

        // The saved picture shows the same colours, not black.
        const QString path = QDir(dir_.path()).filePath("relief.bmp");
        // The queued path answers the save dialog. Any error would have been appended to
        // prompts_.messages by ScriptedPrompts, so an empty list means none was reported.
        prompts_.files = {path.toStdString()};
        win_->RunCommand(Command::SavePicture);
        QVERIFY(prompts_.messages.empty());
        const QImage saved(path);
        QCOMPARE(saved.size(), picture.size());
        // The saved bitmap must have exactly as many lit pixels as the on-screen capture.
        QCOMPARE(CoverageOf(saved).lit, c.lit);
    }

    void offscreenRenderingDrawsTheSameRelief()
    {
        // The offscreen size is asked for explicitly and does not depend on the widget's size.
        const QImage off = RenderReliefOffscreen(win_->View(), 500, 500);
        QCOMPARE(off.size(), QSize(500, 500));
        const Coverage c = CoverageOf(off);
        QVERIFY(c.lit > 500 * 500 / 10);
        QVERIFY(c.coloured);
    }

    void commandLineWritesTheReliefPicture_data()
    {
        QTest::addColumn<QStringList>("size");
        QTest::addColumn<QSize>("expected");
        QTest::addColumn<bool>("withoutDisplay");
        QTest::newRow("default") << QStringList{} << QSize(500, 500) << false;
        QTest::newRow("wide") << QStringList{"--width", "320", "--height", "200"} << QSize(320, 200) << false;
        // with no display at all the tool starts its own virtual one
        QTest::newRow("no display") << QStringList{} << QSize(500, 500) << true;
    }

    void commandLineWritesTheReliefPicture()
    {
        QFETCH(QStringList, size);
        QFETCH(QSize, expected);
        QFETCH(bool, withoutDisplay);
        const QString map = QDir(dir_.path()).filePath("cli.grf");
        const QString bmp = QDir(dir_.path()).filePath("cli.bmp");
        QFile::remove(map);
        QFile::remove(bmp);
        // The map file the tool reads is written first. The check expects SaveMapFile to return a
        // false value here.
        QVERIFY(!SaveMapFile(win_->View(), map.toStdString()));
        QProcess cli;
        if (withoutDisplay) {
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            // Both variables are removed, so neither an X11 display nor a Wayland display is
            // visible to the child process.
            env.remove("DISPLAY");
            env.remove("WAYLAND_DISPLAY");
            cli.setProcessEnvironment(env);
        }
        // The arguments are the relief subcommand, the input map and the output bitmap, plus the
        // optional --width and --height pair.
        cli.start(QStringLiteral(ORBELIN_CLI), QStringList{"relief", map, bmp} + size);
        // The tool gets up to 60 seconds before the test fails.
        QVERIFY(cli.waitForFinished(60000));
        QCOMPARE(cli.exitCode(), 0);
        const QImage picture(bmp);
        QCOMPARE(picture.size(), expected);
        QVERIFY(CoverageOf(picture).coloured);
    }

    void dragsTurnAndMoveTheRelief()
    {
        ReliefView* f = win_->reliefView;
        const MapView& v = win_->View();
        const int angleY = v.angleY;
        const int angleX = v.angleX;
        // The drag goes from (100,100) to (110,95): dx = +10 turns angleY by +10 and dy = -5 turns
        // angleX by -5. Both buttons are held during the move.
        Send(f, QEvent::MouseButtonPress, {100, 100}, Qt::LeftButton, Qt::LeftButton);
        Send(f, QEvent::MouseMove, {110, 95}, Qt::NoButton, Qt::LeftButton | Qt::RightButton);
        Send(f, QEvent::MouseButtonRelease, {110, 95}, Qt::LeftButton, Qt::NoButton);
        QCOMPARE(v.angleY, angleY + 10);  // the left button wins over the right
        QCOMPARE(v.angleX, angleX - 5);
        // Moving without a button held after the release changes nothing.
        Send(f, QEvent::MouseMove, {150, 150}, Qt::NoButton, Qt::NoButton);
        QCOMPARE(v.angleY, angleY + 10);

        // Right button: down brings it nearer, up to just past -2.5.
        Send(f, QEvent::MouseButtonPress, {100, 100}, Qt::RightButton, Qt::RightButton);
        double last = v.distance;
        // The mouse moves down 10 px at a time, at most to y = 390, and stops once distance no
        // longer changes. The value it stops at must lie in (-2.5, -2.4].
        for (int y = 110; y < 400; y += 10) {
            Send(f, QEvent::MouseMove, {100, y}, Qt::NoButton, Qt::RightButton);
            if (v.distance == last) break;
            last = v.distance;
        }
        QVERIFY(v.distance > -2.5 && v.distance <= -2.4);
        // Moving back up past the press point lowers distance below the clamped value.
        Send(f, QEvent::MouseMove, {100, 0}, Qt::NoButton, Qt::RightButton);
        QVERIFY(v.distance < last);
        Send(f, QEvent::MouseButtonRelease, {100, 0}, Qt::RightButton, Qt::NoButton);
    }

    void resizeKeepsTheFrameRules()
    {
        win_->resize(1000, 700);
        // The wait lets the resize and layout events be processed before sizes are read.
        QTest::qWait(50);
        const int clientHeight = win_->height() - win_->menuBar()->height();
        // For a 1000 px window, the relief widget is 708 px wide. The group box adds 26 px of
        // width and 29 px of height around it.
        QCOMPARE(win_->reliefWidget->width(), 1000 - 292);
        QCOMPARE(win_->reliefWidget->height(), clientHeight - 86);
        QCOMPARE(win_->reliefGroupBox->width(), win_->reliefWidget->width() + 26);
        QCOMPARE(win_->reliefGroupBox->height(), win_->reliefWidget->height() + 29);
        // The relief is built again for the new width and still shows.
        QVERIFY(CoverageOf(win_->ReliefPicture()).lit > 0);
    }

    // After the earlier drags, the saved file must bring back the changed angleY and distance.
    // OpenMapFile is expected to return a false value on success.
    void savedAnglesTravelWithTheMapFile()
    {
        const QString path = QDir(dir_.path()).filePath("turned.grf");
        prompts_.files = {path.toStdString()};
        win_->RunCommand(Command::Save);
        MapView opened;
        QVERIFY(!OpenMapFile(opened, path.toStdString(), nullptr));
        QCOMPARE(opened.angleY, win_->View().angleY);
        QCOMPARE(opened.distance, win_->View().distance);
    }
};

QTEST_MAIN(ReliefViewTest)
#include "relief_view_gl.moc"
