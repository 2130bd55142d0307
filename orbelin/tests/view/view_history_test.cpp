/*
 * Tests the view history. Stepping back and forward restores each recorded view, and reuses its
 * map only when that map was computed to its end under the same limits. A new view recorded after
 * going back drops the entries ahead, while recording the same view again replaces its entry.
 * Beyond its capacity, the history keeps the latest entries.
 */
#include "view/view_history.h"

#include <gtest/gtest.h>

#include "view/pointer_navigation.h"

namespace orbelin {
namespace {

// A small computed view: iteration and bailout limits of 32 keep the full computation short, and
// computing it in full lets the history keep its map.
MapView SmallView()
{
    MapView view;
    NewFractal(view, 0, nullptr);
    view.iterationSetting = 32;
    view.bailoutSetting = 32;
    RunFullComputation(view);
    return view;
}

TEST(ViewHistory, BackAndForwardRestoreTheViewsAndTheirMaps)
{
    MapView view = SmallView();
    ViewHistory history;
    history.Record(view, true);
    const ViewSnapshot start = SnapshotOf(view, true);
    view.current->Zoom(100, 300, 2.0);
    RunFullComputation(view);
    history.Record(view, true);
    const ViewSnapshot zoomed = SnapshotOf(view, true);
    view.current->ToggleJulia(200, 200);
    RunFullComputation(view);
    history.Record(view, false);  // interrupted
    EXPECT_EQ(history.Size(), 3u);

    const ViewSnapshot* back = history.Back();
    ASSERT_TRUE(back);
    // RestoreView returns true when the kept map is put back as it was, and false when the view
    // must be computed again.
    EXPECT_TRUE(RestoreView(view, *back));
    EXPECT_TRUE(back->SameView(zoomed));
    EXPECT_EQ(view.current->map, *zoomed.map);
    EXPECT_EQ(view.current->mode, 0);
    ASSERT_TRUE(RestoreView(view, *history.Back()));
    EXPECT_EQ(view.current->xMin, start.xMin);
    EXPECT_EQ(view.current->dy, start.dy);
    EXPECT_FALSE(history.CanGoBack());
    EXPECT_EQ(history.Back(), nullptr);

    history.Forward();
    const ViewSnapshot* julia = history.Forward();
    ASSERT_TRUE(julia);
    EXPECT_FALSE(RestoreView(view, *julia));  // its map was cut short: compute again
    EXPECT_EQ(view.current->mode, 1);
    EXPECT_EQ(history.Forward(), nullptr);

    // Changed limits make a kept map stale.
    history.Back();
    view.iterationSetting = 64;
    EXPECT_FALSE(RestoreView(view, *history.Back()));
}

TEST(ViewHistory, ANewViewDropsTheEntriesAheadAndTheSameViewReplacesItsMap)
{
    MapView view = SmallView();
    ViewHistory history;
    history.Record(view, true);
    ASSERT_TRUE(WheelZoom(view, 50, 50, true));
    history.Record(view, true);
    ASSERT_TRUE(WheelZoom(view, 50, 50, true));
    history.Record(view, true);
    // Going back to the first zoom and then zooming out makes a view that differs from the entry
    // ahead, so recording it drops that entry and the size stays three.
    ASSERT_TRUE(RestoreView(view, *history.Back()));
    ASSERT_TRUE(WheelZoom(view, 10, 190, false));
    history.Record(view, false);
    EXPECT_EQ(history.Size(), 3u);
    EXPECT_FALSE(history.CanGoForward());
    history.Record(view, true);  // the same view computed to its end
    EXPECT_EQ(history.Size(), 3u);
    history.Back();
    EXPECT_TRUE(RestoreView(view, *history.Forward()));
}

TEST(ViewHistory, KeepsTheLatestEntriesBeyondItsCapacity)
{
    MapView view;
    NewFractal(view, 2, nullptr);
    ViewHistory history;
    const std::size_t steps = ViewHistory::kCapacity + 30;
    for (std::size_t k = 0; k < steps; ++k) {
        view.current->SetRegion(-1.0 - k, -1.0, 1.0, 1.0);
        history.Record(view, true);
    }
    EXPECT_EQ(history.Size(), ViewHistory::kCapacity);
    std::size_t backs = 0;
    const ViewSnapshot* last = nullptr;
    while (const ViewSnapshot* s = history.Back()) {
        last = s;
        ++backs;
    }
    EXPECT_EQ(backs, ViewHistory::kCapacity - 1);
    ASSERT_TRUE(last);
    // Regions with k from 0 to 29 were pushed out, so the oldest kept entry is k = 30, whose xMin
    // is -31.
    EXPECT_EQ(last->xMin, -1.0 - 30);
    MapView none;
    history.Clear();
    // A view that was never given a fractal is not recorded.
    history.Record(none, true);
    EXPECT_EQ(history.Size(), 0u);
}

}  // namespace
}  // namespace orbelin
