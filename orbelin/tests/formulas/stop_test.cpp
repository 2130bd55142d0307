// A stop request reaches the column computation before the next point, not
// only between columns: a column at a high limit takes seconds.
#include <gtest/gtest.h>

#include <atomic>

#include "formulas/fractal.h"

namespace orbelin {
namespace {

class CountingFractal : public fractal {
public:
    explicit CountingFractal(std::atomic<bool>& stop) : fractal(400, 400), stop_(stop) {}
    mutable int points = 0;

protected:
    double Evaluate(complex&, const EscapeLimits&) const override
    {
        if (++points == 10) stop_ = true;
        return 1000.0;  // stores a byte that is not 0
    }

private:
    std::atomic<bool>& stop_;
};

TEST(Stop, ColumnComputationSeesTheStopBeforeTheNextPoint)
{
    std::atomic<bool> stop = false;
    CountingFractal f(stop);
    f.map[0][50] = 7;
    f.ComputeColumns(0, 400, &stop);
    EXPECT_EQ(f.points, 10);
    EXPECT_NE(f.map[0][9], 0);
    EXPECT_EQ(f.map[0][10], 0);
    EXPECT_EQ(f.map[0][50], 0);
    EXPECT_EQ(f.map[400][400], 0);

    // without a request every point is computed
    stop = false;
    CountingFractal whole(stop);
    whole.ComputeColumns(0, 1, nullptr);
    EXPECT_EQ(whole.points, 2 * 401);
}

}  // namespace
}  // namespace orbelin
