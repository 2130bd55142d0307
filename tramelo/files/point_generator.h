#pragma once
// The attractor walk behind the point exports: the random iteration of the
// output window in single precision, without drawing, clamped to the range
// every exported coordinate stays in.
#include "model/random_generator.h"
#include "model/scene.h"

namespace tramelo {

constexpr float kPointLimit = 2000.0f;

class TPointGenerator {
public:
    explicit TPointGenerator(const TScene& scene, TRandom& random = SharedRandom());

    // Back to (0, 0).
    void Reset();
    // One random map applied to the current point.
    void Step();
    // Reset, then `count` steps that write nothing.
    void RunIn(int count);

    // Run in silently, then hand every one of `count` further points to `write`.
    template <class Write>
    void Generate(int startIterations, int count, Write&& write)
    {
        RunIn(startIterations);
        for (int i = 0; i < count; ++i) {
            Step();
            write(x_, y_);
        }
    }

    float X() const { return x_; }
    float Y() const { return y_; }

private:
    int ChooseSlot();

    const TScene& scene_;
    TRandom& random_;
    float x_ = 0.0f;
    float y_ = 0.0f;
};

}  // namespace tramelo
