/*
 * Tests ListVertices, which gives the vertex count, the mean and the integer extremes as
 * fixed-width strings, and a 100-row table of a header plus up to 99 vertices. A scene without
 * vertices throws FloatFault instead of giving a NaN mean.
 */
#include "model/vertex_listing.h"

#include <gtest/gtest.h>

#include "model/float_fault.h"

using namespace tramelo;

TEST(VertexListing, SquareAroundTheOrigin)
{
    TScene scene;
    for (auto [x, y] : {std::pair{-50, -50}, {50, -50}, {50, 50}, {-50, 50}}) scene.AddVertex(x, y);
    const TVertexListing l = ListVertices(scene);
    // The count is five characters wide, the means use eight characters with four decimals, and
    // the extremes are integers eight characters wide.
    EXPECT_EQ(l.Count, "    4");
    EXPECT_EQ(l.MeanX, "  0.0000");
    EXPECT_EQ(l.MeanY, "  0.0000");
    EXPECT_EQ(l.MinX, "     -50");
    EXPECT_EQ(l.MinY, "     -50");
    EXPECT_EQ(l.MaxX, "      50");
    EXPECT_EQ(l.MaxY, "      50");
    ASSERT_EQ(l.Rows.size(), 100u);
    EXPECT_EQ(l.Rows[0], (std::array<std::string, 3>{"Pořadí", "X", "Y"}));
    EXPECT_EQ(l.Rows[2], (std::array<std::string, 3>{"2", "      50", "     -50"}));
    EXPECT_EQ(l.Rows[5], (std::array<std::string, 3>{}));
}

TEST(VertexListing, MeanIsTheAverageOfTheVerticesNotTheAreaCentroid)
{
    TScene scene;
    // The duplicate (10, 0) counts twice. X is (0+10+10+0)/4 = 5 and Y is (0+0+0+9)/4 = 2.25.
    for (auto [x, y] : {std::pair{0, 0}, {10, 0}, {10, 0}, {0, 9}}) scene.AddVertex(x, y);
    const TVertexListing l = ListVertices(scene);
    EXPECT_EQ(l.MeanX, "  5.0000");
    EXPECT_EQ(l.MeanY, "  2.2500");
}

TEST(VertexListing, MoreVerticesThanRowsStillCountInTheSummary)
{
    TScene scene;
    // The table stops at vertex 99, but the summary uses all 200. Mean X is (1+…+200)/200 = 100.5,
    // max X is 200 and min Y is −200.
    for (int j = 1; j <= 200; ++j) scene.AddVertex(j, -j);
    const TVertexListing l = ListVertices(scene);
    EXPECT_EQ(l.Count, "  200");
    EXPECT_EQ(l.Rows[99][0], "99");
    EXPECT_EQ(l.MaxX, "     200");
    EXPECT_EQ(l.MinY, "    -200");
    EXPECT_EQ(l.MeanX, "100.5000");
}

TEST(VertexListing, NoVertexIsAFaultNotANaN)
{
    TScene scene;
    // The mean would divide by a vertex count of zero.
    EXPECT_THROW(ListVertices(scene), FloatFault);
}
