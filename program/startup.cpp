// Start-up (Main) and shut-down (Quit_Program).
#include "program/startup.h"

#include <filesystem>

#include "app/calibration.h"
#include "app/file_menu.h"
#include "app/file_ui.h"
#include "app/layout_screen.h"
#include "app/menus.h"
#include "app/messages.h"
#include "app/options.h"
#include "app/panel_pictures.h"
#include "app/run_state.h"
#include "commands/line_edit.h"
#include "core/basic/basic.h"
#include "core/basic/paths.h"
#include "core/basic/shared_state.h"
#include "core/files/backup_file.h"
#include "core/files/file_paths.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "core/model/temporary_views.h"
#include "drafting/Form2.h"
#include "drafting/layout.h"
#include "library/parts_box.h"
#include "library/store_file.h"
#include "platform/platform.h"
#include "platform/printer.h"
#include "render/canvas.h"
#include "render/draw_state.h"
#include "render/sheet.h"
#include "render/view.h"

namespace {

bool quitting = false;

void Reset_Quitting() { quitting = false; }
const basic::Shared_State_Reset quitting_reset{&Reset_Quitting};

}  // namespace

std::string Command_Line_Of(const std::vector<std::string>& arguments,
                            const std::filesystem::path& working_dir) {
    std::string joined;
    for (const std::string& word : arguments) {
        if (!joined.empty()) joined += ' ';
        joined += word;
    }
    const std::string path = Command_Line_Path(joined);
    if (path.empty() || std::filesystem::path(path).is_absolute()) return path;
    return (working_dir / path).string();
}

void Main(std::string_view command_line) {
    // 1, 2. Version, stamp alignment, twips ratio; the program folder is basic::App_Dir().
    Prog_Version = "78";
    Stamp_Align = -1;
    Twip_Ratio = platform::Screen::TwipsPerPixelX() / 15;
    Dated_Drive = "C:";
    Command_Line = std::string(command_line);

    // 3. Folder check: warn once, go on whatever the answer.
    Str_Slots[0] = Option_File_Present() ? "Option" : "";
    if (Str_Slots[0] != "Option")
        platform::MsgBox(Outside_Folder_Message, platform::vbInformation + platform::vbCancelTryContinue, "");

    // 4. Palette picture (the first use of the drafting window when it exists).
    Path_Query = basic::Resolve_Path(Toolbar_Picture).string();
    Path_Exists();
    if (Path_Found == -1) {
        Form2().Pic7.Picture(platform::LoadPicture(Path_Query));
    }

    // 5, 6. Screen size; the window as large as the screen (15 twips a pixel), maximised.
    Screen_W = static_cast<std::int16_t>(platform::Screen::Width_Pixels());
    Screen_H = static_cast<std::int16_t>(platform::Screen::Height_Pixels());
    Form2().Width(static_cast<float>(std::int32_t{Screen_W} * 15));
    Form2().Height(static_cast<float>(std::int32_t{Screen_H} * 15));
    Form2().WindowState(platform::vbMaximized);
    Screen_Res.clear();

    // 7 .. 10. Calibration, symbol lattice, canvas scale, messages and menu rows.
    Calibration_Load();
    Lattice_Build();
    Canvas_Scale_Reset();
    Msg_Table_Build();
    Menu_Rows_Build();

    // 11.
    Layer_Count = 1;
    File_Tail = -1;
    Doc_Kind = "図面";
    if (Form2().Height() > 0) Win_Aspect = Form2().Width() / Form2().Height();
    Arrow_Angle = 15;
    Snap_On = 1;
    Base_Colour = 0;

    // 12 .. 14. Settings table, the file dialog's name, the working values.
    Option_Load();
    file_ui::CommonDialog1().FileName(Cur_File);
    Settings_Apply();

    // 15 .. 17. Show the window, fix the canvas scale again, lay the window out (the canvas
    // keeps the unit fixed at its design size when the layout enlarges it).
    Form2().Show(platform::vbModeless);
    Canvas_Scale_Reset();
    if (Screen_H > Small_Screen_Max_H)
        Layout_Large();
    else
        Layout_Small();

    // 18 .. 20. The previous run's drawing, the storage boxes, the palette; a print the previous
    // run was killed in leaves no part file behind.
    Backup_Load();
    platform::Print_Leftover_Remove();
    Killed_Writes_Remove();
    User_Folder_Check();
    Store_File_Read();
    Store_Draw(Form2().PicK);
    Collar_File_Read();
    Disp_Palette();

    // 21, 22. The drawing named on the command line; the initial view.
    if (!Command_Line.empty()) Startup_Open();
    Extents_Fit_Check();
    View_History_Reset();

    // 23, 24.
    for (auto& slot : Str_Slots) slot.clear();
    Menu_Kind = 1;
    Form2().Menu_main();
}

void Quit_Program() {
    if (quitting) return;
    quitting = true;
    // A preview or a reduced print on screen gives the drawing back before it is written.
    Temporary_Views_End();
    Lines_Cleanup();
    // The backup and the settings share one User folder, spelled as the settings name it.
    if (!basic::Folder_Exists("User")) basic::Folder_Create("User");
    const bool backup_written = Backup_Save();
    const bool settings_written = Option_Save();
    Offer_Save_Elsewhere(backup_written, settings_written);
    for (Quit_Window& window : Quit_Windows())
        if (window.unload) window.unload();
    platform::Forms::Unload<class Form2>();
    if (Program_End()) Program_End()();
}
