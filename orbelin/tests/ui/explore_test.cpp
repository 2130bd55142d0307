// The map window's commands for exploring: large pictures, the history of
// views, the wheel and the middle button on the 2D picture, the relief export.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <filesystem>
#include <fstream>
#include <memory>

#include "scripted_prompts.h"
#include "ui/controls_help_dialog.h"
#include "ui/main_window.h"
#include "ui/map_picture.h"
#include "ui/progress_window.h"
#include "view/map_file.h"
#include "view/relief_solid.h"

#include <sys/stat.h>

using namespace orbelin;

namespace {

// Presses "Přerušit" as soon as the progress window computes.
void StopWhenComputing()
{
    // The timer lives on the heap because it must keep firing after this function returns, while
    // the command that follows runs. Interval 0 polls on every pass of the event loop.
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* bar = qobject_cast<ProgressWindow*>(w);
            // It skips other windows, a hidden progress window and one not yet computing, so the
            // click lands only once a computation is under way.
            if (bar == nullptr || !bar->isVisible() || !bar->Computing()) continue;
            // The timer is stopped before the click so that no later tick clicks a second time.
            poll->stop();
            poll->deleteLater();
            bar->stopButton->click();
            return;
        }
    });
    poll->start(0);
}

// Counts how often a window is shown.
struct ShowCounter : QObject {
    explicit ShowCounter(QWidget* watched) { watched->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Show) ++shown;
        // Returning false lets the Show event reach the window as usual; the filter only counts.
        return false;
    }
    int shown = 0;
};

void SendMouse(QWidget* to, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held)
{
    // button is the button whose state changes, and held is the set still down after the event. A
    // press passes MiddleButton twice, a move NoButton with MiddleButton held, and a release
    // MiddleButton with nothing held.
    QMouseEvent event(type, QPointF(at), to->mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
    // sendEvent delivers synchronously, so the window has handled the event when the next line
    // runs.
    QApplication::sendEvent(to, &event);
}

void SendWheel(QWidget* to, QPoint at, int delta)
{
    // delta goes into the vertical angle delta in eighths of a degree, so 120 is one notch of a
    // common wheel. The pixel delta stays empty and the direction is not inverted.
    QWheelEvent event(QPointF(at), to->mapToGlobal(QPointF(at)), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(to, &event);
}

}  // namespace

// Qt Test runs each private slot as a test and calls init before each one, so every test starts
// with a new temporary directory and empty prompts.
class ExploreTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir_;
    // The window puts its questions and messages through prompts_. Tests queue answers in sizes
    // and files and read what it recorded in messages and questions.
    test::ScriptedPrompts prompts_;

    std::string Path(const char* name) const { return QDir(dir_->path()).filePath(name).toStdString(); }

    std::unique_ptr<MainWindow> Start()
    {
        // The configuration file lies in the temporary directory, so no test reads or changes
        // another's settings.
        auto win = std::make_unique<MainWindow>(MainWindow::Setup{&prompts_, Path("orbelin1.cfg"), false});
        win->show();
        win->StartUp();
        // Clearing here lets every test expect an empty message list after its own commands.
        prompts_.messages.clear();  // the missing palette
        return win;
    }

private slots:
    void init()
    {
        dir_ = std::make_unique<QTemporaryDir>();
        // Relative names the window uses resolve inside the temporary directory and disappear with
        // it.
        QVERIFY(QDir::setCurrent(dir_->path()));
        // Answers left unused and messages recorded by the previous test must not carry over.
        prompts_ = test::ScriptedPrompts{};
    }

    void commandsHaveTheirMenusAndKeys()
    {
        auto win = Start();
        QCOMPARE(win->ActionFor(Command::SaveLargePicture)->text(), QStringLiteral("Uložit 2D obrázek…"));
        QCOMPARE(win->ActionFor(Command::ExportRelief)->text(), QStringLiteral("Exportovat reliéf…"));
        QCOMPARE(win->ActionFor(Command::Back)->shortcut(), QKeySequence(Qt::Key_Backspace));
        QCOMPARE(win->ActionFor(Command::Forward)->shortcut(), QKeySequence(Qt::SHIFT | Qt::Key_Backspace));
        QVERIFY(!win->ActionFor(Command::Back)->isEnabled());
        QVERIFY(!win->ActionFor(Command::Forward)->isEnabled());
        // Without a fractal nothing is asked.
        win->RunCommand(Command::SaveLargePicture);
        win->RunCommand(Command::ExportRelief);
        QVERIFY(prompts_.messages.empty());
        QVERIFY(prompts_.questions.empty());
        const QString help = ControlsHelpDialog::Text();
        for (const char* topic :
             {"Uložit 2D obrázek…", "16384", "PNG", "Exportovat reliéf…", "STL", "PLY", "Zpět (Backspace)",
              "Vpřed (Shift+Backspace)", "kolečka myši", "prostředním tlačítkem"})
            QVERIFY2(help.contains(QString::fromUtf8(topic)), topic);
    }

    void largePictureAt401PixelsIsTheMapInItsColours()
    {
        auto win = Start();
        win->RunCommand(Command::NewFractal, 4);
        win->RunCommand(Command::Style, 3);
        // At 401 by 401 each pixel is one map point, so the file must equal the map coloured point
        // by point.
        prompts_.sizes = {PictureSize{401, 401}};
        // The name has no extension, and the file checked below is manowar.png.
        prompts_.files = {Path("manowar")};
        win->RunCommand(Command::SaveLargePicture);
        QVERIFY(prompts_.messages.empty());
        const QImage picture(QString::fromStdString(Path("manowar.png")));
        QCOMPARE(picture.size(), QSize(401, 401));
        const MapView& v = win->View();
        int differing = 0;
        for (int b = 0; b <= 400; ++b)
            for (int a = 0; a <= 400; ++a) {
                // ColourOf packs red in the low byte, green in the next and blue in the third. For
                // example, 0xFF8040 must read back as qRgb(0x40, 0x80, 0xFF).
                const std::uint32_t c = ColourOf(v, v.current->map[a][b]);
                if (picture.pixel(a, b) != qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF)) ++differing;
            }
        QCOMPARE(differing, 0);
        QCOMPARE(win->statePanel->text().trimmed(), QStringLiteral("Hotovo"));

        // Any aspect: 900 x 300.
        prompts_.sizes = {PictureSize{900, 300}};
        prompts_.files = {Path("wide.png")};
        win->RunCommand(Command::SaveLargePicture);
        QCOMPARE(QImage(QString::fromStdString(Path("wide.png"))).size(), QSize(900, 300));
    }

    void largePictureRefusalsAndStop()
    {
        auto win = Start();
        win->RunCommand(Command::NewFractal, 0);
        prompts_.sizes = {std::nullopt};  // size dialog cancelled
        prompts_.files = {Path("never.png")};
        win->RunCommand(Command::SaveLargePicture);
        QVERIFY(!std::filesystem::exists(Path("never.png")));
        // The cancelled size dialog never reached the file prompt, so the queued name is dropped
        // before it answers a later command.
        prompts_.files.clear();

        // A side of 100 is below the 200 in the message. The refusal comes before any file is
        // asked for.
        prompts_.sizes = {PictureSize{100, 400}};
        win->RunCommand(Command::SaveLargePicture);
        QCOMPARE(prompts_.messages,
                 std::vector<std::string>{"Error: Obrázek může mít na každé straně 200 až 16384 bodů."});
        prompts_.messages.clear();

        // "Přerušit": no file, not even a part of one, and no error.
        prompts_.sizes = {PictureSize{6000, 6000}};
        prompts_.files = {Path("stopped.png")};
        StopWhenComputing();
        win->RunCommand(Command::SaveLargePicture);
        QVERIFY(prompts_.messages.empty());
        QVERIFY(!std::filesystem::exists(Path("stopped.png")));
        QVERIFY(!std::filesystem::exists(Path("stopped.png.part")));
        // After the stop, the window takes commands again.
        QVERIFY(!win->Busy());

        prompts_.sizes = {PictureSize{300, 300}};
        prompts_.files = {Path("no/such/dir/p.png")};
        win->RunCommand(Command::SaveLargePicture);
        QCOMPARE(prompts_.messages,
                 std::vector<std::string>{"Error: Obrázek se nepodařilo uložit do souboru " +
                                          Path("no/such/dir/p.png") + ": soubor nebo složka neexistuje."});
        prompts_.messages.clear();

        // A pipe under the name is no file to replace, even when the person says so.
        QCOMPARE(::mkfifo(Path("pipe.png").c_str(), 0600), 0);
        prompts_.sizes = {PictureSize{300, 300}};
        prompts_.files = {Path("pipe.png")};
        win->RunCommand(Command::SaveLargePicture);
        QCOMPARE(prompts_.messages, std::vector<std::string>{"Error: Obrázek se nepodařilo uložit do souboru " +
                                                             Path("pipe.png") + ": není to obyčejný soubor."});
        // The pipe is still there, so the refused save did not replace it.
        QVERIFY(std::filesystem::is_fifo(Path("pipe.png")));
    }

    void backAndForwardWalkTheViews()
    {
        auto win = Start();
        win->RunCommand(Command::NewFractal, 0);
        const MapView& v = win->View();
        const double startXMin = v.current->xMin;
        const EscapeMap startMap = v.current->map;
        QVERIFY(!win->ActionFor(Command::Back)->isEnabled());

        // A wheel zoom is a new view in the history, so Back becomes enabled.
        win->WheelZoomAt(50, 150, true);
        const double zoomedXMin = v.current->xMin;
        QVERIFY(zoomedXMin != startXMin);
        QVERIFY(win->ActionFor(Command::Back)->isEnabled());
        win->ActionFor(Command::Back)->trigger();
        QCOMPARE(v.current->xMin, startXMin);
        // Going back restores the earlier map exactly, not just its region.
        QVERIFY(v.current->map == startMap);
        QVERIFY(win->ActionFor(Command::Forward)->isEnabled());
        win->ActionFor(Command::Forward)->trigger();
        QCOMPARE(v.current->xMin, zoomedXMin);

        // Julia form and another kind are views too.
        win->ClickPicture(120, 80);
        win->juliaButton->click();
        QCOMPARE(v.current->mode, 1);
        win->RunCommand(Command::NewFractal, 2);
        // The history is start, zoomed, Julia form, kind 2. Each Back steps one view, and the
        // third reaches the start, where Back turns off.
        win->RunCommand(Command::Back);
        QCOMPARE(v.kind, 0);
        QCOMPARE(v.current->mode, 1);
        win->RunCommand(Command::Back);
        QCOMPARE(v.current->mode, 0);
        QCOMPARE(v.current->xMin, zoomedXMin);

        win->RunCommand(Command::Back);
        QVERIFY(!win->ActionFor(Command::Back)->isEnabled());
        win->RunCommand(Command::Forward);
        QCOMPARE(v.current->xMin, zoomedXMin);
    }

    void aStoppedComputationIsComputedAgainOnReturn()
    {
        // Maps long enough to be stopped (the window's own thread computes a
        // slice of a map before it sees to its events): the limit of the map
        // opened at the start holds for the new ones.
        MapView slow;
        NewFractal(slow, 0, nullptr);
        slow.current->SetMaxIter(20000);
        // The call must report no error for the window to open this map at the start.
        QVERIFY(!SaveMapFile(slow, Path("default.grf")));
        auto win = Start();
        win->RunCommand(Command::NewFractal, 0);
        const MapView& v = win->View();
        StopWhenComputing();
        win->WheelZoomAt(100, 100, false);
        // Counting starts after the stopped zoom, so only shows caused by Back and Forward are
        // counted.
        ShowCounter progress(win->progressWindow);
        win->RunCommand(Command::Back);  // the whole map kept: shown at once
        QCOMPARE(progress.shown, 0);
        win->RunCommand(Command::Forward);  // the stopped one: computed again
        QCOMPARE(progress.shown, 1);
        auto whole = CreateFractal(0);
        whole->SetMaxIter(v.iterationSetting);
        whole->SetBailout(v.bailoutSetting);
        whole->Zoom(400 - 200, 400 - 200, 0.5);
        whole->ComputeAll();
        // The recomputed view must equal a whole fresh computation of the same zoomed region at
        // the window's limits.
        QVERIFY(v.current->map == whole->map);
        win->RunCommand(Command::Back);
        win->RunCommand(Command::Forward);  // now it is whole
        // The map is now whole, so returning to it opens no progress window, and the count stays
        // at 1.
        QCOMPARE(progress.shown, 1);
    }

    void theHistoryHoldsMoreThanAHundredSteps()
    {
        auto win = Start();
        win->RunCommand(Command::NewFractal, 7);
        const MapView& v = win->View();
        const double startYMin = v.current->yMin;
        // Each one-row drag is a separate history step.
        for (int k = 0; k < 110; ++k) win->DragPicture(0, 1);  // cheap views: two rows each
        QVERIFY(v.current->yMin < startYMin);
        int backs = 0;
        // The cap of 200 ends the loop even if Back never turns off.
        while (win->ActionFor(Command::Back)->isEnabled() && backs < 200) {
            win->RunCommand(Command::Back);
            ++backs;
        }
        QCOMPARE(backs, 110);
        QCOMPARE(v.current->yMin, startYMin);
    }

    void wheelAndMiddleDragOnThePicture()
    {
        auto win = Start();
        win->RunCommand(Command::NewFractal, 0);
        const MapView& v = win->View();
        // Picture pixel p shows map point 2p, so (30, 170) lies over map point (60, 340). x and y
        // are the plane coordinates there.
        const double x = v.current->xMin + 2 * 30 * v.current->dx;
        const double y = v.current->yMin + 2 * 170 * v.current->dy;
        const double dx = v.current->dx;
        SendWheel(win->mapPicture, {30, 170}, 120);  // one notch away from the user
        QCOMPARE(v.current->dx, dx / 2);
        // The notch halves dx around the pointer: the plane point under (30, 170) moves by less
        // than 1e-12.
        QVERIFY(std::fabs(v.current->xMin + 2 * 30 * v.current->dx - x) < 1e-12);
        QVERIFY(std::fabs(v.current->yMin + 2 * 170 * v.current->dy - y) < 1e-12);
        // Wheel deltas add up, and a half notch changes nothing until a second one completes a
        // notch out.
        SendWheel(win->mapPicture, {30, 170}, -60);  // half a notch does nothing yet
        QCOMPARE(v.current->dx, dx / 2);
        SendWheel(win->mapPicture, {30, 170}, -60);
        QCOMPARE(v.current->dx, dx);

        // Dragged 10 pixels right and 4 up: the plane follows the pointer.
        const double xMin = v.current->xMin, yMin = v.current->yMin;
        SendMouse(win->mapPicture, QEvent::MouseButtonPress, {100, 100}, Qt::MiddleButton, Qt::MiddleButton);
        SendMouse(win->mapPicture, QEvent::MouseMove, {105, 98}, Qt::NoButton, Qt::MiddleButton);
        SendMouse(win->mapPicture, QEvent::MouseMove, {110, 96}, Qt::NoButton, Qt::MiddleButton);
        SendMouse(win->mapPicture, QEvent::MouseButtonRelease, {110, 96}, Qt::MiddleButton, Qt::NoButton);
        // The pointer moved 10 pixels right and 4 up, which is 20 and 8 map points. The point that
        // was under (100, 100) is under (110, 96) at the release: xMin - 20dx + 220dx equals xMin
        // + 200dx.
        QCOMPARE(v.current->xMin, xMin - 20 * v.current->dx);
        QCOMPARE(v.current->yMin, yMin + 8 * v.current->dy);
        // The map is the one of the new region.
        auto fresh = CreateFractal(0);
        fresh->SetMaxIter(v.iterationSetting);
        fresh->SetBailout(v.bailoutSetting);
        fresh->SetRegion(v.current->xMin, v.current->yMin, v.current->xMax, v.current->yMax);
        // The steps are copied so that the fresh grid lies exactly on the window's points and does
        // not depend on what SetRegion derives.
        fresh->dx = v.current->dx;
        fresh->dy = v.current->dy;
        fresh->ComputeAll();
        int differing = 0;
        for (int i = 0; i <= 400; ++i)
            for (int j = 0; j <= 400; ++j) differing += v.current->map[i][j] != fresh->map[i][j];
        // Fewer than 160 of the 160801 points may differ from the fresh computation.
        QVERIFY2(differing < 401 * 401 / 1000, qPrintable(QString::number(differing)));
    }

    void reliefExportWritesStlAndPly()
    {
        auto win = Start();
        win->RunCommand(Command::NewFractal, 0);
        // These settings match BuildReliefSolid(view, 6, 2.0) below, which predicts the exported
        // size.
        win->RunCommand(Command::Precision, 6);
        win->RunCommand(Command::ZRatio, 2);
        prompts_.files = {Path("relief")};
        win->RunCommand(Command::ExportRelief);
        const ReliefSolid solid = BuildReliefSolid(win->View(), 6, 2.0);
        QCOMPARE(solid.quadsPerSide, 66);
        // A binary STL file has an 80-byte header, a 4-byte triangle count and 50 bytes per
        // triangle.
        QCOMPARE(std::filesystem::file_size(Path("relief.stl")), 84 + 50 * solid.TriangleCount());

        prompts_.files = {Path("relief.ply")};
        win->RunCommand(Command::ExportRelief);
        std::ifstream ply(Path("relief.ply"), std::ios::binary);
        std::string line;
        std::getline(ply, line);
        // A PLY file starts with the line "ply".
        QCOMPARE(line, std::string("ply"));
        QVERIFY(prompts_.messages.empty());

        prompts_.files = {Path("relief.obj")};
        win->RunCommand(Command::ExportRelief);
        QCOMPARE(prompts_.messages,
                 std::vector<std::string>{"Error: Reliéf lze uložit jen jako STL (.stl) nebo PLY (.ply)."});
        // An unsupported extension is refused before anything is written.
        QVERIFY(!std::filesystem::exists(Path("relief.obj")));
        prompts_.messages.clear();

        std::filesystem::create_symlink("missing.stl", Path("dangling.stl"));
        prompts_.files = {Path("dangling.stl")};
        win->RunCommand(Command::ExportRelief);
        QCOMPARE(prompts_.messages,
                 std::vector<std::string>{"Error: Reliéf se nepodařilo uložit do souboru " + Path("dangling.stl") +
                                          ": odkaz nevede na existující soubor."});
        // The export refuses a dangling link and leaves it in place.
        QVERIFY(std::filesystem::is_symlink(Path("dangling.stl")));
    }
};

// QTEST_MAIN creates the application and runs the slots. The moc include supplies the meta-object
// code for a Q_OBJECT class defined in this file.
QTEST_MAIN(ExploreTest)
#include "explore_test.moc"
