#pragma once
// The exact operations of the "Parametry entity" dialog: the six typed
// coefficients, and a move, rotation, scaling or skew about a typed point,
// computed as the mouse operations compute them (extended intermediates,
// each coefficient rounded once to a float).
#include <array>
#include <optional>
#include <string>

#include "model/prompts.h"
#include "model/scene.h"

namespace tramelo {

enum class TNumericOperation { Move, Rotate, Scale, SkewX, SkewY };

inline constexpr const char* kEntityParametersCaption = "Parametry entity";
inline constexpr const char* kSingularResult =
    "Operace by ze zobrazení udělala singulární (determinant 0), proto nebyla provedena.";
inline constexpr const char* kNonFiniteResult =
    "Výsledek operace se nevejde do rozsahu čísel programu, proto nebyla provedena.";
inline constexpr const char* kSingularTyped =
    "Zadané zobrazení je singulární (determinant 0).\n\nPřejete si ho přesto použít?";

struct TNumericInput {
    TNumericOperation Operation = TNumericOperation::Move;
    long double First = 0;   // dx, the angle in degrees, kx or the skew factor
    long double Second = 0;  // dy or ky; unused otherwise
    long double PointX = 0;  // the fixed point of rotation, scaling and skew
    long double PointY = 0;
};

struct TNumericResult {
    std::optional<TEntity> Map;  // nothing when refused
    std::string Refusal;         // Czech text when refused
};

// The map after the operation; the user probability, colour and computed
// probability stay.  A result beyond the float range, or one that would make
// a regular map singular, is refused.
TNumericResult ApplyNumericOperation(const TEntity& map, const TNumericInput& input);

// The map with the six coefficients A11, A12, A21, A22, TX, TY as typed;
// refused when one of them does not fit a float.
TNumericResult WithCoefficients(const TEntity& map, const long double (&values)[6]);

bool IsSingular(const TEntity& map);

// The dialog's boxes as typed.  `First` and `Second` are the operation's
// two values (dx and dy, the angle, kx and ky, the skew factor).
struct TTypedOperation {
    TNumericOperation Operation = TNumericOperation::Move;
    std::string First, Second, PointX, PointY;
};
// The labels of the value boxes for an operation; an empty label: box not used.
std::array<std::string, 2> OperationValueLabels(TNumericOperation op);
inline constexpr const char* kCoefficientLabels[6] = {"A11", "A12", "A21", "A22", "TX", "TY"};

// Read the boxes and change slot `slot`; a box that is no number, or a
// refused result, is reported through `prompts` and changes nothing.
// True when the slot was written.
bool RunTypedOperation(TScene& scene, int slot, const TTypedOperation& typed, TPrompts& prompts);
// A singular map typed on purpose (a stem of a fern) is asked about, not refused.
bool RunTypedCoefficients(TScene& scene, int slot, const std::array<std::string, 6>& texts, TPrompts& prompts);

}  // namespace tramelo
