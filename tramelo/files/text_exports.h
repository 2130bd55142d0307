#pragma once
// The text formats of the export: data listings, program source and tables
// of the main object and the maps, and the raw point cloud.  Each returns the
// whole file, lines ended by CR LF.
#include <string>

#include "files/export_options.h"
#include "model/random_generator.h"
#include "model/scene.h"

namespace tramelo {

std::string AsciiText(const TScene& scene, const TExportOptions& options);
std::string RawText(const TScene& scene, const TExportOptions& options, TRandom& random = SharedRandom());
std::string AutoLispText(const TScene& scene, const TExportOptions& options);
std::string PascalText(const TScene& scene, const TExportOptions& options);
std::string CText(const TScene& scene, const TExportOptions& options);
std::string LatexText(const TScene& scene, const TExportOptions& options);
std::string HtmlText(const TScene& scene, const TExportOptions& options);

}  // namespace tramelo
