/*
 * Drives the built tramelo program's export subcommand through std::system and checks the files it
 * writes and the text it leaves on standard error. Each test gets a fresh temporary directory from
 * the fixture. Document writes every scene there as a numbered document file, and Export runs the
 * program with standard error sent to a file "err", returning the exit status and that text as a
 * CliRun. Most cases start from Triangle, a three-vertex base object with one contraction. Output
 * is compared byte for byte, including the CRLF line endings that Lines builds.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "files/document_file.h"

using namespace tramelo;
namespace fs = std::filesystem;

namespace {

// Exit status from WEXITSTATUS and the whole of standard error from that run, which is empty if
// the program wrote nothing there.
struct CliRun {
    int code;
    std::string err;
};

std::string Slurp(const fs::path& p)
{
    // Reads in binary so "\r\n" survives unchanged; a file that cannot be opened yields an empty
    // string, because nothing is inserted from an unopened buffer.
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string Lines(std::initializer_list<const char*> lines)
{
    std::string text;
    // Every line, the last included, gets "\r\n", so a trailing "" in the list makes the text end
    // with an empty line.
    for (const char* line : lines) text += std::string(line) + "\r\n";
    return text;
}

// A triangle and one contraction of determinant 0.25 (probability 1 after normalising).
TScene Triangle(float scale = 0.5f)
{
    TScene s;
    for (auto [x, y] : {std::pair{-50, 0}, {50, 0}, {0, 87}}) s.AddVertex(x, y);
    // Slot 1 is left as constructed; the default ASCII table shows it as the identity with colour
    // 0 and probability 0, and slot 2 is the contraction.
    s.EntityCount = 2;
    TEntity& e = s.Entities[2];
    // The determinant is scale squared: 0.5 gives 0.25, a contraction, while 2.0 gives 4, an
    // extraction, which RefusalsAndFailures uses.
    e.A11 = e.A22 = scale;
    e.TX = -12.5f;
    e.TY = 10.0f;
    e.Color = 255;
    return s;
}

class ExportCli : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp rewrites the six X's in place, hence the mutable data(); a null result means no
        // directory was made, and the test stops.
        std::string pattern = (fs::temp_directory_path() / "tramelo_export_cli_XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
    }
    void TearDown() override { fs::remove_all(dir); }

    std::string Document(const TScene& scene)
    {
        // The pre-increment names files scene1.trm, scene2.trm and so on, so several documents in
        // one test never overwrite each other.
        const fs::path p = dir / ("scene" + std::to_string(++documents) + ".trm");
        std::ofstream(p, std::ios::binary) << DocumentText(scene);
        return p.string();
    }
    CliRun Export(const std::string& args)
    {
        // Arguments are pasted unquoted into a shell command, so paths must not contain spaces;
        // "err" is overwritten on each run, so it holds only this run's messages.
        const std::string cmd = std::string(TRAMELO_CLI) + " export " + args + " 2>" + (dir / "err").string();
        const int status = std::system(cmd.c_str());
        return {WEXITSTATUS(status), Slurp(dir / "err")};
    }

    fs::path dir;
    int documents = 0;
};

}  // namespace

TEST_F(ExportCli, WritesWhatTheDialogWritesWithTheExtensionAppended)
{
    const std::string in = Document(Triangle());
    // No extension is given; the ascii export appends ".txt", which is why the result is read from
    // out + ".txt".
    const std::string out = (dir / "table").string();
    struct Case {
        std::string options;
        std::string expected;
    } cases[] = {
        {"", Lines({"[body]", "  -50     0", "   50     0", "    0    87", "[transformace]",
                    "    1.0000    0.0000    0.0000    1.0000    0.0000    0.0000         0    0.0000",
                    "    0.5000    0.0000    0.0000    0.5000  -12.5000   10.0000       255    1.0000", ""})},
        // every value box cleared: the probability comes back
        {" --without vertices,matrix,translation,colour,probability",
         Lines({"[transformace]", "    0.0000", "    1.0000", ""})},
        // both listings cleared: the maps come back
        {" --without vertices,maps,probability --method 6",
         Lines({"[transformace]", "    1.0000    0.0000    0.0000    1.0000    0.0000    0.0000         0",
                "    0.5000    0.0000    0.0000    0.5000  -12.5000   10.0000       255", ""})},
    };
    for (const Case& c : cases) {
        // Every case writes to the same path, so each check reads only what that case produced.
        const CliRun run = Export(in + " ascii " + out + c.options);
        EXPECT_EQ(run.code, 0) << run.err;
        EXPECT_EQ(Slurp(out + ".txt"), c.expected) << c.options;
    }
}

TEST_F(ExportCli, PointCountsFollowTheOptions)
{
    const std::string in = Document(Triangle());
    const std::string out = (dir / "cloud.raw").string();
    // With --start 0 and --iterations 3, each point is the previous one under the single map,
    // starting at (0, 0): (-12.5, 10), then (-18.75, 15), then (-21.875, 17.5).
    ASSERT_EQ(Export(in + " raw " + out + " --start 0 --iterations 3").code, 0);
    // (x, y) -> (x/2 - 12.5, y/2 + 10) from the origin
    EXPECT_EQ(Slurp(out), Lines({"  -12.5000    10.0000", "  -18.7500    15.0000", "  -21.8750    17.5000", ""}));

    ASSERT_EQ(Export(in + " pov-blob " + (dir / "blob").string()).code, 0);
    const std::string blob = Slurp(dir / "blob.pov");
    size_t components = 0;
    // Searching again from at + 1 counts every occurrence of the word "component" in the file.
    for (size_t at = blob.find("component"); at != std::string::npos; at = blob.find("component", at + 1)) ++components;
    EXPECT_EQ(components, 2500u);
}

TEST_F(ExportCli, RefusalsAndFailures)
{
    TScene noEntity = Triangle();
    // Only slot 1 remains, so the scene has no transformations.
    noEntity.EntityCount = 1;
    TScene noObject = Triangle();
    // A single vertex leaves no base object.
    noObject.VertexCount = 1;
    TScene huge = Triangle();  // a contraction (determinant 0) that throws the walk beyond single precision
    huge.Entities[2].A11 = 3e38f;
    huge.Entities[2].A22 = 0.0f;
    // One valid document serves every case that must fail because of its arguments or target, not
    // because of the scene.
    const std::string contraction = Document(Triangle());
    const std::string out = (dir / "out.txt").string();
    struct Case {
        std::string args;
        int code;
        std::string message;  // start of standard error
    } cases[] = {
        {Document(noEntity) + " ascii " + out, 2, "Žádné transformace nejsou zadány!\n"},
        {Document(noObject) + " ascii " + out, 2, "Základní objekt není zadaný!\n"},
        {Document(Triangle(2.0f)) + " ascii " + out, 2, "Nejsou vypočteny pravděpodobnosti!\n"},  // an extraction
        {Document(huge) + " raw " + out, 2, "Floating point overflow.\n"},
        {(dir / "none.trm").string() + " ascii " + out, 1, ""},
        {contraction + " ascii " + (dir / "no" / "such" / "out").string(), 1, "Soubor \""},
        {contraction + " docx " + out, 1, "unknown format docx"},
        {contraction + " ascii " + out + " --without nothing", 1, "bad value for --without"},
        {contraction + " raw " + out + " --iterations -1", 1, "bad value for --iterations"},
        {contraction + " raw " + out + " --method 7", 1, "bad value for --method"},
        {contraction + " raw", 1, "usage:"},
    };
    for (const Case& c : cases) {
        const CliRun run = Export(c.args);
        EXPECT_EQ(run.code, c.code) << c.args;
        // rfind(message, 0) == 0 tests for a prefix, so an empty expected message accepts any
        // standard error text.
        EXPECT_EQ(run.err.rfind(c.message, 0), 0u) << c.args << "\n" << run.err;
    }
    // None of the refused or failed runs may leave an output file, whether or not the extension
    // was appended.
    EXPECT_FALSE(fs::exists(out));
    EXPECT_FALSE(fs::exists(out + ".raw"));
}

// The file is written all the same; the exit code tells that the message was shown.
TEST_F(ExportCli, DocumentOpenedWithAMessageIsExportedWithItsCode)
{
    std::string text = DocumentText(Triangle());
    // Replaces the first line, up to its "\r", with an unknown creator, so reading the document
    // reports kUnknownCreator.
    text.replace(0, text.find('\r'), "creator=Jiny");
    const fs::path in = dir / "odd.trm";
    std::ofstream(in, std::ios::binary) << text;
    const CliRun run = Export(in.string() + " ascii " + (dir / "odd").string());
    // Exit code 2 marks that a message was shown, yet the export still goes ahead.
    EXPECT_EQ(run.code, 2);
    EXPECT_EQ(run.err, std::string(kUnknownCreator) + "\n");
    ASSERT_EQ(Export(Document(Triangle()) + " ascii " + (dir / "clean").string()).code, 0);
    EXPECT_EQ(Slurp(dir / "odd.txt"), Slurp(dir / "clean.txt"));
}

TEST_F(ExportCli, FractIntEntryIsAddedOrReplacedByName)
{
    const std::string in = Document(Triangle());
    const fs::path library = dir / "lib.ifs";
    // The target "lib" has no extension; ".ifs" is appended, so this run and the next both write
    // lib.ifs, and the second replaces the entry "tri".
    ASSERT_EQ(Export(in + " fractint " + (dir / "lib").string() + " --name tri").code, 0);
    ASSERT_EQ(Export(in + " fractint " + library.string() + " --name tri").code, 0);
    // Without --name, the entry is named "Edit1".
    ASSERT_EQ(Export(in + " fractint " + library.string()).code, 0);  // the entry box's first text
    // the first entry's place keeps an empty line for its name and one for the rest of its "}" line
    const char* comment = "; Vystup z programu Tramelo";
    const char* row = "    0.5000     0.0000     0.0000     0.5000   -12.5000    10.0000     1.0000 ";
    EXPECT_EQ(Slurp(library), Lines({"", comment, "", "", "", "", comment, "tri {", row, "}", "", "", comment,
                                     "Edit1 {", row, "}", ""}));
}
