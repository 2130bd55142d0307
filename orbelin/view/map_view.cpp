// (view state comes here)
