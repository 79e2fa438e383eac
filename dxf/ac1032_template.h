// The fixed opening of the AC1032 DXF export: the HEADER, CLASSES, TABLES and BLOCKS sections
// of a drawing made with an illustration program, kept as group code and value pairs exactly
// as they are written (bare group codes, reals as they stand, empty values as empty lines).
#pragma once

#include <span>

namespace dxf {

struct Template_Pair {
    const char* code;
    const char* value;
};

// The 963 pairs in file order; the value of the pair after "9" "$HANDSEED" is the first
// handle the template leaves free.
std::span<const Template_Pair> AC1032_Template();

}  // namespace dxf
