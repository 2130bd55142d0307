/*
 * Checks the FractInt .ifs export: which lines name an entry, how entry names are listed, and how
 * one entry is written into a file. WriteFractIntEntry writes a new file holding just the entry,
 * with CRLF line ends. Into an existing file it copies everything except the entries of the same
 * name, turning line ends into CRLF, and appends the new entry at the end. ListFractIntEntries
 * gives the names in file order and marks a file that does not exist. A refused write leaves every
 * file and folder as it was.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "files/fractint_export.h"
#include "files/fractint_names.h"
#include "read_file.h"
#include "tests/temp_folder.h"

namespace fs = std::filesystem;
using namespace tramelo;

namespace {
// Slot 2 holds the one map; the seven numbers after the leading 0u are the seven the entry prints,
// in the same order.
TScene OneEntity()
{
    TScene s;
    s.EntityCount = 2;
    s.Entities[2] = {0u, 0.5f, -0.25f, 0.0f, 0.5f, -1024.0f, 123456.5f, 1.0f, 0.0f};
    return s;
}

// Each number is right-aligned in ten characters with four decimals and followed by one blank,
// hence the blank before each CRLF. "-1024.0000" fills exactly ten characters, so one blank
// precedes it. "123456.5000" needs eleven and makes the line one character wider.
const char* const kOneEntityEntry =
    "\r\n"
    "; Vystup z programu Tramelo\r\n"
    "fern {\r\n"
    "    0.5000    -0.2500     0.0000     0.5000 -1024.0000 123456.5000     1.0000 \r\n"
    "}\r\n"
    "\r\n";

class FractIntExport : public ::testing::Test {
protected:
    void SetUp() override { dir = test::MakeTempFolder("tramelo_fractint_export_test"); }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
};
}  // namespace

TEST(FractIntNames, NameOfALine)
{
    // Empty lines, lines starting with a blank, comment lines and brace lines name nothing, and
    // neither does "3dfern (3D) {". In other lines only the letters and digits before the first
    // '{' or ';' form the name, so "Koch_3-b(x)" gives "Koch3bx" and the letter š is dropped.
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"", std::nullopt},
        {"    ", std::nullopt},
        {"; Vystup z programu Tramelo", std::nullopt},
        {"  { ", std::nullopt},
        {"  }", std::nullopt},
        {"  -.15\t.28  .26", std::nullopt},
        {"  .5  .0 .0 .5", std::nullopt},
        {"   0\t 0    0  .16", std::nullopt},
        {"3dfern (3D) {", std::nullopt},
        {"fern {", "fern"},
        {"fern", "fern"},
        {"my fern {", "myfern"},
        {"fractint { ; by Pieter Branderhorst", "fractint"},
        {"Koch_3-b(x) {", "Koch3bx"},
        {"\t.5 .5", "55"},  // a tab is no blank: such a line names something
        {"zkouška {", "zkouka"},
        {"a;b", "a"},
    };
    for (const auto& [line, name] : cases) EXPECT_EQ(FractIntLineName(line), name) << '"' << line << '"';
}

TEST_F(FractIntExport, NewFileHoldsTheSingleEntry)
{
    const fs::path path = dir / "new.ifs";
    const TFractIntEntryList before = ListFractIntEntries(path.string());
    // Missing marks a file that does not exist yet, which has no names.
    EXPECT_TRUE(before.Missing);
    EXPECT_TRUE(before.Names.empty());
    ASSERT_TRUE(WriteFractIntEntry(path.string(), "fern", OneEntity()).ok);
    EXPECT_EQ(ReadFileBytes(path), kOneEntityEntry);
    // The write leaves only the file itself in the folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);  // no temporary left

    // no entities: an entry without map lines
    TScene main;
    // Slot 1 is never written, so with EntityCount 1 the entry has no map lines.
    main.EntityCount = 1;
    EXPECT_EQ(FractIntEntryText("x", main), "\r\n; Vystup z programu Tramelo\r\nx {\r\n}\r\n\r\n");
}

TEST_F(FractIntExport, ReplacesTheEntryOfTheSameNameAndCopiesTheRest)
{
    const fs::path path = dir / "lib.ifs";
    std::ofstream(path, std::ios::binary) << "; my library\n"
                                             "fern {\n"
                                             "  .1 .2 .3 .4 .5 .6 .7\n"
                                             "  } ; old\n"
                                             "binary { ; keep me\r\n"
                                             "  .5\t.0 .0 .5 -2.5 0 .5   \r\n"
                                             "  }\r\n"
                                             "fern{\n"
                                             "  }";
    // Names come in file order with duplicates kept, and "fern{" names fern even though no blank
    // precedes its brace.
    EXPECT_EQ(ListFractIntEntries(path.string()).Names, (std::vector<std::string>{"fern", "binary", "fern"}));
    ASSERT_TRUE(WriteFractIntEntry(path.string(), "fern", OneEntity()).ok);
    // For each old fern, everything from its name through its closing "}" is dropped. The text
    // around it and the other entry are copied with their line ends turned into CRLF, and the new
    // entry goes at the end.
    EXPECT_EQ(ReadFileBytes(path), std::string("; my library\r\n"
                                               "\r\n"        // the first fern's name line
                                               " ; old\r\n"  // what followed its "}"
                                               "binary { ; keep me\r\n"
                                               "  .5\t.0 .0 .5 -2.5 0 .5   \r\n"
                                               "  }\r\n"
                                               "\r\n") +  // the second fern, "}" ending the file
                                       kOneEntityEntry);

    // exporting again leaves one entry of that name, at the end
    ASSERT_TRUE(WriteFractIntEntry(path.string(), "fern", OneEntity()).ok);
    // The previous fern entry was removed again, so only the newly appended one remains.
    EXPECT_EQ(ListFractIntEntries(path.string()).Names, (std::vector<std::string>{"binary", "fern"}));
    const std::string twice = ReadFileBytes(path);
    EXPECT_EQ(twice.substr(twice.size() - std::string(kOneEntityEntry).size()), kOneEntityEntry);

    // a name typed with a blank is written as typed and matches nothing later
    ASSERT_TRUE(WriteFractIntEntry(path.string(), "my fern", OneEntity()).ok);
    // The first write stored "my fern" as typed, but that line reads back as "myfern", which is
    // not the name given, so this second write removes nothing.
    ASSERT_TRUE(WriteFractIntEntry(path.string(), "my fern", OneEntity()).ok);
    EXPECT_EQ(ListFractIntEntries(path.string()).Names,
              (std::vector<std::string>{"binary", "fern", "myfern", "myfern"}));
}

TEST_F(FractIntExport, FailuresLeaveEveryFileAsItWas)
{
    const fs::path folder = dir / "taken.ifs";
    fs::create_directories(folder / "inside");
    // A folder standing where the file should be is refused, and its content stays.
    const TWriteResult onFolder = WriteFractIntEntry(folder.string(), "fern", OneEntity());
    EXPECT_FALSE(onFolder.ok);
    EXPECT_NE(onFolder.error.find("nelze"), std::string::npos);
    EXPECT_TRUE(fs::is_directory(folder / "inside"));

    // A missing parent folder is not created.
    const TWriteResult noFolder = WriteFractIntEntry((dir / "no" / "lib.ifs").string(), "fern", OneEntity());
    EXPECT_FALSE(noFolder.ok);
    EXPECT_NE(noFolder.error.find("nelze zapsat"), std::string::npos);
    EXPECT_FALSE(fs::exists(dir / "no"));
    // Nor does a "$$$" file appear in the working folder.
    EXPECT_FALSE(fs::exists("$$$"));
}
