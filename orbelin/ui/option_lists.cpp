/*
 * Maps each setting to the index of its list item and back. Power-of-two settings go by halvings
 * or by base-2 logarithms, the rest by offsets, and every index is clamped into its list.
 */
#include "ui/option_lists.h"

#include <algorithm>
#include <cmath>

namespace orbelin {

namespace {

int Clamp(int v, int size) { return std::clamp(v, 0, size - 1); }

// Halvings that bring v down to 32 or below.
int HalvingsTo32(int v)
{
    int n = 0;
    while (v > 32) {
        v /= 2;
        ++n;
    }
    return n;
}

int Log2(int v)
{
    int n = 0;
    while (v > 1) {
        v /= 2;
        ++n;
    }
    return n;
}

}  // namespace

OptionIndices IndicesOf(const SettingsRecord& s)
{
    OptionIndices i;
    // An iteration count of 256 halves three times to 32, giving index 3. A count of 100 halves to
    // 50 and then to 25, giving index 2, which reads back as 128.
    i.Iterations = Clamp(HalvingsTo32(s.iterations), 4);
    i.Limit = Clamp(HalvingsTo32(s.bailout), 4);
    i.Acc = Clamp(s.precisionStep - 1, 6);
    i.Sty = Clamp(s.style, 6);
    i.Size1 =
        std::isfinite(s.zRatio) ? Clamp(static_cast<int>(std::nearbyint(std::clamp(s.zRatio, 0.0, 100.0))) - 1, 10) : 0;
    i.Step1 = Clamp(Log2(s.panStep) - 1, 5);
    i.Ratio1 = Clamp(Log2(s.zoomFactor) - 1, 4);
    return i;
}

SettingsRecord SettingsOfIndices(const OptionIndices& i)
{
    SettingsRecord s;
    s.iterations = 32 << i.Iterations;
    s.bailout = 32 << i.Limit;
    s.precisionStep = static_cast<std::uint8_t>(i.Acc + 1);
    s.style = static_cast<std::uint8_t>(i.Sty);
    s.zRatio = i.Size1 + 1;
    s.panStep = static_cast<std::uint8_t>(2 << i.Step1);
    s.zoomFactor = static_cast<std::uint8_t>(2 << i.Ratio1);
    return s;
}

}  // namespace orbelin
