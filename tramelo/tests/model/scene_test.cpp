/*
 * Tests how TScene keeps its slots and vertices: deleting a slot moves the last one into the gap,
 * adding past capacity is refused without changing anything, and the two delete-all operations
 * differ in whether the main object survives.
 */
#include <gtest/gtest.h>

#include "model/scene.h"

using namespace tramelo;

namespace {
// Each slot k from 2 to n is a copy of slot 1 tagged with TX = 10k and user probability k/10, so a
// moved slot can be told apart from the others.
TScene SceneWithEntities(int n)
{
    TScene s;
    s.AddVertex(0, 0);
    s.EntityCount = 1;
    for (int k = 2; k <= n; ++k) {
        EXPECT_TRUE(s.CopySlot(1));
        s.Entities[k].TX = static_cast<float>(10 * k);
        s.Entities[k].UserProbability = static_cast<float>(k) / 10.0f;
    }
    return s;
}
}  // namespace

TEST(Scene, DeleteMovesTheLastSlotIntoTheGapKeepingUserProbabilities)
{
    TScene s = SceneWithEntities(4);
    // Slot 4 (TX 40) moves into slot 2, but the user probability 0.2 stays with position 2. The
    // vacated slot 4 is cleared except for its user probability.
    s.DeleteEntity(2);
    EXPECT_EQ(s.EntityCount, 3);
    EXPECT_EQ(s.Entities[2].TX, 40.0f);
    EXPECT_EQ(s.Entities[2].UserProbability, 0.2f);
    EXPECT_EQ(s.Entities[4].TX, 0.0f);
    EXPECT_EQ(s.Entities[4].UserProbability, 0.4f);
}

TEST(Scene, CapacityRefusalsLeaveTheSceneUnchanged)
{
    TScene s = SceneWithEntities(kMaxSlots);
    EXPECT_FALSE(s.CopySlot(2));
    EXPECT_EQ(s.EntityCount, kMaxSlots);
    // The helper's single vertex plus kMaxVertices - 1 more fills the vertex list exactly.
    for (int i = 2; i <= kMaxVertices; ++i) EXPECT_TRUE(s.AddVertex(i, i));
    EXPECT_FALSE(s.AddVertex(1, 1));
    EXPECT_EQ(s.VertexCount, kMaxVertices);
    EXPECT_EQ(s.VertexX[kMaxVertices], kMaxVertices);
}

TEST(Scene, DeleteAllKeepsTheMainObject)
{
    TScene s = SceneWithEntities(3);
    s.DocumentFileName = "a.trm";
    s.DeleteAllObjects();
    EXPECT_EQ(s.EntityCount, 1);
    EXPECT_EQ(s.VertexCount, 1);
    EXPECT_EQ(s.Entities[2].UserProbability, 0.0f);
    s.DeleteAllIncludingMain();
    EXPECT_EQ(s.EntityCount, 0);
    EXPECT_EQ(s.VertexCount, 0);
    // Neither delete-all operation touches the document file name.
    EXPECT_EQ(s.DocumentFileName, "a.trm");
}
