#pragma once
// The attractor as a ray-tracer scene: every generated point a small sphere
// (or one component of a blob) in the plane z = 0, seen from the front.
// Each returns the whole file, lines ended by CR LF.
#include <string>

#include "files/export_options.h"
#include "model/random_generator.h"
#include "model/scene.h"

namespace tramelo {

std::string PovSpheresText(const TScene& scene, const TExportOptions& options, TRandom& random = SharedRandom());
std::string PovBlobText(const TScene& scene, const TExportOptions& options, TRandom& random = SharedRandom());
std::string VividText(const TScene& scene, const TExportOptions& options, TRandom& random = SharedRandom());

}  // namespace tramelo
