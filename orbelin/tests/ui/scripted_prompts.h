#pragma once
// Prompts answered from a script, remembering what the window asked.
#include <deque>
#include <string>
#include <vector>

#include "ui/viewer_prompts.h"

namespace orbelin::test {

class ScriptedPrompts final : public ViewerPrompts {
public:
    std::vector<std::string> messages;  // every text shown, "Error: " marking errors
    std::vector<std::string> questions;
    std::deque<bool> answers;                      // for Confirm; yes when empty
    std::deque<std::string> files;                 // for the file dialogs; cancelled when empty
    std::deque<std::optional<PictureSize>> sizes;  // for the picture size; the suggestion when empty

    void Message(const std::string& text) override { messages.push_back(text); }
    void Error(const std::string& text) override { messages.push_back("Error: " + text); }
    bool Confirm(const std::string& text) override
    {
        questions.push_back(text);
        if (answers.empty()) return true;
        const bool yes = answers.front();
        answers.pop_front();
        return yes;
    }
    std::optional<std::string> ChooseOpenFile(const FileChoice&) override { return Next(); }
    std::optional<std::string> ChooseSaveFile(const FileChoice&) override { return Next(); }
    std::optional<PictureSize> ChoosePictureSize(PictureSize suggested) override
    {
        if (sizes.empty()) return suggested;
        const std::optional<PictureSize> size = sizes.front();
        sizes.pop_front();
        return size;
    }

private:
    std::optional<std::string> Next()
    {
        if (files.empty()) return std::nullopt;
        std::string name = files.front();
        files.pop_front();
        return name;
    }
};

}  // namespace orbelin::test
