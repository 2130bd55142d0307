// The map file reader on any bytes: a record it accepts is within what the
// viewer can show, and writing it and reading it back gives the same record.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "fuzz_check.h"
#include "view/colour_styles.h"
#include "view/map_file_record.h"

using namespace orbelin;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::vector<std::uint8_t> bytes(data, data + size);
    const MapFileDecode decoded = DecodeMapFile(bytes);
    if (!decoded.record) {
        FUZZ_CHECK(!decoded.error.empty());
        return 0;
    }
    const MapFileRecord& r = *decoded.record;
    FUZZ_CHECK(r.width == kMapLast && r.height == kMapLast);
    FUZZ_CHECK(r.kind < 9 && r.mode <= 1);
    FUZZ_CHECK(r.maxIter >= 1 && r.maxIter <= kMaxIterationLimit && r.bailout >= 1);
    FUZZ_CHECK(r.style >= 0 && r.style < kStyleCount);
    FUZZ_CHECK(r.zRatio >= 1.0 && r.zRatio <= 10.0 && std::isfinite(r.dx) && std::isfinite(r.dy));

    const std::vector<std::uint8_t> written = EncodeMapFile(r);
    FUZZ_CHECK(written.size() == kMapFileSize);
    const MapFileDecode again = DecodeMapFile(written);
    FUZZ_CHECK(again.record.has_value());
    FUZZ_CHECK(EncodeMapFile(*again.record) == written);
    // every byte but the padding is the input's own
    for (std::size_t k = 0; k < kMapFileSize; ++k) {
        const bool padding = (k >= 40 && k < 48) || (k >= 49 && k < 56) || (k >= 162537 && k < 162544) || k >= 162577;
        if (!padding) FUZZ_CHECK(written[k] == bytes[k]);
    }
    return 0;
}
