#pragma once
// complex: the complex number the escape-time formulas iterate on.  Every
// operation is written out exactly as the formulas need it (no library
// complex type, whose multiplication guards against overflow differently),
// so each result is the plain IEEE double arithmetic of its definition.
#include <cmath>

namespace orbelin {

class complex {
public:
    complex() = default;
    complex(double re, double im) : re_(re), im_(im) {}

    void SetValue(double re, double im)
    {
        re_ = re;
        im_ = im;
    }
    double Re() const { return re_; }
    double Im() const { return im_; }

    // No scaling: squared parts that overflow give an infinite modulus.
    double Abs() const { return std::sqrt(re_ * re_ + im_ * im_); }

    complex Sqr() const { return {re_ * re_ - im_ * im_, 2 * re_ * im_}; }
    complex Mul(const complex& b) const { return {re_ * b.re_ - im_ * b.im_, re_ * b.im_ + im_ * b.re_}; }

    // One exponential and its reciprocal give both the cosh and sinh parts.
    complex Sin() const;
    complex Cos() const;

private:
    double re_ = 0.0;
    double im_ = 0.0;
};

// Sum of two numbers, part by part (the formulas' "+ c").
inline complex Add(const complex& a, const complex& b) { return {a.Re() + b.Re(), a.Im() + b.Im()}; }

// The real sine and cosine of the formulas: 0 for arguments of magnitude
// 2^63 or more, where the hardware instruction they come from gives up.
double RealSin(double x);
double RealCos(double x);

}  // namespace orbelin
