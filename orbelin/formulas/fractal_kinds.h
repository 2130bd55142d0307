#pragma once
// The nine kinds of fractal by number (the order of the "Nový" menu), their
// class names and captions, and CreateFractal, which makes one as "Nový" does.
#include <memory>
#include <string>

#include "formulas/fractal.h"

namespace orbelin {

inline constexpr int kKindCount = 9;
inline constexpr int kNoFractal = 99;  // no fractal made or opened yet

// The class of each kind: "classic", "classic4", ... "unity".
const char* KindClassName(int kind);
// The menu caption of each kind: "Orig. mandelbrot", "Mandelbrot4", ...
const char* KindCaption(int kind);
// A kind given as its number or class name; -1 when it is neither.
int KindFromText(const std::string& text);

// A 400 x 400 fractal of that kind in the Mandelbrot form with its default
// region; the bare placeholder for any other kind.
std::unique_ptr<fractal> CreateFractal(int kind, ProgressBar* progressBar = nullptr);

}  // namespace orbelin
