#include "checker/runtime_check.h"

namespace halvex {

// What DrimosaApp loads at run time, by the name the loader looks for, relative to a library
// folder. Tab 1: the Qt libraries its platform layer links and those the Qt libraries and the
// platform plugin load in turn. Tab 2: the Qt plugins it loads. Tab 3: the C and C++ runtime
// and the CP932 converter module of the C library's iconv. Every box is locked.
const std::vector<Checked_File> Checked_Files = {
    {"libQt6Core.so.6", 1, true},
    {"libQt6Gui.so.6", 1, true},
    {"libQt6Widgets.so.6", 1, true},
    {"libQt6PrintSupport.so.6", 1, true},
    {"libQt6DBus.so.6", 1, true},
    {"libQt6XcbQpa.so.6", 1, true},
    {"qt6/plugins/platforms/libqxcb.so", 2, true},
    {"qt6/plugins/platforms/libqoffscreen.so", 2, true},
    {"qt6/plugins/imageformats/libqjpeg.so", 2, true},
    {"qt6/plugins/printsupport/libcupsprintersupport.so", 2, true},
    {"libstdc++.so.6", 3, true},
    {"libgcc_s.so.1", 3, true},
    {"libc.so.6", 3, true},
    {"libm.so.6", 3, true},
    {"gconv/CP932.so", 3, true},
};

}  // namespace halvex
