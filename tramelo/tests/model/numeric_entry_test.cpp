// Typed numbers, the exact operations of "Parametry entity", the fit of the
// output view and the names of edit steps.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <numbers>

#include "edit_test_support.h"
#include "model/edit_step_names.h"
#include "model/entity_geometry.h"
#include "model/entity_numeric_edit.h"
#include "model/output_fit.h"
#include "model/typed_number.h"

using namespace tramelo;
using tramelo::test::TScriptedPrompts;

namespace {

// Compares floats by bit pattern, so 0.0f and -0.0f differ and two equal NaNs match, unlike
// EXPECT_EQ on the values.
std::uint32_t Bits(float f) { return std::bit_cast<std::uint32_t>(f); }

// Checks only the six map coefficients; callers compare UserProbability and Color separately where
// they matter.
void ExpectSameMap(const TEntity& a, const TEntity& b)
{
    EXPECT_EQ(Bits(a.A11), Bits(b.A11));
    EXPECT_EQ(Bits(a.A12), Bits(b.A12));
    EXPECT_EQ(Bits(a.A21), Bits(b.A21));
    EXPECT_EQ(Bits(a.A22), Bits(b.A22));
    EXPECT_EQ(Bits(a.TX), Bits(b.TX));
    EXPECT_EQ(Bits(a.TY), Bits(b.TY));
}

// All six coefficients are distinct and nonzero, and UserProbability and Color are set. A swapped
// coefficient or a dropped field therefore shows in the comparisons.
TEntity SomeMap()
{
    TEntity e;
    e.A11 = 0.3f, e.A12 = -0.7f, e.A21 = 0.45f, e.A22 = 0.61f, e.TX = 123.25f, e.TY = -40.5f;
    e.UserProbability = 0.2f;
    e.Color = 0x123456;
    return e;
}

TEST(TypedNumber, ReadsCommaAndPointAndRefusesEverythingElse)
{
    const struct {
        const char* text;
        bool ok;
        long double value;
    } cases[] = {
        {"0,5", true, 0.5L}, {"0.5", true, 0.5L},  {"  -1,25e1 ", true, -12.5L},
        {"+3", true, 3},     {"7", true, 7},       {",5", true, 0.5L},
        {"", false, 0},      {"abc", false, 0},    {"1,2,3", false, 0},
        {"1.2,3", false, 0}, {"inf", false, 0},    {"nan", false, 0},
        {"0x10", false, 0},  {"1e5000", false, 0}, {"1 000", false, 0},
        {"5%", false, 0},
    };
    // ASSERT_EQ ends the case before *value is read from an empty optional. Accepted text may
    // carry surrounding spaces, a sign, an exponent and either decimal separator. Mixed or
    // repeated separators, inf, nan, hex, an out-of-range exponent, inner spaces and trailing
    // symbols are refused.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto value = ParseTypedNumber(c.text);
        ASSERT_EQ(value.has_value(), c.ok);
        if (c.ok) {
            EXPECT_EQ(*value, c.value);
        }
    }
}

TEST(TypedNumber, UserProbabilityIsANumberFromZeroToOne)
{
    std::string message;
    // Both ends of 0 to 1 are accepted. An out-of-range number leaves exactly
    // kUserProbabilityRange in message. Text that is not a number leaves the quoted text, a blank
    // line, then the same range text.
    EXPECT_EQ(ParseUserProbability("0,25", message), 0.25f);
    EXPECT_EQ(ParseUserProbability("1", message), 1.0f);
    EXPECT_EQ(ParseUserProbability("0.0", message), 0.0f);
    EXPECT_FALSE(ParseUserProbability("1,5", message));
    EXPECT_EQ(message, kUserProbabilityRange);
    EXPECT_FALSE(ParseUserProbability("-0.1", message));
    EXPECT_FALSE(ParseUserProbability("půl", message));
    EXPECT_EQ(message, std::string("Zadaná pravděpodobnost: \"půl\" není číslo.\n\n") + kUserProbabilityRange);
}

// The typed operations give bit for bit what the mouse gives for the same values.
TEST(NumericOperation, MatchesTheMouseOperations)
{
    const TEntity map = SomeMap();
    const struct {
        const char* name;
        TNumericInput typed;
        TEditOperation op;
        TIntPoint first, second;
        double factor, angle;
    } cases[] = {
        {"move", {TNumericOperation::Move, 17, -5, 0, 0}, eoMove, {3, 4}, {20, -1}, 0, 0},
        {"rotate 30",
         {TNumericOperation::Rotate, 30, 0, -12, 7},
         eoRotate,
         {-12, 7},
         {0, 0},
         0,
         static_cast<double>(30 * std::numbers::pi_v<long double> / 180)},
        {"scale 0.3", {TNumericOperation::Scale, 0.3L, 0.3L, 10, -20}, eoScale, {10, -20}, {0, 0}, 0.3, 0},
        {"scale x", {TNumericOperation::Scale, 1.7L, 1, 5, 6}, eoScaleX, {5, 6}, {0, 0}, 1.7, 0},
        {"scale y", {TNumericOperation::Scale, 1, -0.4L, 5, 6}, eoScaleY, {5, 6}, {0, 0}, -0.4, 0},
        {"skew x", {TNumericOperation::SkewX, 0.35L, 0, 8, -9}, eoSkewX, {8, -9}, {0, 0}, 0.35, 0},
        {"skew y", {TNumericOperation::SkewY, -1.1L, 0, 8, -9}, eoSkewY, {8, -9}, {0, 0}, -1.1, 0},
    };
    // Each case gives the mouse path the points and the factor or angle that the typed input
    // implies. The move from (3, 4) to (20, -1) is the typed shift (17, -5). The rotation passes
    // 30 degrees as radians computed in long double. A scale with one factor of 1 becomes the
    // one-axis mouse scale. For every operation except the move, the last two typed numbers equal
    // the mouse's first point.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TEditParameters params;
        params.EditFactor = c.factor;
        params.EditAngle = c.angle;
        const TEntity mouse = ComposeWithOperation(c.op, map, c.first, c.second, params);
        const TNumericResult typed = ApplyNumericOperation(map, c.typed);
        ASSERT_TRUE(typed.Map);
        ExpectSameMap(*typed.Map, mouse);
        EXPECT_EQ(typed.Map->UserProbability, map.UserProbability);
        EXPECT_EQ(typed.Map->Color, map.Color);
    }
}

TEST(NumericOperation, RotationTurnsFromXTowardsY)
{
    // Turning 90 degrees about c = (10, 0) sends the origin to R(0 - c) + c = (0, -10) + (10, 0) =
    // (10, -10), the expected TX and TY. cos 90 degrees is not exactly 0 in floating point, so A11
    // and TX are checked within a tolerance.
    const TNumericResult r = ApplyNumericOperation(TEntity{}, {TNumericOperation::Rotate, 90, 0, 10, 0});
    ASSERT_TRUE(r.Map);
    EXPECT_NEAR(r.Map->A11, 0.0f, 1e-7f);
    EXPECT_EQ(r.Map->A21, 1.0f);
    EXPECT_EQ(r.Map->A12, -1.0f);
    EXPECT_NEAR(r.Map->TX, 10.0f, 1e-5f);
    EXPECT_EQ(r.Map->TY, -10.0f);
}

TEST(NumericOperation, RefusesSingularAndNonFiniteResults)
{
    const struct {
        const char* name;
        TNumericInput input;
        const char* refusal;
    } cases[] = {
        {"scale x by 0", {TNumericOperation::Scale, 0, 1, 0, 0}, kSingularResult},
        {"scale both by 0", {TNumericOperation::Scale, 0, 0, 3, 3}, kSingularResult},
        {"skew that flattens", {TNumericOperation::SkewX, 0, 0, 0, 0}, nullptr},
        {"huge scale", {TNumericOperation::Scale, 1e39L, 1e39L, 0, 0}, kNonFiniteResult},
        {"huge move", {TNumericOperation::Move, 1e300L, 0, 0, 0}, kNonFiniteResult},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Scaling by 0 makes the result singular and is refused, as is any result too large for a
        // float. A skew factor of 0 is expected to give a map, not a refusal.
        const TNumericResult r = ApplyNumericOperation(SomeMap(), c.input);
        if (c.refusal) {
            EXPECT_FALSE(r.Map);
            EXPECT_EQ(r.Refusal, c.refusal);
        } else {
            EXPECT_TRUE(r.Map);
        }
    }
    // an already singular map (a fern's stem) may still be moved
    TEntity stem;
    stem.A11 = 0, stem.A12 = 0, stem.A21 = 0, stem.A22 = 0.16f;
    EXPECT_TRUE(ApplyNumericOperation(stem, {TNumericOperation::Move, 1, 2, 0, 0}).Map);
}

TEST(NumericOperation, TypedBoxesReportBadTextAndChangeNothing)
{
    TScene scene;
    scene.EntityCount = 2;
    scene.Entities[2] = SomeMap();
    const TEntity before = scene.Entities[2];
    TScriptedPrompts prompts;

    // Each refused run adds one prompt message. The rotation's empty second box is not reported;
    // only the unreadable point y is.
    EXPECT_FALSE(RunTypedOperation(scene, 2, {TNumericOperation::Move, "abc", "1", "", ""}, prompts));
    EXPECT_FALSE(RunTypedOperation(scene, 2, {TNumericOperation::Rotate, "45", "", "1", "y"}, prompts));
    EXPECT_FALSE(RunTypedOperation(scene, 2, {TNumericOperation::Scale, "0", "1", "0", "0"}, prompts));
    ASSERT_EQ(prompts.Log.size(), 3u);
    EXPECT_EQ(prompts.Log[0].Text, "Posun dx: \"abc\" není číslo.");
    EXPECT_EQ(prompts.Log[1].Text, "Bod y: \"y\" není číslo.");
    EXPECT_EQ(prompts.Log[2].Text, kSingularResult);
    ExpectSameMap(scene.Entities[2], before);

    // the move reads no point; decimal commas count
    EXPECT_TRUE(RunTypedOperation(scene, 2, {TNumericOperation::Move, "1,5", "-2", "x", "y"}, prompts));
    // 123.25 + 1.5 = 124.75 and -40.5 - 2 = -42.5: the shift adds to the stored values, and the
    // unreadable point boxes are ignored.
    EXPECT_EQ(scene.Entities[2].TX, 124.75f);
    EXPECT_EQ(scene.Entities[2].TY, -42.5f);
}

TEST(NumericOperation, TypedCoefficientsAreStoredAsFloatsAndSingularOnesAsked)
{
    TScene scene;
    scene.EntityCount = 2;
    TScriptedPrompts prompts;
    // The boxes are read in order: the first lands in A11, the sixth in TY, and the fourth is
    // named A22 in the error message below.
    EXPECT_TRUE(RunTypedCoefficients(scene, 2, {"0,5", "0", "0", "0.5", "10", "-3,25"}, prompts));
    EXPECT_EQ(scene.Entities[2].A11, 0.5f);
    EXPECT_EQ(scene.Entities[2].TY, -3.25f);
    EXPECT_TRUE(prompts.Log.empty());

    // 1e40 is beyond the float range and an empty box is not a number; each attempt logs one
    // message and returns false.
    EXPECT_FALSE(RunTypedCoefficients(scene, 2, {"0,5", "0", "0", "1e40", "10", "0"}, prompts));
    EXPECT_EQ(prompts.Log.back().Text, kNonFiniteResult);
    EXPECT_FALSE(RunTypedCoefficients(scene, 2, {"0,5", "0", "0", "", "10", "0"}, prompts));
    EXPECT_EQ(prompts.Log.back().Text, "A22: \"\" není číslo.");

    // TScriptedPrompts answers the singular-map question from Answers. False keeps the old
    // coefficients, as A11 still at 0.5 shows, while true stores the singular map.
    prompts.Answers = {false};
    EXPECT_FALSE(RunTypedCoefficients(scene, 2, {"0", "0", "0", "0.16", "0", "0"}, prompts));
    EXPECT_EQ(prompts.Log.back().Text, kSingularTyped);
    EXPECT_EQ(scene.Entities[2].A11, 0.5f);
    prompts.Answers = {true};
    EXPECT_TRUE(RunTypedCoefficients(scene, 2, {"0", "0", "0", "0.16", "0", "0"}, prompts));
    EXPECT_EQ(scene.Entities[2].A22, 0.16f);
}

// Four half-size maps of a square tile the square from (-100, -100) to (100, 100).
TScene Square(float scale)
{
    // Each map halves and shifts by 50 * scale towards one corner. Its fixed point solves x = 0.5x
    // + 50 * scale, giving 100 * scale, so together the four maps fill a square of side 200 *
    // scale. Slots 2 to 5 hold them.
    TScene s;
    s.EntityCount = 5;
    const float corners[4][2] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
    for (int i = 0; i < 4; ++i) {
        TEntity& e = s.Entities[i + 2];
        e.A11 = 0.5f, e.A22 = 0.5f;
        e.TX = corners[i][0] * 50 * scale;
        e.TY = corners[i][1] * 50 * scale;
    }
    return s;
}

TEST(OutputFit, FillsThePictureWithAMarginAndCentresTheAttractor)
{
    for (float scale : {0.02f, 1.0f, 30.0f}) {
        SCOPED_TRACE(scale);
        TScene scene = Square(scale);
        const auto extent = AttractorExtent(scene, nullptr);
        ASSERT_TRUE(extent);
        EXPECT_NEAR(static_cast<double>(extent->MinX), -100.0 * scale, 2.0 * scale);
        EXPECT_NEAR(static_cast<double>(extent->MaxY), 100.0 * scale, 2.0 * scale);
        // For a square extent the height decides the zoom: 1536 * 0.9 = 1382.4 pixels over 200 *
        // scale units, i.e. 6.912 / scale. The left and right edges must then land symmetrically
        // about 0.
        const TOutputView view = FittedView(*extent, 1.0f);
        // the taller side decides: 1536 * 0.9 pixels for the attractor's height
        const long double height = extent->MaxY - extent->MinY;
        EXPECT_NEAR(static_cast<double>(view.Zoom * height), 1536 * 0.9, 0.01);
        const double left = static_cast<double>(extent->MinX * view.Zoom + view.PanX);
        const double right = static_cast<double>(extent->MaxX * view.Zoom + view.PanX);
        EXPECT_NEAR(left, -right, 0.01);
        EXPECT_EQ(scene.Entities[2].Probability, 0.0f);  // fitting recomputes nothing in the scene
    }
}

TEST(OutputFit, NothingToFitWithoutEntitiesOrFinitePoints)
{
    TScene scene;
    scene.EntityCount = 1;
    // With only slot 1 there are no maps, so there is no extent.
    EXPECT_FALSE(AttractorExtent(scene, nullptr));
    scene.AddVertex(0, 0);
    scene.AddVertex(10, 0);
    scene.AddVertex(0, 10);
    scene.EntityCount = 2;
    scene.Entities[2].A11 = 3.0f;  // 3x + 1 leaves the walk before the run-in ends
    scene.Entities[2].TX = 1.0f;
    EXPECT_FALSE(AttractorExtent(scene, nullptr));
    // a single fixed point keeps the zoom and is centred
    const TOutputView view = FittedView({5, 5, -2, -2}, 2.0f);
    EXPECT_EQ(view.Zoom, 2.0f);
    // PanX = -(5 * 2) = -10 and PanY = -(-2 * 2) = 4 put the point (5, -2) at the centre.
    EXPECT_EQ(view.PanX, -10.0f);
    EXPECT_EQ(view.PanY, 4.0f);
}

TEST(EditStepNames, NameTheOperationAClickCompletes)
{
    // The name follows the step and the operation together with the copy flag. The same
    // second-point step is named differently for a rotation with copy and for a plain copy.
    EXPECT_EQ(EditStepName(esDrawMainObject, eoMove, false), "Vytvoření základního objektu");
    EXPECT_EQ(EditStepName(esSecondPoint, eoRotate, true), "Rotace a kopie");
    EXPECT_EQ(EditStepName(esSecondPoint, eoCopy, false), "Kopie");
    EXPECT_EQ(EditStepName(esPickEntity, eoDelete, false), "Smazání objektu");
    EXPECT_EQ(EditStepName(esPickEntity, eoColor, false), "Nastavení barvy");

    TScene scene;
    scene.AddVertex(0, 0);
    scene.AddVertex(100, 0);
    scene.EntityCount = 2;
    scene.Entities[2].TX = 200;
    // Picking reaches 8 pixels. 208 pixels right of the origin still finds slot 2, whose TX is
    // 200; 209 finds nothing (-1); and 8 pixels off the main object's vertex (100, 0) returns 1.
    EXPECT_EQ(EntityAtPicturePixel(scene, kOriginX + 208, kOriginY), 2);
    EXPECT_EQ(EntityAtPicturePixel(scene, kOriginX + 209, kOriginY), -1);
    EXPECT_EQ(EntityAtPicturePixel(scene, kOriginX + 100, kOriginY - 8), 1);
}

}  // namespace
