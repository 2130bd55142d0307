/*
 * Connects map files with the view. Saving takes a snapshot of the view as a record and writes it
 * through the staged writer. Opening reads at most one record's worth of bytes, decodes and checks
 * them, and only then builds a new fractal and fills it and the view from the record.
 */
#include "view/map_file.h"

#include "view/file_bytes.h"
#include "view/map_file_record.h"

namespace orbelin {

FileError SaveMapFile(const MapView& view, const std::string& path)
{
    // A view without a fractal writes nothing.
    if (!HasFractal(view)) return std::nullopt;
    if (const auto reason = WriteFileBytesReason(path, EncodeMapFile(RecordOf(view))))
        return NotSavedText(path, *reason);
    return std::nullopt;
}

FileError OpenMapFile(MapView& view, const std::string& path, ProgressBar* progressBar)
{
    // Only the record's size is read: longer files are decoded from their start, shorter ones are
    // rejected by DecodeMapFile.
    const auto bytes = ReadFileBytes(path, kMapFileSize);
    if (!bytes) return "Soubor " + path + " se nepodařilo otevřít.";
    const MapFileDecode decoded = DecodeMapFile(*bytes);
    if (!decoded.record) return decoded.error;
    const MapFileRecord& r = *decoded.record;

    auto f = CreateFractal(r.kind, progressBar);
    f->width = r.width;
    f->height = r.height;
    f->savedRegion = r.savedRegion;
    f->mode = r.mode;
    f->juliaRe = r.juliaRe;
    f->juliaIm = r.juliaIm;
    f->xMin = r.xMin;
    f->xMax = r.xMax;
    f->yMin = r.yMin;
    f->yMax = r.yMax;
    f->dx = r.dx;
    f->dy = r.dy;
    f->maxIter = r.maxIter;
    f->bailout = r.bailout;
    f->map = r.map;

    view.current = std::move(f);
    view.kind = r.kind;
    view.precisionStep = r.precisionStep;
    view.style = r.style;
    view.zRatio = r.zRatio;
    view.angleY = r.angleY;
    view.angleX = r.angleX;
    view.distance = r.distance;
    // The iteration and bailout settings follow the loaded object's limits.
    view.iterationSetting = view.current->maxIter;
    view.bailoutSetting = view.current->bailout;
    view.pointChosen = false;
    return std::nullopt;
}

}  // namespace orbelin
