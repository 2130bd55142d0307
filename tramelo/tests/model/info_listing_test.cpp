/*
 * Tests the program information listing: its fixed labels and default values, the column where
 * each value begins, and that the counts and settings are read from the scene at call time. Lines
 * splits the text at CRLF so that each line can be checked by index.
 */
#include "model/info_listing.h"

#include <gtest/gtest.h>

#include <vector>

using namespace tramelo;

namespace {

// Keeps the piece after the last "\r\n", so "a\r\nb" gives {"a", "b"} and a trailing break would
// add an empty last line.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find("\r\n", start);
        // When end is npos, end - start still exceeds the remaining length, so substr takes the
        // rest of the text.
        lines.push_back(text.substr(start, end - start));
        if (end == std::string::npos) break;
        start = end + 2;
    }
    return lines;
}

}  // namespace

TEST(InfoListing, StartValuesLineUpInColumn28)
{
    TScene scene;
    const std::string text = InfoListing(scene, "12.12.2026 18:40:00");
    const std::vector<std::string> lines = Lines(text);
    ASSERT_EQ(lines.size(), 31u);
    EXPECT_EQ(text.substr(text.size() - 2), "10") << "no line break after the last line";
    EXPECT_EQ(lines[0], "");
    EXPECT_EQ(lines[1], "Informace o programu:");
    EXPECT_EQ(lines[3], "Jméno programu: Tramelo");
    EXPECT_EQ(lines[4], "Verze:          2.0");
    EXPECT_EQ(lines[5].substr(0, 16), "Autor:          ");
    EXPECT_EQ(lines[7], "Datum a čas:    12.12.2026 18:40:00");
    EXPECT_EQ(lines[9], "Runtime informace:");
    EXPECT_EQ(lines[11], "Max. pocet bodu:           200");
    EXPECT_EQ(lines[12], "Max. pocet transformaci:   100");
    EXPECT_EQ(lines[13], "Akt. pocet bodu:           0");
    EXPECT_EQ(lines[14], "Akt. pocet transformaci:   0");
    const char* flags[] = {"NE", "NE", "NE", "ANO", "ANO", "ANO", "NE", "NE", "NE", "NE", "NE"};
    for (int i = 0; i < 11; ++i) {
        EXPECT_EQ(lines[16 + i].size(), 27u + std::string(flags[i]).size()) << lines[16 + i];
        EXPECT_EQ(lines[16 + i].substr(27), flags[i]) << lines[16 + i];
    }
    EXPECT_EQ(lines[16], "Zobrazovat osy:            NE");
    EXPECT_EQ(lines[26], "Prekreslovat vystupni okno:NE");
    EXPECT_EQ(lines[28], "Roztec bodu mrizky:        16");
    EXPECT_EQ(lines[29], "Maximalni pocet iteraci:   500");
    EXPECT_EQ(lines[30], "Pocet startovnich iteraci: 10");
}

TEST(InfoListing, ReadsTheSceneAsItIsNow)
{
    TScene scene;
    scene.AddVertex(1, 2);
    scene.AddVertex(3, 4);
    // The transformation count comes from EntityCount as set, and no entities are filled in.
    scene.EntityCount = 7;
    scene.Settings.ShowGrid = true;
    scene.Settings.ShowMainObject = false;
    scene.Settings.GridStep = 3;
    scene.Settings.MaxIterations = 10000;
    // The date text is not checked here, only the lines that come from the scene.
    const std::vector<std::string> lines = Lines(InfoListing(scene, "x"));
    EXPECT_EQ(lines[13], "Akt. pocet bodu:           2");
    EXPECT_EQ(lines[14], "Akt. pocet transformaci:   7");
    EXPECT_EQ(lines[17], "Zobrazovat mrizku:         ANO");
    EXPECT_EQ(lines[19], "Zobrazovat zakladni objekt:NE");
    EXPECT_EQ(lines[28], "Roztec bodu mrizky:        3");
    EXPECT_EQ(lines[29], "Maximalni pocet iteraci:   10000");
}
