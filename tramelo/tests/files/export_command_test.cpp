/*
 * Tests ExportCommand and ExportFile with a scripted TPrompts and hook functions in place of
 * dialogs. ExportCommand checks the slots, the base object and the computed probabilities, in that
 * order, before it shows the export dialog; ExportFile asks for a file name, adds the format's
 * extension and writes the file. Failures are reported once through Error and leave any existing
 * file unchanged, and a floating-point fault of the point walk escapes as FloatFault before the
 * file is touched.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

#include "files/export_command.h"
#include "files/fractint_export.h"
#include "files/text_exports.h"
#include "model/float_fault.h"
#include "model/prompts.h"

namespace fs = std::filesystem;
using namespace tramelo;

namespace {
// Collects errors, and prefixed information, warnings and messages, into one list so a test sees
// every shown text in order; Confirm always answers no, and the save dialog returns saveAnswer and
// counts each call.
struct ScriptedPrompts : TPrompts {
    std::vector<std::string> errors;
    std::optional<std::string> saveAnswer;
    int saveQuestions = 0;
    bool Confirm(const std::string&) override { return false; }
    void Error(const std::string& text) override { errors.push_back(text); }
    void Information(const std::string& text) override { errors.push_back("info: " + text); }
    void Warning(const std::string& text) override { errors.push_back("warning: " + text); }
    void Message(const std::string& text) override { errors.push_back("message: " + text); }
    std::optional<std::uint32_t> ChooseColour(std::uint32_t) override { return std::nullopt; }
    std::optional<std::string> ChooseOpenFile(const TFileChoice&) override { return std::nullopt; }
    std::optional<std::string> ChooseSaveFile(const TFileChoice&) override
    {
        ++saveQuestions;
        return saveAnswer;
    }
};

// A triangle and two contractions with computed probabilities.
TScene Ready()
{
    TScene scene;
    scene.AddVertex(-50, 0);
    scene.AddVertex(50, 0);
    scene.AddVertex(0, 87);
    scene.EntityCount = 3;
    // Slot 1 keeps its default; slots 2 and 3 scale by 0.5 in both axes and shift 25 to the left
    // and to the right.
    for (int k = 2; k <= 3; ++k) {
        scene.Entities[k].A11 = scene.Entities[k].A22 = 0.5f;
        scene.Entities[k].TX = k == 2 ? -25.0f : 25.0f;
        scene.Entities[k].Probability = 0.5f;
    }
    return scene;
}

std::string ReadAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class ExportCommandFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp replaces XXXXXX with a unique name and creates the folder, so separate runs do
        // not share it.
        std::string pattern = (fs::temp_directory_path() / "tramelo_export_XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override
    {
        // Owner rights are restored first, since the read-only test leaves the folder without
        // write permission and remove_all could not empty it.
        fs::permissions(dir_, fs::perms::owner_all);
        fs::remove_all(dir_);
    }
    fs::path dir_;
};

// Content that a failed export must leave in place.
const std::string kOld = "the user's earlier file\r\n";
}  // namespace

TEST(ExportCommand, PreconditionsInOrder)
{
    struct Case {
        int entities;
        int vertices;
        bool probability;
        const char* message;
    } cases[] = {
        {1, 3, true, "Žádné transformace nejsou zadány!"},
        {0, 0, false, "Žádné transformace nejsou zadány!"},  // checked first
        {2, 1, true, "Základní objekt není zadaný!"},
        {3, 0, false, "Základní objekt není zadaný!"},
        {3, 3, false, "Nejsou vypočteny pravděpodobnosti!"},  // nobody to compute them: stop
    };
    // Each case starts from Ready() and breaks preconditions; the earliest failing check decides
    // the single error, and the export dialog must never open.
    for (const Case& c : cases) {
        TScene scene = Ready();
        scene.EntityCount = c.entities;
        scene.VertexCount = c.vertices;
        if (!c.probability)
            for (TEntity& e : scene.Entities) e.Probability = 0.0f;
        ScriptedPrompts prompts;
        TExportOptions options;
        bool dialogShown = false;
        TExportHooks hooks;
        hooks.ShowExportDialog = [&](TExportOptions&) { return dialogShown = true; };
        EXPECT_EQ(ExportCommand(scene, prompts, options, hooks), TExportResult::Refused);
        EXPECT_EQ(prompts.errors, std::vector<std::string>{c.message});
        EXPECT_FALSE(dialogShown);
    }
}

TEST(ExportCommand, ReturnsToTheProbabilityDialogUntilSomeProbabilityIsPositive)
{
    TScene scene = Ready();
    scene.Entities[2].Probability = scene.Entities[3].Probability = 0.0f;
    ScriptedPrompts prompts;
    TExportOptions options;
    int probabilityDialogs = 0;
    TExportHooks hooks;
    // The hook makes slot 3 positive only on its third call, so the command must loop through
    // error, dialog and a fresh check three times.
    hooks.ShowProbabilityDialog = [&] {
        if (++probabilityDialogs == 3) scene.Entities[3].Probability = 0.25f;
    };
    hooks.ShowExportDialog = [](TExportOptions&) { return false; };
    EXPECT_EQ(ExportCommand(scene, prompts, options, hooks), TExportResult::Cancelled);
    EXPECT_EQ(probabilityDialogs, 3);
    EXPECT_EQ(prompts.errors, std::vector<std::string>(3, "Nejsou vypočteny pravděpodobnosti!"));
    EXPECT_EQ(prompts.saveQuestions, 0);  // the export dialog was cancelled
}

TEST_F(ExportCommandFiles, WritesTheChosenFormatWithItsExtension)
{
    TScene scene = Ready();
    ScriptedPrompts prompts;
    // Given without an extension, the chosen name gets .txt for the ASCII format and is stored as
    // the scene's export file name.
    prompts.saveAnswer = (dir_ / "data").string();
    TExportOptions options;
    TExportHooks hooks;
    hooks.ShowExportDialog = [](TExportOptions& o) {
        o.Format = TExportFormat::Ascii;
        o.Vertices = false;
        return true;
    };
    EXPECT_EQ(ExportCommand(scene, prompts, options, hooks), TExportResult::Written);
    EXPECT_TRUE(prompts.errors.empty());
    EXPECT_EQ(scene.ExportFileName, (dir_ / "data.txt").string());
    // AsciiText is given the options as the dialog left them, so the file follows the dialog's
    // choices.
    EXPECT_EQ(ReadAll(dir_ / "data.txt"), AsciiText(scene, options));
    EXPECT_EQ(options.Format, TExportFormat::Ascii);  // the dialog keeps its settings
}

TEST_F(ExportCommandFiles, PointExportKeepsTheComputedProbabilities)
{
    TScene scene = Ready();
    scene.Entities[3].Probability = 0.25f;
    ScriptedPrompts prompts;
    prompts.saveAnswer = (dir_ / "points.raw").string();
    TExportOptions options;
    options.Format = TExportFormat::Raw;
    TRandom random;
    // ExportFile is given its own TRandom here, and the walk must not overwrite the probabilities
    // set in the scene.
    EXPECT_EQ(ExportFile(scene, prompts, options, {}, random), TExportResult::Written);
    EXPECT_EQ(scene.Entities[2].Probability, 0.5f);
    EXPECT_EQ(scene.Entities[3].Probability, 0.25f);
    EXPECT_EQ(fs::file_size(dir_ / "points.raw"), 2500u * 23 + 2);
}

TEST_F(ExportCommandFiles, CancelledFileChoiceChangesNothing)
{
    TScene scene = Ready();
    scene.ExportFileName = "earlier.raw";
    ScriptedPrompts prompts;
    TExportOptions options;
    options.Format = TExportFormat::Raw;
    // The seed of SharedRandom() is noted so the test can show that a cancelled choice leaves it
    // as it was.
    const std::uint32_t seed = SharedRandom().Seed;
    EXPECT_EQ(ExportFile(scene, prompts, options, {}), TExportResult::Cancelled);
    EXPECT_EQ(scene.ExportFileName, "earlier.raw");
    EXPECT_EQ(SharedRandom().Seed, seed);
    EXPECT_TRUE(prompts.errors.empty());
}

TEST_F(ExportCommandFiles, FailedWritesAreReportedAndLeaveTheOldFile)
{
    TScene scene = Ready();
    // Every format, given a folder that does not exist, must fail with one error and must not
    // create the folder.
    for (const TExportFormat format : {TExportFormat::Raw, TExportFormat::Ascii, TExportFormat::Html,
                                       TExportFormat::PovBlob, TExportFormat::Pascal}) {
        ScriptedPrompts prompts;
        prompts.saveAnswer = (dir_ / "missing" / "out").string();
        TExportOptions options;
        options.Format = format;
        TRandom random;
        EXPECT_EQ(ExportFile(scene, prompts, options, {}, random), TExportResult::Failed);
        ASSERT_EQ(prompts.errors.size(), 1u);
        EXPECT_NE(prompts.errors[0].find("nelze zapsat"), std::string::npos) << prompts.errors[0];
    }
    EXPECT_FALSE(fs::exists(dir_ / "missing"));

    // A fault of the walk ends the export before the file is touched.
    std::ofstream(dir_ / "cloud.raw", std::ios::binary) << kOld;
    // Two slots with a coefficient near the float maximum make the walk overflow, which surfaces
    // as FloatFault.
    scene.Entities[2].A11 = 3e38f;
    scene.Entities[3].A11 = 3e38f;
    ScriptedPrompts prompts;
    prompts.saveAnswer = (dir_ / "cloud.raw").string();
    TExportOptions options;
    options.Format = TExportFormat::Raw;
    TRandom random;
    EXPECT_THROW(ExportFile(scene, prompts, options, {}, random), FloatFault);
    EXPECT_EQ(ReadAll(dir_ / "cloud.raw"), kOld);
}

TEST_F(ExportCommandFiles, ReadOnlyFolderIsReportedAndLeavesTheOldFile)
{
    std::ofstream(dir_ / "data.txt", std::ios::binary) << kOld;
    fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                              fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    // The superuser writes anywhere: try as an ordinary user in a child process.
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(3);
        TScene scene = Ready();
        ScriptedPrompts prompts;
        prompts.saveAnswer = (dir_ / "data.txt").string();
        TExportOptions options;
        options.Format = TExportFormat::Ascii;
        // Expectations checked in the child would not reach the parent's results, so the outcome
        // travels as the exit status; _exit ends the child without running the exit handlers or
        // destructors copied from the parent.
        const bool reported = ExportFile(scene, prompts, options, {}) == TExportResult::Failed &&
                              prompts.errors.size() == 1 && prompts.errors[0].find("nelze zapsat") != std::string::npos;
        _exit(reported ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    // The file keeps its old content and no temporary file is left beside it.
    EXPECT_EQ(ReadAll(dir_ / "data.txt"), kOld);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

TEST_F(ExportCommandFiles, FractIntEntryDialogSeesTheNamesOfTheFile)
{
    TScene scene = Ready();
    const std::string library = "; my fractals\r\nfern {\r\n  0 0 0 .16 0 0 .01\r\n}\r\n";
    std::ofstream(dir_ / "lib.ifs", std::ios::binary) << library;
    TExportOptions options;  // FractInt is the first item
    std::vector<std::string> listed;
    std::optional<std::string> answer;
    TExportHooks hooks;
    // The hook records the entry names read from the chosen file and returns answer, whose nullopt
    // cancels the export.
    hooks.ChooseFractIntName = [&](const std::vector<std::string>& names) {
        listed = names;
        return answer;
    };
    ScriptedPrompts prompts;
    // The .ifs extension is added to the chosen name lib, so the export goes into the library file
    // written above.
    prompts.saveAnswer = (dir_ / "lib").string();

    EXPECT_EQ(ExportFile(scene, prompts, options, hooks), TExportResult::Cancelled);
    EXPECT_EQ(listed, std::vector<std::string>{"fern"});
    EXPECT_EQ(ReadAll(dir_ / "lib.ifs"), library);

    answer = "triangle";
    EXPECT_EQ(ExportFile(scene, prompts, options, hooks), TExportResult::Written);
    // A named entry is appended after the file's existing text, leaving the earlier entry intact.
    EXPECT_EQ(ReadAll(dir_ / "lib.ifs"), library + FractIntEntryText("triangle", scene));

    // a file that is not there yet lists nothing and holds the new entry alone
    prompts.saveAnswer = (dir_ / "new.ifs").string();
    EXPECT_EQ(ExportFile(scene, prompts, options, hooks), TExportResult::Written);
    EXPECT_TRUE(listed.empty());
    EXPECT_EQ(ReadAll(dir_ / "new.ifs"), FractIntEntryText("triangle", scene));
    EXPECT_TRUE(prompts.errors.empty());

    prompts.saveAnswer = (dir_ / "missing" / "lib.ifs").string();
    // A name in a missing folder fails with exactly one error.
    EXPECT_EQ(ExportFile(scene, prompts, options, hooks), TExportResult::Failed);
    EXPECT_EQ(prompts.errors.size(), 1u);
}
