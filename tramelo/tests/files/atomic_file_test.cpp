/*
 * Checks WriteFileAtomically in a real folder: it replaces an existing file's bytes exactly, and
 * into a missing folder it returns ok false with an error text.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "files/atomic_file.h"
#include "tests/temp_folder.h"

namespace fs = std::filesystem;
using namespace tramelo;

namespace {
std::string ReadAll(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}
}  // namespace

TEST(AtomicFile, ReplacesOnlyWhenCompleteAndLeavesNoTemporary)
{
    const test::TTempFolder folder("tramelo_atomic_test");
    const fs::path& dir = folder.Path();
    const fs::path target = dir / "doc.trm";
    {
        std::ofstream(target, std::ios::binary) << "old";
    }
    EXPECT_TRUE(WriteFileAtomically(target.string(), "new\r\n").ok);
    EXPECT_EQ(ReadAll(target), "new\r\n");
    // Exactly one entry remains, the target itself, so no temporary file was left beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);

    const TWriteResult missing = WriteFileAtomically((dir / "no" / "such.trm").string(), "x");
    EXPECT_FALSE(missing.ok);
    EXPECT_NE(missing.error.find("nelze zapsat: soubor nebo složka neexistuje."), std::string::npos);
    fs::remove_all(dir);
}
