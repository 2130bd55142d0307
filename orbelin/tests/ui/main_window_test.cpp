// The map window on the offscreen platform, where no OpenGL exists: start-up,
// menus, the 2D commands, files, options and the progress window.
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <fstream>
#include <iterator>
#include <memory>

#include "scripted_prompts.h"
#include "ui/about_dialog.h"
#include "ui/controls_help_dialog.h"
#include "ui/main_window.h"
#include "ui/map_picture.h"
#include "ui/options_dialog.h"
#include "ui/progress_window.h"
#include "view/map_file.h"
#include "view/settings_record.h"
#include "view/view_texts.h"

using namespace orbelin;

namespace {

// Reads the whole file as raw bytes; a file that cannot be opened gives an empty vector.
std::vector<char> Bytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The expected map, computed on the calling thread only; the defaults 128 and 256 match the
// window's own defaults, which the options test shows in the dialog.
EscapeMap ReferenceMap(int kind, int iterations = 128, int bailout = 256)
{
    auto f = CreateFractal(kind);
    f->SetMaxIter(iterations);
    f->SetBailout(bailout);
    f->ComputeAll();
    return f->map;
}

bool AllBlack(const QImage& image)
{
    // Masking with 0xFFFFFF ignores the alpha byte, so only the colour decides what counts as
    // black.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) != 0) return false;
    return true;
}

// Runs `step` on the modal dialog of type D as soon as it shows.
template <class D>
void WhenShown(std::function<void(D*)> step)
{
    // RunCommand blocks inside the modal dialog's loop, so a timer polling every millisecond finds
    // the dialog from inside that loop; the timer has no parent and deletes itself after the first
    // match, and if no such dialog ever shows it keeps polling.
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, step] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<D*>(w);
            if (dialog == nullptr || !dialog->isVisible()) continue;
            poll->stop();
            poll->deleteLater();
            step(dialog);
            return;
        }
    });
    poll->start(1);
}

}  // namespace

class MainWinTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir_;
    // Queues the file names and yes/no answers the window asks for, and records its messages and
    // questions; init resets it before each slot.
    test::ScriptedPrompts prompts_;

    // Joins `name` onto the per-slot temporary folder, which is also the current directory.
    std::string Path(const char* name) const { return QDir(dir_->path()).filePath(name).toStdString(); }

    // Each window keeps its settings in orbelin1.cfg inside the temporary folder, so a second
    // Start in the same slot reads what the first one saved.
    std::unique_ptr<MainWindow> Start()
    {
        // Asks for OpenGL as the program does: the offscreen platform has none.
        auto win = std::make_unique<MainWindow>(MainWindow::Setup{&prompts_, Path("orbelin1.cfg"), true});
        // only the current directory, as the program looked before it was installable
        win->SetDataFolders({QDir::currentPath()});
        // The window is shown before StartUp, so start-up runs on a visible window.
        win->show();
        win->StartUp();
        return win;
    }

    // Copies the program's palette into the temporary folder, which is the only data folder Start
    // leaves, so the palette-missing message does not come.
    void WithPalette()
    {
        // The program's own palette lies beside the test folder (orbelin/data).
        QVERIFY(QFile::copy(QDir::cleanPath(QStringLiteral(TEST_DATA_DIR "/../../data/palette.pal")),
                            QString::fromStdString(Path("palette.pal"))));
    }

    // A saved classic map with display settings of its own.
    void WriteDefaultMap()
    {
        // Each display value set below differs from the window's defaults (style 0, precision step
        // 3, ratio 3), so opensDefaultMapAtStart can tell they came from the file.
        MapView view;
        NewFractal(view, 0, nullptr);
        RunFullComputation(view);
        view.style = 2;
        view.precisionStep = 5;
        view.zRatio = 7.0;
        view.angleY = 33;
        view.angleX = -12;
        view.distance = -6.5;
        QVERIFY(!SaveMapFile(view, Path("default.grf")));
    }

private slots:
    void init()
    {
        // Replacing dir_ drops the previous slot's folder, so each slot starts in an empty current
        // directory with no palette, default map or settings file.
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(QDir::setCurrent(dir_->path()));
        prompts_ = test::ScriptedPrompts{};
    }

    void startsEmptyWithoutDefaultMapOrPalette()
    {
        auto win = Start();
        // In an empty folder the missing palette is the only message; a missing default map is not
        // reported.
        QCOMPARE(prompts_.messages, std::vector<std::string>{kPaletteMissing});
        QCOMPARE(win->View().kind, kNoFractal);
        QCOMPARE(win->statePanel->text(), QString::fromUtf8(kStatusStartHint));
        QVERIFY(AllBlack(win->mapPicture->Image()));
        QVERIFY(!win->juliaButton->isEnabled());
        QVERIFY(!win->mandelbrotButton->isEnabled());
        QVERIFY(!win->zoomInButton->isVisible());
        // Offscreen there is no OpenGL: the relief frame says so instead.
        QVERIFY(win->reliefView == nullptr);
        QVERIFY(qobject_cast<QLabel*>(win->reliefWidget) != nullptr);

        // Nothing to work on yet: these commands neither ask nor change anything.
        win->ClickPicture(100, 50);
        // Each of these needs a fractal; with none, none of them asks a question, computes or
        // shows the zoom buttons.
        for (Command c : {Command::Up, Command::Down, Command::Left, Command::Right, Command::Reset, Command::Save,
                          Command::SavePicture, Command::Julia, Command::ZoomIn})
            win->RunCommand(c);
        QVERIFY(prompts_.questions.empty());
        QCOMPARE(win->View().kind, kNoFractal);
        QVERIFY(!win->zoomInButton->isVisible());
        QVERIFY(AllBlack(win->mapPicture->Image()));
    }

    void opensDefaultMapAtStart()
    {
        WithPalette();
        WriteDefaultMap();
        auto win = Start();
        QVERIFY(prompts_.messages.empty());
        const MapView& v = win->View();
        QCOMPARE(v.kind, 0);
        QCOMPARE(v.style, 2);
        QCOMPARE(v.precisionStep, 5);
        QCOMPARE(v.zRatio, 7.0);
        QCOMPARE(v.angleY, 33);
        QCOMPARE(v.angleX, -12);
        QCOMPARE(v.distance, -6.5);
        QVERIFY(v.current->map == ReferenceMap(0));
        QCOMPARE(win->statePanel->text(), QString::fromUtf8(kStatusDone));
        // The classic map's region starts at x = -2, so the region panel's text begins with "x =
        // <-2".
        QVERIFY(win->regionPanel->text().startsWith(QStringLiteral("x = <-2")));
        QVERIFY(!AllBlack(win->mapPicture->Image()));
        QVERIFY(win->ActionFor(Command::Style, 2)->isChecked());
        QVERIFY(win->ActionFor(Command::Precision, 5)->isChecked());
        QVERIFY(win->ActionFor(Command::ZRatio, 7)->isChecked());
    }

    void refusedDefaultMapIsReportedAndStartIsEmpty()
    {
        WithPalette();
        // Five bytes are far too short for a map file, so opening it at start is refused.
        std::ofstream(Path("default.grf"), std::ios::binary) << "short";
        auto win = Start();
        // The palette is present here, so the refused map is the only message.
        QCOMPARE(prompts_.messages.size(), std::size_t{1});
        QVERIFY(prompts_.messages[0].rfind("Error: Soubor není platná fraktálová grafika", 0) == 0);
        QCOMPARE(win->View().kind, kNoFractal);
        QCOMPARE(win->statePanel->text(), QString::fromUtf8(kStatusStartHint));
    }

    void settingMenusCheckOneItemOrNone_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("value");
        QTest::newRow("10% is step 6") << int(Command::Precision) << 6;
        QTest::newRow("100%") << int(Command::Precision) << 1;
        QTest::newRow("style Černobíle") << int(Command::Style) << 5;
        QTest::newRow("Z 1:10") << int(Command::ZRatio) << 10;
        QTest::newRow("pan 2") << int(Command::PanStep) << 2;
        QTest::newRow("zoom 16x") << int(Command::ZoomFactor) << 16;
    }

    // After one item is triggered, only that item of its command's group is checked, and the view
    // field that the command sets holds the chosen value.
    void settingMenusCheckOneItemOrNone()
    {
        QFETCH(int, command);
        QFETCH(int, value);
        auto win = Start();
        const Command id = static_cast<Command>(command);
        // The defaults are checked at start: 33%, fire, 1:3, 16, 2x.
        QVERIFY(win->ActionFor(Command::Precision, 3)->isChecked());
        QVERIFY(win->ActionFor(Command::PanStep, 16)->isChecked());
        win->ActionFor(id, value)->trigger();
        for (const CommandEntry& e : MainWinCommands())
            if (e.Id == id) QCOMPARE(win->ActionFor(id, e.Value)->isChecked(), e.Value == value);
        const MapView& v = win->View();
        // Maps the command to the view field it sets; anything other than the four named commands
        // is read as the zoom factor.
        const int now = id == Command::Precision ? v.precisionStep
                        : id == Command::Style   ? v.style
                        : id == Command::ZRatio  ? int(v.zRatio)
                        : id == Command::PanStep ? v.panStep
                                                 : v.zoomFactor;
        QCOMPARE(now, value);
    }

    // Shortcuts, menu texts and tooltips are compared exactly as the window sets them.
    void menusCarryTheirKeys()
    {
        auto win = Start();
        QCOMPARE(win->ActionFor(Command::Open)->shortcut(), QKeySequence(QStringLiteral("Ctrl+O")));
        QCOMPARE(win->ActionFor(Command::Save)->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
        QCOMPARE(win->ActionFor(Command::NewFractal, 8)->text(), QStringLiteral("Unity"));
        QCOMPARE(win->ActionFor(Command::Style, 2)->text(), QStringLiteral("Ledové prodtředí"));
        QCOMPARE(win->panUpButton->toolTip(), QStringLiteral("Nahoru"));
        QCOMPARE(win->panRightButton->toolTip(), QStringLiteral("Vpravo"));
        QCOMPARE(win->zoomOutButton->toolTip(), QStringLiteral("Oddálení"));
        QCOMPARE(win->resetButton->toolTip(), QStringLiteral("Spočítat fraktálu ve výchozí pozici"));
        QCOMPARE(win->juliaButton->text(), QStringLiteral("Julia"));
    }

    void newFractalMatchesTheOneThreadMap_data()
    {
        QTest::addColumn<int>("kind");
        // One row for each kind from 0 to kKindCount - 1, named by KindClassName.
        for (int k = 0; k < kKindCount; ++k) QTest::newRow(KindClassName(k)) << k;
    }

    void newFractalMatchesTheOneThreadMap()
    {
        QFETCH(int, kind);
        auto win = Start();
        win->RunCommand(Command::NewFractal, kind);
        // The work is done by the time RunCommand returns, and the progress window is hidden
        // again.
        QVERIFY(!win->progressWindow->isVisible());
        const MapView& v = win->View();
        QCOMPARE(v.kind, kind);
        // The window's computation must give the same map as the single-thread reference; kind 8
        // differs only in using 64 iterations instead of 128.
        QVERIFY(v.current->map == ReferenceMap(kind));
        QCOMPARE(v.current->maxIter, kind == 8 ? 64 : 128);
        QCOMPARE(win->statePanel->text(), QString::fromUtf8(kStatusDone));
        QCOMPARE(win->statePanel->width(), 75);
        // After a finished computation the stop button reads "OK", and the bar stands at its end
        // value, 400.
        QCOMPARE(win->progressWindow->stopButton->text(), QStringLiteral("OK"));
        QCOMPARE(win->progressWindow->progressBar->value(), 400);
    }

    void clickZoomJuliaMandelbrotReset()
    {
        auto win = Start();
        win->RunCommand(Command::NewFractal, 0);
        const MapView& v = win->View();
        const double x0 = v.current->xMin;
        const double dx = v.current->dx;
        const double y0 = v.current->yMin;
        const double dy = v.current->dy;

        // The picture shows the map at half scale: the click at (100, 50) picks map point (200,
        // 100), which is why juliaRe below is 200·dx + x0 and juliaIm is 100·dy + y0.
        QTest::mouseClick(win->mapPicture, Qt::LeftButton, {}, QPoint(100, 50));
        QVERIFY(win->zoomInButton->isVisible() && win->zoomOutButton->isEnabled());
        QVERIFY(win->juliaButton->isEnabled());
        QVERIFY(!win->mandelbrotButton->isEnabled());
        // The cross is drawn in white at the chosen point.
        QCOMPARE(win->mapPicture->Image().pixel(100, 45) & 0xFFFFFF, 0xFFFFFFu);

        win->juliaButton->click();
        QCOMPARE(v.current->mode, std::uint8_t{1});
        QCOMPARE(v.current->juliaRe, 200 * dx + x0);
        QCOMPARE(v.current->juliaIm, 100 * dy + y0);
        QCOMPARE(v.current->xMin, -1.75);
        QVERIFY(!win->juliaButton->isEnabled());
        QVERIFY(win->mandelbrotButton->isEnabled());
        QVERIFY(!win->zoomInButton->isVisible());

        // Going back restores the start region (x from -2, y up to 1.5) and so the same map as the
        // reference.
        win->mandelbrotButton->click();
        QCOMPARE(v.current->mode, std::uint8_t{0});
        QCOMPARE(v.current->xMin, -2.0);
        QCOMPARE(v.current->yMax, 1.5);
        QVERIFY(v.current->map == ReferenceMap(0));

        // Worked zoom: the click at (100, 100) picks map point (200, 200), x = -2 + 200·0.00625 =
        // -0.75; zooming by 2 halves the width 2.5 to 1.25, giving x from -1.375 to -0.125 and dx
        // = 1.25 / 400 = 0.003125.
        QTest::mouseClick(win->mapPicture, Qt::LeftButton, {}, QPoint(100, 100));
        win->zoomInButton->click();
        QCOMPARE(v.current->xMin, -1.375);
        QCOMPARE(v.current->xMax, -0.125);
        QCOMPARE(v.current->dx, 0.003125);
        QVERIFY(!win->zoomInButton->isVisible());
        QVERIFY(win->regionPanel->text().startsWith(QStringLiteral("x = <-1")));

        win->resetButton->click();
        QCOMPARE(v.current->xMin, -2.0);
        QVERIFY(v.current->map == ReferenceMap(0));
    }

    void panShiftsAndRecomputesTheUncoveredColumns()
    {
        auto win = Start();
        win->RunCommand(Command::NewFractal, 0);
        const MapView& v = win->View();
        const EscapeMap before = v.current->map;
        const double xMin = v.current->xMin;
        QTest::mouseClick(win->mapPicture, Qt::LeftButton, {}, QPoint(30, 30));
        const QImage picture = win->mapPicture->Image();

        // With the default pan step of 16 map columns, xMin grows by 16·dx, old columns 16..400
        // become columns 0..384, and only columns 385..400 are computed again; these are checked
        // on every seventh row against StoredByte.
        win->panRightButton->click();
        QCOMPARE(v.current->xMin, xMin + 16 * v.current->dx);
        for (int i = 0; i <= 384; ++i) QVERIFY(v.current->map[i] == before[i + 16]);
        const EscapeLimits limits = v.current->Limits();
        for (int i = 385; i <= 400; ++i)
            for (int j = 0; j <= 400; j += 7) QCOMPARE(v.current->map[i][j], v.current->StoredByte(i, j, limits));
        // The picture moved 8 pixels to the left; the cross and the zoom buttons stayed.
        QCOMPARE(win->mapPicture->Image().pixel(150, 120), picture.pixel(158, 120));
        QVERIFY(win->zoomInButton->isVisible());
        QCOMPARE(win->statePanel->text(), QString::fromUtf8(kStatusDone));

        const double yMin = v.current->yMin;
        win->panUpButton->click();
        // Panning up lowers yMin by the same 16 steps of dy.
        QCOMPARE(v.current->yMin, yMin - 16 * v.current->dy);
    }

    void saveOpenRoundTripIsByteIdentical()
    {
        auto win = Start();
        win->RunCommand(Command::NewFractal, 3);
        QTest::mouseClick(win->mapPicture, Qt::LeftButton, {}, QPoint(120, 80));
        win->juliaButton->click();
        win->ActionFor(Command::Style, 4)->trigger();

        prompts_.files = {Path("first")};  // the extension is added
        win->RunCommand(Command::Save);
        // Every saved map file in these tests is 162584 bytes long.
        QCOMPARE(Bytes(Path("first.grf")).size(), std::size_t{162584});

        // The second window uses the same settings file, but without asking for OpenGL.
        auto second = std::make_unique<MainWindow>(MainWindow::Setup{&prompts_, Path("orbelin1.cfg"), false});
        second->StartUp();
        // The queued names are taken in order: the first for Open, the second for the Save below.
        prompts_.files = {Path("first.grf"), Path("second.grf")};
        second->RunCommand(Command::Open);
        QCOMPARE(second->View().kind, 3);
        QCOMPARE(second->View().style, 4);
        QVERIFY(second->mandelbrotButton->isEnabled());
        QVERIFY(!second->juliaButton->isEnabled());
        second->RunCommand(Command::Save);
        QCOMPARE(Bytes(Path("second.grf")), Bytes(Path("first.grf")));

        // "Mandelbrot" goes back to the region kept in the file.
        second->mandelbrotButton->click();
        QCOMPARE(second->View().current->xMin, -2.0);
        // Here the region kept in the file reaches y = 3.0, not the classic map's 1.5.
        QCOMPARE(second->View().current->yMax, 3.0);
    }

    void saveAsksBeforeOverwriting()
    {
        auto win = Start();
        win->RunCommand(Command::NewFractal, 0);
        std::ofstream(Path("taken.grf")) << "keep";
        prompts_.files = {Path("taken.grf")};
        // Answering no to the overwrite question leaves the 4-byte "keep" file untouched.
        prompts_.answers = {false};
        win->RunCommand(Command::Save);
        QCOMPARE(prompts_.questions.size(), std::size_t{1});
        QCOMPARE(Bytes(Path("taken.grf")).size(), std::size_t{4});
        prompts_.files = {Path("taken.grf")};
        // With no "no" answer queued this time, the save goes through and overwrites the file with
        // a whole map.
        win->RunCommand(Command::Save);
        QCOMPARE(Bytes(Path("taken.grf")).size(), std::size_t{162584});
    }

    void fileErrorsAreReportedAndKeepThePicture()
    {
        auto win = Start();
        win->RunCommand(Command::NewFractal, 1);
        const EscapeMap before = win->View().current->map;
        prompts_.messages.clear();
        // A file of the right size but all zero bytes, which Open refuses.
        std::ofstream(Path("bad.grf"), std::ios::binary) << std::string(162584, '\0');
        // The names are used in order: a missing file to open, the zero-filled file to open, and a
        // save into a folder that does not exist.
        prompts_.files = {Path("missing.grf"), Path("bad.grf"), Path("no/such/folder/x.grf")};
        win->RunCommand(Command::Open);
        win->RunCommand(Command::Open);
        win->RunCommand(Command::Save);
        QCOMPARE(prompts_.messages.size(), std::size_t{3});
        for (const std::string& m : prompts_.messages) QVERIFY(m.rfind("Error: ", 0) == 0);
        QCOMPARE(win->View().kind, 1);
        QVERIFY(win->View().current->map == before);
        // Without OpenGL the relief picture cannot be made: said, not silently skipped.
        win->RunCommand(Command::SavePicture);
        QCOMPARE(prompts_.messages.size(), std::size_t{4});
    }

    void optionsDialogShowsDefaultsAndSavesTheSettingsFile()
    {
        auto win = Start();
        // The dialog is handled from inside the modal loop that RunCommand below starts.
        WhenShown<OptionsDialog>([](OptionsDialog* d) {
            QCOMPARE(d->iterationsCombo->currentText(), QStringLiteral("128"));
            QCOMPARE(d->limitCombo->currentText(), QStringLiteral("256"));
            QCOMPARE(d->accuracyCombo->currentText(), QStringLiteral("33%"));
            QCOMPARE(d->styleCombo->currentText(), QStringLiteral("Ohnivé prostředí"));
            QCOMPARE(d->zRatioCombo->currentText(), QStringLiteral("1:3"));
            QCOMPARE(d->panStepCombo->currentText(), QStringLiteral("16"));
            QCOMPARE(d->zoomRatioCombo->currentText(), QStringLiteral("2x"));
            d->iterationsCombo->setCurrentIndex(3);
            d->limitCombo->setCurrentIndex(0);
            d->accuracyCombo->setCurrentIndex(5);
            d->styleCombo->setCurrentIndex(1);
            d->zRatioCombo->setCurrentIndex(9);
            d->panStepCombo->setCurrentIndex(4);
            d->zoomRatioCombo->setCurrentText(QStringLiteral("nesmysl"));  // typed text keeps the value
            // Saving writes the settings file and leaves the dialog open; the cancel that follows
            // closes it but does not undo what was saved.
            d->saveButton->click();
            QVERIFY(d->isVisible());
            d->cancelButton->click();
        });
        win->RunCommand(Command::Options);

        // These are the values the index choices above stand for; the typed zoom text leaves the
        // zoom factor at its default of 2.
        SettingsRecord expected;
        expected.iterations = 256;
        expected.bailout = 32;
        expected.precisionStep = 6;
        expected.style = 1;
        expected.zRatio = 10.0;
        expected.panStep = 32;
        expected.zoomFactor = 2;
        const auto encoded = EncodeSettings(expected);
        const std::vector<char> file = Bytes(Path("orbelin1.cfg"));
        QCOMPARE(file, std::vector<char>(encoded.begin(), encoded.end()));
        QCOMPARE(win->View().panStep, std::uint8_t{32});
        // A pan step of 32 has no menu item, so no pan-step item stays checked.
        for (int step : {2, 4, 8, 16}) QVERIFY(!win->ActionFor(Command::PanStep, step)->isChecked());
        QVERIFY(win->ActionFor(Command::Precision, 6)->isChecked());

        // The next start reads them back.
        auto next = Start();
        QCOMPARE(next->View().iterationSetting, 256);
        QCOMPARE(next->View().bailoutSetting, 32);
        QVERIFY(next->ActionFor(Command::ZRatio, 10)->isChecked());
    }

    void optionsCancelChangesNothing()
    {
        auto win = Start();
        WhenShown<OptionsDialog>([](OptionsDialog* d) {
            d->styleCombo->setCurrentIndex(5);
            d->cancelButton->click();
        });
        win->RunCommand(Command::Options);
        QCOMPARE(win->View().style, 0);
        // Cancel also writes no settings file.
        QVERIFY(!QFile::exists(QString::fromStdString(Path("orbelin1.cfg"))));
    }

    void stopLeavesTheRestOfTheMapBlack()
    {
        auto win = Start();
        win->RunCommand(Command::NewFractal, 0);
        QTest::mouseClick(win->mapPicture, Qt::LeftButton, {}, QPoint(100, 100));
        // The outer poll waits for the progress window to show; the inner one then waits until it
        // reports Computing(), so the stop click comes during the work.
        WhenShown<ProgressWindow>([](ProgressWindow* bar) {
            auto* poll = new QTimer(bar);
            QObject::connect(poll, &QTimer::timeout, [bar, poll] {
                if (!bar->Computing()) return;
                poll->stop();
                QCOMPARE(bar->stopButton->text(), QStringLiteral("Přerušit"));
                QCOMPARE(bar->stateLabel->text(), QStringLiteral("  Počítám..."));
                bar->stopButton->click();
            });
            poll->start(0);
        });
        win->zoomInButton->click();
        const MapView& v = win->View();
        QVERIFY(!win->progressWindow->isVisible());
        // The workers take column strips in any order and a stop cuts a column
        // short: each column holds the right values up to some point and 0 from
        // there on (how far they got depends on the machine's load).
        auto fresh = CreateFractal(0);
        fresh->SetMaxIter(128);
        fresh->SetBailout(256);
        // The same zoom as the click at (100, 100): map point (200, 200), factor 2.
        fresh->Zoom(200, 200, 2);
        fresh->ComputeAll();
        for (int i = 0; i <= 400; ++i) {
            int j = 0;
            while (j <= 400 && v.current->map[i][j] == fresh->map[i][j]) ++j;
            for (; j <= 400; ++j) QCOMPARE(v.current->map[i][j], std::uint8_t{0});
        }
        // The region panel shows the new region with '.' as the decimal separator, even after a
        // stop.
        QCOMPARE(win->regionPanel->text().toStdString(), v.current->RegionText('.'));
    }

    // Closing the main window while a computation runs acts as "Přerušit",
    // then the window closes.
    void closingDuringAComputationStopsAndCloses()
    {
        // sinus at 1000 iterations: a map of a fifth of a second or more, so
        // the close comes while the work goes on however busy the machine is
        // (the window's own thread computes a slice of it before it sees to
        // its events).  The limit of the map opened at the start holds for
        // the new one.
        MapView slow;
        // The fractal is set up and given 1000 iterations before it is saved, so the window opened
        // by Start takes 1000 iterations from this default.grf.
        NewFractal(slow, 5, nullptr);
        slow.current->SetMaxIter(1000);
        QVERIFY(!SaveMapFile(slow, Path("default.grf")));
        auto win = Start();
        bool refused = false;
        WhenShown<ProgressWindow>([&](ProgressWindow* bar) {
            auto* poll = new QTimer(bar);
            QObject::connect(poll, &QTimer::timeout, [&, bar, poll] {
                if (!bar->Computing()) return;
                poll->stop();
                // close() is called from inside the computation, so `win` is captured by reference
                // and has to live until the work ends.
                refused = !win->close();  // the window waits for the work to stop
            });
            poll->start(0);
        });
        win->RunCommand(Command::NewFractal, 5);
        QVERIFY(refused);
        QVERIFY(!win->progressWindow->isVisible());
        QVERIFY(!win->isVisible());
        QVERIFY(!win->Busy());
        // stopped, not run to its end
        QCOMPARE(win->View().iterationSetting, 1000);
        auto fresh = CreateFractal(5);
        fresh->SetMaxIter(win->View().iterationSetting);
        fresh->SetBailout(win->View().bailoutSetting);
        fresh->ComputeAll();
        QVERIFY(win->View().current->map != fresh->map);
    }

    // Before the first fractal a setting leaves the start hint and no region.
    void settingsBeforeAnyFractalKeepTheStartHint_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("value");
        QTest::newRow("precision") << int(Command::Precision) << 1;
        QTest::newRow("style") << int(Command::Style) << 3;
        QTest::newRow("z ratio") << int(Command::ZRatio) << 5;
        QTest::newRow("options, Ok") << int(Command::Options) << 0;
    }

    void settingsBeforeAnyFractalKeepTheStartHint()
    {
        QFETCH(int, command);
        QFETCH(int, value);
        auto win = Start();
        // For the options row the dialog is answered with its accept button, which applies the
        // chosen style.
        if (command == int(Command::Options))
            WhenShown<OptionsDialog>([](OptionsDialog* d) {
                d->styleCombo->setCurrentIndex(2);
                d->acceptButton->click();
            });
        win->RunCommand(static_cast<Command>(command), value);
        QCOMPARE(win->statePanel->text(), QString::fromUtf8(kStatusStartHint));
        QCOMPARE(win->regionPanel->text(), QString());
        // the first fractal then says what it is
        win->RunCommand(Command::NewFractal, 0);
        QCOMPARE(win->statePanel->text(), QString::fromUtf8(kStatusDone));
        QCOMPARE(win->regionPanel->text().toStdString(), win->View().current->RegionText('.'));
    }

    // Every option is chosen from its list: typing selects a listed item or nothing.
    void optionListsAreChooseOnly()
    {
        auto win = Start();
        WhenShown<OptionsDialog>([](OptionsDialog* d) {
            for (QComboBox* list : {d->iterationsCombo, d->limitCombo, d->accuracyCombo, d->styleCombo, d->zRatioCombo,
                                    d->panStepCombo, d->zoomRatioCombo}) {
                // Each list is checked one after another in one shown dialog, which is then
                // cancelled.
                QVERIFY(!list->isEditable());
                const QString before = list->currentText();
                // Keys typed into a non-editable list only select a listed item by its first
                // letters, so the text either stays as it was or becomes a listed item starting
                // with '1'.
                QTest::keyClicks(list, QStringLiteral("1000"));
                QVERIFY(list->findText(list->currentText()) >= 0);
                QVERIFY(list->currentText() == before || list->currentText().startsWith(QLatin1Char('1')));
            }
            d->cancelButton->click();
        });
        win->RunCommand(Command::Options);
    }

    void helpAndAboutTexts()
    {
        auto win = Start();
        // The first visible dialog is taken to be the about box, which RunCommand shows modally
        // and which is closed here.
        WhenShown<QDialog>([](QDialog* d) {
            QVERIFY(d->findChild<QLabel*>() != nullptr);
            d->accept();
        });
        win->RunCommand(Command::About);
        bool version = false;
        for (QLabel* label : win->aboutDialog->findChildren<QLabel*>())
            version |= label->text() == QStringLiteral("verze 0.4");
        QVERIFY(version);
        win->RunCommand(Command::Controls);
        // The controls help is still visible after RunCommand returns, so it is not run as a modal
        // dialog.
        QVERIFY(win->controlsHelpDialog->isVisible());
    }

    // The about box names the program, its version and what it does, and no
    // contact that leads nowhere; the controls help says how settings are kept.
    void aboutAndControlsSayWhatTheyShould()
    {
        auto win = Start();
        QStringList about;
        // All label texts of the about dialog are joined, so each check below looks at every label
        // at once.
        for (QLabel* label : win->aboutDialog->findChildren<QLabel*>()) about << label->text();
        const QString all = about.join(QLatin1Char('\n'));
        QVERIFY(all.contains(QStringLiteral("Orbelin")));
        QVERIFY(all.contains(QStringLiteral("verze 0.4")));
        QVERIFY(all.contains(QStringLiteral("Prohlížeč fraktálů")));
        QVERIFY(!all.contains(QLatin1Char('@')));
        QVERIFY(!all.contains(QStringLiteral("Autor")));

        // Text() is read without showing the dialog.
        const QString controls = ControlsHelpDialog::Text();
        QVERIFY(controls.contains(QStringLiteral("platí jen do ukončení programu")));
        QVERIFY(controls.contains(QStringLiteral("Tlačítko \"Uložit\" v okně Nastavení uloží všechna nastavení")));
    }
};

QTEST_MAIN(MainWinTest)
#include "main_window_test.moc"
