/*
 * Implements the scene's edits on fixed arrays: vertices live at indices 1..VertexCount and
 * entities at slots 1..EntityCount. Every reset or move keeps a slot's UserProbability unless the
 * caller asks to clear it.
 */
#include "model/scene.h"

namespace tramelo {

void TScene::ResetToStart() { *this = TScene{}; }

void TScene::ResetSlot(int k, bool clearUserProbability)
{
    TEntity& e = Entities[k];
    // Saved first, because TEntity{} sets UserProbability back to 0.
    const float user = e.UserProbability;
    e = TEntity{};
    if (!clearUserProbability) e.UserProbability = user;
}

bool TScene::AddVertex(std::int32_t x, std::int32_t y)
{
    if (VertexCount >= kMaxVertices) return false;
    ++VertexCount;
    VertexX[VertexCount] = x;
    VertexY[VertexCount] = y;
    return true;
}

bool TScene::CopySlot(int from)
{
    if (EntityCount >= kMaxSlots || from < 1 || from > EntityCount) return false;
    // The target slot's own UserProbability survives the copy, so entered probabilities stay tied
    // to slot numbers.
    TEntity& target = Entities[EntityCount + 1];
    const float user = target.UserProbability;
    target = Entities[from];
    target.UserProbability = user;
    ++EntityCount;
    return true;
}

void TScene::DeleteEntity(int k)
{
    if (k < 1 || k > EntityCount) return;
    // user probabilities stay with the slot numbers
    const float user = Entities[k].UserProbability;
    // When k equals EntityCount, the slot copies onto itself and is then reset.
    Entities[k] = Entities[EntityCount];
    Entities[k].UserProbability = user;
    ResetSlot(EntityCount, false);
    --EntityCount;
}

void TScene::NewDocument()
{
    for (int k = 1; k <= EntityCount; ++k) ResetSlot(k, false);
    EntityCount = 0;
    for (int i = 1; i <= VertexCount; ++i) VertexX[i] = VertexY[i] = 0;
    VertexCount = 0;
    DocumentFileName.clear();
}

void TScene::DeleteAllObjects()
{
    for (int k = 1; k <= EntityCount; ++k) ResetSlot(k, true);
    // N becomes 1 even when it was 0, which leaves slot 1 live as the identity.
    EntityCount = 1;
}

void TScene::DeleteAllIncludingMain()
{
    DeleteAllObjects();
    EntityCount = 0;
    for (int i = 1; i <= VertexCount; ++i) VertexX[i] = VertexY[i] = 0;
    VertexCount = 0;
}

}  // namespace tramelo
