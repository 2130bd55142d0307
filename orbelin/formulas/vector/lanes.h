#pragma once
// Lanes<V>: the state of several points iterated side by side, one point per
// lane of the vector type V (GCC's generic vectors: 2, 4 or 8 doubles).  The
// vector forms of the formulas (classic.h, ... beside each scalar formula's
// header) are written with V's plain operators, so each lane performs the
// very IEEE double operations of the scalar formula in the same order: no
// fused multiply-add (the build keeps -ffp-contract=off), no reassociation.
//
// They take their state by reference and are always inlined: the kernels
// that call them are compiled for SSE2, AVX2 and AVX-512 in one program
// (escape_kernels.cpp), and an inlined step becomes code of the caller's level.
namespace orbelin::vector {

#define ORBELIN_LANES_INLINE [[gnu::always_inline]] inline

template <class V>
struct Lanes {
    V x, y;    // z
    V u, v;    // c: the point or the Julia parameter (spider lets it drift)
    V px, py;  // the previous z (manowar only)
};

}  // namespace orbelin::vector
