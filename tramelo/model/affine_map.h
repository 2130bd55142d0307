#pragma once
// Applying a slot's map to a main-object vertex, the one way every window,
// measure and edit does it: products and sums in extended precision.
#include <cstdint>

#include "model/rounding.h"
#include "model/scene.h"

namespace tramelo {

struct TIntPoint {
    std::int32_t X = 0;
    std::int32_t Y = 0;
};

struct TRealPoint {
    long double X = 0.0L;
    long double Y = 0.0L;
};

// (A11*x + A12*y + TX, A21*x + A22*y + TY)
inline TRealPoint ImageOf(const TEntity& e, std::int32_t x, std::int32_t y)
{
    return {static_cast<long double>(e.A11) * x + static_cast<long double>(e.A12) * y + e.TX,
            static_cast<long double>(e.A21) * x + static_cast<long double>(e.A22) * y + e.TY};
}

// The image with each coordinate rounded half to even.
inline TIntPoint RoundedImageOf(const TEntity& e, std::int32_t x, std::int32_t y)
{
    const TRealPoint p = ImageOf(e, x, y);
    return {RoundHalfEven(p.X), RoundHalfEven(p.Y)};
}

}  // namespace tramelo
