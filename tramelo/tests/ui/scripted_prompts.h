#pragma once
// Answers every question a window asks from a script and records every box
// shown, so widget tests run without a person at the screen.
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "model/prompts.h"

namespace tramelo::test {

struct TShownBox {
    std::string Kind;  // "Confirm", "Error", "Information", "Warning", "Message", "DefaultError"
    std::string Text;
    bool operator==(const TShownBox&) const = default;
};

class TScriptedPrompts : public TPrompts {
public:
    std::deque<bool> Answers;  // for Confirm; an empty script answers "&No"
    std::deque<std::optional<std::uint32_t>> Colours;
    std::deque<std::optional<std::string>> Files;
    std::vector<TShownBox> Shown;
    std::vector<TFileChoice> FileChoices;
    // "Uložit změny?": asked texts apart from Shown, answered from the script, "&No" when it is empty.
    std::deque<TSaveAnswer> SaveAnswers;
    std::vector<std::string> SaveQuestions;

    bool Confirm(const std::string& text) override
    {
        Shown.push_back({"Confirm", text});
        if (Answers.empty()) return false;
        const bool a = Answers.front();
        Answers.pop_front();
        return a;
    }
    TSaveAnswer AskSaveChanges(const std::string& text) override
    {
        SaveQuestions.push_back(text);
        if (SaveAnswers.empty()) return TSaveAnswer::No;
        const TSaveAnswer a = SaveAnswers.front();
        SaveAnswers.pop_front();
        return a;
    }
    void Error(const std::string& text) override { Shown.push_back({"Error", text}); }
    void Information(const std::string& text) override { Shown.push_back({"Information", text}); }
    void Warning(const std::string& text) override { Shown.push_back({"Warning", text}); }
    void Message(const std::string& text) override { Shown.push_back({"Message", text}); }
    void DefaultError(const std::string& text) override { Shown.push_back({"DefaultError", text}); }
    std::optional<std::uint32_t> ChooseColour(std::uint32_t) override { return Next(Colours); }
    std::optional<std::string> ChooseOpenFile(const TFileChoice& choice) override
    {
        FileChoices.push_back(choice);
        return Next(Files);
    }
    std::optional<std::string> ChooseSaveFile(const TFileChoice& choice) override
    {
        FileChoices.push_back(choice);
        return Next(Files);
    }

private:
    template <typename T>
    static std::optional<T> Next(std::deque<std::optional<T>>& script)
    {
        if (script.empty()) return std::nullopt;
        auto v = script.front();
        script.pop_front();
        return v;
    }
};

}  // namespace tramelo::test
