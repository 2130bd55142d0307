#include "files/point_generator.h"

#include <algorithm>

#include "model/float_fault.h"

namespace tramelo {

TPointGenerator::TPointGenerator(const TScene& scene, TRandom& random) : scene_(scene), random_(random) {}

void TPointGenerator::Reset()
{
    x_ = 0.0f;
    y_ = 0.0f;
}

void TPointGenerator::RunIn(int count)
{
    Reset();
    for (int i = 0; i < count; ++i) Step();
}

// The first slot from 2 on whose running sum of probabilities exceeds r.  The
// last live slot takes whatever the others leave over, as if its probability
// were 1; the stored probabilities stay as they are, so a later export of the
// maps still carries the computed ones.
int TPointGenerator::ChooseSlot()
{
    const float r = static_cast<float>(random_.Next());
    const int last = std::min<int>(scene_.EntityCount, kMaxSlots);
    int k = 1;
    float sum = 0.0f;
    while (sum <= r && k < last) {
        ++k;
        sum += scene_.Entities[k].Probability;
    }
    return k;
}

void TPointGenerator::Step()
{
    const TEntity& e = scene_.Entities[ChooseSlot()];
    const long double x = x_;
    const long double y = y_;
    const float nx = ToFloat(e.A11 * x + e.A12 * y + e.TX);
    const float ny = ToFloat(e.A21 * x + e.A22 * y + e.TY);
    x_ = std::clamp(nx, -kPointLimit, kPointLimit);
    y_ = std::clamp(ny, -kPointLimit, kPointLimit);
}

}  // namespace tramelo
