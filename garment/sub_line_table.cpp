/*
 * Defines the storage of the working line table and registers a reset that returns all of it to
 * zero counts, zero coordinates and empty names.
 */
#include "garment/sub_line_table.h"

#include <algorithm>

#include "core/basic/shared_state.h"

std::int16_t Sub_Npts[Sub_Line_Capacity + 1];
float Sub_X[Sub_Line_Capacity + 1][Sub_Point_Capacity + 1];
float Sub_Y[Sub_Line_Capacity + 1][Sub_Point_Capacity + 1];
std::int16_t Sub_Attr[Sub_Line_Capacity + 1][7];
float Sub_Group[Sub_Line_Capacity + 1];
std::string Sub_Name[Sub_Line_Capacity + 1];

namespace {

void Reset_Sub_Lines() {
    std::fill(std::begin(Sub_Npts), std::end(Sub_Npts), 0);
    // A two-dimensional array is filled through a pointer to its first element, so the length is
    // the whole element count, 501 * 35 floats, with entry 0 and point 0 included.
    std::fill(&Sub_X[0][0], &Sub_X[0][0] + sizeof Sub_X / sizeof(float), 0.0f);
    std::fill(&Sub_Y[0][0], &Sub_Y[0][0] + sizeof Sub_Y / sizeof(float), 0.0f);
    std::fill(&Sub_Attr[0][0], &Sub_Attr[0][0] + sizeof Sub_Attr / sizeof(std::int16_t), 0);
    std::fill(std::begin(Sub_Group), std::end(Sub_Group), 0.0f);
    std::fill(std::begin(Sub_Name), std::end(Sub_Name), std::string());
}
const basic::Shared_State_Reset sub_lines_reset{&Reset_Sub_Lines};

}  // namespace
