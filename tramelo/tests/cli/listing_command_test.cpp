/*
 * Runs the listing, check, vertices and info subcommands through TCliFixture's RunCli and compares
 * standard output, standard error and exit codes. TwoEntities gives one identity, one contraction
 * and one extraction, so every count in the listing is non-zero. A document with an unknown
 * creator must print the same output as a clean one, with exit code 2.
 */
#include "cli_fixture.h"

using namespace tramelo;
using tramelo::test::TCliRun;

namespace {

class ListingCommand : public tramelo::test::TCliFixture {
protected:
    TCliRun Listing(const std::string& args) { return RunCli("listing", args); }
};

// A square, a half-size copy moved right, and an extraction.
TScene TwoEntities()
{
    TScene s;
    for (auto [x, y] : {std::pair{0, 0}, {100, 0}, {100, 100}, {0, 100}}) s.AddVertex(x, y);
    // Slot 1 stays the identity, counted as a symmetry; slot 2 has determinant 0.25 and slot 3 has
    // determinant 4, so the set is reported as not an IFS.
    s.EntityCount = 3;
    TEntity& half = s.Entities[2];
    // The comma operator chains these assignments into one statement.
    half.A11 = half.A22 = 0.5f, half.TX = 50, half.Color = 255;
    TEntity& big = s.Entities[3];
    big.A11 = big.A22 = 2, big.TY = -10.25f;
    return s;
}

}  // namespace

TEST_F(ListingCommand, PrintsBoxesAndRows)
{
    const std::string path = Document(TwoEntities());
    // With --method 6 only the contraction receives a probability, 1.0000; the identity and the
    // extraction show 0.0000.
    const TCliRun r = Listing(path + " --method 6");
    EXPECT_EQ(r.Code, 0) << r.Err;
    EXPECT_EQ(r.Out,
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
    // Only slot 1 exists, so listing refuses with code 2 and the "no transformations" message.
    onlyMain.EntityCount = 1;
    const std::string path = Document(onlyMain);
    struct Case {
        std::string args;
        int code;
        std::string err;
    };
    const Case cases[] = {
        {path, 2, "Žádné transformace nejsou zadány!\n"},
        {(dir / "missing.trm").string(), 1, ""},
        {path + " --method 7", 1, ""},
        {"", 1, ""},
    };
    for (const Case& c : cases) {
        const TCliRun r = Listing(c.args);
        EXPECT_EQ(r.Code, c.code) << c.args;
        // A refusal or error prints nothing on standard output.
        EXPECT_EQ(r.Out, "") << c.args;
        // An empty expected text means any non-empty message is accepted.
        if (!c.err.empty())
            EXPECT_EQ(r.Err, c.err) << c.args;
        else
            EXPECT_NE(r.Err, "") << c.args;
    }
}

// A document that opens with a message still shows its listing, and the exit
// code tells that a message was shown; only the two listings that compute
// probabilities take a method.
TEST_F(ListingCommand, MessagesOfTheOpenedDocumentAndTheMethodOption)
{
    std::string text = DocumentText(TwoEntities());
    // Replaces the first line of the document with an unknown creator, which opens with
    // kUnknownCreator.
    text.replace(0, text.find('\r'), "creator=Jiny");
    const std::filesystem::path odd = dir / "odd.trm";
    std::ofstream(odd, std::ios::binary) << text;
    const std::string clean = Document(TwoEntities());
    struct Case {
        const char* command;
        std::string args;
        int code;
    };
    // listing and check accept --method; vertices and info reject it with code 1.
    const Case cases[] = {
        {"listing", odd.string(), 2},           {"check", odd.string(), 2},
        {"vertices", odd.string(), 2},          {"info", odd.string(), 2},
        {"listing", clean + " --method 3", 0},  {"check", clean + " --method 3", 0},
        {"vertices", clean + " --method 3", 1}, {"info", clean + " --method 3", 1},
    };
    for (const Case& c : cases) {
        const TCliRun r = RunCli(c.command, c.args);
        EXPECT_EQ(r.Code, c.code) << c.command << ' ' << c.args;
        if (c.code == 2) {
            EXPECT_EQ(r.Err, std::string(kUnknownCreator) + "\n") << c.command;
            // info carries the clock, so only that it printed anything
            if (std::string(c.command) == "info") {
                EXPECT_NE(r.Out, "");
            } else {
                // Apart from the message, the output equals that of the clean document.
                EXPECT_EQ(r.Out, RunCli(c.command, clean).Out) << c.command;
            }
        }
        if (c.code == 1) {
            EXPECT_EQ(r.Out, "") << c.command;
        }
    }
}
