/*
 * Copies the drawing out of the shared tables and back; the restored bytes go in first, so the
 * names and header entries kept whole overwrite theirs.
 */
#include "app/drawing_keep.h"

#include <algorithm>

#include "app/file_menu.h"
#include "core/files/backup_file.h"
#include "core/model/own_file.h"

void Drawing_Keep::Take() {
    bytes_ = Backup_Bytes();
    file_ = Cur_File;
    own_file_ = Drawing_Own_File;
    prod_no_ = Prod_No;
    lib_folder_ = Lib_Folder;
    std::ranges::copy(File_Header, header_.begin());
}

bool Drawing_Keep::Restore() const {
    if (!Held()) return false;
    Backup_Restore_Bytes(bytes_);
    // Take does not keep Modified; its value after the byte restore is passed on.
    Drawing_Identity_Put_Back({file_, own_file_, Modified});
    Prod_No = prod_no_;
    Lib_Folder = lib_folder_;
    std::ranges::copy(header_, File_Header);
    Backup_Show();
    return true;
}

bool Drawing_Keep::Put_Back() {
    const bool restored = Restore();
    Drop();
    return restored;
}
