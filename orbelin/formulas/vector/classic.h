#pragma once
// classic: z^2 + c.  Scalar form: formulas/classic.h, Add(z.Sqr(), c).
#include "formulas/vector/lanes.h"

namespace orbelin::vector {

struct ClassicLanes {
    template <class V>
    ORBELIN_LANES_INLINE static void Step(Lanes<V>& s)
    {
        const V re = s.x * s.x - s.y * s.y + s.u;  // Sqr: x*x - y*y, then + u
        const V im = 2.0 * s.x * s.y + s.v;        // Sqr: (2*x)*y, then + v
        s.x = re;
        s.y = im;
    }
};

}  // namespace orbelin::vector
