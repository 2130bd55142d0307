/*
 * Checks the FractInt import: ImportFractIntEntry reads one named entry from a stream into a
 * scene, given the entry name, a built-in vertex shape and whether the user probabilities copy the
 * file's. The maps go to slots 2 and up, never past 50. Slot 1 then holds the identity map, and
 * EntityCount is the last slot filled, or 0 when no entry has the name. Further tests compare
 * every entry of a sample file with a plain reading of it, read back what the export wrote, and
 * drive RunImport through its question, file dialog, entry dialog and counters.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "files/fractint_export.h"
#include "files/fractint_import.h"
#include "files/fractint_names.h"
#include "scripted_prompts.h"
#include "tests/temp_folder.h"

namespace fs = std::filesystem;
using namespace tramelo;

namespace {
// Reads the entry from text held in memory.
TImportResult Import(const std::string& text, const TImportOptions& options, TScene& scene)
{
    std::istringstream in(text);
    return ImportFractIntEntry(in, options, scene);
}

void ExpectMap(const TScene& scene, int k, const std::vector<float>& v, const char* what = "")
{
    const TEntity& e = scene.Entities[k];
    // The floats are compared exactly, so expected values must be the same float literals the file
    // text parses to.
    EXPECT_EQ((std::vector<float>{e.A11, e.A12, e.A21, e.A22, e.TX, e.TY, e.Probability}), v) << what << " slot " << k;
}

// Tabs and blanks are mixed, numbers begin with a bare point, and lines end in CRLF.
const char* const kFern =
    "; ferns\r\n"
    "fern {\r\n"
    "   0\t 0    0  .16 0\t 0 .01\r\n"
    "   .85\t.04 -.04 .85 0 1.6 .85\r\n"
    "   .2  -.26  .23 .22 0 1.6 .07\r\n"
    "  -.15\t.28  .26 .24 0 .44 .07\r\n"
    "  }\r\n";
}  // namespace

TEST(FractIntImport, FernFillsSlotsTwoToFive)
{
    TScene scene;
    // Slot 3 is among the slots the import fills, and its colour comes back as 0.
    scene.Entities[3].Color = 0xFF;  // left from an earlier document above N
    // The options are the entry name, shape index 0, and the flag that copies the file's
    // probabilities into the user's.
    const TImportResult r = Import(kFern, {"fern", 0, true}, scene);
    EXPECT_EQ(r.EntriesRead, 1);
    EXPECT_TRUE(r.Messages.empty());
    ASSERT_EQ(scene.EntityCount, 5);
    // Slot 1 is the identity map with probability 0; the file's four maps fill slots 2 to 5, so
    // EntityCount is 5.
    ExpectMap(scene, 1, {1, 0, 0, 1, 0, 0, 0});
    ExpectMap(scene, 2, {0, 0, 0, .16f, 0, 0, .01f});
    ExpectMap(scene, 3, {.85f, .04f, -.04f, .85f, 0, 1.6f, .85f});
    ExpectMap(scene, 5, {-.15f, .28f, .26f, .24f, 0, .44f, .07f});
    EXPECT_EQ(scene.Entities[3].UserProbability, .85f);
    EXPECT_EQ(scene.Entities[3].Color, 0u);
    // The vertices come from shape 0, the triangle, whose apex is at y 87.
    EXPECT_EQ(scene.VertexCount, 3);
    EXPECT_EQ(scene.VertexY[3], 87);

    // "Ne (vynulovat)": the file's probabilities stay, the user's become 0
    TScene zeroed;
    Import(kFern, {"fern", 0, false}, zeroed);
    EXPECT_EQ(zeroed.Entities[3].Probability, .85f);
    for (int k = 2; k <= 5; ++k) EXPECT_EQ(zeroed.Entities[k].UserProbability, 0.0f);
}

TEST(FractIntImport, Shapes)
{
    // the triangle's height and the hexagon's corners are rounded from the exact values
    const auto& shapes = ImportShapes();
    // 100·√3/2 is about 86.6, which rounds to 87.
    EXPECT_EQ(shapes[0].Vertices[2].second, static_cast<int>(std::nearbyint(100 * std::sqrt(3.0) / 2)));
    for (int k = 0; k < 6; ++k) {
        const auto [x, y] = shapes[2].Vertices[static_cast<size_t>(k)];
        // The hexagon's corners lie on a circle of radius 100, one every 60 degrees; k = 1 gives
        // 50 and 86.6, so (50, 87).
        EXPECT_EQ(x, static_cast<int>(std::nearbyint(100 * std::cos(k * M_PI / 3))));
        EXPECT_EQ(y, static_cast<int>(std::nearbyint(100 * std::sin(k * M_PI / 3))));
    }
    const std::vector<std::pair<int, int>> expected[] = {
        {{-50, 0}, {50, 0}, {0, 87}},
        {{-50, -50}, {50, -50}, {50, 50}, {-50, 50}},
        {{100, 0}, {50, 87}, {-50, 87}, {-100, 0}, {-50, -87}, {50, -87}},
        {{-50, -10}, {50, -10}, {50, 10}, {-50, 10}},
        {{-10, -50}, {10, -50}, {10, 50}, {-10, 50}},
        {{0, 0}, {30, 0}, {0, 40}},
    };
    for (int s = 0; s < 6; ++s) {
        TScene scene;
        // Empty text holds no entry, yet the chosen shape's vertices are still set, stored from
        // index 1.
        Import("", {"x", s, true}, scene);
        ASSERT_EQ(scene.VertexCount, static_cast<int>(expected[s].size())) << s;
        for (int i = 1; i <= scene.VertexCount; ++i) {
            EXPECT_EQ(scene.VertexX[i], expected[s][static_cast<size_t>(i - 1)].first) << s;
            EXPECT_EQ(scene.VertexY[i], expected[s][static_cast<size_t>(i - 1)].second) << s;
        }
    }
}

// Whatever the file holds, the import takes what the rules allow and stays within the slots.
TEST(FractIntImport, AwkwardFiles)
{
    std::string sixtyMaps = "big {\n";
    // Map m has TX equal to m, so the TX found in a slot tells which map landed there.
    for (int m = 1; m <= 60; ++m) sixtyMaps += "1 0 0 1 " + std::to_string(m) + " 0 .1\n";
    sixtyMaps += "}\n";
    // The first map's line carries 70000 extra characters after its seven numbers, and the second
    // map's numbers follow 70000 blanks. They read as 4 5 6 7 8 9 .25, so slot 3's TX is 8.
    const std::string longLine =
        "long {\n1 0 0 1 2 3 .5 " + std::string(70000, 'x') + "\n" + std::string(70000, ' ') + "4 5 6 7 8 9 .25\n}\n";
    struct Case {
        const char* what;
        std::string text;
        const char* name;
        int count;     // EntityCount
        float lastTX;  // TX of slot `count` when count > 1
        size_t messages;
    };
    // In "numbers span line ends" the first map takes its seven numbers across two lines and the
    // rest of that line is skipped, so the next line gives slot 3 with TX 4. An incomplete last
    // map or a non-number ends the entry with the maps read so far. The length 25 keeps the bytes
    // after the embedded \x00. The control bytes still separate one map's numbers. 1e39 exceeds
    // the float range, so that map is dropped with one message.
    const Case cases[] = {
        {"name and brace on separate lines", "f\n{\n1 0 0 1 2 0 .5\n}\n", "f", 1, 0, 0},
        {"numbers span line ends", "f {\n1 0 0\n1 2 0 .5 ignored rest\n3 0 0 3 4 0 .5\n}\n", "f", 3, 4, 0},
        {"unterminated entry", "f {\n1 0 0 1 2 0 .5\n1 0 0 1 3 0", "f", 2, 2, 0},
        {"garbage ends the entry", "f {\n1 0 0 1 2 0 .5\n1 0 zero 1 3 0 .5\n1 0 0 1 4 0 .5\n}\n", "f", 2, 2, 0},
        {"binary bytes",
         std::string("f {\n1\x01"
                     "0\x00"
                     "0 1 2 0 .5\n\xff\xfe\x80\n}\n",
                     25),
         "f", 2, 2, 0},
        {"number too large for a float", "f {\n1 0 0 1 2 0 .5\n1e39 0 0 1 3 0 .5\n}\n", "f", 2, 2, 1},
        {"more than 49 maps", sixtyMaps, "big", 50, 60, 0},
        {"lines longer than 64 KiB", longLine, "long", 3, 8, 0},
        {"comment lines are never names", "; f {\n;f\n  f {\n1 0 0 1 2 0 .5\n}\n", "f", 2, 2, 0},
        {"a second entry of the name replaces the first",
         "f {\n1 0 0 1 2 0 .5\n1 0 0 1 3 0 .5\n}\ng {\n1 0 0 1 9 9 1\n}\nf {\n1 0 0 1 7 0 1\n}\n", "f", 2, 7, 0},
        {"no such entry", "g {\n1 0 0 1 2 0 .5\n}\n", "f", 0, 0, 0},
    };
    // A later entry of the same name replaces what the earlier one gave, leaving only slot 2 with
    // TX 7. A missing entry leaves EntityCount at 0.
    for (const Case& c : cases) {
        TScene scene;
        const TImportResult r = Import(c.text, {c.name, 0, true}, scene);
        EXPECT_EQ(scene.EntityCount, c.count) << c.what;
        // With a count of 1 or 0 there is no file map to check.
        if (c.count > 1) {
            EXPECT_EQ(scene.Entities[c.count].TX, c.lastTX) << c.what;
        }
        EXPECT_EQ(r.Messages.size(), c.messages) << c.what;
        EXPECT_EQ(scene.Entities[51].A11, 1.0f) << c.what;  // nothing beyond slot 50
    }
    // 49 maps fill slots 2..50; further ones overwrite slot 50, the others keep the first 48
    TScene scene;
    Import(sixtyMaps, {"big", 0, true}, scene);
    // Slot 49 holds map 48, while slot 50 was written by maps 49 to 60 in turn and keeps TX 60.
    EXPECT_EQ(scene.Entities[49].TX, 48.0f);
}

TEST(FractIntImport, EveryNamedEntryOfARealFile)
{
    const std::string path = std::string(TEST_DATA_DIR) + "/fractint.ifs";
    const TFractIntEntryList list = ListFractIntEntries(path);
    ASSERT_TRUE(list.Error.empty());
    EXPECT_EQ(list.Names, (std::vector<std::string>{"binary", "coral", "crystal", "dragon", "fern", "floor", "koch3",
                                                    "spiral", "swirl5", "tree", "triangle", "zigzag2", "fractint"}));
    // The numbers each entry holds, read line by line here: the seven first of every line up to "}".
    std::ifstream file(path, std::ios::binary);
    std::string line;
    std::vector<std::vector<std::vector<float>>> expected;
    // The expected maps are built here without the importer. A name line opens an entry, a line
    // with '}' closes it, and each line in between gives one map from its first seven numbers.
    bool inside = false;
    while (std::getline(file, line)) {
        if (FractIntLineName(line)) {
            expected.emplace_back();
            inside = true;
        } else if (line.find('}') != std::string::npos) {
            inside = false;
        } else if (inside) {
            std::istringstream numbers(line);
            std::vector<float> map(7);
            // Numbers missing from a line leave 0 in their places.
            for (float& v : map) numbers >> v;
            expected.back().push_back(map);
        }
    }
    ASSERT_EQ(expected.size(), list.Names.size());
    for (size_t i = 0; i < list.Names.size(); ++i) {
        // Each entry is read from a stream opened afresh at the start of the file.
        std::ifstream in(path, std::ios::binary);
        TScene scene;
        ImportFractIntEntry(in, {list.Names[i], 0, true}, scene);
        // EntityCount is one more than the file's maps, because slot 1 is not one of them.
        ASSERT_EQ(scene.EntityCount, static_cast<int>(expected[i].size()) + 1) << list.Names[i];
        for (size_t m = 0; m < expected[i].size(); ++m)
            ExpectMap(scene, static_cast<int>(m) + 2, expected[i][m], list.Names[i].c_str());
    }
}

TEST(FractIntImport, ReadsBackWhatTheExportWrote)
{
    const test::TTempFolder folder("tramelo_fractint_round_trip");
    const fs::path path = folder / "round_trip.ifs";
    fs::copy_file(std::string(TEST_DATA_DIR) + "/fractint.ifs", path, fs::copy_options::overwrite_existing);
    TScene scene;
    scene.EntityCount = 4;
    // Every value has at most four decimals and is exact in binary, so the four-decimal text reads
    // back as the same floats; -12.0625 uses all four decimals.
    scene.Entities[2] = {0u, 0.5f, -0.25f, 0.125f, 0.5f, -1024.0f, 768.5f, 0.25f, 0.0f};
    scene.Entities[3] = {0u, -1.0f, 0.0f, 0.0f, 1.0f, 0.0f, -12.0625f, 0.5f, 0.0f};
    scene.Entities[4] = {0u, 0.0f, 0.75f, -0.75f, 0.0f, 99999.0f, 0.0f, 0.25f, 0.0f};
    ASSERT_TRUE(WriteFractIntEntry(path.string(), "roundtrip", scene).ok);
    // Writing over the file's own fern entry must leave it as importable as the new one.
    ASSERT_TRUE(WriteFractIntEntry(path.string(), "fern", scene).ok);  // replaces a real entry too

    for (const char* name : {"roundtrip", "fern"}) {
        std::ifstream in(path, std::ios::binary);
        TScene back;
        // Shape 1 is chosen here; only the maps are compared, not the vertices.
        ASSERT_EQ(ImportFractIntEntry(in, {name, 1, true}, back).EntriesRead, 1) << name;
        ASSERT_EQ(back.EntityCount, 4) << name;
        for (int k = 2; k <= 4; ++k) {
            const TEntity& e = scene.Entities[k];
            ExpectMap(back, k, {e.A11, e.A12, e.A21, e.A22, e.TX, e.TY, e.Probability}, name);
        }
    }
    // the other entries are still there and still import
    std::ifstream in(path, std::ios::binary);
    TScene coral;
    ImportFractIntEntry(in, {"coral", 0, true}, coral);
    // coral still gives its three maps, in slots 2 to 4.
    EXPECT_EQ(coral.EntityCount, 4);
}

TEST(FractIntImport, Command)
{
    const test::TTempFolder folder("tramelo_import_command_test");
    const fs::path& dir = folder.Path();
    fs::copy_file(std::string(TEST_DATA_DIR) + "/fractint.ifs", dir / "lib.ifs");
    TScriptedPrompts prompts;
    std::vector<std::string> shown;
    int replaced = 0;
    TDocumentEvents events;
    // The counters arrive as two texts, logged joined by "|"; "   5|   4" shows each is padded to
    // four characters.
    events.ShowCounters = [&](const std::string& n, const std::string& v) { shown.push_back(n + "|" + v); };
    events.RedrawEditWindow = [&] { ++replaced; };
    std::vector<std::string> offered;
    // Records the names offered, then answers every entry dialog with fern, shape 1 and copied
    // probabilities.
    const TImportDialog pickFern = [&](const std::vector<std::string>& names) {
        offered = names;
        return std::optional<TImportOptions>(TImportOptions{"fern", 1, true});
    };

    TScene scene;
    scene.AddVertex(1, 1);
    scene.EntityCount = 1;
    scene.DocumentFileName = "mine.trm";
    // With no answer queued, the question is answered no and the scene is not touched.
    RunImport(scene, prompts, pickFern, events);  // question answered no
    EXPECT_EQ(scene.VertexCount, 1);
    EXPECT_EQ(prompts.Log, std::vector<std::string>{"Confirm: " + std::string(kImportQuestion)});

    prompts.Answers = {true};
    // After a yes the scene is emptied and its document name cleared, even though no file is then
    // chosen.
    RunImport(scene, prompts, pickFern, events);  // file dialog cancelled: an empty scene without a name
    EXPECT_EQ(scene.VertexCount, 0);
    EXPECT_EQ(scene.EntityCount, 0);
    EXPECT_EQ(scene.DocumentFileName, "");
    // once as the scene is cleared, before the file dialog opens, and again with the redraw
    EXPECT_EQ(shown, (std::vector<std::string>{"   0|   0", "   0|   0"}));

    prompts.Answers = {true};
    // "lib" is given without an extension, and the import opens lib.ifs.
    prompts.Files = {(dir / "lib").string()};  // the extension is appended
    prompts.Log.clear();
    RunImport(scene, prompts, pickFern, events);
    EXPECT_EQ(prompts.Log, (std::vector<std::string>{"Confirm: " + std::string(kImportQuestion),
                                                     "Open: Vyberte soubor pro načtení dat|Soubory FractInt|*.ifs"}));
    // All 13 entries of the sample file are offered.
    EXPECT_EQ(offered.size(), 13u);
    EXPECT_EQ(scene.EntityCount, 5);
    // Shape 1, the square, gives four vertices, and fern's four maps give EntityCount 5.
    EXPECT_EQ(scene.VertexCount, 4);
    EXPECT_EQ(scene.DocumentFileName, "");  // a later save asks for a name instead of overwriting lib.ifs
    EXPECT_EQ(shown.back(), "   5|   4");
    // One redraw comes from the cancelled run and one from this one.
    EXPECT_EQ(replaced, 2);

    prompts.Answers = {true};
    prompts.Files = {(dir / "missing.ifs").string()};
    prompts.Log.clear();
    RunImport(scene, prompts, pickFern, events);
    // The log holds Confirm, Open, and then the report that the file could not be opened.
    ASSERT_EQ(prompts.Log.size(), 3u);
    EXPECT_NE(prompts.Log[2].find("nelze otevřít"), std::string::npos);
    // The scene was cleared before the failed open and stays empty.
    EXPECT_EQ(scene.EntityCount, 0);
    fs::remove_all(dir);
}
