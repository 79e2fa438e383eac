// The local clock of the dated file names (history copies, dated copies, overwrite copies).
#pragma once

#include <ctime>
#include <functional>

// The local clock; the system clock when unset (tests fix it).
struct File_UI {
    std::function<std::tm()> Now;
};

// The one program-wide set.
File_UI& File_UI_Hooks();

namespace file_ui {
std::tm Now();
}  // namespace file_ui
