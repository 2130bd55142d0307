// The settings reader on any bytes: every value is one the options dialog
// lists, and writing the settings and reading them back gives the same.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "fuzz_check.h"
#include "view/settings_record.h"

using namespace orbelin;

namespace {
bool Same(const SettingsRecord& a, const SettingsRecord& b)
{
    return a.zoomFactor == b.zoomFactor && a.panStep == b.panStep && a.precisionStep == b.precisionStep &&
           a.style == b.style && a.zRatio == b.zRatio && a.bailout == b.bailout && a.iterations == b.iterations;
}
bool PowerOfTwoIn(int v, int low, int high) { return v >= low && v <= high && (v & (v - 1)) == 0; }
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const SettingsRecord s = DecodeSettings(std::vector<std::uint8_t>(data, data + size));
    FUZZ_CHECK(PowerOfTwoIn(s.zoomFactor, 2, 16) && PowerOfTwoIn(s.panStep, 2, 32));
    FUZZ_CHECK(s.precisionStep >= 1 && s.precisionStep <= 6 && s.style <= 5);
    FUZZ_CHECK(s.zRatio >= 1.0 && s.zRatio <= 10.0 && s.zRatio == static_cast<int>(s.zRatio));
    FUZZ_CHECK(PowerOfTwoIn(s.bailout, 32, 256) && PowerOfTwoIn(s.iterations, 32, 256));

    const auto written = EncodeSettings(s);
    const SettingsRecord again = DecodeSettings(std::vector<std::uint8_t>(written.begin(), written.end()));
    FUZZ_CHECK(Same(again, s));
    return 0;
}
