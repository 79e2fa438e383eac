// DrimosaApp: the pattern CAD program. Start-up runs in Main (program/startup.cpp), which shows
// the drafting window; the program then lives on the window's events until Quit_Program.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "core/basic/binary_io.h"
#include "core/basic/paths.h"
#include "core/files/backup_file.h"
#include "core/files/drawing_layout.h"
#include "core/basic/shared_state.h"
#include "core/model/tables.h"
#include "library/store_file.h"
#include "platform/control_map.h"
#include "platform/picture_box.h"
#include "platform/system.h"
#include "program/startup.h"
#include "render/canvas.h"

namespace {

// The digest the end-to-end drivers compare with the one of the body of User/BackUp: FNV-1a 64
// over layer 1 as the backup stores it (items, then every line's attributes, points, group and
// name), in 16 hex digits.
std::string Drawing_Digest() {
    basic::Binary_Writer body;
    Write_Layer1_Body(body, Body_Format{});
    std::uint64_t hash = 14695981039346656037ULL;
    for (unsigned char byte : body.Bytes()) {
        hash ^= byte;
        hash *= 1099511628211ULL;
    }
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    // The program is nothing but its windows: without a display it would run unseen.
    if (!platform::Display_Available()) {
        std::fprintf(stderr,
                     "DrimosaApp: no display to open its window on (neither DISPLAY nor "
                     "WAYLAND_DISPLAY is set). Start it on a desktop.\n");
        return 1;
    }
    if (!platform::Display_Reachable()) {
        std::fprintf(stderr,
                     "DrimosaApp: no display to open its window on (the display \"%s\" does not "
                     "answer). Start it on a desktop.\n",
                     std::getenv("DISPLAY"));
        return 1;
    }
    std::error_code error;
    const std::filesystem::path working_dir = std::filesystem::current_path(error);
    platform::Init_Application(argc, argv);
    basic::Set_App_Dir_From_Executable();
    // The program starts from the same shared state as every test: the registered defaults
    // (the fabric class, how the program ends, ...) first, then what Main loads over them.
    basic::Reset_Shared_State();
    // For the end-to-end drivers (nothing unless DRIMOSA_CONTROL_MAP is set): the drawing's line
    // count and digest beside the map of the screen, to compare with the backup written at the
    // close, and
    // the canvas's view as screen pixel = k * model + b (kx bx ky by), by which a driver clicks
    // on the drawing's own lines.
    platform::Control_Map_Start([] {
        std::string note = "lines " + std::to_string(Line_Count[1]) + " digest " + Drawing_Digest();
        const platform::PictureBox* canvas = Canvas_Target;
        if (canvas == nullptr) return note;
        const platform::Cursor_Point corner = canvas->Screen_Position(canvas->ScaleLeft(), canvas->ScaleTop());
        const double step = 100000;
        const double x0 = canvas->X_To_Pixels(Canvas_X(0));
        const double y0 = canvas->Y_To_Pixels(Canvas_Y(0));
        const double kx = (canvas->X_To_Pixels(Canvas_X(step)) - x0) / step;
        const double ky = (canvas->Y_To_Pixels(Canvas_Y(step)) - y0) / step;
        char view[160];
        std::snprintf(view, sizeof view, " view %.9g %.9g %.9g %.9g", kx, corner.x + x0, ky, corner.y + y0);
        return note + view;
    });
    if (!Main(Command_Line_Of(std::vector<std::string>(argv + 1, argv + argc), working_dir))) {
        platform::Control_Map_End();
        std::fflush(nullptr);
        std::_Exit(1);
    }
    Backup_Steps_Behind(true);
    Box_Writes_Behind(true);
    const int code = platform::Run_Event_Loop();
    Box_Writes_Behind(false);
    Backup_Steps_Behind(false);
    platform::Control_Map_End();
    // The program ends here at once: no window outlives the event loop.
    std::fflush(nullptr);
    std::_Exit(code);
}
