// The exported files read by the programs they are meant for.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "files/raytracer_exports.h"
#include "files/text_exports.h"

namespace fs = std::filesystem;
using namespace tramelo;

namespace {
// Asks the shell's `command -v` whether the tool can be run; its output is discarded, and
// std::system returns 0 only when the lookup succeeded.
bool Installed(const std::string& tool)
{
    return std::system(("command -v " + tool + " >/dev/null 2>&1").c_str()) == 0;
}

// Each test gets a fresh folder of its own under the system temporary folder, and TearDown removes
// it with everything it holds.
class ExportConsumers : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "tramelo_consumers_XXXXXX").string();
        // mkdtemp fills in the trailing XXXXXX inside the string's own buffer, so afterwards
        // pattern names the created folder.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { fs::remove_all(dir_); }

    void Write(const std::string& name, const std::string& text)
    {
        // Binary mode writes the text byte for byte, with no line-end translation.
        std::ofstream(dir_ / name, std::ios::binary) << text;
    }
    // Runs `command` inside the folder; its exit code, its output in `output`.
    int Run(const std::string& command, std::string& output)
    {
        const fs::path log = dir_ / "output.log";
        // Both output streams of the command go to output.log in the folder, and each call
        // overwrites that file, so output holds only the latest command's text. The folder path is
        // single-quoted so the shell takes it as one word. The raw std::system status is returned,
        // and the tests compare it with 0.
        const int status =
            std::system(("cd '" + dir_.string() + "' && " + command + " >'" + log.string() + "' 2>&1").c_str());
        std::ifstream in(log);
        std::stringstream text;
        text << in.rdbuf();
        output = text.str();
        return status;
    }

    fs::path dir_;
};

// A fern in pixels, with negative and wide numbers.
TScene Fern()
{
    TScene scene;
    // The third vertex's x of 123456 is wider than the other numbers; the Pascal program reads it
    // back as body[5].
    const int xs[] = {-50, 50, 123456, 0};
    const int ys[] = {0, 0, -7, 87};
    for (int i = 0; i < 4; ++i) scene.AddVertex(xs[i], ys[i]);
    // Each row is A11, A12, A21, A22, TX, TY, Probability, in the order the loop below copies
    // them; the last row's TX of -12345.5 is what the C and Pascal programs print.
    const float maps[4][7] = {{0.0f, 0.0f, 0.0f, 0.16f, 0.0f, 0.0f, 0.01f},
                              {0.85f, 0.04f, -0.04f, 0.85f, 0.0f, -160.0f, 0.85f},
                              {0.2f, -0.26f, 0.23f, 0.22f, 0.0f, -160.0f, 0.07f},
                              {-0.15f, 0.28f, 0.26f, 0.24f, -12345.5f, -44.0f, 0.07f}};
    // The four maps go to slots 2 to 5, so EntityCount is the last slot used.
    scene.EntityCount = 5;
    for (int k = 0; k < 4; ++k) {
        TEntity& e = scene.Entities[k + 2];
        e.A11 = maps[k][0];
        e.A12 = maps[k][1];
        e.A21 = maps[k][2];
        e.A22 = maps[k][3];
        e.TX = maps[k][4];
        e.TY = maps[k][5];
        e.Probability = maps[k][6];
    }
    return scene;
}
}  // namespace

// The exported arrays are included at file scope, so sizeof counts their rows: four vertices and
// five slots. transformace[4][4] is TX of the fifth row, -12345.5, printed as -12345.5000. -Werror
// makes any warning in the generated code fail the build.
TEST_F(ExportConsumers, CCompilesAndHoldsEveryVertexAndSlot)
{
    ASSERT_TRUE(Installed("gcc")) << "gcc is not installed (./run test installs it)";
    Write("fern.c", CText(Fern(), TExportOptions()));
    Write("main.c",
          "#include <stdio.h>\n#include \"fern.c\"\n"
          "int main(void) {\n"
          "  printf(\"%d %d %.4f\\n\", (int)(sizeof body / sizeof body[0]),\n"
          "         (int)(sizeof transformace / sizeof transformace[0]), transformace[4][4]);\n"
          "  return 0;\n}\n");
    std::string output;
    ASSERT_EQ(Run("gcc -std=c99 -Wall -Werror -o main main.c && ./main", output), 0) << output;
    EXPECT_EQ(output, "4 5 -12345.5000\n");
}

TEST_F(ExportConsumers, PascalCompilesWithTheDeclaredSizes)
{
    ASSERT_TRUE(Installed("fpc")) << "fpc is not installed (./run test installs it)";
    Write("fern.pas", PascalText(Fern(), TExportOptions()));
    Write(
        "main.pas",
        "program main;\n{$I fern.pas}\n"
        "begin\n  writeln(Length(body), ' ', Length(transformace), ' ', body[5], ' ', transformace[33]:0:4);\nend.\n");
    std::string output;
    ASSERT_EQ(Run("fpc -Mobjfpc -Sew main.pas", output), 0) << output;
    // Compiling and running are separate Run calls; the second replaces output, so only the
    // program's own line is compared.
    ASSERT_EQ(Run("./main", output), 0) << output;
    // Length(body) of 8 is two numbers per vertex, and 35 is five slots of seven values. body[5]
    // landing on 123456 and transformace[33] on the last TX both hold only if the arrays start at
    // index 1.
    EXPECT_EQ(output, "8 35 123456 -12345.5000\n");
}

// Pixels of the sienna the scenes give their spheres (lit, so red > green >
// blue > 0) in a binary PPM picture; the background is black.
int SiennaPixels(const fs::path& ppm)
{
    // The header is the magic word, width, height and maximum value, and any of the numbers may be
    // preceded by '#' comment lines.
    std::ifstream in(ppm, std::ios::binary);
    std::string magic;
    int header[3] = {};
    in >> magic;
    for (int& value : header) {
        while (in >> std::ws && in.peek() == '#') in.ignore(1 << 20, '\n');  // POV-Ray notes its version here
        in >> value;
    }
    // Takes the single whitespace byte that separates the maximum value from the pixel bytes.
    in.get();
    // Anything other than a binary picture with one byte per channel gives -1, as does a picture
    // shorter than its header says.
    if (magic != "P6" || header[2] != 255) return -1;
    int count = 0;
    // Width times height is multiplied in long rather than int.
    for (long k = 0; k < static_cast<long>(header[0]) * header[1]; ++k) {
        unsigned char rgb[3] = {};
        if (!in.read(reinterpret_cast<char*>(rgb), 3)) return -1;
        // A black background fails rgb[2] > 0, so only lit sienna pixels count.
        if (rgb[0] > rgb[1] && rgb[1] > rgb[2] && rgb[2] > 0) ++count;
    }
    return count;
}

TEST_F(ExportConsumers, PovRayRendersBothScenes)
{
    ASSERT_TRUE(Installed("povray")) << "povray is not installed (./run test installs it)";
    TExportOptions options;
    // Both writers below use this lowered iteration count instead of the dialog default.
    options.Iterations = 300;
    TRandom random;
    Write("spheres.pov", PovSpheresText(Fern(), options, random));
    Write("blob.pov", PovBlobText(Fern(), options, random));
    for (const char* scene : {"spheres", "blob"}) {
        const std::string picture = std::string(scene) + ".ppm";
        std::string output;
        EXPECT_EQ(Run(std::string("povray +I") + scene + ".pov +O" + picture + " +W320 +H240 +FP -D -V +WT1", output),
                  0)
            << output;
        // Not just a picture: the fern's spheres show in it.
        EXPECT_GE(SiennaPixels(dir_ / picture), 20) << scene;
    }
}
