#include "app/drawing_keep.h"

#include <utility>

#include "app/file_menu.h"
#include "core/files/backup_file.h"

void Drawing_Keep::Take() { bytes_ = Backup_Bytes(); }

bool Drawing_Keep::Put_Back() {
    if (!Held()) return false;
    const std::string bytes = std::move(bytes_);
    bytes_.clear();
    Backup_Restore_Bytes(bytes);
    Backup_Show();
    return true;
}
