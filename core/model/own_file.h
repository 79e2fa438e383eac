// The file the drawing belongs to, apart from the name it is shown under.
#pragma once

#include <string>

// The file this drawing was read from or last saved to in this run, as a full path; empty for a
// drawing that has none (a new drawing, a kept copy, a file of another kind, one a start
// restored). Only the roads that replace the drawing and the saves set it (app/drawing_replace.h),
// and an undo step brings back the one its snapshot kept. The save replaces this file without
// asking and asks before it replaces any other: Cur_File, the name the title shows and the save
// proposes, is set by many routines for their own ends and is never trusted so.
extern std::string Drawing_Own_File;
