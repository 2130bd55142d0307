#pragma once
// Affine maps of the entities: class by determinant, measures, the seven
// probability methods, normalisation and the class counts.
#include "model/scene.h"

namespace tramelo {

// -1 contraction, 0 symmetry (|det| exactly 1), 1 extraction.
int Classify(const TScene& scene, int k);
float AbsoluteDeterminant(const TScene& scene, int k);

// With at least one vertex: compute the raw weights and copy them into the
// Probability fields of slots 0..N; with none, nothing at all.
void RecomputeProbabilities(TScene& scene);
// Divide by the weight sum of the last computation (0.01 floor for contractions).
void NormaliseProbabilities(TScene& scene);
// Contraction, extraction and symmetry counts over slots 1..N.
void CountClasses(TScene& scene);
bool AnyProbabilityPositive(const TScene& scene);

}  // namespace tramelo
