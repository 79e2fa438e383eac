// The fixed opening of an AC1018 DXF file (HEADER, CLASSES, TABLES, BLOCKS and the first two
// pairs of the ENTITIES section), kept as group code and value pairs exactly as they are
// written: bare group codes, reals as they stand, the five negative integers right-aligned in
// six characters, empty values as empty lines. Plain ASCII throughout.
#pragma once

#include <span>

#include "dxf/ac1032_template.h"

namespace dxf {

// The 786 pairs in file order: HEADER 475, CLASSES 19, TABLES 225, BLOCKS 65, ENTITIES 2.
std::span<const Template_Pair> AC1018_Opening();

}  // namespace dxf
