/*
 * Keeps the insets of the print frame in step between two places: the records Mark1 and Mark2 and
 * the text entries of the settings table. Restoring parses the entries into the paper slots,
 * storing writes the slots back, and choosing a paper copies its slot into the current one. The
 * copy is not a link, so after a restore or a factory reset the paper has to be chosen again
 * before the current insets change.
 */
#include "output/print_frame.h"

#include <cmath>

#include "app/options.h"
#include "core/basic/basic.h"
#include "core/basic/shared_state.h"

Mark_Offset_Set Mark1, Mark2;

namespace {

struct Paper_Slot {
    std::string_view paper;
    Mark_Slot slot;
};
constexpr Paper_Slot Paper_Slots[] = {
    {"A0", Mark_A0}, {"A1", Mark_A1}, {"A2", Mark_A2}, {"A3", Mark_A3},
    {"A4", Mark_A4}, {"ユーザー定義", Mark_User}, {"B3", Mark_B3}, {"B4", Mark_B4},
};

// The settings entries of the stored insets: four entries a paper from entry 58.
constexpr int First_Inset_Entry = 58;
// Fixes where each paper lives in the settings, which is not the slot order: A4 is third, so its
// four numbers are entries 58 + 2 * 4 = 66 to 69. Reordering this list would hand stored insets to
// other papers.
constexpr Mark_Slot Inset_Entry_Order[] = {Mark_B3, Mark_B4, Mark_A4, Mark_A3,
                                           Mark_A2, Mark_A1, Mark_A0, Mark_User};

// The factory inset of each paper.
constexpr struct {
    Mark_Slot slot;
    float inset;
} Factory_Insets[] = {
    {Mark_A0, 30000}, {Mark_A1, 25000}, {Mark_A2, 25000}, {Mark_A3, 20000},
    {Mark_A4, 16000}, {Mark_User, 20000}, {Mark_B3, 20000}, {Mark_B4, 20000},
};

void Reset_Marks() { Mark1 = Mark2 = Mark_Offset_Set{}; }
const basic::Shared_State_Reset marks_reset{&Reset_Marks};

// An entry's leading number; a number too large for a single is 0, as is a text without one.
float Entry_Number(int entry) {
    const auto value = static_cast<float>(basic::Val_Or(Options[entry], 0));
    return std::isfinite(value) ? value : 0.0f;
}

}  // namespace

int Mark_Slot_Of_Paper(std::string_view paper) {
    for (const Paper_Slot& p : Paper_Slots)
        if (p.paper == paper) return p.slot;
    return -1;
}

void Mark_Offset_Restore() {
    int entry = First_Inset_Entry;
    for (Mark_Slot slot : Inset_Entry_Order) {
        Mark1.slot[slot].X = Entry_Number(entry++);
        Mark1.slot[slot].Y = Entry_Number(entry++);
        Mark2.slot[slot].X = Entry_Number(entry++);
        Mark2.slot[slot].Y = Entry_Number(entry++);
    }
}

void Mark_Offset_Choose(std::string_view paper) {
    const int slot = Mark_Slot_Of_Paper(paper);
    if (slot < 0) return;
    Mark1.slot[Mark_Current] = Mark1.slot[slot];
    Mark2.slot[Mark_Current] = Mark2.slot[slot];
}

void Mark_Offset_Factory() {
    for (const auto& f : Factory_Insets) {
        Mark1.slot[f.slot] = {f.inset, f.inset};
        Mark2.slot[f.slot] = {f.inset, f.inset};
    }
}

void Mark_Offset_Store() {
    int entry = First_Inset_Entry;
    for (Mark_Slot slot : Inset_Entry_Order) {
        Options[entry++] = basic::Str(Mark1.slot[slot].X);
        Options[entry++] = basic::Str(Mark1.slot[slot].Y);
        Options[entry++] = basic::Str(Mark2.slot[slot].X);
        Options[entry++] = basic::Str(Mark2.slot[slot].Y);
    }
}

void Print_Options_Factory() {
    Options[37] = "1/1";
    Options[38].clear();
    Options[39] = "A4";
    Options[40] = "21";
    Options[41] = "29.7";
    for (int entry = 42; entry <= 46; ++entry) Options[entry] = basic::Str(0);
    // Entries 47 to 57 are blanked and the insets start at 58, so with the lines above and
    // Mark_Offset_Store nothing from 37 to 89 keeps an old value.
    for (int entry = 47; entry < First_Inset_Entry; ++entry) Options[entry].clear();
    Mark_Offset_Factory();
    // Store reads the slots that the factory call has just filled; in the other order the settings
    // would receive the previous insets.
    Mark_Offset_Store();
}
