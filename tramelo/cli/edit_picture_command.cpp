// tramelo-cli edit-picture IN.trm OUT.bmp [flags]: one full redraw of the edit
// window's picture.  Texts (vertex and entity numbers, "[0,0]") are drawn with
// a tiny built-in font of digits and brackets, as the window has no font here.
#include <cstdio>
#include <cstring>
#include <string>

#include "cli/command.h"
#include "files/bmp_file.h"
#include "files/document_file.h"
#include "model/edit_picture.h"
#include "model/float_fault.h"
#include "model/view_commands.h"

namespace tramelo::cli {

namespace {

const char* const kUsage =
    "IN.trm OUT.bmp [--grid] [--axes] [--ruler] [--preview] [--point-numbers] [--transform-numbers] "
    "[--grid-step N]";

// 5 x 7 glyphs in a 6 x 13 cell, rows top to bottom, bit 4 the leftmost column.
class TinyFont : public TextHook {
public:
    // Each character takes a 6-pixel cell. With a solid brush the whole 6·n by 13 box is filled
    // first, then the glyph bits are drawn in the font colour 3 rows down. For "12" at x 10 the
    // box spans x 10 to 21 and '2' starts at x 16. A character without a glyph keeps its cell as
    // blank background.
    void DrawText(RasterCanvas& canvas, int x, int y, std::string_view text) override
    {
        constexpr int kAdvance = 6, kHeight = 13, kTop = 3;
        if (canvas.BrushStyleValue() == BrushStyle::Solid)
            for (int row = 0; row < kHeight; ++row)
                for (int col = 0; col < kAdvance * static_cast<int>(text.size()); ++col)
                    canvas.SetPixel(x + col, y + row, canvas.BrushColour());
        for (size_t i = 0; i < text.size(); ++i) {
            const unsigned char* glyph = Glyph(text[i]);
            if (!glyph) continue;
            // Column 0 tests 0x10 and column 4 tests 0x01, so bit 4 is the leftmost pixel and the
            // bits above it are never read.
            for (int row = 0; row < 7; ++row)
                for (int col = 0; col < 5; ++col)
                    if (glyph[row] & (0x10 >> col))
                        canvas.SetPixel(x + kAdvance * static_cast<int>(i) + col, y + kTop + row, canvas.FontColour());
        }
    }

private:
    // Returns null for anything but digits, brackets, comma and minus, such as letters or blanks.
    static const unsigned char* Glyph(char c)
    {
        static const unsigned char kDigits[10][7] = {
            {0x0E, 0x11, 0x13, 0x15, 0x19, 0x11, 0x0E}, {0x04, 0x0C, 0x04, 0x04, 0x04, 0x04, 0x0E},
            {0x0E, 0x11, 0x01, 0x02, 0x04, 0x08, 0x1F}, {0x1F, 0x02, 0x04, 0x02, 0x01, 0x11, 0x0E},
            {0x02, 0x06, 0x0A, 0x12, 0x1F, 0x02, 0x02}, {0x1F, 0x10, 0x1E, 0x01, 0x01, 0x11, 0x0E},
            {0x06, 0x08, 0x10, 0x1E, 0x11, 0x11, 0x0E}, {0x1F, 0x01, 0x02, 0x04, 0x08, 0x08, 0x08},
            {0x0E, 0x11, 0x11, 0x0E, 0x11, 0x11, 0x0E}, {0x0E, 0x11, 0x11, 0x0F, 0x01, 0x02, 0x0C},
        };
        static const unsigned char kOpen[7] = {0x0E, 0x08, 0x08, 0x08, 0x08, 0x08, 0x0E};
        static const unsigned char kClose[7] = {0x0E, 0x02, 0x02, 0x02, 0x02, 0x02, 0x0E};
        static const unsigned char kComma[7] = {0x00, 0x00, 0x00, 0x00, 0x0C, 0x04, 0x08};
        static const unsigned char kMinus[7] = {0x00, 0x00, 0x00, 0x1F, 0x00, 0x00, 0x00};
        if (c >= '0' && c <= '9') return kDigits[c - '0'];
        switch (c) {
        case '[': return kOpen;
        case ']': return kClose;
        case ',': return kComma;
        case '-': return kMinus;
        default: return nullptr;
        }
    }
};

int Usage()
{
    std::fprintf(stderr, "usage: tramelo-cli edit-picture %s\n", kUsage);
    return 1;
}

// Parses the flags and exactly two paths, reads the document, applies the settings and draws. It
// writes the BMP even after a float fault, then picks the exit code 0, 1 or 2.
int RunEditPicture(const Args& args)
{
    std::string paths[2];
    int pathCount = 0;
    TSceneSettings s;
    const std::pair<const char*, bool*> flags[] = {
        {"--grid", &s.ShowGrid},
        {"--axes", &s.ShowAxes},
        {"--ruler", &s.ShowRuler},
        {"--preview", &s.ShowResultingIfs},
        {"--point-numbers", &s.ShowPointNumbers},
        {"--transform-numbers", &s.ShowTransformNumbers},
    };
    int gridStep = s.GridStep;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        bool* flag = nullptr;
        for (const auto& [name, target] : flags)
            if (arg == name) flag = target;
        if (flag) {
            *flag = true;
        } else if (arg == "--grid-step" && i + 1 < args.size()) {
            const std::string& text = args[++i];
            gridStep = GridStepFromText(text);
            // The value is accepted only when the number prints back as the exact text, so "08",
            // "+8" or " 8" are refused whatever GridStepFromText made of them.
            if (std::to_string(gridStep) != text) {
                std::fprintf(stderr, "--grid-step: expected %d to %d, got '%s'\n", kGridStepMin, kGridStepMax,
                             text.c_str());
                return 1;
            }
        } else if (arg.rfind("--", 0) != 0 && pathCount < 2) {
            // A third path, an unknown "--" option, or "--grid-step" as the last argument reaches
            // Usage instead.
            paths[pathCount++] = arg;
        } else {
            return Usage();
        }
    }
    if (pathCount != 2) return Usage();

    // Flags and grid step are set after the read: a document never carries them.
    TScene document;
    const TDocumentReadResult read = ReadDocumentFile(paths[0], document);
    for (const std::string& m : read.Messages) std::fprintf(stderr, "%s\n", m.c_str());
    // Reader messages are printed first; a document that did not open gives 1, and a rejected one
    // gives 2.
    if (!read.Opened) return 1;
    if (read.Rejected) return 2;
    s.GridStep = gridStep;
    // The whole settings object is replaced, so everything but the flags and the grid step keeps
    // the TSceneSettings defaults.
    document.Settings = s;

    RasterCanvas picture(kPictureWidth, kPictureHeight);
    TinyFont font;
    picture.SetTextHook(&font);
    std::string fault;
    try {
        DrawEditPicture(document, picture, SharedRandom());
    } catch (const FloatFault& e) {
        fault = e.what();  // the picture keeps what was drawn
    }
    // A write failure returns 1 even when a fault was caught, and the fault's text is then not
    // printed.
    const TWriteResult written = WriteBmpFile(paths[1], picture);
    if (!written.ok) {
        std::fprintf(stderr, "%s\n", written.error.c_str());
        return 1;
    }
    if (!fault.empty()) {
        std::fprintf(stderr, "%s\n", fault.c_str());
        return 2;
    }
    // The picture is written, but reader messages still make the exit code 2.
    return read.Messages.empty() ? 0 : 2;
}

// Registers the command during static initialisation.
const RegisterCommand kEditPicture({"edit-picture", kUsage, RunEditPicture});

}  // namespace

}  // namespace tramelo::cli
