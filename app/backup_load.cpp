// The restore of a backup file at start-up and by the tools that park whole drawings.
#include "app/file_menu.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "app/file_ui.h"
#include "core/basic/paths.h"
#include "core/files/backup_file.h"
#include "core/model/working_states.h"
#include "core/files/damaged_file.h"
#include "core/files/file_paths.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "core/model/undo.h"
#include "platform/dialogs.h"
#include "render/sheet.h"

namespace {
// What the start says of a backup it could not read at all.
std::string Not_Read_Text() {
    switch (Backup_Not_Read) {
    case Backup_Unread::Not_A_File:
        return "前回の作業の控えの名前のところにあるのはファイルではないため、読み込めませんでした。";
    case Backup_Unread::Unreadable:
        return "前回の作業の控えを読み込めませんでした（読込の許可やディスクを確かめてください）。";
    case Backup_Unread::Too_Large:
        return "前回の作業の控えが、このプログラムが書く控えより大きいため、壊れているものとして読み込みませんでした。";
    case Backup_Unread::No: break;
    }
    return "前回の作業の控えが壊れていたため、線を復元できませんでした。";
}

// Tells how much of a backup read only in part was restored, how many damaged lines were
// passed over, how many whole lines lay after those its count states, and where the file is
// kept: the next backup written puts it aside as "<file>.damaged" before it replaces it.
void Tell_Partial(Backup_Status status, int skipped, int past) {
    const std::string file = basic::Resolve_Path(Backup_Damaged).string();
    Damaged_File_Mark(Backup_Damaged);
    const std::string lines = std::to_string(Line_Count[1]);
    // A file cut before its lines gives none back: nothing of it is told as restored.
    const bool none = status == Backup_Status::Partial && Line_Count[1] == 0 && skipped == 0 && past == 0;
    std::string read =
        status != Backup_Status::Partial || none ? Not_Read_Text()
        : skipped == 0 && past == 0 ? "前回の作業の控えの一部が壊れていましたが、線 " + lines + " 本はすべて復元しました。"
        : skipped == 0 ? "前回の作業の控えが壊れていたため、線の数が示す線 " + lines + " 本を復元しました。"
                       : "前回の作業の控えが壊れていたため、読めた線 " + lines + " 本を復元しました。壊れていた線 " +
                             std::to_string(skipped) + " 本は復元できませんでした。";
    if (status == Backup_Status::Partial && past > 0)
        read += "その後ろにあった線 " + std::to_string(past) + " 本は、線の数に入っていないため復元していません。";
    // What cannot be read cannot be kept aside either: it is not replaced.
    const bool unreadable = Backup_Not_Read == Backup_Unread::Not_A_File || Backup_Not_Read == Backup_Unread::Unreadable;
    const std::string kept = unreadable ? "\n読み込めるようになるまで、この控えは書き換えません。"
                                        : "\n元のファイルは " + Damaged_File_Aside_Name(Backup_Damaged) + " として残します。";
    platform::MsgBox(file + "\n\n" + read + kept, platform::vbExclamation, "控えの読込");
}
}  // namespace

bool User_Folder_Check() {
    constexpr const char* probe = "User\\書込確認.tmp";
    const bool writable = (basic::Folder_Exists("User") || basic::Folder_Create("User")) && basic::Write_File_Atomic(probe, "");
    basic::File_Delete(probe);
    if (!writable)
        platform::MsgBox(basic::Resolve_Path("User").string() + "\n\n" + Unwritable_Folder_Text, platform::vbExclamation,
                         "書込エラー");
    return writable;
}

void Offer_Save_Elsewhere(bool backup_written, bool settings_written) {
    if (backup_written && settings_written) return;
    const std::string what = !backup_written && !settings_written ? "作業の控え（BackUp）と設定（Option）"
                             : !backup_written                    ? "作業の控え（BackUp）"
                                                                  : "設定（Option）";
    // A save that fails or is cancelled asks again: the drawing exists nowhere else.
    for (;;) {
        // A backup left as it is because it could not be read is not one the disk refused.
        const std::string why = settings_written && Backup_Kept_Unread()
                                    ? "（前回の作業の控えを読み込めないため、書き換えていません）"
                                    : "（ディスクの空きや書込の許可を確かめてください）";
        const int answer = platform::MsgBox(basic::Resolve_Path("User").string() + "\n\n" + what + "を書き込めませんでした" + why +
                                                "。\n終了する前に図面を別の場所に保存しますか？",
                                            platform::vbYesNo + platform::vbExclamation, "書込エラー");
        if (answer != platform::vbYes) return;
        // The save dialog proposes the name in a folder where a write may succeed: the
        // drawing's own, else the home folder (the program's folder could not be written).
        auto& dialog = file_ui::CommonDialog1();
        std::error_code error;
        std::filesystem::path folder = std::filesystem::path(Cur_File).parent_path();
        const char* home = std::getenv("HOME");
        if (Cur_File.empty() || !folder.is_absolute() || !std::filesystem::is_directory(folder, error))
            folder = home != nullptr ? home : "";
        const std::string name = std::filesystem::path(dialog.FileName()).filename().string();
        if (!folder.empty()) dialog.FileName((folder / (name.empty() ? "新しい名前" : name)).string());
        Cmd_Name = "保存_New";
        if (File_Save()) return;
    }
}

Backup_Status Backup_Load() {
    int skipped = 0, past = 0;
    const Backup_Status status = Backup_Restore(&skipped, &past);
    if (status == Backup_Status::Damaged) {
        Window_Title();
        Tell_Partial(status, skipped, past);
        return status;
    }
    Backup_Show();
    // As after an open: the first step shares the lines restored.
    Undo_Snapshot_Aside();
    if (status == Backup_Status::Partial) Tell_Partial(status, skipped, past);
    // The drawing has come back without the name it had: the user is told which one it was, as
    // far as the record kept it, and that a save must name it. (A file damaged is told as such:
    // its name record may hold anything.)
    if (status == Backup_Status::Restored && !Backup_Name_Lost.empty())
        platform::MsgBox(Backup_Name_Lost + "…\n\n" + Name_Not_Restored_Text, platform::vbExclamation, "図面の場所");
    return status;
}

bool Drawing_Unsaved() {
    auto data = std::make_unique<Drawing_File>();
    if (Cur_File.empty() || Read_Drawing_File(Cur_File, *data) != Read_Status::Done) return Line_Count[1] > 0;
    if (data->Body.Layers[0].Lines_Left_Out > 0) return true;
    // The lines of the file's first layer are put into layer 1 and both are set as an open sets
    // them, for their bytes to be compared; the restored drawing then goes back whole, with the
    // layers it had (the keep holds layer 1 alone). The outline items are no part of it: the
    // settings give them to a file without them.
    const std::int16_t layers = Layer_Count;
    Drawing_Kept keep;
    keep.Take();
    basic::Binary_Writer restored, saved;
    Item_Count[1] = 0;
    Fix_Opened_Lines();
    Write_Layer1_Body(restored, Body_Format{});
    data->Body.Layers[0].Items.clear();
    Commit_Body_Layer(data->Body.Layers[0], 1, data->Format);
    Fix_Opened_Lines();
    Write_Layer1_Body(saved, Body_Format{});
    keep.Restore();
    Layer_Count = layers;
    if (restored.Bytes() != saved.Bytes()) return true;
    if (Prod_No != (data->Version <= 2.0f ? std::string() : data->Records[2])) return true;
    for (int r = 51; r <= data->Last_Record; ++r)
        if (File_Header[r] != data->Records[r]) return true;
    return false;
}

void Backup_Show() {
    Window_Title();
    file_ui::Show_Prod_No(Prod_No);
    file_ui::Show_Spec_Fields();
    if (File_Header[50] != "0") {
        Path_Query = (basic::App_Dir() / (Lib_Folder + "\\t" + File_Header[50] + ".jpg")).string();
        Path_Exists();
        if (Path_Found != 0) {
            file_ui::Show_Library_Picture(basic::Resolve_Path(Path_Query).string());
            file_ui::Show_Lib_Number(File_Header[50]);
        }
    }
}
