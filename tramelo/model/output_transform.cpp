/*
 * Maps the dialog's control positions to transformation parameters, moves a point by one of
 * eighteen transformations, and builds the edit-box texts, the formula display and a test picture.
 * ParamsFromControls is the single conversion: Trans, EditTexts and DrawTestPicture all go through
 * it, so the texts and the test picture show exactly the values the transformation uses.
 * FormulaTextX and FormulaTextY build their text from EditTexts, so a formula shows the rounded
 * edit-box numbers. Work is done in long double, and results are narrowed to 32-bit floats.
 * DrawTestPicture transforms a world grid from -1024 to 1023 and shrinks it eight times into the
 * image.
 */
#include "model/output_transform.h"

#include <cmath>

#include "model/float_fault.h"
#include "model/number_text.h"
#include "model/rounding.h"

namespace tramelo {

const char* const kOutputTransformCaptions[kOutputTransformCount] = {
    "Magnet",
    "Lineární zůžení",
    "Sinusové zůžení",
    "Kvadratické zůžení",
    "Ohyb",
    "Zkrut",
    "Kolmý zkrut",
    "Spirální zkrut",
    "Kruhová inverze",
    "Černá díra",
    "Inverzní černá díra",
    "Inverzní Juliova množina",
    "z->z^2",
    "z->z^3",
    "z->z^4",
    "z->z^5",
    "z->z^6",
    "Univerzální transformace",
};
const char* const kUniversalFunctionCaptions[kUniversalFunctionCount] = {"identita", "sin", "cos", "sqrt", "sqr"};
const char* const kUniversalFunctionNames[kUniversalFunctionCount] = {"ident", "sin", "cos", "sqrt", "sqr"};
const char* const kUniversalFormCaptions[kUniversalFormCount] = {"f(x)",      "f(y)",   "f(x)+f(y)",
                                                                 "f(x)*f(y)", "f(x+y)", "f(x*y)"};
const char* const kTestSpacingCaptions[kTestSpacingCount] = {
    "1 pixel", "2 pixely", "5 pixelů", "10 pixelů", "20 pixelů", "50 pixelů", "100 pixelů", "200 pixelů", "500 pixelů",
};
// The first two items both give 4: finer spacings would only repaint the
// same pixels of the eight-times reduced picture.
const int kTestSpacing[kTestSpacingCount] = {4, 4, 5, 10, 20, 50, 100, 200, 500};
const char* const kTestColourCaptions[kTestColourCount] = {"Černá", "Červená", "Zelená", "Modrá"};
const Colour kTestColours[kTestColourCount] = {0x000000, 0x0000FF, 0x008000, 0xFF0000};

namespace {

using Ld = long double;

// Position 100 gives 0, 0 gives -1000 and 200 gives 1000, so the default TrackBar1 of 100 puts Xr
// at the world origin.
Ld Coordinate(int position) { return 10.0L * position - 1000.0L; }
// Position 100 gives 2.5, the default K1 and K2 of TOutputTransformParams; position 0 gives 0.
Ld Factor(int position) { return 0.025L * position; }
// Centred on position 50: 50 gives 0, 0 gives -0.25, 100 gives 0.25.
Ld ArgumentMultiplier(int position) { return 0.005L * (position - 50); }
// Centred on position 50 like ArgumentMultiplier, ten times as wide: 0 gives -2.5, 100 gives 2.5.
Ld FunctionMultiplier(int position) { return 0.05L * (position - 50); }

// Any index outside sin, cos, sqrt and sqr falls through to the identity. The square root takes
// the absolute value, so negative arguments do not fault.
Ld Apply(int function, Ld t)
{
    switch (function) {
    case ufSin: return std::sin(t);
    case ufCos: return std::cos(t);
    case ufSqrt: return std::sqrt(std::fabs(t));
    case ufSqr: return t * t;
    default: return t;
    }
}

// DX or DY of the universal transformation.
Ld UniversalShift(int form, Ld x, Ld y, Ld a, Ld b, Ld cx, Ld cy, int gx, int gy)
{
    // Both terms are computed for every form, even when the form uses only one of them.
    const Ld fx = cx * Apply(gx, a * x);
    const Ld fy = cy * Apply(gy, b * y);
    switch (form) {
    case ufoX: return fx;
    case ufoY: return fy;
    case ufoProduct: return fx * fy;
    // This form and the next use only the first function and its multiplier: cy and gy have no
    // effect here, and Formula shows the same thing.
    case ufoOfSum: return cx * Apply(gx, a * x + b * y);
    case ufoOfProduct: return cx * Apply(gx, a * x * b * y);
    // Covers ufoSum and any form index out of range.
    default: return fx + fy;
    }
}

// Re and Im of (u + iv)^n for n = 2 ... 6, as the binomial expansions.
void Power(int n, Ld u, Ld v, Ld& re, Ld& im)
{
    switch (n) {
    case 2:
        re = u * u - v * v;
        im = 2 * u * v;
        break;
    case 3:
        re = u * u * u - 3 * u * v * v;
        im = 3 * u * u * v - v * v * v;
        break;
    case 4:
        re = u * u * u * u - 6 * u * u * v * v + v * v * v * v;
        im = 4 * u * u * u * v - 4 * u * v * v * v;
        break;
    case 5:
        re = u * u * u * u * u - 10 * u * u * u * v * v + 5 * u * v * v * v * v;
        im = 5 * u * u * u * u * v - 10 * u * u * v * v * v + v * v * v * v * v;
        break;
    // Covers n = 6 and any other n; Trans only passes 2 to 6.
    default:
        re = u * u * u * u * u * u - 15 * u * u * u * u * v * v + 15 * u * u * v * v * v * v - v * v * v * v * v * v;
        im = 6 * u * u * u * u * u * v - 20 * u * u * u * v * v * v + 6 * u * v * v * v * v * v;
        break;
    }
}

// Indexed by n - 2: z^2 scales by 0.02 and z^6 by 0.005.
const Ld kPowerScale[5] = {0.02L, 1.0L / 70, 0.01L, 1.0L / 150, 0.005L};

std::string FunctionName(int function)
{
    // An index out of range gives an empty name, so the formula shows only the parentheses.
    return function >= 0 && function < kUniversalFunctionCount ? kUniversalFunctionNames[function] : "";
}

// One line of the formula display. e1/e2: multiplier texts of the two
// arguments (x, y), c1/c2: multiplier texts before the two functions.
std::string Formula(const char* lead, int form, const std::string& c1, int g1, const std::string& e1,
                    const std::string& c2, int g2, const std::string& e2)
{
    // The same split as UniversalShift: f1 is the x term with c1, g1 and e1, and f2 is the y term
    // with the second set.
    const std::string f1 = c1 + " * " + FunctionName(g1) + "(" + e1 + " * x)";
    const std::string f2 = c2 + " * " + FunctionName(g2) + "(" + e2 + " * y)";
    std::string text = lead;
    switch (form) {
    case ufoX: return text + f1;
    case ufoY: return text + f2;
    case ufoProduct: return text + f1 + " * " + f2;
    case ufoOfSum: return text + c1 + " * " + FunctionName(g1) + "(" + e1 + " * x + " + e2 + " * y)";
    case ufoOfProduct: return text + c1 + " * " + FunctionName(g1) + "(" + e1 + " * x * " + e2 + " * y)";
    default: return text + f1 + " + " + f2;
    }
}

}  // namespace

// The wiring is crossed and must stay in step with EditTexts and FormulaTextX/Y: ScrollBar8 to 5
// feed C1x, C1y, C2x, C2y in that order, and radio groups 9, 12, 11, 10 feed G1x, G1y, G2x, G2y.
TOutputTransformParams ParamsFromControls(const TOutputTransformControls& c)
{
    TOutputTransformParams p;
    p.Type = c.TypTransformaci;
    // Only item 1 means vertical; any other value is horizontal.
    p.Vertical = c.SmerTransformace == 1;
    p.Xr = Coordinate(c.TrackBar1);
    p.Yr = Coordinate(c.TrackBar2);
    p.K1 = Factor(c.TrackBar3);
    p.K2 = Factor(c.TrackBar4);
    p.A1 = ArgumentMultiplier(c.ScrollBar1);
    p.A2 = ArgumentMultiplier(c.ScrollBar2);
    p.B1 = ArgumentMultiplier(c.ScrollBar3);
    p.B2 = ArgumentMultiplier(c.ScrollBar4);
    p.C1x = FunctionMultiplier(c.ScrollBar8);
    p.C1y = FunctionMultiplier(c.ScrollBar7);
    p.C2x = FunctionMultiplier(c.ScrollBar6);
    p.C2y = FunctionMultiplier(c.ScrollBar5);
    p.G1x = c.RadioGroup9;
    p.G1y = c.RadioGroup12;
    p.G2x = c.RadioGroup11;
    p.G2y = c.RadioGroup10;
    p.FormX = c.RadioGroup13;
    p.FormY = c.RadioGroup14;
    return p;
}

TTransformedPoint Trans(const TOutputTransformParams& p, float xf, float yf)
{
    const Ld x = xf, y = yf;
    const Ld dx = x - p.Xr, dy = y - p.Yr;
    const Ld K1 = p.K1, K2 = p.K2;
    // Starting from the input means an unknown Type returns the point unchanged, apart from the
    // narrowing to float.
    Ld X = x, Y = y;
    switch (p.Type) {
    // Each coordinate is pulled toward the reference point by the distance along the other axis.
    // Example: reference at the origin, K1 = 2.5, point (100, 500): X = 100 + 500 * (0 - 100) /
    // 1250 = 60.
    case 0:  // Magnet
        X = x + std::fabs(dy) * (p.Xr - x) / (500 * K1);
        Y = y + std::fabs(dx) * (p.Yr - y) / (500 * K1);
        break;
    // Moves one coordinate only, chosen by Vertical, with the magnet formula.
    case 1:  // linear narrowing
        if (p.Vertical)
            Y = y + std::fabs(dx) * (p.Yr - y) / (500 * K1);
        else
            X = x + std::fabs(dy) * (p.Xr - x) / (500 * K1);
        break;
    case 2:  // sine narrowing
        if (p.Vertical)
            Y = y + std::sin(0.0025L * K2 * std::fabs(dx)) * 5 * (p.Yr - y) / (10 * K1);
        else
            X = x + std::sin(0.0025L * K2 * std::fabs(dy)) * 5 * (p.Xr - x) / (10 * K1);
        break;
    case 3:  // quadratic narrowing
        if (p.Vertical)
            Y = y + dx * dx * (p.Yr - y) / (5000 * K1);
        else
            X = x + dy * dy * (p.Xr - x) / (5000 * K1);
        break;
    // The sign of K2 - 5 sets the direction, and K2 = 5 leaves the point still. Example: K1 = K2 =
    // 2.5, |dx| = 100: sqrt(5000) * (-2.5 / 3) is about -58.9.
    case 4:  // bend
        if (p.Vertical)
            Y = y + std::sqrt(20 * K1 * std::fabs(dx)) * (K2 - 5) / 3;
        else
            X = x + std::sqrt(20 * K1 * std::fabs(dy)) * (K2 - 5) / 3;
        break;
    case 5:  // twist: both coordinates change in either direction
        if (p.Vertical) {
            X = x + std::sin(0.003L * K1 * std::fabs(dy)) * 10 * K2;
            Y = y + std::cos(0.003L * K1 * std::fabs(dx)) * (p.Yr - y) * (K2 - 5) / 3;
        } else {
            X = x + std::cos(0.003L * K1 * std::fabs(dy)) * (p.Xr - x) * (K2 - 5) / 3;
            Y = y + std::sin(0.003L * K1 * std::fabs(dx)) * 10 * K2;
        }
        break;
    // X is rounded to float before Y reads x - storedX, so this order changes the result. Both
    // values are already floats, so the function returns here instead of at the end.
    case 6: {  // perpendicular twist; Y uses the X already stored
        const Ld theta = 0.001L * K1 * std::sqrt(dx * dx + dy * dy);
        const float storedX = ToFloat(x + (std::cos(theta) * std::fabs(dx) - std::sin(theta) * std::fabs(dy)) / K2);
        const float storedY =
            ToFloat(y + (std::cos(theta) * std::fabs(dy) + std::sin(theta) * std::fabs(x - storedX)) / K2);
        return {storedX, storedY};
    }
    // The angle grows with distance from the reference point (Xr, Yr), but the rotated vector is
    // (x, y) itself.
    case 7: {  // spiral twist about the world origin
        const Ld theta = 0.001L * K1 * std::sqrt(dx * dx + dy * dy);
        X = x + (std::cos(theta) * x - std::sin(theta) * y) / K2;
        Y = y + (std::cos(theta) * y + std::sin(theta) * x) / K2;
        break;
    }
    // Y flips sign. Example: K1 = 2.5, dx = 100, dy = 0: d = 10000 and X = 15000 * 2.5 * 100 /
    // 10000 = 375.
    case 8: {  // circle inversion, never dividing by less than 0.1
        Ld d = dx * dx + dy * dy;
        if (d < 0.1L) d = 0.1L;
        X = 15000 * K1 * dx / d;
        Y = -15000 * K1 * dy / d;
        break;
    }
    // Scales the point by its squared distance from the reference point. Example: reference at the
    // origin, K1 = 2.5, x = 100, y = 0: X = 10000 * 100 * 1e-6 * 2.5 = 2.5.
    case 9:  // black hole
        X = (dx * dx + dy * dy) * x * 0.000001L * K1;
        Y = (dx * dx + dy * dy) * y * 0.000001L * K1;
        break;
    case 10:  // inverse black hole
        // A zero coordinate maps to 0 instead of being divided by.
        X = x == 0 ? 0 : 10 * K1 * p.Xr / x;
        Y = y == 0 ? 0 : 10 * K1 * p.Yr / y;
        break;
    case 11: {  // inverse Julia set
        // pp and q take the half-angle form of the complex square root, sqrt(|s + x| / 2) and
        // sqrt(|s - x| / 2). Their signs come from x and y, and they are then scaled by 10 * K1
        // and shifted by the reference point.
        const Ld s = std::sqrt((K2 * x) * (K2 * x) + (K2 * y) * (K2 * y));
        const Ld pp = 10 * K1 * std::sqrt(std::fabs(s + x) * 0.5L);
        const Ld q = 10 * K1 * std::sqrt(std::fabs(s - x) * 0.5L);
        X = x >= 0 ? p.Xr + pp : p.Xr - pp;
        Y = y >= 0 ? p.Yr + q : p.Yr - q;
        break;
    }
    case 12:
    case 13:
    case 14:
    case 15:
    case 16: {  // z -> z^n
        // Types 12 to 16 give exponents 2 to 6. Example: type 12, K2 = 2.5: u = x * 0.02 * 0.2 *
        // 2.5 = x / 100, so x = 100 gives u = 1.
        const int n = p.Type - 10;
        const Ld c = kPowerScale[n - 2];
        // u and v are rounded to float before the power is taken.
        const Ld u = ToFloat(x * c * 0.2L * K2);
        const Ld v = ToFloat(y * c * 0.2L * K2);
        Ld re, im;
        Power(n, u, v, re, im);
        X = K1 * re - p.Xr;
        Y = K1 * im - p.Yr;
        break;
    }
    case kUniversalTransform:
        // X uses parameter set 1 (A1, B1, C1x, C1y, G1x, G1y, FormX) and Y uses set 2. Each shift
        // is multiplied by 20.
        X = x + 20 * UniversalShift(p.FormX, x, y, p.A1, p.B1, p.C1x, p.C1y, p.G1x, p.G1y);
        Y = y + 20 * UniversalShift(p.FormY, x, y, p.A2, p.B2, p.C2x, p.C2y, p.G2x, p.G2y);
        break;
    default: break;
    }
    return {ToFloat(X), ToFloat(Y)};
}

std::array<std::string, 12> EditTexts(const TOutputTransformControls& c)
{
    const TOutputTransformParams p = ParamsFromControls(c);
    // Xr and Yr are whole multiples of 10 for integer positions, so the integer cast loses
    // nothing. The widths and decimals set how many places each edit box shows.
    return {
        FormatInt(static_cast<long long>(p.Xr)),
        FormatInt(static_cast<long long>(p.Yr)),
        FormatReal(p.K1, 8, 4),
        FormatReal(p.K2, 8, 4),
        FormatReal(p.A1, 7, 3),
        FormatReal(p.A2, 7, 3),
        FormatReal(p.B1, 7, 3),
        FormatReal(p.B2, 7, 3),
        FormatReal(p.C1x, 6, 2),
        FormatReal(p.C1y, 6, 2),
        FormatReal(p.C2x, 6, 2),
        FormatReal(p.C2y, 6, 2),
    };
}

std::string FormulaTextX(const TOutputTransformControls& c)
{
    const auto e = EditTexts(c);
    // e[8], e[4], e[9], e[6] are C1x, A1, C1y, B1, the same set Trans uses for X.
    return Formula("x:=", c.RadioGroup13, e[8], c.RadioGroup9, e[4], e[9], c.RadioGroup12, e[6]);
}

std::string FormulaTextY(const TOutputTransformControls& c)
{
    const auto e = EditTexts(c);
    // e[10], e[5], e[11], e[7] are C2x, A2, C2y, B2, matching the Y line of Trans.
    return Formula("y:=", c.RadioGroup14, e[10], c.RadioGroup11, e[5], e[11], c.RadioGroup10, e[7]);
}

void DrawTestPicture(const TOutputTransformControls& controls, RasterCanvas& image)
{
    // A spacing item out of range falls back to item 4 (20 units), and a colour item out of range
    // falls back to black.
    auto spacing = [](int item) { return kTestSpacing[item >= 0 && item < kTestSpacingCount ? item : 4]; };
    auto colour = [](int item) { return kTestColours[item >= 0 && item < kTestColourCount ? item : 0]; };
    const TOutputTransformParams params = ParamsFromControls(controls);
    const int stepX = spacing(controls.RoztecX), stepY = spacing(controls.RoztecY);
    image.Fill(kWhite);
    for (int y = -1024; y < 1024; y += stepY) {
        for (int x = -1024; x < 1024; x += stepX) {
            // The quadrant of the untransformed point picks the colour: Barva1 for x < 0, y < 0;
            // Barva2 for x < 0, y >= 0; Barva3 for x >= 0, y < 0; Barva4 otherwise.
            const int item =
                x < 0 ? (y < 0 ? controls.Barva1 : controls.Barva2) : (y < 0 ? controls.Barva3 : controls.Barva4);
            // Trans is not caught here, so a fault ends the loop with the pixels drawn so far.
            const TTransformedPoint t = Trans(params, static_cast<float>(x), static_cast<float>(y));
            // Shifts world -1024 to 0 and divides by eight with half-even rounding: X = 0 lands on
            // column 128, and X = -1020 gives 0.5, which rounds to 0.
            const int column = RoundHalfEven((static_cast<Ld>(t.X) + 1024) * 0.125L);
            const int row = RoundHalfEven((static_cast<Ld>(t.Y) + 1024) * 0.125L);
            image.SetPixel(column, row, colour(item));
        }
    }
}

}  // namespace tramelo
