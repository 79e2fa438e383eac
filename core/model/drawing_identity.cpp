/*
 * Holds the drawing's two names in file-private strings and lends them out as const references, so
 * a reader sees each write at once and every write goes through the functions here. The reset
 * empties both names.
 */
#include "core/model/drawing_identity.h"

#include "core/basic/shared_state.h"
#include "core/model/tables.h"

namespace {
// The storage only this file writes.
std::string file;
std::string own_file;
const basic::Shared_State_Reset identity_reset{[] {
    file.clear();
    own_file.clear();
}};
}  // namespace

const std::string& Cur_File = file;
const std::string& Drawing_Own_File = own_file;

Drawing_Identity_Kept Drawing_Identity_Keep() { return {file, own_file, Modified}; }

void Drawing_Identity_Put_Back(const Drawing_Identity_Kept& kept) {
    file = kept.file;
    own_file = kept.own_file;
    // Modified is a register outside the private storage, and the reset above leaves it alone.
    Modified = kept.modified;
}

void Drawing_Identity_Backup_Name(const std::string& name) { file = name; }

void Drawing_Identity_Settings_Name(const std::string& name) { file = name; }

void Drawing_Identity_Reading(const std::string& path) { file = path; }

void Drawing_Identity_Named(Drawing_Naming_Key, const std::string& named, const std::string& own) {
    file = named;
    own_file = own;
}
