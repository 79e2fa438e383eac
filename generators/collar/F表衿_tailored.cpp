// The collar window's tailored-collar frame: the boxes and arrows that redraft the collar, the
// four picks on the canvas that start it, and the write into the drawing.
#include <cmath>

#include "app/modes.h"
#include "app/tool_state.h"
#include "app/undo_steps.h"
#include "commands/line_edit.h"
#include "commands/panel_line.h"
#include "commands/placing.h"
#include "core/model/registers.h"
#include "drafting/Form2.h"
#include "garment/sub_line_table.h"
#include "generators/toolkit/piece_door.h"
#include "generators/collar/F表衿.h"
#include "render/draw_state.h"
#include "render/view.h"

namespace {

// Column of Sub_Attr that is tested for nonzero when a picked line is loaded.
constexpr int Curve_Slot = 3;
// Single precision, like the float adjuster that the notch arrows step with it.
constexpr float Pi_Single = 3.1415927f;
// Indexed by Click_Step - 1. The fourth pick returns before the lookup, so three entries are
// enough.
constexpr std::int16_t Pick_Colours[] = {14, 15, 13};  // picks 1..3

}  // namespace

// Box clicks and arrow presses all end in テーラー衿実行, so each of them redrafts at once. The release
// handlers below capture the image's pointer by value; it points to a member of this form and
// stays good as long as the form does.
void F表衿::Tailored_Handlers() {
    Command2.Click.Connect(this, &F表衿::Command2_Click);
    c衿腰.Click.Connect(this, &F表衿::c衿腰_Click);
    cかぶり分.Click.Connect(this, &F表衿::cかぶり分_Click);
    c明き止まり.Click.Connect(this, &F表衿::c明き止まり_Click);
    c上ノッチ.Click.Connect(this, &F表衿::c上ノッチ_Click);
    c下ノッチ.Click.Connect(this, &F表衿::c下ノッチ_Click);
    cラペル下がり.Click.Connect(this, &F表衿::cラペル下がり_Click);
    cラペル巾.Click.Connect(this, &F表衿::cラペル巾_Click);
    c前衿みつ.Click.Connect(this, &F表衿::c前衿みつ_Click);
    c外回り増量分.Click.Connect(this, &F表衿::c外回り増量分_Click);
    img脇かぶり分調整_L.MouseDown.Connect(this, &F表衿::img脇かぶり分調整_L_MouseDown);
    img脇かぶり分調整_R.MouseDown.Connect(this, &F表衿::img脇かぶり分調整_R_MouseDown);
    Img前みつカーブ調整_L.MouseDown.Connect(this, &F表衿::Img前みつカーブ調整_L_MouseDown);
    Img前みつカーブ調整_R.MouseDown.Connect(this, &F表衿::Img前みつカーブ調整_R_MouseDown);
    Imgラペル調整_上L.MouseDown.Connect(this, &F表衿::Imgラペル調整_上L_MouseDown);
    Imgラペル調整_上R.MouseDown.Connect(this, &F表衿::Imgラペル調整_上R_MouseDown);
    Imgラペル調整_下L.MouseDown.Connect(this, &F表衿::Imgラペル調整_下L_MouseDown);
    Imgラペル調整_下R.MouseDown.Connect(this, &F表衿::Imgラペル調整_下R_MouseDown);
    Img衿上カーブ調整_L.MouseDown.Connect(this, &F表衿::Img衿上カーブ調整_L_MouseDown);
    Img衿上カーブ調整_R.MouseDown.Connect(this, &F表衿::Img衿上カーブ調整_R_MouseDown);
    Img衿先カーブ調整_L.MouseDown.Connect(this, &F表衿::Img衿先カーブ調整_L_MouseDown);
    Img衿先カーブ調整_R.MouseDown.Connect(this, &F表衿::Img衿先カーブ調整_R_MouseDown);
    Imgノッチ角度_下.MouseDown.Connect(this, &F表衿::Imgノッチ角度_下_MouseDown);
    Imgノッチ角度_上.MouseDown.Connect(this, &F表衿::Imgノッチ角度_上_MouseDown);
    // Releasing an arrow shows it released.
    for (platform::Image* image :
         {&img脇かぶり分調整_L, &img脇かぶり分調整_R, &Img前みつカーブ調整_L, &Img前みつカーブ調整_R, &Imgラペル調整_上L,
          &Imgラペル調整_上R, &Imgラペル調整_下L, &Imgラペル調整_下R, &Img衿上カーブ調整_L, &Img衿上カーブ調整_R,
          &Img衿先カーブ調整_L, &Img衿先カーブ調整_R, &Imgノッチ角度_下, &Imgノッチ角度_上})
        image->MouseUp = [image](int, int, float, float) { image->BorderStyle(0); };
}

namespace {

// Copies the texts as they stand in the boxes, without parsing them, so the drafting code gets
// exactly what the user sees.
Tailored_Texts Texts_Of(const class F表衿& f) {
    Tailored_Texts t;
    t.c衿腰 = f.c衿腰.Text();
    t.cかぶり分 = f.cかぶり分.Text();
    t.c明き止まり = f.c明き止まり.Text();
    t.c上ノッチ = f.c上ノッチ.Text();
    t.c下ノッチ = f.c下ノッチ.Text();
    t.cラペル下がり = f.cラペル下がり.Text();
    t.cラペル巾 = f.cラペル巾.Text();
    t.c前衿みつ = f.c前衿みつ.Text();
    t.c外回り増量分 = f.c外回り増量分.Text();
    return t;
}

}  // namespace

// The leading :: reaches the free function; without it the member of the same name would hide it
// and the call would not compile.
void F表衿::数値の設定() { ::数値の設定(values, Texts_Of(*this)); }

// The labels start out with the texts now shown, so a field the draft leaves alone is written back
// unchanged.
void F表衿::テーラー衿実行() {
    Tailored_Labels labels;
    labels.倒し角度 = Lbl倒し角度.Caption();
    labels.厚み調整量 = Lbl厚み調整量.Caption();
    labels.脇かぶり率 = Lbl脇かぶり率.Caption();
    labels.ラペル長 = Lblラペル長.Caption();
    labels.info = n_info.Text();
    // When the draft reports false, the labels, the guidance and the canvas all stay as they were.
    if (!::テーラー衿実行(values, Texts_Of(*this), labels)) return;
    Lbl倒し角度.Caption(labels.倒し角度);
    Lbl厚み調整量.Caption(labels.厚み調整量);
    Lbl脇かぶり率.Caption(labels.脇かぶり率);
    Lblラペル長.Caption(labels.ラペル長);
    n_info.Text(labels.info);
    // The redraw uses the double width. Tailored_Press sets the width back to 1 after its last
    // pick.
    Pu.DrawWidth(2);
    Disp_main();
}

void F表衿::Tailor_Redraft() { テーラー衿実行(); }

void F表衿::c衿腰_Click() { テーラー衿実行(); }
void F表衿::cかぶり分_Click() { テーラー衿実行(); }
void F表衿::c明き止まり_Click() { テーラー衿実行(); }
void F表衿::c上ノッチ_Click() { テーラー衿実行(); }
void F表衿::c下ノッチ_Click() { テーラー衿実行(); }
void F表衿::cラペル下がり_Click() { テーラー衿実行(); }
void F表衿::cラペル巾_Click() { テーラー衿実行(); }
void F表衿::c前衿みつ_Click() { テーラー衿実行(); }
void F表衿::c外回り増量分_Click() { テーラー衿実行(); }

// Steps add up from press to press: two of +500 and one of -500 leave the value 500 above its
// start. The value is changed before the draft, because the draft reads it from values, and it
// stays changed even if the draft reports false. The border set here is taken off by the image's
// MouseUp.
void F表衿::Adjust(platform::Image& image, float& value, float step) {
    image.BorderStyle(1);
    value += step;
    テーラー衿実行();
}

// The left arrow adds here and for the front curve, while for the lapel, top curve and tip curve
// pairs the left arrow subtracts. Keep the signs when copying a handler.
void F表衿::img脇かぶり分調整_L_MouseDown(int, int, float, float) { Adjust(img脇かぶり分調整_L, values.Col_Adj_Side, 500); }
void F表衿::img脇かぶり分調整_R_MouseDown(int, int, float, float) { Adjust(img脇かぶり分調整_R, values.Col_Adj_Side, -500); }
void F表衿::Img前みつカーブ調整_L_MouseDown(int, int, float, float) {
    Adjust(Img前みつカーブ調整_L, values.Col_Adj_Front_Curve, 500);
}
void F表衿::Img前みつカーブ調整_R_MouseDown(int, int, float, float) {
    Adjust(Img前みつカーブ調整_R, values.Col_Adj_Front_Curve, -500);
}
void F表衿::Imgラペル調整_上L_MouseDown(int, int, float, float) { Adjust(Imgラペル調整_上L, values.Col_Adj_Lapel_Up, -500); }
void F表衿::Imgラペル調整_上R_MouseDown(int, int, float, float) { Adjust(Imgラペル調整_上R, values.Col_Adj_Lapel_Up, 500); }
void F表衿::Imgラペル調整_下L_MouseDown(int, int, float, float) { Adjust(Imgラペル調整_下L, values.Col_Adj_Lapel_Low, -500); }
void F表衿::Imgラペル調整_下R_MouseDown(int, int, float, float) { Adjust(Imgラペル調整_下R, values.Col_Adj_Lapel_Low, 500); }
void F表衿::Img衿上カーブ調整_L_MouseDown(int, int, float, float) {
    // The top curve moves in steps of 250, half of what the other curve arrows use.
    Adjust(Img衿上カーブ調整_L, values.Col_Adj_Top_Curve, -250);
}
void F表衿::Img衿上カーブ調整_R_MouseDown(int, int, float, float) {
    Adjust(Img衿上カーブ調整_R, values.Col_Adj_Top_Curve, 250);
}
void F表衿::Img衿先カーブ調整_L_MouseDown(int, int, float, float) {
    Adjust(Img衿先カーブ調整_L, values.Col_Adj_Tip_Curve, -500);
}
void F表衿::Img衿先カーブ調整_R_MouseDown(int, int, float, float) {
    Adjust(Img衿先カーブ調整_R, values.Col_Adj_Tip_Curve, 500);
}
void F表衿::Imgノッチ角度_下_MouseDown(int, int, float, float) {
    // One degree in radians, about 0.01745, downwards; the other arrow adds the same amount.
    Adjust(Imgノッチ角度_下, values.Col_Adj_Notch_Angle, -Pi_Single / 180);
}
void F表衿::Imgノッチ角度_上_MouseDown(int, int, float, float) {
    Adjust(Imgノッチ角度_上, values.Col_Adj_Notch_Angle, Pi_Single / 180);
}

// A left press in tailored mode picks the next of the four lines; a press that finds no line
// is not counted.
void F表衿::Tailored_Press() {
    // The search takes no arguments and leaves its result in Cur_Line, so the press position is
    // stored first.
    Grip_X = Mouse_X;
    Grip_Y = Mouse_Y;
    元線の検索();
    if (Cur_Line < 1) return;
    ++Click_Step;
    // Click_Step now runs from 1 to 4 and says which of the four lines this is; the default branch
    // sets it back to 0 for the next round.
    const int c = Cur_Line;
    Load_Polyline(Sub_X[c], Sub_Y[c], Sub_Npts[c], Sub_Attr[c][Curve_Slot] != 0);
    switch (Click_Step) {
    case 1:
        // Only the first pick reads the boxes and starts the adjusters; the later picks of the
        // round leave both alone.
        数値の設定();
        Tailored_Adjusters_Start(values);
        Arg_Line1 = Cur_Line;
        break;
    case 2: Arg_Line2 = Cur_Line; break;
    case 3: Arg_Line3 = Cur_Line; break;
    default:
        Click_Step = 0;
        // With the fourth line stored all four are in place, so the picks can be kept and the
        // collar drafted. The mode is halted before that, and the pen goes back to width 1 at the
        // end.
        Arg_Line4 = Cur_Line;
        Tool_Mode = Mode_Halt;
        Tailored_Keep_Picks(values);
        テーラー衿実行();
        Disp_初期画面();
        Pu.DrawWidth(1);
        return;
    }
    Pu.DrawWidth(2);
    // Pick 1 is drawn in colour 14, pick 2 in 15 and pick 3 in 13.
    Draw_Colour = Pick_Colours[Click_Step - 1];
    Disp_lin();
}

void F表衿::Command2_Click() {
    // Without a draft there is nothing to write, and the button does nothing.
    if (values.Col_Draft_Count <= 0) return;
    const int first = Line_Count[1] + 1;
    Named_Outlines outlines;
    const Tailored_Written written = Tailored_Register(values, &outlines);
    // The guidance line that says why lies under this window: the user reads it in a box.
    if (written == Tailored_Written::No_Room) platform::MsgBox(Msg_Text, platform::vbExclamation);
    // What was written stays only when it passes the door as one piece.
    if (written != Tailored_Written::Done || !Piece_Door_Admits_Written(first, {}, outlines)) return;
    // Reached only when the piece was written and admitted, so a refusal leaves the canvas and the
    // selection as they are.
    Pu.Cls();
    Pu.AutoRedraw(false);
    // The snapshot is of the drawing's layer, whatever the canvas's search left in Cur_Layer.
    Cur_Layer = 1;
    Undo_Push();
    Sel_Count = 0;
    Zoom_All();
    Form2().Show();
    Form2().SetFocus();
}
