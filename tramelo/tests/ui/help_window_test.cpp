// The help window's pages, their alignment and stacking, and the about box.
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QToolButton>
#include <QWindow>

#include "modal_probe.h"
#include "model/help_pages.h"
#include "scripted_prompts.h"
#include "ui/about_dialog.h"
#include "ui/help_window.h"
#include "ui/main_window.h"
#include "ui/probability_dialog.h"
#include "ui/radio_group.h"
#include "ui/string_grid.h"

using namespace tramelo;
using tramelo::test::TScriptedPrompts;
using tramelo::test::WhenModal;

namespace {

// A snapshot of the help window taken while it is modal; it has to be captured then, because by
// the time the opening call returns the window is hidden again.
struct TSeenPage {
    bool Shown = false;
    bool Modal = false;
    QString Text;
    Qt::Alignment Alignment;  // of every paragraph; 0 when they differ
    bool Wrapped = false;
    QWindow* TransientParent = nullptr;
};

// Fills a snapshot from the help window as it is now. `modal` is the widget the caller found
// modal, so Modal is true only when that widget is the help window itself.
TSeenPage Look(HelpWindow* help, QWidget* modal)
{
    TSeenPage seen;
    seen.Shown = help->isVisible();
    seen.Modal = modal == help;
    seen.Text = help->textView->toPlainText();
    // Starts from the first paragraph's alignment; the loop below clears it as soon as one
    // paragraph differs. For example, blocks centred, centred, left give an empty alignment, which
    // then compares equal to neither AlignHCenter nor AlignLeft.
    seen.Alignment = help->textView->document()->firstBlock().blockFormat().alignment();
    for (QTextBlock b = help->textView->document()->firstBlock(); b.isValid(); b = b.next())
        if (b.blockFormat().alignment() != seen.Alignment) seen.Alignment = {};
    seen.Wrapped = help->textView->lineWrapMode() == QTextEdit::WidgetWidth;
    // The window handle can be null when no native window exists yet; the snapshot then records no
    // transient parent.
    seen.TransientParent = help->windowHandle() ? help->windowHandle()->transientParent() : nullptr;
    return seen;
}

}  // namespace

class HelpWindowTest : public QObject {
    Q_OBJECT

    TScene scene;
    TScriptedPrompts prompts;
    std::unique_ptr<MainWindow> form;

    // Registers the snapshot callback before running `open`, because the opening call does not
    // return while the window is modal. If no modal widget ever appears, the returned snapshot
    // keeps its defaults, so Shown and Modal are false.
    TSeenPage Open(const std::function<void()>& open)
    {
        TSeenPage seen;
        WhenModal([&](QWidget* modal) { seen = Look(form->helpWindow, modal); });
        open();
        return seen;
    }

private slots:
    // Each test gets a new scene, new scripted prompts and a new main window shown as at program
    // start. Nothing left by one test reaches the next, because cleanup destroys the window.
    void init()
    {
        scene = TScene{};
        prompts = TScriptedPrompts{};
        form = std::make_unique<MainWindow>(scene, prompts);
        form->ShowAtStart();
    }
    void cleanup() { form.reset(); }

    void everyPageOpensWithItsTitleAndAlignment()
    {
        HelpWindow* help = form->helpWindow;
        QCOMPARE(help->windowTitle(), QStringLiteral("Pomoc"));
        // the author page sits between two others so its centring must not stick
        std::vector<THelpPage> order;
        // One more than the page count, because the author page is visited a second time.
        order.reserve(kHelpPageCount + 1);
        // Walks every enumerator from 0 to kHelpPageCount - 1 in order.
        for (int i = 0; i < kHelpPageCount; ++i) order.push_back(static_cast<THelpPage>(i));
        // With pages P0, P1, P2, P3, … the order becomes P0, P1, P2, Author, P3, …, so
        // left-aligned pages are opened both right after and right before a centred one.
        order.insert(order.begin() + 3, THelpPage::Author);
        for (THelpPage page : order) {
            const THelpPageInfo& info = HelpPageInfo(page);
            const TSeenPage seen = Open([&] { help->ShowPage(page); });
            QVERIFY2(seen.Shown && seen.Modal, info.Title);
            QCOMPARE(seen.Text, QString::fromStdString(HelpPageText(page)));
            // section(..., 1, 1) is the text between the first and second newline, so the title
            // must stand on the page's second line.
            QCOMPARE(seen.Text.section(QLatin1Char('\n'), 1, 1), QString::fromUtf8(info.Title));
            // The page's Centred flag alone decides which of the two alignments all its paragraphs
            // must share.
            QCOMPARE(seen.Alignment, info.Centred ? Qt::AlignHCenter : Qt::AlignLeft);
            QVERIFY(seen.Wrapped);
            // The snapshot was taken while the window was open; after the call returns it must be
            // closed, so the next page opens from scratch.
            QVERIFY(!help->isVisible());
        }
    }

    void callersOpenPagesByTitle()
    {
        // The caller names the page by its title string, not by its enum value.
        const TSeenPage seen = Open([&] { form->ShowHelpPage(QStringLiteral("Nastavení kroku mřížky")); });
        QCOMPARE(seen.Text, QString::fromStdString(HelpPageText(THelpPage::GridStep)));
        // an unknown title still opens the window rather than nothing
        const TSeenPage unknown = Open([&] { form->ShowHelpPage(QStringLiteral("Neznámá stránka")); });
        QVERIFY(unknown.Shown);
        // The unknown title still appears as the second line of the text that is shown.
        QCOMPARE(unknown.Text.section(QLatin1Char('\n'), 1, 1), QStringLiteral("Neznámá stránka"));
    }

    // The keys the help buttons' hints promise open the pages of those buttons,
    // pressed in the window of the button.
    void helpKeysOpenTheirButtonsPages_data()
    {
        // Each row gives the owning window's object name, the help button's object name, and the
        // key and modifiers that should do what the button does.
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("F1, main window") << "MainWindow"
                                         << "ButtonMainHelp" << int(Qt::Key_F1) << 0;
        QTest::newRow("Ctrl+H, editing palette") << "EditPalette"
                                                 << "ButtonEditHelp" << int(Qt::Key_H) << int(Qt::ControlModifier);
        QTest::newRow("0, view palette") << "ViewPalette"
                                         << "ButtonPohledHelp" << int(Qt::Key_0) << 0;
    }

    void helpKeysOpenTheirButtonsPages()
    {
        QFETCH(QString, window);
        QFETCH(QString, button);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QWidget* owner = nullptr;
        // Looks the window up by object name; if several match, the last one wins.
        for (QWidget* w : form->Windows())
            if (w->objectName() == window) owner = w;
        QVERIFY(owner);
        auto* helpButton = owner->findChild<QToolButton*>(button);
        QVERIFY(helpButton);
        // The button's page serves as the reference text for the key.
        const TSeenPage byButton = Open([&] { helpButton->click(); });

        // The key is sent only once the owner is the active window, so the press is taken in that
        // window, as the comment above requires.
        owner->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(owner));
        const TSeenPage byKey = Open(
            [&] { QTest::keyClick(owner, static_cast<Qt::Key>(key), static_cast<Qt::KeyboardModifiers>(modifiers)); });
        QVERIFY(byKey.Shown && byKey.Modal);
        // Equal texts show that the key opened the same page as the button.
        QCOMPARE(byKey.Text, byButton.Text);
    }

    // What the pages say of the windows' layout and keys holds for the windows as built.
    void pagesDescribeTheWindowsAsTheyAre()
    {
        ProbabilityDialog* probabilities = form->probabilityDialog;
        probabilities->show();
        QVERIFY(QTest::qWaitForWindowExposed(probabilities));
        // Both rectangles are mapped into the dialog's own coordinates, so they can be compared
        // with each other and with the dialog's width.
        const QRect methods(probabilities->probabilityMethodGroup->mapTo(probabilities, QPoint(0, 0)),
                            probabilities->probabilityMethodGroup->size());
        const QRect table(probabilities->probabilityGrid->mapTo(probabilities, QPoint(0, 0)),
                          probabilities->probabilityGrid->size());
        // For example, with a dialog 400 pixels wide, the group's centre must lie left of x = 200.
        QVERIFY(methods.center().x() < probabilities->width() / 2);  // left
        QVERIFY(methods.top() >= table.bottom());                    // below the table
        probabilities->hide();

        // Each row names a phrase the page's text must contain and, optionally, one it must not; a
        // null DoesNotSay skips the negative check.
        const struct {
            THelpPage Page;
            const char* Says;
            const char* DoesNotSay;
        } rows[] = {
            {THelpPage::Probabilities, "v přepínači vlevo dole", "v přepínači vpravo"},
            {THelpPage::EditWindow, "klávesou Esc", "nelze zrušit klávesou"},
            {THelpPage::EditMenu, "Ctrl+H", nullptr},
            {THelpPage::ViewChange, "klávesa 0", nullptr},
            {THelpPage::MainWindow, "pomoc (F1)", nullptr},
            {THelpPage::OutputWindow, "Překreslit lze vždy také mezerníkem", nullptr},
        };
        for (const auto& row : rows) {
            const QString text = QString::fromStdString(HelpPageText(row.Page));
            QVERIFY2(text.contains(QString::fromUtf8(row.Says)), row.Says);
            if (row.DoesNotSay) QVERIFY2(!text.contains(QString::fromUtf8(row.DoesNotSay)), row.DoesNotSay);
        }
    }

    void wrapComesBackAfterTheFixedPitchReport()
    {
        // The fixed-pitch report opens first. The normal page opened after it must again wrap and
        // be left-aligned, so nothing the report set may carry over.
        Open([&] { form->helpWindow->ShowFixedPitch(QStringLiteral("a\nb")); });
        const TSeenPage seen = Open([&] { form->helpWindow->ShowPage(THelpPage::Import); });
        QVERIFY(seen.Wrapped);
        QCOMPARE(seen.Alignment, Qt::AlignLeft);
    }

    void aboutBoxOpensTheAuthorPageAboveItself()
    {
        AboutDialog* about = form->aboutDialog;
        QString version;
        TSeenPage author;
        QWidget* modalAfterHelp = nullptr;
        // The outer callback runs while the about box is modal. Inside it, the help callback is
        // registered before the help button is clicked, because the click does not return while
        // the help window is modal. Only after the help closes does the check of the active modal
        // widget run.
        WhenModal([&](QWidget* modal) {
            QCOMPARE(modal, about);
            version = about->versionLabel->text();
            WhenModal([&](QWidget* helpModal) { author = Look(form->helpWindow, helpModal); });
            about->helpButton->click();
            modalAfterHelp = QApplication::activeModalWidget();
        });
        about->exec();
        QCOMPARE(version, QStringLiteral("verze 2.0"));
        QVERIFY(author.Modal);
        QCOMPARE(author.Text, QString::fromStdString(HelpPageText(THelpPage::Author)));
        QCOMPARE(author.Alignment, Qt::AlignHCenter);
        // The help window's transient parent is the about box's window, so it stacks above the
        // dialog.
        QCOMPARE(author.TransientParent, about->windowHandle());
        QCOMPARE(modalAfterHelp, about);  // closing the help returns to the dialog

        // opened from the main window, the help window is transient for the frame again
        const TSeenPage fromMain = Open([&] { form->helpWindow->ShowPage(THelpPage::MainWindow); });
        // The transient parent is set again on each opening: opened from the main window, it
        // points back to the main window.
        QCOMPARE(fromMain.TransientParent, form->windowHandle());
    }
};

// QTEST_MAIN supplies main(), which creates the application object and runs every private slot as
// a test.
QTEST_MAIN(HelpWindowTest)
#include "help_window_test.moc"
