#pragma once
// Prompts that answer from a script and record every call, in order.
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "model/prompts.h"

namespace tramelo {

class TScriptedPrompts : public TPrompts {
public:
    std::deque<bool> Answers;                      // for Confirm; missing answers are "no"
    std::deque<std::optional<std::string>> Files;  // for the file dialogs; missing means cancel
    std::vector<std::string> Log;                  // "Confirm: ...", "Error: ...", "Open: title|filter"
    std::deque<TSaveAnswer> SaveAnswers;           // for "Uložit změny?"; missing answers are "no"

    TSaveAnswer AskSaveChanges(const std::string& text) override
    {
        Log.push_back("SaveChanges: " + text);
        return Take(SaveAnswers).value_or(TSaveAnswer::No);
    }

    bool Confirm(const std::string& text) override
    {
        Log.push_back("Confirm: " + text);
        return Take(Answers).value_or(false);
    }
    void Error(const std::string& text) override { Log.push_back("Error: " + text); }
    void Information(const std::string& text) override { Log.push_back("Information: " + text); }
    void Warning(const std::string& text) override { Log.push_back("Warning: " + text); }
    void Message(const std::string& text) override { Log.push_back("Message: " + text); }
    std::optional<std::uint32_t> ChooseColour(std::uint32_t) override { return std::nullopt; }
    std::optional<std::string> ChooseOpenFile(const TFileChoice& c) override
    {
        Log.push_back("Open: " + c.Title + "|" + c.Filter);
        return Take(Files).value_or(std::nullopt);
    }
    std::optional<std::string> ChooseSaveFile(const TFileChoice& c) override
    {
        Log.push_back("Save: " + c.Title + "|" + c.Filter);
        return Take(Files).value_or(std::nullopt);
    }

private:
    template <typename T>
    static std::optional<T> Take(std::deque<T>& q)
    {
        if (q.empty()) return std::nullopt;
        T v = q.front();
        q.pop_front();
        return v;
    }
};

}  // namespace tramelo
