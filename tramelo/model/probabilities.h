#pragma once
// Affine maps of the entities: class by determinant, measures, the seven
// probability methods, normalisation and the class counts.  Intermediates are
// extended; every stored result is a 32-bit float; faults throw FloatFault.
#include "model/scene.h"

namespace tramelo {

// Probability methods, the value kept in TSceneSettings::ProbabilityMethod.
enum TProbabilityMethod : std::uint8_t {
    pmDeterminant = 0,  // absolute determinant
    pmArea,             // image area / main-object area
    pmBoundingBox,      // box of the rounded image / box of the main object
    pmBoundingCircle,   // radius around the mean of the rounded image / r0
    pmDiagonal,         // length of the image of the unit diagonal
    pmUser,             // UserProbability, whatever the class
    pmUniform,          // 1 / (N - 1)
};
constexpr int kProbabilityMethodCount = 7;
// Captions of the method radio group, in method order.
extern const char* const kProbabilityMethodCaptions[kProbabilityMethodCount];

// -1 contraction, 0 symmetry (|det| exactly 1), 1 extraction.
int Classify(const TScene& scene, int k);
// |A11*A22 - A12*A21|, the determinant rounded to float first.
float AbsoluteDeterminant(const TScene& scene, int k);

// Shoelace area of the main object (0 without vertices), and of the
// unrounded images of its vertices under slot k.
float MainObjectArea(const TScene& scene);
float ImageArea(const TScene& scene, int k);

// Raw weights of slots 2..N by the scene's method, their sum (0.1 in place
// of 0) and the main-object measures, into scene.Weights.  Needs a vertex;
// without one nothing changes.
void ComputeRawWeights(TScene& scene);
// With at least one vertex: compute the raw weights and copy them into the
// Probability fields of slots 0..N; with none, nothing at all.
void RecomputeProbabilities(TScene& scene);
// Divide by the weight sum of the last computation (0.01 floor for contractions).
void NormaliseProbabilities(TScene& scene);
// Contraction, extraction and symmetry counts over slots 1..N.
void CountClasses(TScene& scene);
bool AnyProbabilityPositive(const TScene& scene);

}  // namespace tramelo
