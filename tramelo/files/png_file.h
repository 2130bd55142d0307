#pragma once
// The high-quality picture as a PNG file (8 or 16 bits per channel, RGB or
// RGBA) with its scene's name and the render's parameters in text chunks.
#include <atomic>
#include <string>
#include <utility>
#include <vector>

#include "files/atomic_file.h"
#include "model/density_renderer.h"

namespace tramelo {

// Key and text of one text chunk; the texts are UTF-8.
using TPngText = std::vector<std::pair<std::string, std::string>>;

// The encoded file; empty with `error` set when libpng refused.
std::string PngBytes(const TDensityImage& image, const TPngText& text, std::string* error = nullptr);
// Writes through a temporary file; a failure is reported, the old file kept.
TWriteResult WritePngFile(const std::string& path, const TDensityImage& image, const TPngText& text);
// The same for a picture tone-mapped band by band as it is encoded, on
// `threads` threads: the whole picture is never held in memory. A request
// to stop in `cancel` ends it between bands, the old file kept.
TWriteResult WriteToneMappedPngFile(const std::string& path, const TDensityToneMap& tone, const TPngText& text,
                                    int threads, const std::atomic<bool>* cancel = nullptr);
// The whole render into its file: check, walk, and tone-map straight into the
// file. `result` tells how the render went; the file is written only when it
// went well and was not stopped, and the return value tells how that went.
TWriteResult RenderDensityPngFile(const TScene& scene, const TDensitySettings& settings, const std::string& path,
                                  const std::string& sceneName, TDensityResult& result,
                                  TDensityProgress* progress = nullptr);

// The chunks a render writes: "Title" (the scene's name), "Software" and
// "Description" with every parameter that shaped the picture.
TPngText DensityPngText(const std::string& sceneName, const TDensitySettings& settings, const TDensityResult& result);

}  // namespace tramelo
