// Values of the start-up and the drafting canvas that the render routines read, kept here
// until their owners (start-up, the canvas handlers) join the program.
#pragma once

#include <cstdint>
#include <string>

extern std::string Prog_Version;   // version text shown in the window title
extern float Win_Aspect;           // width / height of the maximised drafting window
// Non-zero while the running command was started from the canvas keyboard.
extern std::int16_t Key_Command;

