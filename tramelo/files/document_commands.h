#pragma once
// The main window's document commands without the window: new, open, save,
// save as, close and the two exit commands.  Questions, messages and file
// choices go through TPrompts; what the windows show afterwards goes through
// TDocumentEvents.
#include <functional>
#include <string>

#include "model/prompts.h"
#include "model/scene.h"

namespace tramelo {

inline constexpr const char* kNewDocumentQuestion =
    "Vytvořením nového dokumentu přijdete o všechna data !\n\nChcete přesto vytvořit nový dokument ?";
inline constexpr const char* kNoFileName = "Není zadán název souboru\n\nNejprve zadejte jméno souboru.";
inline constexpr const char* kExitQuestion = "Opravdu si přejete ukončit tento program?";
inline constexpr const char* kDocumentFilter = "Soubory Tramelo|*.trm";
inline constexpr const char* kDocumentExtension = ".trm";

struct TDocumentEvents {
    // The edit window's counters: N and n, each right-aligned in 4 characters.
    std::function<void(const std::string& entities, const std::string& vertices)> ShowCounters;
    // Full redraw of the edit window (which redraws the output window when that is automatic).
    std::function<void()> RedrawEditWindow;

    void SceneReplaced(const TScene& scene) const;
};

class TDocumentCommands {
public:
    TDocumentCommands(TScene& scene, TPrompts& prompts, TDocumentEvents events = {});

    void New();
    void Open();
    // Open without asking for the name (a file named on the command line).
    void OpenFile(const std::string& path);
    // True only when the document was really written.
    bool Save();
    bool SaveAs();
    // Save, then a new document with its question.
    void Close();
    // True when the program is to end: saved and the question answered yes.
    bool SaveAndExit();
    // True when the program is to end: saved.
    bool CloseAndExit();

private:
    bool Write(const std::string& path);

    TScene& scene_;
    TPrompts& prompts_;
    TDocumentEvents events_;
};

}  // namespace tramelo
