// Exporting into damaged or unusual FractInt libraries: whatever the replaced
// entry looks like, every other entry survives and reads back the same.
#include <gtest/gtest.h>

#include <sstream>

#include "files/fractint_export.h"
#include "files/fractint_import.h"
#include "files/fractint_names.h"
#include "files/text_scanner.h"

using namespace tramelo;

namespace {

// The single map that replaces "fern" in every test; the import of the exported entry must return
// it as .5 0 0 .5 1 2 1, the values checked further down.
TScene Fern()
{
    TScene s;
    s.EntityCount = 2;
    s.Entities[2] = {0u, 0.5f, 0.0f, 0.0f, 0.5f, 1.0f, 2.0f, 1.0f, 0.0f};
    return s;
}

// Lists the entry names of a library in file order by passing each scanned line to
// FractIntLineName and keeping only non-empty names; repeats are kept, so a library with two
// "fern" entries lists "fern" twice.
std::vector<std::string> Names(const std::string& text)
{
    std::istringstream in(text);
    TTextScanner scanner(in);
    std::vector<std::string> names;
    std::string line;
    while (scanner.ReadLine(line))
        if (auto n = FractIntLineName(line); n && !n->empty()) names.push_back(*n);
    return names;
}

// The maps of entry `name` as the import reads them, slot 2 on.
std::vector<float> Imported(const std::string& text, const std::string& name)
{
    std::istringstream in(text);
    TScene scene;
    TImportOptions options;
    options.Name = name;
    ImportFractIntEntry(in, options, scene);
    std::vector<float> values;
    // Slot 1 is skipped, so the result holds only the imported maps, flattened as seven numbers
    // per map in the order of a FractInt number line.
    for (int k = 2; k <= scene.EntityCount; ++k) {
        const TEntity& e = scene.Entities[k];
        values.insert(values.end(), {e.A11, e.A12, e.A21, e.A22, e.TX, e.TY, e.Probability});
    }
    return values;
}

// Each library holds one damaged or oddly shaped "fern" entry and an intact "binary" entry.
// Replacing fern must leave one fern, placed after binary, in every case, including the case where
// fern came first and the case with two fern entries.
TEST(FractIntLibrary, DamagedEntryOfTheSameNameNeverTakesAnotherEntry)
{
    const std::string binary = "binary {\r\n .5 0 0 .5 1 2 .5\r\n .5 0 0 .5 3 4 .5\r\n}\r\n";
    const struct {
        const char* what;
        std::string library;
        std::vector<std::string> namesBefore;
    } cases[] = {
        {"closing brace missing", "fern {\r\n1 0 0 1 0 0 1\r\n" + binary, {"fern", "binary"}},
        {"closing brace missing at the end", binary + "fern {\r\n1 0 0 1 0 0 1\r\n", {"binary", "fern"}},
        {"brace only in a comment", "fern {\r\n1 0 0 1 0 0 1 ; }\r\n1 0 0 1 0 0 1\r\n" + binary, {"fern", "binary"}},
        {"comment brace, then the real one", "fern { ; }\r\n1 0 0 1 0 0 1 ; {}\r\n}\r\n" + binary, {"fern", "binary"}},
        {"brace closing a number line", "fern {\r\n1 0 0 1 0 0 1 }\r\n" + binary, {"fern", "binary"}},
        {"name repeated, second unclosed",
         "fern {\r\n1 0 0 1 0 0 1\r\n}\r\nfern {\r\n1 0 0 1 0 0 1\r\n" + binary,
         {"fern", "fern", "binary"}},
        {"brace opened on the next line", "fern\r\n{\r\n1 0 0 1 0 0 1\r\n" + binary, {"fern", "binary"}},
        {"no line end after the last brace", binary + "fern {\r\n1 0 0 1 0 0 1\r\n}", {"binary", "fern"}},
    };
    // The two maps of the binary literal, seven numbers each, as Imported returns them.
    const std::vector<float> binaryMaps = {.5f, 0, 0, .5f, 1, 2, .5f, .5f, 0, 0, .5f, 3, 4, .5f};
    for (const auto& c : cases) {
        // These asserts check that the damaged library reads as intended before the export. A case
        // that already misreads stops here instead of failing later with a misleading message.
        ASSERT_EQ(Names(c.library), c.namesBefore) << c.what;
        ASSERT_EQ(Imported(c.library, "binary"), binaryMaps) << c.what;
        std::istringstream in(c.library);
        const std::string out = ReplaceFractIntEntry(in, "fern", Fern());
        EXPECT_EQ(Names(out), (std::vector<std::string>{"binary", "fern"})) << c.what << "\n" << out;
        EXPECT_EQ(Imported(out, "binary"), binaryMaps) << c.what;
        EXPECT_EQ(Imported(out, "fern"), (std::vector<float>{.5f, 0, 0, .5f, 1, 2, 1})) << c.what;
        // the other entry's lines are copied byte for byte
        EXPECT_NE(out.find(binary), std::string::npos) << c.what;
    }
}

// Fern has no closing brace, and its entry ends just before the next line that carries a name. The
// removed entry leaves one empty line behind, the comment line and the binary entry stay as they
// were, and the new text is exactly FractIntEntryText appended at the end.
TEST(FractIntLibrary, UnclosedEntryEndsAtTheNextNameLineExactly)
{
    std::istringstream in("; lib\r\nfern {\r\n1 0 0 1 0 0 1\r\nbinary { ; kept\r\n.5 0 0 .5 0 0 1\r\n}\r\n");
    EXPECT_EQ(ReplaceFractIntEntry(in, "fern", Fern()),
              "; lib\r\n\r\nbinary { ; kept\r\n.5 0 0 .5 0 0 1\r\n}\r\n" + FractIntEntryText("fern", Fern()));
}

// Only the first three names pass. The rest fail on an empty name, a leading digit, '-' or '.',
// spaces, tabs or line ends, braces, a semicolon, parentheses, or letters outside ASCII.
TEST(FractIntLibrary, FindableNamesAreThoseThatReadBackAsThemselves)
{
    const struct {
        std::string name;
        bool findable;
    } cases[] = {
        {"fern", true},   {"Fern2x", true},  {"Edit1", true},   {"", false},     {"2fern", false}, {"my fern", false},
        {" fern", false}, {"fern\n", false}, {"a\r\nb", false}, {"a{", false},   {"a}b", false},   {"a;b", false},
        {"-a", false},    {".a", false},     {"čáp", false},    {"a\tb", false}, {"a(3D)", false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsFindableFractIntName(c.name), c.findable) << c.name;
}

// With 49, 50 and 60 maps, EntityCount is 50 every time, so the maps fill slots 2 to 50. Slot 50's
// A11 equals the map count, so the file's last map ends up in slot 50. With 60 maps, slot 50 holds
// map 60.
TEST(FractIntLibrary, EntryOfMoreThan49MapsIsReadWithAWarning)
{
    for (const int maps : {49, 50, 60}) {
        std::string text = "big {\r\n";
        // Map m has A11 equal to m, so a slot's A11 tells which line of the file it came from.
        for (int m = 1; m <= maps; ++m) text += std::to_string(m) + " 0 0 1 0 0 1\r\n";
        text += "}\r\n";
        std::istringstream in(text);
        TScene scene;
        TImportOptions options;
        options.Name = "big";
        const TImportResult r = ImportFractIntEntry(in, options, scene);
        EXPECT_EQ(scene.EntityCount, 50) << maps;
        EXPECT_EQ(scene.Entities[50].A11, static_cast<float>(maps)) << maps;
        // The warning appears only when the file has more than 49 maps. Messages stay empty in
        // every case, so a long entry is still a clean read.
        EXPECT_EQ(r.Warnings, maps > 49 ? std::vector<std::string>{kImportTooManyMaps} : std::vector<std::string>{})
            << maps;
        EXPECT_TRUE(r.Messages.empty());
    }
}

}  // namespace
