#include "model/attractor_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "model/float_fault.h"
#include "model/probabilities.h"
#include "model/rounding.h"

namespace tramelo {

namespace {

using Ld = long double;

// Expressions are evaluated in extended precision and rounded once, when
// stored into a variable of the selected precision; a store that no longer
// fits is an overflow. Inline and checked on the stored value: the extended
// operands are finite, so only the store itself can fail, and passing long
// doubles through memory to a checking routine would cost more than the walk.
template <typename T>
inline T StoreAs(Ld value)
{
    const T stored = static_cast<T>(value);
    if (std::isinf(stored)) throw FloatFault(FloatFaultKind::Overflow);
    if (std::isnan(stored)) throw FloatFault(FloatFaultKind::Invalid);
    return stored;
}

template <typename T>
bool OutOfRange(T v)
{
    return v < -kPointRange || v > kPointRange;
}

template <typename T>
TDrawResult Iterate(const TScene& scene, const TDrawOptions& options, RasterCanvas& picture, TPrompts& prompts,
                    TRandom& random)
{
    TDrawResult result;
    const int last = std::min<int>(scene.EntityCount, kMaxSlots);
    const int maxIterations = scene.Settings.MaxIterations;
    const int startIterations = scene.Settings.StartIterations;
    const Ld zoom = scene.OutputZoom, panX = scene.OutputPanX, panY = scene.OutputPanY;
    Colour counter = 0;
    T x = 0, y = 0;
    for (int i = 0; i <= maxIterations; ++i) {
        // The first slot from 2 on whose running sum exceeds r; the last slot
        // takes what the others leave over, as if its probability were 1.
        const T r = StoreAs<T>(random.Next());
        int k = 2;
        T sum = 0;
        for (; k < last; ++k) {
            sum = StoreAs<T>(static_cast<Ld>(sum) + scene.Entities[k].Probability);
            if (!(sum <= r)) break;
        }
        const TEntity& e = scene.Entities[k];
        const Ld ox = x, oy = y;
        x = StoreAs<T>(e.A11 * ox + e.A12 * oy + e.TX);
        y = StoreAs<T>(e.A21 * ox + e.A22 * oy + e.TY);

        if (i > startIterations) {
            float X = StoreAs<float>(x), Y = StoreAs<float>(y);
            if (options.TransformEnabled) {
                const TTransformedPoint t = Trans(options.Transform, X, Y);
                X = t.X;
                Y = t.Y;
            }
            const std::int32_t px = RoundHalfEven(X * zoom + panX);
            const std::int32_t py = RoundHalfEven(Y * zoom + panY);
            if (options.CheckMode == ckOutputOnly && (OutOfRange(px) || OutOfRange(py))) {
                prompts.Error(kGenerationError);
                result.RangeError = true;
                return result;
            }
            Colour colour = kBlack;
            if (options.ColourMode == cmCounter)
                colour = ++counter;
            else if (options.ColourMode == cmEntityColour)
                colour = e.Color;
            const std::int64_t column = std::int64_t{px} + kOriginX;
            const std::int64_t row = std::int64_t{py} + kOriginY;
            if (column >= 0 && row >= 0 && column < picture.Width() && row < picture.Height())
                picture.SetPixel(static_cast<int>(column), static_cast<int>(row), colour);
            ++result.Plotted;
        }

        if (OutOfRange(x) || OutOfRange(y)) {
            if (options.CheckMode == ckAlways) {
                prompts.Error(kGenerationError);
                result.RangeError = true;
            }
            break;
        }
    }
    return result;
}

}  // namespace

TDrawResult DrawAttractor(TScene& scene, const TDrawOptions& options, RasterCanvas& picture, TPrompts& prompts,
                          TRandom& random)
{
    RecomputeProbabilities(scene);
    NormaliseProbabilities(scene);

    picture.SetPenColour(kWhite);
    picture.SetBrushColour(kWhite);
    picture.SetBrushStyle(BrushStyle::Solid);
    picture.FillRect(0, 0, kPictureWidth - 1, kPictureHeight - 1);

    if (scene.EntityCount < 2) return {};
    switch (options.Arithmetic) {
    case arDouble: return Iterate<double>(scene, options, picture, prompts, random);
    case arExtended: return Iterate<long double>(scene, options, picture, prompts, random);
    default: return Iterate<float>(scene, options, picture, prompts, random);
    }
}

}  // namespace tramelo
