#pragma once
// manowar: z^2 + previous z + c.  Scalar form: formulas/manowar.cpp, manowar::Value.
#include "formulas/vector/lanes.h"

namespace orbelin::vector {

struct ManowarLanes {
    template <class V>
    ORBELIN_LANES_INLINE static void Start(Lanes<V>& s)
    {
        s.px = s.x;  // zPrev := point
        s.py = s.y;
    }

    template <class V>
    ORBELIN_LANES_INLINE static void Step(Lanes<V>& s)
    {
        const V re = s.x * s.x - s.y * s.y + s.px + s.u;  // Add(Add(z.Sqr(), previous), c)
        const V im = 2.0 * s.x * s.y + s.py + s.v;
        s.px = s.x;
        s.py = s.y;
        s.x = re;
        s.y = im;
    }
};

}  // namespace orbelin::vector
