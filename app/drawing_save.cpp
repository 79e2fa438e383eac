// Saving the drawing through the save dialog, and the copies the save and the tools make.
#include "app/file_menu.h"
#include "app/file_ui.h"
#include "app/settings_holder.h"
#include "app/tool_state.h"
#include "commands/line_edit.h"
#include "core/basic/basic.h"
#include "core/basic/paths.h"
#include "core/files/file_paths.h"
#include "core/files/history_file.h"
#include "core/model/tables.h"
#include "core/model/temporary_views.h"
#include "platform/dialogs.h"
#include "render/sheet.h"

namespace {
std::string Save_Filter() {
    const std::string drawing = "Drimosa(*.tca)|*.tca";
    const std::string sheet = "仕様書(*.jcc)|*.jcc";
    const bool drawing_first = file_ui::Doc_Kind() == "図面";
    return drawing_first ? drawing + "|" + sheet : sheet + "|" + drawing;
}
}  // namespace

void Save_Failed_Message(const std::string& path) {
    platform::MsgBox(path + "\n\nこのファイルに書き込めませんでした。保存先を確かめてください。", platform::vbExclamation,
                     "保存エラー");
}

bool File_Save() {
    // A preview or a reduced print on screen is no part of the drawing the user saves.
    Temporary_Views_End();
    History_Reason = "保存";
    History_Save();
    Autosave_Count = 0;

    auto& dialog = file_ui::CommonDialog1();
    dialog.Filter(Save_Filter());
    dialog.FilterIndex(1);
    dialog.Flags(platform::cdlOFNHideReadOnly);
    if (Mode_Name == "日時で保管") dialog.FileName(basic::Format_Date(file_ui::Now(), Copy_Date_Pattern));
    if (!dialog.ShowSave()) return false;
    const std::string path = dialog.FileName();
    if (path.empty()) return false;

    // Clean-up only for a save that goes ahead: a cancelled dialog leaves the drawing as it was.
    Lines_Cleanup();
    Path_Query = path;
    Overwrite_History();

    const int version = Cmd_Name == "保存_New" ? 5 : 2;
    if (!basic::Write_File_Atomic(path, Drawing_File_Bytes(path, version))) {
        dialog.FileName(file_ui::File_Label());
        Save_Failed_Message(path);
        return false;
    }
    Layer_Count = 1;
    Modified = 0;
    Cur_File = path;
    Window_Title();
    return true;
}

bool Dated_Save() {
    Temporary_Views_End();
    std::string label = file_ui::File_Label();
    if (label.empty()) {
        label = "○○";
        file_ui::Set_File_Label(label);
    }
    return Dated_Copy(label);
}

void Overwrite_History() {
    if (Settings_Holder().cehc_03 != 1) return;
    Overwrite_Copy();
}
