// The bounding box of points of the line and item tables, in model units (1 = 1 micrometre).
#pragma once

// Starts inverted at +-1e8, so a box that took no point has max_x < min_x.
struct Extents {
    static constexpr float Start = 100000000;
    float min_x = Start, min_y = Start, max_x = -Start, max_y = -Start;

    void Add(float x, float y);
    // Points 1..Line_Npts of lines 1..Line_Count of `layer` (counts beyond the tables' capacities
    // are cut to them). Reads Line_Count, Line_Npts, Line_X, Line_Y.
    void Add_Lines(int layer);
    // Points 1..Line_Npts of line `line` of `layer`. Reads Line_Npts, Line_X, Line_Y.
    void Add_Line(int layer, int line);
    // The same over the outline items of `layer`. Reads Item_Count, Item_Npts, Item_X, Item_Y.
    void Add_Items(int layer);
    bool Empty() const { return max_x < min_x; }
};
