/*
 * Checks the export options: when WithExtension adds an extension, how the two check-box handlers
 * turn a choice back on so something is left to write, the dialog's start values and track-bar
 * texts, the format table in dialog order, and ChooseExportFile. ChooseExportFile asks the prompts
 * object for a save file, giving the format's title and filter. Only a chosen name is returned and
 * stored in the scene's ExportFileName, with the format's extension added; a cancel changes
 * nothing.
 */
#include <gtest/gtest.h>

#include "files/export_options.h"
#include "model/prompts.h"
#include "model/scene.h"

using namespace tramelo;

// The cases show that WithExtension appends only when the extension occurs nowhere in the whole
// path, folder names included, and compares case-sensitively; an empty name becomes the bare
// extension.
TEST(ExportOptions, ExtensionIsAppendedOnlyWhenTheNameLacksItAnywhere)
{
    struct Case {
        const char* name;
        const char* extension;
        const char* expected;
    } cases[] = {
        {"data", ".txt", "data.txt"},
        {"data.txt", ".txt", "data.txt"},
        {"data.txt.bak", ".txt", "data.txt.bak"},    // contained, though not at the end
        {"data.TXT", ".txt", "data.TXT.txt"},        // case-sensitive
        {"/tmp/a.v/scene", ".v", "/tmp/a.v/scene"},  // the folder counts too
        {"scene.pov", ".v", "scene.pov.v"},
        {"", ".raw", ".raw"},
    };
    for (const Case& c : cases) EXPECT_EQ(WithExtension(c.name, c.extension), c.expected) << c.name;
}

TEST(ExportOptions, CheckBoxRulesKeepSomethingToWrite)
{
    struct Case {
        bool vertices, maps, matrix, translation, colour, probability;
        // The rows show the two rules. When neither Vertices nor Maps is on, Maps turns back on.
        // When Maps is on but none of Matrix, Translation, Colour and Probability is, Probability
        // turns back on. Vertices and Matrix are never changed.
        bool mapsAfter, probabilityAfter;
    } cases[] = {
        {false, false, true, true, true, true, true, true},     // neither listing: the maps come back
        {true, false, true, true, true, true, false, true},     // vertices alone are fine
        {false, true, false, false, false, false, true, true},  // no value of a map: probability comes back
        {true, true, false, false, true, false, true, false},   // colour alone is fine
    };
    for (const Case& c : cases) {
        TExportOptions o;
        o.Vertices = c.vertices;
        o.Maps = c.maps;
        o.Matrix = c.matrix;
        o.Translation = c.translation;
        o.Colour = c.colour;
        o.Probability = c.probability;
        // Both handlers run in this order for every case, so each expected row is the state after
        // both.
        o.CheckBox1Click();
        o.CheckBox3Click();
        EXPECT_EQ(o.Maps, c.mapsAfter);
        EXPECT_EQ(o.Probability, c.probabilityAfter);
        EXPECT_EQ(o.Vertices, c.vertices);
        EXPECT_EQ(o.Matrix, c.matrix);
    }
}

TEST(ExportOptions, DialogStartValuesAndTrackBars)
{
    const TExportOptions o;
    EXPECT_EQ(o.Format, TExportFormat::FractInt);
    // Both track bars start at position 50, where the texts show 100 start iterations and 2500
    // iterations. The texts are padded with blanks to widths of five and six characters, and
    // positions 1 and 100 give 2 and 5000.
    EXPECT_EQ(o.StartIterations, StartIterationsAt(50));
    EXPECT_EQ(o.Iterations, IterationsAt(50));
    EXPECT_EQ(StartIterationsText(o.StartIterations), "  100");
    EXPECT_EQ(IterationsText(o.Iterations), "  2500");
    EXPECT_EQ(StartIterationsText(StartIterationsAt(1)), "    2");
    EXPECT_EQ(IterationsText(IterationsAt(100)), "  5000");
    EXPECT_TRUE(o.Vertices && o.Maps && o.Matrix && o.Translation && o.Colour && o.Probability);
}

TEST(ExportOptions, FormatItemsInDialogOrder)
{
    struct Case {
        const char* key;
        TExportFormat format;
        const char* extension;
        const char* filter;
    } cases[] = {
        {"fractint", TExportFormat::FractInt, ".ifs", "Soubory FractInt|*.ifs"},
        {"pov-spheres", TExportFormat::PovSpheres, ".pov", "Soubory POVRay|*.pov"},
        {"pov-blob", TExportFormat::PovBlob, ".pov", "Soubory POVRay|*.pov"},
        {"vivid", TExportFormat::Vivid, ".v", "Soubory Vivid|*.v"},
        {"raw", TExportFormat::Raw, ".raw", "Soubory RAW|*.raw"},
        {"autolisp", TExportFormat::AutoLisp, ".lsp", "Soubory AutoLISP|*.lsp"},
        {"pascal", TExportFormat::Pascal, ".pas", "Soubory Pascal|*.pas"},
        {"c", TExportFormat::C, ".c", "Soubory C|*.c"},
        {"ascii", TExportFormat::Ascii, ".txt", "Soubory ASCII|*.txt"},
        {"latex", TExportFormat::LaTeX, ".tex", "Soubory LaTeX|*.tex"},
        {"html", TExportFormat::Html, ".htm", "Soubory HTML|*.htm"},
    };
    int item = 0;
    for (const Case& c : cases) {
        // The enum values count up from 0 in this table's order, so a format's value is its item
        // index in the dialog.
        EXPECT_EQ(static_cast<int>(c.format), item++);
        EXPECT_EQ(FormatByKey(c.key), c.format);
        EXPECT_STREQ(FormatInfo(c.format).Extension, c.extension);
        EXPECT_STREQ(FormatInfo(c.format).Filter, c.filter);
    }
    // Keys must match exactly: "Ascii" is not "ascii".
    EXPECT_EQ(FormatByKey("Ascii"), std::nullopt);
    EXPECT_STREQ(FormatInfo(TExportFormat::Pascal).Caption, "Pasca&l (dvojrozměrné pole transformací)");
}

namespace {
// Answers the save dialog with a fixed name and remembers what it was asked.
struct SavePrompts : TPrompts {
    // Unset by default, so a save dialog answered with it counts as cancelled.
    std::optional<std::string> answer;
    TFileChoice asked;
    // All other prompts are inert: Confirm refuses and the other choosers return nothing.
    bool Confirm(const std::string&) override { return false; }
    void Error(const std::string&) override {}
    void Information(const std::string&) override {}
    void Warning(const std::string&) override {}
    void Message(const std::string&) override {}
    std::optional<std::uint32_t> ChooseColour(std::uint32_t) override { return std::nullopt; }
    std::optional<std::string> ChooseOpenFile(const TFileChoice&) override { return std::nullopt; }
    std::optional<std::string> ChooseSaveFile(const TFileChoice& choice) override
    {
        // Keeps the request so the test can check the title, filter and starting name it was
        // given.
        asked = choice;
        return answer;
    }
};
}  // namespace

TEST(ExportOptions, ChosenFileBecomesTheExportFileName)
{
    TScene scene;
    scene.ExportFileName = "earlier.txt";
    SavePrompts prompts;
    EXPECT_EQ(ChooseExportFile(scene, prompts, TExportFormat::Vivid), std::nullopt);
    EXPECT_EQ(scene.ExportFileName, "earlier.txt");  // cancelling changes nothing
    EXPECT_EQ(prompts.asked.Title, "Vyberte soubor pro uložení dat");
    EXPECT_EQ(prompts.asked.Filter, "Soubory Vivid|*.v");
    // The earlier ExportFileName is not offered as the starting name.
    EXPECT_EQ(prompts.asked.InitialName, "");

    prompts.answer = "/data/scene";
    // The chosen "/data/scene" lacks ".v", so the extension is appended before the name is
    // returned and stored.
    EXPECT_EQ(ChooseExportFile(scene, prompts, TExportFormat::Vivid), "/data/scene.v");
    EXPECT_EQ(scene.ExportFileName, "/data/scene.v");
}
