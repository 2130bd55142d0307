#pragma once
// The history of views for "Zpět" and "Vpřed": each entry is one view of the
// plane (kind, form, Julia parameter, region) with the map computed for it,
// so going back shows that map again without computing when it still holds.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "view/map_view.h"

namespace orbelin {

struct ViewSnapshot {
    int kind = kNoFractal;
    std::uint8_t mode = 0;
    double juliaRe = 0.0;
    double juliaIm = 0.0;
    std::array<double, 4> savedRegion{};
    double xMin = 0.0, xMax = 0.0, yMin = 0.0, yMax = 0.0, dx = 0.0, dy = 0.0;
    std::int32_t maxIter = 0;  // the limits the kept map was computed with
    std::int32_t bailout = 0;
    std::shared_ptr<const EscapeMap> map;
    bool mapComplete = false;  // false after "Přerušit": going back computes it again

    bool SameView(const ViewSnapshot& other) const;
};

ViewSnapshot SnapshotOf(const MapView& view, bool mapComplete);

class ViewHistory {
public:
    static constexpr std::size_t kCapacity = 128;  // the oldest entries go first

    // The view now shown: a new entry after the current one (the entries
    // ahead of it are dropped), or the current entry's map refreshed when the
    // view is the same.  Nothing without a fractal.
    void Record(const MapView& view, bool mapComplete);
    bool CanGoBack() const { return position_ > 0; }
    bool CanGoForward() const { return position_ + 1 < entries_.size(); }
    // The entry moved to, or nullptr at either end.
    const ViewSnapshot* Back();
    const ViewSnapshot* Forward();
    std::size_t Size() const { return entries_.size(); }
    std::size_t Position() const { return position_; }
    void Clear();

private:
    std::vector<ViewSnapshot> entries_;
    std::size_t position_ = 0;
};

// Makes the snapshot's view the current one (a new object of its kind; the
// point is no longer chosen).  True when its kept map is shown as it is;
// false when the caller must compute the map (it was interrupted, or the
// limits changed since).
bool RestoreView(MapView& view, const ViewSnapshot& snapshot);

}  // namespace orbelin
