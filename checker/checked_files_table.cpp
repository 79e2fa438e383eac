#include "checker/runtime_check.h"

namespace halvex {

// What DrimosaApp needs to start on X, by the name the loader looks for, relative to a library
// folder (readelf -d of the program, of the xcb platform plugin and of the plugin's own Qt
// library). Tab 1: the Qt libraries (Gui links DBus; PrintSupport lists the printers; SerialPort drives the plotter), the C
// and C++ runtime and the CP932 converter module of the C library's iconv. Tab 2: the xcb
// platform plugin, its Qt library and the X libraries that library links. Tab 3: the rest of
// those X libraries, the JPEG plugin that loads the palette picture and the CUPS plugin through
// which the printers are listed. Every box is locked.
const std::vector<Checked_File> Checked_Files = {
    {"libQt6Core.so.6", 1, true},
    {"libQt6Gui.so.6", 1, true},
    {"libQt6Widgets.so.6", 1, true},
    {"libQt6DBus.so.6", 1, true},
    {"libQt6PrintSupport.so.6", 1, true},
    {"libQt6SerialPort.so.6", 1, true},
    {"libstdc++.so.6", 1, true},
    {"libgcc_s.so.1", 1, true},
    {"libc.so.6", 1, true},
    {"libm.so.6", 1, true},
    {"gconv/CP932.so", 1, true},
    {"qt6/plugins/platforms/libqxcb.so", 2, true},
    {"libQt6XcbQpa.so.6", 2, true},
    {"libxcb.so.1", 2, true},
    {"libxcb-icccm.so.4", 2, true},
    {"libxcb-image.so.0", 2, true},
    {"libxcb-keysyms.so.1", 2, true},
    {"libxcb-randr.so.0", 2, true},
    {"libxcb-render.so.0", 2, true},
    {"libxcb-render-util.so.0", 2, true},
    {"libxcb-shape.so.0", 2, true},
    {"libxcb-shm.so.0", 2, true},
    {"libxcb-sync.so.1", 2, true},
    {"libxcb-xfixes.so.0", 2, true},
    {"libxcb-xkb.so.1", 2, true},
    {"libxkbcommon.so.0", 2, true},
    {"libxkbcommon-x11.so.0", 2, true},
    {"libX11-xcb.so.1", 2, true},
    {"libX11.so.6", 3, true},
    {"libSM.so.6", 3, true},
    {"libICE.so.6", 3, true},
    {"libglib-2.0.so.0", 3, true},
    {"qt6/plugins/imageformats/libqjpeg.so", 3, true},
    {"qt6/plugins/printsupport/libcupsprintersupport.so", 3, true},
};

}  // namespace halvex
