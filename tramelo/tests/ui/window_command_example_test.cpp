// A window command added the way HACKING.md tells ("Add a window command"):
// one row of the main window's command table -- menu path, object name,
// caption, key, hint and handler -- built into menus by the same BuildMenus
// the main window uses, its key taken from those nobody uses, its handler
// asking the person through the prompts.  When this stops compiling or
// agreeing, the guide's recipe is out of date.
#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "model/scene.h"
#include "scripted_prompts.h"
#include "ui/command_table.h"
#include "ui/main_window.h"

using namespace tramelo;

class WindowCommandExampleTest : public QObject {
    Q_OBJECT

    static MenuCommand ExampleRow(TPrompts& prompts)
    {
        return {{QStringLiteral("&Nápověda")},
                QStringLiteral("UkazkovyPrikaz"),
                QStringLiteral("&Ukázkový příkaz"),
                QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_U),
                QStringLiteral("Ukázka příkazu přidaného do tabulky"),
                std::nullopt,
                [&prompts] { prompts.Information("Ukázkový příkaz proběhl."); }};
    }

private slots:
    void theKeyIsFreeInTheRealTable()
    {
        TScene scene;
        test::TScriptedPrompts prompts;
        MainWindow window(scene, prompts);
        const QKeySequence key = ExampleRow(prompts).Key;
        for (const MenuCommand& c : MainCommands(window)) {
            QVERIFY2(c.Key != key, qPrintable(c.Name));
            QVERIFY(c.Name != ExampleRow(prompts).Name);
        }
        for (const KeyCommand& c : KeyCommands(window)) QVERIFY2(c.Key != key, qPrintable(c.Name));
    }

    void theRowBecomesAMenuItemThatRunsByMenuAndByKey()
    {
        TScene scene;
        test::TScriptedPrompts prompts;
        MainWindow window(scene, prompts);
        std::vector<MenuCommand> commands = MainCommands(window);
        commands.push_back(ExampleRow(prompts));

        QMainWindow host;
        const QMap<QString, QAction*> actions = BuildMenus(host.menuBar(), MenuHeadings(), commands);
        QAction* item = actions.value(QStringLiteral("UkazkovyPrikaz"));
        QVERIFY(item);
        QCOMPARE(item->text(), QStringLiteral("&Ukázkový příkaz"));
        QCOMPARE(item->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_U));
        QCOMPARE(item->statusTip(), QStringLiteral("Ukázka příkazu přidaného do tabulky"));
        // last in its menu, in table order
        QMenu* help = nullptr;
        for (QAction* top : host.menuBar()->actions())
            if (top->text() == QStringLiteral("&Nápověda")) help = top->menu();
        QVERIFY(help);
        QCOMPARE(help->actions().last(), item);

        item->trigger();
        const test::TShownBox shown{"Information", "Ukázkový příkaz proběhl."};
        QCOMPARE(prompts.Shown, std::vector<test::TShownBox>{shown});

        host.show();
        host.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&host));
        QTest::keyClick(&host, Qt::Key_U, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(prompts.Shown, (std::vector<test::TShownBox>{shown, shown}));
    }
};

QTEST_MAIN(WindowCommandExampleTest)
#include "window_command_example_test.moc"
