/*
 * Appends two-point guide lines to a list whose slots and points count from 1, and clears all
 * attributes of a slot before setting the first two.
 */
#include "generators/toolkit/guide_list.h"

bool Guide_List::Add_Guide_Segment(float x1, float y1, float x2, float y2, std::int16_t colour,
                                   std::int16_t style) {
    if (Guide_Count >= Guide_Lines) return false;
    const int g = ++Guide_Count;
    for (std::int16_t& slot : Guide_Attr[g]) slot = 0;
    Guide_Attr[g][0] = colour;
    Guide_Attr[g][1] = style;
    Guide_Npts[g] = 2;
    Guide_X[g][1] = x1;
    Guide_Y[g][1] = y1;
    Guide_X[g][2] = x2;
    Guide_Y[g][2] = y2;
    return true;
}
