// The high-quality render dialog: preview, memory shown and refused, a render
// to a file in the background with the window answering, and "Přerušit".
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>

#include "model/scene.h"
#include "scripted_prompts.h"
#include "tests/files/png_reader.h"
#include "ui/density_render_dialog.h"

using namespace tramelo;
using tramelo::test::TScriptedPrompts;
using tramelo::test::TShownBox;

namespace {

// The Sierpinski triangle in three coloured maps.
TScene Triangle()
{
    // Three vertices, with slot 1 left at its default. Slots 2 to 4 are half-scale maps shifted by
    // nothing, by 128 in X and by 128 in Y, each with its own colour.
    TScene s;
    for (auto [x, y] : {std::pair{0, 0}, {256, 0}, {0, 256}}) s.AddVertex(x, y);
    s.EntityCount = 4;
    const float shifts[3][2] = {{0, 0}, {128, 0}, {0, 128}};
    const Colour colours[3] = {0x0000FF, 0x00FF00, 0xFF0000};
    for (int i = 0; i < 3; ++i) {
        TEntity& e = s.Entities[i + 2];
        e.A11 = e.A22 = 0.5f;
        e.TX = shifts[i][0];
        e.TY = shifts[i][1];
        e.Color = colours[i];
    }
    // The dialog takes its proposed PNG path and the PNG title from this file's folder and stem.
    s.DocumentFileName = "/tmp/trojuhelnik.trm";
    return s;
}

}  // namespace

class DensityRenderDialogTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    // init rebuilds the scene, the scripted prompts and the dialog before every test function, so
    // no test sees another's state.
    TScene scene;
    // Records each message box the dialog asks for instead of showing one. Tests read Shown to
    // check their kind and text.
    TScriptedPrompts prompts;
    std::unique_ptr<DensityRenderDialog> dialog;

    // Paths inside the QTemporaryDir, which removes its folder when the test object is destroyed.
    QString File(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }

private slots:
    void init()
    {
        scene = Triangle();
        prompts = TScriptedPrompts{};
        dialog = std::make_unique<DensityRenderDialog>(scene, prompts, nullptr, nullptr);
        dialog->show();
        // Waits until the window is exposed, so that sizes and the preview are real before a test
        // reads them.
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    }
    void cleanup() { dialog.reset(); }

    void startsWithTheSceneNameAndAPreview()
    {
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Vykreslení ve vysoké kvalitě"));
        QCOMPARE(dialog->FileEdit->text(), QStringLiteral("/tmp/trojuhelnik.png"));
        QCOMPARE(dialog->CancelButton->text(), QStringLiteral("Přerušit"));
        // Cancel stays disabled until a render is running.
        QVERIFY(!dialog->CancelButton->isEnabled());
        dialog->RefreshPreview();
        const QPixmap preview = dialog->Preview->pixmap();
        QVERIFY(!preview.isNull());
        // 1920 x 1440 shown in the 320 x 240 box
        QCOMPARE(preview.size(), QSize(320, 240));
        QVERIFY(dialog->MemoryLabel->text().startsWith(QStringLiteral("Potřebná paměť: ")));
    }

    void previewFollowsTheControls()
    {
        dialog->WidthBox->setValue(400);
        dialog->HeightBox->setValue(400);
        dialog->BackgroundBox->setCurrentIndex(1);
        // A square 400×400 image fits as 240×240. QTRY waits because the preview may refresh after
        // the controls change.
        QTRY_COMPARE(dialog->Preview->pixmap().size(), QSize(240, 240));
        const QImage image = dialog->Preview->pixmap().toImage();
        // Background index 1 paints the empty corner of the triangle black.
        QCOMPARE(image.pixelColor(235, 235), QColor(Qt::black));  // the empty corner on black
    }

    void refusesWhatNeedsTooMuchMemoryOrMakesNoSense()
    {
        // 16384×16384 at supersample 4 needs too much memory. The label turns red and StartRender
        // refuses with an error box.
        dialog->WidthBox->setValue(16384);
        dialog->HeightBox->setValue(16384);
        dialog->SupersampleBox->setValue(4);
        QVERIFY(dialog->MemoryLabel->styleSheet().contains(QStringLiteral("#C00000")));
        QVERIFY(!dialog->StartRender());
        QCOMPARE(prompts.Shown.size(), std::size_t(1));
        QCOMPARE(prompts.Shown[0].Kind, std::string("Error"));
        QVERIFY(QString::fromStdString(prompts.Shown[0].Text).contains(QStringLiteral("víc než čtvrtinu paměti")));

        dialog->SupersampleBox->setValue(1);
        dialog->WidthBox->setValue(100);
        // A point count of 0 is outside the allowed 1 to 10^12.
        dialog->PointsEdit->setText(QStringLiteral("0"));
        QVERIFY(!dialog->StartRender());
        QCOMPARE(prompts.Shown.back(), (TShownBox{"Error", "Počet bodů musí být od 1 do 1000000000000!"}));
        QVERIFY(!dialog->Rendering());
    }

    void rendersToTheFileInTheBackground()
    {
        dialog->WidthBox->setValue(200);
        dialog->HeightBox->setValue(150);
        dialog->PointsEdit->setText(QStringLiteral("3000000"));
        dialog->FileEdit->setText(File("out.png"));
        // While the render runs, Rendering is true, Cancel is enabled and Render is disabled. The
        // test waits up to 60 s for it to finish.
        QVERIFY(dialog->StartRender());
        QVERIFY(dialog->Rendering());
        QVERIFY(dialog->CancelButton->isEnabled());
        QVERIFY(!dialog->RenderButton->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(!dialog->Rendering(), 60000);
        QCOMPARE(prompts.Shown.back(), (TShownBox{"Information", "Obrázek byl uložen do souboru \"" +
                                                                     File("out.png").toStdString() + "\"."}));
        const TReadPng png = ReadPngFile(File("out.png").toStdString());
        QVERIFY(png.Ok);
        QCOMPARE(png.Width, 200u);
        QCOMPARE(png.Height, 150u);
        // The PNG's Title text is the document's stem without its extension.
        QCOMPARE(QString::fromStdString(png.Text.at("Title")), QStringLiteral("trojuhelnik"));

        // Again into the same file: asked first, kept on "&No".
        const auto before = std::filesystem::last_write_time(File("out.png").toStdString());
        // The file now exists, so StartRender asks for confirmation. The scripted answer declines,
        // and the file's write time stays unchanged.
        QVERIFY(!dialog->StartRender());
        QCOMPARE(prompts.Shown.back().Kind, std::string("Confirm"));
        QCOMPARE(std::filesystem::last_write_time(File("out.png").toStdString()), before);
    }

    void anUnwritableFileIsReported()
    {
        dialog->WidthBox->setValue(50);
        dialog->HeightBox->setValue(50);
        dialog->PointsEdit->setText(QStringLiteral("1000"));
        // The "missing" subfolder is not created, so the write fails in the background. The
        // rfind(…, 0) == 0 check tests that the error text starts with the given prefix.
        const QString path = File("missing/out.png");
        dialog->FileEdit->setText(path);
        QVERIFY(dialog->StartRender());
        QTRY_VERIFY_WITH_TIMEOUT(!dialog->Rendering(), 60000);
        QCOMPARE(prompts.Shown.back().Kind, std::string("Error"));
        QVERIFY(prompts.Shown.back().Text.rfind("Soubor \"" + path.toStdString() + "\" nelze zapsat: ", 0) == 0);
    }

    void stopsOnPrerusitAndWritesNothing()
    {
        dialog->WidthBox->setValue(200);
        dialog->HeightBox->setValue(150);
        // 10^11 points will not finish within the timeout, so Přerušit must stop the render.
        dialog->PointsEdit->setText(QStringLiteral("100000000000"));
        dialog->FileEdit->setText(File("never.png"));
        QVERIFY(dialog->StartRender());
        // The window answers while the walkers run: the progress moves.
        QTRY_VERIFY_WITH_TIMEOUT(dialog->ProgressBar->value() > 0 || !dialog->RemainingLabel->text().isEmpty(), 20000);
        QTest::mouseClick(dialog->CancelButton, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!dialog->Rendering(), 20000);
        QCOMPARE(dialog->RemainingLabel->text(), QStringLiteral("Vykreslování bylo přerušeno."));
        // A stopped render writes no file and shows no message box, and Render is enabled again.
        QVERIFY(!QFile::exists(File("never.png")));
        QVERIFY(prompts.Shown.empty());
        QVERIFY(dialog->RenderButton->isEnabled());
    }
};

// QTEST_MAIN runs init and cleanup around each private test slot.
QTEST_MAIN(DensityRenderDialogTest)
#include "density_render_dialog_test.moc"
