#pragma once
// What the check of the transformation set shows: counts, verdict and advice,
// areas and coverage, the extreme contractions and extractions, and a grid of
// every map with its class, image area and both probabilities.  The window
// only copies these texts into its controls.
#include <string>
#include <vector>

#include "model/scene.h"
#include "model/transformation_listing.h"

namespace tramelo {

inline constexpr const char* kCheckCaption = "Kontrola množiny transformací";
inline constexpr int kCheckRows = 100;  // two header rows: slots 99 and 100 have no row
inline constexpr int kCheckColumns = 11;
inline constexpr int kCheckRawColumn = 9;
inline constexpr int kCheckNormalisedColumn = 10;
inline constexpr const char* kNotAvailable = "není";

// The method radio group has no item for user probabilities.
inline constexpr int kCheckMethodItems = 6;
extern const char* const kCheckMethodCaptions[kCheckMethodItems];
// Item of a method, or -1 for user probabilities (the group then keeps its item).
int CheckItemOfMethod(int method);
int MethodOfCheckItem(int item);

// Boxes in the order of the window's controls; each box is named after its
// control so the window can find it.
enum TCheckBoxIndex {
    cbTotal,
    cbContractions,
    cbExtractions,
    cbSymmetries,
    cbStatus,
    cbNote,
    cbMainArea,
    cbAreaSum,
    cbCoverage,
    cbMinArea,
    cbMaxArea,
    cbMeanArea,
    cbMinContractionSlot,
    cbMinContractionValue,
    cbMaxContractionSlot,
    cbMaxContractionValue,
    cbMinExtractionSlot,
    cbMinExtractionValue,
    cbMaxExtractionSlot,
    cbMaxExtractionValue,
    kCheckBoxCount
};
extern const char* const kCheckBoxControls[kCheckBoxCount];
// A pair of boxes shares the label of its row.
extern const char* const kCheckBoxLabels[kCheckBoxCount];

using TTextGrid = std::vector<std::vector<std::string>>;

struct TTransformationCheck {
    int RadioItem = -1;              // -1: leave the radio group as it is
    std::vector<TListingBox> Boxes;  // kCheckBoxCount boxes
    TTextGrid Grid;                  // kCheckRows x kCheckColumns, "" where empty
};

// The advice shown under the verdict of TransformationSetStatus.
const char* TransformationSetNote(const TSceneSettings& counts);

// Recomputes and counts, then fills everything.  Needs N > 1 (the command
// refuses before); floating faults of the measures propagate.
TTransformationCheck FillTransformationCheck(TScene& scene);

// The two probability columns, raw and normalised by the scene's method; run
// again after the method changes.  Leaves the scene normalised.
void FillCheckProbabilities(TScene& scene, TTextGrid& grid);

}  // namespace tramelo
