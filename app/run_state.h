// The values that start-up (Main, program/startup.cpp) sets for the whole run, and the single
// way out of the program, Quit_Program, with the hooks by which the windows take part in it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

// Values that start-up sets for the whole run.
extern std::string Prog_Version;    // "78": the version shown in the window title
extern float Win_Aspect;            // width / height of the maximised drafting window
extern std::string Dated_Drive;     // "C:": drive of the dated-save browser
extern std::int16_t Stamp_Align;    // -1: a stamped text follows the picked line
extern std::int16_t Page_Base;      // page shown: library entry offset, or sewing-text page 0..5
extern std::int16_t Text_Column;    // what the next click in the sewing-text table does (1..6)
extern std::string Doc_Kind;        // "図面" (drawings) or "仕様書" (specification sheets)
extern std::int16_t Menu_Kind;      // 1: Form2.Menu_main shows the main menu; else the batch menu
// The help page that the file menu's " Help" and the system menu's "HELP" open.
constexpr std::string_view Help_Address = "https://example.org/help/";
// The program's argument as it was given (the path of a drawing, maybe in quotes).
extern std::string Command_Line;

// Shut-down, without asking (program/startup.cpp): ends the temporary views
// (core/model/working_states.h), removes degenerate lines and thins the others, writes the
// backup and User\Option (offering to save the drawing elsewhere when either cannot be
// written), unloads the windows (the drafting window last) and ends the program. Calls made
// while it runs (the unloads' own close requests) return at once.
// Reads and writes the drawing tables; writes user\BackUp and User\Option.
void Quit_Program();

// The path a command-line argument names: surrounding double quotes are removed only when
// the argument has them at both ends.
std::string Command_Line_Path(std::string_view argument);

// Windows that Quit_Program unloads before the drafting window, in this order; each window's
// folder sets its unload here (a window that does not exist yet has nothing to unload).
struct Quit_Window {
    const char* name;
    std::function<void()> unload;
};
constexpr int Quit_Window_Count = 6;
Quit_Window (&Quit_Windows())[Quit_Window_Count];

// How the program ends once Quit_Program has unloaded the windows: leaves the event loop.
// Tests replace it.
std::function<void()>& Program_End();
