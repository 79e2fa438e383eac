// Whether a file can serve as a custom mouse pointer, before a control is given it.
#pragma once

#include <string_view>

namespace platform {

// Whether the file reads as a custom pointer picture (a .cur, .ico or any picture).
bool Cursor_Readable(std::string_view cursor_file);

}  // namespace platform
