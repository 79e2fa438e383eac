// The settings dialog: load, activation, 登録, the paper list's dash factors, the focus rule
// of three combo boxes, the close box, and the real-size calibration strip.
#include "app/F_設定.h"

#include <stdexcept>
#include <utility>
#include <string>

#include "app/F_設定_table.h"
#include "app/calibration.h"
#include "app/drafting_link.h"
#include "app/layout_screen.h"
#include "app/options.h"
#include "app/settings_holder.h"
#include "app/tool_state.h"
#include "core/basic/basic.h"
#include "drafting/Form2.h"
#include "render/canvas.h"
#include "render/draw_state.h"
#include "render/sheet.h"
#include "render/view.h"

namespace {

namespace table = settings_dialog;

// The combo boxes with their holder member and their settings entry.
struct Combo_Binding {
    platform::ComboBox F_設定::*box;
    std::string Settings_Controls::*value;
    int entry;
};
constexpr Combo_Binding Combos[] = {
    {&F_設定::Cmb用紙, &Settings_Controls::Cmb用紙, 10},
    {&F_設定::Cmb用紙方向, &Settings_Controls::Cmb用紙方向, 11},
    {&F_設定::Cmb単位, &Settings_Controls::Cmb単位, 12},
    {&F_設定::Cmb桁, &Settings_Controls::Cmb桁, 13},
    {&F_設定::Cmb数大, &Settings_Controls::Cmb数大, 14},
    {&F_設定::Cmb矢長, &Settings_Controls::Cmb矢長, 15},
    {&F_設定::Cmb点線, &Settings_Controls::Cmb点線, 16},
    {&F_設定::Cmb鎖線, &Settings_Controls::Cmb鎖線, 17},
    {&F_設定::Cmb径, &Settings_Controls::Cmb径, 20},
    {&F_設定::c図の向き, &Settings_Controls::c図の向き, 21},
};

struct Check_Binding {
    platform::CheckBox F_設定::*box;
    std::int16_t Settings_Controls::*value;
    int entry;
};
constexpr Check_Binding Checks[] = {
    {&F_設定::cehc_01, &Settings_Controls::cehc_01, 31},
    {&F_設定::cehc_02, &Settings_Controls::cehc_02, 32},
    {&F_設定::cehc_03, &Settings_Controls::cehc_03, 33},
    {&F_設定::cehc_04, &Settings_Controls::cehc_04, 34},
};

// Dotted and chain factors by the paper applied last.
struct Paper_Factors {
    std::string_view papers[4];
    std::string_view dotted, chain;
};
constexpr Paper_Factors Paper_Table[] = {
    {{"A0", "B0"}, "1", "1"},
    {{"A1", "B1"}, "2", "2"},
    {{"A2", "A3", "B2", "B3"}, "3", "3"},
    {{"A4", "B4"}, "4", "5"},
    {{"A5", "B5"}, "6", "5"},
    {{"ハガキ"}, "8", "5"},
};

void Fill(platform::ComboBox& box, const std::vector<std::string_view>& items) {
    for (std::string_view item : items) box.AddItem(item);
}

void Fill_Numbers(platform::ComboBox& box, float first, float last) {
    for (float value = first; value <= last; value += table::List_Step) box.AddItem(basic::Str(value));
}

platform::Control& Control_Of(class F_設定& dialog, std::string_view name) {
    for (const Combo_Binding& c : Combos)
        if (name == (dialog.*c.box).Name()) return dialog.*c.box;
    for (const Check_Binding& c : Checks)
        if (name == (dialog.*c.box).Name()) return dialog.*c.box;
    if (name == "cehc_解像度") return dialog.cehc_解像度;
    if (name == "Com登録") return dialog.Com登録;
    throw std::out_of_range("F_設定 has no control " + std::string(name));
}

}  // namespace

F_設定::F_設定() {
    Caption(table::Caption);
    const char* combo_names[] = {"Cmb用紙", "Cmb用紙方向", "Cmb単位", "Cmb桁", "Cmb数大",
                                 "Cmb矢長", "Cmb点線", "Cmb鎖線", "Cmb径", "c図の向き"};
    for (std::size_t i = 0; i < std::size(Combos); ++i) {
        platform::ComboBox& box = this->*Combos[i].box;
        box.Name(combo_names[i]);
        box.Change = [this] { Take_Controls(); };
        box.Click = [this] { Take_Controls(); };
    }
    const char* check_names[] = {"cehc_01", "cehc_02", "cehc_03", "cehc_04"};
    for (std::size_t i = 0; i < std::size(Checks); ++i) {
        (this->*Checks[i].box).Name(check_names[i]);
        (this->*Checks[i].box).Click = [this] { Take_Controls(); };
    }
    cehc_解像度.Name("cehc_解像度");
    Com登録.Name("Com登録");
    Img設定.Name("Img設定");
    Pic_実寸調整.Name("Pic_実寸調整");

    Com登録.Click.Connect(this, &F_設定::Com登録_Click);
    Cmb用紙.Click = [this] {
        Take_Controls();
        Cmb用紙_Click();
    };
    for (platform::ComboBox* box : {&Cmb単位, &Cmb用紙, &Cmb用紙方向})
        box->GotFocus = [] { Drafting().Set_Text("info", ""); };
    Pic_実寸調整.MouseDown.Connect(this, &F_設定::Pic_実寸調整_MouseDown);
    Pic_実寸調整.MouseMove.Connect(this, &F_設定::Pic_実寸調整_MouseMove);
    Place_Controls();
}

void F_設定::Place_Controls() {
    for (const table::Place& p : table::Places) {
        platform::Control& c = Control_Of(*this, p.control);
        c.Move(p.left, p.top, p.width, p.height);
        if (auto* check = dynamic_cast<platform::CheckBox*>(&c)) check->Caption(p.caption);
        if (auto* button = dynamic_cast<platform::CommandButton*>(&c)) button->Caption(p.caption);
    }
    cehc_解像度.ToolTipText(table::Resolution_Tip);
}

void F_設定::Form_Load() {
    Fill(Cmb用紙, table::Paper_Items);
    Fill(Cmb単位, table::Unit_Items);
    Fill(Cmb桁, table::Decimal_Items);
    Fill_Numbers(Cmb数大, table::Number_Size_First, table::Number_Size_Last);
    Fill_Numbers(Cmb矢長, table::Arrow_First, table::Arrow_Last);
    Fill(Cmb点線, table::Dotted_Items);
    Fill(Cmb鎖線, table::Chain_Items);
    Fill(Cmb径, table::Radius_Items);
    Fill(c図の向き, table::Front_Items);
    // Whenever the dialog is loaded its controls take the stored settings (the initial texts
    // where an entry is empty).
    Settings_Holder_Load();
    Show_Holder();
}

// The holder's values into the controls, without writing them back.
void F_設定::Show_Holder() {
    showing_ = true;
    const Settings_Controls& holder = Settings_Holder();
    for (const Combo_Binding& c : Combos) (this->*c.box).Text(holder.*c.value);
    for (const Check_Binding& c : Checks) (this->*c.box).Value(holder.*c.value);
    showing_ = false;
}

// The controls into the holder, where the rest of the program reads them.
void F_設定::Take_Controls() {
    if (showing_) return;
    Settings_Controls& holder = Settings_Holder();
    for (const Combo_Binding& c : Combos) holder.*c.value = (this->*c.box).Text();
    for (const Check_Binding& c : Checks) holder.*c.value = static_cast<std::int16_t>((this->*c.box).Value());
}

void F_設定::Form_Open() {
    c図の向き.Visible(false);
    Move(Form2().Width() / 2 - Width() / 2, 1600, 10640, 6900);
    Img設定.Move(0, 0, 10560, 6315);
    Pic_実寸調整.Move(7530, 5100, 2400, 600);
    Pic_実寸調整.Scale(0, 0, 8, 1);
    Draw_Strip();
    // The stored settings; an empty entry keeps the control's text, so that a dialog opened
    // before anything was stored does not register empty settings.
    Settings_Controls& holder = Settings_Holder();
    for (const Combo_Binding& c : Combos)
        if (!Options[c.entry].empty()) holder.*c.value = Options[c.entry];
    for (const Check_Binding& c : Checks) holder.*c.value = Check_Value(Options[c.entry]);
    Show_Holder();
    // The captions of the combo boxes, on the dialog itself.
    Cls();
    for (const table::Place& p : table::Places)
        if (p.control.starts_with("Cmb") && !p.caption.empty()) {
            CurrentX(p.left - 1900);
            CurrentY(p.top + 40);
            Print(p.caption);
        }
}

// The calibration strip: eight framed cells with their captions, kept as the box's picture so
// that clearing the box restores it.
void F_設定::Draw_Strip() {
    Pic_実寸調整.Picture(platform::Picture());
    Pic_実寸調整.Cls();
    // Cells 1, 2, 7 and 8 step the scale; cells 3 to 6 form one field.
    for (auto [from, to] : {std::pair{0, 1}, {1, 2}, {2, 6}, {6, 7}, {7, 8}})
        Pic_実寸調整.Line(static_cast<float>(from), 0, static_cast<float>(to), 1, Palette_Colour(8),
                          platform::Box);
    for (int cell = 0; cell < 8; ++cell) {
        Pic_実寸調整.CurrentX(cell + 0.1f);
        Pic_実寸調整.CurrentY(0.25f);
        Pic_実寸調整.Print(table::Strip_Labels[cell]);
    }
    Pic_実寸調整.Picture(Pic_実寸調整.Image());
}

void F_設定::Form_QueryUnload(int& Cancel, int UnloadMode) {
    // The next reader of the settings loads them again from the settings table; closed by
    // its close box, the dialog drops its changes and gives the drafting window back.
    Settings_Holder_Unload();
    if (UnloadMode == platform::vbFormControlMenu) Form2().Enabled(true);
}

void F_設定::Com登録_Click() {
    Drafting().Set_Text("info", " ");
    Take_Controls();
    Settings_Holder_Store();
    Option_Apply();
    Settings_Apply();
    Extents_Fit_Check();
    if (cehc_解像度.Value() == platform::vbChecked) {
        Res_Shown_Row = 0;
        Drafting().Set_Visible("Frm_解像度", true);
        Drafting().Set_Text("Text_画面比", Aspect_Ratio_Text(Screen_W, Screen_H));
        if (Calibration_Row_Of_Screen() > 0) {
            Drafting().Set_Text("Label_K", "登録済みの解像度です");
            Res_Known = -1;
        } else {
            Drafting().Set_Text("Label_K", "未知の解像度です");
            Res_Known = 0;
        }
    } else {
        Drafting().Set_Visible("Frm_解像度", false);
    }
    Unload();
    Form2().Enabled(true);
}

void F_設定::Cmb用紙_Click() {
    for (const Paper_Factors& row : Paper_Table)
        for (std::string_view paper : row.papers)
            if (!paper.empty() && paper == Paper_Name) {
                Cmb点線.Text(row.dotted);
                Cmb鎖線.Text(row.chain);
                return;
            }
}

float Real_Scale_Step(int cell) {
    switch (cell) {
        case 1: return -0.00002f;
        case 2: return -0.0005f;
        case 7: return 0.0005f;
        case 8: return 0.00002f;
        default: return 0.0f;
    }
}

void F_設定::Pic_実寸調整_MouseDown(int Button, int Shift, float X, float Y) {
    const int cell = static_cast<int>(basic::Int(X)) + 1;
    const float corner_x = basic::Int(X);
    const float corner_y = basic::Int(Y);
    Pic_実寸調整.DrawWidth(3);
    const float step = Real_Scale_Step(cell);
    if (step != 0) {
        Pic_実寸調整.Line(corner_x + 0.03f, corner_y + 0.03f, corner_x + 0.95f, corner_y + 0.95f,
                          Palette_Colour(12), platform::Box);
        // The real-size view divides by this scale: a step that would leave no positive
        // scale is not taken.
        if (Real_Scale + step > 0) Real_Scale += step;
    }
    Form2().pic9.Cls();
    View_OffX = 15000;
    View_Scale = Real_Scale;
    View_OffY = 195000;
    Draw_Colour = 11;
    Calib_Ruler();
}

void F_設定::Pic_実寸調整_MouseMove(int Button, int Shift, float X, float Y) { Pic_実寸調整.Cls(); }

class F_設定& F_設定() { return platform::Forms::Get<class F_設定>(); }
