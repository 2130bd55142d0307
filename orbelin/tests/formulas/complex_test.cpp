/*
 * Checks the complex type's arithmetic by exact equality with the real-part formulas, so Sin and
 * Cos must round exactly as those expressions do. Abs is shown to overflow to infinity for large
 * parts rather than rescale, infinities and NaN from Sin and Cos pass on unchanged, and RealSin
 * and RealCos return 0 from 2 to the 63 upward.
 */
#include "formulas/complex.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace orbelin {
namespace {

struct Case {
    const char* what;
    complex got;
    double re;
    double im;
};

TEST(Complex, OperationsGiveTheWrittenArithmetic)
{
    // sin(1+i) is sin 1 cosh 1 + i cos 1 sinh 1, with cosh and sinh written through e and 1/e.
    const double e = std::exp(1.0);
    const Case cases[] = {
        {"Sqr i", complex(0, 1).Sqr(), -1, 0},
        {"Mul", complex(1, 2).Mul(complex(3, 4)), -5, 10},
        {"Sin 0", complex().Sin(), 0, 0},
        {"Cos 0", complex().Cos(), 1, 0},
        {"Sin 1+i", complex(1, 1).Sin(), std::sin(1.0) * (e + 1 / e) / 2, std::cos(1.0) * (e - 1 / e) / 2},
        {"Cos 1+i", complex(1, 1).Cos(), std::cos(1.0) * (e + 1 / e) / 2, -std::sin(1.0) * (e - 1 / e) / 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.got.Re(), c.re) << c.what;
        EXPECT_EQ(c.got.Im(), c.im) << c.what;
    }
    // Rounded values as a check that the formulas above were written correctly.
    EXPECT_NEAR(complex(1, 1).Sin().Re(), 1.2985, 1e-4);
    EXPECT_NEAR(complex(1, 1).Sin().Im(), 0.6350, 1e-4);
    EXPECT_NEAR(complex(1, 1).Cos().Re(), 0.8337, 1e-4);
    EXPECT_NEAR(complex(1, 1).Cos().Im(), -0.9889, 1e-4);
}

TEST(Complex, AbsHasNoScalingAgainstOverflow)
{
    EXPECT_EQ(complex(3, 4).Abs(), 5.0);
    // 1e200 squared overflows to infinity before the square root is taken.
    EXPECT_TRUE(std::isinf(complex(1e200, 0).Abs()));
}

TEST(Complex, OverflowFlowsAsInfinityAndNaN)
{
    const complex s = complex(0, 800).Sin();
    // sin 0 times cosh 800, where cosh 800 is infinite, gives 0 times infinity, which is NaN.
    EXPECT_TRUE(std::isnan(s.Re()));  // sin 0 times infinity
    EXPECT_EQ(s.Im(), std::numeric_limits<double>::infinity());
    const complex c = complex(0, -800).Cos();
    EXPECT_EQ(c.Re(), std::numeric_limits<double>::infinity());
}

TEST(Complex, RealSineGivesUpAtTwoToTheSixtyThree)
{
    const double big = std::ldexp(1.0, 63);
    // At 2^63 the real sine and cosine return 0, while one step below 2^63 the result equals
    // std::sin exactly.
    EXPECT_EQ(RealSin(big), 0.0);
    EXPECT_EQ(RealCos(-big), 0.0);
    EXPECT_EQ(RealSin(std::nextafter(big, 0.0)), std::sin(std::nextafter(big, 0.0)));
    EXPECT_EQ(complex(big, 0).Cos().Re(), 0.0);
}

}  // namespace
}  // namespace orbelin
