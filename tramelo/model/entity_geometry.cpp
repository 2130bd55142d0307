/*
 * Computes the geometry of the mouse edits without touching a window. OperationParameter turns the
 * pointer's offset from the first point into EditFactor or EditAngle. PreviewVertex and
 * PreviewOutline only read those parameters to place main-object vertices under the drag, so the
 * parameters must be set first. ComposeWithOperation and ComposeSlotWithOperation build the slot's
 * new map at the second click. Intermediates are long double, and each stored coefficient passes
 * through ToFloat, so a value too large for a float throws FloatFault instead of being stored.
 */
#include "model/entity_geometry.h"

#include <cmath>
#include <numbers>

#include "model/float_fault.h"

namespace tramelo {

namespace {

using L = long double;

// Pointer displacement from the first point, world units.
TIntPoint Displacement(TIntPoint first, TIntPoint pointer)
{
    // Removing the origin offset turns the pointer's picture pixel into world units, so both
    // operands of the difference are in the same frame.
    return {pointer.X - kOriginX - first.X, pointer.Y - kOriginY - first.Y};
}

bool IsMirror(TEditOperation op) { return op == eoMirrorS || op == eoMirrorX || op == eoMirrorY; }

// cos and sin of the preview, rounded to floats as they are there.
struct TPreviewTrig {
    float c = 1.0f, s = 0.0f;
};

TPreviewTrig PreviewTrig(TEditOperation op, const TEditParameters& params)
{
    // Only rotation reads the trig; every other operation gets the identity pair and never uses
    // it.
    if (op != eoRotate) return {};
    const L angle = params.EditAngle;
    return {ToFloat(std::cos(angle)), ToFloat(std::sin(angle))};
}

// The preview's integer sums wrap like 32-bit integers rather than overflow.
TIntPoint Pixel(std::int64_t x, std::int64_t y) { return {static_cast<std::int32_t>(x), static_cast<std::int32_t>(y)}; }
std::int64_t Round(L x) { return RoundHalfEven(x); }

TIntPoint PreviewOf(TEditOperation op, const TEntity& map, TIntPoint vertex, TIntPoint first, TIntPoint pointer, L k,
                    TPreviewTrig trig)
{
    // Every case below starts from this rounded image of the vertex and adds the origin back to
    // return a picture pixel.
    const TIntPoint image = RoundedImageOf(map, vertex.X, vertex.Y);
    const TIntPoint d = Displacement(first, pointer);
    const std::int64_t px = image.X, py = image.Y, dx = d.X, dy = d.Y, x1 = first.X, y1 = first.Y;
    switch (op) {
    case eoCopy:
    case eoMove: return Pixel(px + dx + kOriginX, py + dy + kOriginY);
    // Scaling about the first point: with k = 2, px = 10 and x1 = 4 the vertex lands at 2*10 - 4 =
    // 16 before the origin is added, and a vertex at x1 stays where it is.
    case eoScale: return Pixel(Round(k * px + (1 - k) * x1 + kOriginX), Round(k * py + (1 - k) * y1 + kOriginY));
    case eoScaleX: return Pixel(Round(k * px + (1 - k) * x1 + kOriginX), py + kOriginY);
    case eoScaleY: return Pixel(px + kOriginX, Round(k * py + (1 - k) * y1 + kOriginY));
    // Reflecting about the first point gives 2*x1 - px, and the displacement then drags it; px =
    // 10, x1 = 4 and dx = 0 give -2.
    case eoMirrorS: return Pixel(2 * x1 - px + dx + kOriginX, 2 * y1 - py + dy + kOriginY);
    case eoMirrorX: return Pixel(2 * x1 - px + dx + kOriginX, py + dy + kOriginY);
    case eoMirrorY: return Pixel(px + dx + kOriginX, 2 * y1 - py + dy + kOriginY);
    case eoRotate: {
        const L c = trig.c, s = trig.s;
        // Uses the float-rounded cos and sin widened back, rotating about (x1, y1); here the
        // origin is added after rounding, unlike the scale cases.
        return Pixel(Round(c * px - s * py + x1 - c * x1 + s * y1) + kOriginX,
                     Round(s * px + c * py + y1 - s * x1 - c * y1) + kOriginY);
    }
    // A horizontal skew shifts x by k times the vertical distance from y1 and leaves y unchanged.
    case eoSkewX: return Pixel(Round(k * py + px + kOriginX - k * y1), py + kOriginY);
    case eoSkewY: return Pixel(px + kOriginX, Round(k * px + py + kOriginY - k * x1));
    default: return Pixel(px + kOriginX, py + kOriginY);
    }
}

}  // namespace

void OperationParameter(TEditOperation op, TIntPoint first, TIntPoint pointer, TEditParameters& params)
{
    const TIntPoint d = Displacement(first, pointer);
    switch (op) {
    case eoScale: {
        // The squares are summed in 64 bits so large offsets cannot overflow int; offset (30, 40)
        // gives sqrt(2500) = 50 pixels and factor 0.5, so 100 pixels means 1.
        const std::int64_t squares = std::int64_t{d.X} * d.X + std::int64_t{d.Y} * d.Y;
        params.EditFactor = static_cast<double>(std::sqrt(static_cast<L>(squares)) * 0.01L);
        break;
    }
    case eoScaleX: params.EditFactor = static_cast<double>(d.X * 0.01L); break;
    // ScaleY and SkewX negate the offset, so d.Y = -100 gives EditFactor 1.0 and the same drag the
    // other way gives -1.0.
    case eoScaleY: params.EditFactor = static_cast<double>(-d.Y * 0.01L); break;
    case eoSkewX: params.EditFactor = static_cast<double>(-d.X * 0.01L); break;
    case eoSkewY: params.EditFactor = static_cast<double>(d.Y * 0.01L); break;
    case eoRotate:
        // straight above or below both count as a quarter turn
        params.EditAngle =
            d.X != 0 ? static_cast<double>(std::atan2(static_cast<L>(d.Y), static_cast<L>(d.X))) : std::numbers::pi / 2;
        break;
    case eoMirrorS:
    case eoMirrorX:
    case eoMirrorY: params.EditFactor = -1.0; break;
    default: break;
    }
}

TEntity RotatedAbout(const TEntity& map, long double angle, long double x, long double y)
{
    using L = long double;
    const L a11 = map.A11, a12 = map.A12, a21 = map.A21, a22 = map.A22, tx = map.TX, ty = map.TY;
    const L c = std::cos(angle), s = std::sin(angle);
    TEntity r = map;
    // Premultiplies by the rotation matrix [[c, -s], [s, c]], so the rotation acts after the old
    // map; for pi/2, A11 becomes about -a21.
    r.A11 = ToFloat(c * a11 - s * a21);
    r.A12 = ToFloat(c * a12 - s * a22);
    r.A21 = ToFloat(c * a21 + s * a11);
    r.A22 = ToFloat(c * a22 + s * a12);
    // The translation is rotated about (x, y), which keeps that point fixed: tx = x and ty = y
    // return TX = x and TY = y.
    r.TX = ToFloat(c * (tx - x) - s * (ty - y) + x);
    r.TY = ToFloat(s * (tx - x) + c * (ty - y) + y);
    return r;
}

TEntity ComposeWithOperation(TEditOperation op, const TEntity& map, TIntPoint first, TIntPoint second,
                             TEditParameters& params)
{
    if (IsMirror(op)) params.EditFactor = -1.0;
    const L k = params.EditFactor;
    const L x1 = first.X, y1 = first.Y, x2 = second.X, y2 = second.Y;
    // every right-hand side reads the old map only
    const L a11 = map.A11, a12 = map.A12, a21 = map.A21, a22 = map.A22, tx = map.TX, ty = map.TY;
    TEntity r = map;
    switch (op) {
    case eoCopy:
    case eoMove:
        r.TX = ToFloat(tx + (x2 - x1));
        r.TY = ToFloat(ty + (y2 - y1));
        break;
    case eoScale:
        r.A11 = ToFloat(a11 * k), r.A12 = ToFloat(a12 * k), r.A21 = ToFloat(a21 * k), r.A22 = ToFloat(a22 * k);
        // Keeps x1 fixed: a translation already at x1 gives k*x1 + (1-k)*x1 = x1.
        r.TX = ToFloat(k * tx + (1 - k) * x1);
        r.TY = ToFloat(k * ty + (1 - k) * y1);
        break;
    case eoScaleX:
        r.A11 = ToFloat(a11 * k), r.A12 = ToFloat(a12 * k);
        r.TX = ToFloat(k * tx + (1 - k) * x1);
        break;
    case eoScaleY:
        r.A21 = ToFloat(a21 * k), r.A22 = ToFloat(a22 * k);
        r.TY = ToFloat(k * ty + (1 - k) * y1);
        break;
    case eoMirrorS:
        r.A11 = -map.A11, r.A12 = -map.A12, r.A21 = -map.A21, r.A22 = -map.A22;
        // Reflection about x1 followed by the shift x2 - x1: -(tx - x1) + x1 + (x2 - x1)
        // simplifies to -tx + x1 + x2.
        r.TX = ToFloat(-tx + x1 + x2);
        r.TY = ToFloat(-ty + y1 + y2);
        break;
    case eoMirrorX:
        r.A11 = -map.A11, r.A12 = -map.A12;
        r.TX = ToFloat(-tx + x1 + x2);
        r.TY = ToFloat(ty + (y2 - y1));
        break;
    case eoMirrorY:
        r.A21 = -map.A21, r.A22 = -map.A22;
        r.TX = ToFloat(tx + (x2 - x1));
        r.TY = ToFloat(-ty + y1 + y2);
        break;
    case eoRotate: r = RotatedAbout(map, params.EditAngle, x1, y1); break;
    case eoSkewX:
        // x' = x + k*(y - y1) is applied after the map, so row one gains k times row two.
        r.A11 = ToFloat(a11 + k * a21);
        r.A12 = ToFloat(a12 + k * a22);
        r.TX = ToFloat(tx + k * (ty - y1));
        break;
    case eoSkewY:
        r.A21 = ToFloat(a21 + k * a11);
        r.A22 = ToFloat(a22 + k * a12);
        r.TY = ToFloat(ty + k * (tx - x1));
        break;
    default: break;
    }
    return r;
}

bool ComposeSlotWithOperation(TScene& scene, int k, TEditOperation op, TIntPoint first, TIntPoint second,
                              TEditParameters& params)
{
    // computed before the copy exists, so a fault leaves the scene as it was
    const TEntity composed = ComposeWithOperation(op, scene.Entities[k], first, second, params);
    if (op == eoCopy) {
        if (!scene.CopySlot(k)) return false;
        // The appended copy, now the last slot, is the one that receives the composed map.
        k = scene.EntityCount;
    }
    // The target slot's user probability survives the whole-struct assignment.
    const float user = scene.Entities[k].UserProbability;
    scene.Entities[k] = composed;
    scene.Entities[k].UserProbability = user;
    return true;
}

TIntPoint PreviewVertex(TEditOperation op, const TEntity& map, TIntPoint vertex, TIntPoint first, TIntPoint pointer,
                        const TEditParameters& params)
{
    return PreviewOf(op, map, vertex, first, pointer, params.EditFactor, PreviewTrig(op, params));
}

void PreviewOutline(TEditOperation op, const TEntity& map, const TScene& scene, TIntPoint first, TIntPoint pointer,
                    const TEditParameters& params, std::vector<TIntPoint>& out)
{
    const TPreviewTrig trig = PreviewTrig(op, params);
    // Vertices are numbered from 1 and the output from 0; the trig is computed once for the whole
    // outline.
    out.resize(static_cast<size_t>(scene.VertexCount));
    for (int i = 1; i <= scene.VertexCount; ++i)
        out[static_cast<size_t>(i - 1)] =
            PreviewOf(op, map, {scene.VertexX[i], scene.VertexY[i]}, first, pointer, params.EditFactor, trig);
}

}  // namespace tramelo
