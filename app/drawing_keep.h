// A whole drawing kept in memory (its names, the header and layer 1, as the backup file holds
// them) by a window that changes the tables for a while and must give the drawing back as it
// was when it opened, whatever a backup file on disk holds meanwhile. The name and the header
// entries are kept whole, also where the backup's records would cut them.
#pragma once

#include <array>
#include <string>

#include "core/model/tables.h"

class Drawing_Keep {
public:
    // Keeps the drawing as it is now. Reads what Backup_Bytes reads.
    void Take();
    bool Held() const { return !bytes_.empty(); }
    // The kept drawing back into the tables and shown as Backup_Load shows a backup; the keep
    // stays held. False (nothing changed) when none was held.
    bool Restore() const;
    // Restore, and the keep dropped.
    bool Put_Back();
    void Drop() { bytes_.clear(); }

private:
    std::string bytes_;
    std::string file_, own_file_, prod_no_, lib_folder_;
    std::array<std::string, Header_Capacity + 1> header_;
};
