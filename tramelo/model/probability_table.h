#pragma once
// What the probability dialog shows and edits: the table of computed and
// entered probabilities, the panel of the selected entity and the slider of
// its entered probability.  The window only copies these texts.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/scene.h"

namespace tramelo {

inline constexpr const char* kProbabilityCaption = "Tabulka pravděpodobností jednotlivých transformací";
inline constexpr const char* kNoTransformationGiven = "Žádná transformace není zadána!";
inline constexpr int kProbabilityRows = 100;  // the two header rows included: slot 100 has no row
inline constexpr int kProbabilityColumns = 7;
inline constexpr int kProbabilityHeaderRows = 2;
inline constexpr int kFirstEntitySlot = 2;

// Row 0 and row 1 of the table.
extern const char* const kProbabilityHeaders[kProbabilityHeaderRows][kProbabilityColumns];

// The dialog opens only when there is an entity besides slot 1.
bool CanEditProbabilities(const TScene& scene);

// Recompute, normalise and count, as the dialog does on opening, on a change
// of method and on "Přepoče&t".
void RecomputeProbabilityTable(TScene& scene);

// The seven cells of entity k's row: number, image area, |det|, computed and
// entered probability, their difference and the relative change in per cent.
std::vector<std::string> ProbabilityRow(const TScene& scene, int k);
// Every cell of the table: headers, rows 2..N (as far as the table reaches), "" elsewhere.
std::vector<std::vector<std::string>> ProbabilityGrid(const TScene& scene);

// The panel of the selected entity.
struct TProbabilitySlot {
    std::string Number;    // Edit1
    std::string Computed;  // Edit2
    std::string User;      // Edit3
    int SliderPosition = 0;
    std::uint32_t Color = 0;
};
TProbabilitySlot ProbabilitySlot(const TScene& scene, int s);

// The slider shows the entered probability in hundredths, limited to 0..1;
// setting it so never writes anything.
int SliderPositionOf(float userProbability);
// The person moved the slider of entity s.
void SetUserProbabilityFromSlider(TScene& scene, int s, int position);

// Moving the selection: previous, next, and a click on a grid row (nothing
// for the header rows and rows without an entity).
int PreviousSlot(int s);
int NextSlot(const TScene& scene, int s);
std::optional<int> SlotOfRow(const TScene& scene, int row);

}  // namespace tramelo
