/*
 * Test fixture that gives each test its own temporary folder and writes scenes into it as
 * documents. It runs the command-line program through the shell and captures the exit code,
 * standard output and standard error in files. SetUp makes the folder and TearDown removes it with
 * all its content.
 */
#pragma once
// A fresh folder per test, documents written into it and tramelo-cli run with
// its standard output and error kept.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "files/document_file.h"
#include "tests/files/read_file.h"

namespace tramelo::test {

struct TCliRun {
    int Code;
    std::string Out, Err;
};

class TCliFixture : public ::testing::Test {
protected:
    std::filesystem::path dir;

    void SetUp() override
    {
        // mkdtemp replaces the six X characters in place, so pattern holds the new folder's name
        // afterwards.
        std::string pattern = (std::filesystem::temp_directory_path() / "tramelo_cli_XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    std::string Document(const TScene& scene)
    {
        const std::filesystem::path p = dir / "scene.trm";
        // Every call writes the same scene.trm, replacing the previous one.
        std::ofstream(p, std::ios::binary) << DocumentText(scene);
        return p.string();
    }
    TCliRun RunCli(const std::string& command, const std::string& args)
    {
        // Arguments are pasted into the shell command unquoted, so tests put shell quotes inside
        // args when a value contains blanks.
        const std::string cmd = std::string(TRAMELO_CLI) + " " + command + " " + args + " >" + (dir / "out").string() +
                                " 2>" + (dir / "err").string();
        const int status = std::system(cmd.c_str());
        // WEXITSTATUS decodes the status from system(); out and err are read back whole.
        return {WEXITSTATUS(status), ReadFileBytes(dir / "out"), ReadFileBytes(dir / "err")};
    }
};

}  // namespace tramelo::test
