#include "pleats/F_Kiri.h"

#include <string>

#include "app/modes.h"
#include "commands/placing.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "drafting/Form2.h"
#include "garment/sub_line_table.h"
#include "pleats/F_Kiri_table.h"
#include "pleats/pleat_build.h"
#include "pleats/pleat_decide.h"
#include "render/sheet.h"

namespace {

namespace table = pleat_window;

platform::Control& Control_Of(class F_Kiri& w, std::string_view name) {
    struct Named {
        std::string_view name;
        platform::Control* control;
    };
    const Named controls[] = {
        {"Pu", &w.Pu},           {"n_info", &w.n_info},   {"Frm基地", &w.Frm基地},
        {"Img_p0", &w.Img_p0},   {"Image1", &w.Img_p0},   {"Pic_P1", &w.Pic_P1},   {"Option1", &w.Option1}, {"Option2", &w.Option2},
        {"Option3", &w.Option3}, {"Option4", &w.Option4}, {"Option5", &w.Option5},
        {"cプリーツ量_上", &w.cプリーツ量_上}, {"cプリーツ量_下", &w.cプリーツ量_下},
        {"c上伸ばし量", &w.c上伸ばし量}, {"c折り山長", &w.c折り山長},
        {"Com_ALL", &w.Com_ALL}, {"Com1", &w.Com1},       {"Com2", &w.Com2},
        {"Com3", &w.Com3},
    };
    for (const Named& c : controls)
        if (c.name == name) return *c.control;
    return w.Pu;
}


}  // namespace

// The part the drafting window selected, copied into the working copy: points, attributes,
// group and text.
void Copy_Selection_To_Sub() {
    for (int k = 1; k <= Sel_Count; ++k) {
        const int line = Sel_List[k];
        Sub_Npts[k] = Line_Npts[1][line];
        for (int p = 1; p <= Sub_Npts[k]; ++p) {
            Sub_X[k][p] = Line_X[1][line][p];
            Sub_Y[k][p] = Line_Y[1][line][p];
        }
        for (int a = 0; a < 7; ++a) Sub_Attr[k][a] = Line_Attr[1][line][a];
        Sub_Group[k] = Line_Group[1][line];
        Sub_Name[k] = Line_Name[1][line];
    }
    Pleat_Part_Keep();
}

F_Kiri::F_Kiri() : F_Kiri(Variant::Pleat) {}

F_Kiri::F_Kiri(Variant variant) : variant_(variant) {
    Name_Controls();
    n_info.Guidance();
    for (const table::Place& p : Places()) Control_Of(*this, p.control).Name(p.control);
    Com_ALL.Click.Connect(this, &F_Kiri::Com_ALL_Click);
    Com1.Click.Connect(this, &F_Kiri::Com1_Click);
    Com2.Click.Connect(this, &F_Kiri::Com2_Click);
    Com3.Click.Connect(this, &F_Kiri::Com3_Click);
    for (platform::ComboBox* box : {&cプリーツ量_上, &cプリーツ量_下, &c上伸ばし量, &c折り山長})
        box->Click = [this] { プリーツ_設定画面(); };
    for (platform::OptionButton* option : {&Option1, &Option2, &Option3, &Option4, &Option5})
        option->MouseDown = [this](int, int, float, float) { プリーツ_設定画面(); };
    Pu.MouseDown.Connect(this, &F_Kiri::Pu_MouseDown);
}

const std::vector<pleat_window::Place>& F_Kiri::Places() const {
    return variant_ == Variant::Twin ? table::Twin_Places : table::Places;
}

void F_Kiri::Form_Load() {
    const bool twin = variant_ == Variant::Twin;
    Move(table::Window_Left, table::Window_Top, table::Window_Width, table::Window_Height);
    for (const table::Place& p : Places()) {
        platform::Control& c = Control_Of(*this, p.control);
        c.Move(p.left, p.top, p.width, p.height);
        if (auto* button = dynamic_cast<platform::CommandButton*>(&c)) button->Caption(p.caption);
        if (auto* option = dynamic_cast<platform::OptionButton*>(&c)) option->Caption(p.caption);
    }
    Pu.ScaleMode(platform::vbPixels);
    Pu.AutoRedraw(true);
    Pu.BackColor(platform::vbBlack);
    // The amounts are placed for the tall line of Noto CJK, which keeps them clear of the lines
    // they label; the window's controls use the face of the Windows layout.
    Pu.FontName("Noto Sans CJK JP");
    Pic_P1.Visible(twin);
    if (twin)
        Img_p0.Stretch(true);
    else
        Frm基地.BackColor(table::Frame_Colour);
    Img_p0.Picture(platform::LoadPicture(table::Guide_Picture));
    Com1.ToolTipText(table::Com1_Tip);
    Com2.ToolTipText(table::Com2_Tip);
    cプリーツ量_上.Text(twin ? table::Twin_Top_Text : table::Top_Text);
    cプリーツ量_下.Text(table::Bottom_Text);
    c上伸ばし量.Text(table::Ext_Text);
    c折り山長.Text(table::Fold_Text);
    for (std::string_view item : table::Top_Items) cプリーツ量_上.AddItem(item);
    for (std::string_view item : table::Bottom_Items) cプリーツ量_下.AddItem(item);
    for (std::string_view item : table::Ext_Items) c上伸ばし量.AddItem(item);
    for (const std::string& item : table::Fold_Items()) c折り山長.AddItem(item);
}

void F_Kiri::Form_Open() {
    // A part the pleat tables cannot hold is refused before anything is copied; the tool stays
    // armed for another part.
    if (Pleat_Setup_Check() != Pleat_Setup_Result::Done) {
        Msg_Text = Pleat_Too_Many_Lines_Text;
        Info_Msg();
        Layer_Count = 1;
        Form2().Enabled(true);
        Unload();
        return;
    }
    Layer_Count = 2;
    Copy_Selection_To_Sub();
    Frm基地.Visible(true);
    プリーツ_初期設定(Pleat);
    for (int i = 1; i <= Pleat.Slash_Count; ++i) Pleat.Slash_Settings[i] = Slash_Setting{};
    Display.Disp_GR初期画面(Pleat);
}

void F_Kiri::Form_Activate() {
    // The drafting window stays usable while this window is open: back here, the canvas picks
    // slash lines again, on the part and with the settings the window already has.
    Tool_Mode = Pleat_Mode_Pick;
}

void F_Kiri::Form_QueryUnload(int&, int UnloadMode) {
    if (UnloadMode != platform::vbFormControlMenu) return;
    // Closed without deciding: the drawing stays as it was, the working layer goes out of use
    // and the pleat command ends, so the drafting canvas takes clicks again.
    Form2().Enabled(true);
    Layer_Count = 1;
    Cmd_Reset();
    Tool_Mode = 0;
    Form2().Menu_main();
}

int F_Kiri::Chosen_Type() const {
    const platform::OptionButton* options[] = {&Option1, &Option2, &Option3, &Option4, &Option5};
    for (int t = 5; t >= 1; --t)
        if (options[t - 1]->Value()) return t;
    return 0;
}

void F_Kiri::Take_Setting(int i, int t) {
    Pleat.Slash_Settings[i] = Pleat_Setting_Of(t, c上伸ばし量.Text(), c折り山長.Text(), cプリーツ量_上.Text(),
                                               cプリーツ量_下.Text(), Pleat.Slash_Length(i));
}

void F_Kiri::Com_ALL_Click() {
    const int t = Chosen_Type();
    if (t == 5) cプリーツ量_下.Text(cプリーツ量_上.Text());
    // The lengths are measured on the part as drawn, also right after a build.
    プリーツ_初期設定(Pleat);
    for (int i = 1; i <= Pleat.Slash_Count; ++i) Take_Setting(i, t);
    プリーツ_実行画面();
}

void F_Kiri::Com1_Click() { プリーツ_設定画面(); }

void F_Kiri::Com2_Click() {
    // The twin's 表示 builds straight away; チェック shows the settings first.
    if (variant_ != Variant::Twin) プリーツ_設定画面();
    プリーツ_実行画面();
}

void F_Kiri::Com3_Click() {
    if (!Pleat_Decide(Pleat)) {
        // The guidance line that says why lies under this window: the user reads it in a box.
        platform::MsgBox(Msg_Text, platform::vbExclamation);
        return;
    }
    Unload();
    Form2().Enabled(true);
}

void F_Kiri::Pu_MouseDown(int, int, float X, float Y) {
    Drag_Count = 0;
    Mouse_X = X / Sub_Scale + Display.Pleat_Org_X - Display.Pleat_Margin_X / Sub_Scale;
    Mouse_Y = Y / Sub_Scale + Display.Pleat_Org_Y - Display.Pleat_Margin_Y / Sub_Scale;
    if (Tool_Mode != Pleat_Mode_Pick) return;
    Grip_X = Mouse_X;
    Grip_Y = Mouse_Y;
    プリーツ線の検索(Pleat.View());
    if (Pleat.Pleat_Line <= 0) return;
    const int t = Chosen_Type();
    if (t != 0) Work_Int = static_cast<std::int16_t>(t);
    for (int i = 1; i <= Pleat.Slash_Count; ++i)
        if (Pleat.Slash_List[i] == Pleat.Pleat_Line) Take_Setting(i, Work_Int);
    プリーツ_設定画面();
}

void F_Kiri::プリーツ_実行画面() {
    Pleat_Build(Pleat, c折り山長.Text());
    Display.プリーツ表示拡大率を算出(Pleat);
    Display.プリーツ_Disp_完成図形(Pleat);
}

void F_Kiri::プリーツ_設定画面() { Display.プリーツ_設定画面(Pleat); }

class F_Kiri& F_Kiri() { return platform::Forms::Get<class F_Kiri>(); }
class F開& F開() { return platform::Forms::Get<class F開>(); }
