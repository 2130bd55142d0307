// A whole editing walk by mouse in the real edit window: the window must do
// exactly what the editing session does on its own, and show it.
#include <QApplication>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QTest>
#include <QToolButton>

#include <cmath>
#include <functional>

#include "model/edit_session.h"
#include "model/scene.h"
#include "scripted_prompts.h"
#include "ui/edit_palette.h"
#include "ui/edit_window.h"
#include "ui/main_window.h"
#include "ui/picture_view.h"

using namespace tramelo;

namespace {

struct TMouse {
    enum Kind { Down, Move } What;
    TMouseButton Button;
    int X, Y;
};

// The picture pixel where vertex 1 of the main object lands under slot k.
QPoint VertexPixel(const TScene& s, int k)
{
    const TEntity& e = s.Entities[k];
    const double x = s.VertexX[1], y = s.VertexY[1];
    return {static_cast<int>(std::nearbyint(e.A11 * x + e.A12 * y + e.TX)) + kOriginX,
            static_cast<int>(std::nearbyint(e.A21 * x + e.A22 * y + e.TY)) + kOriginY};
}

// A pointer move over the picture with no button held, as the window system sends it.
void PointerMove(QWidget* picture, QPoint p)
{
    QMouseEvent move(QEvent::MouseMove, QPointF(p), picture->mapToGlobal(QPointF(p)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(picture, &move);
}

}  // namespace

class EditWalkTest : public QObject {
    Q_OBJECT

    TScene scene;
    test::TScriptedPrompts prompts;
    std::unique_ptr<MainWindow> form;

    // The same walk on a bare session over its own scene and picture.
    TScene bareScene;
    test::TScriptedPrompts barePrompts;
    std::unique_ptr<RasterCanvas> bareCanvas;
    std::unique_ptr<TEditSession> bare;

    void Mouse(const TMouse& m)
    {
        QWidget* picture = form->editWindow->pictureView;
        const Qt::MouseButton qtButton = m.Button == TMouseButton::Left    ? Qt::LeftButton
                                         : m.Button == TMouseButton::Right ? Qt::RightButton
                                                                           : Qt::MiddleButton;
        if (m.What == TMouse::Down) {
            QTest::mouseClick(picture, qtButton, {}, QPoint(m.X, m.Y));
            bare->Image1MouseDown(m.Button, m.X, m.Y);
        } else {
            PointerMove(picture, QPoint(m.X, m.Y));
            bare->Image1MouseMove(m.X, m.Y);
        }
    }
    void Click(QPoint p, TMouseButton b = TMouseButton::Left) { Mouse({TMouse::Down, b, p.x(), p.y()}); }
    void MoveTo(QPoint p) { Mouse({TMouse::Move, TMouseButton::Left, p.x(), p.y()}); }

    // A palette button on the window, the same entry on the bare session.
    void Entry(const char* button, void (TEditSession::*entry)(bool))
    {
        form->editPalette->findChild<QToolButton*>(button)->click();
        (bare.get()->*entry)(false);
    }
    void Entry(const char* button, void (TEditSession::*entry)())
    {
        form->editPalette->findChild<QToolButton*>(button)->click();
        (bare.get()->*entry)();
    }
    // Pick slot k at a vertex, then the first point, a drag and the second point.
    void TwoPoints(int k, QPoint first, QPoint second)
    {
        Click(VertexPixel(scene, k));
        Click(first);
        MoveTo((first + second) / 2);
        MoveTo(second);
        Click(second);
    }

    QString Caption() const { return form->editWindow->windowTitle(); }

private slots:
    void init()
    {
        scene = TScene{};
        prompts = test::TScriptedPrompts{};
        form = std::make_unique<MainWindow>(scene, prompts);
        form->ShowAtStart();
        bareScene = TScene{};
        barePrompts = test::TScriptedPrompts{};
        bareCanvas = std::make_unique<RasterCanvas>(kPictureWidth, kPictureHeight);
        bare = std::make_unique<TEditSession>(bareScene, *bareCanvas, barePrompts);
    }
    void cleanup()
    {
        form.reset();
        bare.reset();
    }

    void walkThroughEveryOperation()
    {
        // a square of side 100 around the origin, ended with the right button
        form->editWindow->findChild<QToolButton*>("ButtonNewObjekt")->click();
        bare->ButtonNewObjektClick();
        QCOMPARE(Caption(),
                 QStringLiteral("Editační okno: nakreslete základní objekt, konec editace pravým tlačítkem myši"));
        QCOMPARE(form->editWindow->pictureView->cursor().shape(), Qt::CrossCursor);
        for (QPoint p : {QPoint(974, 718), QPoint(1074, 718), QPoint(1074, 818), QPoint(974, 818)}) {
            MoveTo(p);
            Click(p);
        }
        Click(QPoint(974, 818), TMouseButton::Right);
        QCOMPARE(scene.VertexCount, 4);
        QCOMPARE(scene.EntityCount, 1);
        QCOMPARE(form->editWindow->vertexCountEdit->text().trimmed(), QStringLiteral("4"));
        QCOMPARE(form->editWindow->Canvas().Pixel(1024, 718), Colour{0x0000FF});  // the red main object

        // copy the main object 200 pixels to the right
        Entry("ButtonCopy", &TEditSession::EntityCopy);
        QCOMPARE(form->editWindow->pictureView->cursor().shape(), Qt::PointingHandCursor);
        TwoPoints(1, QPoint(1024, 768), QPoint(1224, 768));
        QCOMPARE(scene.EntityCount, 2);
        QCOMPARE(scene.Entities[2].TX, 200.0f);
        QCOMPARE(scene.Entities[2].TY, 0.0f);
        QCOMPARE(form->editWindow->objectCountEdit->text().trimmed(), QStringLiteral("2"));
        QCOMPARE(form->editWindow->EditX->text(), QStringLiteral("  200"));

        Entry("ButtonScale", &TEditSession::EntityScale);
        TwoPoints(2, QPoint(1224, 768), QPoint(1254, 790));
        Entry("ButtonRotate", &TEditSession::EntityRotate);
        TwoPoints(2, QPoint(1224, 768), QPoint(1260, 700));
        Entry("ButtonMirrorY", &TEditSession::EntityMirrorX);
        TwoPoints(2, QPoint(1224, 768), QPoint(1230, 800));
        Entry("ButtonSkew", &TEditSession::EntitySkewX);
        TwoPoints(2, QPoint(1224, 768), QPoint(1250, 740));

        // a second copy, deleted again
        Entry("ButtonCopy", &TEditSession::EntityCopy);
        TwoPoints(1, QPoint(1024, 768), QPoint(1024, 1068));
        QCOMPARE(scene.EntityCount, 3);
        Entry("ButtonDelete", &TEditSession::EntityDelete);
        Click(VertexPixel(scene, 3));
        QCOMPARE(scene.EntityCount, 2);

        // recolour slot 2; the main object's own slot refuses
        prompts.Colours = {0x00FF00u};
        barePrompts.Colours = {0x00FF00u};
        Entry("ButtonColor", &TEditSession::EntityColor);
        Click(VertexPixel(scene, 2));
        QCOMPARE(scene.Entities[2].Color, 0x00FF00u);
        Entry("ButtonColor", &TEditSession::EntityColor);
        Click(VertexPixel(scene, 1));
        QCOMPARE(prompts.Shown.back().Text, std::string("Se základním objektem nelze provést tuto operaci!"));
        // the refusal ends with a full redraw, whose caption is the last
        QCOMPARE(Caption(), QStringLiteral("Editační okno - neprovádí se žádná operace"));
        QCOMPARE(form->editWindow->pictureView->cursor().shape(), Qt::ArrowCursor);

        // the window did exactly what the session does: every coefficient, every box, every pixel
        QCOMPARE(scene.EntityCount, bareScene.EntityCount);
        for (int k = 1; k <= scene.EntityCount; ++k) {
            const TEntity& a = scene.Entities[k];
            const TEntity& b = bareScene.Entities[k];
            QCOMPARE(std::vector<float>({a.A11, a.A12, a.A21, a.A22, a.TX, a.TY}),
                     std::vector<float>({b.A11, b.A12, b.A21, b.A22, b.TX, b.TY}));
            QCOMPARE(a.Color, b.Color);
        }
        QVERIFY(scene.Entities[2].A12 != 0.0f);  // the rotation and the skew left their mark
        QCOMPARE(prompts.Shown, barePrompts.Shown);
        const RasterCanvas& shown = form->editWindow->Canvas();
        QVERIFY(std::equal(shown.Pixels(), shown.Pixels() + kPictureWidth * kPictureHeight, bareCanvas->Pixels()));

        // and the picture on the screen is that canvas
        const QImage image = form->editWindow->pictureView->grab(QRect(964, 708, 120, 120)).toImage();
        QCOMPARE(image.pixelColor(1024 - 964, 718 - 708), QColor(255, 0, 0));
        QCOMPARE(image.pixelColor(0, 0), QColor(255, 255, 255));
    }

    // Escape leaves whatever operation is in progress: the state, caption and
    // pointer of no operation, the rubber line and preview gone, and a stray
    // click afterwards changes nothing.
    void escapeLeavesTheOperationInProgress_data()
    {
        QTest::addColumn<int>("clicks");  // made after the entry; -1: drawing a new main object
        QTest::newRow("drawing the main object") << -1;
        QTest::newRow("picking the object to delete") << 0;
        QTest::newRow("first point awaited") << 1;
        QTest::newRow("second point, rubber line and preview") << 2;
    }

    void escapeLeavesTheOperationInProgress()
    {
        QFETCH(int, clicks);
        for (auto [x, y] : {std::pair{-50, -50}, {50, -50}, {50, 50}, {-50, 50}}) scene.AddVertex(x, y);
        scene.EntityCount = 2;
        scene.Entities[2].TX = 200;
        EditWindow* edit = form->editWindow;
        edit->ButtonRedrawClick();
        const RasterCanvas& canvas = edit->Canvas();
        const std::vector<Colour> clean(canvas.Pixels(), canvas.Pixels() + kPictureWidth * kPictureHeight);
        QWidget* picture = edit->pictureView;

        if (clicks < 0) {
            prompts.Answers = {true};  // the old main object goes
            edit->findChild<QToolButton*>("ButtonNewObjekt")->click();
            QTest::mouseClick(picture, Qt::LeftButton, {}, QPoint(900, 700));
            PointerMove(picture, QPoint(1100, 800));
            QCOMPARE(canvas.Pixel(1000, 750), Colour{0x000000});  // the rubber line
        } else {
            form->editPalette->findChild<QToolButton*>(clicks == 0 ? "ButtonDelete" : "ButtonRotate")->click();
            if (clicks >= 1) QTest::mouseClick(picture, Qt::LeftButton, {}, VertexPixel(scene, 2));
            if (clicks >= 2) {
                QTest::mouseClick(picture, Qt::LeftButton, {}, QPoint(1224, 768));
                PointerMove(picture, QPoint(1260, 700));
                QVERIFY(!std::equal(clean.begin(), clean.end(), canvas.Pixels()));
            }
        }
        QVERIFY(edit->Session().EditState != esIdle);

        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QTest::keyClick(form.get(), Qt::Key_Escape);
        QCOMPARE(edit->Session().EditState, esIdle);
        QCOMPARE(edit->Session().EditOperation, eoNone);
        QCOMPARE(Caption(), QStringLiteral("Editační okno - neprovádí se žádná operace"));
        QCOMPARE(edit->pictureView->cursor().shape(), Qt::ArrowCursor);

        QTest::mouseClick(picture, Qt::LeftButton, {}, VertexPixel(scene, 2));
        QCOMPARE(scene.EntityCount, 2);
        QCOMPARE(scene.Entities[2].TX, 200.0f);
        QCOMPARE(scene.Entities[2].A12, 0.0f);
        if (clicks < 0) {
            QCOMPARE(scene.VertexCount, 1);  // the vertex entered stays
            QCOMPARE(canvas.Pixel(1000, 750), Colour{0xFFFFFF});
        } else {
            QCOMPARE(scene.VertexCount, 4);
            QVERIFY(std::equal(clean.begin(), clean.end(), canvas.Pixels()));
        }
        QVERIFY(prompts.Shown.size() == (clicks < 0 ? 1u : 0u));  // only the question of the new object
    }

    void rubberLineDrawnTwiceRestoresThePicture()
    {
        form->editWindow->findChild<QToolButton*>("ButtonNewObjekt")->click();
        const std::vector<Colour> before(form->editWindow->Canvas().Pixels(),
                                         form->editWindow->Canvas().Pixels() + kPictureWidth * kPictureHeight);
        QTest::mouseClick(form->editWindow->pictureView, Qt::LeftButton, {}, QPoint(900, 700));
        PointerMove(form->editWindow->pictureView, QPoint(1100, 800));
        QCOMPARE(form->editWindow->Canvas().Pixel(1000, 750), Colour{0x000000});
        PointerMove(form->editWindow->pictureView, QPoint(900, 700));
        QVERIFY(std::equal(before.begin(), before.end(), form->editWindow->Canvas().Pixels()));
    }
};

QTEST_MAIN(EditWalkTest)
#include "edit_walk_test.moc"
