// The rows of the drafting window's drawn menus (printed one under the other into their
// picture boxes) and the 65 x 65 symbol lattice that the symbol stroke patterns address.
#pragma once

#include <cstdint>
#include <string>

// ---- Drawn_Menus: row 0 is never used, row 1 is empty in every menu ----
extern std::string Menu_Edit[40];      // main menu, PicMenu1
extern std::string Menu_File[41];      // file menu, PicMenu2
extern std::string Menu_Measure[17];   // measuring menu, PicMenu3
extern std::string Menu_Toolbox[24];   // toolbox menu, PicMenu4
extern std::string Menu_Sewing[19];    // sewing-box menu, PicMenu5
extern std::string Menu_Parts[30];     // parts menu, PicMenu6
extern std::string Menu_Text[39];      // batch menu, Pic一括Menu
extern std::string Menu_Align[7];      // text-alignment submenu of the batch menu, Pic一括Sub1

// Rows shown (from row 1) by each menu, in the order of the eight tables above:
// 39, 28, 16, 23, 18, 29, 37, 5.
constexpr int Menu_Count = 8;
extern std::int16_t Menu_Items[Menu_Count];

// Fills the eight row tables and Menu_Items. Reads nothing; writes Drawn_Menus.
void Menu_Rows_Build();

// ---- Symbol lattice: points 1..4225, model units (index 0 unused) ----
// Point k + 65 j (j = 0..64, k = 1..65) is (100 j, 100 (65 - k)).
constexpr int Lattice_Side = 65;
constexpr int Lattice_Last = Lattice_Side * Lattice_Side;
constexpr float Lattice_Spacing = 100.0f;
extern float Lattice_X[Lattice_Last + 1];
extern float Lattice_Y[Lattice_Last + 1];

// Builds the lattice. Reads nothing; writes Lattice_X, Lattice_Y.
void Lattice_Build();
