#pragma once
// classic4: (z^2)^2 + c.  Scalar form: formulas/classic4.h, Add(z.Sqr().Sqr(), c).
#include "formulas/vector/lanes.h"

namespace orbelin::vector {

struct Classic4Lanes {
    template <class V>
    ORBELIN_LANES_INLINE static void Step(Lanes<V>& s)
    {
        const V sr = s.x * s.x - s.y * s.y;  // z^2
        const V si = 2.0 * s.x * s.y;
        const V re = sr * sr - si * si + s.u;  // (z^2)^2 + c
        const V im = 2.0 * sr * si + s.v;
        s.x = re;
        s.y = im;
    }
};

}  // namespace orbelin::vector
