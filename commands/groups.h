// Parts: the lines of a layer that share one group value (Line_Group).
#pragma once

// The group of the line under the mouse (Pick_Line4) becomes the group given to new lines, so
// a line started on an existing line joins that line's part. Reads Mouse_X/Y; writes
// Group_Value and what Pick_Line4 writes (the hit line becomes current).
void Group_Of_Current();
