// The restore of a backup file at start-up and by the tools that park whole drawings.
#include "app/file_menu.h"
#include "app/file_ui.h"
#include "core/basic/paths.h"
#include "core/files/backup_file.h"
#include "core/files/file_paths.h"
#include "core/model/tables.h"
#include "render/sheet.h"

void Backup_Load() {
    if (Backup_Restore() == Backup_Status::Damaged) return;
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
