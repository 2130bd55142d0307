/*
 * Checks the three ray-tracer exports (POV-Ray spheres, POV-Ray blob and Vivid) against exact text
 * for tiny scenes, then counts what they write with default options. OneMap builds a scene whose
 * only entity, in slot 2, is one map, so the expected points can be worked out by hand. Counts
 * sets how many silent steps run before the written ones. Count tallies a substring. Every writer
 * is called through the same Writer pointer type with a fresh TRandom.
 */
#include <gtest/gtest.h>

#include "files/raytracer_exports.h"

using namespace tramelo;

namespace {
// Ends every line with CR LF, so an expected file reads as a list of lines; an empty last entry
// gives the file's closing blank line.
std::string Lines(std::initializer_list<const char*> lines)
{
    std::string text;
    for (const char* line : lines) text += std::string(line) + "\r\n";
    return text;
}

// One entity: (x, y) -> (a x + tx, a y + ty).
TScene OneMap(float a, float tx, float ty)
{
    TScene scene;
    scene.AddVertex(0, 0);
    scene.AddVertex(10, 0);
    // Slots 1 and 2 are in use; slot 2 is the map set below.
    scene.EntityCount = 2;
    TEntity& e = scene.Entities[2];
    e.A11 = e.A22 = a;
    e.TX = tx;
    e.TY = ty;
    e.Probability = 0.5f;
    return scene;
}

// StartIterations are steps whose points are not written; Iterations are the points written.
// Counts(1, 2) gives one hidden step and then two points.
TExportOptions Counts(int startIterations, int iterations)
{
    TExportOptions options;
    options.StartIterations = startIterations;
    options.Iterations = iterations;
    return options;
}

// The search resumes one character after each hit, so overlapping matches are counted too.
size_t Count(const std::string& text, const std::string& what)
{
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

// Shared opening of both POV-Ray writers, ended by a blank line.
const std::string kPovHead =
    Lines({"/* Soubor je generovan programem Tramelo verze 2.0 */", "", "#include \"colors.inc\"", "camera {",
           "  location <0,0,2000>", "  look_at  <0,0,0>", "  up       <0,1,0>", "}", "light_source {",
           "  <2000,2000,2000>", "  color White", "}", ""});

using Writer = std::string (*)(const TScene&, const TExportOptions&, TRandom&);
}  // namespace

TEST(RaytracerExports, ExactScenes)
{
    // After one silent step at (10, -25) the points are (15, -37.5) and (17.5, -43.75).
    const TScene halving = OneMap(0.5f, 10.0f, -25.0f);
    // Every point lands at x = 5000, which the walk clamps to 2000.
    const TScene far = OneMap(0.0f, 5000.0f, -12.5f);
    // Each sphere takes two lines, because its texture line also closes the sphere's brace.
    const char* sphereTexture = "  texture {pigment {color Sienna} finish {ambient 0.3 diffuse 0.7 phong 1}}}";
    struct Case {
        const char* what;
        Writer write;
        // A reference is enough because halving and far outlive the array.
        const TScene& scene;
        std::string expected;
    } cases[] = {
        {"pov spheres", PovSpheresText, halving,
         kPovHead + Lines({"sphere { <   15.0000,  -37.5000,0>,2", sphereTexture,
                           "sphere { <   17.5000,  -43.7500,0>,2", sphereTexture, ""})},
        {"pov blob", PovBlobText, far,
         kPovHead + Lines({"blob {", "  threshold 0.7", "  component 1.2,4, < 2000.0000,  -12.5000,0>",
                           "  component 1.2,4, < 2000.0000,  -12.5000,0>", "  texture {", "    pigment {",
                           "      color Sienna", "    }", "    finish {", "      ambient 0.3", "      diffuse 0.7",
                           "      phong 1", "    }", "  }", "}", ""})},
        {"vivid", VividText, halving,
         Lines({"/* Soubor je generovan programem Tramelo verze 2.0 */",
                "",
                "#include color.vc",
                "studio {",
                "  from      0 0 3000",
                "  at        0 0 0",
                "  up        0 1 0",
                "  angle     25",
                "  res       640 480",
                "  antialias adaptive",
                "  threshold 2",
                "  aspect    4/3",
                "  ambient   white * 0.1",
                "}",
                "light {",
                "  center    1000 1000 1000",
                "  type      point",
                "  color     white",
                "}",
                "",
                "surface{ diff 0 0 0 shine 100 white}",
                "sphere { center    15.0000   -37.5000 0 radius 2}",
                "surface{ diff 0 0 0 shine 100 white}",
                "sphere { center    17.5000   -43.7500 0 radius 2}",
                ""})},
    };
    // Each case gets its own TRandom, so every writer starts from the same random state.
    for (const Case& c : cases) {
        TRandom random;
        // From the origin, the one silent step gives 0.5·0 + 10 = 10 and 0.5·0 − 25 = −25, which
        // is not written. The two written points follow from it.
        EXPECT_EQ(c.write(c.scene, Counts(1, 2), random), c.expected) << c.what;
    }
}

TEST(RaytracerExports, DialogDefaultsWriteTwoThousandFiveHundredPoints)
{
    const TScene scene = OneMap(0.5f, 10.0f, -25.0f);
    TRandom random;
    // Default options, which the test name ties to the export dialog. Each writer then writes 2500
    // points.
    const TExportOptions defaults;
    EXPECT_EQ(Count(PovSpheresText(scene, defaults, random), "sphere {"), 2500u);
    EXPECT_EQ(Count(PovBlobText(scene, defaults, random), "component"), 2500u);
    const std::string vivid = VividText(scene, defaults, random);
    EXPECT_EQ(Count(vivid, "sphere {"), 2500u);
    EXPECT_EQ(Count(vivid, "surface{"), 2500u);
    // Vivid has 20 header lines, two lines per point (surface and sphere) and one closing blank
    // line: 20 + 5000 + 1 = 5021.
    EXPECT_EQ(Count(vivid, "\r\n"), 20u + 2 * 2500 + 1);
    // Equal counts show that every LF is preceded by a CR.
    EXPECT_EQ(Count(vivid, "\n"), Count(vivid, "\r\n"));
}
