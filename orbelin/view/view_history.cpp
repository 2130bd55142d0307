/*
 * Keeps a capped back-and-forward list of fractal views, each with a shared read-only copy of its
 * escape map. Record stores a SnapshotOf the view at position_. Back and Forward move position_
 * and return pointers into entries_, which the next Record or Clear can invalidate. RestoreView
 * rebuilds the fractal from a snapshot.
 */
#include "view/view_history.h"

namespace orbelin {

bool ViewSnapshot::SameView(const ViewSnapshot& o) const
{
    // Limits, map and mapComplete are left out, so recomputing the same region with new limits
    // replaces the current entry instead of adding one.
    return kind == o.kind && mode == o.mode && juliaRe == o.juliaRe && juliaIm == o.juliaIm &&
           savedRegion == o.savedRegion && xMin == o.xMin && xMax == o.xMax && yMin == o.yMin && yMax == o.yMax &&
           dx == o.dx && dy == o.dy;
}

ViewSnapshot SnapshotOf(const MapView& view, bool mapComplete)
{
    const fractal& f = *view.current;
    ViewSnapshot s;
    s.kind = view.kind;
    s.mode = f.mode;
    s.juliaRe = f.juliaRe;
    s.juliaIm = f.juliaIm;
    s.savedRegion = f.savedRegion;
    s.xMin = f.xMin;
    s.xMax = f.xMax;
    s.yMin = f.yMin;
    s.yMax = f.yMax;
    s.dx = f.dx;
    s.dy = f.dy;
    s.maxIter = f.maxIter;
    s.bailout = f.bailout;
    s.map = std::make_shared<const EscapeMap>(f.map);
    s.mapComplete = mapComplete;
    return s;
}

void ViewHistory::Record(const MapView& view, bool mapComplete)
{
    if (!HasFractal(view)) return;
    ViewSnapshot s = SnapshotOf(view, mapComplete);
    // For the same view the entry is overwritten, so a finished recomputation refreshes map and
    // mapComplete without growing the history.
    if (!entries_.empty() && entries_[position_].SameView(s)) {
        entries_[position_] = std::move(s);
        return;
    }
    // With 5 entries at position 2, resize(3) drops entries 3 and 4 before the append.
    if (!entries_.empty()) entries_.resize(position_ + 1);
    entries_.push_back(std::move(s));
    // Each call adds one entry, so one erase keeps the size at 128, and position_ then ends at
    // 127.
    if (entries_.size() > kCapacity) entries_.erase(entries_.begin());
    position_ = entries_.size() - 1;
}

const ViewSnapshot* ViewHistory::Back()
{
    if (!CanGoBack()) return nullptr;
    return &entries_[--position_];
}

const ViewSnapshot* ViewHistory::Forward()
{
    if (!CanGoForward()) return nullptr;
    return &entries_[++position_];
}

void ViewHistory::Clear()
{
    entries_.clear();
    position_ = 0;
}

bool RestoreView(MapView& view, const ViewSnapshot& s)
{
    if (s.kind < 0 || s.kind >= kKindCount) return false;
    std::unique_ptr<fractal> f = CreateFractal(s.kind);
    f->mode = s.mode;
    f->juliaRe = s.juliaRe;
    f->juliaIm = s.juliaIm;
    f->savedRegion = s.savedRegion;
    f->xMin = s.xMin;
    f->xMax = s.xMax;
    f->yMin = s.yMin;
    f->yMax = s.yMax;
    f->dx = s.dx;
    f->dy = s.dy;
    f->maxIter = s.maxIter;
    f->bailout = s.bailout;
    if (s.map) f->map = *s.map;
    view.current = std::move(f);
    view.kind = s.kind;
    view.pointChosen = false;
    // unity keeps its own limits whatever it is given; the others' maps hold
    // only for the limits a computation would use now.
    const bool sameLimits = s.kind == 8 || (s.maxIter == view.iterationSetting && s.bailout == view.bailoutSetting);
    // For example, if the snapshot kept maxIter 500 and view.iterationSetting is now 1000, the
    // result is false and the caller recomputes.
    return s.mapComplete && s.map && sameLimits;
}

}  // namespace orbelin
