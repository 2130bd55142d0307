/*
 * Holds a fractal's 2D map of stored bytes with its region and step, and fills that map point by
 * point or line by line. Each point's value comes from Evaluate with the limits from Limits(), and
 * StoredByteOf reduces it to one byte. When VectorSetup offers a vector form, the map and line
 * computations hand the whole run to vector::EscapeBytes instead. SetRegion and Zoom keep dx and
 * dy in step with the bounds. ToggleJulia switches between the two modes and saves the region to
 * return to.
 */
#include "formulas/fractal.h"

#include <algorithm>
#include <cmath>

#include "formulas/general_number.h"

namespace orbelin {

namespace {
// Loops never leave the map, whatever the width and height fields say.
int LastIndex(int highest) { return std::clamp(highest, -1, kMapStride - 1); }
// Bounds checks against the map's stride, not the width and height fields.
bool InMap(int i, int j) { return i >= 0 && i < kMapStride && j >= 0 && j < kMapStride; }
}  // namespace

// A value below the bailout, a point that did not escape, stores 0. An escape at iteration n
// stores (n + 1) mod 256. For example, with b = 256 and v = 556, r = 300 and the byte is 300 &
// 0xFF = 44.
std::uint8_t StoredByteOf(double v, double b)
{
    if (v < b) return 0;
    const double r = std::nearbyint(v - b);
    // Beyond the 64-bit range (or NaN) the hardware's integer is 2^63: low byte 0.
    if (!(std::fabs(r) < 9223372036854775808.0)) return 0;
    return static_cast<std::uint8_t>(static_cast<std::uint64_t>(static_cast<std::int64_t>(r)) & 0xFF);
}

fractal::fractal(int width, int height, ProgressBar* progressBar)
    : progressBar(progressBar), width(width), height(height)
{
}

// The base step leaves z unchanged; formula<F> replaces it with F::Iterate.
complex fractal::Step(const complex& z, const complex&) const { return z; }

// This path makes a virtual Step call per iteration; formula<F> overrides Evaluate to inline its
// static step instead.
double fractal::Evaluate(complex& point, const EscapeLimits& limits) const
{
    return EscapeValue(point, ParameterFor(point), limits,
                       [this](const complex& z, const complex& c) { return Step(z, c); });
}

double fractal::PointValue(complex& point)
{
    // AfterPointValue runs after every single point here, while ComputeAll calls it once per
    // column.
    const double v = Evaluate(point, Limits());
    AfterPointValue();
    return v;
}

void fractal::SetRegion(double xMin, double yMin, double xMax, double yMax)
{
    this->xMin = xMin;
    this->yMin = yMin;
    this->xMax = xMax;
    this->yMax = yMax;
    // With width 400, a region from -2 to 0.5 gives dx = 2.5 / 400 = 0.00625. The step is the same
    // whichever bound is larger.
    dx = std::fabs(xMin - xMax) / width;
    dy = std::fabs(yMin - yMax) / height;
}

void fractal::Zoom(int i, int j, double factor)
{
    // Example: with xMin -2, dx 0.00625, i = 200 and factor 2, the centre is -0.75 and the
    // half-width is 2.5 / 4 = 0.625. So x runs from -1.375 to -0.125, and dx becomes 0.003125.
    const double cx = i * dx + xMin;
    const double hx = std::fabs(xMin - xMax) / (2 * factor);
    xMin = cx - hx;
    xMax = cx + hx;
    const double cy = j * dy + yMin;
    const double hy = std::fabs(yMin - yMax) / (2 * factor);
    yMin = cy - hy;
    yMax = cy + hy;
    dx = dx / factor;
    dy = dy / factor;
}

std::uint8_t fractal::StoredByte(int i, int j, const EscapeLimits& limits) const
{
    // Map point (i, j) lies i steps right of xMin and j steps up from yMin.
    complex point(xMin + i * dx, yMin + j * dy);
    const double v = Evaluate(point, limits);
    return StoredByteOf(v, JudgingBailout());
}

void fractal::StoredBytes(int i, int j, int columns, int rows, const EscapeLimits& limits, std::uint8_t* out) const
{
    // An empty block writes nothing.
    if (columns <= 0 || rows <= 0) return;
    vector::CleanVectorState();
    if (const std::optional<vector::FormulaSetup> setup = VectorSetup(limits)) {
        vector::PointRun run;
        run.xMin = xMin;
        run.yMin = yMin;
        run.dx = dx;
        run.dy = dy;
        run.i0 = i;
        run.j0 = j;
        // out is laid out column by column, rows bytes per column, which is the same order the
        // scalar loop below writes.
        run.lineLength = rows;
        run.count = static_cast<std::int64_t>(columns) * rows;
        vector::EscapeBytes(*setup, run, JudgingBailout(), out, 1, rows, limits.stop);
        return;
    }
    bool stopped = false;
    for (int a = 0; a < columns; ++a)
        for (int b = 0; b < rows; ++b) {
            // Once a stop is seen it sticks, so every later byte of the block is 0.
            stopped = stopped || (limits.stop != nullptr && limits.stop->load(std::memory_order_relaxed));
            out[static_cast<std::size_t>(a) * rows + b] = stopped ? 0 : StoredByte(i + a, j + b, limits);
        }
}

void fractal::ComputeAll()
{
    if (progressBar) progressBar->SetMaximum(width);
    running = 1;
    vector::CleanVectorState();
    const EscapeLimits limits = Limits();
    // The loops run up to and including the width and height, so width 400 gives points 0..400.
    // Both are clamped to the map's last index.
    const int lastI = LastIndex(width);
    const int lastJ = LastIndex(height);
    for (int i = 0; i <= lastI; ++i) {
        bool computed = false;
        for (int j = 0; j <= lastJ; ++j) {
            // Once running is no longer 1, every remaining point is set to 0 instead of computed.
            if (running == 1) {
                map[i][j] = StoredByte(i, j, limits);
                computed = true;
            } else {
                map[i][j] = 0;
            }
            YieldToWindow();
        }
        // What each point leaves on the object, once per column: nothing
        // reads it in between.
        if (computed) AfterPointValue();
        // The progress bar advances once per column, matching its maximum of width.
        if (progressBar) progressBar->Advance();
    }
}

// A pan recomputes lines whatever a stopped full computation left in
// `running`: the stripes it uncovers must show the picture, not black.
void fractal::ComputeColumn(int i)
{
    if (i < 0 || i >= kMapStride) return;
    // Without yield_, the column goes through ComputeStrip, which may take the vector path. With
    // yield_, points are computed one at a time with YieldToWindow after each.
    if (!yield_) {
        ComputeStrip(i);
        AfterPointValue();
        return;
    }
    const EscapeLimits limits = Limits();
    const int lastJ = LastIndex(height);
    for (int j = 0; j <= lastJ; ++j) {
        map[i][j] = StoredByte(i, j, limits);
        YieldToWindow();
    }
    AfterPointValue();
}

void fractal::ComputeRow(int j)
{
    if (j < 0 || j >= kMapStride) return;
    if (!yield_) {
        ComputeRowStrip(j);
        AfterPointValue();
        return;
    }
    const EscapeLimits limits = Limits();
    const int lastI = LastIndex(width);
    for (int i = 0; i <= lastI; ++i) {
        map[i][j] = StoredByte(i, j, limits);
        YieldToWindow();
    }
    AfterPointValue();
}

void fractal::ComputeColumns(int first, int last, const std::atomic<bool>* stop)
{
    first = std::max(first, 0);
    // The range is clipped to the map and the width; ComputeLines clips it again against the
    // stride.
    last = std::min(last, LastIndex(width));
    ComputeStrips(first, last, stop);
}

bool fractal::ComputeStrip(int i, const std::atomic<bool>* stop) { return ComputeLines(false, i, i, stop); }

bool fractal::ComputeRowStrip(int j, const std::atomic<bool>* stop) { return ComputeLines(true, j, j, stop); }

bool fractal::ComputeStrips(int first, int last, const std::atomic<bool>* stop)
{
    return ComputeLines(false, first, last, stop);
}

bool fractal::ComputeLines(bool rows, int firstLine, int lastLine, const std::atomic<bool>* stop)
{
    firstLine = std::max(firstLine, 0);
    lastLine = std::min(lastLine, kMapStride - 1);
    // An empty or fully clipped range counts as complete.
    if (lastLine < firstLine) return true;
    const int last = LastIndex(rows ? width : height);
    if (last < 0) return true;
    vector::CleanVectorState();
    EscapeLimits limits = Limits();
    limits.stop = stop;
    // Along a row the next entry is a column further on; the next row is one byte on.
    const std::ptrdiff_t stride = rows ? kMapStride : 1;
    const std::ptrdiff_t lineStride = rows ? 1 : kMapStride;
    // The map is indexed [i][j]. Row j starts at map[0][j] and steps kMapStride per column, while
    // column i is the contiguous map[i].
    std::uint8_t* first = rows ? &map[0][firstLine] : &map[firstLine][0];
    if (const std::optional<vector::FormulaSetup> setup = VectorSetup(limits)) {
        vector::PointRun run;
        run.xMin = xMin;
        run.yMin = yMin;
        run.dx = dx;
        run.dy = dy;
        run.i0 = rows ? 0 : firstLine;
        run.j0 = rows ? firstLine : 0;
        run.lineLength = last + 1;
        run.count = static_cast<std::int64_t>(lastLine - firstLine + 1) * (last + 1);
        run.alongRow = rows;
        // The run succeeds only when every one of count bytes was produced.
        return vector::EscapeBytes(*setup, run, JudgingBailout(), first, stride, lineStride, stop) == run.count;
    }
    bool stopped = false;
    for (int line = firstLine; line <= lastLine; ++line) {
        std::uint8_t* bytes = first + (line - firstLine) * lineStride;
        for (int k = 0; k <= last; ++k) {
            stopped = stopped || (stop != nullptr && stop->load(std::memory_order_relaxed));
            // A point the stop cuts short has the value NaN, stored as 0.
            bytes[k * stride] = stopped ? 0 : rows ? StoredByte(k, line, limits) : StoredByte(line, k, limits);
        }
    }
    // False when a stop cut the run short, with the rest of the lines zeroed.
    return !stopped;
}

// Reads outside the map give 0 rather than failing.
std::uint8_t fractal::GetValue(int i, int j) const { return InMap(i, j) ? map[i][j] : 0; }

void fractal::SetJuliaFromPoint(int i, int j)
{
    juliaRe = i * dx + xMin;
    juliaIm = j * dy + yMin;
}

void fractal::ToggleJulia(int i, int j)
{
    if (mode == 0) {
        SetJuliaFromPoint(i, j);
        // Stored in the order xMin, xMax, yMin, yMax; the kSaved indices read it back in that
        // layout.
        savedRegion = {xMin, xMax, yMin, yMax};
        mode = 1;
        // The Julia default region replaces the current one.
        SetDefaultRegion();
    } else {
        // Back to mode 0 with the saved region; the Julia parameter is kept.
        SetRegion(savedRegion[kSavedXMin], savedRegion[kSavedYMin], savedRegion[kSavedXMax], savedRegion[kSavedYMax]);
        mode = 0;
    }
}

std::string fractal::RegionText(char decimalSeparator) const
{
    // Each bound is written with the caller's decimal separator through GeneralNumber.
    auto number = [decimalSeparator](double v) { return GeneralNumber(v, decimalSeparator); };
    return "x = <" + number(xMin) + " .. " + number(xMax) + ">, y = <" + number(yMin) + " .. " + number(yMax) +
           ">     ";
}

}  // namespace orbelin
