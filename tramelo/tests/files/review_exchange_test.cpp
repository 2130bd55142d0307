// Exchange files checked line by line against what their readers expect:
// cases that once came out wrong, and edges the other tests leave open.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "files/fractint_export.h"
#include "files/text_exports.h"
#include "read_file.h"
#include "tests/temp_folder.h"

namespace fs = std::filesystem;
using namespace tramelo;

namespace {
// One entity whose colour has the top bit set: a colour is a signed 32-bit
// integer in every file, as in the document file.
TScene SignedColourScene(std::uint32_t colour)
{
    TScene scene;
    scene.AddVertex(0, 0);
    scene.AddVertex(1, 1);
    scene.EntityCount = 2;
    scene.Entities[2].Color = colour;
    scene.Entities[2].Probability = 1.0f;
    return scene;
}

TExportOptions ColourOnly()
{
    TExportOptions options;
    options.Vertices = options.Matrix = options.Translation = options.Probability = false;
    return options;
}
}  // namespace

TEST(ReviewExchange, ColourIsWrittenAsASignedInteger)
{
    using Writer = std::string (*)(const TScene&, const TExportOptions&);
    const struct {
        const char* what;
        Writer write;
        std::uint32_t colour;
        const char* expected;
    } cases[] = {
        {"ascii, all bits", AsciiText, 0xFFFFFFFFu, "[transformace]\r\n         0\r\n        -1\r\n\r\n"},
        {"ascii, top bit", AsciiText, 0x80000000u, "[transformace]\r\n         0\r\n-2147483648\r\n\r\n"},
        {"autolisp", AutoLispText, 0xFFFFFF00u,
         "; Vystup z programu Tramelo\r\n(setq transformace '(\r\n  (         0)\r\n  (      -256)\r\n))\r\n\r\n"},
        {"html", HtmlText, 0xFFFFFFFEu,
         "<HTML>\r\n<HEAD>\r\n<TITLE>Vystup z programu Tramelo</TITLE>\r\n</HEAD>\r\n\r\n<BODY>\r\n<HR>\r\n"
         "<TABLE BORDER>\r\n<TR><TD>         0</TR>\r\n<TR><TD>        "
         "-2</TR>\r\n</TABLE>\r\n</BODY>\r\n</HTML>\r\n\r\n"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.write(SignedColourScene(c.colour), ColourOnly()), c.expected) << c.what;
}

TEST(ReviewExchange, ALibraryReachedThroughALinkIsUpdatedWhereItLives)
{
    const test::TTempFolder folder("tramelo_review_exchange_link");
    const fs::path& dir = folder.Path();
    fs::create_directories(dir / "shared");
    const fs::path library = dir / "shared" / "lib.ifs";
    std::ofstream(library, std::ios::binary) << "binary {\r\n}\r\n";
    const fs::path link = dir / "lib.ifs";
    fs::create_symlink(library, link);

    TScene scene;
    scene.EntityCount = 1;
    ASSERT_TRUE(WriteFractIntEntry(link.string(), "fern", scene).ok);
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(ReadFileBytes(library), "binary {\r\n}\r\n" + FractIntEntryText("fern", scene));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir / "shared"), fs::directory_iterator()), 1);
    fs::remove_all(dir);
}

TEST(ReviewExchange, AnEmptyEntryNameReplacesNothing)
{
    // A line of tabs names nothing; exporting under an empty name once dropped
    // everything from such a line to the end of the next entry.
    const std::string file = "fern {\r\n .5 0 0 .5 0 0 1\r\n}\r\n\t\r\ncoral {\r\n .5 0 0 .5 1 0 1\r\n}\r\n";
    TScene scene;
    scene.EntityCount = 1;
    std::istringstream in(file);
    EXPECT_EQ(ReplaceFractIntEntry(in, "", scene), file + FractIntEntryText("", scene));
}
