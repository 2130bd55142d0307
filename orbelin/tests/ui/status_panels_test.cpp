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

class StatusPanelsTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    test::ScriptedPrompts prompts_;

    std::unique_ptr<MainWindow> Start()
    {
        auto win = std::make_unique<MainWindow>(
            MainWindow::Setup{&prompts_, QDir(dir_.path()).filePath(QStringLiteral("orbelin1.cfg")).toStdString(), false});
        win->show();
        win->StartUp();
        return win;
    }

    static QWidget* Hinted(MainWindow& win, const QString& name)
    {
        const std::pair<const char*, QWidget*> widgets[] = {
            {"Image1", win.Image1}, {"Up1", win.Up1},         {"Down1", win.Down1},    {"Left1", win.Left1},
            {"Right1", win.Right1}, {"ZoomIn", win.ZoomIn},   {"ZoomOut", win.ZoomOut}, {"Reset1", win.Reset1}};
        for (const auto& [n, w] : widgets)
            if (name == QLatin1String(n)) return w;
        return nullptr;
    }

private slots:
    void initTestCase() { QVERIFY(QDir::setCurrent(dir_.path())); }

    // A hint is a tooltip: passing over the picture or a button must not
    // cover the state and the region the status bar shows.
    void hintsLeaveTheStatusPanelsShown_data()
    {
        QTest::addColumn<QString>("widget");
        QTest::addColumn<QString>("hint");
        QTest::newRow("picture") << "Image1"
                                 << QStringLiteral("Kliknutim vyberete bod, který bude středem "
                                                   "přiblíženého/oddáleného fraktálu");
        QTest::newRow("up") << "Up1" << QStringLiteral("Nahoru");
        QTest::newRow("down") << "Down1" << QStringLiteral("Dolů");
        QTest::newRow("left") << "Left1" << QStringLiteral("Vlevo");
        QTest::newRow("right") << "Right1" << QStringLiteral("Vpravo");
        QTest::newRow("zoom in") << "ZoomIn" << QStringLiteral("Přiblížení");
        QTest::newRow("zoom out") << "ZoomOut" << QStringLiteral("Oddálení");
        QTest::newRow("reset") << "Reset1" << QStringLiteral("Spočítat fraktálu ve výchozí pozici");
    }

    void hintsLeaveTheStatusPanelsShown()
    {
        QFETCH(QString, widget);
        QFETCH(QString, hint);
        auto win = Start();
        win->RunCommand(Command::NewFractal, 0);
        QTest::mouseClick(win->Image1, Qt::LeftButton, {}, QPoint(100, 100));  // shows the zoom buttons
        const QString region = win->StatusPanel1->text();

        QWidget* target = Hinted(*win, widget);
        QVERIFY(target != nullptr && target->isVisible());
        QCOMPARE(target->toolTip(), hint);
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), target->mapToGlobal(QPointF(5, 5)));
        QApplication::sendEvent(target, &enter);

        QCOMPARE(win->statusBar()->currentMessage(), QString());
        QVERIFY(win->StatusPanel0->isVisible());
        QVERIFY(win->StatusPanel1->isVisible());
        QCOMPARE(win->StatusPanel0->text(), QString::fromUtf8(kStatusDone));
        QCOMPARE(win->StatusPanel1->text(), region);
    }

    // Far out the region text is wider than its panel: the middle gives way,
    // both ends stay readable, and the whole text is the tooltip.
    void longRegionTextElidesInTheMiddle()
    {
        auto win = Start();
        win->RunCommand(Command::NewFractal, 0);
        auto* panel = qobject_cast<ElidedLabel*>(win->StatusPanel1);
        QVERIFY(panel);
        const QString full = QStringLiteral("x = <-123456789.123456789 .. 123456789.123456789>, "
                                            "y = <-987654321.987654321 .. 987654321.987654321>");
        panel->setText(full);
        win->resize(win->minimumSize());
        QCoreApplication::processEvents();
        QVERIFY(panel->width() < panel->fontMetrics().horizontalAdvance(full));
        const QString shown = panel->ShownText();
        QVERIFY(shown.contains(QChar(0x2026)));
        QVERIFY(shown.startsWith(QStringLiteral("x = <")));
        QVERIFY(shown.endsWith(QStringLiteral(">")));
        QCOMPARE(panel->text(), full);
        QHelpEvent tip(QEvent::ToolTip, QPoint(5, 5), panel->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(panel, &tip);
        QCOMPARE(panel->toolTip(), full);
        // and the window did not grow to fit it
        QCOMPARE(win->size(), win->minimumSize());
    }
};

QTEST_MAIN(StatusPanelsTest)
#include "status_panels_test.moc"
