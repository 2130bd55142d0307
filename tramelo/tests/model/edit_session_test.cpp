/*
 * Drives TEditSession through its mouse handlers and entry methods as a user would, then checks
 * the scene's vertices and entity maps, the caption, the pointer shape, the listener's updates and
 * the scripted prompt log. Each operation runs as a sequence of states: an entry method sets
 * EditOperation and esPickEntity, a click near a vertex marks a slot, the next click fixes
 * FirstPoint, mouse moves update Parameters and draw the rubber line and preview, and the final
 * click applies the change. The fixture's scene, canvas, prompts, listener and random are shared
 * with the session, so tests also set them directly to build a case.
 */
#include "model/edit_session.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>

#include "edit_test_support.h"
#include "model/edit_picture.h"
#include "model/float_fault.h"

namespace tramelo {
namespace {

using test::TPromptRecord;
using test::TRecordingTextHook;
using test::TScriptedPrompts;

// Captions are compared literally. kIdle follows the drawing of the main object, kRedrawn appears
// after a full redraw, and kNotOnMain is the error shown for operations refused on slot 1.
const std::string kIdle = "Editační okno: neprovádí se žádná operace";
const std::string kRedrawn = "Editační okno - neprovádí se žádná operace";
const std::string kNotOnMain = "Se základním objektem nelze provést tuto operaci!";

// Bit for bit: not even a -0 in place of a 0 may appear.
bool SameEntityBits(const TScene& a, const TScene& b)
{
    // NOLINTNEXTLINE(bugprone-suspicious-memory-comparison)
    return std::memcmp(&a.Entities, &b.Entities, sizeof a.Entities) == 0;
}

// Keeps every caption in order but only the latest count and position texts, and counts requests
// to redraw the output picture.
class TRecordingListener : public TEditListener {
public:
    void CaptionChanged(const std::string& caption) override { Captions.push_back(caption); }
    void EntityCountChanged(const std::string& text) override { EntityCount = text; }
    void VertexCountChanged(const std::string& text) override { VertexCount = text; }
    // Joins the two coordinate texts with a bar, so one comparison checks both.
    void PointerPositionChanged(const std::string& x, const std::string& y) override { Position = x + "|" + y; }
    void OutputRedrawRequested() override { ++OutputRedraws; }
    std::vector<std::string> Captions;
    std::string EntityCount, VertexCount, Position;
    int OutputRedraws = 0;
};

// Picture pixel of a world point.
constexpr int PX(int x) { return x + kOriginX; }
// Adding the origin gives the pixel the session receives. The pointer test shows the origin is
// (1024, 768): pixel (3, 2000) reads back as -1021 and 1232.
constexpr int PY(int y) { return y + kOriginY; }

struct EditSession : ::testing::Test {
    EditSession() { canvas.SetTextHook(&hook); }

    // Left is the default button; Right and Middle are passed explicitly where a test needs them.
    void Click(int x, int y, TMouseButton button = TMouseButton::Left) { session.Image1MouseDown(button, x, y); }
    void ClickWorld(int x, int y) { Click(PX(x), PY(y)); }
    void MoveWorld(int x, int y) { session.Image1MouseMove(PX(x), PY(y)); }

    // A 100 x 100 square around the origin drawn by mouse, the rubber line following.
    void DrawSquare()
    {
        // On a scene without vertices the new-object entry asks no question, so drawing starts at
        // once.
        session.ButtonNewObjektClick();
        for (auto [x, y] : {std::pair{-50, -50}, {50, -50}, {50, 50}, {-50, 50}}) {
            // Moving before each click lets the rubber line follow the pointer as it would in real
            // use.
            MoveWorld(x, y);
            ClickWorld(x, y);
        }
        // The right click at the first vertex ends the drawing without adding a vertex, so four
        // vertices remain.
        MoveWorld(-50, -50);
        Click(PX(-50), PY(-50), TMouseButton::Right);
    }

    // One whole transformation: pick at `pick`, first point, a move, second point.
    void Transform(std::pair<int, int> pick, std::pair<int, int> first, std::pair<int, int> second)
    {
        // The move before the second click matters: the factor comes from the last reported move,
        // not from the click.
        ClickWorld(pick.first, pick.second);
        ClickWorld(first.first, first.second);
        MoveWorld(second.first, second.second);
        ClickWorld(second.first, second.second);
    }

    void ExpectMap(int k, float a11, float a12, float a21, float a22, float tx, float ty)
    {
        const TEntity& e = scene.Entities[k];
        SCOPED_TRACE("slot " + std::to_string(k));
        // Matrix entries are checked to 1e-6 and translations to 1e-4, because translations are
        // hundreds of pixels held in float.
        EXPECT_NEAR(e.A11, a11, 1e-6);
        EXPECT_NEAR(e.A12, a12, 1e-6);
        EXPECT_NEAR(e.A21, a21, 1e-6);
        EXPECT_NEAR(e.A22, a22, 1e-6);
        EXPECT_NEAR(e.TX, tx, 1e-4);
        EXPECT_NEAR(e.TY, ty, 1e-4);
    }

    // The first slot of a scene filled up to `count` slots with copies of the main object.
    void FillSlots(int count)
    {
        // Only TX changes. With the square drawn, every filled slot therefore has its vertices at
        // x 250 and 350, and a click there, such as (350, 50), picks the highest of these slots.
        for (int k = 2; k <= count; ++k) scene.Entities[k].TX = 300;
        scene.EntityCount = count;
    }

    TScene scene;
    RasterCanvas canvas{kPictureWidth, kPictureHeight};
    TRecordingTextHook hook;
    TScriptedPrompts prompts;
    TRecordingListener listener;
    TRandom random;
    // Declared last, so every member it is built from is constructed before it.
    TEditSession session{scene, canvas, prompts, &listener, random};
};

TEST_F(EditSession, FullEditingWalk)
{
    // A fresh session shows the caption of a redrawn picture.
    EXPECT_EQ(session.Caption(), kRedrawn);
    DrawSquare();
    ASSERT_EQ(scene.VertexCount, 4);
    EXPECT_EQ(scene.VertexX[2], 50);
    EXPECT_EQ(scene.VertexY[2], -50);
    EXPECT_EQ(scene.EntityCount, 1);
    EXPECT_EQ(session.EditState, esIdle);
    EXPECT_EQ(session.Caption(), kIdle);
    EXPECT_EQ(listener.EntityCount, "1");
    EXPECT_EQ(listener.VertexCount, "4");
    // Drawing on an empty scene asks nothing.
    EXPECT_TRUE(prompts.Log.empty());
    EXPECT_EQ(canvas.Pixel(PX(0), PY(-50)), kMainObjectColour);

    // Copy the main object 200 to the right.
    session.EntityCopy();
    EXPECT_EQ(session.PointerShape(), TPointerShape::HandPoint);
    // (-48, -45) is within eight pixels of vertex (-50, -50) on each axis, so slot 1 is picked;
    // copying it is allowed.
    ClickWorld(-48, -45);
    EXPECT_EQ(session.Caption(), "Editační okno: operace kopie - zadejte první bod transformace");
    EXPECT_EQ(session.PointerShape(), TPointerShape::CrossHair);
    ClickWorld(0, 0);
    EXPECT_EQ(session.Caption(), "Editační okno: operace kopie - zadejte druhý bod transformace");
    MoveWorld(200, 0);
    ClickWorld(200, 0);
    EXPECT_EQ(scene.EntityCount, 2);
    EXPECT_EQ(listener.EntityCount, "2");
    ExpectMap(1, 1, 0, 0, 1, 0, 0);
    // Copying keeps slot 1 and appends a map moved by the displacement from (0, 0) to (200, 0).
    ExpectMap(2, 1, 0, 0, 1, 200, 0);
    EXPECT_EQ(session.Caption(), kRedrawn);
    EXPECT_EQ(session.PointerShape(), TPointerShape::Arrow);
    EXPECT_EQ(canvas.Pixel(PX(200), PY(-50)), kSymmetryColour);

    // Halve it about its centre: 50 pixels of pointer displacement.
    session.EntityScale();
    // The factor is the displacement over 100: 50 / 100 = 0.5. It is applied about the first point
    // (200, 0), which maps x + 200 to 0.5x + 200, so the translation stays 200.
    Transform({150, -50}, {200, 0}, {250, 0});
    ExpectMap(2, 0.5f, 0, 0, 0.5f, 200, 0);
    EXPECT_EQ(canvas.Pixel(PX(200), PY(-25)), kContractionColour);

    // Quarter turn about its centre: pointer straight below.
    session.EntityRotate();
    Transform({175, -25}, {200, 0}, {200, 100});
    // (0, -0.5; 0.5, 0) is the half-size map turned a quarter, because the pointer is straight
    // below the first point.
    ExpectMap(2, 0, -0.5f, 0.5f, 0, 200, 0);

    // Mirror across the vertical line through (200, 0), dropped 100 further right.
    session.EntityMirrorX();
    Transform({225, -25}, {200, 0}, {300, 0});
    // Mirroring about x = 200 turns x into 400 - x, giving the swapped matrix and a translation of
    // 200. The 100-pixel displacement then moves it to 300, and EditFactor records -1.
    ExpectMap(2, 0, 0.5f, 0.5f, 0, 300, 0);
    EXPECT_EQ(session.Parameters.EditFactor, -1.0);

    // Skew horizontally with k = 1: pointer 100 to the left of the first point.
    session.EntitySkewX();
    Transform({275, -25}, {300, 0}, {200, 0});
    // The pointer 100 to the left gives k = 1, and the first row gains the second: (0, 0.5) +
    // (0.5, 0) = (0.5, 0.5).
    ExpectMap(2, 0.5f, 0.5f, 0.5f, 0, 300, 0);
    EXPECT_EQ(session.Parameters.EditFactor, 1.0);

    // Recolour it; cancelling the colour dialog keeps the colour.
    prompts.Colour = 0x123456;
    // prompts.Colour is the dialog's answer. After reset() the answer is empty, the session shows
    // a message and the slot keeps its colour.
    session.EntityColor();
    ClickWorld(250, -25);  // vertex 1's image: (0.5*-50 + 0.5*-50 + 300, 0.5*-50) = (250, -25)
    EXPECT_EQ(scene.Entities[2].Color, 0x123456u);
    prompts.Colour.reset();
    session.EntityColor();
    ClickWorld(250, -25);
    EXPECT_EQ(scene.Entities[2].Color, 0x123456u);
    // The log holds both colour dialogs and the message after the empty answer.
    ASSERT_EQ(prompts.Log.size(), 3u);
    EXPECT_EQ(prompts.Log[1].Text, std::to_string(0x123456));  // the dialog starts at the slot's colour
    EXPECT_EQ(prompts.Log[2].Kind, "message");
    EXPECT_EQ(prompts.Log[2].Text, "Chyba při zobrazení dialogu pro změnu barvy objektu");
    EXPECT_EQ(session.EditOperation, eoNone);

    // Copy it once more, then delete the older one: the copy moves into slot 2.
    session.EntityCopy();
    // The copy gets the same matrix, a translation moved by (0, 300), and the slot's colour.
    Transform({250, -25}, {0, 0}, {0, 300});
    ASSERT_EQ(scene.EntityCount, 3);
    ExpectMap(3, 0.5f, 0.5f, 0.5f, 0, 300, 300);
    EXPECT_EQ(scene.Entities[3].Color, 0x123456u);
    // Deleting slot 2, picked at its vertex (250, -25), moves slot 3 into the gap and resets slot
    // 3 to the identity with colour 0.
    session.EntityDelete();
    ClickWorld(250, -25);
    EXPECT_EQ(scene.EntityCount, 2);
    EXPECT_EQ(listener.EntityCount, "2");
    ExpectMap(2, 0.5f, 0.5f, 0.5f, 0, 300, 300);
    ExpectMap(3, 1, 0, 0, 1, 0, 0);
    EXPECT_EQ(scene.Entities[3].Color, 0u);
    EXPECT_EQ(session.Caption(), kRedrawn);

    // Deleting the last entity says so.
    session.EntityDelete();
    // (250, 275) is slot 2's vertex 1 after it took slot 3's map, which lies 300 lower. Deleting
    // it leaves only slot 1, and the session reports this as information.
    ClickWorld(250, 275);
    EXPECT_EQ(scene.EntityCount, 1);
    EXPECT_EQ(prompts.Log.back().Kind, "information");
    EXPECT_EQ(prompts.Log.back().Text, "Byl smazán poslední objekt ve scéně.");
    EXPECT_EQ(session.EditState, esIdle);
    // Changing the entities requests at least one redraw of the output picture.
    EXPECT_GT(listener.OutputRedraws, 0);
}

TEST_F(EditSession, EntryCaptionsAndPreviewFlag)
{
    using Entry = void (TEditSession::*)(bool);
    struct Case {
        Entry entry;
        TEditOperation op;
        const char* caption;
        const char* phase;
        bool clearsPreview;
    };
    const Case cases[] = {
        {&TEditSession::EntityScale, eoScale,
         "Editační okno: vyberte objekt pro změnu velikosti označením jeho vrcholu", "změna velikosti", false},
        {&TEditSession::EntityScaleX, eoScaleX,
         "Editační okno: vyberte objekt pro horizontální změnu velikosti označením jeho vrcholu",
         "horizontální změna velikosti", false},
        {&TEditSession::EntityScaleY, eoScaleY,
         "Editační okno: vyberte objekt pro vertikální změnu velikosti označením jeho vrcholu",
         "vertikální změna velikosti", false},
        {&TEditSession::EntityMirrorS, eoMirrorS, "Editační okno: vyberte objekt pro středové zrcadlení",
         "středové zrcadlení", true},
        {&TEditSession::EntityMirrorX, eoMirrorX, "Editační okno: vyberte objekt pro horizontální stranové zrcadlení",
         "horizontální zrcadlení", true},
        {&TEditSession::EntityMirrorY, eoMirrorY, "Editační okno: vyberte objekt pro vertikální stranové zrcadlení",
         "vertikální zrcadlení", true},
        {&TEditSession::EntityRotate, eoRotate, "Editační okno: vyberte objekt pro rotaci", "rotace", true},
        {&TEditSession::EntitySkewX, eoSkewX, "Editační okno: vyberte objekt pro horizontální zkosení",
         "horizontální zkosení", true},
        {&TEditSession::EntitySkewY, eoSkewY, "Editační okno: vyberte objekt pro vertikální zkosení",
         "vertikální zkosení", true},
    };
    DrawSquare();
    FillSlots(2);
    for (const Case& c : cases) {
        for (bool copyFirst : {false, true}) {
            SCOPED_TRACE(c.caption);
            // PreviewDrawn is forced on before each entry so the check shows which entries clear
            // it: the mirrors, the rotation and the skews clear it, the scalings keep it.
            session.PreviewDrawn = true;
            (session.*c.entry)(copyFirst);
            EXPECT_EQ(session.Caption(), c.caption);
            EXPECT_EQ(session.EditOperation, c.op);
            EXPECT_EQ(session.EditState, esPickEntity);
            EXPECT_EQ(session.CopyFirst, copyFirst);
            EXPECT_EQ(session.MarkedEntity, -1);
            EXPECT_EQ(session.PreviewDrawn, !c.clearsPreview);
            ClickWorld(350, 50);  // a vertex of slot 2
            EXPECT_EQ(session.Caption(),
                      std::string("Editační okno: operace ") + c.phase + " - zadejte první bod transformace");
            // The first point is slot 2's centre. No second click follows, so the next entry
            // starts from esSecondPoint and must reset the state itself.
            ClickWorld(300, 0);
            EXPECT_EQ(session.Caption(),
                      std::string("Editační okno: operace ") + c.phase + " - zadejte druhý bod transformace");
        }
    }
    // Copy, move, delete and colour take no flag. Each of them resets the CopyFirst that the
    // loop's last case left true.
    const std::pair<void (TEditSession::*)(), const char*> plain[] = {
        {&TEditSession::EntityCopy, "Editační okno: vyberte objekt pro kopírování označením jeho vrcholu"},
        {&TEditSession::EntityMove, "Editační okno: vyberte objekt pro přesunutí označením jeho vrcholu"},
        {&TEditSession::EntityDelete, "Editační okno: vyberte objekt pro vymazání označením jeho vrcholu"},
        {&TEditSession::EntityColor, "Editační okno: vyberte objekt pro změnu jeho barvy"},
    };
    for (const auto& [entry, caption] : plain) {
        (session.*entry)();
        EXPECT_EQ(session.Caption(), caption);
        EXPECT_FALSE(session.CopyFirst);
    }
    EXPECT_FALSE(session.PreviewDrawn);  // the colour entry clears it
}

TEST_F(EditSession, HitTestMarksTheHighestSlotWithinEightPixels)
{
    DrawSquare();
    // Slots 3 and 5 are moved right of the square, and slots 2, 4 and 6 far below it, out of reach
    // of every click here.
    scene.EntityCount = 6;
    scene.Entities[3].TX = 400;
    scene.Entities[5].TX = 406;  // vertex 1 at (356, -50), six pixels right of slot 3's
    for (int k : {2, 4, 6}) scene.Entities[k].TY = 600;
    struct Case {
        int x, y, marked;
    };
    // A hit needs both |dx| and |dy| to be at most 8 from some vertex. (346, -42) is 4 and 8 away
    // from slot 3's (350, -50) and hits, although its straight-line distance is about 8.9; 9 on
    // either axis misses. Where slots 3 and 5 are both in reach, as at (353, -50), the higher slot
    // 5 wins.
    const Case cases[] = {{353, -50, 5},  {347, -50, 3}, {346, -42, 3},  {341, -50, -1},
                          {350, -59, -1}, {-50, -50, 1}, {365, -50, -1}, {364, -58, 5}};
    for (const Case& c : cases) {
        session.EntityMove();
        ClickWorld(c.x, c.y);
        EXPECT_EQ(session.MarkedEntity, c.marked) << c.x << ", " << c.y;
        // slot 1 cannot be moved: refused at once
        const TEditState state = c.marked == -1 ? esPickEntity : c.marked == 1 ? esIdle : esFirstPoint;
        EXPECT_EQ(session.EditState, state) << c.x << ", " << c.y;
    }
}

TEST_F(EditSession, MainObjectsOwnSlotIsRefusedExceptForCopies)
{
    DrawSquare();
    FillSlots(2);
    // Entries with a bool parameter are wrapped in a lambda, because a default argument cannot be
    // used through a member function pointer.
    const std::pair<std::function<void(TEditSession&)>, const char*> refused[] = {
        {&TEditSession::EntityMove, "move"},
        {&TEditSession::EntityDelete, "delete"},
        {&TEditSession::EntityColor, "colour"},
        {[](TEditSession& s) { s.EntityRotate(); }, "rotate"},
    };
    for (const auto& [entry, name] : refused) {
        prompts.Log.clear();
        entry(session);
        // (-50, -50) is a vertex of slot 1 only; slot 2 sits 300 to the right.
        ClickWorld(-50, -50);
        ASSERT_EQ(prompts.Log.size(), 1u) << name;
        EXPECT_EQ(prompts.Log[0].Kind, "error") << name;
        EXPECT_EQ(prompts.Log[0].Text, kNotOnMain) << name;
        EXPECT_EQ(session.EditState, esIdle) << name;
        EXPECT_EQ(session.EditOperation, eoNone) << name;
        // After refusing, the session ends the operation and redraws, hence the kRedrawn caption.
        EXPECT_EQ(session.Caption(), kRedrawn) << name;
        EXPECT_EQ(scene.EntityCount, 2) << name;
        ExpectMap(1, 1, 0, 0, 1, 0, 0);
    }
}

TEST_F(EditSession, CopyingTwinOnTheMainObjectTransformsAFreshCopy)
{
    DrawSquare();
    FillSlots(2);
    // The copying twin, picked on slot 1, copies it at once into slot 3 and marks the copy. It
    // clears CopyFirst, so no second copy is made at the end.
    session.EntityScaleXCopy();
    ClickWorld(-50, -50);
    EXPECT_EQ(scene.EntityCount, 3);  // copied at the pick
    EXPECT_EQ(session.MarkedEntity, 3);
    EXPECT_FALSE(session.CopyFirst);
    ClickWorld(0, 0);
    // 200 pixels to the right over 100 gives k = 2, applied along x only.
    MoveWorld(200, 0);  // k = 2
    ClickWorld(200, 0);
    EXPECT_EQ(scene.EntityCount, 3);
    ExpectMap(1, 1, 0, 0, 1, 0, 0);
    ExpectMap(3, 2, 0, 0, 1, 0, 0);
    EXPECT_TRUE(prompts.Log.empty());
}

TEST_F(EditSession, CopyingTwinLeavesTheUntransformedCopyLast)
{
    DrawSquare();
    FillSlots(6);
    // Slot 4 gets its own map, colour and probability so that the copy's fields can be traced.
    scene.Entities[4] = TEntity{};
    scene.Entities[4].TY = 400;
    scene.Entities[4].Color = 0xABCDEF;
    scene.Entities[4].UserProbability = 0.5f;
    scene.Entities[7].UserProbability = 0.25f;  // the user's probability stays with its slot
    session.EntityScaleCopy();
    // (-50, 350) is slot 4's vertex 1; the other filled slots sit 300 to the right.
    ClickWorld(-50, 350);
    EXPECT_EQ(session.MarkedEntity, 4);
    EXPECT_EQ(scene.EntityCount, 6);  // not yet
    ClickWorld(0, 400);
    MoveWorld(50, 400);  // k = 0.5
    // The second click scales slot 4 by 0.5 about (0, 400) and appends the untransformed copy as
    // slot 7. The copy takes slot 4's map and colour, while slot 7's UserProbability stays as it
    // was.
    ClickWorld(50, 400);
    ASSERT_EQ(scene.EntityCount, 7);
    ExpectMap(4, 0.5f, 0, 0, 0.5f, 0, 400);
    ExpectMap(7, 1, 0, 0, 1, 0, 400);
    EXPECT_EQ(scene.Entities[7].Color, 0xABCDEFu);
    EXPECT_EQ(scene.Entities[7].UserProbability, 0.25f);
    EXPECT_EQ(scene.Entities[4].UserProbability, 0.5f);
}

TEST_F(EditSession, DeleteMovesTheLastSlotIntoTheGap)
{
    DrawSquare();
    FillSlots(5);
    for (int k = 2; k <= 5; ++k) {
        // Slots 2 to 5 lie 200, 400, 600 and 800 below the square, each with its own colour and
        // probability.
        scene.Entities[k].TY = 200.0f * (k - 1);
        scene.Entities[k].Color = k;
        scene.Entities[k].UserProbability = 0.1f * k;
    }
    session.EntityDelete();
    ClickWorld(250, 150);  // slot 2
    // Slot 5, the last slot, moves into slot 2 with its map and colour, but slot 2 keeps its
    // probability 0.2. Slot 5 is reset to a map with zero translation yet keeps its probability
    // 0.5.
    EXPECT_EQ(scene.EntityCount, 4);
    EXPECT_EQ(scene.Entities[2].TY, 800.0f);
    EXPECT_EQ(scene.Entities[2].Color, 5u);
    EXPECT_EQ(scene.Entities[2].UserProbability, 0.2f);  // kept by the slot
    EXPECT_EQ(scene.Entities[5].TY, 0.0f);
    EXPECT_EQ(scene.Entities[5].TX, 0.0f);
    EXPECT_EQ(scene.Entities[5].UserProbability, 0.5f);
    EXPECT_TRUE(prompts.Log.empty());
    EXPECT_EQ(listener.EntityCount, "4");
}

TEST_F(EditSession, SecondClickWithoutMoveUsesTheFactorLeftBefore)
{
    DrawSquare();
    FillSlots(2);
    session.EntityScale();
    ClickWorld(350, 50);
    // With no move between the clicks, the factor still holds its starting value 0. Scaling by 0
    // about (300, 0) leaves a zero matrix with translation (300, 0).
    ClickWorld(300, 0);
    ClickWorld(300, 0);  // a fresh program: factor 0, the entity collapses onto the first point
    ExpectMap(2, 0, 0, 0, 0, 300, 0);
    session.EntityScaleY();
    // The factor is set by hand. The collapsed slot 2 now has every vertex at (300, 0), so the
    // next click picks it there.
    session.Parameters.EditFactor = 3;
    ClickWorld(300, 0);
    ClickWorld(300, 0);
    ClickWorld(300, 90);  // no move reported: k = 3 from before, not -0.9
    EXPECT_EQ(session.Parameters.EditFactor, 3.0);
}

TEST_F(EditSession, NewMainObject)
{
    session.ButtonNewObjektClick();  // no vertices yet: no question
    EXPECT_TRUE(prompts.Log.empty());
    // Ending the drawing with no vertex keeps the empty polygon and slot 1, and only shows a
    // warning.
    Click(PX(10), PY(10), TMouseButton::Right);  // finished before any vertex
    EXPECT_EQ(scene.VertexCount, 0);
    EXPECT_EQ(scene.EntityCount, 1);
    ASSERT_EQ(prompts.Log.size(), 1u);
    EXPECT_EQ(prompts.Log[0].Kind, "warning");
    EXPECT_EQ(prompts.Log[0].Text,
              "Hlavní objekt obsahuje málo vrcholů!\r\n"
              "Pro lepší editaci je vhodné nakreslit nový základní objekt.");

    DrawSquare();
    FillSlots(3);
    prompts.Log.clear();
    // Answers scripts the replies to yes/no questions. false declines deleting the present main
    // object, so the vertices and the state stay untouched.
    prompts.Answers = {false};
    session.ButtonNewObjektClick();
    EXPECT_EQ(session.EditState, esIdle);
    EXPECT_EQ(scene.VertexCount, 4);
    ASSERT_EQ(prompts.Log.size(), 1u);
    EXPECT_EQ(prompts.Log[0].Text, "Přejete si smazat stávající základní objekt?");

    session.ButtonNewObjektClick();  // yes
    EXPECT_EQ(session.Caption(), "Editační okno: nakreslete základní objekt, konec editace pravým tlačítkem myši");
    EXPECT_EQ(session.PointerShape(), TPointerShape::CrossHair);
    EXPECT_EQ(listener.VertexCount, "0");
    EXPECT_EQ(scene.VertexCount, 0);
    EXPECT_EQ(scene.EntityCount, 3);  // the entities keep their maps for the new polygon
    EXPECT_EQ(scene.Entities[3].TX, 300.0f);
    ClickWorld(0, 0);
    Click(PX(5), PY(5), TMouseButton::Middle);  // neither adds nor ends
    // Only the left click at (0, 0) added a vertex, and the drawing goes on.
    EXPECT_EQ(scene.VertexCount, 1);
    EXPECT_EQ(session.EditState, esDrawMainObject);
}

TEST_F(EditSession, AbandonedDrawingLeavesNoRubberLineForTheNextOne)
{
    DrawSquare();
    FillSlots(2);
    session.ButtonNewObjektClick();
    ClickWorld(-100, -100);
    MoveWorld(0, -100);
    ClickWorld(0, -100);
    session.EntityMove();  // the drawing is abandoned, its vertices kept
    session.FullRedraw();
    // Snapshot of the full redraw; the moves below must leave every pixel exactly as it is here.
    const RasterCanvas redrawn = canvas;
    session.ButtonNewObjektClick();
    MoveWorld(200, 200);
    MoveWorld(-300, 100);
    // Any rubber line toward the abandoned drawing's last vertex would show up here as changed
    // pixels.
    EXPECT_TRUE(std::equal(canvas.Pixels(), canvas.Pixels() + kPictureWidth * kPictureHeight, redrawn.Pixels()));
}

TEST_F(EditSession, ClicksThatMeanNothingAreIgnored)
{
    DrawSquare();
    FillSlots(2);
    // Full copy of the scene for the bitwise check at the end.
    const TScene before = scene;
    Click(PX(-50), PY(-50));  // idle
    session.EntityMove();
    ClickWorld(100, 100);  // nothing hit: the caption keeps asking
    EXPECT_EQ(session.EditState, esPickEntity);
    EXPECT_EQ(session.Caption(), "Editační okno: vyberte objekt pro přesunutí označením jeho vrcholu");
    // Right and middle clicks are ignored in each picking and point state tried here; only left
    // clicks advance the operation.
    Click(PX(350), PY(50), TMouseButton::Right);
    EXPECT_EQ(session.EditState, esPickEntity);
    ClickWorld(350, 50);
    Click(PX(0), PY(0), TMouseButton::Middle);
    EXPECT_EQ(session.EditState, esFirstPoint);
    ClickWorld(0, 0);
    Click(PX(9), PY(9), TMouseButton::Right);
    EXPECT_EQ(session.EditState, esSecondPoint);
    EXPECT_TRUE(SameEntityBits(before, scene));
    EXPECT_TRUE(prompts.Log.empty());
}

TEST_F(EditSession, PointerPositionAndFirstPointLabel)
{
    DrawSquare();
    FillSlots(2);
    // Pixel (3, 2000) lies below the picture, yet its position is still reported as the pixel
    // minus the origin.
    session.Image1MouseMove(3, 2000);
    EXPECT_EQ(listener.Position, "-1021| 1232");
    session.EntityMove();
    ClickWorld(350, 50);
    // The texts are cleared after the pick, so only the first-point label remains.
    hook.Texts.clear();
    ClickWorld(-7, 12);
    ASSERT_EQ(hook.Texts.size(), 1u);
    EXPECT_EQ(hook.Texts[0].Text, "[-7,12]");
    EXPECT_EQ(hook.Texts[0].X, PX(-7));
    // The label is placed at the point's pixel, two rows lower.
    EXPECT_EQ(hook.Texts[0].Y, PY(12) + 2);
    EXPECT_EQ(hook.Texts[0].FontColour, kBlack);  // as the last redraw left it
}

// Rubber lines and previews go on in not-xor and come off the same way: the
// picture after any number of moves is the picture before them plus what the
// last position shows, each drawn once.
TEST_F(EditSession, RubberLineAndPreviewLeaveOnlyTheirLastPosition)
{
    DrawSquare();
    FillSlots(2);
    scene.Settings.ShowAxes = true;
    session.FullRedraw();

    session.ButtonNewObjektClick();
    ClickWorld(-100, -100);
    // Snapshot after the first vertex. Each of the four moves below erases the previous rubber
    // line and draws a new one.
    const RasterCanvas afterFirstVertex = canvas;
    for (auto [x, y] : {std::pair{0, 0}, {30, -300}, {-250, 7}, {120, 40}}) MoveWorld(x, y);
    RasterCanvas expected = afterFirstVertex;
    // Drawing one black not-xor line onto the snapshot reproduces a single rubber line from the
    // vertex to the last pointer position.
    expected.SetPenMode(PenMode::NotXor);
    expected.SetPenColour(kBlack);
    expected.Line(PX(-100), PY(-100), PX(120), PY(40));
    EXPECT_TRUE(std::equal(canvas.Pixels(), canvas.Pixels() + kPictureWidth * kPictureHeight, expected.Pixels()));
    // Ends the drawing with one vertex. The stored coordinates after the first vertex are
    // untouched, so raising the count back to 4 brings back vertices 2 to 4 of the square.
    Click(PX(120), PY(40), TMouseButton::Right);
    // Restore the square for the entity operations below.
    scene.VertexCount = 4;

    struct Case {
        std::function<void(TEditSession&)> entry;
        const char* name;
        bool erasesFirstPosition;  // copy, move and the scalings draw once at the first click as well
    };
    const Case cases[] = {
        {&TEditSession::EntityMove, "move", true},
        {&TEditSession::EntityCopy, "copy", true},
        {[](TEditSession& s) { s.EntityScale(); }, "scale", true},
        {[](TEditSession& s) { s.EntityRotate(); }, "rotate", false},
        {[](TEditSession& s) { s.EntityMirrorS(); }, "mirror", false},
        {[](TEditSession& s) { s.EntitySkewY(); }, "skew", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        session.FullRedraw();
        c.entry(session);
        // Picks slot 2 at (350, 50) and puts the first point at its centre (300, 0).
        ClickWorld(350, 50);
        ClickWorld(300, 0);
        const RasterCanvas before = canvas;
        // Every expected outline starts from this copy, because OperationParameter changes the
        // parameters passed to it.
        const TEditParameters parametersBefore = session.Parameters;
        for (auto [x, y] : {std::pair{310, 5}, {260, -80}, {420, 130}, {333, 17}}) MoveWorld(x, y);

        RasterCanvas expected = before;
        expected.SetPenMode(PenMode::NotXor);
        expected.SetPenColour(kBlack);
        expected.Line(PX(300), PY(0), PX(333), PY(17));
        std::vector<TIntPoint> outline;
        // Rebuilds the preview the session draws for one pointer position: a closed polygon
        // through the transformed vertices in kPreviewColour, drawn in not-xor as the session
        // does.
        auto drawOutline = [&](TIntPoint pointer, TEditParameters parameters) {
            OperationParameter(session.EditOperation, session.FirstPoint, pointer, parameters);
            PreviewOutline(session.EditOperation, scene.Entities[2], scene, session.FirstPoint, pointer, parameters,
                           outline);
            expected.SetPenColour(kPreviewColour);
            expected.MoveTo(outline[0].X, outline[0].Y);
            for (const TIntPoint& p : outline) expected.LineTo(p.X, p.Y);
            expected.LineTo(outline[0].X, outline[0].Y);
        };
        // Drawing the first-click outline onto the snapshot, which already holds it, removes it in
        // not-xor, just as the first move did.
        if (c.erasesFirstPosition) drawOutline({PX(300), PY(0)}, parametersBefore);
        drawOutline({PX(333), PY(17)}, parametersBefore);
        EXPECT_TRUE(std::equal(canvas.Pixels(), canvas.Pixels() + kPictureWidth * kPictureHeight, expected.Pixels()));
    }
}

TEST_F(EditSession, VertexBeyondTwoHundredIsIgnoredWithAWarning)
{
    session.ButtonNewObjektClick();
    // Vertex i is (i, i % 7), so the last stored vertex has x equal to kMaxVertices - 1.
    for (int i = 0; i < kMaxVertices; ++i) ClickWorld(i, i % 7);
    ASSERT_EQ(scene.VertexCount, kMaxVertices);
    EXPECT_TRUE(prompts.Log.empty());
    // One click past the limit is refused with a warning; the last vertex stays and the drawing
    // goes on.
    ClickWorld(500, 500);
    EXPECT_EQ(scene.VertexCount, kMaxVertices);
    EXPECT_EQ(scene.VertexX[kMaxVertices], kMaxVertices - 1);
    EXPECT_EQ(session.EditState, esDrawMainObject);
    ASSERT_EQ(prompts.Log.size(), 1u);
    EXPECT_EQ(prompts.Log[0].Kind, "warning");
    EXPECT_EQ(prompts.Log[0].Text, "Hlavní objekt může mít nejvýše 200 vrcholů, další vrchol nelze přidat.");
    // The right click still ends the drawing with all kMaxVertices vertices.
    Click(PX(500), PY(500), TMouseButton::Right);
    EXPECT_EQ(scene.VertexCount, kMaxVertices);
    EXPECT_EQ(session.EditState, esIdle);
}

TEST_F(EditSession, CopyNeedingSlotOneHundredAndOneIsRefused)
{
    DrawSquare();
    // Every slot is in use, and all filled slots share x 250 and 350, so (250, -50) picks slot
    // kMaxSlots.
    FillSlots(kMaxSlots);
    const TScene before = scene;
    struct Case {
        std::function<void(TEditSession&)> entry;
        int pickX, pickY;
        const char* name;
    };
    // Copy and copying-twin entries, each picked both on slot 1 and on an entity, are refused at
    // the pick with the same warning, and every slot stays the same bit for bit.
    const Case cases[] = {
        {&TEditSession::EntityCopy, -50, -50, "copy of the main object"},
        {&TEditSession::EntityCopy, 250, -50, "copy of an entity"},
        {&TEditSession::EntityRotateCopy, -50, -50, "copying twin on the main object"},
        {&TEditSession::EntitySkewXCopy, 250, -50, "copying twin on an entity"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        prompts.Log.clear();
        c.entry(session);
        ClickWorld(c.pickX, c.pickY);
        ASSERT_EQ(prompts.Log.size(), 1u);
        EXPECT_EQ(prompts.Log[0].Kind, "warning");
        EXPECT_EQ(prompts.Log[0].Text, "Scéna může mít nejvýše 100 objektů, další kopii nelze vytvořit.");
        EXPECT_EQ(session.EditState, esIdle);
        EXPECT_EQ(session.Caption(), kRedrawn);
        EXPECT_EQ(scene.EntityCount, kMaxSlots);
        EXPECT_TRUE(SameEntityBits(before, scene));
    }
    // Operations that copy nothing still work on a full scene.
    session.EntityMove();
    Transform({250, -50}, {0, 0}, {10, 0});
    // Slot kMaxSlots started at TX 300 and was moved 10 to the right.
    EXPECT_EQ(scene.Entities[kMaxSlots].TX, 310.0f);
}

TEST_F(EditSession, SlotsFillingUpDuringAnOperationRefuseTheSecondClick)
{
    DrawSquare();
    FillSlots(kMaxSlots - 1);
    // One slot is still free, so the copy of slot 1 passes the pick and the first point.
    session.EntityCopy();
    ClickWorld(-50, -50);
    ClickWorld(0, 0);
    MoveWorld(20, 0);
    scene.EntityCount = kMaxSlots;  // e.g. a document opened meanwhile
    const TScene before = scene;
    // The second click finds no free slot: it shows one prompt, the session goes idle and the
    // scene is unchanged.
    ClickWorld(20, 0);
    EXPECT_EQ(prompts.Log.size(), 1u);
    EXPECT_EQ(session.EditState, esIdle);
    EXPECT_TRUE(SameEntityBits(before, scene));
}

TEST_F(EditSession, FloatFaultAtTheSecondClickChangesNothing)
{
    DrawSquare();
    FillSlots(2);
    scene.Entities[2].A11 = 3e38f;
    scene.Entities[2].A22 = 3e38f;
    scene.Entities[2].TX = 0;
    // Slot 2's matrix is near the float maximum. The pick is set by hand through the session's
    // public state.
    session.EntityScaleCopy();
    session.MarkedEntity = 2;  // picked; the huge map's vertices lie far off the picture
    session.EditState = esFirstPoint;
    ClickWorld(0, 0);
    // 10 × 3e38 exceeds the float range, so applying the scale at the next click raises
    // FloatFault.
    session.Parameters.EditFactor = 10;
    const TScene before = scene;
    EXPECT_THROW(ClickWorld(0, 0), FloatFault);
    // The fault leaves no partial change: no copy is appended, the maps are unchanged bit for bit,
    // and the session still waits for the second point.
    EXPECT_EQ(scene.EntityCount, 2);
    EXPECT_TRUE(SameEntityBits(before, scene));
    EXPECT_EQ(session.EditState, esSecondPoint);
}

}  // namespace
}  // namespace tramelo
