/*
 * Pins down the output transformations. Settings in TOutputTransformControls go through
 * ParamsFromControls into Trans, and each result is compared with the exact float it must give.
 * Further tests cover the defaults and special points, overflow as FloatFault, the texts shown for
 * the controls and formulas, and the grid drawn by DrawTestPicture. Shifted supplies one set of
 * controls in which every parameter differs, so a swapped parameter changes the results.
 */
#include "model/output_transform.h"

#include <gtest/gtest.h>

#include <vector>

#include "model/float_fault.h"

namespace tramelo {
namespace {

// Reference point (100, -200), K1 = 1.5, K2 = 3.75: every parameter differs
// from its neighbours so a swapped or misread one shows.
TOutputTransformControls Shifted()
{
    // The texts checked in ControlTextsAndFormulaDisplay show how a track bar value t maps: (t -
    // 100) * 10 for the first two and t * 0.025 for the last two. So 110 gives 100, 80 gives -200,
    // 60 gives 1.5 and 150 gives 3.75.
    TOutputTransformControls c;
    c.TrackBar1 = 110;
    c.TrackBar2 = 80;
    c.TrackBar3 = 60;
    c.TrackBar4 = 150;
    return c;
}

// type indexes the formula, and its caption in kOutputTransformCaptions; vertical chooses its
// direction. x and y go in, and X and Y must come out exactly.
struct FormulaCase {
    int type, vertical;
    float x, y, X, Y;
};

TEST(OutputTransformTest, FormulasToTheLastDigit)
{
    // For types 1 to 4 the direction chooses which coordinate changes: with vertical 0 Y equals y,
    // with 1 X equals x. Type 1 horizontal gives type 0's X and type 1 vertical gives type 0's Y,
    // for example 118.713837 and -52.0361671 for (123.5, -47.25).
    const std::vector<FormulaCase> cases = {
        {0, 0, 123.5f, -47.25f, 118.713837f, -52.0361671f},    {0, 0, -300.0f, 410.0f, 25.333334f, 84.6666641f},
        {0, 0, 1500.0f, -900.0f, 193.333328f, 406.666656f},    {1, 0, 123.5f, -47.25f, 118.713837f, -47.25f},
        {1, 0, -300.0f, 410.0f, 25.333334f, 410.0f},           {1, 0, 1500.0f, -900.0f, 193.333328f, -900.0f},
        {1, 1, 123.5f, -47.25f, 123.5f, -52.0361671f},         {1, 1, -300.0f, 410.0f, -300.0f, 84.6666641f},
        {1, 1, 1500.0f, -900.0f, 1500.0f, 406.666656f},        {2, 0, 123.5f, -47.25f, 115.741966f, -47.25f},
        {2, 0, -300.0f, 410.0f, -371.325165f, 410.0f},         {2, 0, 1500.0f, -900.0f, 1371.34143f, -900.0f},
        {2, 1, 123.5f, -47.25f, 123.5f, -58.3770523f},         {2, 1, -300.0f, 410.0f, -300.0f, 526.217468f},
        {2, 1, 1500.0f, -900.0f, 1500.0f, -776.327637f},       {3, 0, 123.5f, -47.25f, 50.391304f, -47.25f},
        {3, 0, -300.0f, 410.0f, 19545.334f, 410.0f},           {3, 0, 1500.0f, -900.0f, -89966.6641f, -900.0f},
        {3, 1, 123.5f, -47.25f, 123.5f, -58.4974899f},         {3, 1, -300.0f, 410.0f, -300.0f, -12603.333f},
        {3, 1, 1500.0f, -900.0f, 1500.0f, 182033.328f},        {4, 0, 123.5f, -47.25f, 95.2940979f, -47.25f},
        {4, 0, -300.0f, 410.0f, -356.365631f, 410.0f},         {4, 0, 1500.0f, -900.0f, 1439.61926f, -900.0f},
        {4, 1, 123.5f, -47.25f, 123.5f, -58.3132668f},         {4, 1, -300.0f, 410.0f, -300.0f, 364.356445f},
        {4, 1, 1500.0f, -900.0f, 1500.0f, -985.391235f},       {5, 0, 123.5f, -47.25f, 131.068115f, -43.2917633f},
        {5, 0, -300.0f, 410.0f, -146.269577f, 446.519287f},    {5, 0, 1500.0f, -900.0f, 916.687256f, -899.369507f},
        {5, 1, 123.5f, -47.25f, 147.294144f, 16.040287f},      {5, 1, -300.0f, 410.0f, -285.514587f, 352.252808f},
        {5, 1, 1500.0f, -900.0f, 1499.68469f, -1191.62549f},   {6, 0, 123.5f, -47.25f, 120.240555f, -7.4066f},
        {6, 0, -300.0f, 410.0f, -395.60144f, 507.280243f},     {6, 0, 1500.0f, -900.0f, 1105.13245f, -955.81604f},
        {7, 0, 123.5f, -47.25f, 158.447205f, -51.9465179f},    {7, 0, -300.0f, 410.0f, -433.850464f, 389.075531f},
        {7, 0, 1500.0f, -900.0f, 1390.63342f, -446.525696f},   {8, 0, 123.5f, -47.25f, 22.1374989f, -143.893738f},
        {8, 0, -300.0f, 410.0f, -16.914114f, -25.7940235f},    {8, 0, 1500.0f, -900.0f, 12.8571424f, 6.42857122f},
        {9, 0, 123.5f, -47.25f, 4.42466164f, -1.69283605f},    {9, 0, -300.0f, 410.0f, -239.445007f, 327.241486f},
        {9, 0, 1500.0f, -900.0f, 5512.5f, -3307.5f},           {10, 0, 123.5f, -47.25f, 12.1457491f, 63.4920616f},
        {10, 0, -300.0f, 410.0f, -5.0f, -7.31707335f},         {10, 0, 1500.0f, -900.0f, 1.0f, 3.33333325f},
        {11, 0, 123.5f, -47.25f, 363.966553f, -404.672516f},   {11, 0, -300.0f, 410.0f, -324.944061f, 298.07373f},
        {11, 0, 1500.0f, -900.0f, 1052.22363f, -954.473206f},  {12, 0, 123.5f, -47.25f, -95.6058578f, 196.061127f},
        {12, 0, -300.0f, 410.0f, -126.358749f, 116.974998f},   {12, 0, 1500.0f, -900.0f, 386.0f, -711.25f},
        {13, 0, 123.5f, -47.25f, -98.0508499f, 196.205856f},   {13, 0, -300.0f, 410.0f, 129.306885f, 277.079498f},
        {13, 0, 1500.0f, -900.0f, -598.133057f, -9663.01953f}, {14, 0, 123.5f, -47.25f, -99.8419266f, 198.557663f},
        {14, 0, -300.0f, 410.0f, -358.265289f, 382.369629f},   {14, 0, 1500.0f, -900.0f, -24857.5234f, -36705.625f},
        {15, 0, 123.5f, -47.25f, -100.048027f, 199.816696f},   {15, 0, -300.0f, 410.0f, -97.3253708f, 41.3830757f},
        {15, 0, 1500.0f, -900.0f, -69582.8125f, -32468.3125f}, {16, 0, 123.5f, -47.25f, -100.012985f, 199.981873f},
        {16, 0, -300.0f, 410.0f, -42.8416977f, 243.321457f},   {16, 0, 1500.0f, -900.0f, -119012.516f, 12242.082f},
    };
    // c is reused across cases and only type and direction change, so every case runs on the
    // Shifted parameters. EXPECT_EQ on floats needs the same value to the last bit, so any change
    // in the order or precision of the arithmetic shows here.
    TOutputTransformControls c = Shifted();
    for (const FormulaCase& t : cases) {
        c.TypTransformaci = t.type;
        c.SmerTransformace = t.vertical;
        const TTransformedPoint p = Trans(ParamsFromControls(c), t.x, t.y);
        EXPECT_EQ(p.X, t.X) << kOutputTransformCaptions[t.type] << " " << t.vertical << " at " << t.x << "," << t.y;
        EXPECT_EQ(p.Y, t.Y) << kOutputTransformCaptions[t.type] << " " << t.vertical << " at " << t.x << "," << t.y;
    }
}

struct UniversalCase {
    int scroll[8];     // ScrollBar1..4 (a1, a2, b1, b2), ScrollBar8..5 (c1x, c1y, c2x, c2y)
    int functions[4];  // g1x, g1y, g2x, g2y
    int forms[2];
    float x, y, X, Y;
};

TEST(OutputTransformTest, UniversalTransformationToTheLastDigit)
{
    const std::vector<UniversalCase> cases = {
        {{60, 35, 80, 45, 13, 90, 22, 70}, {1, 2, 3, 4}, {0, 1}, 123.5f, -47.25f, 127.495056f, -19.342968f},
        {{60, 35, 80, 45, 13, 90, 22, 70}, {1, 2, 3, 4}, {0, 1}, -300.0f, 410.0f, -275.939362f, 2511.25f},
        {{60, 35, 80, 45, 13, 90, 22, 70}, {1, 2, 3, 4}, {0, 1}, 1500.0f, -900.0f, 1514.3479f, 9225.0f},
        {{60, 35, 80, 45, 13, 90, 22, 70}, {2, 3, 4, 0}, {2, 3}, 123.5f, -47.25f, 193.20575f, -2884.88354f},
        {{60, 35, 80, 45, 13, 90, 22, 70}, {2, 3, 4, 0}, {2, 3}, -300.0f, 410.0f, 41.796196f, 145703.75f},
        {{60, 35, 80, 45, 13, 90, 22, 70}, {2, 3, 4, 0}, {2, 3}, 1500.0f, -900.0f, 1930.6532f, -7974337.5f},
        {{60, 35, 80, 45, 13, 90, 22, 70}, {3, 4, 1, 2}, {4, 5}, 123.5f, -47.25f, 88.1557999f, -75.2088165f},
        {{60, 35, 80, 45, 13, 90, 22, 70}, {3, 4, 1, 2}, {4, 5}, -300.0f, 410.0f, -552.306335f, 383.106445f},
        {{60, 35, 80, 45, 13, 90, 22, 70}, {3, 4, 1, 2}, {4, 5}, 1500.0f, -900.0f, 1213.39929f, -921.467468f},
        {{100, 50, 50, 50, 100, 50, 50, 50}, {0, 0, 0, 0}, {0, 2}, 123.5f, -47.25f, 1667.25f, -47.25f},
        {{100, 50, 50, 50, 100, 50, 50, 50}, {0, 0, 0, 0}, {0, 2}, -300.0f, 410.0f, -4050.0f, 410.0f},
        {{100, 50, 50, 50, 100, 50, 50, 50}, {0, 0, 0, 0}, {0, 2}, 1500.0f, -900.0f, 20250.0f, -900.0f},
    };
    // Each case starts from Shifted. By the texts in ControlTextsAndFormulaDisplay, scroll values
    // map as (s - 50) * 0.005 for ScrollBar1 to 4 and (s - 50) * 0.05 for ScrollBar8 down to 5. So
    // 60 gives 0.05 and 13 gives -1.85.
    for (const UniversalCase& t : cases) {
        TOutputTransformControls c = Shifted();
        c.TypTransformaci = kUniversalTransform;
        c.ScrollBar1 = t.scroll[0], c.ScrollBar2 = t.scroll[1], c.ScrollBar3 = t.scroll[2], c.ScrollBar4 = t.scroll[3];
        c.ScrollBar8 = t.scroll[4], c.ScrollBar7 = t.scroll[5], c.ScrollBar6 = t.scroll[6], c.ScrollBar5 = t.scroll[7];
        // Function indices, read from the formula texts below: 0 ident, 1 sin, 2 cos, 3 sqrt, 4
        // sqr.
        c.RadioGroup9 = t.functions[0], c.RadioGroup12 = t.functions[1];
        c.RadioGroup11 = t.functions[2], c.RadioGroup10 = t.functions[3];
        // Forms, read from the same texts: 0 uses the first function of x only, 1 the second
        // function of y only, 2 their sum, 3 their product, 4 the first function of a sum, 5 the
        // first function of a product.
        c.RadioGroup13 = t.forms[0], c.RadioGroup14 = t.forms[1];
        const TTransformedPoint p = Trans(ParamsFromControls(c), t.x, t.y);
        EXPECT_EQ(p.X, t.X) << "forms " << t.forms[0] << t.forms[1] << " at " << t.x << "," << t.y;
        EXPECT_EQ(p.Y, t.Y) << "forms " << t.forms[0] << t.forms[1] << " at " << t.x << "," << t.y;
    }
}

TEST(OutputTransformTest, DefaultsAndSpecialPoints)
{
    struct Case {
        const char* name;
        int type, vertical, trackBar4;
        float x, y, X, Y;
    };
    // Each case starts from default controls; their texts put the reference point at (0, 0) and K1
    // at 2.5. trackBar4 200 gives K2 = 200 * 0.025 = 5, while 100 keeps 2.5. The inversion at its
    // reference point and the inverse black hole at x = 0 are expected to give (0, 0), not a
    // FloatFault. The universal transformation at its defaults leaves the point unchanged.
    const Case cases[] = {
        {"magnet on the axis", 0, 0, 100, 100, 0, 100, 0},
        {"magnet", 0, 0, 100, 100, 100, 92, 92},
        {"bend with K2 = 5", 4, 0, 200, 37, -55, 37, -55},
        {"bend vertical with K2 = 5", 4, 1, 200, 37, -55, 37, -55},
        {"inversion at the reference point", 8, 0, 100, 0, 0, 0, 0},
        {"inverse black hole at x = 0", 10, 0, 100, 0, 50, 0, 0},
        {"z^2", 12, 0, 100, 100, 0, 2.5f, 0},
        {"universal at its defaults", 17, 0, 100, -123.25f, 456.5f, -123.25f, 456.5f},
    };
    for (const Case& t : cases) {
        TOutputTransformControls c;
        c.TypTransformaci = t.type;
        c.SmerTransformace = t.vertical;
        c.TrackBar4 = t.trackBar4;
        const TTransformedPoint p = Trans(ParamsFromControls(c), t.x, t.y);
        EXPECT_EQ(p.X, t.X) << t.name;
        EXPECT_EQ(p.Y, t.Y) << t.name;
    }
}

TEST(OutputTransformTest, ResultsTooLargeForAFloatAreOverflowFaults)
{
    TOutputTransformControls c;
    c.TypTransformaci = 9;  // (dx^2 + dy^2) * x grows with the cube
    // 2.5e30 is 2.5e-6 times 1e12 cubed. At 1e15 the same factor gives about 2.5e39, beyond the
    // largest float (about 3.4e38), so Trans is expected to throw.
    EXPECT_EQ(Trans(ParamsFromControls(c), 1e12f, 0).X, 2.5e30f);
    try {
        Trans(ParamsFromControls(c), 1e15f, 0);
        FAIL() << "no fault";
    } catch (const FloatFault& fault) {
        EXPECT_STREQ(fault.what(), "Floating point overflow.");
    }
}

TEST(OutputTransformTest, ControlTextsAndFormulaDisplay)
{
    TOutputTransformControls c;
    // At the defaults, both reference coordinates are 0 and both K values are 2.5 with four
    // decimals. The four factors inside the functions are 0 with three decimals, and the four in
    // front are 0 with two; each is right-aligned to its width.
    const std::array<std::string, 12> defaults = {"0",       "0",       "  2.5000", "  2.5000", "  0.000", "  0.000",
                                                  "  0.000", "  0.000", "  0.00",   "  0.00",   "  0.00",  "  0.00"};
    EXPECT_EQ(EditTexts(c), defaults);
    // The default form is the sum with ident for both functions, so the default formulas take that
    // shape.
    EXPECT_EQ(FormulaTextX(c), "x:=  0.00 * ident(  0.000 * x) +   0.00 * ident(  0.000 * y)");
    EXPECT_EQ(FormulaTextY(c), "y:=  0.00 * ident(  0.000 * x) +   0.00 * ident(  0.000 * y)");

    // Extreme settings: TrackBar1 0 gives -1000, TrackBar2 200 gives 1000, TrackBar3 1 gives 0.025
    // and TrackBar4 200 gives 5.
    c.TrackBar1 = 0, c.TrackBar2 = 200, c.TrackBar3 = 1, c.TrackBar4 = 200;
    c.ScrollBar1 = 60, c.ScrollBar2 = 0, c.ScrollBar3 = 80, c.ScrollBar4 = 100;
    c.ScrollBar8 = 13, c.ScrollBar7 = 100, c.ScrollBar6 = 0, c.ScrollBar5 = 51;
    const std::array<std::string, 12> moved = {"-1000",   "1000",    "  0.0250", "  5.0000", "  0.050", " -0.250",
                                               "  0.150", "  0.250", " -1.85",   "  2.50",   " -2.50",  "  0.05"};
    EXPECT_EQ(EditTexts(c), moved);

    struct FormCase {
        int form, g1, g2;
        const char* x;
        const char* y;
    };
    const FormCase forms[] = {
        {0, 3, 1, "x:= -1.85 * sqrt(  0.050 * x)", "y:= -2.50 * sqrt( -0.250 * x)"},
        {1, 3, 1, "x:=  2.50 * sin(  0.150 * y)", "y:=  0.05 * sin(  0.250 * y)"},
        {2, 0, 4, "x:= -1.85 * ident(  0.050 * x) +   2.50 * sqr(  0.150 * y)",
         "y:= -2.50 * ident( -0.250 * x) +   0.05 * sqr(  0.250 * y)"},
        {3, 2, 2, "x:= -1.85 * cos(  0.050 * x) *   2.50 * cos(  0.150 * y)",
         "y:= -2.50 * cos( -0.250 * x) *   0.05 * cos(  0.250 * y)"},
        {4, 1, 0, "x:= -1.85 * sin(  0.050 * x +   0.150 * y)", "y:= -2.50 * sin( -0.250 * x +   0.250 * y)"},
        {5, 4, 0, "x:= -1.85 * sqr(  0.050 * x *   0.150 * y)", "y:= -2.50 * sqr( -0.250 * x *   0.250 * y)"},
    };
    // Form and functions are set for both axes at once, so the x and y texts differ only in their
    // factors. The x formula uses ScrollBar1 and 3 inside and ScrollBar8 and 7 in front; the y
    // formula uses ScrollBar2 and 4 inside and ScrollBar6 and 5 in front.
    for (const FormCase& f : forms) {
        c.RadioGroup13 = c.RadioGroup14 = f.form;
        c.RadioGroup9 = c.RadioGroup11 = f.g1;   // first functions
        c.RadioGroup12 = c.RadioGroup10 = f.g2;  // second functions
        EXPECT_EQ(FormulaTextX(c), f.x) << f.form;
        EXPECT_EQ(FormulaTextY(c), f.y) << f.form;
    }
}

TEST(OutputTransformTest, TestPictureColoursQuadrantsAndRoundsHalvesToEven)
{
    // The universal transformation at its defaults is the identity, so the
    // picture shows the grid itself: x = -1024 + 100k lands on column 12.5k.
    TOutputTransformControls c;
    c.TypTransformaci = kUniversalTransform;
    c.RoztecX = c.RoztecY = 6;  // "100 pixelů"
    // The canvas starts filled with 0x123456. So each pixel checked as kWhite, together with the
    // count of non-white pixels, shows that DrawTestPicture paints the whole picture.
    RasterCanvas image(kTestPictureSize, kTestPictureSize, 0x123456);
    DrawTestPicture(c, image);
    EXPECT_EQ(image.Pixel(0, 0), kBlack);   // (-1024, -1024)
    EXPECT_EQ(image.Pixel(12, 0), kBlack);  // 12.5 rounds to 12
    EXPECT_EQ(image.Pixel(13, 0), kWhite);
    EXPECT_EQ(image.Pixel(38, 0), kBlack);        // 37.5 rounds to 38
    EXPECT_EQ(image.Pixel(125, 125), kBlack);     // (-24, -24): first quadrant colour
    EXPECT_EQ(image.Pixel(125, 138), 0x0000FFu);  // (-24, 76): red
    EXPECT_EQ(image.Pixel(138, 125), 0x008000u);  // (76, -24): green
    EXPECT_EQ(image.Pixel(138, 138), 0xFF0000u);  // (76, 76): blue
    // x and y each run from -1024 to 976 in steps of 100, which is 21 values, so exactly 21 * 21
    // grid points are marked.
    int marked = 0;
    for (int y = 0; y < kTestPictureSize; ++y)
        for (int x = 0; x < kTestPictureSize; ++x) marked += image.Pixel(x, y) != kWhite;
    EXPECT_EQ(marked, 21 * 21);

    // "1 pixel" is as coarse as "2 pixely"; "5 pixelů" is finer.
    c.TypTransformaci = 0;
    // Draws with the current type and the given spacing into a fresh canvas, then copies out every
    // pixel so that whole pictures can be compared.
    auto picture = [&](int spacing) {
        c.RoztecX = c.RoztecY = spacing;
        RasterCanvas out(kTestPictureSize, kTestPictureSize);
        DrawTestPicture(c, out);
        return std::vector<Colour>(out.Pixels(), out.Pixels() + kTestPictureSize * kTestPictureSize);
    };
    EXPECT_EQ(picture(0), picture(1));
    EXPECT_NE(picture(1), picture(2));
}

}  // namespace
}  // namespace tramelo
