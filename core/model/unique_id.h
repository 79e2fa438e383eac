// New group codes: five distinct digits 1..9 drawn at random, to which the caller appends a
// two-digit fabric-class suffix (a part is the set of lines sharing one group value).
#pragma once

#include <cstdint>
#include <functional>

// Reseeds the random generator from the clock and draws a random order of the digits 1..9
// into Id_Digits 1..9; Group_Id = the digits of slots 1..5 (no suffix). While those five
// digits are the code of a group value on layer 1 or 2, or one of the last 64 codes drawn (the
// parts of one hand-over get their codes before any is on the drawing), the order is drawn again.
// Reads the clock, Line_Count and Line_Group of layers 1 and 2; writes Id_Digits, Group_Id.
void New_Unique_Id();

// The clock reading the generator is reseeded from (nanoseconds by default); from the start state
// the same readings give the same digits. Replaceable so that a run can be repeated.
std::function<std::int64_t()>& Unique_Id_Clock();

// Forgets the codes drawn lately, as the start state does: from here the same clock readings on
// the same drawing give the same codes again (a run repeated from its start).
void Unique_Id_Forget_Drawn();
