// The restore of a backup file at start-up and by the tools that park whole drawings.
#include "app/file_menu.h"

#include <string>

#include "app/file_ui.h"
#include "core/basic/paths.h"
#include "core/files/backup_file.h"
#include "core/files/file_paths.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "platform/dialogs.h"
#include "render/sheet.h"

namespace {
// Tells how much of a backup read only in part was restored, how many damaged lines were
// passed over and where the file is kept: the next backup written puts it aside as
// "<file>.damaged" before it replaces it.
void Tell_Partial(Backup_Status status, int skipped) {
    const std::string file = basic::Resolve_Path(Backup_Damaged).string();
    const std::string read = status == Backup_Status::Partial
                                 ? "前回の作業の控えが壊れていたため、読めた線 " + std::to_string(Line_Count[1]) +
                                       " 本を復元しました。壊れていた線 " + std::to_string(skipped) + " 本は復元できませんでした。"
                                 : "前回の作業の控えが壊れていたため、線を復元できませんでした。";
    platform::MsgBox(file + "\n\n" + read + "\n元のファイルは " + file + ".damaged として残します。",
                     platform::vbExclamation, "控えの読込");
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
    const int answer = platform::MsgBox(basic::Resolve_Path("User").string() + "\n\n" + what +
                                            "を書き込めませんでした（ディスクの空きや書込の許可を確かめてください）。\n"
                                            "終了する前に図面を別の場所に保存しますか？",
                                        platform::vbYesNo + platform::vbExclamation, "書込エラー");
    if (answer != platform::vbYes) return;
    Cmd_Name = "保存_New";
    File_Save();
}

void Backup_Load() {
    int skipped = 0;
    const Backup_Status status = Backup_Restore(&skipped);
    if (status == Backup_Status::Damaged) {
        Window_Title();
        Tell_Partial(status, skipped);
        return;
    }
    Backup_Show();
    if (status == Backup_Status::Partial) Tell_Partial(status, skipped);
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
