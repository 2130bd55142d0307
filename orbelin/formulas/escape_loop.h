#pragma once
// The iteration loop every formula shares, inlined per formula so that the
// step is not a call per iteration.  Shared by the fractal classes and the
// benchmarks' bare loops.
#include <atomic>
#include <cstdint>
#include <limits>

#include "formulas/complex.h"

namespace orbelin {

// The limits of one computation.  squaredLimit is the smallest x^2 + y^2 whose
// square root is not below the bailout: comparing the square with it decides
// exactly as comparing the modulus with the bailout, without a square root
// per iteration (infinities and NaN fail both tests alike).
struct EscapeLimits {
    std::int64_t maxIter = 0;
    double bailout = 0.0;
    double squaredLimit = 0.0;
    // When set, a long iteration gives up soon after it turns true, with the
    // value NaN (stored as 0): how a stop gets through within a few
    // milliseconds even at millions of iterations per point.
    const std::atomic<bool>* stop = nullptr;
};

// True every 1024th iteration once a stop was asked for.
inline bool StopAsked(const EscapeLimits& limits, std::int64_t k)
{
    return (k & 1023) == 0 && limits.stop != nullptr && limits.stop->load(std::memory_order_relaxed);
}

// Smallest s >= 0 for which sqrt(s) < limit is false.
double SquaredLimit(double limit);

EscapeLimits MakeEscapeLimits(std::int64_t maxIter, std::int32_t bailout);

inline double SquaredModulus(const complex& z) { return z.Re() * z.Re() + z.Im() * z.Im(); }

// Iterates z := step(z, c) until the modulus reaches the bailout or maxIter
// steps were taken.  Escape at iteration n gives n + 1 + bailout; a point that
// stays gives the modulus of its last iterate.
template <class Step>
inline double EscapeValue(complex z, complex c, const EscapeLimits& limits, Step step)
{
    for (std::int64_t k = 1; k <= limits.maxIter; ++k) {
        z = step(z, c);
        if (!(SquaredModulus(z) < limits.squaredLimit)) return static_cast<double>(k + 1) + limits.bailout;
        if (StopAsked(limits, k)) return std::numeric_limits<double>::quiet_NaN();
    }
    return z.Abs();
}

}  // namespace orbelin
