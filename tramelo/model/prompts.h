#pragma once
// Everything a command asks of the person goes through this interface: the
// windows answer with real dialogs, tests and the command line with scripts.
#include <cstdint>
#include <optional>
#include <string>

namespace tramelo {

struct TFileChoice {
    std::string Title;        // dialog caption
    std::string Filter;       // e.g. "Tramelo (*.trm)|*.trm"
    std::string DefaultExt;   // without the dot, may be empty
    std::string InitialName;  // proposed file name, may be empty
};

// The answers of the unsaved-work question.
enum class TSaveAnswer { Yes, No, Cancel };

class TPrompts {
public:
    virtual ~TPrompts() = default;
    // "Confirm" box with "&Yes" / "&No"; true on yes.
    virtual bool Confirm(const std::string& text) = 0;
    virtual void Error(const std::string& text) = 0;        // "Error"
    virtual void Information(const std::string& text) = 0;  // "Information"
    virtual void Warning(const std::string& text) = 0;      // "Warning"
    virtual void Message(const std::string& text) = 0;      // plain box, caption "Tramelo"
    // The application's default error box (caption "Tramelo", stop icon) for a
    // command that failed: a floating-point fault or another unexpected error.
    virtual void DefaultError(const std::string& text) { Error(text); }
    // "Uložit změny?" with "&Yes", "&No" and "Cancel".  Scripts written before
    // the question existed answer no, which is what closing did then.
    virtual TSaveAnswer AskSaveChanges(const std::string& /*text*/) { return TSaveAnswer::No; }
    // Colour dialog; nothing when cancelled.
    virtual std::optional<std::uint32_t> ChooseColour(std::uint32_t initial) = 0;
    // File dialogs; nothing when cancelled.
    virtual std::optional<std::string> ChooseOpenFile(const TFileChoice& choice) = 0;
    virtual std::optional<std::string> ChooseSaveFile(const TFileChoice& choice) = 0;
};

}  // namespace tramelo
