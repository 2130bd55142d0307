#pragma once
// Saving and opening map files for the map window ("Uložit", "Otevřít...",
// and "default.grf" at start).
#include <optional>
#include <string>

#include "view/map_view.h"

namespace orbelin {

// Czech text of what went wrong, or nothing.
using FileError = std::optional<std::string>;

// Writes the record (replacing the file whole only once it is written).
// Nothing to save without a fractal: returns no error and writes nothing.
FileError SaveMapFile(const MapView& view, const std::string& path);
// Reads, checks and shows the file: the view takes its kind, object and
// settings, the limits follow the object, the point is no longer chosen.
// On an error the view stays exactly as it was.
FileError OpenMapFile(MapView& view, const std::string& path, ProgressBar* progressBar);

}  // namespace orbelin
