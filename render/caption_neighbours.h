// Registers of the drafting canvas and the drafting commands that the captions read and
// write, kept here until their owners join the program.
#pragma once

#include <cstdint>

extern float Grip_X2, Grip_Y2;   // point of the second click of a two-click tool, model units
extern std::int16_t Arg_Line2;   // second argument line of a command; the line measured last
