/*
 * Gives the local time from the Now hook when one is set, else from the system clock.
 */
#include "core/files/file_clock.h"

File_UI& File_UI_Hooks() {
    static File_UI hooks;
    return hooks;
}

namespace file_ui {
std::tm Now() {
    if (auto& hook = File_UI_Hooks().Now) return hook();
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}
}  // namespace file_ui
