// Undo and redo, the unsaved-work question, recent files, dropped files,
// fitting the output and the typed numbers, all through the real windows.
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QUrl>
#include <cmath>

#include "files/document_file.h"
#include "files/fractint_import.h"
#include "modal_answer.h"
#include "model/entity_numeric_edit.h"
#include "model/output_fit.h"
#include "model/scene.h"
#include "model/typed_number.h"
#include "scripted_prompts.h"
#include "ui/edit_window.h"
#include "ui/entity_parameters_dialog.h"
#include "ui/main_window.h"
#include "ui/output_window.h"
#include "ui/picture_view.h"
#include "ui/probability_dialog.h"

using namespace tramelo;
using tramelo::test::TScriptedPrompts;
using tramelo::test::TShownBox;
using tramelo::test::WhenModal;

namespace {

// The refusal expected when an entity command finds only the main object in the scene, as when
// EntityCount is 1 in entityParametersByMenuAndDoubleClick.
const char* const kNoEntity = "Ve scéně neexistuje objekt, pro který lze provést tuto operaci!";

// A triangle with two half-size copies.
void SmallScene(TScene& s)
{
    // The scene is reset first, so every test and every re-run of init starts from the same three
    // vertices and the same two copies. Nothing from an earlier test can leak in.
    s = TScene{};
    s.AddVertex(0, 0);
    s.AddVertex(100, 0);
    s.AddVertex(0, 100);
    // Slots count from 1, so a count of 3 makes slots 1 to 3 live. Only slots 2 and 3 get
    // coefficients here; slot 1 keeps what the fresh scene gives it.
    s.EntityCount = 3;
    for (int k : {2, 3}) {
        s.Entities[k].A11 = s.Entities[k].A22 = 0.5f;
        // The copies sit 150 pixels left and right of slot 1, far enough apart that a click at one
        // copy's vertex picks only that copy.
        s.Entities[k].TX = k == 2 ? -150.0f : 150.0f;
    }
}

// Gives the picture pixel of a vertex under slot k: the entity's affine map is applied, the result
// is rounded to the nearest integer, and the picture origin is added.
QPoint Pixel(const TScene& s, int k, int vertex)
{
    const TEntity& e = s.Entities[k];
    // Worked example with the x row: slot 3 and vertex (100, 0) give 0.5·100 + 0·0 + 150 = 200, so
    // the click lands at column kOriginX + 200. Clicks at these pixels are what the edit window
    // picks entities by in these tests.
    const double x = s.VertexX[vertex], y = s.VertexY[vertex];
    return {static_cast<int>(std::nearbyint(e.A11 * x + e.A12 * y + e.TX)) + kOriginX,
            static_cast<int>(std::nearbyint(e.A21 * x + e.A22 * y + e.TY)) + kOriginY};
}

}  // namespace

// Every slot drives the real main window through its actions, palette and mouse events. The
// scripted prompts stand in for every question and file dialog and record what was shown. Those
// records, together with the scene, are what the tests check.
class EditingComfortTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    // The window is built over this scene and these prompts. The tests read both directly after
    // each action to see its effect.
    TScene scene;
    TScriptedPrompts prompts;
    std::unique_ptr<MainWindow> form;

    QString Path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    QString Status() const { return form->DocumentStatus->text(); }
    // A missing action fails with its name. Because QVERIFY2 returns only from this helper, the
    // caller goes on and its next check also fails.
    void Trigger(const char* name)
    {
        QAction* a = form->Action(QString::fromLatin1(name));
        QVERIFY2(a, name);
        a->trigger();
    }
    void Click(QPoint p) { QTest::mouseClick(form->editWindow->pictureView, Qt::LeftButton, {}, p); }
    // Move entity k by (dx, dy) with the palette's move and three clicks.
    void MoveEntity(int k, int dx, int dy)
    {
        form->RunEntityCommand(EntityCommand::Move);
        const QPoint at = Pixel(scene, k, 1);
        Click(at);
        Click(at);
        Click(at + QPoint(dx, dy));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        // Making the temporary directory current keeps any relative path the windows resolve
        // inside it.
        QDir::setCurrent(dir.path());
    }
    // Also called by hand inside closingAModifiedSceneAsksToSave. Assigning a new window destroys
    // the previous one, so each case gets a fresh window.
    void init()
    {
        SmallScene(scene);
        prompts = TScriptedPrompts{};
        form = std::make_unique<MainWindow>(scene, prompts);
        // The recent-files list lives in the temporary directory and starts empty, so
        // saveAndOpenKeepTheRecentFiles sees only its own entries.
        form->RecentFilesPath = Path("config/recent-files");
        form->RecentFiles.clear();
        form->ShowAtStart();
    }
    void cleanup() { form.reset(); }

    void undoAndRedoTakeWholeStepsBackAndForth()
    {
        // The document text serves as a snapshot of the whole scene, so undo can be checked for an
        // exact return rather than field by field.
        const std::string start = DocumentText(scene);
        QVERIFY(!form->Action("Zpet1")->isEnabled());
        QVERIFY(!form->ToolButton("ButtonRedo")->isEnabled());
        QCOMPARE(Status(), QStringLiteral("bez názvu"));
        QCOMPARE(form->Action("Zpet1")->shortcut(), QKeySequence(Qt::ALT | Qt::Key_Backspace));
        QCOMPARE(form->Action("Znovu1")->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));

        MoveEntity(2, 30, -20);  // a pick and two points: one step
        QCOMPARE(scene.Entities[2].TX, -120.0f);
        const std::string moved = DocumentText(scene);
        QVERIFY(form->Action("Zpet1")->isEnabled());
        QCOMPARE(form->Action("Zpet1")->statusTip(), QStringLiteral("Zpět: Přesun"));
        QCOMPARE(form->ToolButton("ButtonUndo")->statusTip(), QStringLiteral("Zpět: Přesun"));
        // The asterisk marks work that differs from what the document holds.
        QCOMPARE(Status(), QStringLiteral("bez názvu *"));

        // Answers the delete-all confirmation.
        prompts.Answers = {true};
        Trigger("SmazaniVsechObjektu1");
        QCOMPARE(scene.EntityCount, 1);
        QCOMPARE(form->Action("Zpet1")->statusTip(), QStringLiteral("Zpět: Smazání všech objektů"));

        Trigger("Zpet1");
        QCOMPARE(DocumentText(scene), moved);
        // The object count is shown right-aligned in four characters.
        QCOMPARE(form->editWindow->objectCountEdit->text(), QStringLiteral("   3"));
        QCOMPARE(form->Action("Znovu1")->statusTip(), QStringLiteral("Znovu: Smazání všech objektů"));
        form->ToolButton("ButtonUndo")->click();
        QCOMPARE(DocumentText(scene), start);
        QVERIFY(!form->Action("Zpet1")->isEnabled());
        // Undoing back to the starting state drops the asterisk again.
        QCOMPARE(Status(), QStringLiteral("bez názvu"));  // back at what the document holds
        // The two redos reapply the move and then the delete-all; after the second, nothing is
        // left to redo.
        Trigger("Znovu1");
        Trigger("Znovu1");
        QCOMPARE(scene.EntityCount, 1);
        QVERIFY(!form->Action("Znovu1")->isEnabled());
    }

    void undoEndsTheOperationInProgress()
    {
        MoveEntity(2, 10, 10);
        form->RunEntityCommand(EntityCommand::Rotate);
        // One click picks entity 3, leaving the rotation waiting for its first point when undo
        // arrives.
        Click(Pixel(scene, 3, 1));  // entity picked, the first point is next
        QCOMPARE(form->editWindow->Session().EditState, esFirstPoint);
        Trigger("Zpet1");
        QCOMPARE(form->editWindow->Session().EditState, esIdle);
        QCOMPARE(form->editWindow->windowTitle(), QStringLiteral("Editační okno - neprovádí se žádná operace"));
        // The same undo also reverted the earlier move, taking TX from -140 back to -150.
        QCOMPARE(scene.Entities[2].TX, -150.0f);
        // With the operation ended, this would-be first point rotates nothing, so A12 stays zero.
        Click(Pixel(scene, 3, 1) + QPoint(40, 40));  // nothing happens any more
        QCOMPARE(scene.Entities[3].A12, 0.0f);
    }

    void drawingTheMainObjectIsUndoneVertexByVertex()
    {
        prompts.Answers = {true};  // drop the old main object
        Trigger("NovyObjekt1");
        QCOMPARE(scene.VertexCount, 0);
        Click(QPoint(1100, 800));
        Click(QPoint(1200, 800));
        QCOMPARE(form->Action("Zpet1")->statusTip(), QStringLiteral("Zpět: Vytvoření základního objektu"));
        Trigger("Zpet1");
        // The two clicks entered two vertices; one undo removes only the last.
        QCOMPARE(scene.VertexCount, 1);
    }

    void closingAModifiedSceneAsksToSave()
    {
        const struct {
            const char* name;
            bool modify;
            TSaveAnswer answer;
            bool closes, saved;
        } cases[] = {
            {"unmodified", false, TSaveAnswer::Cancel, true, false},
            {"cancel", true, TSaveAnswer::Cancel, false, false},
            {"no", true, TSaveAnswer::No, true, false},
            {"yes", true, TSaveAnswer::Yes, true, true},
        };
        // Each case covers one answer to the save question. An unmodified scene closes without
        // asking. Cancel keeps the window open with the move in place (150 + 5 = 155). No closes
        // without writing a file, and Yes writes closing.trm.
        for (const auto& c : cases) {
            init();
            scene.DocumentFileName = Path("closing.trm").toStdString();
            // Removing the file first makes its existence afterwards depend on this case alone.
            QFile::remove(Path("closing.trm"));
            if (c.modify) MoveEntity(3, 5, 5);
            prompts.SaveAnswers = {c.answer};
            form->close();
            QCOMPARE(prompts.SaveQuestions.size(), std::size_t(c.modify ? 1 : 0));
            if (c.modify) QCOMPARE(prompts.SaveQuestions[0], std::string("Uložit změny?"));
            QVERIFY2(form->isVisible() != c.closes, c.name);
            QCOMPARE(QFile::exists(Path("closing.trm")), c.saved);
            if (!c.closes) QCOMPARE(scene.Entities[3].TX, 155.0f);
        }
        // "&Konec" keeps its own question only
        init();
        MoveEntity(3, 5, 5);
        // Konec confirms through the ordinary yes/no answers, not the save question, which stays
        // unasked.
        prompts.Answers = {true};
        Trigger("Konec1");
        QVERIFY(!form->isVisible());
        QVERIFY(prompts.SaveQuestions.empty());
    }

    void openAndImportOverAModifiedSceneAskFirst()
    {
        MoveEntity(2, 1, 1);
        // One Cancel for each command: both stop before any file dialog and before the import's
        // own confirmation. The scene keeps the move (-150 + 1 = -149).
        prompts.SaveAnswers = {TSaveAnswer::Cancel, TSaveAnswer::Cancel};
        Trigger("Otevrit1");
        Trigger("Import1");
        QCOMPARE(prompts.SaveQuestions.size(), std::size_t(2));
        QVERIFY(prompts.FileChoices.empty());
        QVERIFY(prompts.Shown.empty());  // not even the import's own question
        QCOMPARE(scene.Entities[2].TX, -149.0f);
    }

    void saveAndOpenKeepTheRecentFiles()
    {
        prompts.Files = {Path("first").toStdString()};
        // A name given without an extension is saved with .trm appended, as the status and the
        // recent list show.
        Trigger("UlozitJako1");
        QCOMPARE(Status(), QStringLiteral("first.trm"));
        QCOMPARE(form->RecentFiles, std::vector<std::string>{Path("first.trm").toStdString()});
        QFile list(Path("config/recent-files"));
        QVERIFY(list.open(QIODevice::ReadOnly));
        // The recent list is written as one path per line.
        QCOMPARE(QString::fromUtf8(list.readAll()), Path("first.trm") + "\n");

        MoveEntity(2, 3, 3);
        prompts.Files = {Path("second.trm").toStdString()};
        Trigger("UlozitJako1");
        // The menu is filled when it is about to show, so the signal must come before its actions
        // are read. The newest file comes first.
        emit form->RecentFilesMenu->aboutToShow();
        QStringList shown;
        for (QAction* a : form->RecentFilesMenu->actions()) shown << a->text();
        QCOMPARE(shown, (QStringList{"&1 " + Path("second.trm"), "&2 " + Path("first.trm")}));

        // the first file again, from the menu: an undoable open of a saved state
        form->RecentFilesMenu->actions()[1]->trigger();
        // Opening first.trm brings back the state saved before the second move and makes it the
        // newest recent file.
        QCOMPARE(scene.Entities[2].TX, -150.0f);
        QCOMPARE(Status(), QStringLiteral("first.trm"));
        QCOMPARE(form->Action("Zpet1")->statusTip(), QStringLiteral("Zpět: Otevřít"));
        QCOMPARE(form->RecentFiles.front(), Path("first.trm").toStdString());

        QFile::remove(Path("second.trm"));
        // A recent file that no longer exists is dropped from the list with an information box
        // instead of being opened.
        form->OpenRecentFile(Path("second.trm"));
        QCOMPARE(prompts.Shown.back(),
                 (TShownBox{"Information", "Soubor \"" + Path("second.trm").toStdString() +
                                               "\" už neexistuje, proto byl odebrán ze seznamu posledních souborů."}));
        QCOMPARE(form->RecentFiles, std::vector<std::string>{Path("first.trm").toStdString()});
    }

    void droppedFilesOpenOrImport()
    {
        TScene other;
        other.AddVertex(1, 2);
        other.EntityCount = 1;
        QVERIFY(WriteDocumentFile(Path("dropped.trm").toStdString(), other).ok);
        // Returns false when the window refuses the drag enter, as it does for the bitmap file, so
        // no drop is sent then.
        auto drop = [this](const QString& path) {
            QMimeData data;
            data.setUrls({QUrl::fromLocalFile(path)});
            QDragEnterEvent enter(QPoint(300, 300), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(form.get(), &enter);
            if (!enter.isAccepted()) return false;
            QDropEvent dropped(QPointF(300, 300), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(form.get(), &dropped);
            return true;
        };
        QVERIFY(!drop(Path("picture.bmp")));
        MoveEntity(2, 1, 1);
        prompts.SaveAnswers = {TSaveAnswer::No};
        QVERIFY(drop(Path("dropped.trm")));
        // The open after a drop is polled for instead of checked at once.
        QTRY_COMPARE(scene.VertexCount, 1);
        QCOMPARE(prompts.SaveQuestions.size(), std::size_t(1));
        QCOMPARE(Status(), QStringLiteral("dropped.trm"));

        // a FractInt file starts the import with that file: no file dialog
        QVERIFY(drop(QStringLiteral(TEST_DATA_DIR "/fractint.ifs")));
        QTRY_COMPARE(prompts.Shown.size(), std::size_t(1));
        QCOMPARE(prompts.Shown[0], (TShownBox{"Confirm", kImportQuestion}));
        QVERIFY(prompts.FileChoices.empty());
    }

    void fitOutputShowsATinyAttractorWhole()
    {
        // four quarter maps of a square 4 pixels wide: a speck at zoom 1
        scene.EntityCount = 5;
        // Each map halves the square toward one corner. The fixed points (±2, ±2) bound an
        // attractor 4 pixels wide, centred on the origin.
        const float corners[4][2] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
        for (int i = 0; i < 4; ++i) {
            TEntity& e = scene.Entities[i + 2];
            e = TEntity{};
            e.A11 = e.A22 = 0.5f;
            e.TX = corners[i][0];
            e.TY = corners[i][1];
        }
        scene.Settings.MaxIterations = 5000;
        Trigger("PrizpusobitVystup1");
        // Fitting should make the square fill about 0.9 of 1536 pixels: zoom ≈ 1536·0.9/4 = 345.6,
        // within 7.5. A pan near zero follows from the centred square.
        QVERIFY(std::fabs(scene.OutputZoom * 4 - 1536 * 0.9) < 30);
        QVERIFY(std::fabs(scene.OutputPanX) < 15 && std::fabs(scene.OutputPanY) < 15);
        // drawn at once: black points spread over most of the picture's height
        const RasterCanvas& picture = form->outputWindow->Canvas();
        // Every third column within 700 pixels of the origin is scanned for black points. The span
        // must exceed 1300 rows while leaving a margin of more than 40 at the top.
        int top = kPictureHeight, bottom = -1;
        for (int y = 0; y < kPictureHeight; ++y)
            for (int x = kOriginX - 700; x < kOriginX + 700; x += 3)
                if (picture.Pixel(x, y) == 0) top = std::min(top, y), bottom = std::max(bottom, y);
        QVERIFY2(bottom - top > 1300, qPrintable(QStringLiteral("%1..%2").arg(top).arg(bottom)));
        QVERIFY(top > 40);

        // With only the main object left, fitting has no map to work with and reports the error.
        scene.EntityCount = 1;
        Trigger("PrizpusobitVystup1");
        QCOMPARE(prompts.Shown.back(), (TShownBox{"Error", "Žádná transformace není zadána!"}));
    }

    void entityParametersByMenuAndDoubleClick()
    {
        scene.EntityCount = 1;
        Trigger("ParametryEntity1");
        QCOMPARE(prompts.Shown.back(), (TShownBox{"Error", kNoEntity}));
        SmallScene(scene);

        // rotate entity 3 by 90 degrees about its own corner, then a bad box
        QStringList seen;
        // The handler runs when the dialog becomes modal. It records the slot and the fifth
        // coefficient box (TX, "-150"), applies the operation at index 1 with 90 and a
        // comma-decimal point, then tries an unparseable A11.
        WhenModal("EntityParametersDialog", [&](QWidget* w) {
            auto* d = static_cast<EntityParametersDialog*>(w);
            seen << QString::number(d->Slot()) << d->Coefficients[4]->text();
            d->OperationBox->setCurrentIndex(1);
            d->FirstEdit->setText(QStringLiteral("90"));
            d->PointXEdit->setText(QStringLiteral("0"));
            d->PointYEdit->setText(QStringLiteral("0,0"));
            d->ApplyButton->click();
            d->Coefficients[0]->setText(QStringLiteral("půl"));
            d->SetButton->click();
            seen << d->Coefficients[0]->text();
            d->reject();
        });
        Trigger("ParametryEntity1");  // nothing marked yet: the first entity
        // The bad A11 is refused with an error box and left in its box. The applied rotation
        // stands: A21 becomes 0.5 and the translation (-150, 0) turns into TY -150.
        QCOMPARE(seen, (QStringList{"2", "-150", "půl"}));
        QCOMPARE(scene.Entities[2].A21, 0.5f);
        QCOMPARE(scene.Entities[2].TY, -150.0f);
        QCOMPARE(prompts.Shown.back(), (TShownBox{"Error", "A11: \"půl\" není číslo."}));
        QCOMPARE(form->Action("Zpet1")->statusTip(), QStringLiteral("Zpět: Parametry entity"));

        // a double click on a vertex of entity 3 opens it for that entity
        seen.clear();
        WhenModal("EntityParametersDialog", [&](QWidget* w) {
            seen << QString::number(static_cast<EntityParametersDialog*>(w)->Slot());
            static_cast<QDialog*>(w)->reject();
        });
        // as the window system sends it: a press, then the second press as a double click
        QTest::mouseClick(form->editWindow->pictureView, Qt::LeftButton, {}, Pixel(scene, 3, 2));
        QTest::mouseDClick(form->editWindow->pictureView, Qt::LeftButton, {}, Pixel(scene, 3, 2));
        QTRY_COMPARE(seen, QStringList{"3"});
        // The dialog's apply was one undo step, so A21 returns to zero.
        Trigger("Zpet1");
        QCOMPARE(scene.Entities[2].A21, 0.0f);
    }

    void probabilityIsTypedBesideTheSlider()
    {
        ProbabilityDialog* dialog = form->probabilityDialog;
        dialog->Fill();
        dialog->show();
        QLineEdit* box = dialog->UserProbabilityEdit;
        const struct {
            const char* text;
            float stored;
            int slider;
            const char* error;
        } cases[] = {
            {"0,35", 0.35f, 35, nullptr},
            {"0.5", 0.5f, 50, nullptr},
            {"1,5", 0.5f, 50, kUserProbabilityRange},
            {"x", 0.5f, 50,
             "Zadaná pravděpodobnost: \"x\" není číslo.\n\nZadaná pravděpodobnost musí být číslo od 0 do 1."},
        };
        for (const auto& c : cases) {
            box->setText(QString::fromUtf8(c.text));
            // setText clears the modified flag, so it is set again here, as typing would leave it.
            box->setModified(true);
            QTest::keyClick(box, Qt::Key_Return);
            // Both comma and point are accepted, and the slider shows the value times 100.
            // Out-of-range or non-numeric text keeps the previous 0.5 and shows an error.
            QCOMPARE(scene.Entities[2].UserProbability, c.stored);
            QCOMPARE(dialog->userProbabilitySlider->value(), c.slider);
            if (c.error) QCOMPARE(prompts.Shown.back(), (TShownBox{"Error", c.error}));
        }
        QVERIFY(dialog->isVisible());  // Enter took the value, it did not press a button
        dialog->reject();
        // Exactly one box for each of the two bad entries.
        QCOMPARE(prompts.Shown.size(), std::size_t(2));
    }
};

// A Q_OBJECT class defined in a .cpp file needs its generated meta-object code included here.
QTEST_MAIN(EditingComfortTest)
#include "editing_comfort_test.moc"
