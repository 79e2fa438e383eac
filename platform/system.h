// System services the windows call: the program's folders, the help page in the browser,
// other programs started, keystrokes sent to our own windows, the wheel filter of the drafting window, the event loop.
// File services (folder exists, create folder, directory listing, copy, rename, delete, file
// length) are in core/basic/paths.h.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Form;
class Control;

// Whether there is a window system to show windows on: a display (X11 or Wayland) or a
// platform chosen by QT_QPA_PLATFORM. Without one, Init_Application falls back to offscreen.
bool Display_Available();

// Whether the X display that DISPLAY names accepts a connection (true when no X display is
// named, or a platform or Wayland display is): Qt ends the program outright on one that does not.
bool Display_Reachable();
// Creates the application object (once); windows call it themselves. Tests need no call.
void Init_Application(int argc = 0, char** argv = nullptr);
// Runs the event loop until the last window is closed or Quit is called; returns its code.
int Run_Event_Loop();
void Quit(int code = 0);
// Handles the pending events (DoEvents).
void DoEvents();

// The program folder with a trailing separator (App.Path & "\").
std::string App_Path();
// The system folder (GetSystemDirectoryA): where the shared libraries of the system live.
std::string System_Directory();
// Opens an address (a web page or a file) in the desktop's browser; false when it cannot.
// In scripted mode (tests) nothing is launched and the address is only recorded.
bool Open_URL(std::string_view address);
const std::vector<std::string>& Opened_URLs();
// Starts the program at `path` (a file path) detached, in its own folder, and returns at once;
// false when it cannot be started (missing or not executable). In scripted mode (tests)
// nothing is launched: the path is recorded and the answer is whether it names an executable
// file.
bool Start_Program(std::string_view path);
const std::vector<std::string>& Started_Programs();
// Sends keystrokes to the window that has the focus, as typed ("{ENTER}", "{TAB}", "+{TAB}",
// "^a", plain characters). Only our own windows receive them.
void SendKeys(std::string_view keys);

// The wheel of a window: one call per notch (+1 away from the user, -1 toward); touchpad
// deltas are summed to whole notches. Every event still goes on to the window.
void Install_Wheel_Filter(Form& form, std::function<void(int notches)> on_notch);
void Remove_Wheel_Filter(Form& form);

}  // namespace platform
