// The text elements of the selection and their alignment: left edges, heights, centred stack.
// A text (kind 98 or 99) is outlined by its points 1..6: 1 (x, y), 2 (x + w, y),
// 3 (x + w, y - h), 4 (x, y - h), 5 and 6 at (x, y).
#pragma once

#include <cstdint>
#include <vector>

// The selected lines of layer 1 whose kind is 98 or 99, in selection order, then sorted by the
// Y of their point 1 (exchange sort, ascending; the first is the reference text).
// Reads Sel_List, Sel_Count and the kinds and points of layer 1.
std::vector<std::int16_t> Texts_Collect();

// Every text's left edge to the reference's point-1 X, its width kept. Writes layer Cur_Layer.
void Texts_Align_Left(const std::vector<std::int16_t>& texts);

// Every text's top to the reference's point-1 Y, its height kept. Writes layer Cur_Layer.
void Texts_Align_Height(const std::vector<std::int16_t>& texts);

// The other texts centred on the reference's centre X (the reference keeps its X).
void Texts_Centre(const std::vector<std::int16_t>& texts);

// The texts stacked from the reference's point-3 Y towards larger Y: each lies 1.4 times its
// own height beyond the previous one. Writes layer Cur_Layer.
void Texts_Stack(const std::vector<std::int16_t>& texts);
