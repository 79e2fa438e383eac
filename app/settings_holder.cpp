/*
 * Keeps one optional set of the settings dialog's controls between the Options table and its
 * readers. A read through Settings_Holder fills it from the table when it is empty; unloading
 * drops it, so edits not stored before then are lost. Storing writes the controls back to the
 * table.
 */
#include "app/settings_holder.h"

#include <optional>

#include "app/options.h"
#include "core/basic/basic.h"
#include "core/basic/shared_state.h"

namespace {

std::optional<Settings_Controls> holder;

void Reset_Holder() { holder.reset(); }

const basic::Shared_State_Reset holder_reset{&Reset_Holder};

void Take_Text(std::string& control, int entry) {
    if (!Options[entry].empty()) control = Options[entry];
}

void Take_Check(std::int16_t& control, int entry) {
    if (!Options[entry].empty()) control = Check_Value(Options[entry]);
}

}  // namespace

std::int16_t Check_Value(const std::string& entry) {
    double value = basic::Val_Or(entry, 0);
    // Tested before CInt so that a huge number never reaches the 16-bit conversion; "2.7" gives 0,
    // not 3.
    if (value < -0.5 || value > 2.5) return 0;
    std::int16_t rounded = basic::CInt(value);
    return rounded >= 0 && rounded <= 2 ? rounded : 0;
}

void Settings_Holder_Load() {
    // emplace starts from the initial texts again, so an empty entry leaves the default, such as
    // "A0" for entry 10.
    Settings_Controls& c = holder.emplace();
    Take_Text(c.Cmb用紙, 10);
    Take_Text(c.Cmb用紙方向, 11);
    Take_Text(c.Cmb単位, 12);
    Take_Text(c.Cmb桁, 13);
    Take_Text(c.Cmb数大, 14);
    Take_Text(c.Cmb矢長, 15);
    Take_Text(c.Cmb点線, 16);
    Take_Text(c.Cmb鎖線, 17);
    Take_Text(c.Cmb径, 20);
    Take_Text(c.c図の向き, 21);
    Take_Check(c.cehc_01, 31);
    Take_Check(c.cehc_02, 32);
    Take_Check(c.cehc_03, 33);
    Take_Check(c.cehc_04, 34);
}

Settings_Controls& Settings_Holder() {
    if (!holder) Settings_Holder_Load();
    return *holder;
}

bool Settings_Holder_Loaded() { return holder.has_value(); }

void Settings_Holder_Unload() { holder.reset(); }

void Settings_Holder_Store() {
    // Goes through Settings_Holder so that an unloaded holder is filled from Options first, not
    // stored as bare defaults.
    const Settings_Controls& c = Settings_Holder();
    Options[10] = c.Cmb用紙;
    Options[11] = c.Cmb用紙方向;
    Options[12] = c.Cmb単位;
    Options[13] = c.Cmb桁;
    Options[14] = c.Cmb数大;
    Options[15] = c.Cmb矢長;
    Options[16] = c.Cmb点線;
    Options[17] = c.Cmb鎖線;
    Options[20] = c.Cmb径;
    Options[21] = c.c図の向き;
    Options[31] = basic::Trim(basic::Str(c.cehc_01));
    Options[32] = basic::Trim(basic::Str(c.cehc_02));
    Options[33] = basic::Trim(basic::Str(c.cehc_03));
    Options[34] = basic::Trim(basic::Str(c.cehc_04));
    // Entry 19 is left as it is.
    for (int entry : {18, 22, 23, 24, 25, 26, 27, 28, 29, 30, 35, 36}) Options[entry].clear();
}
