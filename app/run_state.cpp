// The values start-up sets for the whole run, and the hooks of the way out.
#include "app/run_state.h"

#include "core/basic/shared_state.h"
#include "platform/platform.h"

std::string Prog_Version;
float Win_Aspect;
std::string Dated_Drive;
std::int16_t Stamp_Align;
std::int16_t Page_Base;
std::int16_t Text_Column;
std::string Doc_Kind;
std::int16_t Menu_Kind;
std::string Command_Line;

namespace {

Quit_Window quit_windows[Quit_Window_Count];
std::function<void()> program_end;

// Puts the hooks back as well as the values: unloads set earlier are dropped, and Program_End
// holds an empty function until this has run once.
void Reset_Run_State() {
    Prog_Version = "78";
    Win_Aspect = 0;
    Dated_Drive.clear();
    Stamp_Align = 0;
    Page_Base = 0;
    Text_Column = 0;
    Doc_Kind.clear();
    Menu_Kind = 0;
    Command_Line.clear();
    const char* names[Quit_Window_Count] = {"Form1", "FormDXF_Out", "F二枚袖", "F印刷", "F生地", "F裏"};
    for (int i = 0; i < Quit_Window_Count; ++i) quit_windows[i] = {names[i], {}};
    program_end = [] { platform::Quit(0); };
}
const basic::Shared_State_Reset run_state_reset{&Reset_Run_State};

}  // namespace

Quit_Window (&Quit_Windows())[Quit_Window_Count] { return quit_windows; }

std::function<void()>& Program_End() { return program_end; }

std::string Command_Line_Path(std::string_view argument) {
    // The length test comes first because a lone quote is both front and back, and size() - 2
    // would then wrap round. "a b.tca" in quotes gives a b.tca; with a quote at one end only it
    // stays as given.
    if (argument.size() >= 2 && argument.front() == '"' && argument.back() == '"')
        argument = argument.substr(1, argument.size() - 2);
    return std::string(argument);
}
