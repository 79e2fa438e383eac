// Opening drawings: the open dialog, the reader into the tables, the import into layer 2 and
// the command-line open at start-up.
#include <algorithm>
#include <functional>
#include <memory>

#include "app/drawing_replace.h"
#include "app/file_menu.h"
#include "app/file_ui.h"
#include "app/modes.h"
#include "app/options.h"
#include "app/run_state.h"
#include "app/save_dialogs.h"
#include "app/tool_state.h"
#include "core/basic/basic.h"
#include "core/basic/paths.h"
#include "core/basic/shared_state.h"
#include "core/files/history_file.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "core/model/undo.h"
#include "platform/dialogs.h"
#include "platform/picture_box.h"
#include "render/canvas.h"
#include "render/sheet.h"
#include "render/view.h"

namespace {
// The file's name without folder and extension, as the dialog proposes it after an open.
std::string Name_Without_Folder(const std::string& path) {
    std::string name = path;
    const auto cut = name.find_last_of("\\/");
    if (cut != std::string::npos) name = name.substr(cut + 1);
    const auto dot = name.find_last_of('.');
    if (dot != std::string::npos && dot > 0) name.resize(dot);
    return name;
}

// The last path Tell_Path_Not_Kept told.
std::string Path_Told;
const basic::Shared_State_Reset reset_path_told{[] { Path_Told.clear(); }};

// The refusal of a file written by a newer version of the program.
void Refuse_Newer() {
    if (Canvas_Target != nullptr) Canvas_Target->Cls();
    View_Reset_Cursor();
    platform::MsgBox(Newer_Version_Refusal, platform::vbCancelTryContinue + platform::vbInformation,
                     "     当データは最新版の「Drimosa」にてご利用ねがいます");
}

}  // namespace

void Tell_Read_Error(const std::string& name, Read_Status status) {
    if (status == Read_Status::Damaged)
        platform::MsgBox(name + "\n\nこのファイルは壊れているため開くことができません。", platform::vbExclamation, "読込エラー");
    if (status == Read_Status::Missing)
        platform::MsgBox(name + "\n\nこのファイルが見つからないため開くことができません。", platform::vbExclamation, "読込エラー");
}

Read_Status Drawing_Open() {
    auto data = std::make_unique<Drawing_File>();
    const Read_Status status = Read_Drawing_File(Cur_File, *data);
    if (status == Read_Status::Newer) Refuse_Newer();
    if (status != Read_Status::Done && status != Read_Status::Partial) return status;

    Commit_Open(*data);
    // A damaged file opens with the lines that read whole, and says how many it passed over. The
    // file stays as it is, and it does not become the drawing's own (Drawing_Read_In_Part): a
    // save over it would put the lines that could not be read out of reach for good.
    if (status == Read_Status::Partial) {
        platform::MsgBox(Cur_File + "\n\n" + Damaged_Lines_Text(data->Body.Lines_Read(), data->Body.Lines_Skipped(), data->Body.Lines_Past_Count()) +
                             "\n" + Damaged_Drawing_Kept_Text,
                         platform::vbExclamation, "図面読込");
        Drawing_Read_In_Part();
    }
    // A layer takes Line_Capacity lines: say how many of the file's were left out, so that the
    // user does not save the shortened drawing over the whole file unaware. Like the lines outside
    // the drawing's world, they make the drawing less than the file: it is read in part.
    int left_out = 0;
    for (const Body_Layer& layer : data->Body.Layers) left_out += layer.Lines_Left_Out;
    if (left_out > 0)
        platform::MsgBox(Cur_File + "\n\nこの図面の線は一層に入る " + std::to_string(Line_Capacity) + " 本を超えています。先頭の " +
                             std::to_string(Line_Capacity) + " 本を読み込み、残りの " + std::to_string(left_out) +
                             " 本は読み込んでいません。上書き保存すると、読み込まなかった線は失われます。",
                         platform::vbExclamation, "図面読込");
    if (Drop_Outside_World_Told(Cur_File) > 0 || left_out > 0) Drawing_Read_In_Part();
    file_ui::Show_Prod_No(Prod_No);
    file_ui::Show_Lib_Number(File_Header[50]);
    file_ui::Show_Spec_Fields();
    file_ui::CommonDialog1().FileName(Name_Without_Folder(Cur_File));
    Settings_Apply();
    Fix_Opened_Lines();
    // The history copy writes the backup too: it holds the drawing shown from the moment it is
    // shown, so a kill before the first step restarts on it, not on an earlier drawing.
    History_Reason = "読込";
    History_Save();
    Undo_Snapshot_Aside();
    Autosave_Count = 0;
    return status;
}

int Drop_Outside_World_Told(const std::string& name) {
    // Every road that opens a drawing passes here: a line outside the drawing's world is no
    // drawing (the step guard would refuse the whole open, the close would drop it unsaid), so
    // it is skipped and counted here, as the backup and DXF readers do.
    int outside = 0;
    for (int layer = 1; layer <= Layer_Count; ++layer) outside += Drop_Outside_World(layer);
    if (outside > 0) platform::MsgBox(name + "\n\n" + Outside_World_Text(outside), platform::vbExclamation, "図面読込");
    return outside;
}

Read_Status Open_Drawing_Named(const std::string& path) {
    const Drawing_Identity_Kept before = Drawing_Identity_Keep();
    Drawing_Identity_Reading(path);
    const Read_Status status = Drawing_Open();
    // A drawing read in part is named by its road as one of no own file (Drawing_Read_In_Part).
    if (status != Read_Status::Done && status != Read_Status::Partial) Drawing_Identity_Put_Back(before);
    return status;
}

void Tell_Path_Not_Kept(const std::string& path) {
    // The program keeps the path while it runs; the next start will not know it. Told once for
    // each path, not again at every save.
    if (Path_Fits_Settings(path) || path == Path_Told) return;
    Path_Told = path;
    platform::MsgBox(path + "\n\n" + Path_Not_Kept_Text, platform::vbExclamation, "図面の場所");
}

void Damaged_Drawing_Message(const std::string& path) { Tell_Read_Error(path, Read_Status::Damaged); }

bool File_Open_Dialog(const std::function<void()>& before_dialog) {
    return Drawing_Replace(Replace_Road::Open_Dialog, [&before_dialog](std::string& source) {
        if (before_dialog) before_dialog();
        auto& dialog = file_ui::CommonDialog1();
        dialog.Filter(save_dialogs::Drawing_Open);
        dialog.Flags(platform::cdlOFNHideReadOnly);
        if (!dialog.ShowOpen()) return false;
        const std::string name = dialog.FileName();
        if (name.empty()) return false;

        for (const char* picture : {".jpeg", ".jpg", ".bmp"}) {
            if (basic::Has_Suffix(name, picture)) {
                file_ui::Show_Canvas_Picture(name);
                return false;
            }
        }
        // Any other file is read as a drawing, as the command line reads it: the reader tells a
        // drawing by its content, and a file that is none is told as such, never passed in silence.
        const Read_Status status = Open_Drawing_Named(name);
        if (status != Read_Status::Done && status != Read_Status::Partial) {
            dialog.FileName("新しい名前");
            Tell_Read_Error(name, status);
            return false;
        }
        source = name;
        return true;
    });
}

Read_Status Import_Other_Drawing(const std::string& file) {
    std::string path = file;
    if (Cmd_Name == "ダイアログを表示して他図取り込み") {
        auto& dialog = file_ui::CommonDialog2();
        dialog.Filter(save_dialogs::Drawing_Import);
        dialog.Flags(platform::cdlOFNHideReadOnly);
        if (!dialog.ShowOpen() || dialog.FileName().empty()) return Read_Status::Missing;
        path = dialog.FileName();
    }
    int skipped = 0;
    const Read_Status status = Import_Into_Layer2(path, &skipped);
    if (status != Read_Status::Done && status != Read_Status::Partial) return status;
    if (status == Read_Status::Partial)
        platform::MsgBox(path + "\n\n" + Damaged_Lines_Text(Line_Count[2], skipped), platform::vbExclamation, "他図取り込み");

    // Ticking the boxes runs their click handlers: orthogonal step 15, point capture on.
    file_ui::Import_Aids_On();
    Zoom_All();
    Tool_Mode = Mode_Import_Place;
    return status;
}

void Startup_Open() {
    const std::string path = Command_Line_Path(Command_Line);
    if (path.empty()) return;
    Read_Status status = Read_Status::Missing;
    const bool opened = Drawing_Replace(Replace_Road::Command_Line, [&](std::string& source) {
        status = Open_Drawing_Named(path);
        source = path;
        return status == Read_Status::Done || status == Read_Status::Partial;
    });
    if (opened) return;
    Window_Title();
    Tell_Read_Error(path, status);
}
