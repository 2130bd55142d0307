#pragma once
// Escape values of many points at once, several points per vector register,
// each point's value bit for bit what the scalar formula gives.  One program
// runs on every x86-64: the kernels exist for SSE2, AVX2 and AVX-512 and the
// best one the processor has is taken at run time.  ORBELIN_SIMD=sse2|avx2|avx512
// in the environment holds the program at a lower level (the tests run each).
#include <atomic>
#include <cstddef>
#include <cstdint>

#include "formulas/escape_loop.h"

namespace orbelin::vector {

// The formulas that have a vector form.  sinus and cosin have none: their
// time goes into the C library's sin, cos and exp, which vector code could
// not reproduce bit for bit.
enum class Formula : std::uint8_t { kClassic, kClassic4, kBarnsley, kLambda, kManowar, kSpider, kUnity };

enum class Level : std::uint8_t { kSse2 = 0, kAvx2 = 1, kAvx512 = 2 };
inline constexpr int kLevelCount = 3;

const char* LevelName(Level level);
// The best level this processor runs.
Level MachineLevel();
// The level the kernels use: the machine's, lowered by ORBELIN_SIMD.
Level ActiveLevel();
// Holds the kernels at `level` (never above the machine's); tests walk the levels with it.
void SetActiveLevel(Level level);

// Clears the upper halves of the vector registers (vzeroupper) where the
// processor has them.  Left dirty -- by the C library's own vector routines,
// or inherited by a new thread -- they make every plain SSE2 instruction after
// them wait on a merge: the scalar formulas (sinus, cosin) then ran about ten
// times slower than on a clean state.  Calls are cheap; every computation of
// a map line starts with one.
void CleanVectorState();

// What is iterated: the formula, c (the point itself or the Julia parameter)
// and the limits.  unity ignores the limits and uses its own (1024, 1.4).
struct FormulaSetup {
    Formula formula = Formula::kClassic;
    bool julia = false;
    double juliaRe = 0.0;
    double juliaIm = 0.0;
    EscapeLimits limits;
};

// A run of points of a grid laid over the plane: point k (0 <= k < count) is
//   (xMin + i * dx) + (yMin + j * dy) i,  (i, j) = (i0, j0 + k) along a column
//                                               or (i0 + k, j0) along a row,
// computed exactly so (the index converted to double, times the step, plus
// the origin), as the map's points are.  With lineLength L > 0 the run is a
// strip of whole lines: point k lies on line k / L (the next column, or row)
// at position k % L, i.e. (i0 + k / L, j0 + k % L) for columns.  Long runs
// keep the lanes full: only the run's last few points leave lanes idle.
struct PointRun {
    double xMin = 0.0;
    double yMin = 0.0;
    double dx = 0.0;
    double dy = 0.0;
    std::int64_t i0 = 0;
    std::int64_t j0 = 0;
    std::int64_t count = 0;
    bool alongRow = false;
    std::int64_t lineLength = 0;
};

// values[k] := the escape value of point k, as the scalar PointValue gives it
// (n + 1 + bailout for an escape at iteration n, else the modulus of the last
// iterate).  With `stop` set part way the remaining values are left unset and
// the call returns how many leading values are final; otherwise it returns count.
std::int64_t EscapeValues(const FormulaSetup& setup, const PointRun& run, double* values,
                          const std::atomic<bool>* stop = nullptr);

// The same run stored as map bytes judged against `judgingBailout` (StoredByteOf),
// byte k at bytes[(k / L) * lineStride + (k % L) * stride] (bytes[k * stride]
// for a single line).  Bytes after a stop are stored as 0.  Returns the count
// of points computed before the stop (count when not stopped).
std::int64_t EscapeBytes(const FormulaSetup& setup, const PointRun& run, double judgingBailout, std::uint8_t* bytes,
                         std::ptrdiff_t stride, std::ptrdiff_t lineStride = 0, const std::atomic<bool>* stop = nullptr);

}  // namespace orbelin::vector
