/*
 * Classifies each entity's affine map by its determinant, measures it by the scene's probability
 * method and turns the results into probabilities. RecomputeProbabilities runs ComputeRawWeights,
 * which fills scene.Weights (main-object measures, RawWeights, WeightSum), and copies the raw
 * weights into the Probability fields. NormaliseProbabilities then divides by the WeightSum of
 * that run, so it must come after. Weights cover slots 2 to N, while CountClasses and
 * AnyProbabilityPositive start at slot 1.
 */
#include "model/probabilities.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "model/affine_map.h"
#include "model/float_fault.h"

namespace tramelo {

const char* const kProbabilityMethodCaptions[kProbabilityMethodCount] = {
    "Hodnoty (velikosti) kontrakce",
    "Poměru obsahů jednotlivých objektů",
    "Poměru obsahů opsaných obdélníků (bounding box)",
    "Poměru obsahů opsaných kružnic (bounding circle)",
    "Poměrů délek transformovaných úseček",
    "Uživatelem zadaná pravděpodobnost",
    "Uniformní rozdělení pravděpodobnosti",
};

namespace {

constexpr long double kTwoPi = 6.283185307179586477L;

// Shoelace over points 1..n of `at`, closing edge from n back to 1.
template <typename PointAt>
long double ShoelaceArea(int n, PointAt at)
{
    // n = 1 gives 0, because the closing edge joins the point to itself. Example: (0,0), (4,0),
    // (0,3) sum to 12, giving an area of 6.
    if (n < 1) return 0.0L;
    long double sum = 0.0L;
    TRealPoint p = at(1);
    for (int i = 1; i < n; ++i) {
        const TRealPoint q = at(i + 1);
        sum += p.X * q.Y - q.X * p.Y;
        p = q;
    }
    const TRealPoint first = at(1);
    sum += p.X * first.Y - first.X * p.Y;
    return 0.5L * std::fabs(sum);
}

// Box area and circle radius of integer points.  The extremes start from
// the first point, which equals starting from +-100000 for every coordinate
// a picture can hold and stays right beyond it.
struct TOutlineMeasures {
    long double boxArea;
    long double radius;  // largest distance from the mean point
};

// Needs n >= 1: it reads points[0] and divides by n. ComputeRawWeights returns early when there
// are no vertices. Example: square (0,0), (2,0), (2,2), (0,2) gives box 4, mean (1,1) and radius
// sqrt(2).
TOutlineMeasures MeasureOutline(const TIntPoint* points, int n)
{
    std::int32_t minX = points[0].X, maxX = minX, minY = points[0].Y, maxY = minY;
    long long sumX = 0, sumY = 0;
    for (int i = 0; i < n; ++i) {
        const auto [x, y] = points[i];
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
        sumX += x;
        sumY += y;
    }
    const long double meanX = static_cast<long double>(sumX) / n;
    const long double meanY = static_cast<long double>(sumY) / n;
    // the root is monotonic: the root of the largest square is the largest root
    long double square = 0.0L;
    for (int i = 0; i < n; ++i) {
        const long double dx = points[i].X - meanX, dy = points[i].Y - meanY;
        square = std::max(square, dx * dx + dy * dy);
    }
    const long double box = (static_cast<long double>(maxX) - minX) * (static_cast<long double>(maxY) - minY);
    return {box, std::sqrt(square)};
}

using TOutline = std::array<TIntPoint, kMaxVertices>;

TOutlineMeasures MeasureMainObject(const TScene& scene)
{
    TOutline points;
    // Scene vertices are numbered from 1 and copied from index 0; VertexCount must fit
    // kMaxVertices.
    for (int i = 1; i <= scene.VertexCount; ++i) points[i - 1] = {scene.VertexX[i], scene.VertexY[i]};
    return MeasureOutline(points.data(), scene.VertexCount);
}

TOutlineMeasures MeasureRoundedImage(const TScene& scene, const TEntity& e)
{
    TOutline points;
    // Box and circle use the integer RoundedImageOf points, while ImageArea uses the unrounded
    // ImageOf.
    for (int i = 1; i <= scene.VertexCount; ++i) points[i - 1] = RoundedImageOf(e, scene.VertexX[i], scene.VertexY[i]);
    return MeasureOutline(points.data(), scene.VertexCount);
}

// A zero main-object measure becomes 1, so the ratios in ContractionWeight are never divided by 0.
float NonZeroOrOne(float measure) { return measure == 0.0f ? 1.0f : measure; }

// Raw weight of a contraction under methods 0..4 and 6.
long double ContractionWeight(const TScene& scene, int k, int method)
{
    const TEntity& e = scene.Entities[k];
    const TWeightState& w = scene.Weights;
    switch (method) {
    case pmDeterminant: return AbsoluteDeterminant(scene, k);
    case pmArea: return CheckedDivide(ImageArea(scene, k), w.MainObjectArea);
    case pmBoundingBox: return CheckedDivide(MeasureRoundedImage(scene, e).boxArea, w.MainObjectBoxArea);
    // MainObjectCircle stores 2π times the main radius, so this ratio equals the ratio of the two
    // radii.
    case pmBoundingCircle: return CheckedDivide(kTwoPi * MeasureRoundedImage(scene, e).radius, w.MainObjectCircle);
    case pmDiagonal: {
        const long double a11 = e.A11, a12 = e.A12, a21 = e.A21, a22 = e.A22;
        // Half the squared length of A(1,1) is the squared length of the image of the unit
        // diagonal. The identity map gives 0.5 * 2 + 0 = 1.
        return CheckedSqrt((a11 * a11 + a12 * a12 + a21 * a21 + a22 * a22) * 0.5L + a11 * a12 + a21 * a22);
    }
    // With N = 5, slots 2 to 5 get 0.25 each, which sums to 1.
    case pmUniform: return CheckedDivide(1.0L, scene.EntityCount - 1);
    default: return 0.0L;
    }
}

}  // namespace

float AbsoluteDeterminant(const TScene& scene, int k)
{
    const TEntity& e = scene.Entities[k];
    // The difference is formed in long double, then rounded to float before the absolute value.
    // Classify compares this float, so symmetry needs the rounded value to be exactly 1.
    const float d = ToFloat(static_cast<long double>(e.A11) * e.A22 - static_cast<long double>(e.A12) * e.A21);
    return std::fabs(d);
}

int Classify(const TScene& scene, int k)
{
    const float t = AbsoluteDeterminant(scene, k);
    if (t < 1.0f) return -1;
    if (t > 1.0f) return 1;
    return 0;
}

float MainObjectArea(const TScene& scene)
{
    return ToFloat(ShoelaceArea(scene.VertexCount, [&](int i) {
        return TRealPoint{static_cast<long double>(scene.VertexX[i]), static_cast<long double>(scene.VertexY[i])};
    }));
}

float ImageArea(const TScene& scene, int k)
{
    const TEntity& e = scene.Entities[k];
    return ToFloat(
        ShoelaceArea(scene.VertexCount, [&](int i) { return ImageOf(e, scene.VertexX[i], scene.VertexY[i]); }));
}

void ComputeRawWeights(TScene& scene)
{
    const int n = scene.VertexCount;
    if (n < 1) return;
    TWeightState& w = scene.Weights;
    scene.Entities[0].Probability = 0.0f;
    // Slots 0 and 1 never carry weight; RecomputeProbabilities copies these zeros into their
    // probabilities.
    w.RawWeights[0] = w.RawWeights[1] = 0.0f;

    w.MainObjectArea = NonZeroOrOne(MainObjectArea(scene));
    const TOutlineMeasures main = MeasureMainObject(scene);
    w.MainObjectBoxArea = NonZeroOrOne(ToFloat(main.boxArea));
    // All vertices on one point would leave nothing to divide by: 1, as for the other two.
    w.MainObjectCircle = NonZeroOrOne(ToFloat(kTwoPi * main.radius));

    const int method = scene.Settings.ProbabilityMethod;
    w.WeightSum = 0.0f;
    for (int k = 2; k <= scene.EntityCount; ++k) {
        float weight = 0.0f;
        if (method == pmUser)
            weight = scene.Entities[k].UserProbability;
        else if (Classify(scene, k) < 0)  // only contractions weigh; others are not measured at all
            weight = ToFloat(ContractionWeight(scene, k, method));
        w.RawWeights[k] = weight;
        // The running sum is rounded to float after each addition.
        w.WeightSum = ToFloat(static_cast<long double>(w.WeightSum) + weight);
    }
    // An all-zero sum becomes 0.1, so NormaliseProbabilities does not divide by zero.
    if (w.WeightSum == 0.0f) w.WeightSum = ToFloat(0.1L);
}

void RecomputeProbabilities(TScene& scene)
{
    if (scene.VertexCount < 1) return;
    ComputeRawWeights(scene);
    for (int k = 0; k <= scene.EntityCount; ++k) scene.Entities[k].Probability = scene.Weights.RawWeights[k];
}

void NormaliseProbabilities(TScene& scene)
{
    TWeightState& w = scene.Weights;
    for (int k = 2; k <= scene.EntityCount; ++k) {
        TEntity& e = scene.Entities[k];
        // A contraction with zero probability, also possible under pmUser, gets 0.01 and the sum
        // grows by the same amount. Example: 0.3 and 0 with sum 0.3 become 0.3/0.31 ≈ 0.968 and
        // 0.01/0.31 ≈ 0.032.
        if (e.Probability == 0.0f && Classify(scene, k) < 0) {
            e.Probability = ToFloat(0.01L);
            w.WeightSum = ToFloat(static_cast<long double>(w.WeightSum) + 0.01L);
        }
    }
    // A separate pass, so every slot is divided by the final sum that includes all the floors.
    for (int k = 2; k <= scene.EntityCount; ++k) {
        TEntity& e = scene.Entities[k];
        e.Probability = ToFloat(CheckedDivide(e.Probability, w.WeightSum));
    }
}

void CountClasses(TScene& scene)
{
    TSceneSettings& s = scene.Settings;
    s.ContractionCount = s.ExtractionCount = s.SymmetryCount = 0;
    for (int k = 1; k <= scene.EntityCount; ++k) {
        switch (Classify(scene, k)) {
        case -1: ++s.ContractionCount; break;
        case 1: ++s.ExtractionCount; break;
        default: ++s.SymmetryCount; break;
        }
    }
}

bool AnyProbabilityPositive(const TScene& scene)
{
    for (int k = 1; k <= scene.EntityCount; ++k)
        if (scene.Entities[k].Probability > 0.0f) return true;
    return false;
}

}  // namespace tramelo
