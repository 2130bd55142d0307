// The vector kernels at three instruction-set levels in one program, and the
// choice between them.  Each level is the same source (escape_kernel_body.inc)
// compiled under GCC's target pragma in a namespace of its own, so no function
// built for a higher level can stand in for a baseline one; the processor's
// features are asked once.
#include "formulas/vector/escape_kernels.h"

#include <immintrin.h>
// glibc's header spells its booleans _Bool, which only GCC takes in C++.
#if __has_include(<sys/platform/x86.h>) && !defined(__clang__)
#include <sys/platform/x86.h>
#endif

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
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

// Where a kernel puts the finished points: their escape values, or the map
// bytes judged against a bailout, both indexed by the point's place in the
// run.  A byte takes 32 bits here so the widest processors can scatter them.
struct Output {
    double* values = nullptr;
    std::uint32_t* bytes = nullptr;
    double judgingBailout = 0.0;
};

}  // namespace

namespace sse2 {
namespace {
constexpr int kLanes = 2;
constexpr int kInFlight = 4;
constexpr int kInFlightShortEscapes = 4;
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
constexpr bool kExpands = false;
template <class I>
[[gnu::always_inline]] inline I ExpandLanes(I values, std::uint32_t)
{
    return values;
}
template <class I>
[[gnu::always_inline]] inline __m128d LoadFresh(const double* base, std::int64_t, std::uint32_t, I index)
{
    return _mm_set_pd(base[index[1]], base[index[0]]);
}
template <class I>
[[gnu::always_inline]] inline void StoreLanes(std::uint32_t* base, I index, I values, std::uint32_t lanes)
{
    for (int l = 0; l < kLanes; ++l)
        if ((lanes >> l & 1) != 0) base[index[l]] = static_cast<std::uint32_t>(values[l]);
}
template <class T>
[[gnu::always_inline]] inline T Sqrt(T v)
{
    return reinterpret_cast<T>(_mm_sqrt_pd(reinterpret_cast<__m128d>(v)));
}
#include "formulas/vector/escape_kernel_body.inc"
}  // namespace
}  // namespace sse2

#if defined(__clang__)  // clang has no target pragma of GCC's kind; the fuzzing build uses clang
#pragma clang attribute push(__attribute__((target("avx2,popcnt"))), apply_to = function)
#else
#pragma GCC push_options
#pragma GCC target("avx2,popcnt")
#endif
namespace avx2 {
namespace {
constexpr int kLanes = 4;
constexpr int kInFlight = 3;
constexpr int kInFlightShortEscapes = 3;
template <class T>
[[gnu::always_inline]] inline std::uint32_t LaneBits(T mask)
{
    return static_cast<std::uint32_t>(_mm256_movemask_pd(reinterpret_cast<__m256d>(mask)));
}
[[gnu::always_inline]] inline int CountBits(std::uint32_t bits) { return __builtin_popcount(bits); }
constexpr bool kExpands = false;
template <class I>
[[gnu::always_inline]] inline I ExpandLanes(I values, std::uint32_t)
{
    return values;
}
template <class I>
[[gnu::always_inline]] inline __m256d LoadFresh(const double* base, std::int64_t, std::uint32_t, I index)
{
    return _mm256_i64gather_pd(base, reinterpret_cast<__m256i>(index), 8);
}
template <class I>
[[gnu::always_inline]] inline void StoreLanes(std::uint32_t* base, I index, I values, std::uint32_t lanes)
{
#pragma GCC unroll 4
    for (int l = 0; l < kLanes; ++l)
        if ((lanes >> l & 1) != 0) base[index[l]] = static_cast<std::uint32_t>(values[l]);
}
template <class T>
[[gnu::always_inline]] inline T Sqrt(T v)
{
    return reinterpret_cast<T>(_mm256_sqrt_pd(reinterpret_cast<__m256d>(v)));
}
#include "formulas/vector/escape_kernel_body.inc"
}  // namespace
}  // namespace avx2
#if defined(__clang__)
#pragma clang attribute pop
#else
#pragma GCC pop_options
#endif

#if defined(__clang__)
#pragma clang attribute push(__attribute__((target("avx512f,avx512dq,avx512vl,popcnt"))), apply_to = function)
#else
#pragma GCC push_options
#pragma GCC target("avx512f,avx512dq,avx512vl,popcnt")
#endif
namespace avx512 {
namespace {
constexpr int kLanes = 8;
constexpr int kInFlight = 4;
// barnsley and manowar: most points of their views escape within ten steps,
// and a group of 24 lanes runs 6-10% faster than one of 32.
constexpr int kInFlightShortEscapes = 3;
template <class T>
[[gnu::always_inline]] inline std::uint32_t LaneBits(T mask)
{
    const __m512i bits = reinterpret_cast<__m512i>(mask);
    return _mm512_test_epi64_mask(bits, bits);
}
[[gnu::always_inline]] inline int CountBits(std::uint32_t bits) { return __builtin_popcount(bits); }
constexpr bool kExpands = true;
template <class I>
[[gnu::always_inline]] inline I ExpandLanes(I values, std::uint32_t lanes)
{
    return reinterpret_cast<I>(
        _mm512_maskz_expand_epi64(static_cast<__mmask8>(lanes), reinterpret_cast<__m512i>(values)));
}
// The free lanes take base[next], base[next + 1], ... in lane order: one expanding load.
template <class I>
[[gnu::always_inline]] inline __m512d LoadFresh(const double* base, std::int64_t next, std::uint32_t free, I)
{
    return _mm512_maskz_expandloadu_pd(static_cast<__mmask8>(free), base + next);
}
template <class I>
[[gnu::always_inline]] inline void StoreLanes(std::uint32_t* base, I index, I values, std::uint32_t lanes)
{
    _mm512_mask_i64scatter_epi32(base, static_cast<__mmask8>(lanes), reinterpret_cast<__m512i>(index),
                                 _mm512_maskz_cvtepi64_epi32(0xFF, reinterpret_cast<__m512i>(values)), 4);
}
template <class T>
[[gnu::always_inline]] inline T Sqrt(T v)
{
    return reinterpret_cast<T>(_mm512_maskz_sqrt_pd(0xFF, reinterpret_cast<__m512d>(v)));
}
#include "formulas/vector/escape_kernel_body.inc"
}  // namespace
}  // namespace avx512
#if defined(__clang__)
#pragma clang attribute pop
#else
#pragma GCC pop_options
#endif

namespace {

[[gnu::target("avx")]] void ZeroUpper() { _mm256_zeroupper(); }

// Where the C library tells, its own findings at start-up (and the system's,
// for the registers it saves).  Asking again costs: in a virtual machine
// every cpuid instruction is a trip to the hypervisor, 10 us here, and the
// compiler's own feature check runs about ten of them before main.
#ifdef CPU_FEATURE_ACTIVE
#define ORBELIN_HAS(glibcName, gccName) CPU_FEATURE_ACTIVE(glibcName)
#else
#define ORBELIN_HAS(glibcName, gccName) (__builtin_cpu_init(), __builtin_cpu_supports(gccName))
#endif
Level DetectMachineLevel()
{
    if (ORBELIN_HAS(AVX512F, "avx512f") && ORBELIN_HAS(AVX512DQ, "avx512dq") && ORBELIN_HAS(AVX512VL, "avx512vl") &&
        ORBELIN_HAS(POPCNT, "popcnt"))
        return Level::kAvx512;
    if (ORBELIN_HAS(AVX2, "avx2") && ORBELIN_HAS(POPCNT, "popcnt")) return Level::kAvx2;
    return Level::kSse2;
}
#undef ORBELIN_HAS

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

namespace {

std::int64_t RunKernel(const FormulaSetup& setup, const PointRun& run, const Output& out, const std::atomic<bool>* stop)
{
    switch (ActiveLevel()) {
    case Level::kAvx512: return avx512::Run(setup, run, out, stop);
    case Level::kAvx2: return avx2::Run(setup, run, out, stop);
    case Level::kSse2: break;
    }
    return sse2::Run(setup, run, out, stop);
}

}  // namespace

std::int64_t EscapeValues(const FormulaSetup& setup, const PointRun& run, double* values, const std::atomic<bool>* stop)
{
    if (run.count <= 0) return 0;
    return RunKernel(setup, run, Output{values, nullptr, 0.0}, stop);
}

std::int64_t EscapeBytes(const FormulaSetup& setup, const PointRun& run, double judgingBailout, std::uint8_t* bytes,
                         std::ptrdiff_t stride, std::ptrdiff_t lineStride, const std::atomic<bool>* stop)
{
    if (run.count <= 0) return 0;
    const std::int64_t lineLength = run.lineLength > 0 ? run.lineLength : run.count;
    // The kernel stores in run order; the bytes then go to their places a line at a time.
    thread_local std::vector<std::uint32_t> inOrder;
    inOrder.resize(static_cast<std::size_t>(run.count));
    const std::int64_t done = RunKernel(setup, run, Output{nullptr, inOrder.data(), judgingBailout}, stop);
    if (done < run.count) std::fill(inOrder.begin() + done, inOrder.end(), 0u);
    const std::uint32_t* from = inOrder.data();
    std::uint8_t* line = bytes;
    for (std::int64_t k = 0; k < run.count; k += lineLength, line += lineStride) {
        const std::int64_t n = std::min(lineLength, run.count - k);
        if (stride == 1) {
            std::int64_t position = 0;
            // Sixteen at a time: every entry is a byte already, so saturating packs keep it.
            for (; position + 16 <= n; position += 16) {
                const std::uint32_t* at = from + k + position;
                const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
                const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at + 4));
                const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at + 8));
                const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at + 12));
                _mm_storeu_si128(reinterpret_cast<__m128i*>(line + position),
                                 _mm_packus_epi16(_mm_packs_epi32(a, b), _mm_packs_epi32(c, d)));
            }
            for (; position < n; ++position) line[position] = static_cast<std::uint8_t>(from[k + position]);
        } else {
            for (std::int64_t position = 0; position < n; ++position)
                line[position * stride] = static_cast<std::uint8_t>(from[k + position]);
        }
    }
    return done;
}

}  // namespace orbelin::vector
