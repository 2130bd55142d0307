/*
 * Drives TDocumentCommands against a temp folder, with TScriptedPrompts in place of dialogs: it
 * logs each question, error and file dialog, answers from Answers and Files, and with nothing
 * queued declines the question or cancels the dialog. Each Commands() call builds a fresh
 * TDocumentCommands over the same scene, prompts and events, so everything a test checks lives in
 * the fixture. The events record the counter text and count redraws, which shows when and how
 * often a command refreshes the view.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "files/document_commands.h"
#include "files/document_file.h"
#include "read_file.h"
#include "scripted_prompts.h"
#include "tests/temp_folder.h"

namespace fs = std::filesystem;
using namespace tramelo;

namespace {
// The log form of the two file dialogs, matched whole in the tests below.
const std::string kOpenDialog = "Open: Vyberte soubor pro otevření|Soubory Tramelo|*.trm";
const std::string kSaveDialog = "Save: Vyberte soubor pro uložení dat|Soubory Tramelo|*.trm";

class DocumentCommands : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir = test::MakeTempFolder("tramelo_document_commands_test");
        scene.AddVertex(10, 20);
        scene.AddVertex(-30, 40);
        scene.EntityCount = 2;
        scene.Entities[2].A11 = 0.5f;
        scene.Entities[2].UserProbability = 0.3f;
        // Counters joins the two shown values with a bar, so "   0|   0" is both counters at zero,
        // each padded to four characters.
        events.ShowCounters = [this](const std::string& n, const std::string& v) { Counters.push_back(n + "|" + v); };
        events.RedrawEditWindow = [this] { ++Redraws; };
    }
    void TearDown() override { fs::remove_all(dir); }
    std::string Path(const char* name) const { return (dir / name).string(); }
    TDocumentCommands Commands() { return TDocumentCommands(scene, prompts, events); }

    fs::path dir;
    TScene scene;
    TScriptedPrompts prompts;
    TDocumentEvents events;
    std::vector<std::string> Counters;
    int Redraws = 0;
};
}  // namespace

TEST_F(DocumentCommands, NewAsksFirst)
{
    scene.DocumentFileName = "old.trm";
    Commands().New();  // answered no
    EXPECT_EQ(scene.EntityCount, 2);
    EXPECT_EQ(prompts.Log, std::vector<std::string>{"Confirm: " + std::string(kNewDocumentQuestion)});

    // Only after a yes does New clear the vertices and slots: slot 2's A11 returns to 1.0 while
    // its UserProbability of 0.3 survives, the name empties, the counters show once and one redraw
    // follows.
    prompts.Answers = {true};
    Commands().New();
    EXPECT_EQ(scene.EntityCount, 0);
    EXPECT_EQ(scene.VertexCount, 0);
    EXPECT_EQ(scene.VertexX[1], 0);
    EXPECT_EQ(scene.Entities[2].A11, 1.0f);
    EXPECT_EQ(scene.Entities[2].UserProbability, 0.3f);
    EXPECT_EQ(scene.DocumentFileName, "");
    EXPECT_EQ(Counters, std::vector<std::string>{"   0|   0"});
    EXPECT_EQ(Redraws, 1);
}

TEST_F(DocumentCommands, SaveAsAppendsTheExtensionAndOpenReadsItBack)
{
    prompts.Files = {Path("fern")};
    ASSERT_TRUE(Commands().Save());  // no name yet: message, then save as
    EXPECT_EQ(prompts.Log, (std::vector<std::string>{"Error: " + std::string(kNoFileName), kSaveDialog}));
    EXPECT_EQ(scene.DocumentFileName, Path("fern.trm"));
    EXPECT_EQ(ReadFileBytes(Path("fern.trm")), DocumentText(scene));

    prompts.Files = {Path("a.trm.old")};  // contains ".trm": used as chosen
    ASSERT_TRUE(Commands().SaveAs());
    EXPECT_TRUE(fs::exists(Path("a.trm.old")));

    TScene other;
    TDocumentCommands open(other, prompts, events);
    prompts.Log.clear();
    open.Open();  // cancelled: nothing happens
    EXPECT_EQ(other.EntityCount, 0);
    prompts.Files = {Path("fern.trm")};
    open.Open();
    // The open dialog is logged for the cancelled call too, and the successful open shows the
    // counters once.
    EXPECT_EQ(prompts.Log, (std::vector<std::string>{kOpenDialog, kOpenDialog}));
    EXPECT_EQ(other.EntityCount, 2);
    EXPECT_EQ(other.VertexX[2], -30);
    EXPECT_EQ(other.DocumentFileName, Path("fern.trm"));
    EXPECT_EQ(Counters, std::vector<std::string>{"   2|   2"});
}

TEST_F(DocumentCommands, OpenShowsEveryMessageInOrder)
{
    std::ofstream(Path("damaged.trm"), std::ios::binary) << "creator=Other\r\nversion=2.0\r\npoints=1\r\n5 6\r\n";
    std::ofstream(Path("huge.trm"), std::ios::binary) << "creator=Tramelo\r\nversion=2.0\r\npoints=500\r\n";

    // A foreign creator and a missing objects line are warnings, not a refusal: the one vertex
    // loads, the name is taken, and all three messages follow the dialog in order.
    prompts.Files = {Path("damaged.trm")};
    Commands().Open();
    EXPECT_EQ(prompts.Log, (std::vector<std::string>{kOpenDialog, std::string("Error: ") + kUnknownCreator,
                                                     std::string("Error: ") + kBadEntityCount,
                                                     std::string("Error: ") + kFileIncomplete}));
    EXPECT_EQ(scene.VertexCount, 1);
    EXPECT_EQ(scene.EntityCount, 0);
    EXPECT_EQ(scene.DocumentFileName, Path("damaged.trm"));

    // refused or unreadable files change nothing, not even the file name
    for (const char* name : {"huge.trm", "missing.trm"}) {
        prompts.Log.clear();
        prompts.Files = {Path(name)};
        Commands().Open();
        // Exactly the dialog and one error: huge.trm is refused for its vertex count and
        // missing.trm cannot be opened.
        ASSERT_EQ(prompts.Log.size(), 2u) << name;
        EXPECT_EQ(prompts.Log[1].rfind("Error: ", 0), 0u) << name;
        EXPECT_EQ(scene.VertexCount, 1) << name;
        EXPECT_EQ(scene.DocumentFileName, Path("damaged.trm")) << name;
    }
}

TEST_F(DocumentCommands, ChainedCommandsStopWhenTheSaveFails)
{
    scene.DocumentFileName = Path("no/such/folder/doc.trm");
    EXPECT_FALSE(Commands().Save());
    ASSERT_EQ(prompts.Log.size(), 1u);
    EXPECT_NE(prompts.Log[0].find("nelze zapsat"), std::string::npos);

    prompts.Log.clear();
    // Two yes answers are queued so that a question, if asked, would go ahead; the log of three
    // errors shows each command stopped at its failed save before asking anything.
    prompts.Answers = {true, true};
    Commands().Close();
    EXPECT_FALSE(Commands().SaveAndExit());
    EXPECT_FALSE(Commands().CloseAndExit());
    EXPECT_EQ(prompts.Log.size(), 3u);  // three errors, no question
    EXPECT_EQ(scene.EntityCount, 2);

    // a cancelled save dialog stops them as well
    scene.DocumentFileName.clear();
    prompts.Log.clear();
    EXPECT_FALSE(Commands().CloseAndExit());
    EXPECT_EQ(prompts.Log, (std::vector<std::string>{"Error: " + std::string(kNoFileName), kSaveDialog}));
}

TEST_F(DocumentCommands, ExitCommandsAfterASave)
{
    scene.DocumentFileName = Path("doc.trm");
    // SaveAndExit saves first and asks about exiting afterwards, so a no still leaves the file
    // written while the call returns false.
    prompts.Answers = {false};
    EXPECT_FALSE(Commands().SaveAndExit());
    EXPECT_EQ(prompts.Log, std::vector<std::string>{"Confirm: " + std::string(kExitQuestion)});
    EXPECT_TRUE(fs::exists(Path("doc.trm")));
    prompts.Answers = {true};
    EXPECT_TRUE(Commands().SaveAndExit());
    EXPECT_TRUE(Commands().CloseAndExit());

    prompts.Log.clear();
    prompts.Answers = {true};
    Commands().Close();  // saves, then the new document with its question
    EXPECT_EQ(prompts.Log, std::vector<std::string>{"Confirm: " + std::string(kNewDocumentQuestion)});
    EXPECT_EQ(scene.EntityCount, 0);
    TScene saved;
    // Reading the file back with two slots shows that Close saved before New cleared the scene.
    ReadDocumentFile(Path("doc.trm"), saved);
    EXPECT_EQ(saved.EntityCount, 2);
}
