// Start-up and shut-down of the program. The program begins in Main, which prepares the
// shared state in a fixed order, shows the drafting window and returns; from then on only
// window events run. Quit_Program is the single way out.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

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

// The message shown when User\Option is missing from the program folder.
constexpr std::string_view Outside_Folder_Message =
    "本ソフトはフォルダーの外では起動できません。実行ファイルをフォルダーの中へ戻してから起動して下さい。";

// Start-up. `command_line` is the program's argument: the path of a drawing to open, with or
// without surrounding quotes, or "". Reads the program folder's files (User\Option,
// temp\Zazeru, user\BackUp, User\k.txt, Eri.txt, the drawing); writes the shared tables and
// registers, and shows the drafting window laid out for the screen with the main menu.
void Main(std::string_view command_line);

// Shut-down, without asking: ends the temporary views (core/model/temporary_views.h), removes
// degenerate lines and thins the others, writes the backup
// and User\Option, unloads the windows (the drafting window last) and ends the program. Calls
// made while it runs (the unloads' own close requests) return at once.
// Reads and writes the drawing tables; writes user\BackUp and User\Option.
void Quit_Program();

// The command line of the program's arguments: the words the shell split apart joined again
// by blanks; a relative path is taken from `working_dir`, the folder the program was started
// in (the program's own folder is not where the user's drawings are named from).
std::string Command_Line_Of(const std::vector<std::string>& arguments,
                            const std::filesystem::path& working_dir);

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
