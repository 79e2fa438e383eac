// The fixed AC1015 file of the pen-travel LINE writer, kept as group code and value pairs
// exactly as they are written: group codes right-aligned in three characters, integer values in
// six (group 90 in nine), reals as they stand, empty values as empty lines. Its ENTITIES section
// is empty; the writer puts its LINE records after the pair "  2" "ENTITIES".
#pragma once

#include <span>

#include "dxf/ac1032_template.h"

namespace dxf {

// The 1,207 pairs in file order: HEADER 449, CLASSES 171, TABLES 317, BLOCKS 39, the ENTITIES
// section 3, OBJECTS 227 and the final "EOF".
std::span<const Template_Pair> AC1015_Template();

}  // namespace dxf
