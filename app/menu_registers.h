// Registers of the drafting window's keys, view controls and drawing-aid toggles.
#pragma once

#include <cstdint>
#include <string>

#include "garment/fabric.h"

// -1 while a tool chosen by a canvas key runs (the menus then leave the focus alone); 0 after
// a main-menu click.
extern std::int16_t Key_Command;

// Drag-pan of the view by the previous-view strip, the pan handles or the middle button:
// 1 while dragging; the press point in the dragged control's coordinates; the view offsets at
// the press.
extern std::int16_t Pan_Drag;
extern float Pan_X, Pan_Y;
extern float Pan_X0, Pan_Y0;

// The colour the point move is limited to, chosen on the colour palette while it runs.
extern std::int16_t Pick_Colour;

// 15 while the orthogonal constraint box is ticked, 1,000 while it is not.
extern std::int16_t Ortho_Step;

// Layout_Kind, the direction fabric marking lays the parts, is garment/fabric.h's.

// The lines gathered for printing by the batch menu's " 印   刷" row: Sel_List2 entries
// 1..Batch_Count, line indices of the current layer.
extern std::int16_t Batch_Count;
extern std::int16_t Sel_List2[3000 + 1];

// Layout_Kind from the last fabric frame (kind code 11) of layer 1: "Velk" when it is higher
// than wide, else "Zarn"; without a frame Layout_Kind stays. Reads layer 1's lines.
void Fabric_Direction();
