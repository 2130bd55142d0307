#pragma once
// lambda: c * (z * (1 - z^2)).  Scalar form: formulas/lambda.h.
#include "formulas/vector/lanes.h"

namespace orbelin::vector {

struct LambdaLanes {
    template <class V>
    ORBELIN_LANES_INLINE static void Step(Lanes<V>& s)
    {
        // z exactly equal to c starts from 0.0001 + 0i (the Mandelbrot form's first step).
        const auto same = (s.x == s.u) & (s.y == s.v);
        const V x = same ? V{} + 0.0001 : s.x;
        const V y = same ? V{} : s.y;
        const V sr = x * x - y * y;  // square := z.Sqr()
        const V si = 2.0 * x * y;
        const V wr = 1.0 - sr;  // w := 1 - square, i.e. (1 - sr) + (-si)i
        const V wi = -si;
        const V tr = x * wr - y * wi;  // t := z.Mul(w)
        const V ti = x * wi + y * wr;
        s.x = s.u * tr - s.v * ti;  // c.Mul(t)
        s.y = s.u * ti + s.v * tr;
    }
};

}  // namespace orbelin::vector
