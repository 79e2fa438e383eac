// The drawn sewing box PicMenu5: garment tools and generators. A click ends the running
// command and empties the selection before the row arms its tool.
#include "app/menus.h"
#include "app/modes.h"
#include "drafting/Form2.h"
#include "drafting/menus/drawn_menus.h"
#include "generators/autopanel/Form袖.h"

namespace {

// The automatic tool panel opens on its dart page (Tool_Name is set first).
void Dart_Panel() { Form袖().Show(platform::vbModeless); }
// The panel opens on its template pages; the drafting window stays usable.
void Template_Panel() { Form袖().Show(platform::vbModeless); }
// The panel opens on its flare page; its activation disables the drafting window.
void Flare_Panel() { Form袖().Show(platform::vbModeless); }

// Rows 1, 6 to 9, 11 and 15 (blank, " *" and separators) only end the running command.
// Row 12 arms the seam allowance by outline clicks.
const Tool_Menu_Row Rows[] = {
    {2, Mode_Dart_End, nullptr, nullptr, "ダーツ処理", "", 0, &Dart_Panel},
    {3, Mode_Auto_Generator, nullptr, nullptr, "シャツ衿1", "", 220, nullptr},
    {4, Mode_Auto_Generator, nullptr, nullptr, "New袖メニュー", "", 190, nullptr},
    {5, Mode_Auto_Generator, nullptr, nullptr, "ベルト", "", 209, nullptr},
    {10, Keep_Mode, nullptr, nullptr, "temp", "", 0, &Template_Panel},
    {12, Mode_Seam_Allowance_Outline, "縫い代1", nullptr, nullptr, "", 270, nullptr},
    {13, Mode_Delete, "縫い代削除", nullptr, nullptr, "", 273, nullptr},
    {14, Mode_SA_Line_Move, nullptr, nullptr, nullptr, "", 272, nullptr},
    {16, Keep_Mode, nullptr, nullptr, "フレアー", "", 211, &Flare_Panel},
    {17, Mode_Frill, nullptr, nullptr, nullptr, "", 224, nullptr},
    {18, Mode_Facing, nullptr, nullptr, nullptr, "", 214, nullptr},
};

}  // namespace

// Row 3 with Shift held: the automatic collar window, opened after two neckline picks.
constexpr Tool_Menu_Row Shift_Rows[] = {
    {3, Mode_Auto_Generator, nullptr, nullptr, "シャツ衿2", "", 220, nullptr},
};

void Form2::PicMenu5_MouseDown(int, int Shift, float, float Y) {
    const bool shifted = (Shift & platform::vbShiftMask) != 0 && Tool_Menu_Find(Shift_Rows, Drawn_Menu_Row(Y));
    Tool_Menu_Click(shifted ? std::span<const Tool_Menu_Row>(Shift_Rows) : std::span<const Tool_Menu_Row>(Rows), Y);
}

void Form2::PicMenu5_MouseMove(int, int, float, float Y) {
    Drawn_Menu_Highlight(PicMenu5, Menu_Sewing, Menu_Items[4], Drawn_Menu_Row(Y));
}
