// Tool modes of the drafting canvas in which the lower entry box holds an angle, kept here
// until the canvas handlers join the program.
#pragma once

#include "app/tool_state.h"

constexpr Tool_Mode_Id Mode_Move_Copy = 2;
constexpr Tool_Mode_Id Mode_Line = 4;
constexpr Tool_Mode_Id Mode_Group_Move = 21;
constexpr Tool_Mode_Id Mode_Group_Rotate = 23;
constexpr Tool_Mode_Id Mode_Rotate = 39;
constexpr Tool_Mode_Id Mode_Point_Move = 113;
