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

struct CliRun {
    int code;
    std::string out, err;
};

std::string Slurp(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class ListingCommand : public ::testing::Test {
protected:
    fs::path dir = fs::temp_directory_path() / ("tramelo_listing_" + std::to_string(::getpid()));
    void SetUp() override { fs::create_directories(dir); }
    void TearDown() override { fs::remove_all(dir); }

    fs::path Document(const TScene& scene)
    {
        const fs::path p = dir / "scene.trm";
        std::ofstream(p, std::ios::binary) << DocumentText(scene);
        return p;
    }
    CliRun Listing(const std::string& args)
    {
        const std::string cmd = std::string(TRAMELO_CLI) + " listing " + args + " >" + (dir / "out").string() +
                                " 2>" + (dir / "err").string();
        const int status = std::system(cmd.c_str());
        return {WEXITSTATUS(status), Slurp(dir / "out"), Slurp(dir / "err")};
    }
};

// A square, a half-size copy moved right, and an extraction.
TScene TwoEntities()
{
    TScene s;
    for (auto [x, y] : {std::pair{0, 0}, {100, 0}, {100, 100}, {0, 100}}) s.AddVertex(x, y);
    s.EntityCount = 3;
    TEntity& half = s.Entities[2];
    half.A11 = half.A22 = 0.5f, half.TX = 50, half.Color = 255;
    TEntity& big = s.Entities[3];
    big.A11 = big.A22 = 2, big.TY = -10.25f;
    return s;
}

}  // namespace

TEST_F(ListingCommand, PrintsBoxesAndRows)
{
    const std::string path = Document(TwoEntities()).string();
    const CliRun r = Listing(path + " --method 6");
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out,
              "Celkový počet transformací:\t    3\n"
              "Počet kontrakcí:\t    1\n"
              "Počet extrakcí:\t    1\n"
              "Počet symetrií (identit):\t    1\n"
              "Stav:\tmnožina není IFS!\n"
              "Pořadí\tA11\tA12\tA21\tA22\tTX\tTY\tPRAVD\tBARVA\n"
              "1\t  1.0000\t  0.0000\t  0.0000\t  1.0000\t  0.0000\t  0.0000\t  0.0000\t0\n"
              "2\t  0.5000\t  0.0000\t  0.0000\t  0.5000\t 50.0000\t  0.0000\t  1.0000\t255\n"
              "3\t  2.0000\t  0.0000\t  0.0000\t  2.0000\t  0.0000\t-10.2500\t  0.0000\t0\n");
}

TEST_F(ListingCommand, RefusalsAndErrors)
{
    TScene onlyMain;
    onlyMain.AddVertex(1, 2);
    onlyMain.EntityCount = 1;
    const std::string path = Document(onlyMain).string();
    struct Case { std::string args; int code; std::string err; };
    const Case cases[] = {
        {path, 2, "Žádné transformace nejsou zadány!\n"},
        {(dir / "missing.trm").string(), 1, ""},
        {path + " --method 7", 1, ""},
        {"", 1, ""},
    };
    for (const Case& c : cases) {
        const CliRun r = Listing(c.args);
        EXPECT_EQ(r.code, c.code) << c.args;
        EXPECT_EQ(r.out, "") << c.args;
        if (!c.err.empty()) EXPECT_EQ(r.err, c.err) << c.args;
        else EXPECT_NE(r.err, "") << c.args;
    }
}
