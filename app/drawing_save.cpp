// Saving the drawing through the save dialog, and the copies the save and the tools make.
#include <filesystem>

#include "app/drawing_replace.h"
#include "app/file_menu.h"
#include "app/file_ui.h"
#include "app/save_dialogs.h"
#include "app/tool_state.h"
#include "commands/line_edit.h"
#include "core/basic/basic.h"
#include "core/basic/paths.h"
#include "core/files/file_paths.h"
#include "core/files/history_file.h"
#include "core/model/drawing_identity.h"
#include "core/model/tables.h"
#include "core/model/working_states.h"
#include "platform/dialogs.h"
#include "render/sheet.h"

namespace {
std::string Save_Filter() {
    return std::string(file_ui::Doc_Kind() == "図面" ? save_dialogs::Drawing_First : save_dialogs::Sheet_First);
}

bool Has_Drawing_Suffix(const std::string& name) {
    return basic::Has_Suffix(name, ".tca") || basic::Has_Suffix(name, ".jcc");
}

// What the save dialog proposes: the date and time for a dated copy; a full drawing path that
// a caller proposed (a library entry); otherwise the drawing's name as the title shows it, so
// that saving an opened drawing writes that very file, folder and suffix included. Where the
// drawing's name is no full path (a copy, a new drawing, none), a folder the caller proposed
// stays (the close's offer to save elsewhere).
void Propose_Name(platform::CommonDialog& dialog) {
    if (Mode_Name == "日時で保管") {
        dialog.FileName(basic::Format_Date(file_ui::Now(), Copy_Date_Pattern));
        return;
    }
    const std::string proposed = dialog.FileName();
    const bool full = std::filesystem::path(proposed).is_absolute();
    if (full && Has_Drawing_Suffix(proposed)) return;
    const std::string name = Drawing_Proposed_Name();
    if (full && !std::filesystem::path(name).is_absolute()) return;
    dialog.FileName(name);
}
}  // namespace

void Save_Failed_Message(const std::string& path) {
    platform::MsgBox(path + "\n\nこのファイルに書き込めませんでした。保存先を確かめてください。", platform::vbExclamation,
                     "保存エラー");
}

bool File_Save() {
    // The version the user's command asked for, read before anything else runs: ending a working
    // state (a range released, a marker layout put back) resets the command registers.
    const int version = Cmd_Name == "保存_New" ? 5 : 2;
    // A preview or a reduced print on screen is no part of the drawing the user saves.
    Working_States_End();
    History_Reason = "保存";
    History_Save();
    Autosave_Count = 0;

    auto& dialog = file_ui::CommonDialog1();
    dialog.Filter(Save_Filter());
    dialog.FilterIndex(1);
    dialog.Flags(platform::cdlOFNHideReadOnly);
    Propose_Name(dialog);
    // Only the file this drawing was read from or saved to in this run is replaced unasked.
    dialog.OwnFile(Drawing_Own_File);
    if (!dialog.ShowSave()) return false;
    const std::string path = dialog.FileName();
    if (path.empty()) return false;

    // The old version of the file is kept first: when it cannot be, and the user does not
    // choose to replace it all the same, the save stops with the file as it was.
    Path_Query = path;
    if (!Overwrite_History()) return false;
    // Clean-up only for a save that goes ahead: a cancelled dialog leaves the drawing as it was.
    Lines_Cleanup();

    if (!basic::Write_File_Atomic(path, Drawing_File_Bytes(path, version))) {
        dialog.FileName(file_ui::File_Label());
        Save_Failed_Message(path);
        return false;
    }
    Layer_Count = 1;
    Modified = 0;
    Drawing_Saved_As(path);
    Tell_Path_Not_Kept(path);
    return true;
}
