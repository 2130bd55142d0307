/*
 * Builds the text of the transformation-set check from a scene. It recomputes probabilities and
 * class counts, then fills twenty labelled boxes with the counts, verdict, advice, area statistics
 * and extreme contractions and extractions. It also fills a grid of two header rows followed by
 * one row per slot. FillTransformationCheck calls FillCheckProbabilities last; that function
 * recomputes the probabilities, writes the raw column, then normalises and writes the normalised
 * column, so the scene is left normalised. The radio item maps between probability methods and six
 * captions: pmUniform takes the last item and pmUser takes none.
 */
#include "model/transformation_check.h"

#include <algorithm>

#include "model/number_text.h"
#include "model/probabilities.h"

namespace tramelo {

const char* const kCheckMethodCaptions[kCheckMethodItems] = {
    "hodnoty kontrakce",
    "poměru obsahů",
    "poměru opsaných obdélníků",
    "poměru opsaných kružnic",
    "poměru transformovaých úseček",
    "uniformího rozdělení",
};

// Indexed by TCheckBoxIndex, in step with kCheckBoxLabels. The control names are not in numeric
// order, so an entry must move together with its label and its enum member.
const char* const kCheckBoxControls[kCheckBoxCount] = {
    "Edit1",  "Edit2",  "Edit3", "Edit4",  "Edit5",  "Memo1",  "Edit6",  "Edit7",  "Edit8",  "Edit17",
    "Edit18", "Edit19", "Edit9", "Edit10", "Edit12", "Edit11", "Edit14", "Edit13", "Edit16", "Edit15",
};

const char* const kCheckBoxLabels[kCheckBoxCount] = {
    "Celkový počet tranformací:",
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
    "Největší extrakce:",
};

// Any method other than pmUser and pmUniform is used as its own item number, so those methods must
// be numbered like the captions. MethodOfCheckItem undoes this for every item.
int CheckItemOfMethod(int method)
{
    if (method == pmUser) return -1;
    return method == pmUniform ? kCheckMethodItems - 1 : method;
}

int MethodOfCheckItem(int item) { return item == kCheckMethodItems - 1 ? pmUniform : item; }

// Checks extractions before identities, in the same order as TransformationSetStatus, so the
// advice matches the verdict. For example, one extraction together with two identities gets the
// extraction advice.
const char* TransformationSetNote(const TSceneSettings& counts)
{
    if (counts.ExtractionCount >= 1) return "vymažte nebo upravte ty objekty, které jsou větší než základní objekt.";
    if (counts.SymmetryCount >= 2)
        return "velký počet identit není vhodný, protože při vykreslování výsledného fraktálu se pomaleji "
               "dosáhne atraktoru.";
    return "Množina zadaných transformací tvoří IFS a pomocí nich lze vytvořit fraktál (množina má atraktor).";
}

namespace {

std::string Real(long double v) { return FormatReal(v, 8, 4); }

// Smallest and largest value of one class with their slots.  The first map
// of the class sets both, so a value beyond any start value is still found;
// ties keep the earlier slot.
struct TExtremes {
    int MinSlot = 0, MaxSlot = 0;
    float Min = 0, Max = 0;

    // Slot 0 means "unset" because slots start at 1. For example, values 0.5, 0.2 and 0.5 at slots
    // 2, 3 and 4 give Min 0.2 at slot 3 and Max 0.5 at slot 2, because an equal value does not
    // replace.
    void Take(int slot, float t)
    {
        if (MinSlot == 0 || t < Min) MinSlot = slot, Min = t;
        if (MaxSlot == 0 || t > Max) MaxSlot = slot, Max = t;
    }
};

// A zero slot means the class had no map, so both the slot box and the value box show
// kNotAvailable rather than a zero.
void PutPair(std::vector<TListingBox>& boxes, int slotBox, int valueBox, int slot, float value)
{
    boxes[slotBox].Text = slot ? FormatInt(slot, 4) : kNotAvailable;
    boxes[valueBox].Text = slot ? Real(value) : kNotAvailable;
}

}  // namespace

TTransformationCheck FillTransformationCheck(TScene& scene)
{
    TTransformationCheck check;
    check.RadioItem = CheckItemOfMethod(scene.Settings.ProbabilityMethod);

    TTextGrid& grid = check.Grid;
    grid.assign(kCheckRows, std::vector<std::string>(kCheckColumns));
    grid[0] = {"Pořadí", "Matice", "A", "", "", "Matice", "B", "Typ", "Plocha", "Pravd.", "Pravd."};
    grid[1] = {"transf.", "a11", "a12", "a21", "a22", "tx", "ty", "transf.", "objektu", "vypočtená", "normovaná"};

    // CountClasses refreshes the Settings counts that the boxes and the note read below. n
    // includes slot 1, the main object.
    RecomputeProbabilities(scene);
    CountClasses(scene);
    const TSceneSettings& s = scene.Settings;
    const int n = scene.EntityCount;

    std::vector<TListingBox>& boxes = check.Boxes;
    // Pushed in label order so that a box's index equals its TCheckBoxIndex. Each pair row gets
    // the same label twice.
    for (const char* label : kCheckBoxLabels) boxes.push_back({label, ""});
    boxes[cbTotal].Text = FormatInt(n, 5);
    boxes[cbContractions].Text = FormatInt(s.ContractionCount, 5);
    boxes[cbExtractions].Text = FormatInt(s.ExtractionCount, 5);
    boxes[cbSymmetries].Text = FormatInt(s.SymmetryCount, 5);
    boxes[cbStatus].Text = TransformationSetStatus(s);
    boxes[cbNote].Text = TransformationSetNote(s);

    TExtremes contractions, extractions;
    long double areaSum = 0;
    // The first entity sets both, as for the extremes: an image larger than
    // the whole picture is still reported as the smallest when it is the only one.
    float minArea = 0, maxArea = 0;
    // Every slot is classified and listed, but the area sum and the area extremes start at slot 2,
    // which leaves the main object out.
    for (int i = 1; i <= n; ++i) {
        const float t = AbsoluteDeterminant(scene, i);
        const int kind = Classify(scene, i);
        if (kind < 0) contractions.Take(i, t);
        if (kind > 0) extractions.Take(i, t);
        const float area = ImageArea(scene, i);
        if (i >= 2) {
            areaSum += area;
            // Slot 2 seeds minArea so that a large first area is not hidden by the starting 0.
            if (i == 2 || area < minArea) minArea = area;
            if (area > maxArea) maxArea = area;
        }
        // Slot i sits in grid row i + 1 because rows 0 and 1 are headers. Slots 99 and above still
        // enter the statistics but get no row.
        if (i + 1 >= kCheckRows) continue;
        const TEntity& e = scene.Entities[i];
        std::vector<std::string>& row = grid[i + 1];
        row[0] = FormatInt(i, 4);
        row[1] = Real(e.A11), row[2] = Real(e.A12), row[3] = Real(e.A21);
        row[4] = Real(e.A22), row[5] = Real(e.TX), row[6] = Real(e.TY);
        // The sign of Classify picks the class: negative is a contraction, positive an extraction,
        // and zero an identity.
        row[7] = kind < 0 ? "kontrakce" : kind > 0 ? "extrakce" : "identita";
        row[8] = Real(area);
    }

    const float mainArea = MainObjectArea(scene);
    boxes[cbMainArea].Text = Real(mainArea);
    boxes[cbAreaSum].Text = Real(areaSum);
    // Coverage is the percentage of the main area; for example, 37468.002 / 40000 gives 93.67%. A
    // zero main area shows 0% without dividing.
    boxes[cbCoverage].Text = mainArea != 0 ? FormatReal(100 * areaSum / mainArea, 5, 2) + "%" : "0%";
    boxes[cbMinArea].Text = Real(minArea);
    boxes[cbMaxArea].Text = Real(maxArea);
    // Divides by n - 1, the number of maps besides slot 1; in the fern, 37468.002 / 4 = 9367.0005.
    boxes[cbMeanArea].Text = Real(n > 1 ? areaSum / (n - 1) : 0);  // the command refuses n <= 1 before
    PutPair(boxes, cbMinContractionSlot, cbMinContractionValue, contractions.MinSlot, contractions.Min);
    PutPair(boxes, cbMaxContractionSlot, cbMaxContractionValue, contractions.MaxSlot, contractions.Max);
    PutPair(boxes, cbMinExtractionSlot, cbMinExtractionValue, extractions.MinSlot, extractions.Min);
    PutPair(boxes, cbMaxExtractionSlot, cbMaxExtractionValue, extractions.MaxSlot, extractions.Max);

    // Runs last because it recomputes and normalises probabilities in place after the rows above
    // are written.
    FillCheckProbabilities(scene, grid);
    return check;
}

void FillCheckProbabilities(TScene& scene, TTextGrid& grid)
{
    // Slot k is in grid row k + 1, so the last row used is EntityCount + 1, capped at 99. Slot 1's
    // row shows the words "základní objekt" across both columns instead of values.
    const int lastRow = std::min(scene.EntityCount + 1, kCheckRows - 1);
    if (lastRow >= 2) grid[2][kCheckRawColumn] = "základní", grid[2][kCheckNormalisedColumn] = "objekt";
    // The raw values must be written before NormaliseProbabilities changes them. Both loops cover
    // slots 2 up to lastRow - 1, that is grid rows 3 to lastRow.
    RecomputeProbabilities(scene);
    for (int k = 2; k + 1 <= lastRow; ++k) grid[k + 1][kCheckRawColumn] = Real(scene.Entities[k].Probability);
    NormaliseProbabilities(scene);
    for (int k = 2; k + 1 <= lastRow; ++k) grid[k + 1][kCheckNormalisedColumn] = Real(scene.Entities[k].Probability);
}

}  // namespace tramelo
