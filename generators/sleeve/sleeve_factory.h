// The one-piece sleeve's factory settings: the texts its initialise button puts into the
// sleeve page's boxes, and entries 90..124 of a first start's settings table as a hand-over
// of those values would store them.
#pragma once

#include <string>

// Factory text of settings entry 90..124 ("" for an entry without one).
inline const char* Sleeve_Factory_Text(int entry) {
    static const char* const texts[] = {
        "12",  " 0", " 0",  " 50", " 1.0", " 8.0", " 2.0", " 0",  " 2.0", " 2.0", " 6.0", " 5.0",  // 90..101
        " 1.5", " 21", " 0", " 0", " 0",  " 0",  "",     "",     "12",   "25",   "23",   "1.5",   // 102..113
        " 0",  " 0", " 0",  " 1",  " 0",  " 0",  " 0",  " 0",  "",     "",     "",                 // 114..124
    };
    return entry >= 90 && entry <= 124 ? texts[entry - 90] : "";
}

// Entries 90..124 of the settings table set to the factory texts.
inline void Sleeve_Factory_Options(std::string* options) {
    for (int entry = 90; entry <= 124; ++entry) options[entry] = Sleeve_Factory_Text(entry);
}
