/*
 * Tests that FillTransformationListing turns a scene into five summary boxes and a 100-row grid of
 * maps, and that CanListTransformations needs an entity besides the main object. Each scene is
 * built by Scene, which adds four square vertices, leaves slot 1 at its default entity and puts
 * the given maps from slot 2 on. The listing also writes normalised probabilities back into the
 * scene, so scenes passed to it are not const.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/transformation_listing.h"

using namespace tramelo;

namespace {

// Unit square scaled to 100 as the main object, slot 1 the identity.
TScene Scene(const std::vector<TEntity>& entities)
{
    TScene s;
    for (auto [x, y] : {std::pair{0, 0}, {100, 0}, {100, 100}, {0, 100}}) s.AddVertex(x, y);
    s.EntityCount = 1;
    // The pre-increment puts the first map in slot 2, so EntityCount ends at 1 + entities.size().
    // With no maps it stays 1.
    for (const TEntity& e : entities) s.Entities[++s.EntityCount] = e;
    return s;
}

// Sets only the colour, the matrix A11..A22 and the translation TX, TY. Every other TEntity field
// keeps its default.
TEntity Map(float a11, float a12, float a21, float a22, float tx, float ty, std::uint32_t color = 0)
{
    TEntity e;
    e.Color = color, e.A11 = a11, e.A12 = a12, e.A21 = a21, e.A22 = a22, e.TX = tx, e.TY = ty;
    return e;
}

}  // namespace

TEST(TransformationListing, BoxesAndStatus)
{
    struct Case {
        std::vector<TEntity> maps;
        std::vector<std::string> texts;
    };
    // The expected texts follow the classification. Case 1 has slot 1 plus two maps with
    // determinants 0.25 and 0.125, giving 3 maps, 2 contractions, 0 extractions, 1 identity and an
    // IFS. Case 2 gives 1 contraction and 2 identities. Case 3 has det 4 (an extraction) plus a
    // mirror, and the extraction makes it "not IFS" even with two identities. Counts are
    // right-aligned in five characters.
    const Case cases[] = {
        {{Map(0.5f, 0, 0, 0.5f, 0, 0), Map(0.25f, 0, 0, 0.5f, 3, 4)},
         {"    3", "    2", "    0", "    1", "množina je IFS!"}},
        // a mirror image has |det| 1: with slot 1 that makes two identities
        {{Map(0.5f, 0, 0, 0.5f, 0, 0), Map(-1, 0, 0, 1, 0, 0)},
         {"    3", "    1", "    0", "    2", "velký počet identit!"}},
        {{Map(2, 0, 0, 2, 0, 0), Map(-1, 0, 0, 1, 0, 0)}, {"    3", "    0", "    1", "    2", "množina není IFS!"}},
    };
    const std::vector<std::string> labels = {
        "Celkový počet transformací:", "Počet kontrakcí:", "Počet extrakcí:", "Počet symetrií (identit):", "Stav:"};
    for (const Case& c : cases) {
        TScene s = Scene(c.maps);
        const TTransformationListing l = FillTransformationListing(s);
        // The box order is fixed: total, contractions, extractions, identities, status.
        ASSERT_EQ(l.Boxes.size(), 5u);
        for (size_t i = 0; i < 5; ++i) {
            EXPECT_EQ(l.Boxes[i].Label, labels[i]);
            EXPECT_EQ(l.Boxes[i].Text, c.texts[i]) << labels[i];
        }
    }
}

TEST(TransformationListing, GridRows)
{
    // Colour 0xff8000 is 255·65536 + 128·256 = 16744448, and the grid writes it in decimal. Slot 3
    // scales by 2, so it is an extraction.
    TScene s = Scene({Map(0.5f, -0.25f, 0.125f, 0.5f, -123.456f, 98765.4375f, 0xff8000), Map(2, 0, 0, 2, 0, 0)});
    const TTransformationListing l = FillTransformationListing(s);
    // The grid always has 100 rows, a header plus 99 slot rows, whatever EntityCount is.
    ASSERT_EQ(l.Grid.size(), 100u);
    using Row = std::vector<std::string>;
    EXPECT_EQ(l.Grid[0], (Row{"Pořadí", "A11", "A12", "A21", "A22", "TX", "TY", "PRAVD", "BARVA"}));
    // Numbers use eight characters with four decimals. Slot 1 gets probability 0 and colour 0.
    EXPECT_EQ(l.Grid[1],
              (Row{"1", "  1.0000", "  0.0000", "  0.0000", "  1.0000", "  0.0000", "  0.0000", "  0.0000", "0"}));
    // the only contraction takes all the probability; the field grows for wide numbers
    EXPECT_EQ(l.Grid[2], (Row{"2", "  0.5000", " -0.2500", "  0.1250", "  0.5000", "-123.4560", "98765.4375",
                              "  1.0000", "16744448"}));
    // The extraction in slot 3 gets no probability.
    EXPECT_EQ(l.Grid[3][7], "  0.0000");
    // A row past EntityCount holds nine empty strings.
    EXPECT_EQ(l.Grid[4], Row(9));
    EXPECT_EQ(s.Entities[2].Probability, 1.0f);  // normalised in the scene as well
}

TEST(TransformationListing, FullTableHasNoRowForSlot100)
{
    // Slot 1 plus kMaxSlots − 1 maps fills every slot. The total box counts all 100, but the grid
    // stops at slot 99.
    TScene s = Scene(std::vector<TEntity>(kMaxSlots - 1, Map(0.5f, 0, 0, 0.5f, 0, 0)));
    const TTransformationListing l = FillTransformationListing(s);
    ASSERT_EQ(l.Grid.size(), 100u);
    EXPECT_EQ(l.Grid[99][0], "99");
    EXPECT_EQ(l.Boxes[0].Text, "  100");
}

TEST(TransformationListing, OnlyWithAnEntityBesidesTheMainObject)
{
    // A default scene has no main object, and Scene({}) has only the main object. Both refuse,
    // while one extra map allows the listing.
    EXPECT_FALSE(CanListTransformations(TScene{}));
    EXPECT_FALSE(CanListTransformations(Scene({})));
    EXPECT_TRUE(CanListTransformations(Scene({Map(0.5f, 0, 0, 0.5f, 0, 0)})));
}
