#pragma once
// The edit window's picture: 2048 x 1536 pixels, world origin at pixel
// (1024, 768), one world unit per pixel.  DrawEditPicture is the full redraw
// (white, then every layer whose display flag is on, in a fixed order so later
// layers cover earlier ones); the layers are public for tests and the tools.
#include "model/random_generator.h"
#include "model/raster_canvas.h"
#include "model/scene.h"

namespace tramelo {

constexpr Colour kGridColour = 0x800080;          // purple
constexpr Colour kRulerColour = 0x008000;         // green
constexpr Colour kMainObjectColour = 0x0000FF;    // red
constexpr Colour kPointNumberColour = 0x008000;   // green
constexpr Colour kContractionColour = 0xFF0000;   // blue
constexpr Colour kSymmetryColour = 0xFF00FF;      // fuchsia
constexpr Colour kExtractionColour = 0x000080;    // maroon
constexpr Colour kEntityNumberColour = 0x800000;  // navy

// White, then grid, axes, ruler, preview, main object, entities and entity
// numbers as the scene's flags ask.  The canvas keeps the pen, brush and font
// colour the last layer left (the first-point label of an edit uses them).
void DrawEditPicture(const TScene& scene, RasterCanvas& canvas, TRandom& random);

void ShowMrizku(const TScene& scene, RasterCanvas& canvas);
void ShowOsy(RasterCanvas& canvas);
void ShowPravitko(RasterCanvas& canvas);
void ShowVyslednyIFS(const TScene& scene, RasterCanvas& canvas, TRandom& random);
void ShowHlavniObjekt(const TScene& scene, RasterCanvas& canvas);
void ShowTransformace(const TScene& scene, RasterCanvas& canvas);
void ShowCislaTransformaci(const TScene& scene, RasterCanvas& canvas);

}  // namespace tramelo
