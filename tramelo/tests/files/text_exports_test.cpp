/*
 * Pins the exact text of the six table exports (ASCII, AutoLISP, Pascal, C, LaTeX, HTML) on one
 * fixture with negative and over-wide numbers. It also checks how extreme numbers are formatted,
 * and the raw point list after its silent steps. Fixture fills three vertices and slot 2; slot 1
 * appears in every table as the identity row with translation 0, colour 0 and probability 0.
 * Without switches off chosen option boxes through member pointers. Each Case pairs a writer, its
 * options and the expected CR LF text.
 */
#include <gtest/gtest.h>

#include "files/text_exports.h"

using namespace tramelo;

namespace {
// Lines ended by CR LF.
std::string Lines(std::initializer_list<const char*> lines)
{
    // Ends every line with CR LF; an empty last entry gives the closing blank line.
    std::string text;
    for (const char* line : lines) text += std::string(line) + "\r\n";
    return text;
}

// Negative and wide numbers, one entity (N = 2) beside the main object's slot.
TScene Fixture()
{
    TScene scene;
    // 123456 is wider than its five-character field and is written in full: "123456" against "
    // -50".
    const int xs[] = {-50, 123456, 0};
    const int ys[] = {0, -7, 87};
    for (int i = 0; i < 3; ++i) scene.AddVertex(xs[i], ys[i]);
    scene.EntityCount = 2;
    TEntity& e = scene.Entities[2];
    e.A11 = 0.5f;
    e.A12 = -0.25f;
    e.A21 = 0.125f;
    e.A22 = -1.0f;
    e.TX = -12345.5f;
    e.TY = 250.0f;
    // Written in decimal as 0xFF8040 = 255·65536 + 128·256 + 64 = 16744512.
    e.Color = 0x00FF8040;
    e.Probability = 1.0f;
    e.UserProbability = 0.75f;  // never exported
    return scene;
}

// Default options write everything the "all" case shows. The member pointers clear any chosen
// subset with one helper.
TExportOptions Without(std::initializer_list<bool TExportOptions::*> boxes)
{
    TExportOptions options;
    for (bool TExportOptions::*box : boxes) options.*box = false;
    return options;
}

using Writer = std::string (*)(const TScene&, const TExportOptions&);

// One format check: a writer, its options and the exact text it must produce.
struct Case {
    const char* what;
    Writer write;
    TExportOptions options;
    std::string expected;
};
}  // namespace

// Real numbers take ten characters with four decimals, so −12345.5000 (eleven characters) runs
// into its left neighbour in ASCII and AutoLISP. Pascal writes seven reals per row whatever value
// boxes are off.
TEST(TextExports, ExactTextOfEveryFormat)
{
    // Default options, which write vertices and every map column.
    const TExportOptions all;
    // NOLINTBEGIN(bugprone-suspicious-missing-comma): long lines are written as two literals
    const Case cases[] = {
        {"ascii", AsciiText, all,
         Lines({"[body]", "  -50     0", "123456    -7", "    0    87", "[transformace]",
                "    1.0000    0.0000    0.0000    1.0000    0.0000    0.0000         0    0.0000",
                "    0.5000   -0.2500    0.1250   -1.0000-12345.5000  250.0000  16744512    1.0000", ""})},
        {"ascii colour only", AsciiText,
         Without({&TExportOptions::Vertices, &TExportOptions::Matrix, &TExportOptions::Translation,
                  &TExportOptions::Probability}),
         Lines({"[transformace]", "         0", "  16744512", ""})},
        {"ascii vertices only", AsciiText, Without({&TExportOptions::Maps}),
         Lines({"[body]", "  -50     0", "123456    -7", "    0    87", ""})},
        {"autolisp", AutoLispText, all,
         Lines({"; Vystup z programu Tramelo", "(setq body '(", "  (  -50     0)", "  (123456    -7)",
                "  (    0    87)", "))", "(setq transformace '(",
                "  (    1.0000    0.0000    0.0000    1.0000    0.0000    0.0000         0    0.0000)",
                "  (    0.5000   -0.2500    0.1250   -1.0000-12345.5000  250.0000  16744512    1.0000)", "))", ""})},
        {"autolisp translation and probability", AutoLispText,
         Without({&TExportOptions::Vertices, &TExportOptions::Matrix, &TExportOptions::Colour}),
         Lines({"; Vystup z programu Tramelo", "(setq transformace '(", "  (    0.0000    0.0000    0.0000)",
                "  (-12345.5000  250.0000    1.0000)", "))", ""})},
        {"pascal", PascalText, all,
         Lines({"{ Vystup z programu Tramelo }", "", "const", "body:array [1..6] of integer=(", "  -50,    0,",
                "123456,   -7,", "    0,   87", ");", "", "transformace:array [1..14] of real=(",
                "    1.0000,    0.0000,    0.0000,    1.0000,    0.0000,    0.0000,    0.0000,",
                "    0.5000,   -0.2500,    0.1250,   -1.0000,-12345.5000,  250.0000,    1.0000", ");", "", ""})},
        {"pascal ignores the value boxes", PascalText,
         Without({&TExportOptions::Vertices, &TExportOptions::Matrix, &TExportOptions::Colour}),
         Lines({"{ Vystup z programu Tramelo }", "", "const", "transformace:array [1..14] of real=(",
                "    1.0000,    0.0000,    0.0000,    1.0000,    0.0000,    0.0000,    0.0000,",
                "    0.5000,   -0.2500,    0.1250,   -1.0000,-12345.5000,  250.0000,    1.0000", ");", "", ""})},
        {"c", CText, all,
         Lines({"/* Vystup z programu Tramelo */", "", "int body[][2]={", "{  -50,    0},", "{123456,   -7},",
                "{    0,   87}", "};", "", "float transformace[][7]={",
                "{    1.0000,    0.0000,    0.0000,    1.0000,    0.0000,    0.0000,    0.0000},",
                "{    0.5000,   -0.2500,    0.1250,   -1.0000,-12345.5000,  250.0000,    1.0000}", "};", "", ""})},
        {"c vertices only", CText, Without({&TExportOptions::Maps}),
         Lines({"/* Vystup z programu Tramelo */", "", "int body[][2]={", "{  -50,    0},", "{123456,   -7},",
                "{    0,   87}", "};", "", ""})},
        {"latex", LatexText, all,
         Lines({"\\begin{tabular}{|r|r|}", "\\hline", "  -50 &     0 \\\\", "123456 &    -7 \\\\", "    0 &    87 \\\\",
                "\\hline", "\\end{tabular}", "", "\\begin{tabular}{|r|r|r|r|r|r|r|}", "\\hline",
                "    1.0000 &     0.0000 &     0.0000 &     1.0000 &     0.0000 &     0.0000 &     0.0000 \\\\",
                "    0.5000 &    -0.2500 &     0.1250 &    -1.0000 & -12345.5000 &   250.0000 &     1.0000 \\\\",
                "\\hline", "\\end{tabular}", "", ""})},
        {"html", HtmlText, all,
         Lines({"<HTML>", "<HEAD>", "<TITLE>Vystup z programu Tramelo</TITLE>", "</HEAD>", "", "<BODY>",
                "<TABLE BORDER>", "<TR><TD>  -50<TD>    0", "<TR><TD>123456<TD>   -7", "<TR><TD>    0<TD>   87",
                "</TABLE>", "<HR>", "<TABLE BORDER>",
                "<TR><TD>    1.0000<TD>    0.0000<TD>    0.0000<TD>    1.0000<TD>    0.0000<TD>    0.0000"
                "<TD>         0<TD>    0.0000</TR>",
                "<TR><TD>    0.5000<TD>   -0.2500<TD>    0.1250<TD>   -1.0000<TD>-12345.5000<TD>  250.0000"
                "<TD>  16744512<TD>    1.0000</TR>",
                "</TABLE>", "</BODY>", "</HTML>", ""})},
        {"html matrix only, no vertices", HtmlText,
         Without({&TExportOptions::Vertices, &TExportOptions::Translation, &TExportOptions::Colour,
                  &TExportOptions::Probability}),
         Lines({"<HTML>", "<HEAD>", "<TITLE>Vystup z programu Tramelo</TITLE>", "</HEAD>", "", "<BODY>", "<HR>",
                "<TABLE BORDER>", "<TR><TD>    1.0000<TD>    0.0000<TD>    0.0000<TD>    1.0000</TR>",
                "<TR><TD>    0.5000<TD>   -0.2500<TD>    0.1250<TD>   -1.0000</TR>", "</TABLE>", "</BODY>", "</HTML>",
                ""})},
    };
    // NOLINTEND(bugprone-suspicious-missing-comma)
    const TScene scene = Fixture();
    // Every case runs on the same scene; c.what names the failing one.
    for (const Case& c : cases) EXPECT_EQ(c.write(scene, c.options), c.expected) << c.what;
}

TEST(TextExports, NumbersRoundToFourDecimalsAndNeverUseExponents)
{
    TScene scene;
    // The minimum is written as −2147483647 − 1 because 2147483648 is not an int literal. Both
    // extremes come out in full.
    scene.AddVertex(-2147483647 - 1, 2147483647);
    scene.EntityCount = 2;
    TEntity& e = scene.Entities[2];
    e.A11 = 0.00005f;  // a little below the half in binary: rounds down
    // Rounds away from zero to −0.0001.
    e.A12 = -0.00006f;
    e.A21 = 1e20f;  // far wider than the field, written in full
    // Rounds to 0.3333.
    e.A22 = 0.33333334f;
    e.TX = -1999.99995f;  // binary value just below the half
    e.TY = 2000.0f;
    // 0xFFFFFF is written as 16777215.
    e.Color = 0xFFFFFF;
    e.Probability = 0.0001f;
    TExportOptions options;
    // Vertices is set here so that the [body] section appears.
    options.Vertices = true;
    // NOLINTBEGIN(bugprone-suspicious-missing-comma): a long line is written as two literals
    EXPECT_EQ(AsciiText(scene, options),
              Lines({"[body]", "-2147483648 2147483647", "[transformace]",
                     "    1.0000    0.0000    0.0000    1.0000    0.0000    0.0000         0    0.0000",
                     "    0.0000   -0.0001100000002004087734272.0000    0.3333-2000.0000 2000.0000  16777215"
                     "    0.0001",
                     ""}));
    // NOLINTEND(bugprone-suspicious-missing-comma)
}

// Both maps have probability 0, but slot 3 takes the remainder, so every step applies x → 0.5x +
// 10, y → 0.5y − 25. From the origin the silent step gives (10, −25), followed by the two written
// points.
TEST(TextExports, RawPointsAfterTheSilentSteps)
{
    TScene scene;
    scene.EntityCount = 3;
    TEntity& half = scene.Entities[2];  // probability 0: never chosen
    half.A11 = half.A22 = 0.5f;
    TEntity& last = scene.Entities[3];  // probability 0 too, but it takes what is left over
    last.A11 = last.A22 = 0.5f;
    last.TX = 10.0f;
    last.TY = -25.0f;
    TExportOptions options;
    options.StartIterations = 1;
    options.Iterations = 2;
    TRandom random;
    EXPECT_EQ(RawText(scene, options, random), Lines({"   15.0000   -37.5000", "   17.5000   -43.7500", ""}));

    // Each point line has 21 characters plus CR LF, so 2500 points take 2500 · 23 bytes, plus 2
    // for the closing blank line.
    const std::string defaults = RawText(scene, TExportOptions(), random);
    EXPECT_EQ(defaults.size(), 2500u * 23 + 2);
    // After many steps the point sits at the map's fixed point: x = 0.5x + 10 gives 20, and y =
    // 0.5y − 25 gives −50.
    EXPECT_EQ(defaults.substr(defaults.size() - 25), "   20.0000   -50.0000\r\n\r\n");
}
