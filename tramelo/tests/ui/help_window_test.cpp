// The help window's pages, their alignment and stacking, and the about box.
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QWindow>

#include "model/help_pages.h"
#include "modal_probe.h"
#include "scripted_prompts.h"
#include "ui/frm_aboutt.h"
#include "ui/frm_helpp.h"
#include "ui/main_form.h"

using namespace tramelo;
using tramelo::test::TScriptedPrompts;
using tramelo::test::WhenModal;

namespace {

struct TSeenPage {
    bool Shown = false;
    bool Modal = false;
    QString Text;
    Qt::Alignment Alignment;  // of every paragraph; 0 when they differ
    bool Wrapped = false;
    QWindow* TransientParent = nullptr;
};

TSeenPage Look(TFrmHelpp* help, QWidget* modal)
{
    TSeenPage seen;
    seen.Shown = help->isVisible();
    seen.Modal = modal == help;
    seen.Text = help->Memo1->toPlainText();
    seen.Alignment = help->Memo1->document()->firstBlock().blockFormat().alignment();
    for (QTextBlock b = help->Memo1->document()->firstBlock(); b.isValid(); b = b.next())
        if (b.blockFormat().alignment() != seen.Alignment) seen.Alignment = {};
    seen.Wrapped = help->Memo1->lineWrapMode() == QTextEdit::WidgetWidth;
    seen.TransientParent = help->windowHandle() ? help->windowHandle()->transientParent() : nullptr;
    return seen;
}

}  // namespace

class HelpWindowTest : public QObject {
    Q_OBJECT

    TScene scene;
    TScriptedPrompts prompts;
    std::unique_ptr<TMainForm> form;

    TSeenPage Open(const std::function<void()>& open)
    {
        TSeenPage seen;
        WhenModal([&](QWidget* modal) { seen = Look(form->FrmHelpp, modal); });
        open();
        return seen;
    }

private slots:
    void init()
    {
        scene = TScene{};
        prompts = TScriptedPrompts{};
        form = std::make_unique<TMainForm>(scene, prompts);
        form->ShowAtStart();
    }
    void cleanup() { form.reset(); }

    void everyPageOpensWithItsTitleAndAlignment()
    {
        TFrmHelpp* help = form->FrmHelpp;
        QCOMPARE(help->windowTitle(), QStringLiteral("Pomoc"));
        // the author page sits between two others so its centring must not stick
        std::vector<THelpPage> order;
        for (int i = 0; i < kHelpPageCount; ++i) order.push_back(static_cast<THelpPage>(i));
        order.insert(order.begin() + 3, THelpPage::Author);
        for (THelpPage page : order) {
            const THelpPageInfo& info = HelpPageInfo(page);
            const TSeenPage seen = Open([&] { help->ShowPage(page); });
            QVERIFY2(seen.Shown && seen.Modal, info.Title);
            QCOMPARE(seen.Text, QString::fromStdString(HelpPageText(page)));
            QCOMPARE(seen.Text.section(QLatin1Char('\n'), 1, 1), QString::fromUtf8(info.Title));
            QCOMPARE(seen.Alignment, info.Centred ? Qt::AlignHCenter : Qt::AlignLeft);
            QVERIFY(seen.Wrapped);
            QVERIFY(!help->isVisible());
        }
    }

    void callersOpenPagesByTitle()
    {
        const TSeenPage seen = Open([&] { form->ShowHelpPage(QStringLiteral("Nastavení kroku mřížky")); });
        QCOMPARE(seen.Text, QString::fromStdString(HelpPageText(THelpPage::GridStep)));
        // an unknown title still opens the window rather than nothing
        const TSeenPage unknown = Open([&] { form->ShowHelpPage(QStringLiteral("Neznámá stránka")); });
        QVERIFY(unknown.Shown);
        QCOMPARE(unknown.Text.section(QLatin1Char('\n'), 1, 1), QStringLiteral("Neznámá stránka"));
    }

    void wrapComesBackAfterTheFixedPitchReport()
    {
        Open([&] { form->FrmHelpp->ShowFixedPitch(QStringLiteral("a\nb")); });
        const TSeenPage seen = Open([&] { form->FrmHelpp->ShowPage(THelpPage::Import); });
        QVERIFY(seen.Wrapped);
        QCOMPARE(seen.Alignment, Qt::AlignLeft);
    }

    void aboutBoxOpensTheAuthorPageAboveItself()
    {
        TFrmAboutt* about = form->FrmAboutt;
        QString version;
        TSeenPage author;
        QWidget* modalAfterHelp = nullptr;
        WhenModal([&](QWidget* modal) {
            QCOMPARE(modal, about);
            version = about->LabelVersion->text();
            WhenModal([&](QWidget* helpModal) { author = Look(form->FrmHelpp, helpModal); });
            about->BitBtnHelp->click();
            modalAfterHelp = QApplication::activeModalWidget();
        });
        about->exec();
        QCOMPARE(version, QStringLiteral("verze 2.0"));
        QVERIFY(author.Modal);
        QCOMPARE(author.Text, QString::fromStdString(HelpPageText(THelpPage::Author)));
        QCOMPARE(author.Alignment, Qt::AlignHCenter);
        QCOMPARE(author.TransientParent, about->windowHandle());
        QCOMPARE(modalAfterHelp, about);  // closing the help returns to the dialog

        // opened from the main window, the help window is transient for the frame again
        const TSeenPage fromMain = Open([&] { form->FrmHelpp->ShowPage(THelpPage::MainWindow); });
        QCOMPARE(fromMain.TransientParent, form->windowHandle());
    }
};

QTEST_MAIN(HelpWindowTest)
#include "help_window_test.moc"
