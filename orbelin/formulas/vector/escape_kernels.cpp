// The vector kernels at three instruction-set levels in one program, and the
// choice between them.  Each level is the same source (escape_kernel_body.inc)
// compiled under GCC's target pragma in a namespace of its own, so no function
// built for a higher level can stand in for a baseline one; the processor's
// features are asked once with __builtin_cpu_supports.
#include "formulas/vector/escape_kernels.h"

#include <immintrin.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "formulas/fractal.h"
#include "formulas/unity.h"
#include "formulas/vector/barnsley.h"
#include "formulas/vector/classic.h"
#include "formulas/vector/classic4.h"
#include "formulas/vector/lambda.h"
#include "formulas/vector/manowar.h"
#include "formulas/vector/spider.h"
#include "formulas/vector/unity.h"

namespace orbelin::vector {
namespace {

EscapeLimits UnityLimits() { return unity::IterationLimits(); }

}  // namespace

namespace sse2 {
namespace {
constexpr int kLanes = 2;
constexpr int kInFlight = 4;
template <class T>
[[gnu::always_inline]] inline std::uint32_t LaneBits(T mask)
{
    return static_cast<std::uint32_t>(_mm_movemask_pd(reinterpret_cast<__m128d>(mask)));
}
// SSE2 alone has no popcnt instruction: eight bits through a table.
constexpr auto kBitCounts = [] {
    std::array<std::uint8_t, 256> counts{};
    for (int b = 0; b < 256; ++b) counts[b] = static_cast<std::uint8_t>(std::popcount(static_cast<unsigned>(b)));
    return counts;
}();
[[gnu::always_inline]] inline int CountBits(std::uint32_t bits) { return kBitCounts[bits & 0xFF]; }
#include "formulas/vector/escape_kernel_body.inc"
}  // namespace
}  // namespace sse2

#pragma GCC push_options
#pragma GCC target("avx2,popcnt")
namespace avx2 {
namespace {
constexpr int kLanes = 4;
constexpr int kInFlight = 3;
template <class T>
[[gnu::always_inline]] inline std::uint32_t LaneBits(T mask)
{
    return static_cast<std::uint32_t>(_mm256_movemask_pd(reinterpret_cast<__m256d>(mask)));
}
[[gnu::always_inline]] inline int CountBits(std::uint32_t bits) { return __builtin_popcount(bits); }
#include "formulas/vector/escape_kernel_body.inc"
}  // namespace
}  // namespace avx2
#pragma GCC pop_options

#pragma GCC push_options
#pragma GCC target("avx512f,avx512dq,avx512vl,popcnt")
namespace avx512 {
namespace {
constexpr int kLanes = 8;
constexpr int kInFlight = 4;
template <class T>
[[gnu::always_inline]] inline std::uint32_t LaneBits(T mask)
{
    const __m512i bits = reinterpret_cast<__m512i>(mask);
    return _mm512_test_epi64_mask(bits, bits);
}
[[gnu::always_inline]] inline int CountBits(std::uint32_t bits) { return __builtin_popcount(bits); }
#include "formulas/vector/escape_kernel_body.inc"
}  // namespace
}  // namespace avx512
#pragma GCC pop_options

namespace {

[[gnu::target("avx")]] void ZeroUpper() { _mm256_zeroupper(); }

Level DetectMachineLevel()
{
    __builtin_cpu_init();
    if (__builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512dq") && __builtin_cpu_supports("avx512vl") &&
        __builtin_cpu_supports("popcnt"))
        return Level::kAvx512;
    if (__builtin_cpu_supports("avx2") && __builtin_cpu_supports("popcnt")) return Level::kAvx2;
    return Level::kSse2;
}

Level LevelFromEnvironment(Level machine)
{
    const char* text = std::getenv("ORBELIN_SIMD");
    if (text == nullptr) return machine;
    for (int l = 0; l < kLevelCount; ++l)
        if (std::strcmp(text, LevelName(static_cast<Level>(l))) == 0) return std::min(machine, static_cast<Level>(l));
    return machine;
}

std::atomic<Level>& ActiveLevelSlot()
{
    static std::atomic<Level> level{LevelFromEnvironment(MachineLevel())};
    return level;
}

}  // namespace

const char* LevelName(Level level)
{
    switch (level) {
    case Level::kSse2: return "sse2";
    case Level::kAvx2: return "avx2";
    case Level::kAvx512: return "avx512";
    }
    return "";
}

Level MachineLevel()
{
    static const Level level = DetectMachineLevel();
    return level;
}

void CleanVectorState()
{
    if (MachineLevel() != Level::kSse2) ZeroUpper();
}

Level ActiveLevel() { return ActiveLevelSlot().load(std::memory_order_relaxed); }

void SetActiveLevel(Level level) { ActiveLevelSlot().store(std::min(level, MachineLevel())); }

std::int64_t EscapeValues(const FormulaSetup& setup, const PointRun& run, double* values,
                          const std::atomic<bool>* stop)
{
    if (run.count <= 0) return 0;
    switch (ActiveLevel()) {
    case Level::kAvx512: return avx512::Run(setup, run, values, stop);
    case Level::kAvx2: return avx2::Run(setup, run, values, stop);
    case Level::kSse2: break;
    }
    return sse2::Run(setup, run, values, stop);
}

std::int64_t EscapeBytes(const FormulaSetup& setup, const PointRun& run, double judgingBailout,
                         std::uint8_t* bytes, std::ptrdiff_t stride, std::ptrdiff_t lineStride,
                         const std::atomic<bool>* stop)
{
    if (run.count <= 0) return 0;
    const std::int64_t lineLength = run.lineLength > 0 ? run.lineLength : run.count;
    std::vector<double> values(static_cast<std::size_t>(run.count));
    const std::int64_t done = EscapeValues(setup, run, values.data(), stop);
    std::int64_t k = 0;
    for (std::uint8_t* line = bytes; k < run.count; line += lineStride)
        for (std::int64_t position = 0; position < lineLength && k < run.count; ++position, ++k)
            line[position * stride] = k < done ? StoredByteOf(values[k], judgingBailout) : 0;
    return done;
}

}  // namespace orbelin::vector
