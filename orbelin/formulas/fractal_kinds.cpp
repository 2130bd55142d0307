/*
 * Maps each kind number, an index into one table, to its class name, menu caption and a factory
 * that builds a 400 x 400 object of that class. Every lookup goes through Entry, so a kind outside
 * 0..8 gives the name "fractal", an empty caption or the bare placeholder fractal instead of
 * reading past the table.
 */
#include "formulas/fractal_kinds.h"

#include <iterator>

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

// Make<T> lets each table row hold one plain function pointer; width and height are both kMapLast.
template <class T>
std::unique_ptr<fractal> Make(ProgressBar* bar)
{
    return std::make_unique<T>(kMapLast, kMapLast, bar);
}

constexpr KindEntry kKinds[] = {
    {"classic", "Orig. mandelbrot", Make<classic>},
    {"classic4", "Mandelbrot4", Make<classic4>},
    {"barnsley", "Barnsley", Make<barnsley>},
    {"lambda", "Lambda", Make<lambda>},
    {"manowar", "Manowar", Make<manowar>},
    {"sinus", "Mandel(sin)", Make<sinus>},
    {"cosin", "Mandel(cos)", Make<cosin>},
    {"spider", "Spider", Make<spider>},
    {"unity", "Unity", Make<unity>},
};

// Adding a row without changing kKindCount, or the reverse, stops the build here.
static_assert(std::size(kKinds) == kKindCount);

// Every lookup goes through Entry, its bound taken from the table itself;
// reading past the table in the checks below would not compile.
constexpr const KindEntry* Entry(int kind)
{
    return kind >= 0 && static_cast<std::size_t>(kind) < std::size(kKinds) ? &kKinds[kind] : nullptr;
}
constexpr const char* ClassNameOf(int kind) { return Entry(kind) ? Entry(kind)->className : "fractal"; }
static_assert(ClassNameOf(-1)[0] == 'f' && ClassNameOf(kKindCount)[0] == 'f' && ClassNameOf(kKindCount - 1)[0] == 'u');
}  // namespace

const char* KindClassName(int kind) { return ClassNameOf(kind); }
const char* KindCaption(int kind) { return Entry(kind) ? Entry(kind)->caption : ""; }

int KindFromText(const std::string& text)
{
    // kind counts along with the rows, so "lambda" or "3" both return 3 at the fourth row; "9",
    // "03" or an unknown name fall through to -1.
    int kind = 0;
    for (const KindEntry& entry : kKinds) {
        if (text == entry.className || text == std::to_string(kind)) return kind;
        ++kind;
    }
    return -1;
}

std::unique_ptr<fractal> CreateFractal(int kind, ProgressBar* progressBar)
{
    if (const KindEntry* entry = Entry(kind)) return entry->create(progressBar);
    return std::make_unique<fractal>(kMapLast, kMapLast, progressBar);
}

}  // namespace orbelin
