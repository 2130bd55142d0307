#pragma once
// unity: a fixed map of the plane escaping past modulus 1.4; its own limits.
#include "formulas/fractal.h"

namespace orbelin {

class unity final : public fractal {
public:
    explicit unity(int width = kMapLast, int height = kMapLast, ProgressBar* progressBar = nullptr);
    void SetDefaultRegion() override;

    // The escape value; the point follows the iterates.
    static double Value(complex& point);
    static constexpr int kIterations = 1024;
    static constexpr int kMaxIterAfter = 64;
    static constexpr int kBailoutAfter = 16;
    // The limits it iterates with: 1024 steps, modulus below 1.4, values judged against 16.
    static EscapeLimits IterationLimits();

protected:
    double Evaluate(complex& point, const EscapeLimits& limits) const override;
    double JudgingBailout() const override { return kBailoutAfter; }
    void AfterPointValue() override;
    std::optional<vector::FormulaSetup> VectorSetup(const EscapeLimits& limits) const override;  // vector/unity.h
};

}  // namespace orbelin
