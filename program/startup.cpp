// Start-up (Main) and shut-down (Quit_Program).
#include "program/startup.h"

#include <filesystem>
#include <memory>
#include <system_error>

#include "app/calibration.h"
#include "app/drawing_replace.h"
#include "app/file_menu.h"
#include "app/file_ui.h"
#include "app/layout_screen.h"
#include "app/menus.h"
#include "app/messages.h"
#include "app/options.h"
#include "app/panel_pictures.h"
#include "app/run_state.h"
#include "app/undo_steps.h"
#include "commands/line_edit.h"
#include "core/basic/basic.h"
#include "core/basic/paths.h"
#include "core/basic/shared_state.h"
#include "core/files/backup_file.h"
#include "core/files/file_paths.h"
#include "core/files/history_file.h"
#include "core/files/user_folder_lock.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "core/model/working_states.h"
#include "drafting/Form2.h"
#include "drafting/layout.h"
#include "library/F履歴.h"
#include "library/parts_box.h"
#include "library/store_file.h"
#include "platform/idle_work.h"
#include "platform/platform.h"
#include "platform/printer.h"
#include "render/canvas.h"
#include "render/draw_state.h"
#include "render/sheet.h"
#include "render/view.h"

namespace {

// Characters of the guidance laid out in one piece of the wait's work (a fraction of a
// millisecond each).
constexpr std::size_t Guidance_Glyphs_A_Piece = 16;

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

namespace {

// Says that the box files that read damaged were read in part.
void Tell_Damaged_Boxes(bool parts_whole, bool collars_whole) {
    if (!parts_whole) platform::MsgBox(Box_File_Damaged_Message(true), platform::vbExclamation, "保管庫の読込");
    if (!collars_whole) platform::MsgBox(Box_File_Damaged_Message(false), platform::vbExclamation, "保管庫の読込");
}

// Keeps the drawing as the newest history copy (History_Save, "前回"), which the history
// browser lists; false when the browser does not read it back as the copy just made.
bool Keep_In_History() {
    History_Reason = "前回";
    History_Save();
    auto copy = std::make_unique<History_Snapshot>();
    return History_Snapshot_Read(200, *copy) && copy->Whole && copy->Header[0] == File_Header[0] &&
           copy->Layer.Lines.size() == static_cast<std::size_t>(Line_Count[1]);
}

// Before the drawing named on the command line replaces the last run's drawing that was never
// saved, that drawing is kept as a history copy, and the user is told where; when it cannot be
// kept, the user chooses between it and the drawing named. False: the named drawing is not
// opened.
bool Keep_Unsaved_Before_Open(bool unsaved) {
    const std::string path = Command_Line_Path(Command_Line);
    // A file that is not there opens nothing, and the drawing stays.
    std::error_code error;
    if (!unsaved || !std::filesystem::is_regular_file(basic::Resolve_Path(path), error)) return true;
    if (Keep_In_History()) {
        platform::MsgBox("前回の作業の図面（線 " + std::to_string(Line_Count[1]) +
                             " 本）は保存されていなかったため、履歴に残してから\n" + path +
                             "\nを開きます。前回の図面は「履歴」から呼び出せます。",
                         platform::vbInformation, "前回の作業");
        return true;
    }
    return platform::MsgBox(basic::Resolve_Path(History_Path(200)).string() +
                                "\n\n前回の作業の図面は保存されていませんが、履歴に残せませんでした。\n" + path +
                                "\nを開くと、前回の図面は失われます。開かずに前回の図面で作業を続けますか？",
                            platform::vbYesNo + platform::vbExclamation, "前回の作業") != platform::vbYes;
}

}  // namespace

bool Main(std::string_view command_line) {
    // 0. One program at a time on a User folder: a second one changes nothing of the first's
    // files (the backup, the settings, the boxes, a print under way) and ends. A folder that
    // cannot be locked at all is told, and the start goes on.
    const Lock_Status lock = User_Folder_Lock();
    if (lock == Lock_Status::In_Use) {
        platform::MsgBox(basic::Resolve_Path("User").string() + "\n\n" + std::string(Folder_In_Use_Message),
                         platform::vbExclamation, "起動");
        return false;
    }
    if (lock == Lock_Status::Failed)
        platform::MsgBox(basic::Resolve_Path("User").string() + "\n\n" + std::string(Folder_Unguarded_Message),
                         platform::vbExclamation, "起動");

    // Every whole write of the backup (the start's restore or open below, a later save or
    // history copy) leaves the first push's look at layer 1 to the wait that follows it.
    Backup_Whole_Written_Hear([] { platform::Idle_Work_Add(&Backup_First_Push_Prepare); });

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
    const bool calibration_whole = Calibration_Load();
    // The first wheel notch shows these calibration figures in the drafting window's guidance
    // box: their glyphs are made as the program starts rather than in that step. The window was
    // loaded before the figures were read, so it is here, not in its loading, that they are known.
    Form2().info.Prepare_Text(Calibration_Figures_Text());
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
    const Option_Read settings = Option_Load();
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
    const Backup_Status restored = Backup_Load();
    // The restored drawing keeps its name, and has no file of its own in this run.
    Drawing_Named(Replace_Road::Start, Cur_File);
    const bool unsaved = restored != Backup_Status::Damaged && Drawing_Unsaved();
    platform::Print_Leftover_Remove();
    Killed_Writes_Remove();
    User_Folder_Check();
    const bool parts_whole = Store_File_Read();
    Store_Draw(Form2().PicK);
    const bool collars_whole = Collar_File_Read();
    Tell_Damaged_Boxes(parts_whole, collars_whole);
    // The program's own files that read damaged are told once the window is up: what could not
    // be read, and where the file is kept.
    if (!settings.whole) platform::MsgBox(Option_Damaged_Message(settings), platform::vbExclamation, "設定の読込");
    if (!calibration_whole) platform::MsgBox(Calibration_Damaged_Message(), platform::vbExclamation, "表示調整の読込");
    Disp_Palette();

    // 21, 22. The drawing named on the command line (the last run's unsaved drawing kept
    // first); the initial view.
    if (!Command_Line.empty() && Keep_Unsaved_Before_Open(unsaved)) Startup_Open();
    // A restored drawing that is not what its file holds (the drawing named was not opened over
    // it) is still to be saved, as it was when the previous run ended.
    Modified = unsaved && Drawing_Unsaved() ? -1 : 0;
    Extents_Fit_Check();
    View_History_Reset();

    // 23, 24.
    for (auto& slot : Str_Slots) slot.clear();
    Menu_Kind = 1;
    Form2().Menu_main();
    // While the program waits for the user's first step, the glyphs of what a step back or
    // forward writes in the guidance box are made, so that the first Ctrl+Z or Ctrl+Y does not
    // make them: off the screen, and left undone when the user acts first.
    Form2().info.Prepare_Text_When_Idle(Undo_Step_Characters());
    // So are the glyphs of the guidance the tools write, so that the first step of a tool
    // does not make them: a few characters a piece, each piece a short stop of the wait.
    for (const std::string& piece : Msg_Table_Characters(Guidance_Glyphs_A_Piece))
        Form2().info.Prepare_Text_When_Idle(piece);
    return true;
}

void Quit_Program() {
    if (quitting) return;
    quitting = true;
    // A box file or a step's backup being written ends before anything else is written; a box
    // file that could not be written is said in a box, the window that would say it closing.
    const std::string box_failure = Box_Writes_End();
    if (!box_failure.empty()) platform::MsgBox(basic::Trim(box_failure), platform::vbExclamation, "書込エラー");
    Backup_Steps_Behind(false);
    // A preview or a reduced print on screen gives the drawing back before it is written.
    Working_States_End();
    Lines_Cleanup();
    // The backup and the settings share one User folder, spelled as the settings name it.
    if (!basic::Folder_Exists("User")) basic::Folder_Create("User");
    const bool backup_written = Backup_Save();
    const bool settings_written = Option_Save();
    Offer_Save_Elsewhere(backup_written, settings_written);
    for (Quit_Window& window : Quit_Windows())
        if (window.unload) window.unload();
    platform::Forms::Unload<class Form2>();
    User_Folder_Unlock();
    if (Program_End()) Program_End()();
}
