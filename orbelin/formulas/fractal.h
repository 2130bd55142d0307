#pragma once
// fractal: one escape-time picture -- the region of the plane, the Mandelbrot
// or Julia form, the limits and the 403 x 403 map of escape bytes -- and the
// computations that fill the map.  The nine formulas derive from it; make them
// with CreateFractal (fractal_kinds.h).  The bare class is the empty
// placeholder picture shown before any fractal exists.
#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <string>

#include "formulas/complex.h"
#include "formulas/escape_loop.h"
#include "formulas/progress_bar.h"

namespace orbelin {

inline constexpr int kMapStride = 403;  // entries per map column; indices 0..400 are used
inline constexpr int kMapLast = 400;    // the viewer's width and height

// map[i][j]: i the column (real axis), j the row (imaginary axis); the bytes
// lie at i * 403 + j exactly as the map file stores them.
using EscapeMap = std::array<std::array<std::uint8_t, kMapStride>, kMapStride>;

// Indices into savedRegion.
enum RegionBound { kSavedXMin = 0, kSavedXMax = 1, kSavedYMin = 2, kSavedYMax = 3 };

class fractal {
public:
    fractal(int width, int height, ProgressBar* progressBar = nullptr);
    virtual ~fractal() = default;
    fractal(const fractal&) = delete;
    fractal& operator=(const fractal&) = delete;

    // The next iterate; the bare class leaves z as it is.
    virtual complex Step(const complex& z, const complex& c) const;
    // Escape value of one point.  spider (Julia form) and unity change the
    // point; unity also leaves maxIter 64 and bailout 16 on the object.
    double PointValue(complex& point);
    virtual void SetMaxIter(int n) { maxIter = n; }
    virtual void SetBailout(int n) { bailout = n; }
    // The class's default region for the current form; the bare class has none.
    virtual void SetDefaultRegion() {}

    // Note the argument order: both minima first.
    void SetRegion(double xMin, double yMin, double xMax, double yMax);
    // Magnifies (factor > 1) or shrinks around map point (i, j); the map stays.
    void Zoom(int i, int j, double factor);

    // Every entry, column by column, yielding after each; after Stop the rest
    // are stored as 0.
    void ComputeAll();
    void ComputeColumn(int i);
    void ComputeRow(int j);
    // Columns first..last, neither yielding nor touching anything but those
    // columns: disjoint ranges may run on several threads at once and give the
    // very bytes ComputeAll gives.  Call SettleLimits once they are all done.
    // Once *stop is true (checked before every entry, so that it is seen
    // within one point whatever the column holds) the rest are stored as 0.
    void ComputeColumns(int first, int last, const std::atomic<bool>* stop = nullptr);
    // What computing points leaves on the object (unity's limits).
    void SettleLimits() { AfterPointValue(); }

    std::uint8_t GetValue(int i, int j) const;
    void SetJuliaFromPoint(int i, int j);
    void Stop() { running = 0; }
    void ToggleJulia(int i, int j);
    // "x = <xMin .. xMax>, y = <yMin .. yMax>     " in general number format.
    std::string RegionText(char decimalSeparator) const;

    // Runs after every computed map entry: how the window keeps processing
    // input (and how its Stop button gets through) during a computation.
    void SetYield(std::function<void()> yield) { yield_ = std::move(yield); }

    // The map value of one entry as ComputeAll stores it.
    std::uint8_t StoredByte(int i, int j, const EscapeLimits& limits) const;
    EscapeLimits Limits() const { return MakeEscapeLimits(maxIter, bailout); }

    // Fields in the order the map file keeps them from width on.
    ProgressBar* progressBar = nullptr;
    std::uint8_t running = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::array<double, 4> savedRegion{};  // xMin, xMax, yMin, yMax of the Mandelbrot form
    std::uint8_t mode = 0;                // 0 Mandelbrot form, 1 Julia form
    double juliaRe = 0.0;
    double juliaIm = 0.0;
    double xMin = 0.0;
    double xMax = 0.0;
    double yMin = 0.0;
    double yMax = 0.0;
    double dx = 0.0;
    double dy = 0.0;
    std::int32_t maxIter = 256;
    std::int32_t bailout = 256;
    EscapeMap map{};

protected:
    // The escape value without side effects on the object.
    virtual double Evaluate(complex& point, const EscapeLimits& limits) const;
    // The bailout that judges a value when it is stored.
    virtual double JudgingBailout() const { return bailout; }
    virtual void AfterPointValue() {}

    complex JuliaParameter() const { return {juliaRe, juliaIm}; }
    // c of the iteration: the point itself or the Julia parameter.
    complex ParameterFor(const complex& point) const { return mode == 1 ? JuliaParameter() : point; }

private:
    void YieldToWindow()
    {
        if (yield_) yield_();
    }

    std::function<void()> yield_;
};

// The stored byte of escape value v judged against bailout b: 0 below the
// bailout, else the low 8 bits of v - b rounded to the nearest, ties to even.
std::uint8_t StoredByteOf(double v, double b);

}  // namespace orbelin
