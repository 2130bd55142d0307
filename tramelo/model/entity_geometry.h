#pragma once
// The geometry behind the mouse edits: the parameter an operation takes from
// the pointer, the new map of a slot at the second click, and where a main-
// object vertex lands in the preview that follows the pointer.  Nothing here
// touches a window; intermediates are extended, stored coefficients floats.
#include <cstdint>
#include <vector>

#include "model/affine_map.h"

namespace tramelo {

enum TEditOperation : std::uint8_t {
    eoNone,
    eoCopy,
    eoMove,
    eoDelete,
    eoRotate,
    eoSkewX,
    eoSkewY,
    eoScale,
    eoScaleX,
    eoScaleY,
    eoMirrorS,
    eoMirrorX,
    eoMirrorY,
    eoColor,
};

// The parameters an operation leaves behind; they keep their last value
// between operations.
struct TEditParameters {
    double EditFactor = 0.0;  // k of the scalings, skews and mirrors
    double EditAngle = 0.0;   // theta of the rotation, radians
};

// Sets EditFactor or EditAngle for the pointer at picture pixel `pointer`,
// the first point `first` in world units; copy and move change nothing.
void OperationParameter(TEditOperation op, TIntPoint first, TIntPoint pointer, TEditParameters& params);

// The map followed by a rotation by `angle` radians about (x, y), from +x
// towards +y, in extended precision and stored as 32-bit floats.
TEntity RotatedAbout(const TEntity& map, long double angle, long double x, long double y);

// The slot's map composed with the operation about `first`, dragged to
// `second` (world units).  Mirrors set EditFactor to -1 first.  For eoCopy
// this is the map of the new copy.
TEntity ComposeWithOperation(TEditOperation op, const TEntity& map, TIntPoint first, TIntPoint second,
                             TEditParameters& params);

// The second click on slot k: composes in place, or for eoCopy appends the
// moved copy as slot N + 1 (false, nothing changed, when all slots are live).
bool ComposeSlotWithOperation(TScene& scene, int k, TEditOperation op, TIntPoint first, TIntPoint second,
                              TEditParameters& params);

// Picture pixel of main-object vertex `vertex` under the operation in
// progress, for the pointer at picture pixel `pointer` and the parameters
// computed for that same position.
TIntPoint PreviewVertex(TEditOperation op, const TEntity& map, TIntPoint vertex, TIntPoint first, TIntPoint pointer,
                        const TEditParameters& params);

// The preview vertices of main-object vertices 1..n, in order, into `out`.
void PreviewOutline(TEditOperation op, const TEntity& map, const TScene& scene, TIntPoint first, TIntPoint pointer,
                    const TEditParameters& params, std::vector<TIntPoint>& out);

}  // namespace tramelo
