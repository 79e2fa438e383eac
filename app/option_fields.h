// What each entry of the settings table may hold, and the factory settings: the settings file
// User\Option is read with the rule every reader keeps, so that an entry a damaged file gives
// that its owner could not have written is told and takes its factory value instead.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// Whether an entry's text is one its owner could have written: a check box value 0..2, a number
// where a number is kept (a Single, or a whole number within its range), and text everywhere
// (no control character, nothing the code page could not decode). An empty entry always is:
// the owners read it as their initial value.
bool Option_Entry_Sound(int entry, std::string_view text);

// Puts the factory settings into the tables a settings file is made from: the settings
// dialog's initial choices as its register button stores them, the print panel's first choices
// with the factory print-frame insets, the sleeve windows' and the serial plotter's factory
// values and the factory sewing texts. Writes Options and what the owners' factory routines
// write (the settings holder, Sewing_Texts, Mark1, Mark2).
void Option_Factory_Fill();
// Entries 0..1000 of a first start's settings file (Option_Factory_Fill, taken as Option_Save
// takes the tables, with no current file); every table stays as it was.
std::vector<std::string> Option_Factory_Entries();
