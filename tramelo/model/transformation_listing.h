#pragma once
// What the listing of all maps shows: four counts, the status of the set and
// a grid of coefficients, probabilities and colours.  The window only copies
// these texts into its controls.
#include <string>
#include <vector>

#include "model/scene.h"

namespace tramelo {

inline constexpr const char* kListingCaption = "Seznam transformací";
inline constexpr const char* kNoTransformationsGiven = "Žádné transformace nejsou zadány!";
inline constexpr int kListingRows = 100;  // header included: slot 100 has no row
inline constexpr int kListingColumns = 9;

struct TListingBox {
    std::string Label;
    std::string Text;
};

struct TTransformationListing {
    std::vector<TListingBox> Boxes;              // Edit1 .. Edit5
    std::vector<std::vector<std::string>> Grid;  // kListingRows x kListingColumns, "" where empty
};

// "množina není IFS!", "velký počet identit!" or "množina je IFS!" by the
// class counts last taken.
const char* TransformationSetStatus(const TSceneSettings& counts);

// The listing can be shown only when there is an entity besides slot 1.
bool CanListTransformations(const TScene& scene);

// Recomputes, normalises and counts, then fills the listing.
TTransformationListing FillTransformationListing(TScene& scene);

}  // namespace tramelo
