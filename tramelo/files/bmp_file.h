#pragma once
// A picture as a Windows BMP file: 24 bits per pixel, rows bottom-up, each
// row padded to a multiple of 4 bytes.
#include <string>

#include "files/atomic_file.h"
#include "model/raster_canvas.h"

namespace tramelo {

std::string BmpBytes(const RasterCanvas& picture);
// Writes through a temporary file; a failure is reported, the old file kept.
TWriteResult WriteBmpFile(const std::string& path, const RasterCanvas& picture);

}  // namespace tramelo
