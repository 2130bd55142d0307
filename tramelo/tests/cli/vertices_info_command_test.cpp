/*
 * Runs the command-line program through the fixture's RunCli on a document built from a scene, and
 * checks the exit code, standard output and error text of the vertices and info commands. Square
 * gives four corner vertices and one slot, which the vertices command accepts.
 */
#include "cli_fixture.h"

using namespace tramelo;
using tramelo::test::TCliRun;

namespace {

using VerticesAndInfoCommands = tramelo::test::TCliFixture;

TScene Square()
{
    TScene s;
    for (auto [x, y] : {std::pair{-50, -50}, {50, -50}, {50, 50}, {-50, 50}}) s.AddVertex(x, y);
    s.EntityCount = 1;
    return s;
}

}  // namespace

TEST_F(VerticesAndInfoCommands, VerticesPrintBoxesThenRows)
{
    const TCliRun r = RunCli("vertices", Document(Square()));
    EXPECT_EQ(r.Code, 0) << r.Err;
    EXPECT_EQ(r.Out,
              "Počet vrcholů:\t    4\n"
              "X:\t  0.0000\n"
              "Y:\t  0.0000\n"
              "X:\t     -50\n"
              "Y:\t     -50\n"
              "X:\t      50\n"
              "Y:\t      50\n"
              "Pořadí\tX\tY\n"
              "1\t     -50\t     -50\n"
              "2\t      50\t     -50\n"
              "3\t      50\t      50\n"
              "4\t     -50\t      50\n");
}

TEST_F(VerticesAndInfoCommands, VerticesRefuseWithoutAMainObject)
{
    TScene one;
    one.AddVertex(3, 4);
    const TCliRun r = RunCli("vertices", Document(one));
    // Exit code 2 marks this refusal, apart from the 1 that MissingFileIsAnInputError expects for
    // input that cannot be read, and nothing reaches standard output.
    EXPECT_EQ(r.Code, 2);
    EXPECT_EQ(r.Err, "Základní objekt není zadaný!\n");
    EXPECT_EQ(r.Out, "");
}

TEST_F(VerticesAndInfoCommands, InfoPrintsTheListingOfTheDocument)
{
    const TCliRun r = RunCli("info", Document(Square()));
    EXPECT_EQ(r.Code, 0) << r.Err;
    // No carriage return may reach the listing, whatever line ends the document holds.
    EXPECT_EQ(r.Out.find('\r'), std::string::npos);
    EXPECT_NE(r.Out.find("\nAkt. pocet bodu:           4\nAkt. pocet transformaci:   1\n"), std::string::npos);
    EXPECT_TRUE(r.Out.ends_with("Pocet startovnich iteraci: 10\n")) << r.Out;
}

TEST_F(VerticesAndInfoCommands, MissingFileIsAnInputError)
{
    EXPECT_EQ(RunCli("info", (dir / "chybi.trm").string()).Code, 1);
    // An empty path is an input error too, for the vertices command as for info.
    EXPECT_EQ(RunCli("vertices", "").Code, 1);
}
