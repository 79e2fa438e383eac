// The working copy of the finishing and collar-drafting windows: up to 500 lines of up to 34
// points, held outside the drawing tables so that a tool window can change and regrade it
// freely. Entries are numbered from 1; entry 0 and point 0 are not used. The window that fills
// the table counts the entries in use.
#pragma once

#include <cstdint>
#include <string>

constexpr int Sub_Line_Capacity = 500;
constexpr int Sub_Point_Capacity = 34;

extern std::int16_t Sub_Npts[Sub_Line_Capacity + 1];
extern float Sub_X[Sub_Line_Capacity + 1][Sub_Point_Capacity + 1];
extern float Sub_Y[Sub_Line_Capacity + 1][Sub_Point_Capacity + 1];
// The slots of Line_Attr: 0 colour, 1 style, 2 kind code, 3 curve flag, 4, 5 pen width, 6.
extern std::int16_t Sub_Attr[Sub_Line_Capacity + 1][7];
extern float Sub_Group[Sub_Line_Capacity + 1];
extern std::string Sub_Name[Sub_Line_Capacity + 1];
