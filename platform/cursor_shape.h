// Private to the platform layer: mouse pointer shapes.
#pragma once

#include <QCursor>
#include <string>

namespace platform::qt {

// The Qt cursor of a MousePointer value; vbCustom takes the cursor file (.cur, .ico or any
// picture, with the hot spot of a .cur file) and falls back to the arrow when it cannot be read.
QCursor Cursor_For(int mouse_pointer, const std::string& cursor_file);

}  // namespace platform::qt
