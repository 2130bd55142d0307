#pragma once
// barnsley: c acts only where Re z <= 0.  Scalar form: formulas/barnsley.h.
#include "formulas/vector/lanes.h"

namespace orbelin::vector {

struct BarnsleyLanes {
    template <class V>
    ORBELIN_LANES_INLINE static void Step(Lanes<V>& s)
    {
        // Both branches of the scalar formula share x*x - y*y - 1 and 2*x*y;
        // lanes with x <= 0 then add u*x and v*x, as the scalar else-branch.
        const V re = s.x * s.x - s.y * s.y - 1.0;
        const V im = 2.0 * s.x * s.y;
        const auto right = s.x > 0.0;
        const V reLeft = re + s.u * s.x;
        const V imLeft = im + s.v * s.x;
        s.x = right ? re : reLeft;
        s.y = right ? im : imLeft;
    }
};

}  // namespace orbelin::vector
