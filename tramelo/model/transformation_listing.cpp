/*
 * Builds the text of the transformation listing. On the scene itself it recomputes and normalises
 * probabilities and counts classes, then fills five labelled boxes and a grid of one header row
 * plus one row per slot. TransformationSetStatus also supplies the verdict that the check window
 * shows.
 */
#include "model/transformation_listing.h"

#include <algorithm>

#include "model/number_text.h"
#include "model/probabilities.h"

namespace tramelo {

const char* TransformationSetStatus(const TSceneSettings& counts)
{
    // Extractions win over identities: a single extraction makes the set "not IFS" whatever the
    // identity count. Two or more identities without any extraction give the warning instead.
    if (counts.ExtractionCount >= 1) return "množina není IFS!";
    if (counts.SymmetryCount >= 2) return "velký počet identit!";
    return "množina je IFS!";
}

bool CanListTransformations(const TScene& scene) { return scene.EntityCount > 1; }

TTransformationListing FillTransformationListing(TScene& scene)
{
    RecomputeProbabilities(scene);
    NormaliseProbabilities(scene);
    CountClasses(scene);

    const TSceneSettings& s = scene.Settings;
    TTransformationListing listing;
    listing.Boxes = {
        {"Celkový počet transformací:", FormatInt(scene.EntityCount, 5)},
        {"Počet kontrakcí:", FormatInt(s.ContractionCount, 5)},
        {"Počet extrakcí:", FormatInt(s.ExtractionCount, 5)},
        {"Počet symetrií (identit):", FormatInt(s.SymmetryCount, 5)},
        {"Stav:", TransformationSetStatus(s)},
    };

    listing.Grid.assign(kListingRows, std::vector<std::string>(kListingColumns));
    listing.Grid[0] = {"Pořadí", "A11", "A12", "A21", "A22", "TX", "TY", "PRAVD", "BARVA"};
    auto real = [](float v) { return FormatReal(v, 8, 4); };
    // Slot k sits in row k because only row 0 is a header. Slots above 99 show only in the counts.
    const int lastRow = std::min(scene.EntityCount, kListingRows - 1);
    for (int k = 1; k <= lastRow; ++k) {
        const TEntity& e = scene.Entities[k];
        listing.Grid[k] = {FormatInt(k),
                           real(e.A11),
                           real(e.A12),
                           real(e.A21),
                           real(e.A22),
                           real(e.TX),
                           real(e.TY),
                           real(e.Probability),
                           FormatInt(static_cast<std::int32_t>(e.Color))};  // signed, as the document has it
    }
    return listing;
}

}  // namespace tramelo
