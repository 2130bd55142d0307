/*
 * Tests the two delete-all commands on a scene with a main object of n vertices and N entity
 * slots. DeleteAllObjectsCommand keeps the main object and one slot, while
 * DeleteAllIncludingMainCommand empties both. Each command either refuses with an error or asks
 * through scripted prompts, and it changes the scene only on a yes answer.
 */
#include <gtest/gtest.h>

#include "../files/scripted_prompts.h"
#include "model/delete_all_commands.h"

using namespace tramelo;

namespace {

// n vertices and N live slots, every slot scaled by one half with a user probability.
TScene Scene(int n, int N)
{
    TScene s;
    // The distinct x coordinates let the last test see that the main object's vertices survive.
    for (int i = 1; i <= n; ++i) s.AddVertex(i, 2 * i);
    s.EntityCount = N;
    for (int k = 1; k <= N; ++k) {
        s.Entities[k].A11 = s.Entities[k].A22 = 0.5f;
        s.Entities[k].UserProbability = 0.25f;
    }
    s.DocumentFileName = "scene.trm";
    return s;
}

}  // namespace

TEST(DeleteAllCommands, RefusalsAndQuestions)
{
    // An error with nothing to delete comes before any question: one live slot without the main
    // option, or an empty scene with it.
    const struct {
        bool includingMain;
        int n, N;
        std::deque<bool> answers;
        std::vector<std::string> log;
        bool changed;
        int nAfter, NAfter;
    } cases[] = {
        {false, 3, 1, {}, {"Error: Ve scéně neexistuje objekt, který lze smazat!"}, false, 3, 1},
        {false, 3, 3, {false}, {"Confirm: Opravdu si přejete smazat VŠECHNY objekty ve scéně?"}, false, 3, 3},
        {false, 3, 3, {true}, {"Confirm: Opravdu si přejete smazat VŠECHNY objekty ve scéně?"}, true, 3, 1},
        {true, 0, 0, {}, {"Error: Scéna je již prázdná!"}, false, 0, 0},
        {true,
         3,
         1,
         {false},
         {"Confirm: Opravdu si přejete smazat VŠECHNY objekty včetně základního objektu?"},
         false,
         3,
         1},
        {true,
         3,
         3,
         {true},
         {"Confirm: Opravdu si přejete smazat VŠECHNY objekty včetně základního objektu?"},
         true,
         0,
         0},
    };
    for (const auto& c : cases) {
        TScene s = Scene(c.n, c.N);
        TScriptedPrompts prompts;
        prompts.Answers = c.answers;
        // The returned flag reports whether the scene was changed, and it is false for both a
        // refusal and a no answer.
        const bool changed =
            c.includingMain ? DeleteAllIncludingMainCommand(s, prompts) : DeleteAllObjectsCommand(s, prompts);
        EXPECT_EQ(changed, c.changed);
        EXPECT_EQ(prompts.Log, c.log);
        EXPECT_EQ(s.VertexCount, c.nAfter);
        EXPECT_EQ(s.EntityCount, c.NAfter);
        // Neither command touches the document's file name, whatever the answer.
        EXPECT_EQ(s.DocumentFileName, "scene.trm");
    }
}

TEST(DeleteAllCommands, SlotsBecomeIdentitiesWithoutUserProbability)
{
    TScene s = Scene(3, 4);
    TScriptedPrompts prompts;
    prompts.Answers = {true};
    ASSERT_TRUE(DeleteAllObjectsCommand(s, prompts));
    // Deleted slots are reset rather than dropped: each of the four, slot 1 included, becomes an
    // identity with no user probability.
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(s.Entities[k].A11, 1.0f) << k;
        EXPECT_EQ(s.Entities[k].UserProbability, 0.0f) << k;
    }
    EXPECT_EQ(s.VertexX[2], 2);  // the main object stays
}
