#include "formulas/fractal.h"

#include <algorithm>
#include <cmath>

#include "formulas/general_number.h"

namespace orbelin {

namespace {
// Loops never leave the map, whatever the width and height fields say.
int LastIndex(int highest) { return std::clamp(highest, -1, kMapStride - 1); }
bool InMap(int i, int j) { return i >= 0 && i < kMapStride && j >= 0 && j < kMapStride; }
}  // namespace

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

complex fractal::Step(const complex& z, const complex&) const { return z; }

double fractal::Evaluate(complex& point, const EscapeLimits& limits) const
{
    return EscapeValue(point, ParameterFor(point), limits,
                       [this](const complex& z, const complex& c) { return Step(z, c); });
}

double fractal::PointValue(complex& point)
{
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
    dx = std::fabs(xMin - xMax) / width;
    dy = std::fabs(yMin - yMax) / height;
}

void fractal::Zoom(int i, int j, double factor)
{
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
    complex point(xMin + i * dx, yMin + j * dy);
    const double v = Evaluate(point, limits);
    return StoredByteOf(v, JudgingBailout());
}

void fractal::ComputeAll()
{
    if (progressBar) progressBar->SetMaximum(width);
    running = 1;
    const EscapeLimits limits = Limits();
    const int lastI = LastIndex(width);
    const int lastJ = LastIndex(height);
    for (int i = 0; i <= lastI; ++i) {
        bool computed = false;
        for (int j = 0; j <= lastJ; ++j) {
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
        if (progressBar) progressBar->Advance();
    }
}

// A pan recomputes lines whatever a stopped full computation left in
// `running`: the stripes it uncovers must show the picture, not black.
void fractal::ComputeColumn(int i)
{
    if (i < 0 || i >= kMapStride) return;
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
    const EscapeLimits limits = Limits();
    first = std::max(first, 0);
    last = std::min(last, LastIndex(width));
    const int lastJ = LastIndex(height);
    for (int i = first; i <= last; ++i)
        for (int j = 0; j <= lastJ; ++j)
            map[i][j] = stop && stop->load(std::memory_order_relaxed) ? 0 : StoredByte(i, j, limits);
}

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
        savedRegion = {xMin, xMax, yMin, yMax};
        mode = 1;
        SetDefaultRegion();
    } else {
        SetRegion(savedRegion[kSavedXMin], savedRegion[kSavedYMin], savedRegion[kSavedXMax], savedRegion[kSavedYMax]);
        mode = 0;
    }
}

std::string fractal::RegionText(char decimalSeparator) const
{
    auto number = [decimalSeparator](double v) { return GeneralNumber(v, decimalSeparator); };
    return "x = <" + number(xMin) + " .. " + number(xMax) + ">, y = <" + number(yMin) + " .. " + number(yMax) +
           ">     ";
}

}  // namespace orbelin
