/*
 * Checks DrawEditPicture pixel by pixel on a RasterCanvas of the full picture size. Each test
 * builds a TScene in the fixture, switches on Settings flags, redraws, and then compares single
 * pixels, the colour counts from Histogram and the text calls caught by the recording hook. Slot 1
 * holds the main object's own map, and AddEntity fills the slots from 2 upwards. The preview tests
 * also check how far the shared TRandom was advanced by one redraw.
 */
#include "model/edit_picture.h"

#include <gtest/gtest.h>

#include <map>

#include "edit_test_support.h"
#include "model/float_fault.h"

namespace tramelo {
namespace {

using test::TRecordingTextHook;
using test::TTextRecord;

struct EditPicture : ::testing::Test {
    // The hook is set before any redraw, so every label drawn by any redraw is recorded in
    // hook.Texts.
    EditPicture() { canvas.SetTextHook(&hook); }

    void Redraw() { DrawEditPicture(scene, canvas, random); }

    // World square of half side `half` around the origin as the main object.
    void Square(int half)
    {
        // Resetting VertexCount first makes AddVertex start again from vertex 1, so the square
        // always replaces the vertices already there.
        scene.VertexCount = 0;
        scene.AddVertex(-half, -half);
        scene.AddVertex(half, -half);
        scene.AddVertex(half, half);
        scene.AddVertex(-half, half);
        // Makes sure slot 1, the main object's slot, is counted; an EntityCount already above 1 is
        // kept as it is.
        if (scene.EntityCount < 1) scene.EntityCount = 1;
    }

    TEntity& AddEntity(float a11, float a12, float a21, float a22, float tx, float ty)
    {
        // The count is raised first and the new count is used as the slot index, so with
        // EntityCount 1 the first added entity goes into slot 2. Only the six map fields are
        // written; colour and probabilities keep the slot's present values.
        TEntity& e = scene.Entities[++scene.EntityCount];
        e.A11 = a11, e.A12 = a12, e.A21 = a21, e.A22 = a22, e.TX = tx, e.TY = ty;
        return e;
    }

    // Counts every pixel by colour. A colour absent from the picture has no key, so at() on it
    // throws rather than returning 0.
    std::map<Colour, int> Histogram() const
    {
        std::map<Colour, int> counts;
        for (int y = 0; y < kPictureHeight; ++y)
            for (int x = 0; x < kPictureWidth; ++x) ++counts[canvas.Pixel(x, y)];
        return counts;
    }

    TScene scene;
    // Sized to the whole picture, so column 2047 and row 1535 in the tests are its last column and
    // row.
    RasterCanvas canvas{kPictureWidth, kPictureHeight};
    TRandom random;
    TRecordingTextHook hook;
};

struct PixelCase {
    int X, Y;
    Colour Expected;
};

// Checks each listed pixel separately, so a failure names its coordinates and the remaining pixels
// are still checked.
void ExpectPixels(const RasterCanvas& canvas, std::initializer_list<PixelCase> cases)
{
    for (const PixelCase& c : cases)
        EXPECT_EQ(canvas.Pixel(c.X, c.Y), c.Expected) << "pixel (" << c.X << ", " << c.Y << ")";
}

TEST_F(EditPicture, StartFlagsShowOnlyMainObjectAndEntities)
{
    // Default settings draw only the main object and the entity outlines: no grid, axes, ruler,
    // preview or numbers.
    Square(50);
    // The 0.5 map is a contraction. Its top edge lies at world y 0.5 × -50 = -25, which is pixel
    // row 743, in column 200 + 1024 = 1224.
    AddEntity(0.5f, 0, 0, 0.5f, 200, 0);
    Redraw();
    const auto counts = Histogram();
    // Three colours: the white background, the main object and the contraction colour of the
    // half-size entity.
    EXPECT_EQ(counts.size(), 3u);
    EXPECT_GT(counts.at(kMainObjectColour), 0);
    EXPECT_GT(counts.at(kContractionColour), 0);
    EXPECT_TRUE(hook.Texts.empty());
    // The main object's pen is three pixels wide, the entity's one.
    ExpectPixels(canvas, {{1024, 717, kMainObjectColour},
                          {1024, 718, kMainObjectColour},
                          {1024, 719, kMainObjectColour},
                          {1024, 720, kWhite},
                          {1224, 743, kContractionColour},
                          {1224, 742, kWhite},
                          {1224, 744, kWhite}});
}

TEST_F(EditPicture, RedrawClearsEveryPixelIncludingLastColumnAndRow)
{
    // Dirty pixels in the last column, the last row and the corner check that the clear reaches
    // the very last pixel.
    canvas.SetPixel(2047, 100, kBlack);
    canvas.SetPixel(100, 1535, kBlack);
    canvas.SetPixel(2047, 1535, kBlack);
    Redraw();
    EXPECT_EQ(Histogram(), (std::map<Colour, int>{{kWhite, kPictureWidth * kPictureHeight}}));
}

TEST_F(EditPicture, GridStartsTenPixelsFromTheCentreAndSkipsTheAxes)
{
    // Grid dots are single pixels at the origin pixel (1023, 767) offset by ±(10 + n × step) on
    // each axis. With step 50 the nearest dots lie at ±10 and the next at ±60 (1083, 827, 963,
    // 707). An offset of 0 never occurs, so the axes get no dots.
    scene.Settings.ShowGrid = true;
    scene.Settings.GridStep = 50;
    Redraw();
    ExpectPixels(canvas, {{1033, 777, kGridColour},
                          {1013, 777, kGridColour},
                          {1033, 757, kGridColour},
                          {1013, 757, kGridColour},
                          {1083, 777, kGridColour},
                          {1033, 827, kGridColour},
                          {963, 707, kGridColour},
                          {1023, 767, kWhite},
                          {1023, 777, kWhite},
                          {1033, 767, kWhite},
                          {1034, 777, kWhite},
                          {1058, 777, kWhite}});
    // b = 10, 60, ..., 760 (16 rows each way), c = 10, 60, ..., 1010 (21 columns each way).
    EXPECT_EQ(Histogram().at(kGridColour), 4 * 16 * 21);
}

TEST_F(EditPicture, GridCountFollowsTheStep)
{
    scene.Settings.ShowGrid = true;
    // For step 16, rows 10, 26, ..., 762 give 48 and columns 10, ..., 1018 give 64. The factor 4
    // counts the four sign quadrants.
    for (const auto& [step, rows, columns] : {std::tuple{3, 253, 338}, {16, 48, 64}, {50, 16, 21}}) {
        scene.Settings.GridStep = step;
        Redraw();
        EXPECT_EQ(Histogram().at(kGridColour), 4 * rows * columns) << step;
    }
}

TEST_F(EditPicture, AxesWithTicksAndOriginLabel)
{
    scene.Settings.ShowAxes = true;
    // The axes cross at pixel (1023, 767) and have ticks every 10 pixels, each seven pixels long:
    // 764 to 770 across the horizontal axis and 1020 to 1026 across the vertical one. There are
    // 100 ticks to each side and 73 up and down.
    Redraw();
    ExpectPixels(canvas, {
                             {0, 767, kBlack},    {2046, 767, kBlack},  {2047, 767, kWhite},  // line without end pixel
                             {1023, 0, kBlack},   {1023, 1534, kBlack}, {1023, 1535, kWhite}, {1033, 763, kWhite},
                             {1033, 764, kBlack}, {1033, 770, kBlack},  {1033, 771, kWhite},  {23, 764, kBlack},
                             {2023, 770, kBlack}, {13, 764, kWhite},  // i = 100 both ways
                             {1019, 757, kWhite}, {1020, 757, kBlack},  {1026, 757, kBlack},  {1027, 757, kWhite},
                             {1020, 37, kBlack},  {1026, 1497, kBlack}, {1020, 27, kWhite},  // i = 73 both ways
                         });
    // The origin label is the only text; it sits one pixel right of and below the axis crossing,
    // at (1024, 768).
    ASSERT_EQ(hook.Texts.size(), 1u);
    EXPECT_EQ(hook.Texts[0], (TTextRecord{1024, 768, "[0,0]", kBlack, BrushStyle::Solid}));
}

TEST_F(EditPicture, RulerAlongTopAndLeftEdges)
{
    // The ruler draws lines at rows 0 and 20 along the top and at columns 0 and 20 down the left,
    // stopping short of the last pixel like the axes. Tick lengths vary with position: at x 40 the
    // tick spans rows 2 to 17, at x 35 rows 5 to 14, and the left ruler repeats this on columns.
    scene.Settings.ShowRuler = true;
    Redraw();
    ExpectPixels(
        canvas, {
                    {0, 0, kRulerColour},    {2046, 0, kRulerColour},  {2047, 0, kWhite},      {2046, 20, kRulerColour},
                    {0, 1534, kRulerColour}, {20, 1534, kRulerColour}, {20, 1535, kWhite},     {40, 1, kWhite},
                    {40, 2, kRulerColour},   {40, 17, kRulerColour},   {40, 18, kWhite},       {35, 4, kWhite},
                    {35, 5, kRulerColour},   {35, 14, kRulerColour},   {35, 15, kWhite},       {45, 10, kRulerColour},
                    {30, 10, kRulerColour},  {25, 10, kWhite},         {52, 10, kWhite},       {2000, 2, kRulerColour},
                    {2005, 5, kRulerColour}, {2012, 10, kWhite},       {2, 40, kRulerColour},  {17, 40, kRulerColour},
                    {18, 40, kWhite},        {5, 35, kRulerColour},    {14, 45, kRulerColour}, {10, 25, kWhite},
                    {10, 52, kWhite},        {10, 1490, kRulerColour}, {10, 1533, kWhite},     {10, 1530, kRulerColour},
                });
}

TEST_F(EditPicture, PreviewOfTheIdentityAloneIsOnePixel)
{
    // With the main object hidden, only the preview draws. Slot 1 is the identity, so the walk
    // never leaves (0, 0) and sets one black pixel at (1023, 767). The seed comparison shows the
    // preview takes exactly 5001 random numbers.
    Square(50);
    scene.Settings.ShowResultingIfs = true;
    scene.Settings.ShowMainObject = false;
    Redraw();
    EXPECT_EQ(Histogram(), (std::map<Colour, int>{{kWhite, kPictureWidth * kPictureHeight - 1}, {kBlack, 1}}));
    EXPECT_EQ(canvas.Pixel(1023, 767), kBlack);
    TRandom after5001;
    for (int i = 0; i < 5001; ++i) after5001.Next();
    EXPECT_EQ(random.Seed, after5001.Seed);
}

TEST_F(EditPicture, PreviewChoosesEverySlotAlikeAndIgnoresProbabilities)
{
    scene.Settings.ShowResultingIfs = true;
    // EntityCount 1 puts the point map into slot 2, with slot 1 left as the identity.
    scene.EntityCount = 1;
    // A map onto one point: the walk sits at (0, 0) until slot 2 is chosen, then stays at (50, -20).
    TEntity& point = AddEntity(0, 0, 0, 0, 50, -20);
    // If probabilities were used, slot 2 would never be chosen; the black pixel at (1073, 747)
    // shows it is chosen anyway.
    point.Probability = 0.0f;
    Redraw();
    EXPECT_EQ(canvas.Pixel(1073, 747), kBlack);
    EXPECT_EQ(canvas.Pixel(1074, 748), kWhite);
    // At most two pixels are set: the origin and the fixed point.
    EXPECT_LE(Histogram().at(kBlack), 2);
}

TEST_F(EditPicture, PreviewClampsThePointToFiveThousand)
{
    // Slot 2 blows the point up along the diagonal; slot 3 brings back a tenth.
    // Clamped at 5000 that tenth is exactly (500, 500).
    scene.Settings.ShowResultingIfs = true;
    scene.EntityCount = 1;
    // Pixel (1523, 1267) is (500, 500) added to the preview origin (1023, 767); a positive world y
    // moves down the picture here.
    AddEntity(10, 0, 0, 10, 1, 1);
    AddEntity(0.1f, 0, 0, 0.1f, 0, 0);
    Redraw();
    EXPECT_EQ(canvas.Pixel(1523, 1267), kBlack);
}

TEST_F(EditPicture, PreviewOverflowEndsTheRedrawKeepingWhatIsDrawn)
{
    Square(50);
    scene.Settings.ShowAxes = true;
    scene.Settings.ShowResultingIfs = true;
    AddEntity(1e38f, 0, 0, 1, 1, 0);  // 1e38 times the clamped 5000 is no float
    // The fault propagates out of DrawEditPicture. The axes, drawn before the preview, stay on the
    // canvas, while the main object, drawn after it, is missing.
    try {
        Redraw();
        FAIL() << "no fault";
    } catch (const FloatFault& fault) {
        EXPECT_STREQ(fault.what(), "Floating point overflow.");
    }
    EXPECT_EQ(canvas.Pixel(500, 767), kBlack);   // the axes stay
    EXPECT_EQ(canvas.Pixel(1024, 718), kWhite);  // the main object never came
}

TEST_F(EditPicture, EntitiesColouredByClassWithNumbers)
{
    // A half side of 20 keeps the three entity outlines apart. ShowPointNumbers labels the
    // vertices and ShowTransformNumbers labels the entities.
    Square(20);
    scene.Settings.ShowPointNumbers = true;
    scene.Settings.ShowTransformNumbers = true;
    AddEntity(0.5f, 0, 0, 0.5f, 100, 0).Color = 0x00FF00;  // contraction; its own colour is not used
    AddEntity(1, 0, 0, 1, 0, 100);                         // a pure move: symmetry
    // The top edge of this map is 2 × -20 - 7 = -47, which is row 721, in column 1024 - 200 = 824.
    AddEntity(2, 0, 0, 2, -200, -7);                       // extraction
    Redraw();
    // Top edges of the three outlines.
    ExpectPixels(canvas,
                 {{1124, 758, kContractionColour}, {1024, 848, kSymmetryColour}, {824, 721, kExtractionColour}});
    // The ellipse around entity 1 (centre (100, 0)): outline only, navy.
    EXPECT_EQ(canvas.Pixel(1124 + 3, 765), kEntityNumberColour);
    // A pixel inside the ellipse stays white: the ellipse has no fill.
    EXPECT_EQ(canvas.Pixel(1124 + 3, 773), kWhite);

    // Text records in drawing order: the main object's vertex labels, then each entity's vertex
    // labels, then the entity numbers. Comparing the whole vector also checks this order.
    std::vector<TTextRecord> expected;
    for (int j = 1; j <= 4; ++j)  // main object: green, right of and above each vertex
        expected.push_back({scene.VertexX[j] + 1028, scene.VertexY[j] + 764, std::to_string(j), kPointNumberColour,
                            BrushStyle::Solid});
    // Images of the square's vertices under each map. For entity 3: 2 × -20 - 200 = -240 and 2 ×
    // -20 - 7 = -47. The labels sit 4 pixels left of and below each image, hence the offsets 1020
    // and 772.
    const int imageX[3][4] = {{90, 110, 110, 90}, {-20, 20, 20, -20}, {-240, -160, -160, -240}};
    const int imageY[3][4] = {{-10, -10, 10, 10}, {80, 80, 120, 120}, {-47, -47, 33, 33}};
    for (int k = 0; k < 3; ++k)  // entities: black, left of and below each vertex
        for (int j = 0; j < 4; ++j)
            expected.push_back(
                {imageX[k][j] + 1020, imageY[k][j] + 772, std::to_string(j + 1), kBlack, BrushStyle::Solid});
    // With four symmetric vertices, the mean image of each map is its translation.
    const int centreX[3] = {100, 0, -200}, centreY[3] = {0, 100, -7};
    for (int k = 0; k < 3; ++k)  // entity numbers 1..N-1 at the mean of the images
        expected.push_back(
            {centreX[k] + 1024, centreY[k] + 768, std::to_string(k + 1), kEntityNumberColour, BrushStyle::Clear});
    EXPECT_EQ(hook.Texts, expected);
}

TEST_F(EditPicture, EntityCentreTruncatesTowardsZero)
{
    // Three vertices with sums -3 and 5 give means of exactly -1 and 5/3. The 5/3 truncates to 1
    // rather than rounding to 2, so the label lands at (1024 - 1, 768 + 1).
    scene.VertexCount = 0;
    scene.AddVertex(0, 0);
    scene.AddVertex(-3, 0);
    scene.AddVertex(0, 5);
    scene.EntityCount = 1;
    scene.Settings.ShowTransformNumbers = true;
    AddEntity(1, 0, 0, 1, 0, 0);
    Redraw();
    ASSERT_EQ(hook.Texts.size(), 1u);  // sums (-3, 5) over 3 vertices: (-1, 1)
    EXPECT_EQ(hook.Texts[0].X, 1023);
    EXPECT_EQ(hook.Texts[0].Y, 769);
}

TEST_F(EditPicture, NoVerticesDrawsNoOutlineAndNoNumber)
{
    // Three slots but no vertices: the picture is all white and there are no labels, even with
    // both number flags on.
    scene.EntityCount = 3;
    scene.Settings.ShowTransformNumbers = true;
    scene.Settings.ShowPointNumbers = true;
    Redraw();
    EXPECT_EQ(Histogram().size(), 1u);
    EXPECT_TRUE(hook.Texts.empty());
}

TEST_F(EditPicture, LayersInOrderLaterCoveringEarlier)
{
    // The main object's three-pixel top edge at y = -100 covers a grid row.
    Square(100);
    // Step 10 puts grid dots on many rows. Row 767 - 120 lies outside the square and keeps its
    // dot, while row 767 - 100 is covered by the square's edge.
    scene.Settings.ShowGrid = true;
    scene.Settings.GridStep = 10;
    scene.Settings.ShowAxes = true;
    Redraw();
    EXPECT_EQ(canvas.Pixel(1023 + 30, 767 - 120), kGridColour);
    EXPECT_EQ(canvas.Pixel(1023 + 30, 767 - 100), kMainObjectColour);
    // Column 1023 is the vertical axis. The main object's edge, drawn later, covers it, while 200
    // above the origin the axis is still black.
    EXPECT_EQ(canvas.Pixel(1023, 768 - 100), kMainObjectColour);  // over the axis
    EXPECT_EQ(canvas.Pixel(1023, 768 - 200), kBlack);
}

}  // namespace
}  // namespace tramelo
