/*
 * Runs the program's import subcommand against a copy of the test data's FractInt library, placed
 * in a temporary directory named after this process. It checks the written document by reading it
 * back with ReadDocumentFile, and checks the exit codes of refused calls.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "files/document_file.h"

using namespace tramelo;
namespace fs = std::filesystem;

namespace {
class ImportCommand : public ::testing::Test {
protected:
    // The process id in the name keeps test processes running in parallel from sharing a
    // directory.
    fs::path dir = fs::temp_directory_path() / ("tramelo_import_cli_" + std::to_string(::getpid()));
    void SetUp() override
    {
        fs::create_directories(dir);
        fs::copy_file(std::string(TEST_DATA_DIR) + "/fractint.ifs", dir / "lib.ifs");
    }
    void TearDown() override { fs::remove_all(dir); }

    int Run(const std::string& args)
    {
        const std::string cmd = std::string(TRAMELO_CLI) + " import " + args + " 2>" + (dir / "err").string();
        // Standard error is captured but never read; only the exit code is checked.
        return WEXITSTATUS(std::system(cmd.c_str()));
    }
    std::string Path(const char* name) const { return (dir / name).string(); }
};
}  // namespace

TEST_F(ImportCommand, WritesTheEntryAsADocument)
{
    // The library is given without its ".ifs" extension.
    ASSERT_EQ(Run(Path("lib") + " fern " + Path("fern.trm") + " --shape 1 --no-user-probabilities"), 0);
    TScene scene;
    ASSERT_TRUE(ReadDocumentFile(Path("fern.trm"), scene).Clean());
    EXPECT_EQ(scene.VertexCount, 4);  // the square
    EXPECT_EQ(scene.VertexX[1], -50);
    ASSERT_EQ(scene.EntityCount, 5);
    EXPECT_EQ(scene.Entities[3].A11, .85f);
    EXPECT_EQ(scene.Entities[5].TY, .44f);
}

TEST_F(ImportCommand, RefusesWhatItCannotDo)
{
    const std::pair<std::string, int> cases[] = {
        {"", 1},
        {Path("lib.ifs") + " fern", 1},
        {Path("lib.ifs") + " fern " + Path("x.trm") + " --shape 6", 1},
        {Path("lib.ifs") + " fern " + Path("x.trm") + " --colour", 1},
        {Path("lib.ifs") + " nosuch " + Path("x.trm"), 1},
        {Path("missing.ifs") + " fern " + Path("x.trm"), 1},
        {Path("lib.ifs") + " fern " + Path("no/folder/x.trm"), 1},
    };
    for (const auto& [args, code] : cases) EXPECT_EQ(Run(args), code) << args;
    // No refused case may leave the target document behind.
    EXPECT_FALSE(fs::exists(Path("x.trm")));
}
