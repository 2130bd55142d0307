/*
 * Applies the exact operations typed in the entity dialog to one slot. RunTypedOperation and
 * RunTypedCoefficients read their boxes through ReadBoxes, which stops at the first box that is no
 * number. The values then go to ApplyNumericOperation or WithCoefficients, which work in long
 * double and round each coefficient once to a float. A refusal is reported through the prompts;
 * only an accepted result is written, and Store then copies just its six coefficients into the
 * slot.
 */
#include "model/entity_numeric_edit.h"

#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "model/entity_geometry.h"
#include "model/float_fault.h"
#include "model/typed_number.h"

namespace tramelo {

namespace {

using L = long double;

L Determinant(const TEntity& m) { return static_cast<L>(m.A11) * m.A22 - static_cast<L>(m.A12) * m.A21; }

TEntity Compose(const TEntity& map, const TNumericInput& in)
{
    const L a11 = map.A11, a12 = map.A12, a21 = map.A21, a22 = map.A22, tx = map.TX, ty = map.TY;
    const L x1 = in.PointX, y1 = in.PointY;
    TEntity r = map;
    switch (in.Operation) {
    case TNumericOperation::Move:
        // A move adds dx and dy to the translation; the typed point is not used.
        r.TX = ToFloat(tx + in.First);
        r.TY = ToFloat(ty + in.Second);
        break;
    case TNumericOperation::Rotate: {
        // the same sense as the mouse: from +x towards +y, which points down;
        // the angle passes through a double as the mouse's EditAngle does
        const L angle = static_cast<double>(in.First * std::numbers::pi_v<L> / 180);
        r = RotatedAbout(map, angle, x1, y1);
        break;
    }
    case TNumericOperation::Scale: {
        // factors are doubles, as the mouse's EditFactor
        const L kx = static_cast<double>(in.First), ky = static_cast<double>(in.Second);
        r.A11 = ToFloat(a11 * kx), r.A12 = ToFloat(a12 * kx);
        // Scales about (x1, y1) on each axis separately, kx on the first row and ky on the second;
        // kx = ky = 1 leaves the map unchanged.
        r.TX = ToFloat(kx * tx + (1 - kx) * x1);
        r.A21 = ToFloat(a21 * ky), r.A22 = ToFloat(a22 * ky);
        r.TY = ToFloat(ky * ty + (1 - ky) * y1);
        break;
    }
    case TNumericOperation::SkewX: {
        const L k = static_cast<double>(in.First);
        r.A11 = ToFloat(a11 + k * a21);
        r.A12 = ToFloat(a12 + k * a22);
        r.TX = ToFloat(tx + k * (ty - y1));
        break;
    }
    case TNumericOperation::SkewY: {
        const L k = static_cast<double>(in.First);
        r.A21 = ToFloat(a21 + k * a11);
        r.A22 = ToFloat(a22 + k * a12);
        r.TY = ToFloat(ty + k * (tx - x1));
        break;
    }
    }
    return r;
}

}  // namespace

bool IsSingular(const TEntity& map) { return Determinant(map) == 0; }

TNumericResult ApplyNumericOperation(const TEntity& map, const TNumericInput& input)
{
    TNumericResult result;
    TEntity composed;
    try {
        // A coefficient beyond float range throws FloatFault from ToFloat; here it becomes the
        // non-finite refusal instead of leaving the function.
        composed = Compose(map, input);
    } catch (const FloatFault&) {
        result.Refusal = kNonFiniteResult;
        return result;
    }
    if (!std::isfinite(Determinant(composed))) {
        result.Refusal = kNonFiniteResult;
    } else if (IsSingular(composed) && !IsSingular(map)) {
        result.Refusal = kSingularResult;
    } else {
        result.Map = composed;
    }
    return result;
}

TNumericResult WithCoefficients(const TEntity& map, const long double (&values)[6])
{
    TNumericResult result;
    TEntity r = map;
    try {
        // Each value is rounded once to a float; the first one that does not fit ends the
        // assignment, and the partly set r is discarded.
        r.A11 = ToFloat(values[0]);
        r.A12 = ToFloat(values[1]);
        r.A21 = ToFloat(values[2]);
        r.A22 = ToFloat(values[3]);
        r.TX = ToFloat(values[4]);
        r.TY = ToFloat(values[5]);
    } catch (const FloatFault&) {
        result.Refusal = kNonFiniteResult;
        return result;
    }
    result.Map = r;
    return result;
}

std::array<std::string, 2> OperationValueLabels(TNumericOperation op)
{
    switch (op) {
    case TNumericOperation::Move: return {"Posun dx", "Posun dy"};
    case TNumericOperation::Rotate: return {"Úhel (stupně)", ""};
    case TNumericOperation::Scale: return {"Měřítko kx", "Měřítko ky"};
    case TNumericOperation::SkewX:
    case TNumericOperation::SkewY: return {"Zkosení k", ""};
    }
    // Reached only for a value outside the enum's named cases; both boxes are then unused.
    return {"", ""};
}

namespace {

// Each box in turn; the first that is no number is reported and ends the reading.
bool ReadBoxes(const std::vector<std::pair<std::string, const std::string*>>& boxes, std::vector<long double>& values,
               TPrompts& prompts)
{
    for (const auto& [label, text] : boxes) {
        const auto value = ParseTypedNumber(*text);
        if (!value) {
            // Only the first bad box is reported, so the user sees one error at a time.
            prompts.Error(NotANumberMessage(label, *text));
            return false;
        }
        values.push_back(*value);
    }
    return true;
}

// Only the six coefficients are copied, so the slot's other fields stay as they were.
void Store(TEntity& slot, const TEntity& map)
{
    slot.A11 = map.A11, slot.A12 = map.A12, slot.A21 = map.A21, slot.A22 = map.A22;
    slot.TX = map.TX, slot.TY = map.TY;
}

}  // namespace

bool RunTypedOperation(TScene& scene, int slot, const TTypedOperation& typed, TPrompts& prompts)
{
    const auto labels = OperationValueLabels(typed.Operation);
    std::vector<std::pair<std::string, const std::string*>> boxes = {{labels[0], &typed.First}};
    // The boxes are listed in the order the values are read back below: the first value, the
    // second only when it has a label, then the point for every operation except a move. Rotate
    // gives angle, Bod x and Bod y as values[0..2].
    if (!labels[1].empty()) boxes.emplace_back(labels[1], &typed.Second);
    if (typed.Operation != TNumericOperation::Move) {
        boxes.emplace_back("Bod x", &typed.PointX);
        boxes.emplace_back("Bod y", &typed.PointY);
    }
    std::vector<long double> values;
    if (!ReadBoxes(boxes, values, prompts)) return false;
    TNumericInput input;
    input.Operation = typed.Operation;
    std::size_t i = 0;
    // Index i walks the same sequence as the box list, so these two conditions must stay in step
    // with the ones above.
    input.First = values[i++];
    if (!labels[1].empty()) input.Second = values[i++];
    if (typed.Operation != TNumericOperation::Move) {
        input.PointX = values[i++];
        input.PointY = values[i++];
    }
    const TNumericResult result = ApplyNumericOperation(scene.Entities[slot], input);
    if (!result.Map) {
        prompts.Error(result.Refusal);
        return false;
    }
    // Reached only when every box parsed and the result was accepted, so any failure leaves the
    // slot as it was.
    Store(scene.Entities[slot], *result.Map);
    return true;
}

bool RunTypedCoefficients(TScene& scene, int slot, const std::array<std::string, 6>& texts, TPrompts& prompts)
{
    std::vector<std::pair<std::string, const std::string*>> boxes;
    boxes.reserve(6);
    for (int i = 0; i < 6; ++i) boxes.emplace_back(kCoefficientLabels[i], &texts[static_cast<std::size_t>(i)]);
    std::vector<long double> values;
    if (!ReadBoxes(boxes, values, prompts)) return false;
    const long double typed[6] = {values[0], values[1], values[2], values[3], values[4], values[5]};
    const TNumericResult result = WithCoefficients(scene.Entities[slot], typed);
    if (!result.Map) {
        prompts.Error(result.Refusal);
        return false;
    }
    // A singular map is asked about here instead of refused; declining leaves the slot unchanged.
    if (IsSingular(*result.Map) && !prompts.Confirm(kSingularTyped)) return false;
    Store(scene.Entities[slot], *result.Map);
    return true;
}

}  // namespace tramelo
