// The print panel: page 1 (Frm_印刷1) with the printer, scale, paper, options and the
// registration-mark adjuster, page 3 (Frm_印刷3) with the print buttons while pages are
// marked to be skipped. Every change lays the pages out again over the drawing.
#include <exception>
#include <string>
#include <string_view>

#include "app/layout_table.h"
#include "app/menu_registers.h"
#include "app/messages.h"
#include "app/modes.h"
#include "app/options.h"
#include "app/run_state.h"
#include "app/piece_placing.h"
#include "app/tool_state.h"
#include "core/basic/basic.h"
#include "core/basic/paths.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "drafting/Form2.h"
#include "drafting/print_layout.h"
#include "output/out_line.h"
#include "output/print_command.h"
#include "output/print_frame.h"
#include "output/print_pieces.h"
#include "output/print_state.h"
#include "platform/dialogs.h"
#include "platform/printer.h"
#include "platform/printers.h"
#include "render/line_render.h"
#include "render/view.h"

namespace {

constexpr std::string_view User_Paper = "ユーザー定義";
constexpr float Inset_Step = 1000;   // 1 mm a press of a nudge arrow
constexpr float Least_User_Size = 10;   // cm

// Captions, texts and hints of the panel.
struct Panel_Text {
    std::string_view control;
    std::string_view caption;
    std::string_view hint;
};
constexpr Panel_Text Panel_Texts[] = {
    {"Comユーザー定義実行", "確認", ""},
    {"Che_カラー印刷", "", "  <  印刷色を、カラー or モノクロから選択できます  >"},
    {"Che_縦順", "", "  <  分割印刷時に、横順 or 縦順から選択できます  >"},
    {"Comトンボ範囲", "トンボ範囲", ""},
    {"Comロゴ配置", "画像の配置", ""},
    {"Com順番表", "順番表", ""},
    {"Com印刷_次1", "次へ", ""},
    {"Com印刷止1", "キャンセル", ""},
    {"Lbl用紙Size", "< 印刷範囲 >", ""},
    {"Lbl印刷枠xy", "----------------", ""},
    {"Comトンボ登録", "登 録", ""},
    {"Btn_出荷時", "初期化", "   < トンボ位置を出荷時に戻す >"},
    {"Com印刷_並", "印刷（並）", ""},
    {"Com印刷_細", "印刷（細）", ""},
    {"Com印刷戻3", "戻る", ""},
    {"Com印刷止3", "キャンセル", ""},
};

// Scale factors of the scale list; a text not in the list keeps the drawing at full size.
struct Scale_Item {
    std::string_view text;
    float factor;
};
constexpr Scale_Item Scale_Items[] = {
    {"1/1", 1.0f}, {"1/2", 1.0f / 2}, {"1/3", 1.0f / 3}, {"1/4", 1.0f / 4}, {"1/5", 1.0f / 5},
};

// The paper buttons of Pic20: row 0 A0..A4, row 1 B3, B4 and the user size.
constexpr std::string_view Paper_Buttons[2][5] = {
    {"A0", "A1", "A2", "A3", "A4"},
    {"B3", "B4", User_Paper, User_Paper, User_Paper},
};

// A nudge pad's arrow cells (2 up, 4 left, 6 right, 8 down): the change of X and Y of the
// low-corner inset; the high-corner inset moves the other way.
struct Nudge {
    int cell;
    float dx, dy;
};
constexpr Nudge Nudges[] = {{2, 0, -Inset_Step}, {4, -Inset_Step, 0}, {6, Inset_Step, 0}, {8, 0, Inset_Step}};

int Cell_Of(float X, float Y) {
    return static_cast<int>(basic::Int(X)) + 1 + 3 * static_cast<int>(basic::Int(Y));
}

}  // namespace

namespace {
// The sheet picture of the adjuster on a mid grey, on which the white sheet, the cyan frame and
// the red marks all show; the frame size fits its low label.
constexpr long Adjuster_Back = 0x808080;
constexpr float Frame_Size_Font = 6;
}  // namespace

void Form2::Design_Print_Panel() {
    // The logo's frame takes the picture's size in pixels.
    Pic_Rogo.BorderStyle(0);
    Pic_Rogo.ScaleMode(platform::vbPixels);
    Pic_トンボ調整.BackColor(Adjuster_Back);
    Lbl印刷枠xy.FontSize(Frame_Size_Font);
    Combプリンタ一覧.Text("プリンタを接続して下さい");
    Combプリンタ一覧.SelStart(0);   // a name longer than the box shows from its first character
    Cmb印刷倍率.Text("1/1");
    Cmb印刷用紙.Text("A4");
    // The printer, the scale and the paper are chosen from their lists: a key typed at a box
    // never edits the choice ("1/2" never becomes "/2"); a tool's letter goes to the canvas.
    Combプリンタ一覧.Locked(true);
    Cmb印刷倍率.Locked(true);
    Cmb印刷用紙.Locked(true);
    Text横寸法1.Text("21");
    Text縦寸法1.Text("29.7");
    // The user's paper size boxes go by the words the panel's picture shows beside them.
    Text横寸法1.Tag("横寸法");
    Text縦寸法1.Tag("縦寸法");
    for (const Panel_Text& t : Panel_Texts) {
        platform::Control* c = Control_Named(t.control);
        if (c == nullptr) continue;
        if (!t.caption.empty()) {
            if (auto* button = dynamic_cast<platform::CommandButton*>(c)) button->Caption(t.caption);
            if (auto* label = dynamic_cast<platform::Label*>(c)) label->Caption(t.caption);
        }
        if (!t.hint.empty()) c->ToolTipText(t.hint);
    }
}

void Form2::Wire_Print_Panel() {
    Combプリンタ一覧.Click.Connect(this, &Form2::Combプリンタ一覧_Click);
    Cmb印刷倍率.Click.Connect(this, &Form2::Cmb印刷倍率_Click);
    Cmb印刷用紙.Click.Connect(this, &Form2::Cmb印刷用紙_Click);
    Che_縦順.MouseUp.Connect(this, &Form2::Che_縦順_MouseUp);
    Text横寸法1.MouseDown.Connect(this, &Form2::Text横寸法1_MouseDown);
    Text縦寸法1.MouseDown.Connect(this, &Form2::Text縦寸法1_MouseDown);
    Comユーザー定義実行.Click.Connect(this, &Form2::Comユーザー定義実行_Click);
    Pic20.MouseDown.Connect(this, &Form2::Pic20_MouseDown);
    Pic21.MouseDown.Connect(this, &Form2::Pic21_MouseDown);
    Pic22.MouseDown.Connect(this, &Form2::Pic22_MouseDown);
    Comトンボ範囲.Click.Connect(this, &Form2::Comトンボ範囲_Click);
    Comトンボ登録.Click.Connect(this, &Form2::Comトンボ登録_Click);
    Btn_出荷時.Click.Connect(this, &Form2::Btn_出荷時_Click);
    Img_印刷位置左右変更.MouseDown.Connect(this, &Form2::Img_印刷位置左右変更_MouseDown);
    Com印刷_次1.Click.Connect(this, &Form2::Com印刷_次1_Click);
    Com印刷戻3.Click.Connect(this, &Form2::Com印刷戻3_Click);
    Com印刷止1.Click.Connect(this, &Form2::Com印刷止1_Click);
    Com印刷止3.Click.Connect(this, &Form2::Com印刷止3_Click);
    Com印刷_並.Click.Connect(this, &Form2::Com印刷_並_Click);
    Com印刷_細.Click.Connect(this, &Form2::Com印刷_細_Click);
    Com順番表.Click.Connect(this, &Form2::Com順番表_Click);
    Comロゴ配置.Click.Connect(this, &Form2::Comロゴ配置_Click);
}

void Form2::使用プリンターを検出() {
    if (printers_detected_) return;
    printers_detected_ = true;
    // Without a printer the combo keeps its text asking for one.
    const std::optional<platform::Printer_Names> printers = platform::Installed_Printers();
    if (!printers) return;
    Combプリンタ一覧.Text(printers->default_name);
    for (const std::string& name : printers->installed) Combプリンタ一覧.AddItem(name);
    Combプリンタ一覧.SelStart(0);
}

void Form2::Plinter_用紙決定() { Mark_Offset_Choose(Cmb印刷用紙.Text()); }

void Form2::印刷設定_Put() {
    Options[37] = Cmb印刷倍率.Text();
    Options[38].clear();
    Options[39] = Cmb印刷用紙.Text();
    Options[40] = Text横寸法1.Text();
    Options[41] = Text縦寸法1.Text();
    platform::CheckBox* const boxes[] = {&Che_カラー印刷, &Che_縫代色, &Che_トンボ, &Che_点線枠, &Che_縦順};
    for (int i = 0; i < 5; ++i) Options[42 + i] = basic::Str(boxes[i]->Value());
    for (int entry = 47; entry <= 57; ++entry) Options[entry].clear();
    Mark_Offset_Store();
}

void Form2::Combプリンタ一覧_Click() {
    if (platform::The_Printer().Choose(Combプリンタ一覧.Text())) return;
    platform::MsgBox("プリンターが繋がっていません。", platform::vbInformation + platform::vbYesNo,
                     "     < プリンターが繋がっていません。 >");
}

void Form2::Cmb印刷倍率_Click() {
    float factor = 1;
    for (const Scale_Item& item : Scale_Items)
        if (item.text == Cmb印刷倍率.Text()) factor = item.factor;
    Print_Copy_Scale(factor);
    Print_Layout_Preview();
}

void Form2::Cmb印刷用紙_Click() {
    Frmユーザー定義.Visible(Cmb印刷用紙.Text() == User_Paper);
    Print_Layout_Preview();
}

void Form2::Che_縦順_MouseUp(int, int, float, float) { Print_Layout_Preview(); }

void Form2::Text横寸法1_MouseDown(int, int, float, float) { Text横寸法1.Text(""); }

void Form2::Text縦寸法1_MouseDown(int, int, float, float) { Text縦寸法1.Text(""); }

void Form2::Comユーザー定義実行_Click() {
    if (basic::Val_Or(Text横寸法1.Text(), 0) < Least_User_Size) Text横寸法1.Text("10");
    if (basic::Val_Or(Text縦寸法1.Text(), 0) < Least_User_Size) Text縦寸法1.Text("10");
    Print_Layout_Preview();
    Zoom_All();
}

void Form2::Pic20_MouseDown(int, int, float X, float Y) {
    const int column = static_cast<int>(basic::Int(X));
    const int row = static_cast<int>(basic::Int(Y));
    if (row >= 0 && row <= 1 && column >= 0 && column <= 4) {
        const std::string_view paper = Paper_Buttons[row][column];
        Cmb印刷用紙.Text(paper);
        Mark_Offset_Choose(paper);
    }
    Print_Layout_Preview();
    Print_Frame_Adjust();
}

void Form2::Pic21_MouseDown(int, int, float X, float Y) {
    const int cell = Cell_Of(X, Y);
    for (const Nudge& n : Nudges)
        if (n.cell == cell) {
            Mark1.slot[Mark_Current].X += n.dx;
            Mark1.slot[Mark_Current].Y += n.dy;
        }
    Print_Layout_Preview();
    Print_Frame_Adjust();
}

void Form2::Pic22_MouseDown(int, int, float X, float Y) {
    const int cell = Cell_Of(X, Y);
    for (const Nudge& n : Nudges)
        if (n.cell == cell) {
            Mark2.slot[Mark_Current].X -= n.dx;
            Mark2.slot[Mark_Current].Y -= n.dy;
        }
    Print_Layout_Preview();
    Print_Frame_Adjust();
}

void Form2::Comトンボ範囲_Click() {
    Frm_トンボ調整.Visible(true);
    Print_Layout_Preview();
    Print_Frame_Adjust();
}

void Form2::Comトンボ登録_Click() {
    印刷設定_Put();
    Frm_トンボ調整.Visible(false);
    Print_Layout_Preview();
}

void Form2::Btn_出荷時_Click() {
    Mark_Offset_Factory();
    Plinter_用紙決定();
    印刷設定_Put();
    Frm_トンボ調整.Visible(false);
    Print_Layout_Preview();
}

void Form2::Img_印刷位置左右変更_MouseDown(int, int, float, float) {
    const bool at_left = Frm_印刷1.Left() == 10;
    Frm_印刷1.Left(at_left ? Frm基地.Left() - 40 : 10);
    if (Frm_印刷3.Left() > 0) Frm_印刷3.Left(Frm_印刷1.Left() == 10 ? Frm_印刷1.Left() + 20 : Frm_印刷1.Left() - 20);
}

void Form2::Com印刷_次1_Click() {
    印刷設定_Put();
    const float left = Frm_印刷1.Left();
    Frm_印刷3.Left(left > 100 ? left - 18 : left + 18);
    Click_Step = static_cast<std::int16_t>(Tile_Rows * Tile_Cols);
    // The lines lying wholly inside the whole grid keep the mode through a right click.
    Gather_Count = 0;
    if (Click_Step >= 1 && Click_Step <= Tile_Capacity)
        Gather_Count = Lines_Inside(OffSeg_X2[1], OffSeg_Y2[1], OffSeg_X3[Click_Step], OffSeg_Y3[Click_Step], Sel_List2);
    Tool_Mode = Mode_Print_Page3;
}

void Form2::Com印刷戻3_Click() {
    Frm_印刷3.Left(layout::Off_Screen);
    Tool_Mode = 0;
}

// Every end of the print, its two cancels and its prints: no grid, both pages away, the drawing
// back at full size, the command ended, the main menu.
void Form2::Print_Panel_End(bool keep_logos) {
    Tile_Cols = Tile_Rows = 0;
    Tile_Sel_Count = 0;
    Frm_印刷1.Left(layout::Off_Screen);
    Frm_印刷3.Left(layout::Off_Screen);
    if (!keep_logos) Logo_Count = 0;
    // The print's end gives back the selection it found (a selection made on its lines goes).
    const bool restored = Print_Copy_Restore();
    Cmd_Reset();
    // The drawing at full size fills the canvas; where the fit keeps the view, it is drawn there.
    if (!Zoom_All() && restored) Redraw_All();
    Menu_Kind = 1;
    Menu_main();
}

void Form2::Com印刷止1_Click() { Print_Panel_End(false); }

void Form2::Com印刷止3_Click() { Print_Panel_End(true); }

void Form2::Print_Panel_Print(bool normal) {
    try {
        platform::Printer_Document_Defaults(Combプリンタ一覧.Text());
        Frm_印刷1.Left(layout::Off_Screen);
        Frm_印刷3.Left(layout::Off_Screen);
        Print_Quality = normal ? "並" : "細";
        Print_Colour = Che_カラー印刷.Value() == 1 ? -1 : 0;
        if (normal) Print_Seam_Colour = Che_縫代色.Value() == 1 ? -1 : 0;
        const bool printed = Print_Command(Che_点線枠, Che_トンボ, Pic_Rogo);
        Draw_Target.clear();
        Cmd_Name.clear();
        // The job printed the drawing at the chosen scale. The print is over as a cancel ends
        // it (the drawing at full size, the command's registers idle, the main menu back), so
        // that the next print starts from its first corner.
        Print_Panel_End(true);
        info.Text("");
        Info_Hilite();
        if (printed) Printed_Where_Say("分割印刷");
    } catch (const std::exception&) {
        if (normal) platform::MsgBox(" ", platform::vbInformation + platform::vbCancelTryContinue);
    }
}

// The page-order table of the page grid hangs on the mouse; the next click places it into the
// drawing as ordinary lines and texts (mode 101).
void Form2::Com順番表_Click() {
    info.Text(Msg_Table[186]);
    Page_Order_Table_Piece(Che_縦順.Value() != 0);
    Piece_Placing_Start(Mode_Place_Piece);
}

void Form2::Comロゴ配置_Click() {
    // Without the picture file a frame would be placed and printed empty: say which file to put where.
    if (Pic_Rogo.Picture().Empty()) {
        platform::MsgBox("印刷する画像がありません。\n\n「" + basic::Resolve_Path("User\\rogo.jpg").string() +
                             "」にお好みのJpeg画像を置き、プログラムを起動し直してからご利用ください。",
                         platform::vbExclamation, "画像の配置");
        return;
    }
    info.Text(Msg_Table[185]);
    Logo_Frame_Piece(Pic_Rogo.ScaleWidth(), Pic_Rogo.ScaleHeight());
    Tool_Mode = Mode_Logo_Place;
}

void Form2::Com印刷_並_Click() { Print_Panel_Print(true); }

void Form2::Com印刷_細_Click() { Print_Panel_Print(false); }
