#pragma once
// MapFileRecord: the map file (".grf"), one raw little-endian record of
// 162584 bytes -- the fractal object's fields from width on, then the view's
// settings -- encoded, decoded and checked.  Padding is written as zero.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "formulas/fractal.h"
#include "view/map_view.h"

namespace orbelin {

inline constexpr std::size_t kMapFileSize = 162584;
inline constexpr std::size_t kMapFileObjectBytes = 162544;  // width .. end of map
// The largest iteration limit a map may carry: one point then costs a few
// milliseconds at most, so a stop request is seen at once, and a whole map
// stays within minutes.  The command line's limit is the same.
inline constexpr std::int32_t kMaxIterationLimit = 100000;
// How far the relief may stand from the eye: the mouse keeps it between
// -8 and -2.5, give or take one long drag.
inline constexpr double kMaxReliefDistance = 100.0;

struct MapFileRecord {
    // The fractal object.
    std::int32_t width = kMapLast;
    std::int32_t height = kMapLast;
    std::array<double, 4> savedRegion{};
    std::uint8_t mode = 0;
    double juliaRe = 0.0;
    double juliaIm = 0.0;
    double xMin = 0.0;
    double xMax = 0.0;
    double yMin = 0.0;
    double yMax = 0.0;
    double dx = 0.0;
    double dy = 0.0;
    std::int32_t maxIter = 0;
    std::int32_t bailout = 0;
    EscapeMap map{};
    // The view.
    std::int32_t precisionStep = 3;
    std::int32_t style = 0;
    double zRatio = 3.0;
    std::int32_t angleY = 20;
    std::int32_t angleX = 60;
    double distance = -4.0;
    std::uint8_t kind = 0;
};

MapFileRecord RecordOf(const MapView& view);
std::vector<std::uint8_t> EncodeMapFile(const MapFileRecord& record);

struct MapFileDecode {
    std::optional<MapFileRecord> record;
    std::string error;  // Czech, when record is empty
};
// Refuses what the viewer could not show safely or never produces: a short
// file, a map other than 400 x 400, an unknown kind or form, a precision step
// outside 1..6, bounds or steps that are not finite numbers, an iteration
// limit outside 1..kMaxIterationLimit, a bailout below 1, a colour style
// outside 0..5, a Z ratio outside 1..10 and a relief distance that is not a
// number within kMaxReliefDistance.  Bytes past one record are ignored.
MapFileDecode DecodeMapFile(const std::vector<std::uint8_t>& bytes);

}  // namespace orbelin
