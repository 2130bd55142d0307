/*
 * Checks how map probabilities come from a scene. Each scene has a 100 x 100 square as main
 * object, the identity in slot 1 and the tested maps from slot 2 on. RecomputeProbabilities fills
 * raw weights by the scene's ProbabilityMethod, along with the shared Weights values.
 * NormaliseProbabilities then divides by WeightSum, so the tests call the two in that order.
 * AbsoluteDeterminant, Classify, the area helpers and CountClasses are checked on their own.
 */
#include <gtest/gtest.h>

#include <vector>

#include "model/float_fault.h"
#include "model/probabilities.h"

using namespace tramelo;

namespace {

struct Map {
    float a11, a12, a21, a22, tx, ty;
};

// A 100 x 100 square as the main object, slot 1 the identity, then the maps.
TScene SquareScene(const std::vector<Map>& maps, int method = pmDeterminant)
{
    TScene s;
    for (auto [x, y] : {std::pair{0, 0}, {100, 0}, {100, 100}, {0, 100}}) s.AddVertex(x, y);
    s.EntityCount = 1;
    for (const Map& m : maps) {
        // The increment comes first, so the first map lands in slot 2 and EntityCount ends at 1
        // plus the number of maps.
        TEntity& e = s.Entities[++s.EntityCount];
        e.A11 = m.a11, e.A12 = m.a12, e.A21 = m.a21, e.A22 = m.a22, e.TX = m.tx, e.TY = m.ty;
    }
    s.Settings.ProbabilityMethod = static_cast<std::uint8_t>(method);
    return s;
}

const Map kHalf{0.5f, 0, 0, 0.5f, 0, 0};               // |det| 0.25
const Map kTurned{0.5f, 0.25f, -0.25f, 0.5f, 10, 20};  // |det| 0.3125, integer image
const Map kDouble{2, 0, 0, 2, 0, 0};                   // extraction
const Map kMirror{-1, 0, 0, 1, 0, 0};                  // symmetry
const Map kShear{0.5f, 0.5f, 0, 0.25f, 0, 0};          // |det| 0.125, A11*A12 + A21*A22 != A11*A21 + A12*A22

std::vector<float> Probabilities(const TScene& s)
{
    std::vector<float> p;
    // Starts at slot 2, leaving out slots 0 and 1.
    for (int k = 2; k <= s.EntityCount; ++k) p.push_back(s.Entities[k].Probability);
    return p;
}

}  // namespace

TEST(Probabilities, DeterminantAndClass)
{
    struct Case {
        Map map;
        float t;
        int cls;
    };
    // Classify gives -1 when |det| is below 1, 1 when it is above, and 0 when it is exactly 1 as a
    // float; mirrors count as 0 too.
    const Case cases[] = {
        {kHalf, 0.25f, -1},
        {{-0.5f, 0, 0, 0.5f, 0, 0}, 0.25f, -1},  // mirrored twin is a contraction too
        {kTurned, 0.3125f, -1},
        {kDouble, 4.0f, 1},
        {kMirror, 1.0f, 0},
        {{0, 1, 1, 0, 5, 5}, 1.0f, 0},
        // 1 + 2^-24 - 2^-47 in extended; rounded to float it is exactly 1
        {{1.00000012f, 0, 0, 0.99999994f, 0, 0}, 1.0f, 0},
    };
    for (const Case& c : cases) {
        const TScene s = SquareScene({c.map});
        EXPECT_EQ(AbsoluteDeterminant(s, 2), c.t) << c.t;
        EXPECT_EQ(Classify(s, 2), c.cls) << c.t;
    }
    // 3e30 squared is about 9e60, beyond the float range, so AbsoluteDeterminant throws.
    EXPECT_THROW(AbsoluteDeterminant(SquareScene({{3e30f, 0, 0, 3e30f, 0, 0}}), 2), FloatFault);
}

TEST(Probabilities, Areas)
{
    TScene s = SquareScene({kHalf, kTurned});
    EXPECT_EQ(MainObjectArea(s), 10000.0f);
    // An image's area is the main area times |det|: 10000 * 0.25 = 2500 and 10000 * 0.3125 = 3125.
    EXPECT_EQ(ImageArea(s, 2), 2500.0f);
    EXPECT_EQ(ImageArea(s, 3), 3125.0f);
    // clockwise order gives the same positive area; closing edge counted
    TScene t;
    for (auto [x, y] : {std::pair{0, 0}, {0, 3}, {4, 0}}) t.AddVertex(x, y);
    // The triangle with legs 3 and 4 has area 3 * 4 / 2 = 6; an empty scene measures 0.
    EXPECT_EQ(MainObjectArea(t), 6.0f);
    EXPECT_EQ(MainObjectArea(TScene{}), 0.0f);
}

TEST(Probabilities, RawWeightsForEveryMethod)
{
    // slots: 2 half, 3 turned, 4 extraction, 5 symmetry
    struct Case {
        int method;
        std::vector<float> weights;
        float sum;
    };
    // Extractions and symmetries weigh 0 except under pmUser. kTurned's image spans 0.5 * 100 +
    // 0.25 * 100 = 75 each way, so its box gives 5625 / 10000 = 0.5625. Circle and diagonal give
    // sqrt(0.3125) = 0.559017 for kTurned and 0.5 for kHalf. pmUniform gives each contraction 1 /
    // 4, for four maps.
    const Case cases[] = {
        {pmDeterminant, {0.25f, 0.3125f, 0, 0}, 0.5625f},
        {pmArea, {0.25f, 0.3125f, 0, 0}, 0.5625f},
        {pmBoundingBox, {0.25f, 0.5625f, 0, 0}, 0.8125f},
        {pmBoundingCircle, {0.5f, 0.559017003f, 0, 0}, 1.05901694f},
        {pmDiagonal, {0.5f, 0.559017003f, 0, 0}, 1.05901694f},
        {pmUser, {0.3f, 0, 0.2f, 0}, 0.5f},
        {pmUniform, {0.25f, 0.25f, 0, 0}, 0.5f},
    };
    for (const Case& c : cases) {
        TScene s = SquareScene({kHalf, kTurned, kDouble, kMirror}, c.method);
        s.Entities[2].UserProbability = 0.3f;
        s.Entities[4].UserProbability = 0.2f;
        // Slot 0 gets a stray 7 to show that recomputing clears it, along with slot 1.
        s.Entities[0].Probability = 7;
        RecomputeProbabilities(s);
        EXPECT_EQ(Probabilities(s), c.weights) << "method " << c.method;
        EXPECT_EQ(s.Weights.WeightSum, c.sum) << "method " << c.method;
        EXPECT_EQ(s.Entities[0].Probability, 0.0f);
        EXPECT_EQ(s.Entities[1].Probability, 0.0f);
    }
    TScene s = SquareScene({});
    RecomputeProbabilities(s);
    EXPECT_EQ(s.Weights.MainObjectArea, 10000.0f);
    EXPECT_EQ(s.Weights.MainObjectBoxArea, 10000.0f);
    EXPECT_EQ(s.Weights.MainObjectCircle, 444.2883f);
    EXPECT_EQ(s.Weights.WeightSum, 0.1f);  // nothing weighed
}

TEST(Probabilities, Normalisation)
{
    struct Case {
        int method;
        std::vector<Map> maps;
        std::vector<float> user;
        std::vector<float> expected;
        float sum;
    };
    const Case cases[] = {
        {pmDeterminant, {kHalf, kTurned, kDouble, kMirror}, {}, {0.444444448f, 0.555555582f, 0, 0}, 0.5625f},
        // a contraction weighing 0 gets 0.01 and the sum grows by it; others stay 0
        {pmUser,
         {kHalf, kTurned, kDouble, kMirror},
         {0.3f, 0, 0.2f, 0},
         {0.588235319f, 0.0196078438f, 0.392156869f, 0},
         0.50999999f},
        {pmUser, {kHalf, kTurned, kDouble}, {0, 0, 0}, {0.0833333358f, 0.0833333358f, 0}, 0.119999997f},
        // three entities, one an extraction: the two contractions share equally
        {pmUniform, {kHalf, kTurned, kDouble}, {}, {0.5f, 0.5f, 0}, 0.666666687f},
        // the shear's unit diagonal (0.707, 0.707) goes to (0.707, 0.177): length sqrt(0.53125) = 0.728868961,
        // beside the half map's 0.5
        {pmDiagonal, {kShear, kHalf}, {}, {0.593121767f, 0.406878203f}, 1.22886896f},
    };
    // Determinant weights divide by their sum: 0.25 / 0.5625 = 0.4444 and 0.3125 / 0.5625 =
    // 0.5556. With all user values 0, the sum starts at 0.1 and grows by 0.01 for each of two
    // contractions to 0.12, so each gets 0.01 / 0.12 = 0.0833. Uniform over three maps gives each
    // contraction 1 / 3, for a sum of 2 / 3. For the diagonal case, 0.728869 / 1.228869 = 0.5931.
    for (const Case& c : cases) {
        TScene s = SquareScene(c.maps, c.method);
        for (size_t i = 0; i < c.user.size(); ++i) s.Entities[2 + i].UserProbability = c.user[i];
        RecomputeProbabilities(s);
        NormaliseProbabilities(s);
        EXPECT_EQ(Probabilities(s), c.expected) << "method " << c.method;
        EXPECT_EQ(s.Weights.WeightSum, c.sum) << "method " << c.method;
    }
}

TEST(Probabilities, AllExtractionsGiveNothingPositiveExceptUserValues)
{
    for (int method = 0; method < kProbabilityMethodCount; ++method) {
        TScene s = SquareScene({kDouble, kDouble}, method);
        s.Entities[3].UserProbability = 0.5f;
        RecomputeProbabilities(s);
        NormaliseProbabilities(s);
        // Two extractions weigh 0 under every method. Only pmUser, which keeps slot 3's 0.5,
        // leaves a probability above 0 after normalising.
        EXPECT_EQ(AnyProbabilityPositive(s), method == pmUser) << method;
    }
}

TEST(Probabilities, NoVertexLeavesEverythingAsItWas)
{
    TScene s = SquareScene({kHalf, kTurned});
    // With no vertices, RecomputeProbabilities changes neither the probabilities nor WeightSum.
    s.VertexCount = 0;
    s.Entities[2].Probability = 0.7f;
    s.Weights.WeightSum = 3.0f;
    RecomputeProbabilities(s);
    EXPECT_EQ(s.Entities[2].Probability, 0.7f);
    EXPECT_EQ(s.Weights.WeightSum, 3.0f);
}

TEST(Probabilities, DegenerateMainObjectDividesByOne)
{
    // all vertices on one point: area, box and circle are all 0
    for (int method : {pmArea, pmBoundingBox, pmBoundingCircle}) {
        TScene s = SquareScene({kHalf, kTurned}, method);
        s.VertexCount = 0;
        for (int i = 0; i < 3; ++i) s.AddVertex(7, -3);
        RecomputeProbabilities(s);
        // A zero measure of the main object is replaced by 1, as MainObjectCircle shows, and the
        // maps weigh 0. Normalising then gives each contraction 0.01 / 0.12, as in the all-zero
        // user case.
        EXPECT_EQ(Probabilities(s), (std::vector<float>{0, 0})) << method;
        EXPECT_EQ(s.Weights.MainObjectCircle, 1.0f);
        NormaliseProbabilities(s);
        EXPECT_EQ(Probabilities(s), (std::vector<float>{0.0833333358f, 0.0833333358f})) << method;
    }
    // a segment has neither area nor box; only the circle measures it
    TScene s = SquareScene({kHalf}, pmBoundingCircle);
    s.VertexCount = 0;
    s.AddVertex(0, 0);
    s.AddVertex(100, 0);
    RecomputeProbabilities(s);
    // The segment's area and box become 1 while its circle is measured, so kHalf keeps its circle
    // ratio of 0.5.
    EXPECT_EQ(s.Weights.MainObjectArea, 1.0f);
    EXPECT_EQ(s.Weights.MainObjectBoxArea, 1.0f);
    EXPECT_EQ(Probabilities(s), std::vector<float>{0.5f});
}

TEST(Probabilities, BoxBeyondTheUsualRange)
{
    // a contraction placed far out still measures its own box
    TScene s = SquareScene({{0.5f, 0, 0, 0.5f, 250000, 250000}}, pmBoundingBox);
    // 0.25 = (50 * 50) / (100 * 100): a translation of 250000 leaves the box ratio unchanged.
    RecomputeProbabilities(s);
    EXPECT_EQ(Probabilities(s), std::vector<float>{0.25f});
}

TEST(Probabilities, ClassCounts)
{
    TScene s = SquareScene({kHalf, kTurned, kDouble, kMirror, kMirror});
    // kMirror appears twice and slot 1 adds one, giving three symmetries; kHalf and kTurned are
    // the two contractions.
    CountClasses(s);
    EXPECT_EQ(s.Settings.ContractionCount, 2);
    EXPECT_EQ(s.Settings.ExtractionCount, 1);
    EXPECT_EQ(s.Settings.SymmetryCount, 3);  // slot 1 counts as one
}
