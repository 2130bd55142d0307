// tramelo-cli export fractint: the entry name must be findable again, and a
// huge library costs memory for its copy only, not for its names.
#include <sys/resource.h>

#include "cli_fixture.h"
#include "files/fractint_names.h"

using tramelo::test::TCliRun;

namespace {

class FractIntTarget : public tramelo::test::TCliFixture {
protected:
    TCliRun Export(const std::string& out, const std::string& name)
    {
        return RunCli("export", std::string(TEST_DATA_DIR) + "/fern.trm fractint " + out + " --name '" + name + "'");
    }
};

TEST_F(FractIntTarget, NamesThatCouldNeverBeFoundAgainAreRefused)
{
    const std::string out = (dir / "lib.ifs").string();
    for (const char* name : {"my fern", "2fern", "a;b", "a{", "a}", "čáp", "a\nb", ""}) {
        const TCliRun r = Export(out, name);
        EXPECT_EQ(r.Code, 1) << name;
        EXPECT_NE(r.Err.find(tramelo::kFractIntNameRule), std::string::npos) << name << ": " << r.Err;
        EXPECT_FALSE(std::filesystem::exists(out)) << name;
    }
    for (int round = 0; round < 2; ++round) {
        const TCliRun r = Export(out, "Fern2");
        ASSERT_EQ(r.Code, 0) << r.Err;
    }
    const std::string text = tramelo::ReadFileBytes(out);
    EXPECT_EQ(text.find("Fern2 {"), text.rfind("Fern2 {"));  // replaced, not piled up
}

TEST_F(FractIntTarget, LibraryOfManyNamesCostsNoMemoryPerName)
{
    // 30 MB of short name lines: a list of them all took hundreds of megabytes.
    const std::filesystem::path lib = dir / "huge.ifs";
    {
        std::ofstream out(lib, std::ios::binary);
        const std::string block = [] {
            std::string b;
            for (int k = 0; k < 1000; ++k) b += "a\r\n";
            return b;
        }();
        for (int k = 0; k < 10000; ++k) out << block;
    }
    const TCliRun r = Export(lib.string(), "fern");
    ASSERT_EQ(r.Code, 0) << r.Err;
    rusage usage{};
    ASSERT_EQ(getrusage(RUSAGE_CHILDREN, &usage), 0);
    // the copy of the file (30 MB) and the new content, with room for a
    // sanitizer's bookkeeping; far below what a list of 10 million names takes
    EXPECT_LT(usage.ru_maxrss, 250 * 1024) << "kB";
    EXPECT_GT(std::filesystem::file_size(lib), 30000000u);
}

}  // namespace
