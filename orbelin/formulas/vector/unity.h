#pragma once
// unity: s := x^2 + y^2; y := (2 - s)*x; x := (2 - s)*y.  Scalar form: formulas/unity.cpp, unity::Value.
#include "formulas/vector/lanes.h"

namespace orbelin::vector {

struct UnityLanes {
    static constexpr bool kStayedValueIsZero = true;  // unity::Value gives 0, not the modulus

    template <class V>
    ORBELIN_LANES_INLINE static void Step(Lanes<V>& s)
    {
        const V t = 2.0 - (s.x * s.x + s.y * s.y);
        s.y = t * s.x;
        s.x = t * s.y;  // with the new y
    }
};

}  // namespace orbelin::vector
