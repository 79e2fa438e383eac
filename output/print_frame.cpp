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
constexpr Mark_Slot Inset_Entry_Order[] = {Mark_B3, Mark_B4, Mark_A4, Mark_A3,
                                           Mark_A2, Mark_A1, Mark_A0, Mark_User};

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
