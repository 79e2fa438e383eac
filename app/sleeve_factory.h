// The one-piece sleeve's factory settings: the texts its initialise button puts into the
// sleeve page's boxes, entries 90..124 of a first start's settings table as a hand-over
// of those values would store them, and the two-piece sleeve's entries 125..178 as its preset
// would store them.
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

// Factory text of settings entry 125..178 of the two-piece sleeve ("" for an unused entry).
inline const char* Two_Piece_Factory_Text(int entry) {
    static const char* const texts[] = {
        "16.5", "80",   " 3.0", "18",  " 48", " 28",  " 6",   " 3",  " 7500", " 0",   // 125..134
        "",     "",     "",     "",    "",    " 56",  " 26",  "無し", "2.0",  "10",   // 135..144
        "3.5",  " 0",   " 0",   "",    "",    "",     "",     "",    " 0",    " 0",   // 145..154
        " 0",   " 0",   " 0",   " 0",  " 0",  " 0",   "",     "",    "",      "",     // 155..164
        "",     " 2.5", " 0.5", " 0",  " 0.25", " 4.0", "",   "",    "1",     "1",    // 165..174
        "1",    "1",    "1",    "1",                                                   // 175..178
    };
    return entry >= 125 && entry <= 178 ? texts[entry - 125] : "";
}

// Entries 125..178 of the settings table set to the two-piece sleeve's factory texts.
inline void Two_Piece_Factory_Options(std::string* options) {
    for (int entry = 125; entry <= 178; ++entry) options[entry] = Two_Piece_Factory_Text(entry);
}
