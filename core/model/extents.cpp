/*
 * Grows a bounding box point by point: the walks over a layer's lines and items pass each
 * coordinate pair to Add, which widens whichever sides the point crosses.
 */
#include "core/model/extents.h"

#include "core/model/tables.h"

// The four tests stand apart because the first point must set both ends: with x = 500, min_x falls
// from 1e8 to 500 and max_x rises from -1e8 to 500.
void Extents::Add(float x, float y) {
    if (x < min_x) min_x = x;
    if (x > max_x) max_x = x;
    if (y < min_y) min_y = y;
    if (y > max_y) max_y = y;
}

void Extents::Add_Lines(int layer) {
    const int count = Line_Count[layer] < Line_Capacity ? Line_Count[layer] : Line_Capacity;
    for (int line = 1; line <= count; ++line) Add_Line(layer, line);
}

void Extents::Add_Line(int layer, int line) {
    const int n = Line_Npts[layer][line] > Point_Capacity ? Point_Capacity : Line_Npts[layer][line];
    for (int p = 1; p <= n; ++p) Add(Line_X[layer][line][p], Line_Y[layer][line][p]);
}

void Extents::Add_Items(int layer) {
    const int count = Item_Count[layer] < Item_Capacity ? Item_Count[layer] : Item_Capacity;
    for (int item = 1; item <= count; ++item) {
        const int n = Item_Npts[layer][item] > Point_Capacity ? Point_Capacity : Item_Npts[layer][item];
        for (int p = 1; p <= n; ++p) Add(Item_X[layer][item][p], Item_Y[layer][item][p]);
    }
}
