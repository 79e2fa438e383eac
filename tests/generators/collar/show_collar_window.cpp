// Shows the collar drafting window with one of its mode frames brought in, so that a screenshot
// shows that frame's pictures, boxes and buttons and the canvas with its view buttons (pictures
// from the program folder DRIMOSA_APP_DIR names). The frames of the modes that the program does
// not open yet are brought in by hand, as their openers will.
// Usage: show_collar_window --top | --help | --tailored | --facing | --frill; it stays open
// until the window is closed.
#include <cstdlib>
#include <string_view>

#include "app/tool_state.h"
#include "core/basic/paths.h"
#include "core/model/registers.h"
#include "generators/collar/F表衿.h"
#include "platform/platform.h"

int main(int argc, char** argv) {
    platform::Init_Application(argc, argv);
    if (const char* app_dir = std::getenv("DRIMOSA_APP_DIR")) basic::Set_App_Dir(app_dir);
    const std::string_view option = argc > 1 ? std::string_view(argv[1]) : std::string_view("--frill");
    Cmd_Name = option == "--facing" ? "見返し" : option == "--frill" ? "フリル" : option == "--tailored" ? "" : "表衿";
    Len_Result = 254560;
    class F表衿& form = F表衿();
    form.Show();
    if (option == "--tailored") form.Frmテーラー衿.Left(9300);
    if (option == "--help") form.Frm3.Left(60);
    return platform::Run_Event_Loop();
}
