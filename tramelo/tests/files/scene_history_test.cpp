// The undo history over the scene: each edit one step, undo and redo give
// back the documents byte for byte, the list stays bounded.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "files/document_file.h"
#include "model/entity_geometry.h"
#include "model/scene_history.h"

using namespace tramelo;

namespace {

// A small scene: a triangle and two entities.
TScene Triangle()
{
    TScene s;
    s.AddVertex(0, 0);
    s.AddVertex(100, 0);
    s.AddVertex(0, 100);
    // The scene starts with one entity. The two CopySlot calls below add the entities that the
    // edits act on.
    s.EntityCount = 1;
    s.CopySlot(1);
    s.Entities[2].A11 = 0.5f;
    s.Entities[2].A22 = 0.5f;
    s.CopySlot(2);
    s.Entities[3].TX = 50.0f;
    return s;
}

// The document and the user probabilities, which the document leaves out.
std::string Fingerprint(const TScene& s)
{
    // Two scenes with the same document text but different user probabilities still differ here.
    // All kMaxSlots slots are included, not only the used ones.
    std::string text = DocumentText(s);
    for (int k = 1; k <= kMaxSlots; ++k) text += ' ' + std::to_string(s.Entities[k].UserProbability);
    return text;
}

// Name is both the history step's name and what UndoName and RedoName must return.
struct TOperation {
    const char* Name;
    std::function<void(TScene&)> Apply;
};

const std::vector<TOperation>& Operations()
{
    // Built once. Each edit guards on EntityCount so it can run on any state the random walk
    // reaches. An edit may leave the scene unchanged, and then Record must report no step.
    static const std::vector<TOperation> ops = {
        {"Vrchol",
         [](TScene& s) {
             // Coordinates come from the current count, so each new vertex differs. With three
             // vertices it is (−19, 10). EntityCount is raised again after Nový or Smazání všech
             // objektů left it at 0.
             s.AddVertex(s.VertexCount * 7 - 40, 13 - s.VertexCount);
             if (s.EntityCount < 1) s.EntityCount = 1;
         }},
        {"Kopie",
         [](TScene& s) {
             if (s.EntityCount > 0) s.CopySlot(s.EntityCount);
         }},
        {"Přesun",
         [](TScene& s) {
             TEditParameters p;
             // The rotate and scale cases set EditAngle and EditFactor in p; the move uses p as
             // constructed.
             if (s.EntityCount > 1) ComposeSlotWithOperation(s, 2, eoMove, {3, 4}, {20, -11}, p);
         }},
        {"Rotace",
         [](TScene& s) {
             TEditParameters p;
             p.EditAngle = 0.7;
             if (s.EntityCount > 1) ComposeSlotWithOperation(s, s.EntityCount, eoRotate, {10, 10}, {30, 40}, p);
         }},
        {"Změna měřítka",
         [](TScene& s) {
             TEditParameters p;
             p.EditFactor = 0.75;
             if (s.EntityCount > 1) ComposeSlotWithOperation(s, 2, eoScale, {-5, 8}, {0, 0}, p);
         }},
        {"Smazání objektu",
         [](TScene& s) {
             if (s.EntityCount > 1) s.DeleteEntity(2);
         }},
        {"Barva",
         [](TScene& s) {
             // Adding 0x10203 changes all three low colour bytes of the last slot.
             if (s.EntityCount > 1) s.Entities[s.EntityCount].Color += 0x10203;
         }},
        {"Pravděpodobnost",
         [](TScene& s) { s.Entities[2].UserProbability = 0.25f + s.Entities[2].UserProbability / 2; }},
        {"Smazání všech objektů",
         [](TScene& s) {
             if (s.EntityCount > 1) s.DeleteAllObjects();
         }},
        {"Nový", [](TScene& s) { s.NewDocument(); }},
        {"Otevřít",
         [](TScene& s) {
             // Replaces the scene with Triangle's document, which may or may not differ from the
             // current fingerprint. The first test copes with both.
             std::istringstream in(DocumentText(Triangle()));
             ReadDocument(in, s);
         }},
    };
    return ops;
}

TEST(SceneHistory, EachOperationIsOneNamedStepThatUndoesAndRedoesExactly)
{
    for (const TOperation& op : Operations()) {
        SCOPED_TRACE(op.Name);
        TScene scene = Triangle();
        // A non-default user probability makes the Pravděpodobnost edit visible (0.25 + 0.125 / 2
        // = 0.3125). It also shows whether opening or a new document resets it.
        scene.Entities[2].UserProbability = 0.125f;
        // The state given to the constructor is both the first state and the saved one.
        TSceneHistory history(scene);
        const std::string before = Fingerprint(scene);
        op.Apply(scene);
        const std::string after = Fingerprint(scene);
        const bool changed = history.Record(scene, op.Name);
        EXPECT_EQ(changed, before != after);
        // An unchanged edit records nothing, so there is nothing to undo or redo.
        if (!changed) continue;
        EXPECT_TRUE(history.Modified());
        EXPECT_EQ(history.UndoName(), op.Name);
        ASSERT_TRUE(history.Undo(scene));
        EXPECT_EQ(Fingerprint(scene), before);
        EXPECT_FALSE(history.Modified());  // back at the saved state
        EXPECT_EQ(history.RedoName(), op.Name);
        // One step was recorded, so after one undo nothing is left to undo.
        EXPECT_FALSE(history.CanUndo());
        ASSERT_TRUE(history.Redo(scene));
        EXPECT_EQ(Fingerprint(scene), after);
        EXPECT_FALSE(history.CanRedo());
    }
}

// A recomputed probability, zoom, grid visibility and file name all change without Record counting
// a step or marking the scene modified.
TEST(SceneHistory, ADrawingOrAViewChangeIsNoStep)
{
    TScene scene = Triangle();
    TSceneHistory history(scene);
    scene.Entities[2].Probability = 0.5f;  // what every drawing recomputes
    scene.OutputZoom = 2.0f;
    scene.Settings.ShowGrid = true;
    scene.DocumentFileName = "a.trm";
    EXPECT_FALSE(history.Record(scene, "Překreslení"));
    EXPECT_FALSE(history.CanUndo());
    EXPECT_FALSE(history.Modified());
}

TEST(SceneHistory, RandomWalkUndoesToTheFirstDocumentAndRedoesToTheLast)
{
    // Fixed seeds make each walk repeatable; SCOPED_TRACE names the failing seed.
    for (unsigned seed : {1u, 7u, 2024u}) {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed);
        TScene scene = Triangle();
        TSceneHistory history(scene);
        const std::string first = Fingerprint(scene);
        // Mirrors the history: each recorded step pushes a state and each successful undo pops
        // one. So back() is always the expected current state.
        std::vector<std::string> states = {first};
        for (int i = 0; i < 300; ++i) {
            const TOperation& op = Operations()[random() % Operations().size()];
            op.Apply(scene);
            if (history.Record(scene, op.Name)) states.push_back(Fingerprint(scene));
            // now and then a few steps back and a new branch
            if (random() % 10 == 0) {
                // Undoes zero to three steps, stopping early when Undo fails at the start. The
                // next recorded edit then starts a new branch.
                for (int back = random() % 4; back > 0 && history.Undo(scene); --back) states.pop_back();
                EXPECT_EQ(Fingerprint(scene), states.back());
            }
        }
        const std::string last = Fingerprint(scene);
        // States also holds the starting document, hence the + 1. 300 edits stay under the history
        // limit, so no step has fallen off.
        ASSERT_EQ(history.UndoCount() + 1, states.size());
        for (std::size_t i = states.size() - 1; i > 0; --i) {
            ASSERT_TRUE(history.Undo(scene));
            ASSERT_EQ(Fingerprint(scene), states[i - 1]) << "after undoing step " << i;
        }
        EXPECT_FALSE(history.Undo(scene));
        EXPECT_EQ(DocumentText(scene), DocumentText(Triangle()));
        EXPECT_EQ(Fingerprint(scene), first);
        while (history.Redo(scene)) {
        }
        EXPECT_EQ(Fingerprint(scene), last);
    }
}

// Each of 1500 steps sets TX to the step number. Only the last kHistoryLimit (1000) are kept, so
// undoing everything stops at state 1500 − 1000 = 500, where TX is 500.
TEST(SceneHistory, KeepsTheLastThousandStepsAndNoMore)
{
    TScene scene = Triangle();
    TSceneHistory history(scene);
    std::vector<std::string> states = {Fingerprint(scene)};
    for (int i = 0; i < 1500; ++i) {
        scene.Entities[2].TX = static_cast<float>(i + 1);
        ASSERT_TRUE(history.Record(scene, "Přesun"));
        states.push_back(Fingerprint(scene));
    }
    EXPECT_EQ(history.UndoCount(), kHistoryLimit);
    int undone = 0;
    while (history.Undo(scene)) ++undone;
    EXPECT_EQ(undone, 1000);
    EXPECT_EQ(Fingerprint(scene), states[states.size() - 1 - 1000]);
    EXPECT_EQ(scene.Entities[2].TX, 500.0f);
    EXPECT_TRUE(history.Modified());  // the saved start fell off the list
}

TEST(SceneHistory, SavedMarkFollowsSaveAndNewBranches)
{
    TScene scene = Triangle();
    TSceneHistory history(scene);
    scene.Entities[2].TX = 1.0f;
    history.Record(scene, "Přesun");
    // The current state, after the move, becomes the saved one.
    history.MarkSaved();
    EXPECT_FALSE(history.Modified());
    history.Undo(scene);
    EXPECT_TRUE(history.Modified());
    history.Redo(scene);
    EXPECT_FALSE(history.Modified());
    history.Undo(scene);
    // a new edit after an undo drops the saved state from reach
    scene.Entities[2].TY = 1.0f;
    // Recording after an undo drops the redo list, which held the saved state. So the scene counts
    // as modified even though nothing is left to redo.
    history.Record(scene, "Přesun");
    EXPECT_FALSE(history.CanRedo());
    EXPECT_TRUE(history.Modified());
    // Reset takes the scene as the new saved start and empties the undo list.
    history.Reset(scene);
    EXPECT_FALSE(history.Modified());
    EXPECT_FALSE(history.CanUndo());
}

}  // namespace
