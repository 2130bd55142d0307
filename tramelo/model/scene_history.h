#pragma once
// The undo history of the scene: a bounded list of snapshots of what the
// person edits (the main object and every slot), with the name of the step
// that led to each.  The windows record after every command and every click;
// a command that changed nothing records nothing.  The history also knows
// which state was last saved, so "modified" is simply "not that state".
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>

#include "model/scene.h"

namespace tramelo {

// Steps that can be undone; one more state (the oldest) is kept as their base.
constexpr std::size_t kHistoryLimit = 1000;

// The part of the scene a step gives back.  Slots and vertices above the
// live counts are kept too: a later copy or load can bring them back.
// Settings, the output view and the file names are not edits of the scene.
struct TSceneContent {
    std::int32_t VertexCount = 0;
    std::int32_t VertexX[kMaxVertices + 1] = {};
    std::int32_t VertexY[kMaxVertices + 1] = {};
    std::int32_t EntityCount = 0;
    TEntity Entities[kMaxSlots + 1];

    static TSceneContent Of(const TScene& scene);
    void RestoreInto(TScene& scene) const;
};

// Equal bit for bit; the computed probability is left out, since every
// drawing overwrites it and a drawing is no edit.
bool SameContent(const TSceneContent& a, const TSceneContent& b);

class TSceneHistory {
public:
    explicit TSceneHistory(const TScene& scene, std::size_t limit = kHistoryLimit);

    // Forgets every step; the scene as it is becomes the saved base.
    void Reset(const TScene& scene);
    // One step named `name` when the scene differs from the current state;
    // the steps that could be redone are dropped.  False when nothing changed.
    bool Record(const TScene& scene, const std::string& name);

    bool CanUndo() const { return current_ > 0; }
    bool CanRedo() const { return current_ + 1 < states_.size(); }
    // The step an undo or a redo would take back or do again; empty when none.
    std::string UndoName() const;
    std::string RedoName() const;
    std::size_t UndoCount() const { return current_; }
    std::size_t RedoCount() const { return states_.size() - 1 - current_; }

    // Writes the previous or next state into the scene; false when there is none.
    bool Undo(TScene& scene);
    bool Redo(TScene& scene);

    // The current state is what the document file now holds (save, open, new).
    void MarkSaved() { savedId_ = states_[current_].Id; }
    bool Modified() const { return states_[current_].Id != savedId_; }

private:
    struct TState {
        TSceneContent Content;
        std::string Name;  // the step that led here
        std::uint64_t Id = 0;
    };

    std::deque<TState> states_;
    std::size_t current_ = 0;
    std::size_t limit_;
    std::uint64_t nextId_ = 1;
    std::uint64_t savedId_ = 0;
};

}  // namespace tramelo
