/*
 * Defines Drawing_Own_File and registers a reset that empties it.
 */
#include "core/model/own_file.h"

#include "core/basic/shared_state.h"

std::string Drawing_Own_File;

namespace {
const basic::Shared_State_Reset own_file_reset{[] { Drawing_Own_File.clear(); }};
}  // namespace
