// The map window's status bar keeps its two panels, the state and the region,
// whatever the mouse passes over.
#include <QDir>
#include <QEnterEvent>
#include <QLabel>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <memory>

#include "scripted_prompts.h"
#include "ui/elided_label.h"
#include "ui/main_window.h"
#include "ui/map_picture.h"
#include "view/view_texts.h"

using namespace orbelin;

// Each test builds a fresh window through Start, so no status text carries over between rows.
class StatusPanelsTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // The prompts object is shared by every window created here and keeps anything they append.
    test::ScriptedPrompts prompts_;

    // The window's config file is placed in the temporary directory. The window is shown and
    // started, and the caller owns it through the unique_ptr.
    std::unique_ptr<MainWindow> Start()
    {
        auto win = std::make_unique<MainWindow>(MainWindow::Setup{
            &prompts_, QDir(dir_.path()).filePath(QStringLiteral("orbelin1.cfg")).toStdString(), false});
        win->show();
        win->StartUp();
        return win;
    }

    // This maps a data-row name to its widget. An unknown name gives nullptr, which the QVERIFY in
    // the test then reports.
    static QWidget* Hinted(MainWindow& win, const QString& name)
    {
        const std::pair<const char*, QWidget*> widgets[] = {
            {"mapPicture", win.mapPicture},         {"panUpButton", win.panUpButton},
            {"panDownButton", win.panDownButton},   {"panLeftButton", win.panLeftButton},
            {"panRightButton", win.panRightButton}, {"zoomInButton", win.zoomInButton},
            {"zoomOutButton", win.zoomOutButton},   {"resetButton", win.resetButton}};
        for (const auto& [n, w] : widgets)
            if (name == QLatin1String(n)) return w;
        return nullptr;
    }

private slots:
    // Relative file paths resolve inside the temporary directory.
    void initTestCase() { QVERIFY(QDir::setCurrent(dir_.path())); }

    // A hint is a tooltip: passing over the picture or a button must not
    // cover the state and the region the status bar shows.
    void hintsLeaveTheStatusPanelsShown_data()
    {
        // The widget column holds one of the names that Hinted knows.
        QTest::addColumn<QString>("widget");
        QTest::addColumn<QString>("hint");
        QTest::newRow("picture") << "mapPicture"
                                 << QStringLiteral(
                                        "Kliknutim vyberete bod, který bude středem "
                                        "přiblíženého/oddáleného fraktálu");
        QTest::newRow("up") << "panUpButton" << QStringLiteral("Nahoru");
        QTest::newRow("down") << "panDownButton" << QStringLiteral("Dolů");
        QTest::newRow("left") << "panLeftButton" << QStringLiteral("Vlevo");
        QTest::newRow("right") << "panRightButton" << QStringLiteral("Vpravo");
        QTest::newRow("zoom in") << "zoomInButton" << QStringLiteral("Přiblížení");
        QTest::newRow("zoom out") << "zoomOutButton" << QStringLiteral("Oddálení");
        QTest::newRow("reset") << "resetButton" << QStringLiteral("Spočítat fraktálu ve výchozí pozici");
    }

    void hintsLeaveTheStatusPanelsShown()
    {
        QFETCH(QString, widget);
        QFETCH(QString, hint);
        auto win = Start();
        win->RunCommand(Command::NewFractal, 0);
        QTest::mouseClick(win->mapPicture, Qt::LeftButton, {}, QPoint(100, 100));  // shows the zoom buttons
        // The region text is captured before the hover, so the check after the hover can show it
        // stayed the same.
        const QString region = win->regionPanel->text();

        QWidget* target = Hinted(*win, widget);
        QVERIFY(target != nullptr && target->isVisible());
        QCOMPARE(target->toolTip(), hint);
        // The enter event is at local (5,5), with its global position mapped from the target. It
        // is sent synchronously, so the status bar can be checked right after.
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), target->mapToGlobal(QPointF(5, 5)));
        QApplication::sendEvent(target, &enter);

        // An empty current message means no temporary status text took over the bar.
        QCOMPARE(win->statusBar()->currentMessage(), QString());
        QVERIFY(win->statePanel->isVisible());
        QVERIFY(win->regionPanel->isVisible());
        // The state panel must still show the done text set after the new fractal finished.
        QCOMPARE(win->statePanel->text(), QString::fromUtf8(kStatusDone));
        QCOMPARE(win->regionPanel->text(), region);
    }

    // Far out the region text is wider than its panel: the middle gives way,
    // both ends stay readable, and the whole text is the tooltip.
    void longRegionTextElidesInTheMiddle()
    {
        auto win = Start();
        win->RunCommand(Command::NewFractal, 0);
        // qobject_cast gives null if the region panel is not an ElidedLabel, and the QVERIFY below
        // then fails.
        auto* panel = qobject_cast<ElidedLabel*>(win->regionPanel);
        QVERIFY(panel);
        const QString full = QStringLiteral(
            "x = <-123456789.123456789 .. 123456789.123456789>, "
            "y = <-987654321.987654321 .. 987654321.987654321>");
        panel->setText(full);
        // Shrinking the window to its minimum size makes the panel narrower than the text, as the
        // next check confirms.
        win->resize(win->minimumSize());
        // This lets the resize and layout take effect before the widths are measured.
        QCoreApplication::processEvents();
        QVERIFY(panel->width() < panel->fontMetrics().horizontalAdvance(full));
        const QString shown = panel->ShownText();
        // U+2026 is the ellipsis character that marks the removed middle.
        QVERIFY(shown.contains(QChar(0x2026)));
        QVERIFY(shown.startsWith(QStringLiteral("x = <")));
        QVERIFY(shown.endsWith(QStringLiteral(">")));
        // Only ShownText is shortened; text() keeps the full string.
        QCOMPARE(panel->text(), full);
        // A tooltip help event is sent before toolTip() is read, so any tooltip the label sets
        // while handling it is included.
        QHelpEvent tip(QEvent::ToolTip, QPoint(5, 5), panel->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(panel, &tip);
        QCOMPARE(panel->toolTip(), full);
        // and the window did not grow to fit it
        QCOMPARE(win->size(), win->minimumSize());
    }
};

QTEST_MAIN(StatusPanelsTest)
#include "status_panels_test.moc"
