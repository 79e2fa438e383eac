#include "app/drawing_keep.h"

#include "app/file_menu.h"
#include "core/files/backup_file.h"

void Drawing_Keep::Take() { bytes_ = Backup_Bytes(); }

bool Drawing_Keep::Restore() const {
    if (!Held()) return false;
    Backup_Restore_Bytes(bytes_);
    Backup_Show();
    return true;
}

bool Drawing_Keep::Put_Back() {
    const bool restored = Restore();
    Drop();
    return restored;
}
