// "Uložit změny?" before a modified scene is replaced by an open or an
// import, the opened and saved notices, and the list of recent files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "files/document_commands.h"
#include "files/document_file.h"
#include "files/fractint_import.h"
#include "files/recent_files.h"
#include "read_file.h"
#include "scripted_prompts.h"

namespace fs = std::filesystem;
using namespace tramelo;

namespace {

// The exact log line TScriptedPrompts writes when the save-changes question is asked.
const std::string kAsked = "SaveChanges: Uložit změny?";

// Each test gets a fresh folder holding other.trm, the document of `other`. The scene is named
// mine.trm, but that file is not written until a save happens. Events route the window notices
// into notices, and IsModified reads the fixture's flag.
class UnsavedWork : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir = fs::temp_directory_path() / "tramelo_unsaved_work_test";
        // Removing the folder first keeps files from an earlier run from affecting the exists
        // checks.
        fs::remove_all(dir);
        fs::create_directories(dir);
        other.AddVertex(5, 6);
        other.AddVertex(7, 8);
        other.EntityCount = 1;
        // Binary mode writes DocumentText's CR LF bytes unchanged.
        std::ofstream(Path("other.trm"), std::ios::binary) << DocumentText(other);
        scene.AddVertex(1, 2);
        scene.EntityCount = 1;
        // Mine.trm is named but not written, so fs::exists later shows whether a save happened.
        scene.DocumentFileName = Path("mine.trm");
        // Lets each case choose whether the scene counts as modified.
        events.IsModified = [this] { return modified; };
        events.DocumentOpened = [this](const std::string& p) { notices.push_back("opened " + p); };
        events.DocumentSaved = [this](const std::string& p) { notices.push_back("saved " + p); };
        events.DocumentRenewed = [this] { notices.emplace_back("new"); };
    }
    void TearDown() override { fs::remove_all(dir); }
    std::string Path(const char* name) const { return (dir / name).string(); }
    // A new command object over the fixture's scene, prompts and events on each call.
    TDocumentCommands Commands() { return TDocumentCommands(scene, prompts, events); }

    fs::path dir;
    TScene scene, other;
    TScriptedPrompts prompts;
    TDocumentEvents events;
    bool modified = true;
    std::vector<std::string> notices;
};

TEST_F(UnsavedWork, OpenOverAModifiedSceneAsksFirst)
{
    const struct {
        const char* name;
        bool modified;
        std::optional<TSaveAnswer> answer;
        std::vector<std::string> log;
        bool opened, saved;
    } cases[] = {
        {"unmodified: no question",
         false,
         std::nullopt,
         {"Open: Vyberte soubor pro otevření|Soubory Tramelo|*.trm"},
         true,
         false},
        {"no: open without saving",
         true,
         TSaveAnswer::No,
         {kAsked, "Open: Vyberte soubor pro otevření|Soubory Tramelo|*.trm"},
         true,
         false},
        {"yes: save, then open",
         true,
         TSaveAnswer::Yes,
         {kAsked, "Open: Vyberte soubor pro otevření|Soubory Tramelo|*.trm"},
         true,
         true},
        {"cancel: everything stays", true, TSaveAnswer::Cancel, {kAsked}, false, false},
    };
    // Every case restores the scene, deletes mine.trm and starts from fresh prompts and notices,
    // so cases cannot leak into each other.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(Path("mine.trm"));
        scene = TScene{};
        scene.AddVertex(1, 2);
        scene.EntityCount = 1;
        scene.DocumentFileName = Path("mine.trm");
        const std::string before = DocumentText(scene);
        modified = c.modified;
        prompts = TScriptedPrompts{};
        if (c.answer) prompts.SaveAnswers = {*c.answer};
        // The open dialog's answer; in the cancel case it is never taken, and the log shows no
        // Open line.
        prompts.Files = {Path("other.trm")};
        notices.clear();
        Commands().Open();
        EXPECT_EQ(prompts.Log, c.log);
        // The file exists only if the Yes answer saved before opening.
        EXPECT_EQ(fs::exists(Path("mine.trm")), c.saved);
        if (c.saved) {
            EXPECT_EQ(ReadFileBytes(Path("mine.trm")), before);
        }
        // The scene is either the opened document or unchanged.
        EXPECT_EQ(DocumentText(scene), c.opened ? DocumentText(other) : before);
        std::vector<std::string> expected;
        if (c.saved) expected.push_back("saved " + Path("mine.trm"));
        if (c.opened) expected.push_back("opened " + Path("other.trm"));
        // Saving is notified before opening.
        EXPECT_EQ(notices, expected);
    }
}

TEST_F(UnsavedWork, AFailedSaveCountsAsCancel)
{
    scene.DocumentFileName.clear();  // save asks for a name, which is cancelled
    // Yes leads to a save. With no file name this needs the save dialog, whose answer queue is
    // empty, so the save fails and the open is abandoned.
    prompts.SaveAnswers = {TSaveAnswer::Yes};
    const std::string before = DocumentText(scene);
    // OpenFile takes the path directly, with no open dialog.
    Commands().OpenFile(Path("other.trm"));
    EXPECT_EQ(DocumentText(scene), before);
    EXPECT_TRUE(notices.empty());
}

TEST_F(UnsavedWork, ImportAsksBeforeItsOwnQuestionAndTakesADroppedFile)
{
    const TImportDialog pickFern = [](const std::vector<std::string>&) {
        return std::optional<TImportOptions>(TImportOptions{"fern", 0, true});
    };
    // Cancel stops the import before its own question: the one-vertex scene stays.
    prompts.SaveAnswers = {TSaveAnswer::Cancel};
    RunImport(scene, prompts, pickFern, events, TEST_DATA_DIR "/fractint.ifs");
    EXPECT_EQ(prompts.Log, std::vector<std::string>{kAsked});
    EXPECT_EQ(scene.VertexCount, 1);

    prompts.Log.clear();
    prompts.SaveAnswers = {TSaveAnswer::No};
    // Yes to the import's own confirmation.
    prompts.Answers = {true};
    RunImport(scene, prompts, pickFern, events, TEST_DATA_DIR "/fractint.ifs");
    // the dropped file takes the place of the file dialog
    EXPECT_EQ(prompts.Log, (std::vector<std::string>{kAsked, "Confirm: " + std::string(kImportQuestion)}));
    // The scene now holds five entities, taken from the data file's fern entry.
    EXPECT_EQ(scene.EntityCount, 5);
}

TEST_F(UnsavedWork, NewAndSaveNotifyTheWindows)
{
    // The scene is still marked modified, yet New asks only kNewDocumentQuestion, answered yes
    // here.
    prompts.Answers = {true};
    Commands().New();  // New keeps its own question only
    EXPECT_EQ(prompts.Log, std::vector<std::string>{"Confirm: " + std::string(kNewDocumentQuestion)});
    // The notice shows that SaveAs adds .trm to the chosen name x.
    prompts.Files = {Path("x")};
    Commands().SaveAs();
    EXPECT_EQ(notices, (std::vector<std::string>{"new", "saved " + Path("x.trm")}));
}

TEST(RecentFiles, NewestFirstWithoutDuplicatesAtMostEight)
{
    std::vector<std::string> list;
    // Ten additions leave only the eight newest, newest first: f10 down to f3.
    for (int i = 1; i <= 10; ++i) list = WithRecentFile(list, "f" + std::to_string(i));
    EXPECT_EQ(list, (std::vector<std::string>{"f10", "f9", "f8", "f7", "f6", "f5", "f4", "f3"}));
    // Adding a listed file moves it to the front rather than duplicating it.
    list = WithRecentFile(list, "f5");
    EXPECT_EQ(list, (std::vector<std::string>{"f5", "f10", "f9", "f8", "f7", "f6", "f4", "f3"}));
    list = WithoutFile(list, "f9");
    EXPECT_EQ(list, (std::vector<std::string>{"f5", "f10", "f8", "f7", "f6", "f4", "f3"}));
}

TEST(RecentFiles, KeptInAFileThatMayBeMissingOrForeign)
{
    const fs::path dir = fs::temp_directory_path() / "tramelo_recent_files_test";
    fs::remove_all(dir);
    const std::string listPath = (dir / "tramelo" / kRecentFilesName).string();
    // A missing list file reads as an empty list.
    EXPECT_TRUE(ReadRecentFiles(listPath).empty());
    const std::vector<std::string> list = {"/a/č.trm", "/b b/c.trm"};
    ASSERT_TRUE(WriteRecentFiles(listPath, list).ok);  // creates the folder
    EXPECT_EQ(ReadRecentFiles(listPath), list);
    // Foreign text: CR LF and LF both end lines, empty lines are skipped and the repeated "x" is
    // dropped. Only the first eight entries are kept, so 7 and 8 are lost.
    std::ofstream(listPath, std::ios::binary) << "x\r\n\r\nx\ny\n1\n2\n3\n4\n5\n6\n7\n8\n";
    EXPECT_EQ(ReadRecentFiles(listPath), (std::vector<std::string>{"x", "y", "1", "2", "3", "4", "5", "6"}));
    EXPECT_EQ(MissingRecentFileMessage("/a/b.trm"),
              "Soubor \"/a/b.trm\" už neexistuje, proto byl odebrán ze seznamu posledních souborů.");
    fs::remove_all(dir);
}

}  // namespace
