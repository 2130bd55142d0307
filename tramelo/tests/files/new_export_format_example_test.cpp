// An export format added the way HACKING.md tells ("Add an export format"):
// a row of caption, filter, extension and command-line key, and one function
// that returns the whole file (lines ended by CR LF, honouring the dialog's
// check boxes), written through the file choice and the safe writer every
// format uses.  When this stops compiling or agreeing, the guide's recipe is
// out of date.
#include <gtest/gtest.h>

#include "files/atomic_file.h"
#include "files/document_file.h"
#include "files/export_command.h"
#include "files/export_options.h"
#include "model/number_text.h"
#include "model/probabilities.h"
#include "read_file.h"
#include "scripted_prompts.h"
#include "tests/temp_folder.h"

namespace tramelo {
namespace {

// The format's row, as it would stand in the table of export_options.cpp.
constexpr TExportFormatInfo kCsvFormat{"CS&V (tabulka)", "Soubory CSV|*.csv", ".csv", "csv"};

// Semicolon-separated values: the main object's vertices, then one line per map.
std::string CsvText(const TScene& scene, const TExportOptions& options)
{
    const std::string eol = "\r\n";
    std::string text;
    if (options.Vertices) {
        text += "x;y" + eol;
        for (int i = 1; i <= scene.VertexCount; ++i)
            text += FormatInt(scene.VertexX[i]) + ";" + FormatInt(scene.VertexY[i]) + eol;
    }
    if (options.Maps) {
        text += "a11;a12;a21;a22;tx;ty;p" + eol;
        for (int k = 1; k <= scene.EntityCount; ++k) {
            const TEntity& e = scene.Entities[k];
            std::string line;
            for (float v : {e.A11, e.A12, e.A21, e.A22, e.TX, e.TY, e.Probability})
                line += (line.empty() ? "" : ";") + FormatReal(v, 0, 4);
            text += line + eol;
        }
    }
    return text;
}

TScene SmallScene()
{
    TScene scene;
    scene.VertexCount = 2;
    scene.VertexX[1] = -5;
    scene.VertexY[1] = 10;
    scene.VertexX[2] = 7;
    scene.VertexY[2] = 0;
    scene.EntityCount = 1;
    TEntity& e = scene.Entities[1];
    e.A11 = 0.5f;
    e.A12 = 0.0f;
    e.A21 = -0.25f;
    e.A22 = 0.5f;
    e.TX = 12.0f;
    e.TY = -3.0f;
    e.Probability = 1.0f;
    return scene;
}

TEST(NewExportFormatExample, TextFollowsTheCheckBoxes)
{
    struct Case {
        bool vertices, maps;
        const char* text;
    } cases[] = {
        {true, true,
         "x;y\r\n-5;10\r\n7;0\r\na11;a12;a21;a22;tx;ty;p\r\n"
         "0.5000;0.0000;-0.2500;0.5000;12.0000;-3.0000;1.0000\r\n"},
        {false, true, "a11;a12;a21;a22;tx;ty;p\r\n0.5000;0.0000;-0.2500;0.5000;12.0000;-3.0000;1.0000\r\n"},
        {true, false, "x;y\r\n-5;10\r\n7;0\r\n"},
    };
    const TScene scene = SmallScene();
    for (const Case& c : cases) {
        TExportOptions options;
        options.Vertices = c.vertices;
        options.Maps = c.maps;
        EXPECT_EQ(CsvText(scene, options), c.text);
    }
}

TEST(NewExportFormatExample, WrittenThroughTheFileChoiceOfEveryFormat)
{
    test::TTempFolder folder("tramelo_csv_export");
    TScene scene = SmallScene();
    TScriptedPrompts prompts;
    prompts.Files.emplace_back((folder / "maps").string());

    const std::optional<std::string> path = ChooseExportFile(scene, prompts, kCsvFormat);
    ASSERT_TRUE(path);
    const TExportOptions options;
    const TWriteResult written = WriteFileAtomically(*path, CsvText(scene, options));

    ASSERT_TRUE(written.ok) << written.error;
    EXPECT_EQ(prompts.Log, std::vector<std::string>{"Save: Vyberte soubor pro uložení dat|Soubory CSV|*.csv"});
    EXPECT_EQ(*path, (folder / "maps.csv").string());  // the extension rule
    EXPECT_EQ(scene.ExportFileName, *path);
    EXPECT_EQ(ReadFileBytes(*path), CsvText(scene, options));
}

// The steps a real format takes beyond the example: its row in the table and
// its case in ExportText.  A format that misses either writes an empty file
// or is unknown to the command line.
TEST(NewExportFormatExample, EveryFormatOfTheTableIsWired)
{
    TScene fern;
    ASSERT_TRUE(ReadDocumentFile(TEST_DATA_DIR "/fern.trm", fern).Clean());
    RecomputeProbabilities(fern);
    NormaliseProbabilities(fern);
    for (int i = 0; i < kExportFormatCount; ++i) {
        const auto format = static_cast<TExportFormat>(i);
        const TExportFormatInfo& info = FormatInfo(format);
        SCOPED_TRACE(info.Key);
        EXPECT_EQ(FormatByKey(info.Key), format);
        EXPECT_NE(std::string(info.Filter).find(std::string("*") + info.Extension), std::string::npos);
        if (format == TExportFormat::FractInt) continue;  // edits an existing file instead
        TExportOptions options;
        options.Format = format;
        options.Iterations = 10;
        TRandom random;
        EXPECT_FALSE(ExportText(fern, options, random).empty());
    }
}

}  // namespace
}  // namespace tramelo
