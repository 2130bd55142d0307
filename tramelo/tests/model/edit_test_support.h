#pragma once
// Scripted prompts and a recording text hook for the edit picture and session tests.
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "model/prompts.h"
#include "model/raster_canvas.h"

namespace tramelo::test {

struct TPromptRecord {
    std::string Kind;  // "confirm", "error", "information", "warning", "message", "colour"
    std::string Text;
};

class TScriptedPrompts : public TPrompts {
public:
    bool Confirm(const std::string& text) override
    {
        Log.push_back({"confirm", text});
        if (Answers.empty()) return true;
        const bool answer = Answers.front();
        Answers.pop_front();
        return answer;
    }
    void Error(const std::string& text) override { Log.push_back({"error", text}); }
    void Information(const std::string& text) override { Log.push_back({"information", text}); }
    void Warning(const std::string& text) override { Log.push_back({"warning", text}); }
    void Message(const std::string& text) override { Log.push_back({"message", text}); }
    std::optional<std::uint32_t> ChooseColour(std::uint32_t initial) override
    {
        Log.push_back({"colour", std::to_string(initial)});
        return Colour;
    }
    std::optional<std::string> ChooseOpenFile(const TFileChoice&) override { return std::nullopt; }
    std::optional<std::string> ChooseSaveFile(const TFileChoice&) override { return std::nullopt; }

    std::deque<bool> Answers;             // yes/no answers, yes when empty
    std::optional<std::uint32_t> Colour;  // the colour dialog's answer
    std::vector<TPromptRecord> Log;
};

struct TTextRecord {
    int X = 0;
    int Y = 0;
    std::string Text;
    Colour FontColour = 0;
    BrushStyle Brush = BrushStyle::Solid;
    bool operator==(const TTextRecord&) const = default;
};

// Records every text; draws one pixel in the font colour at its corner so
// pictures with and without text differ.
class TRecordingTextHook : public TextHook {
public:
    void DrawText(RasterCanvas& canvas, int x, int y, std::string_view text) override
    {
        Texts.push_back({x, y, std::string(text), canvas.FontColour(), canvas.BrushStyleValue()});
        canvas.SetPixel(x, y, canvas.FontColour());
    }
    std::vector<TTextRecord> Texts;
};

}  // namespace tramelo::test
