#pragma once
// The output window's drawing of the attractor by random iteration into the
// 2048 x 1536 picture: probabilities recomputed and normalised, the picture
// cleared, then one pixel per point after the run-in, optionally through the
// output transformation, in the precision and colours the options choose.
#include "model/output_transform.h"
#include "model/prompts.h"
#include "model/random_generator.h"
#include "model/raster_canvas.h"
#include "model/scene.h"

namespace tramelo {

inline constexpr const char* kGenerationError = "Chyba při generování fraktálu!";
// The range every IFS point (and, in check mode 2, every pixel offset) must keep.
constexpr int kPointRange = 2000;

// Items of the options dialog's radio groups.
enum TColourMode { cmBlack = 0, cmCounter = 1, cmEntityColour = 2 };  // BarvyIFS
enum TCheckMode { ckAlways = 0, ckNever = 1, ckOutputOnly = 2 };      // Kontroly
enum TArithmetic { arFloat = 0, arDouble = 1, arExtended = 2 };       // Aritmetika

struct TDrawOptions {
    int ColourMode = cmBlack;
    int CheckMode = ckAlways;
    int Arithmetic = arFloat;
    bool TransformEnabled = false;     // PovolitTransformace on "Ano"
    TOutputTransformParams Transform;  // used only when enabled
};

struct TDrawResult {
    int Plotted = 0;          // points plotted (pixels outside the picture included)
    bool RangeError = false;  // kGenerationError was shown
};

// Draws the attractor of `scene` into `picture` (2048 x 1536). Recomputes
// and normalises the probabilities; the last slot is chosen with whatever
// the others leave over, without storing 1.0 into it. A range error is shown
// through `prompts`; a FloatFault ends the drawing and propagates, keeping
// the pixels already set.
TDrawResult DrawAttractor(TScene& scene, const TDrawOptions& options, RasterCanvas& picture, TPrompts& prompts,
                          TRandom& random = SharedRandom());

}  // namespace tramelo
