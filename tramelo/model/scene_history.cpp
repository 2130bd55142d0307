/*
 * Keeps snapshots of the scene's editable content in a deque, where current_ indexes the state the
 * scene now matches. Record appends after current_, drops the redo states and trims from the
 * front; Undo and Redo move current_ and write that snapshot back. Each state gets a fresh Id, and
 * Modified compares it with the Id that MarkSaved stored.
 */
#include "model/scene_history.h"

#include <algorithm>
#include <bit>

namespace tramelo {

namespace {

// Bitwise, so -0 and +0 differ and a NaN equals an identical NaN, unlike float ==.
bool SameBits(float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }

// Probability is not compared, so a drawing that only rewrites it records no step.
bool SameSlot(const TEntity& a, const TEntity& b)
{
    return a.Color == b.Color && SameBits(a.A11, b.A11) && SameBits(a.A12, b.A12) && SameBits(a.A21, b.A21) &&
           SameBits(a.A22, b.A22) && SameBits(a.TX, b.TX) && SameBits(a.TY, b.TY) &&
           SameBits(a.UserProbability, b.UserProbability);
}

}  // namespace

TSceneContent TSceneContent::Of(const TScene& scene)
{
    TSceneContent c;
    c.VertexCount = scene.VertexCount;
    std::copy(std::begin(scene.VertexX), std::end(scene.VertexX), c.VertexX);
    std::copy(std::begin(scene.VertexY), std::end(scene.VertexY), c.VertexY);
    c.EntityCount = scene.EntityCount;
    std::copy(std::begin(scene.Entities), std::end(scene.Entities), c.Entities);
    return c;
}

void TSceneContent::RestoreInto(TScene& scene) const
{
    scene.VertexCount = VertexCount;
    std::copy(std::begin(VertexX), std::end(VertexX), scene.VertexX);
    std::copy(std::begin(VertexY), std::end(VertexY), scene.VertexY);
    scene.EntityCount = EntityCount;
    std::copy(std::begin(Entities), std::end(Entities), scene.Entities);
}

bool SameContent(const TSceneContent& a, const TSceneContent& b)
{
    if (a.VertexCount != b.VertexCount || a.EntityCount != b.EntityCount) return false;
    // Whole arrays are compared, including entries above the live counts.
    if (!std::equal(std::begin(a.VertexX), std::end(a.VertexX), b.VertexX) ||
        !std::equal(std::begin(a.VertexY), std::end(a.VertexY), b.VertexY))
        return false;
    return std::equal(std::begin(a.Entities), std::end(a.Entities), b.Entities, SameSlot);
}

TSceneHistory::TSceneHistory(const TScene& scene, std::size_t limit) : limit_(std::max<std::size_t>(limit, 1))
{
    Reset(scene);
}

void TSceneHistory::Reset(const TScene& scene)
{
    states_.clear();
    // The base state has an empty name, and nextId_ never restarts, so a reset never reuses an Id.
    states_.push_back({TSceneContent::Of(scene), {}, nextId_++});
    current_ = 0;
    MarkSaved();
}

bool TSceneHistory::Record(const TScene& scene, const std::string& name)
{
    TSceneContent now = TSceneContent::Of(scene);
    // Recording unchanged content returns here, before the redo steps are erased.
    if (SameContent(now, states_[current_].Content)) return false;
    states_.erase(states_.begin() + static_cast<std::ptrdiff_t>(current_) + 1, states_.end());
    states_.push_back({now, name, nextId_++});
    ++current_;
    // the oldest state goes, so memory stays within limit + 1 snapshots
    while (states_.size() > limit_ + 1) {
        states_.pop_front();
        // With limit 1000, at most 1001 states remain, so UndoCount never exceeds 1000.
        --current_;
    }
    return true;
}

// A state's name is the step that led to it, so undo names the current state and redo names the
// next one.
std::string TSceneHistory::UndoName() const { return CanUndo() ? states_[current_].Name : std::string(); }
std::string TSceneHistory::RedoName() const { return CanRedo() ? states_[current_ + 1].Name : std::string(); }

bool TSceneHistory::Undo(TScene& scene)
{
    if (!CanUndo()) return false;
    --current_;
    states_[current_].Content.RestoreInto(scene);
    return true;
}

bool TSceneHistory::Redo(TScene& scene)
{
    if (!CanRedo()) return false;
    ++current_;
    states_[current_].Content.RestoreInto(scene);
    return true;
}

}  // namespace tramelo
