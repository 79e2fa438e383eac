// Whether a text survives the system code page of the files.
#pragma once

#include <string_view>

#include "core/basic/basic.h"

namespace basic {
// Whether every character of the text has a CP932 form (its CP932 form reads back the same).
inline bool CP932_Holds(std::string_view utf8) { return From_CP932(To_CP932(utf8)) == utf8; }
}  // namespace basic
