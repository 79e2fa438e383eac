// The insets of the print frame: how far the printed frame lies inside the sheet, from its
// low corner (Mark1: left edge for X, top edge for Y) and from its high corner (Mark2: right
// and bottom edges), in model units (1 = 1 micrometre). Each record keeps the inset in use
// and one stored inset per paper of the print panel; the settings table holds the stored
// ones in entries 58..89.
#pragma once

#include <string_view>

// The slots of a Mark_Offset_Set, in record order.
enum Mark_Slot : int {
    Mark_Current = 0,
    Mark_A0,
    Mark_A1,
    Mark_A2,
    Mark_A3,
    Mark_A4,
    Mark_User,
    Mark_B3,
    Mark_B4,
    Mark_Slot_Count
};

// 18 singles: X then Y of the current inset, then of A0, A1, A2, A3, A4, the user paper, B3
// and B4.
struct Mark_Offset_Set {
    struct Inset {
        float X = 0, Y = 0;
    };
    Inset slot[Mark_Slot_Count];
};

extern Mark_Offset_Set Mark1, Mark2;

// The slot of a paper name of the print panel ("A4", "ユーザー定義" ...), -1 for any other text.
int Mark_Slot_Of_Paper(std::string_view paper);

// Loads the stored insets of every paper from settings entries 58..89 (four entries a paper,
// Mark1 X, Mark1 Y, Mark2 X, Mark2 Y; papers B3, B4, A4, A3, A2, A1, A0, user), each read by
// its leading number (0 when the text does not begin with one).
// Reads Options 58..89; writes Mark1, Mark2 (the paper slots).
void Mark_Offset_Restore();

// The stored insets of `paper` become the current ones of both records; any other text
// leaves them. Reads and writes Mark1, Mark2.
void Mark_Offset_Choose(std::string_view paper);

// The factory inset of every paper (the same for both records, X and Y) into its stored slots.
// Writes Mark1, Mark2 (the paper slots).
void Mark_Offset_Factory();

// Writes the stored insets of every paper to settings entries 58..89 (numbers as Str writes
// them). Reads Mark1, Mark2; writes Options 58..89.
void Mark_Offset_Store();

// The print panel's entries of a first start: scale "1/1", paper "A4", user size 21 x 29.7 cm,
// every box unticked and the factory insets. Writes Options 37..89, Mark1, Mark2 (paper slots).
void Print_Options_Factory();
