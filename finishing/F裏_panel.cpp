// The grading panel of the finishing window: the size combos, the two increment keypads, the
// grading menu with its guidance under the mouse, and the window's menu bar.
#include <string>

#include "app/tool_state.h"
#include "core/basic/basic.h"
#include "core/basic/paths.h"
#include "core/model/registers.h"
#include "finishing/F裏.h"
#include "finishing/F裏_table.h"
#include "platform/cursor_file.h"
#include "render/canvas.h"
#include "render/found_file.h"

namespace {

constexpr int Black = 0, Mark_Red = 12, White = 15;

// The canonical names of slots 0..9: the letter row a size combo writes (slot 5 "LL"), the one
// the base combo writes ("2L"), the numbered row, and the letter row shifted by the base "L".
const char* const Letters[] = {"3S", "2S", "S", "M", "L", "LL", "3L", "4L", "5L", "6L"};
const char* const Base_Letters[] = {"3S", "2S", "S", "M", "L", "2L", "3L", "4L", "5L", "6L"};
const char* const Numbers[] = {"3", "5", "7", "9", "11", "13", "15", "17", "19", "21"};
const char* const Shifted_Letters[] = {"2S", "S", "M", "L", "2L", "3L", "4L", "5L", "6L", "7L"};

int Cell_Of(float v) { return static_cast<int>(basic::Int(v)); }

}  // namespace

std::array<platform::ComboBox*, 10> F裏::Combos() { return {&c0, &c1, &c2, &c3, &c4, &c5, &c6, &c7, &c8, &c9}; }

// ---- size combos ----

void F裏::Size_Combo_Click(int k) {
    const std::array<platform::ComboBox*, 10> combos = Combos();
    if (combos[k]->Text() == "x") {
        // The slots beyond an unused one cannot be graded: they go out of use too.
        if (k < Base_Slot)
            for (int j = k - 1; j >= 0; --j) combos[j]->Text("x");
        else
            for (int j = k + 1; j <= 9; ++j) combos[j]->Text("x");
    } else {
        const std::string base = c3.Text();
        const char* const* row = base == "M" ? Letters : base == "9" ? Numbers : nullptr;
        if (row != nullptr) {
            if (k < Base_Slot)
                for (int j = Base_Slot - 1; j >= k; --j) combos[j]->Text(row[j]);
            else
                for (int j = Base_Slot + 1; j <= k; ++j) combos[j]->Text(row[j]);
        }
    }
    グレーデイング_端点();
}

void F裏::c0_Click() { Size_Combo_Click(0); }
void F裏::c1_Click() { Size_Combo_Click(1); }
void F裏::c2_Click() { Size_Combo_Click(2); }
void F裏::c4_Click() { Size_Combo_Click(4); }
void F裏::c5_Click() { Size_Combo_Click(5); }
void F裏::c6_Click() { Size_Combo_Click(6); }
void F裏::c7_Click() { Size_Combo_Click(7); }
void F裏::c8_Click() { Size_Combo_Click(8); }
void F裏::c9_Click() { Size_Combo_Click(9); }

void F裏::c3_Click() {
    const std::string base = c3.Text();
    const char* const* row = base == "9" ? Numbers : base == "M" ? Base_Letters : base == "L" ? Shifted_Letters : nullptr;
    if (row != nullptr) {
        const std::array<platform::ComboBox*, 10> combos = Combos();
        for (int j = 0; j <= 9; ++j)
            if (j != Base_Slot) combos[j]->Text(row[j]);
    }
    グレーデイング_端点();
}

void F裏::c_Size_Click() {
    Fin_Size_View = 1;
    Disp_GR画面();
}

// ---- increment keypads ----

platform::TextBox* F裏::Input_Box() {
    switch (Input_Field) {
    case Dir_Right: return &Text右;
    case Dir_Up: return &Text上;
    case Dir_Left: return &Text左;
    case Dir_Down: return &Text下;
    default: return nullptr;
    }
}

namespace {

// The pressed key outlined in light red until the button is released.
void Key_Mark(platform::PictureBox& keys, float X, float Y) {
    const float column = basic::Int(X), row = basic::Int(Y);
    keys.DrawWidth(2);
    keys.Line(column + 0.03f, row + 0.03f, column + 0.95f, row + 0.95f, Palette_Colour(Mark_Red), platform::Box);
}

}  // namespace

void F裏::Key1_MouseDown(int, int, float X, float Y) {
    using finish_window::Key1_Columns;
    const int n = Cell_Of(X) + 1 + Key1_Columns * Cell_Of(Y);
    Key_Mark(Key1, X, Y);
    if (n == 12) {
        Text右.Text("");
        Text上.Text("");
        Text左.Text("");
        Text下.Text("");
        return;
    }
    if (n < 1 || n > 11) return;
    // Typed as pressed: the boxes are read as numbers only when the canvas grades.
    if (platform::TextBox* box = Input_Box()) box->Text(box->Text() + finish_window::Key1_Texts[n - 1]);
}

void F裏::Key1_MouseUp(int, int, float, float) { Key1.Cls(); }

void F裏::Key2_MouseDown(int, int, float X, float Y) {
    using finish_window::Key2_Columns;
    const int n = Cell_Of(X) + 1 + Key2_Columns * Cell_Of(Y);
    Key_Mark(Key2, X, Y);
    n_info.Text(std::to_string(n));
    // Slash grading reads only the left box.
    if (Fin_GR_Kind == "切開グレーディング") Input_Field = Dir_Left;
    if (n < 1 || n > 10) return;
    if (platform::TextBox* box = Input_Box()) box->Text(finish_window::Key2_Texts[n - 1]);
}

void F裏::Key2_MouseUp(int, int, float, float) { Key2.Cls(); }

// ---- grading menu ----

void F裏::Size_View(std::int16_t view) {
    // One size shown starts with L, the size next above the base.
    if (view == 1) c_Size.Text("L");
    Fin_Size_View = view;
    Disp_GR画面();
}

void F裏::Pic_GR_Menu_MouseDown(int, int, float X, float Y) {
    const int row = Cell_Of(Y) + 1;
    const float column = basic::Int(X), top = basic::Int(Y);
    Pic_GR_Menu.Cls();
    Pic_GR_Menu.DrawWidth(4);
    Pic_GR_Menu.Line(column + 0.001f, top - 0.02f, column + 0.99f, top + 0.92f, Palette_Colour(Mark_Red), platform::Box);
    Pic_L1.Visible(false);
    c_Size.Visible(false);
    switch (row) {
    case 1: Tool_Mode = Finish_Mode_Measure; break;
    case 2: Tool_Mode = Finish_Mode_Symbolize; break;
    case 3: Tool_Mode = Finish_Mode_Base_Point; break;
    case 4: Tool_Mode = Finish_Mode_Size_Label_Pos; break;
    case 5:
        Fin_GR_Kind = "端点グレーディング";
        Pic_L1.Visible(true);
        for (platform::TextBox* box : {&Text下, &Text右, &Text上}) box->BackColor(Palette_Colour(White));
        for (platform::TextBox* box : {&Text左, &Text下, &Text右, &Text上}) box->Text("");
        Tool_Mode = Finish_Mode_End_Grade;
        break;
    case 6:
        // Slash grading takes its increment from the left box alone; the others are blacked out.
        Fin_GR_Kind = "切開グレーディング";
        Text左.Text("0.25");
        for (platform::TextBox* box : {&Text下, &Text右, &Text上}) box->BackColor(Palette_Colour(Black));
        Tool_Mode = Finish_Mode_Slash_Grade;
        break;
    case 7: Tool_Mode = Finish_Mode_Slash_Delete; break;
    case 8:
        c_Size.Visible(true);
        Size_View(1);
        break;
    case 9: Size_View(2); break;
    case 10: Seam_Panel_Show(); break;
    default: break;
    }
}

void F裏::Pic_GR_Menu_MouseMove(int, int, float, float Y) {
    const int row = Cell_Of(Y) + 1;
    n_info.Text(row >= 1 && row <= finish_window::Menu_Rows ? finish_window::Menu_Guidance[row - 1] : "");
}

// ---- menu bar ----

void F裏::Pan_Cursor_Load() {
    const std::string found = Found_File(finish_window::Pan_Cursor);
    // A file that does not read as a pointer leaves the pointer as it is.
    if (found.empty() || !platform::Cursor_Readable(found)) return;
    Pu.MouseIcon(found);
    Pu.MousePointer(platform::vbCustom);
}

void F裏::m1_Click(int Index) {
    // The measuring state then measures only and starts no box selection.
    Menu_State = "Menu出てません";
    GR_テキスト_Cls();
    switch (Index) {
    case 2: Tool_Mode = Finish_Mode_Measure; break;
    case 3:
        Pan_Cursor_Load();
        Tool_Mode = Finish_Mode_Pan;
        break;
    case 4: Tool_Mode = Finish_Mode_Base_Point; break;
    case 6: Tool_Mode = Finish_Mode_Symbolize; break;
    case 7: Tool_Mode = Finish_Mode_Size_Label_Pos; break;
    case 10: Tool_Mode = Finish_Mode_End_Grade; break;
    case 12:
        Text左.Text("0.25");
        Tool_Mode = Finish_Mode_Slash_Grade;
        break;
    case 14: Tool_Mode = Finish_Mode_Slash_Delete; break;
    case 18: Size_View(1); break;
    case 20: Size_View(2); break;
    case 26:
        // Individual point adjustment; no entry of the menu carries this index.
        Fin_Point_Adjust = -1;
        Disp_GR画面();
        Tool_Mode = Finish_Mode_Move_Point;
        break;
    default: break;
    }
}
