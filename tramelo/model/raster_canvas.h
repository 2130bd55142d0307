#pragma once
// The pixel picture every Tramelo window draws into, with the classic GDI
// semantics the pictures are defined on:
// - pixels are 0x00BBGGRR, row-major, top row first, the top byte always 0;
// - lines leave out their end pixel (width 1) and choose pixels like GDI's
//   cosmetic lines: Bresenham where a tie goes to the smaller minor coordinate;
//   a wider pen covers the pixels whose centres lie within half its width of
//   the segment (round ends, both included);
// - pen modes copy and not-xor (dst := NOT(src XOR dst)), so a line drawn
//   twice in not-xor restores the picture;
// - rectangles and ellipses leave out their right column and bottom row;
// - text goes through a hook the window fills with its font renderer.
// Everything outside the picture is silently clipped.
#include <cstdint>
#include <string_view>
#include <vector>

namespace tramelo {

using Colour = std::uint32_t;  // 0x00BBGGRR
constexpr Colour kBlack = 0x000000;
constexpr Colour kWhite = 0xFFFFFF;
// What reading a pixel outside the picture yields (GDI's invalid colour).
constexpr Colour kInvalidColour = 0xFFFFFFFF;

enum class PenMode { Copy, NotXor };
enum class BrushStyle { Solid, Clear };

class RasterCanvas;

// Draws text at a point; (x, y) is the top-left corner of the text. An
// implementation writes 0x00BBGGRR values into the canvas (top byte 0) and
// paints the background with the brush colour when the brush is solid.
class TextHook {
public:
    virtual ~TextHook() = default;
    virtual void DrawText(RasterCanvas& canvas, int x, int y, std::string_view text) = 0;
};

class RasterCanvas {
public:
    RasterCanvas(int width, int height, Colour fill = kWhite);

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    const Colour* Pixels() const { return pixels_.data(); }
    Colour* Pixels() { return pixels_.data(); }

    Colour Pixel(int x, int y) const;            // kInvalidColour outside
    void SetPixel(int x, int y, Colour colour);  // ignored outside, always copy mode
    void Fill(Colour colour);                    // the whole picture, every pixel

    void SetPenColour(Colour colour) { penColour_ = colour & 0xFFFFFF; }
    void SetPenWidth(int width) { penWidth_ = width < 1 ? 1 : width; }
    void SetPenMode(PenMode mode) { penMode_ = mode; }
    void SetBrushColour(Colour colour) { brushColour_ = colour & 0xFFFFFF; }
    void SetBrushStyle(BrushStyle style) { brushStyle_ = style; }
    void SetFontColour(Colour colour) { fontColour_ = colour & 0xFFFFFF; }
    void SetTextHook(TextHook* hook) { textHook_ = hook; }
    Colour PenColour() const { return penColour_; }
    int PenWidth() const { return penWidth_; }
    PenMode PenModeValue() const { return penMode_; }
    Colour BrushColour() const { return brushColour_; }
    BrushStyle BrushStyleValue() const { return brushStyle_; }
    Colour FontColour() const { return fontColour_; }

    void MoveTo(int x, int y);
    // Line from the pen position to (x, y), which becomes the pen position.
    void LineTo(int x, int y);
    void Line(int x1, int y1, int x2, int y2);

    // Brush fill of columns left..right-1 and rows top..bottom-1.
    void FillRect(int left, int top, int right, int bottom);
    // Ellipse inscribed in columns left..right-1, rows top..bottom-1: outline
    // with the pen, inside with the brush unless the brush is clear.
    void Ellipse(int left, int top, int right, int bottom);
    // Text through the hook in the font colour; nothing without a hook.
    void TextOut(int x, int y, std::string_view text);

private:
    void PenPixel(int x, int y);
    void ThinLine(int x1, int y1, int x2, int y2);
    void WideLine(int x1, int y1, int x2, int y2);
    void HorizontalSpan(int y, int x1, int x2, Colour colour);

    int width_;
    int height_;
    std::vector<Colour> pixels_;
    Colour penColour_ = kBlack;
    int penWidth_ = 1;
    PenMode penMode_ = PenMode::Copy;
    Colour brushColour_ = kWhite;
    BrushStyle brushStyle_ = BrushStyle::Solid;
    Colour fontColour_ = kBlack;
    TextHook* textHook_ = nullptr;
    int penX_ = 0;
    int penY_ = 0;
};

}  // namespace tramelo
