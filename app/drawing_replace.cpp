#include "app/drawing_replace.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "app/file_menu.h"
#include "app/file_ui.h"
#include "app/piece_placing.h"
#include "app/tool_state.h"
#include "app/undo_steps.h"
#include "core/basic/paths.h"
#include "core/files/backup_file.h"
#include "core/files/file_paths.h"
#include "core/model/drawing_identity.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "platform/dialogs.h"
#include "render/sheet.h"
#include "render/view.h"

namespace {
// Set by the read of a drawing file that kept only the lines that read whole; the name the road
// then gives the drawing is no own file.
bool Read_In_Part = false;

// The open's question about unsaved work; a yes saves the drawing first.
void Unsaved_Work_Question() {
    if (Modified != -1) return;
    View_Reset_Cursor();
    if (platform::MsgBox("現在のデータを保存しますか？", platform::vbYesNo + platform::vbExclamation,
                         "このデータは変更されています。") != platform::vbYes)
        return;
    Mode_Name = "上書き保存";
    Cmd_Name = "保存_New";
    File_Save();
}

// `path` without its suffix (the last dot after the last folder separator).
std::string Without_Suffix(const std::string& path) {
    const auto cut = path.find_last_of("\\/");
    const auto dot = path.find_last_of('.');
    if (dot == std::string::npos || (cut != std::string::npos && dot < cut) || dot == cut + 1) return path;
    return path.substr(0, dot);
}

std::filesystem::path Full(const std::string& path) {
    std::error_code error;
    const std::filesystem::path resolved = basic::Resolve_Path(path);
    const std::filesystem::path full = std::filesystem::weakly_canonical(resolved, error);
    return error ? resolved : full;
}
}  // namespace

const std::vector<Replace_Road_Row>& Replace_Roads() {
    using enum Replace_Road;
    using enum Drawing_Source;
    static const std::vector<Replace_Road_Row> roads = {
        {Open_Dialog, " 開 く Ⅰ", Drawing_File, true},
        {Command_Line, "起動時の図面", Drawing_File, false},
        {Open_Browser, " 開 く Ⅱ", Drawing_File, true},
        {Dated_Browser, " 日時で保管", Drawing_File, true},
        {Overwrite_Browser, " 上書き履歴", Drawing_File, true},
        {History_Pad, "履歴", Kept_Copy, true},
        {Library, "書庫", Drawing_File, true},
        {DXF, "DXF開く", Other_Kind, true},
        {Text_Exchange, "テキスト読込", Other_Kind, true},
        {Spec_Sheet, " 仕 様 書", Backup, true},
        {New_Drawing, " 新規作成", New, true},
        {Undo_Step, "戻る・進む", Step, false},
        {Start, "起動時の復元", Backup, false},
        {Template, "テンプレート確定", Unfiled, true},
    };
    return roads;
}

const Replace_Road_Row& Replace_Road_Of(Replace_Road road) {
    const auto& roads = Replace_Roads();
    return *std::ranges::find(roads, road, &Replace_Road_Row::road);
}

bool In_User_Folder(const std::string& path) {
    const std::filesystem::path user = Full("User");
    const std::filesystem::path file = Full(path);
    const auto [u, f] = std::mismatch(user.begin(), user.end(), file.begin(), file.end());
    return u == user.end() && f != file.end();
}

bool Drawing_Replace(Replace_Road road, const std::function<bool(std::string& source)>& put, bool step_after) {
    // A piece that follows the mouse ends unplaced first, and says so: no question comes up
    // while it follows behind, and it never follows into another drawing.
    if (Piece_Waiting()) Piece_Drop();
    if (Replace_Road_Of(road).asks) Unsaved_Work_Question();
    std::string source;
    Read_In_Part = false;
    if (!put(source)) return false;
    Drawing_Named(road, source);
    if (step_after) {
        // The step's backup marks the drawing as changed; the drawing just named is what it is.
        const std::int16_t modified = Modified;
        Undo_Push();
        Modified = modified;
    }
    return true;
}

void Drawing_Named(Replace_Road road, const std::string& source) {
    Drawing_Source kind = Replace_Road_Of(road).source;
    // A file read in part stays as it is, out of reach of a save that would lose the lines it
    // could not give: the drawing is named by the file's bare name, as a kept copy is.
    if (kind == Drawing_Source::Drawing_File && (In_User_Folder(source) || Read_In_Part)) kind = Drawing_Source::Kept_Copy;
    Read_In_Part = false;
    const std::string written = Cur_File;
    const Drawing_Naming_Key key;
    switch (kind) {
    case Drawing_Source::Drawing_File:
        Drawing_Identity_Named(key, source, Full(source).string());
        Modified = 0;
        break;
    case Drawing_Source::Kept_Copy:
        Drawing_Identity_Named(key, Bare_File_Name(Without_Suffix(source)), "");
        Modified = Line_Count[1] > 0 ? -1 : 0;
        break;
    case Drawing_Source::Other_Kind:
        Drawing_Identity_Named(key, Without_Suffix(source), "");
        Modified = Line_Count[1] > 0 ? -1 : 0;
        break;
    case Drawing_Source::New:
        Drawing_Identity_Named(key, source, "");
        Modified = 0;
        break;
    case Drawing_Source::Backup: Drawing_Identity_Named(key, Cur_File, ""); break;
    case Drawing_Source::Step: break;
    case Drawing_Source::Unfiled:
        Drawing_Identity_Named(key, Cur_File, "");
        Modified = Line_Count[1] > 0 ? -1 : 0;
        break;
    }
    Window_Title();
    // A step keeps the dialog's name to the name the step brought back, as it is: every step
    // passes here, and the proposal is made from it when the save dialog opens.
    file_ui::CommonDialog1().FileName(kind == Drawing_Source::Step ? Cur_File : Drawing_Proposed_Name());
    if (kind == Drawing_Source::Drawing_File) Tell_Path_Not_Kept(Cur_File);
    // The backup the read wrote names the file it read: a kill now restarts on the name. A
    // drawing read from a backup file of its own (the parked sheet) was written to the main
    // backup by nothing yet, so a kill now would restart on the drawing it replaced; the start's
    // restore read the main backup itself.
    const bool read_elsewhere = kind == Drawing_Source::Backup && road != Replace_Road::Start;
    if ((Cur_File != written && kind != Drawing_Source::Step) || read_elsewhere) Backup_Save_As_Is();
}

void Drawing_Read_In_Part() { Read_In_Part = true; }

void Drawing_Saved_As(const std::string& path) {
    Drawing_Identity_Named(Drawing_Naming_Key(), path, Full(path).string());
    Window_Title();
    file_ui::CommonDialog1().FileName(Drawing_Proposed_Name());
    // The backup holds the drawing as saved, under its new name: a kill now restarts on it, not
    // on the name and the lines from before the save's clean-up.
    Backup_Save_As_Is();
}

std::string Drawing_Proposed_Name() {
    if (Cur_File.empty()) return {};
    const std::filesystem::path path = basic::Resolve_Path(Cur_File);
    std::error_code error;
    if (std::filesystem::path(Cur_File).is_absolute() && std::filesystem::is_directory(path.parent_path(), error))
        return path.string();
    return Bare_File_Name(Cur_File);
}
