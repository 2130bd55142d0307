// orbelin-cli's argument rules: whole texts as numbers, bounded limits,
// regions that give a map the viewer can open, inputs that never block.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "view/map_file_record.h"

namespace orbelin {
namespace {

namespace fs = std::filesystem;

// Each test runs orbelin-cli in an empty directory of its own and reads what the command left
// there. SetUp names the directory after the test and the process id, so tests and concurrent test
// processes never share one. Cli writes the command's output into files named stdout and stderr
// inside that directory, and Entries counts everything found there.
class CliArguments : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir_ = fs::temp_directory_path() /
               ("orbelin_cli_rules_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                "_" + std::to_string(getpid()));
        fs::create_directories(dir_);
    }
    // remove_all also takes the pipes, links and folders that some tests create.
    void TearDown() override { fs::remove_all(dir_); }

    // Exit code; stderr kept.  A command that blocked would be ended by
    // `timeout` and show as a code of its own (124).
    int Cli(const std::string& arguments)
    {
        // Only the directory and the binary are quoted here; the arguments go to the shell as
        // written, which lets a case quote its own text, such as ' 5'.
        const std::string command =
            "cd '" + dir_.string() + "' && LC_ALL=C timeout 120 '" ORBELIN_CLI "' " + arguments + " >stdout 2>stderr";
        const int status = std::system(command.c_str());
        // A command ended by a signal gives -1, which no exit code can match; timeout's 124
        // arrives as an ordinary exit code.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string Stderr() const
    {
        std::ifstream in(dir_ / "stderr", std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // Every entry counts, including the stdout and stderr files that a Cli call creates.
    long Entries() const { return std::distance(fs::directory_iterator(dir_), fs::directory_iterator()); }
    fs::path dir_;
};

// Every case must exit with 1 and name its rule in stderr without writing a.grf or anything else.
TEST_F(CliArguments, RefusedArgumentsWriteNothing)
{
    const struct {
        const char* arguments;
        const char* error;
    } cases[] = {
        {"compute 0 a.grf --region -1e308 -1e308 1e308 1e308", "--region"},
        {"compute 0 a.grf --region -1 -1e308 1 1e308", "--region"},
        {"compute 0 a.grf --iterations 100001", "from 1 to 100000"},
        {"compute 0 a.grf --iterations 2147483647", "--iterations"},
        {"compute 0 a.grf --iterations ' 5'", "--iterations"},
        {"compute 0 a.grf --iterations '5 '", "--iterations"},
        {"compute 0 a.grf --iterations +5", "--iterations"},
        {"compute 0 a.grf --bailout 0", "--bailout"},
        {"compute 0 a.grf --bailout -7", "--bailout"},
        {"compute 0 a.grf --julia ' 0.5' 0", "--julia RE"},
        {"compute 0 a.grf --z-ratio 0x1p1", "--z-ratio"},
        {"compute 0 a.grf --region 0 0 1 nan", "--region"},
        {"value 0 0 0 --iterations 100001", "--iterations"},
    };
    // Each call overwrites stderr, so Stderr() reads only the current case's message.
    for (const auto& c : cases) {
        EXPECT_EQ(Cli(c.arguments), 1) << c.arguments;
        EXPECT_NE(Stderr().find(c.error), std::string::npos) << c.arguments << ": " << Stderr();
    }
    // Two entries means that none of the thirteen refused commands left a file behind.
    EXPECT_EQ(Entries(), 2);  // stdout and stderr
}

// These are the largest values the rules accept; the region command then has to read the resulting
// map.
TEST_F(CliArguments, LargestLimitsGiveAMapTheViewerOpens)
{
    // points that escape at once: the limit costs nothing here
    ASSERT_EQ(Cli("compute 0 edge.grf --region 10 10 11 11 --iterations 100000 --bailout 2147483647"), 0) << Stderr();
    EXPECT_EQ(Cli("region edge.grf"), 0) << Stderr();
}

TEST_F(CliArguments, InputsThatAreNoRegularFileAreInputErrors)
{
    // A FIFO opened for reading would block until a writer came, so a command that tried to read
    // it would hang and show as 124 instead of 1.
    ASSERT_EQ(::mkfifo((dir_ / "pipe.grf").c_str(), 0600), 0);
    fs::create_directory(dir_ / "folder.grf");
    std::vector<const char*> commands = {"region pipe.grf", "picture pipe.grf x.bmp", "region folder.grf",
                                         "picture folder.grf x.bmp"};
#ifdef ORBELIN_CLI_HAS_RELIEF
    // relief is checked only in builds that define ORBELIN_CLI_HAS_RELIEF.
    commands.push_back("relief pipe.grf x.bmp");
#endif
    for (const char* arguments : commands) {
        EXPECT_EQ(Cli(arguments), 1) << arguments;
        EXPECT_NE(Stderr().find("not a regular file"), std::string::npos) << arguments << ": " << Stderr();
    }
    EXPECT_FALSE(fs::exists(dir_ / "x.bmp"));
}

TEST_F(CliArguments, UsageTellsTheArgumentRules)
{
    // With no arguments the command prints its usage to stderr and exits with 1.
    EXPECT_EQ(Cli(""), 1);
    const std::string usage = Stderr();
    for (const char* rule : {"--iterations", "1 to 100000", "--bailout", "finite", "regular file", "Exit codes"})
        EXPECT_NE(usage.find(rule), std::string::npos) << rule << "\n" << usage;
}

// Ctrl+C ends a long computation at once and leaves neither the map nor a
// temporary file behind.
TEST_F(CliArguments, InterruptEndsTheComputationAndLeavesNoFile)
{
    // fork and execl are used instead of Cli so the test holds the child's pid and can signal it.
    // The exit codes 3 and 4 mark a failed chdir or a failed exec.
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        if (chdir(dir_.c_str()) != 0) _exit(3);
        execl(ORBELIN_CLI, ORBELIN_CLI, "compute", "sinus", "long.grf", "--iterations", "100000", nullptr);
        _exit(4);
    }
    // 300 ms lets the computation start; sinus at 100000 iterations runs far longer than the test
    // waits.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    ASSERT_EQ(kill(child, SIGINT), 0);
    int status = 0;
    // a safety net only: a child that ignored the signal would compute for hours
    for (int waited = 0; waitpid(child, &status, WNOHANG) == 0; ++waited) {
        // 600 polls of 100 ms give the child a minute before it is killed.
        if (waited == 600) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            FAIL() << "the computation did not stop";
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    // The child must die by SIGINT rather than exit. No stdout or stderr files exist here because
    // nothing redirected its output, so the directory must be empty.
    EXPECT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(Entries(), 0);
}

// Every file the command line writes has the map file's safeguards.
TEST_F(CliArguments, OutputsThatMustNotBeReplacedAreRefusedWithTheirReason)
{
    ASSERT_EQ(Cli("compute 0 in.grf --iterations 16"), 0) << Stderr();
    ASSERT_EQ(::mkfifo((dir_ / "pipe").c_str(), 0600), 0);
    // The four outputs are links to the same pipe, and dangling.png points to a name that does not
    // exist.
    for (const char* name : {"pipe.grf", "pipe.bmp", "pipe.png", "pipe.stl"}) fs::create_symlink("pipe", dir_ / name);
    fs::create_symlink("missing", dir_ / "dangling.png");
    const struct {
        const char* arguments;
        const char* message;
    } cases[] = {
        {"compute 0 pipe.grf --iterations 16", "Soubor pipe.grf se nepodařilo uložit: není to obyčejný soubor."},
        {"picture in.grf pipe.bmp", "Soubor pipe.bmp se nepodařilo uložit: není to obyčejný soubor."},
        {"render in.grf pipe.png --size 200x200", "Soubor pipe.png se nepodařilo uložit: není to obyčejný soubor."},
        {"mesh in.grf pipe.stl", "Soubor pipe.stl se nepodařilo uložit: není to obyčejný soubor."},
        {"render in.grf dangling.png --size 200x200",
         "Soubor dangling.png se nepodařilo uložit: odkaz nevede na existující soubor."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Cli(c.arguments), 1) << c.arguments;
        // The message must match exactly and be the only output.
        EXPECT_EQ(Stderr(), c.message + std::string("\n")) << c.arguments;
    }
    // The refused outputs must leave the pipe and the dangling link unchanged.
    EXPECT_TRUE(fs::is_fifo(fs::symlink_status(dir_ / "pipe")));
    EXPECT_TRUE(fs::is_symlink(dir_ / "dangling.png"));
    EXPECT_EQ(Entries(), 9);  // in.grf, the pipe, its five links, stdout and stderr
}

// Ctrl+C in the middle of a large picture leaves no part of it behind.
TEST_F(CliArguments, InterruptedPictureLeavesNoFile)
{
    ASSERT_EQ(Cli("compute 0 in.grf --iterations 16"), 0) << Stderr();
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        if (chdir(dir_.c_str()) != 0) _exit(3);
        // A 16384x16384 picture is still being written when the signal arrives 500 ms later.
        execl(ORBELIN_CLI, ORBELIN_CLI, "render", "in.grf", "big.png", "--size", "16384x16384", nullptr);
        _exit(4);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    ASSERT_EQ(kill(child, SIGINT), 0);
    int status = 0;
    // This wait blocks without a limit, unlike the one in the test above.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status));
    // stdout and stderr remain from the earlier Cli call that wrote in.grf.
    EXPECT_EQ(Entries(), 3);  // in.grf, stdout and stderr
}

}  // namespace
}  // namespace orbelin
