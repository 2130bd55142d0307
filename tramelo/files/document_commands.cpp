#include "files/document_commands.h"

#include "files/document_file.h"
#include "files/extension_rule.h"
#include "model/number_text.h"

namespace tramelo {

void TDocumentEvents::SceneReplaced(const TScene& scene) const
{
    if (ShowCounters) ShowCounters(FormatInt(scene.EntityCount, 4), FormatInt(scene.VertexCount, 4));
    if (RedrawEditWindow) RedrawEditWindow();
}

TDocumentCommands::TDocumentCommands(TScene& scene, TPrompts& prompts, TDocumentEvents events)
    : scene_(scene), prompts_(prompts), events_(std::move(events))
{
}

void TDocumentCommands::New()
{
    if (!prompts_.Confirm(kNewDocumentQuestion)) return;
    scene_.NewDocument();
    if (events_.DocumentRenewed) events_.DocumentRenewed();
    events_.SceneReplaced(scene_);
}

bool TDocumentCommands::SettleUnsavedWork()
{
    if (!events_.IsModified || !events_.IsModified()) return true;
    switch (prompts_.AskSaveChanges(kSaveChangesQuestion)) {
    case TSaveAnswer::Yes: return Save();
    case TSaveAnswer::No: return true;
    case TSaveAnswer::Cancel: break;
    }
    return false;
}

void TDocumentCommands::Open()
{
    if (!SettleUnsavedWork()) return;
    const auto path = prompts_.ChooseOpenFile({"Vyberte soubor pro otevření", kDocumentFilter, "", ""});
    if (!path) return;
    Read(*path);
}

void TDocumentCommands::OpenFile(const std::string& path)
{
    if (SettleUnsavedWork()) Read(path);
}

void TDocumentCommands::Read(const std::string& path)
{
    const TDocumentReadResult result = ReadDocumentFile(path, scene_);
    for (const std::string& message : result.Messages) prompts_.Error(message);
    // A file that could not be opened or was refused leaves the scene and
    // its file name alone, so a later save cannot overwrite it by mistake.
    if (!result.Opened || result.Rejected) return;
    scene_.DocumentFileName = path;
    if (events_.DocumentOpened) events_.DocumentOpened(path);
    events_.SceneReplaced(scene_);
}

bool TDocumentCommands::Save()
{
    if (scene_.DocumentFileName.empty()) {
        prompts_.Error(kNoFileName);
        return SaveAs();
    }
    return Write(scene_.DocumentFileName);
}

bool TDocumentCommands::SaveAs()
{
    const auto chosen = prompts_.ChooseSaveFile({"Vyberte soubor pro uložení dat", kDocumentFilter, "", ""});
    if (!chosen) return false;
    scene_.DocumentFileName = WithExtension(*chosen, kDocumentExtension);
    return Write(scene_.DocumentFileName);
}

// The commands that save first go on only when the save really happened:
// a failed or cancelled save must not be followed by losing the scene.
void TDocumentCommands::Close()
{
    if (Save()) New();
}

bool TDocumentCommands::SaveAndExit() { return Save() && prompts_.Confirm(kExitQuestion); }

bool TDocumentCommands::CloseAndExit() { return Save(); }

bool TDocumentCommands::Write(const std::string& path)
{
    const TWriteResult written = WriteDocumentFile(path, scene_);
    if (!written.ok) prompts_.Error(written.error);
    if (written.ok && events_.DocumentSaved) events_.DocumentSaved(path);
    return written.ok;
}

}  // namespace tramelo
