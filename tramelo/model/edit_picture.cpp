/*
 * Paints the edit window's picture onto a RasterCanvas. DrawEditPicture clears it to white, then
 * calls each Show layer whose scene flag is set. World coordinates become pixels by adding the
 * origin offsets through clamping helpers, so scene values cannot overflow int arithmetic. The
 * outline and number layers draw slots 2 to EntityCount as the rounded images of the main object's
 * vertices under each slot's map. The preview layer plots a random orbit under the maps of all
 * live slots.
 */
#include "model/edit_picture.h"

#include <algorithm>
#include <cmath>

#include "model/affine_map.h"
#include "model/float_fault.h"
#include "model/number_text.h"
#include "model/probabilities.h"
#include "model/rounding.h"

namespace tramelo {

namespace {
// Far beyond the picture yet safe to add picture offsets to.
constexpr long long kCoordinateLimit = 1LL << 29;

// The clamp runs on the long long sum, so a world X of 2^40 plus the origin comes out as 536870912
// instead of wrapping, and the canvas just receives a far-off point.
int ClampCoordinate(long long value)
{
    return static_cast<int>(std::clamp(value, -kCoordinateLimit, kCoordinateLimit));
}

// Picture pixel of a world coordinate, kept inside the int range so that
// absurd coordinates from a file cannot overflow the arithmetic.
int PictureX(long long worldX) { return ClampCoordinate(worldX + kOriginX); }
int PictureY(long long worldY) { return ClampCoordinate(worldY + kOriginY); }

// The grid, the axes and the preview are centred one pixel left of and above
// the origin's pixel.
constexpr int kCentreX = kOriginX - 1;
constexpr int kCentreY = kOriginY - 1;
}  // namespace

// Only the preview layer advances the random generator, so a redraw with ShowResultingIfs off, or
// with no live slot, leaves it unchanged.
void DrawEditPicture(const TScene& scene, RasterCanvas& canvas, TRandom& random)
{
    // The whole picture, last column and row included: a clear that left them
    // would keep stale pixels of earlier drawings there for good.
    canvas.SetPenMode(PenMode::Copy);
    canvas.SetPenColour(kWhite);
    canvas.SetBrushColour(kWhite);
    canvas.SetBrushStyle(BrushStyle::Solid);
    canvas.Fill(kWhite);

    const TSceneSettings& s = scene.Settings;
    if (s.ShowGrid) ShowMrizku(scene, canvas);
    if (s.ShowAxes) ShowOsy(canvas);
    if (s.ShowRuler) ShowPravitko(canvas);
    if (s.ShowResultingIfs) ShowVyslednyIFS(scene, canvas, random);
    if (s.ShowMainObject) ShowHlavniObjekt(scene, canvas);
    if (s.ShowOutlines) ShowTransformace(scene, canvas);
    if (s.ShowTransformNumbers) ShowCislaTransformaci(scene, canvas);
}

void ShowMrizku(const TScene& scene, RasterCanvas& canvas)
{
    const int step = scene.Settings.GridStep;
    if (step < 1) return;  // a step that never advances would never end
    // Dots start 10 pixels from the centre and repeat every step, mirrored into all four
    // quadrants; with step 20 they sit at offsets 10, 30, 50 and so on. The strict bounds keep
    // each mirrored pixel between 1 and twice the centre minus 1.
    for (int b = 10; b < kCentreY; b += step) {
        for (int c = 10; c < kCentreX; c += step) {
            canvas.SetPixel(kCentreX + c, kCentreY + b, kGridColour);
            canvas.SetPixel(kCentreX - c, kCentreY + b, kGridColour);
            canvas.SetPixel(kCentreX + c, kCentreY - b, kGridColour);
            canvas.SetPixel(kCentreX - c, kCentreY - b, kGridColour);
        }
    }
}

void ShowOsy(RasterCanvas& canvas)
{
    canvas.SetPenColour(kBlack);
    canvas.Line(0, kCentreY, kPictureWidth - 1, kCentreY);
    canvas.Line(kCentreX, 0, kCentreX, kPictureHeight - 1);
    canvas.SetFontColour(kBlack);
    canvas.TextOut(kOriginX, kOriginY, "[0,0]");
    // Ticks every 10 pixels, 101 per side reaching 1000 pixels out, each from 3 above to 4 below
    // the axis; the vertical axis gets 74 per side, reaching 730.
    for (int i = 0; i <= 100; ++i) {
        canvas.Line(kCentreX + 10 * i, kCentreY - 3, kCentreX + 10 * i, kCentreY + 4);
        canvas.Line(kCentreX - 10 * i, kCentreY - 3, kCentreX - 10 * i, kCentreY + 4);
    }
    for (int i = 0; i <= 73; ++i) {
        canvas.Line(kCentreX - 3, kCentreY - 10 * i, kCentreX + 4, kCentreY - 10 * i);
        canvas.Line(kCentreX - 3, kCentreY + 10 * i, kCentreX + 4, kCentreY + 10 * i);
    }
}

void ShowPravitko(RasterCanvas& canvas)
{
    canvas.SetPenColour(kRulerColour);
    // Lines at 0 and 20 bound a band along the top and left edges. Long ticks run every 20 pixels
    // from 40 on, with short ticks 5 and 10 before and 5 after: a = 40 gives short ticks at 30, 35
    // and 45.
    canvas.Line(0, 0, kPictureWidth - 1, 0);
    canvas.Line(0, 20, kPictureWidth - 1, 20);
    canvas.Line(0, 0, 0, kPictureHeight - 1);
    canvas.Line(20, 0, 20, kPictureHeight - 1);
    for (int i = 2; i <= 200; ++i) {
        const int a = 20 * i;
        canvas.Line(a, 2, a, 18);
        for (int x : {a - 5, a + 5, a - 10}) canvas.Line(x, 5, x, 15);
    }
    for (int i = 2; i <= 150; ++i) {
        const int a = 20 * i;
        canvas.Line(2, a, 18, a);
        for (int y : {a - 5, a + 5, a - 10}) canvas.Line(5, y, 15, y);
    }
}

// Each step applies the map of slot 1 plus floor(Next() * n) to the current point, starting at the
// world origin; with n = 4 and Next() returning 0.6, that is slot 3.
void ShowVyslednyIFS(const TScene& scene, RasterCanvas& canvas, TRandom& random)
{
    const int n = scene.EntityCount;
    if (n < 1) return;
    float x = 0.0f;
    float y = 0.0f;
    for (int i = 0; i <= 5000; ++i) {
        // Every live slot equally likely, the main object's identity included.
        const int k = 1 + static_cast<int>(std::floor(random.Next() * n));
        const TEntity& e = scene.Entities[k];
        // The old coordinates are kept so the new y is computed from the old x, not from the x
        // just updated.
        const long double ox = x;
        const long double oy = y;
        x = std::clamp(ToFloat(e.A11 * ox + e.A12 * oy + e.TX), -5000.0f, 5000.0f);
        y = std::clamp(ToFloat(e.A21 * ox + e.A22 * oy + e.TY), -5000.0f, 5000.0f);
        // Points for i = 0 to 10 are computed but not plotted, so 4990 of the 5001 points reach
        // the canvas.
        if (i > 10) canvas.SetPixel(RoundHalfEven(x) + kCentreX, RoundHalfEven(y) + kCentreY, kBlack);
    }
}

void ShowHlavniObjekt(const TScene& scene, RasterCanvas& canvas)
{
    const int n = scene.VertexCount;
    if (n < 1) return;
    canvas.SetPenColour(kMainObjectColour);
    canvas.SetPenWidth(3);
    canvas.SetPenMode(PenMode::Copy);
    canvas.SetFontColour(kPointNumberColour);
    canvas.MoveTo(PictureX(scene.VertexX[1]), PictureY(scene.VertexY[1]));
    for (int j = 1; j <= n; ++j) canvas.LineTo(PictureX(scene.VertexX[j]), PictureY(scene.VertexY[j]));
    canvas.LineTo(PictureX(scene.VertexX[1]), PictureY(scene.VertexY[1]));
    canvas.SetPenWidth(1);
    if (!scene.Settings.ShowPointNumbers) return;
    for (int j = 1; j <= n; ++j)
        canvas.TextOut(PictureX(scene.VertexX[j] + 4LL), PictureY(scene.VertexY[j] - 4LL), FormatInt(j));
}

namespace {
Colour ClassColour(const TScene& scene, int k)
{
    switch (Classify(scene, k)) {
    case -1: return kContractionColour;
    case 0: return kSymmetryColour;
    default: return kExtractionColour;
    }
}

void ImagesOfMainObject(const TScene& scene, int k, TIntPoint* images)
{
    for (int j = 1; j <= scene.VertexCount; ++j)
        images[j] = RoundedImageOf(scene.Entities[k], scene.VertexX[j], scene.VertexY[j]);
}
}  // namespace

void ShowTransformace(const TScene& scene, RasterCanvas& canvas)
{
    const int n = scene.VertexCount;
    canvas.SetPenWidth(1);
    canvas.SetPenMode(PenMode::Copy);
    canvas.SetFontColour(kBlack);
    if (n < 1) return;
    TIntPoint images[kMaxVertices + 1];
    for (int k = 2; k <= scene.EntityCount; ++k) {
        canvas.SetPenColour(ClassColour(scene, k));
        ImagesOfMainObject(scene, k, images);
        canvas.MoveTo(PictureX(images[1].X), PictureY(images[1].Y));
        for (int j = 1; j <= n; ++j) canvas.LineTo(PictureX(images[j].X), PictureY(images[j].Y));
        canvas.LineTo(PictureX(images[1].X), PictureY(images[1].Y));
    }
    if (!scene.Settings.ShowPointNumbers) return;
    // Labels go 4 left and 4 below each image, opposite to the main object's labels. The images
    // are recomputed because the array holds one slot at a time.
    for (int k = 2; k <= scene.EntityCount; ++k) {
        ImagesOfMainObject(scene, k, images);
        for (int j = 1; j <= n; ++j)
            canvas.TextOut(PictureX(images[j].X - 4LL), PictureY(images[j].Y + 4LL), FormatInt(j));
    }
}

void ShowCislaTransformaci(const TScene& scene, RasterCanvas& canvas)
{
    const int n = scene.VertexCount;
    canvas.SetPenColour(kEntityNumberColour);
    canvas.SetFontColour(kEntityNumberColour);
    canvas.SetBrushStyle(BrushStyle::Clear);
    if (n < 1) return;  // no vertex, no centre to put a number at
    TIntPoint images[kMaxVertices + 1];
    for (int k = 2; k <= scene.EntityCount; ++k) {
        ImagesOfMainObject(scene, k, images);
        long long sumX = 0;
        long long sumY = 0;
        for (int j = 1; j <= n; ++j) {
            sumX += images[j].X;
            sumY += images[j].Y;
        }
        // Example: image X values 10, 21 and -5 sum to 26, and 26 / 3 gives 8; a sum of -7 over 2
        // vertices gives -3.
        const long long cx = sumX / n;  // truncated towards zero
        const long long cy = sumY / n;
        // The ellipse spans from 5 left and 3 above to 11 right and 14 below the text anchor. The
        // number shown is k - 1, so slot 2 is labelled 1.
        canvas.Ellipse(PictureX(cx - 5), PictureY(cy - 3), PictureX(cx + 11), PictureY(cy + 14));
        canvas.TextOut(PictureX(cx), PictureY(cy), FormatInt(k - 1));
    }
}

}  // namespace tramelo
