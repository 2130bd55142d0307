// The vertex listing and the information listing as their windows show them.
#include <QApplication>
#include <QFontInfo>
#include <QLineEdit>
#include <QTextEdit>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include "model/scene.h"
#include "scripted_prompts.h"
#include "ui/frm_helpp.h"
#include "ui/frm_objekt.h"
#include "ui/main_form.h"

using namespace tramelo;

class ListingWindowsTest : public QObject {
    Q_OBJECT

    TScene scene;
    test::TScriptedPrompts prompts;
    std::unique_ptr<TMainForm> form;

    // Triggers a menu item whose window is modal and runs `inside` while it is shown.
    void WhileShown(const char* item, const std::function<void(QWidget*)>& inside)
    {
        QTimer::singleShot(0, [inside] {
            QWidget* modal = QApplication::activeModalWidget();
            QVERIFY(modal);
            inside(modal);
            modal->close();
        });
        form->Action(item)->trigger();
    }

private slots:
    void init()
    {
        scene = TScene{};
        form = std::make_unique<TMainForm>(scene, prompts);
    }
    void cleanup() { form.reset(); }

    void vertexListingEmptiesRowsOfAnEarlierObject()
    {
        for (auto [x, y] : {std::pair{-50, -50}, {50, -50}, {50, 50}, {-50, 50}}) scene.AddVertex(x, y);
        TFrmObjekt* w = form->FrmObjekt;
        WhileShown("MaticeVrcholu1", [w](QWidget* shown) {
            QCOMPARE(shown, static_cast<QWidget*>(w));
            QCOMPARE(w->StringGrid1->item(0, 0)->text(), QStringLiteral("Pořadí"));
            QCOMPARE(w->StringGrid1->item(4, 2)->text(), QStringLiteral("      50"));
            QCOMPARE(w->Edit[0]->text(), QStringLiteral("    4"));
            QCOMPARE(w->Edit[1]->text(), QStringLiteral("  0.0000"));
            QCOMPARE(w->Edit[3]->text(), QStringLiteral("     -50"));
        });
        scene.VertexCount = 2;
        WhileShown("MaticeVrcholu1", [w](QWidget*) {
            QCOMPARE(w->StringGrid1->item(2, 1)->text(), QStringLiteral("      50"));
            QCOMPARE(w->StringGrid1->item(3, 0)->text(), QString());
            QCOMPARE(w->StringGrid1->item(4, 2)->text(), QString());
            QCOMPARE(w->Edit[0]->text(), QStringLiteral("    2"));
        });
    }

    void informationListingInAFixedPitchFont()
    {
        TFrmHelpp* help = form->FrmHelpp;
        const QFont usual = help->Memo1->font();
        WhileShown("Informace1", [help](QWidget* shown) {
            QCOMPARE(shown, static_cast<QWidget*>(help));
            QVERIFY(QFontInfo(help->Memo1->font()).fixedPitch());
            QCOMPARE(help->Memo1->lineWrapMode(), QTextEdit::NoWrap);
            const QString text = help->Memo1->toPlainText();
            QVERIFY(text.contains(QStringLiteral("Akt. pocet transformaci:   0")));
            QVERIFY(text.endsWith(QStringLiteral("Pocet startovnich iteraci: 10")));
        });
        QCOMPARE(help->Memo1->font(), usual);
    }
};

QTEST_MAIN(ListingWindowsTest)
#include "listing_windows_test.moc"
