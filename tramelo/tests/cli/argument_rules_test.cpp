// tramelo-cli's argument rules: whole texts as numbers, a zoom the output
// window could show, and the rules told with the usage.
#include "cli_fixture.h"

using tramelo::test::TCliRun;

namespace {

class CliArguments : public tramelo::test::TCliFixture {};

// Each refused value must exit 1, print "bad value" and write no out.bmp. Refused values include
// zooms below 0.01, blanks around a number, a plus sign, inf and hexadecimal. All cases share one
// folder, so a single stray write would fail every later case.
TEST_F(CliArguments, RefusedNumbersWriteNothing)
{
    const std::string in = std::string(TEST_DATA_DIR) + "/fern.trm " + (dir / "out.bmp").string();
    for (const char* option :
         {"--zoom 0", "--zoom -2", "--zoom 1e-50", "--zoom 1e-40", "--zoom 0.0099", "--zoom ' 2'", "--zoom +2",
          "--zoom '2 '", "--zoom inf", "--pan ' 1' 0", "--pan 1 0x10", "--iterations ' 5'", "--start +5"}) {
        const TCliRun r = RunCli("render", in + " " + option);
        EXPECT_EQ(r.Code, 1) << option;
        EXPECT_NE(r.Err.find("bad value"), std::string::npos) << option << ": " << r.Err;
        EXPECT_FALSE(std::filesystem::exists(dir / "out.bmp")) << option;
    }
    // 0.01 is the smallest zoom accepted, the same floor as ZoomOutputOut; this run must render.
    const TCliRun smallest = RunCli("render", in + " --zoom 0.01 --iterations 100");
    EXPECT_EQ(smallest.Code, 0) << smallest.Err;
    EXPECT_TRUE(std::filesystem::exists(dir / "out.bmp"));
}

TEST_F(CliArguments, UnreadableInputIsAnInputError)
{
    // A folder named like a document cannot be read as one. Each of the three commands must call
    // it "not a regular file" and exit 1.
    std::filesystem::create_directory(dir / "folder.trm");
    for (const char* command : {"render", "info", "export"}) {
        const std::string args =
            (dir / "folder.trm").string() + (std::string(command) == "render"   ? " " + (dir / "x.bmp").string()
                                             : std::string(command) == "export" ? " ascii " + (dir / "x").string()
                                                                                : "");
        const TCliRun r = RunCli(command, args);
        EXPECT_EQ(r.Code, 1) << command << ": " << r.Err;
        EXPECT_NE(r.Err.find("není to obyčejný soubor"), std::string::npos) << command << ": " << r.Err;
    }
}

TEST_F(CliArguments, UsageTellsTheArgumentRules)
{
    // No command and no arguments prints the usage to standard error with exit code 1. The usage
    // must name each listed rule.
    const TCliRun r = RunCli("", "");
    EXPECT_EQ(r.Code, 1);
    for (const char* rule : {"no blanks", "--zoom Z  at least 0.01", "--name NAME", "regular file", "Exit codes"})
        EXPECT_NE(r.Err.find(rule), std::string::npos) << rule << "\n" << r.Err;
}

}  // namespace
