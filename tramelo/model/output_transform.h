#pragma once
// The eighteen nonlinear output transformations the output window may pass
// every attractor point through, their parameters as the controls of the
// dialog OutputTransformationDialog hold them, the texts that dialog shows and its test picture.
// Arithmetic is extended; results are 32-bit floats; faults throw FloatFault.
#include <array>
#include <string>

#include "model/raster_canvas.h"

namespace tramelo {

constexpr int kOutputTransformCount = 18;
constexpr int kUniversalTransform = 17;
// Items of TypTransformaci, in type order.
extern const char* const kOutputTransformCaptions[kOutputTransformCount];
// Items of the four function radio groups and their names in the formula display.
constexpr int kUniversalFunctionCount = 5;
extern const char* const kUniversalFunctionCaptions[kUniversalFunctionCount];
extern const char* const kUniversalFunctionNames[kUniversalFunctionCount];
// Items of the two form radio groups.
constexpr int kUniversalFormCount = 6;
extern const char* const kUniversalFormCaptions[kUniversalFormCount];

enum TUniversalFunction { ufIdentity, ufSin, ufCos, ufSqrt, ufSqr };
enum TUniversalForm { ufoX, ufoY, ufoSum, ufoProduct, ufoOfSum, ufoOfProduct };

// The dialog's controls: track bar and scroll bar positions, radio items.
// The start values are those the dialog is created with.
struct TOutputTransformControls {
    int TypTransformaci = 0;
    int PovolitTransformace = 1;    // 0 "Ano", 1 "Ne"
    int SmerTransformace = 0;       // 0 "Horizontální", 1 "Vertikální"
    int TrackBar1 = 100;            // Xr
    int TrackBar2 = 100;            // Yr
    int TrackBar3 = 100;            // K1
    int TrackBar4 = 100;            // K2
    int ScrollBar1 = 50;            // a1
    int ScrollBar2 = 50;            // a2
    int ScrollBar3 = 50;            // b1
    int ScrollBar4 = 50;            // b2
    int ScrollBar8 = 50;            // c1x
    int ScrollBar7 = 50;            // c1y
    int ScrollBar6 = 50;            // c2x
    int ScrollBar5 = 50;            // c2y
    int RadioGroup9 = ufIdentity;   // g1x
    int RadioGroup12 = ufIdentity;  // g1y
    int RadioGroup11 = ufIdentity;  // g2x
    int RadioGroup10 = ufIdentity;  // g2y
    int RadioGroup13 = ufoSum;      // form X
    int RadioGroup14 = ufoSum;      // form Y
    // Test picture tab.
    int RoztecX = 4;
    int RoztecY = 4;
    int Barva1 = 0;
    int Barva2 = 1;
    int Barva3 = 2;
    int Barva4 = 3;

    bool Enabled() const { return PovolitTransformace == 0; }
};

// The values the formulas use, mapped from the control positions.
struct TOutputTransformParams {
    int Type = 0;
    bool Vertical = false;
    long double Xr = 0, Yr = 0, K1 = 2.5L, K2 = 2.5L;
    long double A1 = 0, A2 = 0, B1 = 0, B2 = 0;
    long double C1x = 0, C1y = 0, C2x = 0, C2y = 0;
    int G1x = ufIdentity, G1y = ufIdentity, G2x = ufIdentity, G2y = ufIdentity;
    int FormX = ufoSum, FormY = ufoSum;
};
TOutputTransformParams ParamsFromControls(const TOutputTransformControls& controls);

struct TTransformedPoint {
    float X;
    float Y;
};
// `Trans`: the selected transformation at (x, y), whatever "enabled" says.
TTransformedPoint Trans(const TOutputTransformParams& params, float x, float y);

// Texts of the edit boxes Edit1 ... Edit12 (index 0 is Edit1).
std::array<std::string, 12> EditTexts(const TOutputTransformControls& controls);
// The formula display: Label1 (X) and Label2 (Y).
std::string FormulaTextX(const TOutputTransformControls& controls);
std::string FormulaTextY(const TOutputTransformControls& controls);

// Items of RoztecX / RoztecY and Barva1 ... Barva4.
constexpr int kTestSpacingCount = 9;
extern const char* const kTestSpacingCaptions[kTestSpacingCount];
extern const int kTestSpacing[kTestSpacingCount];  // world units
constexpr int kTestColourCount = 4;
extern const char* const kTestColourCaptions[kTestColourCount];
extern const Colour kTestColours[kTestColourCount];

constexpr int kTestPictureSize = 256;
// Draws the test picture into `image` (256 x 256). A fault ends it, keeping
// the pixels already set.
void DrawTestPicture(const TOutputTransformControls& controls, RasterCanvas& image);

}  // namespace tramelo
