/*
 * Builds the texts of the probability grid and of the per-slot editor, and converts between the
 * slider and the user probability. RecomputeProbabilityTable runs weighting, normalisation and
 * class counting in the order they depend on each other. In the grid, entity k goes to row k below
 * the header rows. Slots beyond the last grid row are left out, and rows with no entity stay empty
 * strings.
 */
#include "model/probability_table.h"

#include <algorithm>

#include "model/number_text.h"
#include "model/probabilities.h"
#include "model/rounding.h"

namespace tramelo {

const char* const kProbabilityHeaders[kProbabilityHeaderRows][kProbabilityColumns] = {
    {"Pořadí", "Obsah", "Hodnota", "Pravděpod.", "Pravděpod.", "Absolutní", "Relativní"},
    {"transformace", "objektu", "kontrakce", "vypočtená", "zadaná", "změna", "změna"},
};

namespace {
std::string Real(long double v) { return FormatReal(v, 8, 4); }
}  // namespace

bool CanEditProbabilities(const TScene& scene) { return scene.EntityCount > 1; }

void RecomputeProbabilityTable(TScene& scene)
{
    RecomputeProbabilities(scene);
    NormaliseProbabilities(scene);
    CountClasses(scene);
}

std::vector<std::string> ProbabilityRow(const TScene& scene, int k)
{
    const TEntity& e = scene.Entities[k];
    const long double change = static_cast<long double>(e.UserProbability) - e.Probability;
    // an entity never chosen has no share to compare with
    const long double relative = e.Probability == 0.0f ? 100.0L : change * 100.0L / e.Probability;
    return {FormatInt(k, 3),      Real(ImageArea(scene, k)), Real(AbsoluteDeterminant(scene, k)),
            Real(e.Probability),  Real(e.UserProbability),   Real(change),
            Real(relative) + " %"};
}

std::vector<std::vector<std::string>> ProbabilityGrid(const TScene& scene)
{
    std::vector<std::vector<std::string>> grid(kProbabilityRows, std::vector<std::string>(kProbabilityColumns));
    for (int r = 0; r < kProbabilityHeaderRows; ++r)
        for (int c = 0; c < kProbabilityColumns; ++c) grid[r][c] = kProbabilityHeaders[r][c];
    // Entities that do not fit in kProbabilityRows are dropped instead of overflowing the grid.
    const int lastRow = std::min(scene.EntityCount, kProbabilityRows - 1);
    for (int k = kFirstEntitySlot; k <= lastRow; ++k) grid[k] = ProbabilityRow(scene, k);
    return grid;
}

TProbabilitySlot ProbabilitySlot(const TScene& scene, int s)
{
    const TEntity& e = scene.Entities[s];
    return {FormatInt(s, 3), Real(e.Probability), Real(e.UserProbability), SliderPositionOf(e.UserProbability),
            e.Color};
}

int SliderPositionOf(float userProbability)
{
    const long double p = std::clamp(static_cast<long double>(userProbability), 0.0L, 1.0L);
    // Clamped to 0 to 1, then scaled to 0 to 100. A probability of 0.125 gives 12.5, which
    // half-even rounds to 12.
    return RoundHalfEven(100.0L * p);
}

void SetUserProbabilityFromSlider(TScene& scene, int s, int position)
{
    // Position 37 stores 0.37, rounded to float. The position is not clamped here.
    scene.Entities[s].UserProbability = static_cast<float>(position * 0.01L);
}

// Stops at the first and last slot instead of wrapping around.
int PreviousSlot(int s) { return s > kFirstEntitySlot ? s - 1 : s; }

int NextSlot(const TScene& scene, int s) { return s < scene.EntityCount ? s + 1 : s; }

std::optional<int> SlotOfRow(const TScene& scene, int row)
{
    // Header rows and rows past the last entity belong to no slot.
    if (row < kFirstEntitySlot || row > scene.EntityCount) return std::nullopt;
    return row;
}

}  // namespace tramelo
