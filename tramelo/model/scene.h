#pragma once
// The program-wide IFS scene: main object, entity slots, display flags,
// calculation settings, output view and file names.
#include <cstdint>
#include <string>

namespace tramelo {

constexpr int kMaxVertices = 200;  // vertices 1..200 of the main object
constexpr int kMaxSlots = 100;     // slots 1..100, slot 1 is the main object's own

// Picture size of the edit and output windows; world origin at (1024, 768).
constexpr int kPictureWidth = 2048;
constexpr int kPictureHeight = 1536;
constexpr int kOriginX = 1024;
constexpr int kOriginY = 768;

struct TEntity {
    std::uint32_t Color = 0;  // 0x00BBGGRR
    float A11 = 1.0f;
    float A12 = 0.0f;
    float A21 = 0.0f;
    float A22 = 1.0f;
    float TX = 0.0f;
    float TY = 0.0f;
    float Probability = 0.0f;
    float UserProbability = 0.0f;
};

struct TSceneSettings {
    bool ShowAxes = false;
    bool ShowGrid = false;
    bool ShowRuler = false;
    bool ShowMainObject = true;
    bool ShowControlPoints = true;
    bool ShowOutlines = true;
    bool ShowResultingIfs = false;
    bool ShowPointNumbers = false;
    bool ShowTransformNumbers = false;
    bool RedrawEditWindow = false;
    bool RedrawOutputWindow = false;
    std::int32_t GridStep = 16;
    std::int32_t MaxIterations = 500;
    std::int32_t StartIterations = 10;
    std::uint8_t ProbabilityMethod = 0;  // 0..6
    std::int32_t ContractionCount = 0;
    std::int32_t ExtractionCount = 0;
    std::int32_t SymmetryCount = 0;
};

// What the last weight computation left behind; normalisation divides by
// WeightSum, and the three main-object measures are kept for the dialogs.
struct TWeightState {
    float RawWeights[kMaxSlots + 1] = {};  // slots 0 and 1 stay 0
    float WeightSum = 0.0f;
    float MainObjectArea = 0.0f;     // S0, 1 in place of 0
    float MainObjectBoxArea = 0.0f;  // B0, 1 in place of 0
    float MainObjectCircle = 0.0f;   // C0 = 2*pi*r0, 1 in place of 0
};

struct TScene {
    std::int32_t VertexCount = 0;
    std::int32_t VertexX[kMaxVertices + 1] = {};  // index 0 never used
    std::int32_t VertexY[kMaxVertices + 1] = {};
    std::int32_t EntityCount = 0;
    TEntity Entities[kMaxSlots + 1];  // slot 0 never used
    TSceneSettings Settings;
    float OutputPanX = 0.0f;
    float OutputPanY = 0.0f;
    float OutputZoom = 1.0f;
    std::string DocumentFileName;
    std::string ExportFileName;
    TWeightState Weights;

    // Program start: everything to its start value.
    void ResetToStart();
    // Slot k to the identity map, colour 0, probability 0; UserProbability
    // is cleared only when asked.
    void ResetSlot(int k, bool clearUserProbability);

    // Append a vertex; refused (false, nothing changed) beyond 200 vertices.
    bool AddVertex(std::int32_t x, std::int32_t y);
    // Copy slot `from` into slot N + 1, keeping that slot's UserProbability;
    // refused (false, nothing changed) when all 100 slots are live.
    bool CopySlot(int from);
    // Delete entity k: slot N moves into slot k (user probabilities stay with
    // the slot numbers), slot N is reset, N decreases.
    void DeleteEntity(int k);

    // New document: slots 1..N to identity (UserProbability kept), N = 0,
    // used vertices to (0, 0), n = 0, no document file name.
    void NewDocument();
    // Delete all objects: slots 1..N to identity with UserProbability 0, N = 1.
    void DeleteAllObjects();
    // ... and the main object too: then N = 0 and no vertices.
    void DeleteAllIncludingMain();
};

}  // namespace tramelo
