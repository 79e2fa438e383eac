// Start-up of the program. The program begins in Main, which prepares the shared state in a
// fixed order, shows the drafting window and returns; from then on only window events run.
// Quit_Program (app/run_state.h) is the single way out.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// The message shown when User\Option is missing from the program folder.
constexpr std::string_view Outside_Folder_Message =
    "本ソフトはフォルダーの外では起動できません。実行ファイルをフォルダーの中へ戻してから起動して下さい。";

// What a second program started on a User folder in use is told.
constexpr std::string_view Folder_In_Use_Message =
    "このフォルダーは、すでに起動している本ソフトが使っています。同じフォルダーの本ソフトは一つずつしか起動できません。\n"
    "先に起動した本ソフトで作業を続けてください。";

// What a start is told when the User folder can be locked neither by its lock file nor by itself:
// nothing keeps a second program off it.
constexpr std::string_view Folder_Unguarded_Message =
    "このフォルダーに鍵を掛けられなかったため、同じフォルダーで本ソフトが二つ起動されても防げません。\n"
    "同じフォルダーの本ソフトを二つ同時に起動しないでください。";

// Start-up. `command_line` is the program's argument: the path of a drawing to open, with or
// without surrounding quotes, or "". Reads the program folder's files (User\Option,
// temp\Zazeru, user\BackUp, User\k.txt, Eri.txt, the drawing); writes the shared tables and
// registers, and shows the drafting window laid out for the screen with the main menu. A
// restored drawing that differs from its file is marked as changed (Modified -1); one that is
// about to be replaced by the drawing named is kept as a history copy first, and a box file
// that read damaged is told. False, with nothing read or written but the lock file, when
// another program holds the User folder (core/files/user_folder_lock.h): the user is told, and
// the program ends.
bool Main(std::string_view command_line);

// The command line of the program's arguments: the words the shell split apart joined again
// by blanks; a relative path is taken from `working_dir`, the folder the program was started
// in (the program's own folder is not where the user's drawings are named from).
std::string Command_Line_Of(const std::vector<std::string>& arguments,
                            const std::filesystem::path& working_dir);
