// The finishing window's load, activation and closing: the working copy of the picked part, the
// grading set-up (base point, size-label box, every size graded) and the hand-back to the
// drafting window.
#include "finishing/F裏.h"

#include <algorithm>

#include "app/run_state.h"
#include "app/tool_state.h"
#include "core/basic/basic.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "drafting/Form2.h"
#include "finishing/F裏_table.h"
#include "garment/seam_allowance.h"
#include "garment/sub_line_table.h"
#include "render/canvas.h"
#include "render/draw_state.h"

namespace {

constexpr int Quit_Slot_F裏 = 5;
constexpr float Out_Of_Sight = -100000000;
constexpr int Black = 0;

bool Mode_Copies_Part(const std::string& mode) {
    return mode == "グレーディング" || mode == "裏地作成" || mode == "縫い代_Zarn";
}

}  // namespace

class F裏& F裏() { return platform::Forms::Get<class F裏>(); }

F裏::F裏() : Seam_Window(Pu, n_info, Text_N, Pic_Key, Pic_M, Pic_kado, false) {
    Name_Controls();
    Pu.MouseDown.Connect(this, &F裏::Pu_MouseDown);
    Pu.MouseMove.Connect(this, &F裏::Pu_MouseMove);
    Pu.MouseUp.Connect(this, &F裏::Pu_MouseUp);
    Pic_Zoom.MouseDown.Connect(this, &F裏::Pic_Zoom_MouseDown);
    Pic_Zoom.MouseMove.Connect(this, &F裏::Pic_Zoom_MouseMove);
    Pic_Zoom.MouseUp.Connect(this, &F裏::Pic_Zoom_MouseUp);
    Pic_L1.MouseDown.Connect(this, &F裏::Pic_L1_MouseDown);
    Pic_L1.MouseUp.Connect(this, &F裏::Pic_L1_MouseUp);
    Text右.Click.Connect(this, &F裏::Text右_Click);
    Text上.Click.Connect(this, &F裏::Text上_Click);
    Text左.Click.Connect(this, &F裏::Text左_Click);
    Text下.Click.Connect(this, &F裏::Text下_Click);
    c相似線.Click.Connect(this, &F裏::c相似線_Click);
    c0.Click.Connect(this, &F裏::c0_Click);
    c1.Click.Connect(this, &F裏::c1_Click);
    c2.Click.Connect(this, &F裏::c2_Click);
    c3.Click.Connect(this, &F裏::c3_Click);
    c4.Click.Connect(this, &F裏::c4_Click);
    c5.Click.Connect(this, &F裏::c5_Click);
    c6.Click.Connect(this, &F裏::c6_Click);
    c7.Click.Connect(this, &F裏::c7_Click);
    c8.Click.Connect(this, &F裏::c8_Click);
    c9.Click.Connect(this, &F裏::c9_Click);
    c_Size.Click.Connect(this, &F裏::c_Size_Click);
    Key1.MouseDown.Connect(this, &F裏::Key1_MouseDown);
    Key1.MouseUp.Connect(this, &F裏::Key1_MouseUp);
    Key2.MouseDown.Connect(this, &F裏::Key2_MouseDown);
    Key2.MouseUp.Connect(this, &F裏::Key2_MouseUp);
    Pic_GR_Menu.MouseDown.Connect(this, &F裏::Pic_GR_Menu_MouseDown);
    Pic_GR_Menu.MouseMove.Connect(this, &F裏::Pic_GR_Menu_MouseMove);
    m1.On(&platform::Menu::Click, this, &F裏::m1_Click);
    Button_裏地_実行.Click.Connect(this, &F裏::Button_裏地_実行_Click);
    Pic_Key.MouseDown.Connect(this, &F裏::Pic_Key_MouseDown);
    Pic_Key.MouseUp.Connect(this, &F裏::Pic_Key_MouseUp);
    Pic_M.MouseDown.Connect(this, &F裏::Pic_M_MouseDown);
    Pic_M.MouseMove.Connect(this, &F裏::Pic_M_MouseMove);
    Pic_M.MouseUp.Connect(this, &F裏::Pic_M_MouseUp);
    Pic_kado.MouseDown.Connect(this, &F裏::Pic_kado_MouseDown);
    Pic_kado.MouseUp.Connect(this, &F裏::Pic_kado_MouseUp);
    Com_実行.Click.Connect(this, &F裏::Com_実行_Click);
    Com_中止.Click.Connect(this, &F裏::Com_中止_Click);
    Com_ALL.Click.Connect(this, &F裏::Com_ALL_Click);
    Img_Help.MouseDown.Connect(this, &F裏::Img_Help_MouseDown);
    Img_Help.MouseUp.Connect(this, &F裏::Img_Help_MouseUp);
    Img縫い代Help.MouseDown.Connect(this, &F裏::Img縫い代Help_MouseDown);
}

Size_Texts F裏::Sizes() const {
    const platform::ComboBox* combos[10] = {&c0, &c1, &c2, &c3, &c4, &c5, &c6, &c7, &c8, &c9};
    Size_Texts texts;
    for (int k = 0; k < 10; ++k) texts[k] = combos[k]->Text();
    return texts;
}

void F裏::Form_Load() {
    using namespace finish_window;
    Caption(finish_window::Caption);
    Move(0, 0, Window_Width, Window_Height);
    for (const finish_window::Place& p : Places(*this)) p.control->Move(p.left, p.top, p.width, p.height);
    Pnl_縫い代.BorderStyle(0);
    Pnl_GR.BorderStyle(0);
    Frm基地.Caption("");
    Frm_Size.Caption("サイズ");
    Lbl_N.Caption("縫い代巾");
    // Each increment box's name, which its refusal gives too.
    const struct {
        platform::Label* label;
        platform::TextBox* box;
        const char* caption;
        int alignment;   // 1 right (ends at its box), 2 centred (over its box)
    } increment_names[] = {
        {&Lbl_上, &Text上, "上", 2}, {&Lbl_左, &Text左, "左", 1}, {&Lbl_右, &Text右, "右", 2}, {&Lbl_下, &Text下, "下", 1}};
    for (const auto& n : increment_names) {
        n.label->Caption(n.caption);
        n.label->Alignment(n.alignment);
        n.box->Tag(n.caption);
    }
    Pu.BorderStyle(0);
    Pu.BackColor(Palette_Colour(Black));
    Pu.Scale(0, 0, Canvas_Units, Canvas_Units);
    Pu.FontTransparent(true);
    // The seam widths and names are placed for the tall line of Noto CJK, which keeps them clear
    // of the lines they label; the window's controls use the face of the Windows layout.
    Pu.FontName("Noto Sans CJK JP");
    // Each cell of the strip and the palette is one unit of their scales.
    Pic_Zoom.BorderStyle(0);
    Pic_Zoom.Picture(platform::LoadPicture(Zoom_Picture));
    Pic_Zoom.Scale(0, 0, Zoom_Cells, 1);
    Pic_L1.BorderStyle(0);
    Pic_L1.Picture(platform::LoadPicture(Preset_Picture));
    Pic_L1.Scale(0, 0, Preset_Columns, Preset_Rows);
    const struct {
        platform::PictureBox* box;
        const char* picture;
        int columns, rows;
    } grids[] = {
        {&Key1, Key1_Picture, Key1_Columns, Key1_Rows},
        {&Key2, Key2_Picture, Key2_Columns, Key2_Rows},
        {&Pic_GR_Menu, Menu_Picture, 1, Menu_Rows},
        {&Pic_Key, Seam_Key_Picture, Seam_Key_Columns, Seam_Key_Rows},
        {&Pic_M, Seam_Menu_Picture, 1, Seam_Menu_Rows},
        {&Pic_kado, Corner_Picture, Corner_Columns, Corner_Rows},
    };
    for (const auto& g : grids) {
        g.box->BorderStyle(0);
        g.box->Picture(platform::LoadPicture(g.picture));
        g.box->Scale(0, 0, static_cast<float>(g.columns), static_cast<float>(g.rows));
    }
    Button_裏地_実行.Caption("裏地・実行");
    Com_ALL.Caption("ALL");
    Com_実行.Caption("実 行");
    Com_中止.Caption("中 止");
    Img_Help.Picture(platform::LoadPicture(Help_Button_Picture));
    Img_Help.Stretch(true);
    Img縫い代Help.Picture(platform::LoadPicture(Help_Sheet_Picture));
    Img縫い代Help.Stretch(true);
    Frm縫い代Help.Caption("");
    Frm縫い代Help.BorderStyle(0);
    Frm縫い代Help.Move(Help_Sheet_Parked, 0, Help_Sheet_Twips_Width, Help_Sheet_Twips_Height);
    Img縫い代Help.Move(0, 0, Help_Sheet_Twips_Width, Help_Sheet_Twips_Height);
    Menu1.Caption("Menu");
    for (const Menu_Entry& e : Menu_Bar) m1(e.index).Caption(e.caption);
    n_info.Locked(true);
    n_info.Guidance();
    // White on black from the first activation on, whichever mode it starts in.
    n_info.BackColor(Palette_Colour(Black));
    n_info.ForeColor(Palette_Colour(15));
    c相似線.Caption("相似形");
    c文字挿入.Caption("文字挿入");
    Pnl_縫い代.Visible(true);
    Pnl_GR.Visible(false);
    c_Size.Visible(false);
    for (const char* name : Size_View_Names) c_Size.AddItem(name);
    platform::ComboBox* combos[10] = {&c0, &c1, &c2, &c3, &c4, &c5, &c6, &c7, &c8, &c9};
    for (int k = 0; k < 10; ++k) {
        for (const std::string& item : Size_Combos()[k].items) combos[k]->AddItem(item);
        combos[k]->Text(Size_Combos()[k].text);
    }
    c_Size.Text("L");
    Text_N.Text("0");
    // The program's end unloads the window before the drafting window.
    Quit_Windows()[Quit_Slot_F裏].unload = [] { platform::Forms::Unload<class F裏>(); };
}

void F裏::Form_Open() {
    Pnl_縫い代.Visible(false);
    Pnl_GR.Visible(false);
    Frm_Size.Visible(false);
    Button_裏地_実行.Visible(false);
    Button_裏地_実行.Move(600, 5000, 2000, 800);
    Pic_Zoom.Move(300, 300, finish_window::Zoom_Strip_Narrow, 400);
    found_drawing_.Keep();
    縫い代_清掃();
    Line_End_Links();
    GR_Count = 0;
    for (int i = 0; i <= GR_Count_Capacity; ++i) GR_Pt_X[i] = GR_Pt_Y[i] = 0;
    std::fill(&GR_Inc[0][0][0], &GR_Inc[0][0][0] + sizeof(GR_Inc) / sizeof(float), 0.0f);
    Slash_Count = 0;
    Kept_Restored = 0;
    if (Mode_Copies_Part(Mode_Name)) {
        Layer_Count = 2;
        // The graded tables hold 100 lines: a larger part is refused before anything is graded.
        if (!Working_Copy()) {
            Too_Many_Lines(Mode_Name);
            終了();
            return;
        }
    }
    if (Mode_Name == "縫い代_Zarn" || Mode_Name == "縫い代_Velk") {
        Seam_Activate(Mode_Name == "縫い代_Velk");
        return;
    }
    if (Mode_Name != "グレーディング" && Mode_Name != "裏地作成") return;
    Pnl_GR.Visible(true);
    Frm_Size.Visible(true);
    Pic_L1.Visible(true);
    Pic_Zoom.Width(finish_window::Zoom_Strip_Wide);
    if (Mode_Name == "裏地作成") {
        Pic_GR_Menu.Visible(false);
        Frm_Size.Visible(false);
        c2.Text("x");
        c5.Text("x");
        Button_裏地_実行.Visible(true);
    }
    Working_Extents();
    Base_And_Label_At((Box_X1 + Box_X2) / 2, (Box_Y1 + Box_Y2) / 2);
    n_初期化();
    Fin_Sub_Tool = "グレーディング";
    Fin_GR_Kind = "端点グレーディング";
    Tool_Mode = Finish_Mode_End_Grade;
    Disp_GR初期画面();
    グレーデイング_端点();
}

void F裏::Form_QueryUnload(int&, int UnloadMode) {
    if (unloading_) return;
    // The close box: the canvas state of this window means nothing on the drafting canvas.
    Tool_Mode = 0;
    unloading_ = true;
    // At the program's end (unloaded by code) the drafting window is not made active again.
    Give_Back(UnloadMode == platform::vbFormControlMenu);
}

void F裏::終了() {
    if (unloading_) return;
    unloading_ = true;
    Unload();
    Give_Back(true);
}

void F裏::Give_Back(bool activate) {
    found_drawing_.Put_Back();
    Layer_Count = 1;
    Parts_View = 0;
    // At the program's end the drafting window may be gone already; it is not made again.
    if (!platform::Forms::Loaded<class Form2>()) return;
    Form2().Enabled(true);
    // The drafting window becomes the active one again, as the system makes the owner of a
    // closed tool window active.
    if (activate && Form2().Visible()) Form2().SetFocus();
}

void F裏::n_初期化() {
    n_info.BackColor(Palette_Colour(Black));
    n_info.Text("");
    Fin_Drag_Kind.clear();
    Tool_Mode = Finish_Mode_Measure;
    Fin_Pick_Stage = 0;
    Rubber_On = 0;
    Pack_Drag = 0;
    DrawMode_13();
    Menu_State = "Menu出てます";
    Text上.Text("");
    Text下.Text("");
    Text左.Text("");
    Text右.Text("");
}
