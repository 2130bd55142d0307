// The vertex listing and the information listing as their windows show them.
#include <QApplication>
#include <QFontInfo>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include "model/scene.h"
#include "scripted_prompts.h"
#include "ui/base_polygon_dialog.h"
#include "ui/help_window.h"
#include "ui/main_window.h"

using namespace tramelo;

class ListingWindowsTest : public QObject {
    Q_OBJECT

    TScene scene;
    test::TScriptedPrompts prompts;
    std::unique_ptr<MainWindow> form;

    // Triggers a menu item whose window is modal and runs `inside` while it is shown.
    void WhileShown(const char* item, const std::function<void(QWidget*)>& inside)
    {
        // The zero-delay timer runs inside the modal loop that the trigger starts. It checks that
        // a modal widget exists, runs `inside` on it, then closes it so the trigger can return.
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
        form = std::make_unique<MainWindow>(scene, prompts);
    }
    void cleanup() { form.reset(); }

    void vertexListingEmptiesRowsOfAnEarlierObject()
    {
        // Four corners of a square 100 units wide, centred on the origin.
        for (auto [x, y] : {std::pair{-50, -50}, {50, -50}, {50, 50}, {-50, 50}}) scene.AddVertex(x, y);
        BasePolygonDialog* w = form->basePolygonDialog;
        WhileShown("MaticeVrcholu1", [w](QWidget* shown) {
            QCOMPARE(shown, static_cast<QWidget*>(w));
            // Row 0 holds the headings, so vertex n is row n; item (4, 2) is the second coordinate
            // of the fourth vertex, right-aligned in eight characters.
            QCOMPARE(w->listingGrid->item(0, 0)->text(), QStringLiteral("Pořadí"));
            QCOMPARE(w->listingGrid->item(4, 2)->text(), QStringLiteral("      50"));
            QCOMPARE(w->valueEdits[0]->text(), QStringLiteral("    4"));
            QCOMPARE(w->valueEdits[1]->text(), QStringLiteral("  0.0000"));
            QCOMPARE(w->valueEdits[3]->text(), QStringLiteral("     -50"));
        });
        // Only the count shrinks; the vertex data stays. Rows 3 and 4 must therefore come out
        // empty rather than keep the earlier text.
        scene.VertexCount = 2;
        WhileShown("MaticeVrcholu1", [w](QWidget*) {
            QCOMPARE(w->listingGrid->item(2, 1)->text(), QStringLiteral("      50"));
            QCOMPARE(w->listingGrid->item(3, 0)->text(), QString());
            QCOMPARE(w->listingGrid->item(4, 2)->text(), QString());
            QCOMPARE(w->valueEdits[0]->text(), QStringLiteral("    2"));
        });
    }

    // The heading rows and first columns stay in view while the rest scrolls,
    // and every opening starts at the top again.
    void headingsStayWhileTheTablesScroll_data()
    {
        // Each row gives the menu item, the number of heading rows and first columns that stay
        // fixed, and the grid's object name.
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("columns");
        QTest::addColumn<QString>("grid");
        QTest::newRow("vertex listing") << "MaticeVrcholu1" << 1 << 1 << "listingGrid";
        QTest::newRow("transformation listing") << "MaticeTransformaci1" << 1 << 1 << "listingGrid";
        QTest::newRow("probabilities") << "EditaceVektoruPravdepodobnosti1" << 2 << 1 << "probabilityGrid";
        QTest::newRow("check") << "KontrolaTransformaci1" << 2 << 0 << "checkGrid";
    }

    void headingsStayWhileTheTablesScroll()
    {
        QFETCH(QString, item);
        QFETCH(int, rows);
        QFETCH(int, columns);
        QFETCH(QString, grid);
        // Sixty vertices and sixty entities make the tables long enough to scroll. Entity 1 is
        // left as it is; the others get 0.5 on the diagonal.
        for (int i = 0; i < 60; ++i) scene.AddVertex(i, i % 7);
        scene.EntityCount = 60;
        for (int k = 2; k <= scene.EntityCount; ++k) scene.Entities[k].A11 = scene.Entities[k].A22 = 0.5f;

        // The cell a person sees at a point of the table's view: the topmost view there decides.
        auto seen = [](QTableView* table, QPoint inView) {
            const QPoint at = table->viewport()->mapTo(table, inView);
            QWidget* w = table->childAt(at);
            auto* view = w ? qobject_cast<QTableView*>(w->parentWidget()) : nullptr;
            if (!view) return QModelIndex();
            return view->indexAt(w->mapFrom(table, at));
        };
        // The height of the fixed heading rows, summed row by row.
        auto fixedHeight = [rows](QTableView* t) {
            int h = 0;
            for (int r = 0; r < rows; ++r) h += t->rowHeight(r);
            return h;
        };
        auto fixedWidth = [columns](QTableView* t) {
            int w = 0;
            for (int c = 0; c < columns; ++c) w += t->columnWidth(c);
            return w;
        };
        auto table = [&grid](QWidget* window) { return window->findChild<QTableView*>(grid); };

        WhileShown(item.toLatin1().constData(), [&](QWidget* shown) {
            QTableView* t = table(shown);
            QVERIFY(t);
            QCOMPARE(t->verticalScrollBar()->value(), 0);
            // Scrolls to the bottom-right corner; the next check makes sure the table really
            // scrolled.
            t->verticalScrollBar()->setValue(t->verticalScrollBar()->maximum());
            t->horizontalScrollBar()->setValue(t->horizontalScrollBar()->maximum());
            QVERIFY(t->verticalScrollBar()->value() > 0);
            // Lets the scroll take effect before the points are examined.
            QCoreApplication::processEvents();
            const int h = fixedHeight(t);
            const int w = fixedWidth(t);
            // the heading rows at the top, above the scrolled rows
            for (int r = 0; r < rows; ++r) QCOMPARE(seen(t, QPoint(w + 5, t->rowHeight(0) * r + 5)).row(), r);
            // Just below the headings, the row shown lies well past them, so the body scrolled
            // while the headings stayed.
            QVERIFY(seen(t, QPoint(w + 5, h + 5)).row() > rows + 10);
            // the first columns at the left, beside the scrolled rows
            if (columns > 0) {
                // Left of the body, column 0 is shown, but for a scrolled row, so the first column
                // stays in place while its rows move.
                const QModelIndex beside = seen(t, QPoint(5, h + 5));
                QCOMPARE(beside.column(), 0);
                QVERIFY(beside.row() > rows + 10);
                QCOMPARE(seen(t, QPoint(5, 5)), t->model()->index(0, 0));
            }
        });
        scene.EntityCount = 3;  // a smaller scene: the next opening starts at its top
        scene.VertexCount = 3;
        WhileShown(item.toLatin1().constData(), [&](QWidget* shown) {
            QTableView* t = table(shown);
            QCOMPARE(t->verticalScrollBar()->value(), 0);
            QCOMPARE(t->horizontalScrollBar()->value(), 0);
            // With no scroll, the first body cell below the headings is row `rows`.
            QCOMPARE(seen(t, QPoint(fixedWidth(t) + 5, fixedHeight(t) + 5)).row(), rows);
        });
    }

    void informationListingInAFixedPitchFont()
    {
        // The information listing reuses the help window. The font is taken beforehand to check
        // that it comes back after the listing closes.
        HelpWindow* help = form->helpWindow;
        const QFont usual = help->textView->font();
        WhileShown("Informace1", [help](QWidget* shown) {
            QCOMPARE(shown, static_cast<QWidget*>(help));
            QVERIFY(QFontInfo(help->textView->font()).fixedPitch());
            // The listing is shown unwrapped in a fixed-pitch font, and the last line of its text
            // is the start iteration count.
            QCOMPARE(help->textView->lineWrapMode(), QTextEdit::NoWrap);
            const QString text = help->textView->toPlainText();
            QVERIFY(text.contains(QStringLiteral("Akt. pocet transformaci:   0")));
            QVERIFY(text.endsWith(QStringLiteral("Pocet startovnich iteraci: 10")));
        });
        QCOMPARE(help->textView->font(), usual);
    }
};

QTEST_MAIN(ListingWindowsTest)
#include "listing_windows_test.moc"
