// DrimosaApp: the pattern CAD program. Start-up runs in the shared module's Main, which shows
// the drafting window; the program then lives on the window's events until Quit_Program.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/startup.h"
#include "core/basic/paths.h"
#include "platform/system.h"

int main(int argc, char** argv) {
    platform::Init_Application(argc, argv);
    basic::Set_App_Dir_From_Executable();
    // The argument is the drawing's path; words the shell split apart are joined again.
    std::string command_line;
    for (int i = 1; i < argc; ++i) {
        if (i > 1) command_line += ' ';
        command_line += argv[i];
    }
    Main(command_line);
    const int code = platform::Run_Event_Loop();
    // The program ends here at once: no window outlives the event loop.
    std::fflush(nullptr);
    std::_Exit(code);
}
