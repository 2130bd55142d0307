#pragma once
// formula<F>: what the formula classes share.  F supplies its step as a static
// Iterate, inlined into the iteration loop, and its default regions as
// kMandelbrot and kJulia; formula<F> turns them into the fractal's operations.
#include "formulas/fractal.h"

namespace orbelin {

// A region as SetRegion takes it.
struct Bounds {
    double xMin, yMin, xMax, yMax;
};

template <class F>
class formula : public fractal {
public:
    explicit formula(int width = kMapLast, int height = kMapLast, ProgressBar* progressBar = nullptr)
        : fractal(width, height, progressBar)
    {
        SetDefaultRegion();
    }

    complex Step(const complex& z, const complex& c) const override { return F::Iterate(z, c); }

    void SetDefaultRegion() override
    {
        const Bounds& b = mode == 1 ? F::kJulia : F::kMandelbrot;
        SetRegion(b.xMin, b.yMin, b.xMax, b.yMax);
    }

protected:
    double Evaluate(complex& point, const EscapeLimits& limits) const override
    {
        return EscapeValue(point, ParameterFor(point), limits, F::Iterate);
    }

    // F's vector form (formulas/vector/), when F names one as kVectorForm.
    std::optional<vector::FormulaSetup> VectorSetup(const EscapeLimits& limits) const override
    {
        if constexpr (requires { F::kVectorForm; })
            return vector::FormulaSetup{F::kVectorForm, mode == 1, juliaRe, juliaIm, limits};
        else
            return std::nullopt;
    }
};

}  // namespace orbelin
