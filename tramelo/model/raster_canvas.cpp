#include "model/raster_canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <utility>

namespace tramelo {

namespace {

__extension__ typedef __int128 Int128;
__extension__ typedef unsigned __int128 UInt128;

std::int64_t FloorDiv(Int128 a, Int128 b)  // b > 0
{
    Int128 q = a / b;
    if (a % b != 0 && a < 0) --q;
    return static_cast<std::int64_t>(q);
}

Colour NotXor(Colour src, Colour dst) { return ~(src ^ dst) & 0xFFFFFF; }

}  // namespace

RasterCanvas::RasterCanvas(int width, int height, Colour fill)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), fill & 0xFFFFFF)
{
}

Colour RasterCanvas::Pixel(int x, int y) const
{
    if (!Contains(x, y)) return kInvalidColour;
    return pixels_[static_cast<std::size_t>(y) * width_ + x];
}

void RasterCanvas::SetPixel(int x, int y, Colour colour)
{
    if (Contains(x, y)) pixels_[static_cast<std::size_t>(y) * width_ + x] = colour & 0xFFFFFF;
}

void RasterCanvas::Fill(Colour colour) { std::fill(pixels_.begin(), pixels_.end(), colour & 0xFFFFFF); }

void RasterCanvas::PenPixel(int x, int y)
{
    if (!Contains(x, y)) return;
    Colour& dst = pixels_[static_cast<std::size_t>(y) * width_ + x];
    dst = penMode_ == PenMode::Copy ? penColour_ : NotXor(penColour_, dst);
}

void RasterCanvas::MoveTo(int x, int y)
{
    penX_ = x;
    penY_ = y;
}

void RasterCanvas::LineTo(int x, int y)
{
    Line(penX_, penY_, x, y);
    penX_ = x;
    penY_ = y;
}

void RasterCanvas::Line(int x1, int y1, int x2, int y2)
{
    if (penWidth_ <= 1)
        ThinLine(x1, y1, x2, y2);
    else
        WideLine(x1, y1, x2, y2);
}

// The line from (x1, y1) towards (x2, y2), the end pixel left out. Pixel i
// of the major axis sits at the minor offset i*dm/dM rounded, a tie going to
// the smaller minor coordinate. Only the stretch inside the picture is
// walked, found in closed form, so a line millions of pixels long costs no
// more than its visible part.
void RasterCanvas::ThinLine(int x1, int y1, int x2, int y2)
{
    const std::int64_t dx = std::int64_t{x2} - x1;
    const std::int64_t dy = std::int64_t{y2} - y1;
    const bool xMajor = std::llabs(dx) > std::llabs(dy);
    const std::int64_t dM = xMajor ? std::llabs(dx) : std::llabs(dy);
    const std::int64_t dm = xMajor ? std::llabs(dy) : std::llabs(dx);
    const int sM = (xMajor ? dx : dy) < 0 ? -1 : 1;
    const int sm = (xMajor ? dy : dx) < 0 ? -1 : 1;
    const std::int64_t M0 = xMajor ? x1 : y1;
    const std::int64_t m0 = xMajor ? y1 : x1;
    if (dM == 0) return;
    const bool tieUp = sm < 0;  // rounding half up in t moves to the smaller coordinate

    // Steps (in direction s) from `origin` that stay within 0..last.
    auto steps = [](int s, std::int64_t origin, std::int64_t last) {
        return s > 0 ? std::pair{-origin, last - origin} : std::pair{origin - last, origin};
    };
    auto [ia, ib] = steps(sM, M0, (xMajor ? width_ : height_) - 1);
    ia = std::max<std::int64_t>(ia, 0);
    ib = std::min<std::int64_t>(ib, dM - 1);
    if (ia > ib) return;

    auto minorAt = [&](std::int64_t i) -> std::int64_t {
        const Int128 twice = Int128{2} * i * dm;
        return tieUp ? FloorDiv(twice + dM, Int128{2} * dM) : -FloorDiv(-(twice - dM), Int128{2} * dM);
    };
    // t_i never decreases, so the visible stretch of the minor axis is found
    // by two binary searches: the first i with t_i >= tlo, the first with t_i > thi.
    const auto [tlo, thi] = steps(sm, m0, (xMajor ? height_ : width_) - 1);
    auto firstWhere = [&](std::int64_t lo, std::int64_t hi, auto reached) {
        while (lo < hi) {
            const std::int64_t mid = lo + (hi - lo) / 2;
            if (reached(minorAt(mid)))
                hi = mid;
            else
                lo = mid + 1;
        }
        return lo;
    };
    ia = firstWhere(ia, ib + 1, [tlo = tlo](std::int64_t t) { return t >= tlo; });
    ib = firstWhere(ia, ib + 1, [thi = thi](std::int64_t t) { return t > thi; }) - 1;
    if (ia > ib) return;

    std::int64_t t = minorAt(ia);
    // Decision for the step from i to i + 1.
    std::int64_t err = static_cast<std::int64_t>(Int128{2} * (ia + 1) * dm - Int128{2 * t + 1} * dM);
    for (std::int64_t i = ia; i <= ib; ++i) {
        const std::int64_t major = M0 + sM * i;
        const std::int64_t minor = m0 + sm * t;
        if (xMajor)
            PenPixel(static_cast<int>(major), static_cast<int>(minor));
        else
            PenPixel(static_cast<int>(minor), static_cast<int>(major));
        if (err > 0 || (tieUp && err == 0)) {
            ++t;
            err += 2 * dm - 2 * dM;
        } else {
            err += 2 * dm;
        }
    }
}

// A wide pen paints every pixel whose centre lies within half the pen's
// width of the segment: the line with round ends, both ends included, as
// the filled outline of a wide pen. Each row of it is one span, so every
// pixel changes once and not-xor stays reversible.
void RasterCanvas::WideLine(int x1, int y1, int x2, int y2)
{
    using Ld = long double;
    constexpr Ld kInf = std::numeric_limits<Ld>::infinity();
    const Ld r = penWidth_ / 2.0L;
    const Ld ax = x1, ay = y1, bx = x2, by = y2;
    const Ld dx = bx - ax, dy = by - ay;
    const Ld len2 = dx * dx + dy * dy;
    const Ld rlen = r * std::sqrt(len2);
    const Ld top = std::max<Ld>(0, std::floor(std::min(ay, by) - r));
    const Ld bottom = std::min<Ld>(height_ - 1, std::ceil(std::max(ay, by) + r));
    for (Ld y = top; y <= bottom; ++y) {
        Ld lo = kInf, hi = -kInf;
        auto add = [&](Ld a, Ld b) {
            if (a > b) return;
            lo = std::min(lo, a);
            hi = std::max(hi, b);
        };
        for (const auto& [ex, ey] : {std::pair{ax, ay}, std::pair{bx, by}}) {
            const Ld h2 = r * r - (y - ey) * (y - ey);
            if (h2 >= 0) add(ex - std::sqrt(h2), ex + std::sqrt(h2));
        }
        // The band between the ends: distance to the line at most r
        // (|cross| <= r * length) and projection within the segment.
        const Ld vy = y - ay;
        Ld a = -kInf, b = kInf;
        auto within = [&](Ld coefficient, Ld low, Ld high) {  // low <= (x - ax) * coefficient <= high
            if (coefficient == 0) {
                if (low > 0 || high < 0) a = kInf;
                return;
            }
            Ld p = low / coefficient, q = high / coefficient;
            if (p > q) std::swap(p, q);
            a = std::max(a, ax + p);
            b = std::min(b, ax + q);
        };
        if (len2 > 0) {
            within(dy, vy * dx - rlen, vy * dx + rlen);
            within(dx, -vy * dy, len2 - vy * dy);
            add(a, b);
        }
        if (lo > hi) continue;
        const Ld first = std::max<Ld>(std::ceil(lo), 0);
        const Ld last = std::min<Ld>(std::floor(hi), width_ - 1);
        if (first > last) continue;
        const int row = static_cast<int>(y);
        if (penMode_ == PenMode::Copy) {
            HorizontalSpan(row, static_cast<int>(first), static_cast<int>(last), penColour_);
        } else {
            for (int x = static_cast<int>(first); x <= static_cast<int>(last); ++x) PenPixel(x, row);
        }
    }
}

void RasterCanvas::HorizontalSpan(int y, int x1, int x2, Colour colour)
{
    if (y < 0 || y >= height_) return;
    x1 = std::max(x1, 0);
    x2 = std::min(x2, width_ - 1);
    if (x1 > x2) return;
    Colour* row = pixels_.data() + static_cast<std::size_t>(y) * width_;
    std::fill(row + x1, row + x2 + 1, colour);
}

void RasterCanvas::FillRect(int left, int top, int right, int bottom)
{
    if (brushStyle_ == BrushStyle::Clear) return;
    if (right < left) std::swap(left, right);
    if (bottom < top) std::swap(top, bottom);
    const int y1 = std::max(top, 0);
    const int y2 = std::min(bottom, height_);  // bottom row left out
    if (right <= left) return;
    for (int y = y1; y < y2; ++y) HorizontalSpan(y, left, right - 1, brushColour_);
}

void RasterCanvas::Ellipse(int left, int top, int right, int bottom)
{
    if (right < left) std::swap(left, right);
    if (bottom < top) std::swap(top, bottom);
    const std::int64_t w = std::int64_t{right} - left;  // pixel columns left..right-1
    const std::int64_t h = std::int64_t{bottom} - top;
    if (w <= 0 || h <= 0) return;
    // Doubled coordinates: the centre is (left + right - 1, top + bottom - 1),
    // the semi-axes are w and h. A pixel belongs to the ellipse when its
    // centre is inside: ex^2 h^2 + ey^2 w^2 <= w^2 h^2.
    const std::int64_t cx2 = std::int64_t{left} + right - 1;
    const std::int64_t cy2 = std::int64_t{top} + bottom - 1;
    const UInt128 w2 = static_cast<UInt128>(w) * w;
    const UInt128 h2 = static_cast<UInt128>(h) * h;
    struct Span {
        std::int64_t a = 1, b = 0;  // empty
    };
    auto spanOf = [&](std::int64_t y) {
        Span s;
        if (y < top || y >= bottom) return s;
        const std::int64_t ey = 2 * y - cy2;
        const UInt128 aey = static_cast<UInt128>(ey < 0 ? -ey : ey);
        const UInt128 ey2w2 = aey * aey * w2;
        const UInt128 whole = w2 * h2;
        if (ey2w2 > whole) return s;
        const UInt128 rest = whole - ey2w2;  // ex^2 h^2 <= rest
        auto fits = [&](std::int64_t ex) { return static_cast<UInt128>(ex) * static_cast<UInt128>(ex) * h2 <= rest; };
        // Largest ex >= 0 that fits, of the parity of cx2 (ex = 2x - cx2).
        const long double estimate = std::sqrt(static_cast<long double>(rest) / static_cast<long double>(h2));
        std::int64_t ex = std::min(static_cast<std::int64_t>(estimate) + 2, w);
        if ((ex - cx2) % 2 != 0) ++ex;
        while (ex >= 0 && !fits(ex)) ex -= 2;
        if (ex < 0) return s;
        s.a = (cx2 - ex) / 2;
        s.b = (cx2 + ex) / 2;
        return s;
    };
    const std::int64_t yFirst = std::max<std::int64_t>(top, 0);
    const std::int64_t yLast = std::min<std::int64_t>(bottom - 1, height_ - 1);
    for (std::int64_t y = yFirst; y <= yLast; ++y) {
        const Span row = spanOf(y);
        if (row.a > row.b) continue;
        const Span above = spanOf(y - 1), below = spanOf(y + 1);
        // Inner pixels have all four neighbours inside; the rest is outline.
        const std::int64_t innerA = std::max({row.a + 1, above.a, below.a});
        const std::int64_t innerB = std::min({row.b - 1, above.b, below.b});
        auto outline = [&](std::int64_t a, std::int64_t b) {
            a = std::max<std::int64_t>(a, 0);
            b = std::min<std::int64_t>(b, width_ - 1);
            for (std::int64_t x = a; x <= b; ++x) PenPixel(static_cast<int>(x), static_cast<int>(y));
        };
        if (innerA > innerB) {
            outline(row.a, row.b);
            continue;
        }
        outline(row.a, innerA - 1);
        outline(innerB + 1, row.b);
        if (brushStyle_ == BrushStyle::Solid) {
            HorizontalSpan(static_cast<int>(y), static_cast<int>(std::max<std::int64_t>(innerA, -1)),
                           static_cast<int>(std::min<std::int64_t>(innerB, width_)), brushColour_);
        }
    }
}

void RasterCanvas::TextOut(int x, int y, std::string_view text)
{
    if (textHook_ != nullptr) textHook_->DrawText(*this, x, y, text);
}

}  // namespace tramelo
