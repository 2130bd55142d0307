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
#include <optional>
#include <string>

#include "formulas/complex.h"
#include "formulas/escape_loop.h"
#include "formulas/progress_bar.h"
#include "formulas/vector/escape_kernels.h"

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

    // Every entry, column by column, point by point, yielding after each;
    // after Stop the rest are stored as 0.  The reference the faster paths
    // below are held to.
    void ComputeAll();
    // One column or row; yielding after each entry when a yield is set,
    // otherwise the whole line at once as ComputeStrip computes it.
    void ComputeColumn(int i);
    void ComputeRow(int j);
    // Columns first..last, neither yielding nor touching anything but those
    // columns: disjoint ranges may run on several threads at once and give the
    // very bytes ComputeAll gives.  Call SettleLimits once they are all done.
    // Once *stop is true (seen within a point's iterations) the rest are stored as 0.
    void ComputeColumns(int first, int last, const std::atomic<bool>* stop = nullptr);
    // Column i (or row j) in one go, through the formula's vector kernel
    // where it has one; only that line's bytes are written.  When `stop` is
    // set on the way the rest of the line is stored as 0 and false returned.
    bool ComputeStrip(int i, const std::atomic<bool>* stop = nullptr);
    bool ComputeRowStrip(int j, const std::atomic<bool>* stop = nullptr);
    // Columns first..last as ComputeStrip computes each, in one run of the
    // kernel: the longer the run, the fuller its lanes stay.
    bool ComputeStrips(int first, int last, const std::atomic<bool>* stop = nullptr);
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
    bool Yields() const { return static_cast<bool>(yield_); }

    // The map value of one entry as ComputeAll stores it.
    std::uint8_t StoredByte(int i, int j, const EscapeLimits& limits) const;
    // StoredByte of the points (i .. i + columns - 1, j .. j + rows - 1) of this
    // object's grid, which may reach far beyond the map, column by column into
    // out (point (i + a, j + b) at out[a * rows + b]), through the vector kernel
    // where the formula has one.  Reads the object only: several threads may
    // call it at once.  After limits.stop the rest are stored as 0.
    void StoredBytes(int i, int j, int columns, int rows, const EscapeLimits& limits, std::uint8_t* out) const;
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
    // The formula's vector form with this object's c and the given limits;
    // none for the formulas that only have the scalar one.
    virtual std::optional<vector::FormulaSetup> VectorSetup(const EscapeLimits&) const { return std::nullopt; }

    complex JuliaParameter() const { return {juliaRe, juliaIm}; }
    // c of the iteration: the point itself or the Julia parameter.
    complex ParameterFor(const complex& point) const { return mode == 1 ? JuliaParameter() : point; }

private:
    bool ComputeLines(bool rows, int first, int last, const std::atomic<bool>* stop);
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
