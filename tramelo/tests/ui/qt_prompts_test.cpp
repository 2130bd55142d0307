// The real boxes: framework captions and button texts, the yes/no answer, the file filters.
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "ui/qt_prompts.h"

using namespace tramelo;

namespace {

// Snapshot of a message box taken while it is open: window title, main text, every button caption
// in the order the box lists them, and the icon. The icon stays NoIcon if no box was seen.
struct TSeenBox {
    QString Caption, Text;
    QStringList Buttons;
    QMessageBox::Icon Icon = QMessageBox::NoIcon;
};

// Records the next box and presses the button with caption `press`.
void AnswerNextBox(TSeenBox& seen, const QString& press)
{
    // A zero-delay single shot runs only when an event loop turns, which happens inside the box's
    // own modal loop, so the lambda finds the box already active. seen is captured by reference,
    // so it must outlive that loop; each caller keeps it on its stack around the prompt call.
    QTimer::singleShot(0, [&seen, press] {
        // qobject_cast yields null when no modal widget is active or the active one is not a
        // QMessageBox. QVERIFY then returns from this lambda only, so the box is left unanswered.
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        seen.Caption = box->windowTitle();
        seen.Text = box->text();
        seen.Icon = box->icon();
        // Every caption is recorded, and the loop goes on after the click, so Buttons holds all
        // captions whichever one is pressed. The click answers the box and ends its modal loop.
        for (QAbstractButton* b : box->buttons()) {
            seen.Buttons << b->text();
            if (b->text() == press) b->click();
        }
    });
}

}  // namespace

class QtPromptsTest : public QObject {
    Q_OBJECT

private slots:
    // Each row gives which prompt the switch below calls (0 to 4), the caption its box must carry
    // and the expected icon as an int. Rows 3 and 4 expect the same caption but different icons.
    void boxesCarryTheFrameworkTexts_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("icon");
        QTest::newRow("error") << 0 << "Error" << int(QMessageBox::Critical);
        QTest::newRow("information") << 1 << "Information" << int(QMessageBox::Information);
        QTest::newRow("warning") << 2 << "Warning" << int(QMessageBox::Warning);
        QTest::newRow("plain") << 3 << "Tramelo" << int(QMessageBox::NoIcon);
        QTest::newRow("default error") << 4 << "Tramelo" << int(QMessageBox::Critical);
    }

    void boxesCarryTheFrameworkTexts()
    {
        QFETCH(int, kind);
        QFETCH(QString, caption);
        QFETCH(int, icon);
        QtPrompts prompts;
        TSeenBox seen;
        // Queued before the prompt call, because the prompt blocks in its own loop until the box
        // is answered.
        AnswerNextBox(seen, QStringLiteral("OK"));
        // The text has non-ASCII letters and a CRLF pair, so the comparison below checks that the
        // prompt passes it on unchanged, line break included.
        const std::string text = "Hlavní objekt obsahuje málo vrcholů!\r\nDruhý řádek.";
        switch (kind) {
        case 0: prompts.Error(text); break;
        case 1: prompts.Information(text); break;
        case 2: prompts.Warning(text); break;
        case 3: prompts.Message(text); break;
        case 4: prompts.DefaultError(text); break;
        }
        QCOMPARE(seen.Caption, caption);
        QCOMPARE(seen.Text, QString::fromStdString(text));
        // Each of the five informational kinds must offer exactly one button, captioned OK.
        QCOMPARE(seen.Buttons, QStringList{QStringLiteral("OK")});
        QCOMPARE(int(seen.Icon), icon);
    }

    void confirmIsTrueOnlyForYes()
    {
        QtPrompts prompts;
        TSeenBox seen;
        // The first Confirm is answered with &Yes and the second one below with &No. The ampersand
        // is part of the framework's button text, so the match must include it.
        AnswerNextBox(seen, QStringLiteral("&Yes"));
        QVERIFY(prompts.Confirm("Opravdu?"));
        QCOMPARE(seen.Caption, QStringLiteral("Confirm"));
        QCOMPARE(seen.Icon, QMessageBox::Question);
        QCOMPARE(seen.Buttons.size(), 2);
        QVERIFY(seen.Buttons.contains(QStringLiteral("&Yes")) && seen.Buttons.contains(QStringLiteral("&No")));
        // seen is reused without clearing, so its Buttons list grows; after this point only the
        // returned answer is checked.
        AnswerNextBox(seen, QStringLiteral("&No"));
        QVERIFY(!prompts.Confirm("Opravdu?"));
    }

    void saveChangesAnswersEachOfItsThreeButtons()
    {
        QtPrompts prompts;
        // Each case pairs the button caption to press with the answer AskSaveChanges must return
        // for it.
        const struct {
            const char* press;
            TSaveAnswer answer;
        } cases[] = {{"&Yes", TSaveAnswer::Yes}, {"&No", TSaveAnswer::No}, {"Cancel", TSaveAnswer::Cancel}};
        for (const auto& c : cases) {
            // A fresh record for each case, so captions of earlier boxes do not pile up in
            // Buttons.
            TSeenBox seen;
            AnswerNextBox(seen, QString::fromLatin1(c.press));
            QCOMPARE(prompts.AskSaveChanges("Uložit změny?"), c.answer);
            QCOMPARE(seen.Caption, QStringLiteral("Confirm"));
            QCOMPARE(seen.Text, QStringLiteral("Uložit změny?"));
            seen.Buttons.sort();  // the platform decides their order
            // Sorted by code point, '&' (0x26) comes before 'C' (0x43), so both ampersand captions
            // come first.
            QCOMPARE(seen.Buttons, (QStringList{"&No", "&Yes", "Cancel"}));
        }
    }

    void fileFiltersInQtForm()
    {
        // Pipe-separated description and pattern pairs become "description (patterns)" joined with
        // ";;". Semicolons between patterns become spaces. A description that already ends in its
        // bracketed pattern is not given it twice, and empty input gives a null QString.
        QCOMPARE(QtFileFilter("Bitmapové soubory BMP|*.bmp"), QStringLiteral("Bitmapové soubory BMP (*.bmp)"));
        QCOMPARE(QtFileFilter("Tramelo (*.trm)|*.trm|Vše|*.a;*.b"), QStringLiteral("Tramelo (*.trm);;Vše (*.a *.b)"));
        QCOMPARE(QtFileFilter(""), QString());
    }
};

// Supplies main: it creates the QApplication the boxes need and runs every private slot as a test,
// calling each _data slot before its test.
QTEST_MAIN(QtPromptsTest)
#include "qt_prompts_test.moc"
