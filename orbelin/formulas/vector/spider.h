#pragma once
// spider: z := z^2 + c, then c := c/2 + z.  Scalar form: formulas/spider.cpp, spider::Value.
#include "formulas/vector/lanes.h"

namespace orbelin::vector {

struct SpiderLanes {
    template <class V>
    ORBELIN_LANES_INLINE static void Step(Lanes<V>& s)
    {
        const V re = s.x * s.x - s.y * s.y + s.u;  // Add(z.Sqr(), c)
        const V im = 2.0 * s.x * s.y + s.v;
        s.x = re;
        s.y = im;
        // Add(complex(c.Re() / 2, c.Im() / 2), z) with the new z.  Halving by
        // multiplying with 0.5 rounds the same exact quotient, so every lane
        // gets the scalar division's bits without the division's latency.
        s.u = s.u * 0.5 + s.x;
        s.v = s.v * 0.5 + s.y;
    }
};

}  // namespace orbelin::vector
