#include "formulas/fractal_kinds.h"

#include "formulas/barnsley.h"
#include "formulas/classic.h"
#include "formulas/classic4.h"
#include "formulas/cosin.h"
#include "formulas/lambda.h"
#include "formulas/manowar.h"
#include "formulas/sinus.h"
#include "formulas/spider.h"
#include "formulas/unity.h"

namespace orbelin {

namespace {
struct KindEntry {
    const char* className;
    const char* caption;
    std::unique_ptr<fractal> (*create)(ProgressBar*);
};

template <class T>
std::unique_ptr<fractal> Make(ProgressBar* bar)
{
    return std::make_unique<T>(kMapLast, kMapLast, bar);
}

constexpr KindEntry kKinds[kKindCount] = {
    {"classic", "Orig. mandelbrot", Make<classic>}, {"classic4", "Mandelbrot4", Make<classic4>},
    {"barnsley", "Barnsley", Make<barnsley>},       {"lambda", "Lambda", Make<lambda>},
    {"manowar", "Manowar", Make<manowar>},          {"sinus", "Mandel(sin)", Make<sinus>},
    {"cosin", "Mandel(cos)", Make<cosin>},          {"spider", "Spider", Make<spider>},
    {"unity", "Unity", Make<unity>},
};

bool Known(int kind) { return kind >= 0 && kind < kKindCount; }
}  // namespace

const char* KindClassName(int kind) { return Known(kind) ? kKinds[kind].className : "fractal"; }
const char* KindCaption(int kind) { return Known(kind) ? kKinds[kind].caption : ""; }

int KindFromText(const std::string& text)
{
    for (int kind = 0; kind < kKindCount; ++kind)
        if (text == kKinds[kind].className || text == std::to_string(kind)) return kind;
    return -1;
}

std::unique_ptr<fractal> CreateFractal(int kind, ProgressBar* progressBar)
{
    if (Known(kind)) return kKinds[kind].create(progressBar);
    return std::make_unique<fractal>(kMapLast, kMapLast, progressBar);
}

}  // namespace orbelin
