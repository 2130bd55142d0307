/*
 * Runs tramelo-cli check on the fern document and on a scene holding only the main object,
 * comparing exit code, standard output and standard error. The output is each box as label, tab
 * and text, then each grid row with its cells separated by tabs. The expected texts follow the
 * formatting of FillTransformationCheck.
 */
#include "cli_fixture.h"

using namespace tramelo;
using tramelo::test::TCliRun;

namespace {

class CheckCommand : public tramelo::test::TCliFixture {
protected:
    TCliRun Check(const std::string& args) { return RunCli("check", args); }
};

}  // namespace

// With --method 6, each of the four maps shows 0.2500 in both probability columns.
TEST_F(CheckCommand, PrintsBoxesThenRowsOfTheFern)
{
    const TCliRun r = Check(std::string(TEST_DATA_DIR) + "/fern.trm --method 6");
    ASSERT_EQ(r.Code, 0) << r.Err;
    // Slot 2 has a11 = 0 and so determinant 0, which makes it the smallest contraction with area
    // 0.0000. Slot 3, with 0.85·0.85 + 0.04·0.04 = 0.7241, is the largest.
    const std::string boxes =
        "Celkový počet tranformací:\t    5\n"
        "Počet kontrakcí:\t    4\n"
        "Počet extrakcí:\t    0\n"
        "Počet symetrií (identit):\t    1\n"
        "Stav transformací:\tmnožina je IFS!\n"
        "Poznámka:\tMnožina zadaných transformací tvoří IFS a pomocí nich lze vytvořit fraktál (množina má "
        "atraktor).\n"
        "Plocha základního objektu:\t40000.0000\n"
        "Součet ploch všech transformací:\t37468.0020\n"
        "Pokrytí základního objektu:\t93.67%\n"
        "Minimální plocha transformace:\t  0.0000\n"
        "Maximální plocha transformace:\t28964.0020\n"
        "Průměrná plocha transformace:\t9367.0005\n"
        "Nejmenší kontrakce:\t   2\n"
        "Nejmenší kontrakce:\t  0.0000\n"
        "Největší kontrakce:\t   3\n"
        "Největší kontrakce:\t  0.7241\n"
        "Nejmenší extrakce:\tnení\n"
        "Nejmenší extrakce:\tnení\n"
        "Největší extrakce:\tnení\n"
        "Největší extrakce:\tnení\n";
    // Slot 1 is the main object, with area 40000 and the words "základní objekt" in the
    // probability columns; no rows follow slot 5.
    const std::string rows =
        "Pořadí\tMatice\tA\t\t\tMatice\tB\tTyp\tPlocha\tPravd.\tPravd.\n"
        "transf.\ta11\ta12\ta21\ta22\ttx\tty\ttransf.\tobjektu\tvypočtená\tnormovaná\n"
        "   1\t  1.0000\t  0.0000\t  0.0000\t  1.0000\t  0.0000\t  0.0000\tidentita\t40000.0000\tzákladní\tobjekt\n"
        "   2\t  0.0000\t  0.0000\t  0.0000\t  0.1600\t  0.0000\t420.0000\tkontrakce\t  0.0000\t  0.2500\t  0.2500\n"
        "   3\t  0.8500\t -0.0400\t  0.0400\t  0.8500\t 20.0000\t-85.0000\tkontrakce\t28964.0020\t  0.2500\t  0.2500\n"
        "   4\t  0.2000\t  0.2600\t -0.2300\t  0.2200\t-130.0000\t230.0000\tkontrakce\t4152.0000\t  0.2500\t  0.2500\n"
        "   5\t -0.1500\t -0.2800\t -0.2600\t  0.2400\t140.0000\t336.0000\tkontrakce\t4352.0000\t  0.2500\t  0.2500\n";
    EXPECT_EQ(r.Out, boxes + rows);
}

TEST_F(CheckCommand, RefusalsAndErrors)
{
    // One vertex with EntityCount 1 is a document holding only the main object. check refuses it
    // with code 2 and the listing's message.
    TScene onlyMain;
    onlyMain.AddVertex(1, 2);
    onlyMain.EntityCount = 1;
    const std::string path = Document(onlyMain);
    struct Case {
        std::string args;
        int code;
        std::string err;
    };
    // A case with an empty err only needs some error text. No case may write to standard output.
    const Case cases[] = {
        {path, 2, "Žádné transformace nejsou zadány!\n"},
        {(dir / "missing.trm").string(), 1, ""},
        {path + " --method 7", 1, ""},
        {path + " extra", 1, ""},
        {"", 1, ""},
    };
    for (const Case& c : cases) {
        const TCliRun r = Check(c.args);
        EXPECT_EQ(r.Code, c.code) << c.args;
        EXPECT_EQ(r.Out, "") << c.args;
        if (!c.err.empty()) {
            EXPECT_EQ(r.Err, c.err) << c.args;
        } else {
            EXPECT_NE(r.Err, "") << c.args;
        }
    }
}
