// An output transformation added the way HACKING.md tells ("Add an output
// transformation"): the body a new case of Trans gets -- extended arithmetic
// from the parameters the dialog's controls map to, every trap through the
// checked operations, the result stored through ToFloat -- and the table
// steps that make the dialog, the test picture and the command line reach it.
// When this stops compiling or agreeing, the guide's recipe is out of date.
#include <gtest/gtest.h>

#include <cfloat>
#include <string>

#include "model/float_fault.h"
#include "model/output_transform.h"

namespace tramelo {
namespace {

// Shear: each point slides along the chosen direction by its distance from
// the centre line, K2 / (10 K1) per unit.
TTransformedPoint ShearTrans(const TOutputTransformParams& p, float xf, float yf)
{
    const long double x = xf, y = yf;
    long double X = x, Y = y;
    if (p.Vertical)
        Y = y + CheckedDivide((x - p.Xr) * p.K2, 10 * p.K1);
    else
        X = x + CheckedDivide((y - p.Yr) * p.K2, 10 * p.K1);
    return {ToFloat(X), ToFloat(Y)};
}

TEST(NewOutputTransformExample, PointsFromTheDialogsControls)
{
    struct Case {
        int direction;  // SmerTransformace
        int k1;         // TrackBar3
        float x, y;
        float X, Y;
    } cases[] = {
        {0, 100, 10.0f, 20.0f, 12.0f, 20.0f},  // K1 = K2 = 2.5: a tenth of the distance
        {1, 100, 10.0f, 20.0f, 10.0f, 21.0f},
        {0, 50, 10.0f, -20.0f, 6.0f, -20.0f},  // K1 = 1.25: twice as far, the other way
        {0, 100, 10.0f, 0.0f, 10.0f, 0.0f},    // on the centre line nothing moves
    };
    for (const Case& c : cases) {
        TOutputTransformControls controls;
        controls.SmerTransformace = c.direction;
        controls.TrackBar3 = c.k1;
        const TTransformedPoint t = ShearTrans(ParamsFromControls(controls), c.x, c.y);
        EXPECT_EQ(t.X, c.X) << c.x << "," << c.y;
        EXPECT_EQ(t.Y, c.Y) << c.x << "," << c.y;
    }
}

TEST(NewOutputTransformExample, TrapsEndWithTheProgramsFaults)
{
    struct Case {
        int k1;  // TrackBar3; 0 makes K1 zero
        float x, y;
        const char* text;
    } cases[] = {
        {0, 0.0f, 20.0f, "Floating point division by zero."},
        {0, 0.0f, 0.0f, "Invalid floating point operation."},  // 0 / 0
        {100, FLT_MAX, FLT_MAX, "Floating point overflow."},   // beyond a float
    };
    for (const Case& c : cases) {
        TOutputTransformControls controls;
        controls.TrackBar3 = c.k1;
        try {
            ShearTrans(ParamsFromControls(controls), c.x, c.y);
            ADD_FAILURE() << "no fault for " << c.text;
        } catch (const FloatFault& fault) {
            EXPECT_EQ(std::string(fault.what()), c.text);
        }
    }
}

// The steps a real transformation takes beyond the example: a caption (the
// dialog's list and the command line's range follow the count) and a case
// in Trans.  A type without its case would leave the picture as it is.
TEST(NewOutputTransformExample, EveryTransformationOfTheTableMovesTheTestPicture)
{
    auto testPicture = [](int type) {
        TOutputTransformControls controls;
        controls.TypTransformaci = type;
        // off-centre parameters, so the universal one is no identity either
        controls.ScrollBar1 = controls.ScrollBar2 = controls.ScrollBar3 = controls.ScrollBar4 = 60;
        controls.ScrollBar5 = controls.ScrollBar6 = controls.ScrollBar7 = controls.ScrollBar8 = 60;
        RasterCanvas image(kTestPictureSize, kTestPictureSize);
        try {
            DrawTestPicture(controls, image);
        } catch (const FloatFault&) {
            // the pixels set before the fault stay; they still tell the types apart
        }
        return std::vector<Colour>(image.Pixels(), image.Pixels() + kTestPictureSize * kTestPictureSize);
    };
    const std::vector<Colour> untransformed = testPicture(-1);  // no case: every point stays
    for (int type = 0; type < kOutputTransformCount; ++type) {
        SCOPED_TRACE(type);
        EXPECT_FALSE(std::string(kOutputTransformCaptions[type]).empty());
        EXPECT_TRUE(testPicture(type) != untransformed) << "the picture stays as it is";
    }
}

}  // namespace
}  // namespace tramelo
