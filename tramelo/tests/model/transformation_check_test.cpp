/*
 * Tests FillTransformationCheck, which builds the check dialog's labelled boxes and per-slot grid
 * from a scene. It reports counts of each kind of map, an IFS status and note, area statistics
 * relative to the main object, the smallest and largest contractions and extractions, and computed
 * and normalised probability columns. The same call writes the normalised probabilities back into
 * the scene. FillCheckProbabilities refills only the two probability columns after a method
 * change, and CheckItemOfMethod and MethodOfCheckItem map between methods and radio items. Scenes
 * use a 100 x 100 square main object in slot 1.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/probabilities.h"
#include "model/transformation_check.h"

using namespace tramelo;

namespace {

// A 100 x 100 square as the main object (area 10000), slot 1 the identity.
TScene Scene(const std::vector<TEntity>& entities)
{
    TScene s;
    for (auto [x, y] : {std::pair{0, 0}, {100, 0}, {100, 100}, {0, 100}}) s.AddVertex(x, y);
    s.EntityCount = 1;
    for (const TEntity& e : entities) s.Entities[++s.EntityCount] = e;
    return s;
}

// The check classifies a map by |a11·a22 - a12·a21|: Map(0.5, -0.5) reports 0.25, and the mirror
// Map(-1, 1) counts as an identity.
TEntity Map(float a11, float a22, float tx = 0, float ty = 0, float a12 = 0, float a21 = 0)
{
    TEntity e;
    e.A11 = a11, e.A12 = a12, e.A21 = a21, e.A22 = a22, e.TX = tx, e.TY = ty;
    return e;
}

std::vector<std::string> Texts(const TTransformationCheck& c)
{
    std::vector<std::string> texts;
    // Collects the box texts in box order.
    for (const TListingBox& b : c.Boxes) texts.push_back(b.Text);
    return texts;
}

using Row = std::vector<std::string>;

}  // namespace

TEST(TransformationCheck, TwoContractions)
{
    // The two maps have factors 0.25 and 0.125, giving areas 2500 and 1250. Their sum is 3750,
    // coverage is 3750 / 10000 = 37.50 %, and the mean is 1875; slot 1 is left out of the area
    // figures. The normalised probabilities are 0.25 / 0.375 = 0.6667 and 0.125 / 0.375 = 0.3333.
    TScene s = Scene({Map(0.5f, 0.5f, 50, -25.5f), Map(0.25f, 0.5f)});
    const TTransformationCheck c = FillTransformationCheck(s);

    ASSERT_EQ(c.Boxes.size(), size_t(kCheckBoxCount));
    const std::vector<std::string> labels = {"Celkový počet tranformací:",
                                             "Počet kontrakcí:",
                                             "Počet extrakcí:",
                                             "Počet symetrií (identit):",
                                             "Stav transformací:",
                                             "Poznámka:",
                                             "Plocha základního objektu:",
                                             "Součet ploch všech transformací:",
                                             "Pokrytí základního objektu:",
                                             "Minimální plocha transformace:",
                                             "Maximální plocha transformace:",
                                             "Průměrná plocha transformace:",
                                             "Nejmenší kontrakce:",
                                             "Nejmenší kontrakce:",
                                             "Největší kontrakce:",
                                             "Největší kontrakce:",
                                             "Nejmenší extrakce:",
                                             "Nejmenší extrakce:",
                                             "Největší extrakce:",
                                             "Největší extrakce:"};
    // Labels repeat in pairs because each slot box and its value box share a label, so the failure
    // message names the control by its index.
    for (int i = 0; i < kCheckBoxCount; ++i) EXPECT_EQ(c.Boxes[i].Label, labels[i]) << kCheckBoxControls[i];
    // NOLINTBEGIN(bugprone-suspicious-missing-comma): the note is written as two literals
    EXPECT_EQ(Texts(c), (std::vector<std::string>{
                            "    3",
                            "    2",
                            "    0",
                            "    1",
                            "množina je IFS!",
                            "Množina zadaných transformací tvoří IFS a pomocí nich lze vytvořit fraktál (množina má "
                            "atraktor).",
                            "10000.0000",
                            "3750.0000",
                            "37.50%",
                            "1250.0000",
                            "2500.0000",
                            "1875.0000",
                            "   3",
                            "  0.1250",
                            "   2",
                            "  0.2500",
                            "není",
                            "není",
                            "není",
                            "není"}));
    // NOLINTEND(bugprone-suspicious-missing-comma)

    ASSERT_EQ(c.Grid.size(), size_t(kCheckRows));
    EXPECT_EQ(c.Grid[0], (Row{"Pořadí", "Matice", "A", "", "", "Matice", "B", "Typ", "Plocha", "Pravd.", "Pravd."}));
    EXPECT_EQ(c.Grid[1],
              (Row{"transf.", "a11", "a12", "a21", "a22", "tx", "ty", "transf.", "objektu", "vypočtená", "normovaná"}));
    // Row 2 shows slot 1, whose probability cells hold text instead of numbers.
    EXPECT_EQ(c.Grid[2], (Row{"   1", "  1.0000", "  0.0000", "  0.0000", "  1.0000", "  0.0000", "  0.0000",
                              "identita", "10000.0000", "základní", "objekt"}));
    EXPECT_EQ(c.Grid[3], (Row{"   2", "  0.5000", "  0.0000", "  0.0000", "  0.5000", " 50.0000", "-25.5000",
                              "kontrakce", "2500.0000", "  0.2500", "  0.6667"}));
    EXPECT_EQ(c.Grid[4][8], "1250.0000");
    EXPECT_EQ(c.Grid[4][10], "  0.3333");
    // Row 5 would be slot 4, so it is blank with only three slots.
    EXPECT_EQ(c.Grid[5], Row(kCheckColumns));
    EXPECT_EQ(c.RadioItem, 0);
    // FillTransformationCheck writes the normalised probabilities back into the scene as well as
    // filling the dialog.
    EXPECT_FLOAT_EQ(s.Entities[2].Probability, 2.0f / 3.0f);  // the scene keeps the normalised values
}

TEST(TransformationCheck, StatusNoteAndMissingClasses)
{
    struct Case {
        const char* what;
        std::vector<TEntity> maps;
        std::string status, note;
        std::vector<std::string> extremes;  // Edit9, 10, 12, 11, 14, 13, 16, 15
    };
    // With a mirror image there are two identities. Equal factors keep the lower slot, so slot 2
    // is both the smallest and largest contraction and slot 4 both extremes among the extractions.
    // Factors of 1600 and 2500 are still found as the extraction extremes.
    const Case cases[] = {
        {"one extraction, no contraction",
         {Map(2, 2)},
         "množina není IFS!",
         "vymažte nebo upravte ty objekty, které jsou větší než základní objekt.",
         {"není", "není", "není", "není", "   2", "  4.0000", "   2", "  4.0000"}},
        {"a mirror image is a second identity",
         {Map(-1, 1)},
         "velký počet identit!",
         "velký počet identit není vhodný, protože při vykreslování výsledného fraktálu se pomaleji dosáhne "
         "atraktoru.",
         {"není", "není", "není", "není", "není", "není", "není", "není"}},
        {"equal contractions report the lower slot",
         {Map(0.5f, 0.5f), Map(0.5f, -0.5f), Map(3, 1), Map(1, 3)},
         "množina není IFS!",
         "vymažte nebo upravte ty objekty, které jsou větší než základní objekt.",
         {"   2", "  0.2500", "   2", "  0.2500", "   4", "  3.0000", "   4", "  3.0000"}},
        // beyond the start values of a plain running minimum: still found
        {"extraction larger than a thousand",
         {Map(40, 40), Map(50, 50)},
         "množina není IFS!",
         "vymažte nebo upravte ty objekty, které jsou větší než základní objekt.",
         {"není", "není", "není", "není", "   2", "1600.0000", "   3", "2500.0000"}},
    };
    for (const Case& k : cases) {
        TScene s = Scene(k.maps);
        const TTransformationCheck c = FillTransformationCheck(s);
        EXPECT_EQ(c.Boxes[cbStatus].Text, k.status) << k.what;
        EXPECT_EQ(c.Boxes[cbNote].Text, k.note) << k.what;
        std::vector<std::string> extremes;
        // The eight extreme boxes run consecutively from cbMinContractionSlot to
        // cbMaxExtractionValue.
        for (int i = cbMinContractionSlot; i <= cbMaxExtractionValue; ++i) extremes.push_back(c.Boxes[i].Text);
        EXPECT_EQ(extremes, k.extremes) << k.what;
    }
}

TEST(TransformationCheck, AreasOfHugeImagesAndFlatMainObject)
{
    // both images are larger than the whole picture: the smallest is still the smaller one
    TScene big = Scene({Map(40, 40), Map(50, 50)});
    TTransformationCheck c = FillTransformationCheck(big);
    // Areas are 40² · 10000 and 50² · 10000. Coverage is their sum, 41000000, over 10000, which is
    // 410000 %.
    EXPECT_EQ(c.Boxes[cbMinArea].Text, "16000000.0000");
    EXPECT_EQ(c.Boxes[cbMaxArea].Text, "25000000.0000");
    EXPECT_EQ(c.Boxes[cbCoverage].Text, "410000.00%");

    TScene flat = Scene({Map(0.5f, 0.5f)});
    flat.VertexCount = 0;
    // Three collinear vertices give a main object of area 0. Coverage then shows as "0%" and the
    // mean area as 0 instead of dividing by zero.
    for (auto [x, y] : {std::pair{0, 0}, {100, 0}, {50, 0}}) flat.AddVertex(x, y);
    c = FillTransformationCheck(flat);
    EXPECT_EQ(c.Boxes[cbMainArea].Text, "  0.0000");
    EXPECT_EQ(c.Boxes[cbCoverage].Text, "0%");
    EXPECT_EQ(c.Boxes[cbMeanArea].Text, "  0.0000");
}

TEST(TransformationCheck, SlotsBeyondTheGridStillCount)
{
    std::vector<TEntity> maps(kMaxSlots - 1, Map(0.5f, 0.5f));
    // Slots 2..99 hold 98 maps of area 2500 and slot 100 holds one of area 100, for a sum of 98 ·
    // 2500 + 100 = 245100.
    maps.back() = Map(0.1f, 0.1f);  // slot 100: the smallest contraction and area
    TScene s = Scene(maps);
    const TTransformationCheck c = FillTransformationCheck(s);
    ASSERT_EQ(c.Grid.size(), size_t(kCheckRows));
    // Row r shows slot r - 1, so the grid ends at slot 98, yet slots 99 and 100 still count in
    // every box.
    EXPECT_EQ(c.Grid[99][0], "  98");
    EXPECT_EQ(c.Boxes[cbTotal].Text, "  100");
    EXPECT_EQ(c.Boxes[cbContractions].Text, "   99");
    EXPECT_EQ(c.Boxes[cbMinContractionSlot].Text, " 100");
    EXPECT_EQ(c.Boxes[cbMinContractionValue].Text, "  0.0100");
    EXPECT_EQ(c.Boxes[cbMinArea].Text, "100.0000");
    EXPECT_EQ(c.Boxes[cbAreaSum].Text, "245100.0000");
}

TEST(TransformationCheck, MethodItemsAndProbabilityColumns)
{
    struct Case {
        int method, item;
    };
    // Methods 0..4 match items 0..4, method 5 has no item (-1), and method 6 is item 5.
    // MethodOfCheckItem reverses the mapping for each item that exists.
    for (const Case c : {Case{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, -1}, {6, 5}}) {
        EXPECT_EQ(CheckItemOfMethod(c.method), c.item) << c.method;
        if (c.item >= 0) {
            EXPECT_EQ(MethodOfCheckItem(c.item), c.method) << c.item;
        }
    }

    // user probabilities: the raw column shows them as entered, whatever the class
    TScene s = Scene({Map(0.5f, 0.5f), Map(0.25f, 0.25f), Map(2, 2)});
    s.Entities[2].UserProbability = 0.3f;
    s.Entities[3].UserProbability = 0.1f;
    s.Entities[4].UserProbability = 0.4f;
    s.Settings.ProbabilityMethod = pmUser;
    TTransformationCheck c = FillTransformationCheck(s);
    // The user method has no radio item here, so RadioItem is -1.
    EXPECT_EQ(c.RadioItem, -1);
    EXPECT_EQ(c.Grid[3][kCheckRawColumn], "  0.3000");
    EXPECT_EQ(c.Grid[5][kCheckRawColumn], "  0.4000");
    // The entries are normalised over all three maps, extraction included: 0.3 / 0.8 = 0.375 and
    // 0.4 / 0.8 = 0.5.
    EXPECT_EQ(c.Grid[3][kCheckNormalisedColumn], "  0.3750");
    EXPECT_EQ(c.Grid[5][kCheckNormalisedColumn], "  0.5000");

    // a method change refills only the two columns
    s.Settings.ProbabilityMethod = pmUniform;
    // After the switch to uniform, the raw column is 1/3 for a contraction and 0 for the
    // extraction, the normalised column divides by their sum 0.6667 to give 0.5, and slot 1's text
    // cell is left as it was.
    FillCheckProbabilities(s, c.Grid);
    EXPECT_EQ(c.Grid[3][kCheckRawColumn], "  0.3333");
    EXPECT_EQ(c.Grid[5][kCheckRawColumn], "  0.0000");
    EXPECT_EQ(c.Grid[4][kCheckNormalisedColumn], "  0.5000");
    EXPECT_EQ(c.Grid[2][kCheckRawColumn], "základní");
}
