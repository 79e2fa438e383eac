// The collar window's top-collar frame: the outline extracted at activation, the two variants'
// boxes that redraft it and the run images that hand it over.
#include "app/messages.h"
#include "core/model/box_number.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "drafting/Form2.h"
#include "garment/sub_line_table.h"
#include "generators/collar/F表衿.h"
#include "generators/collar/top_collar.h"
#include "render/line_render.h"

namespace {

// The same column serves Item_Attr and Sub_Attr, so the mark can be copied straight across.
constexpr int Curve_Slot = 3;
constexpr std::int16_t White = 15;

}  // namespace

// A box click only redrafts; the collar is handed over when a run image is released.
void F表衿::Top_Collar_Handlers() {
    c返り線.Click.Connect(this, &F表衿::c返り線_Click);
    c控え分.Click.Connect(this, &F表衿::c控え分_Click);
    c切り開き1.Click.Connect(this, &F表衿::c切り開き1_Click);
    c切り開き2.Click.Connect(this, &F表衿::c切り開き2_Click);
    c返り線2.Click.Connect(this, &F表衿::c返り線2_Click);
    c控え分2.Click.Connect(this, &F表衿::c控え分2_Click);
    c切り開き3.Click.Connect(this, &F表衿::c切り開き3_Click);
    c切り開き4.Click.Connect(this, &F表衿::c切り開き4_Click);
    Img実行1.MouseDown.Connect(this, &F表衿::Img実行1_MouseDown);
    Img実行1.MouseUp.Connect(this, &F表衿::Img実行1_MouseUp);
    Img実行2.MouseDown.Connect(this, &F表衿::Img実行2_MouseDown);
    Img実行2.MouseUp.Connect(this, &F表衿::Img実行2_MouseUp);
}

void F表衿::外周線抽出_衿() { ::外周線抽出_衿(values); }

// The extraction comes first, because the copy and the line count below read its outline from set
// 2 of the Item tables.
void F表衿::Top_Collar_Activate() {
    外周線抽出_衿();
    // Lines and points count from 1. The second limit keeps the copy inside the Sub tables when
    // the outline has more lines than they hold.
    for (int m = 1; m <= Item_Count[2] && m <= Sub_Line_Capacity; ++m) {
        Sub_Npts[m] = Item_Npts[2][m];
        for (int j = 1; j <= Item_Npts[2][m]; ++j) {
            Sub_X[m][j] = Item_X[2][m][j];
            Sub_Y[m][j] = Item_Y[2][m][j];
        }
        // Colour is set to white whatever the item had, and apart from it only the curve mark is
        // carried over.
        Sub_Attr[m][0] = White;
        Sub_Attr[m][Curve_Slot] = Item_Attr[2][m][Curve_Slot];
    }
    const int n = Item_Count[2];
    // Five lines show the boxes and run image of variant 2, six those of variant 1. With four, for
    // instance, both groups are hidden and the message is shown.
    const bool five = n == 5, six = n == 6;
    for (platform::Control* c : {static_cast<platform::Control*>(&Img実行2), static_cast<platform::Control*>(&c返り線2),
                                 static_cast<platform::Control*>(&c控え分2), static_cast<platform::Control*>(&c切り開き3),
                                 static_cast<platform::Control*>(&c切り開き4)})
        c->Visible(five);
    for (platform::Control* c : {static_cast<platform::Control*>(&Img実行1), static_cast<platform::Control*>(&c返り線),
                                 static_cast<platform::Control*>(&c控え分), static_cast<platform::Control*>(&c切り開き1),
                                 static_cast<platform::Control*>(&c切り開き2)})
        c->Visible(six);
    // Neither variant drafts another count of outline lines: the selection is to be made again.
    if (!five && !six) n_info.Text(Msg_Table[290]);
}

// The variant's boxes go through the reader first: a value no drawing can hold is refused by
// the box's name before anything is drafted.
void F表衿::実行1() {
    // No result is used here: the call is made for its check, and the draft takes the texts
    // themselves.
    for (const platform::ComboBox* box : {&c返り線, &c控え分, &c切り開き1, &c切り開き2}) Box_Value(*box);
    // The canvas is redrawn only when the draft reports success.
    if (Top_Collar_Draft(1, {c返り線.Text(), c控え分.Text(), c切り開き1.Text(), c切り開き2.Text()})) Disp_main();
}

void F表衿::実行2() {
    for (const platform::ComboBox* box : {&c返り線2, &c控え分2, &c切り開き3, &c切り開き4}) Box_Value(*box);
    if (Top_Collar_Draft(2, {c返り線2.Text(), c控え分2.Text(), c切り開き3.Text(), c切り開き4.Text()})) Disp_main();
}

void F表衿::c返り線_Click() { 実行1(); }
void F表衿::c控え分_Click() { 実行1(); }
void F表衿::c切り開き1_Click() { 実行1(); }
void F表衿::c切り開き2_Click() { 実行1(); }
void F表衿::c返り線2_Click() { 実行2(); }
void F表衿::c控え分2_Click() { 実行2(); }
void F表衿::c切り開き3_Click() { 実行2(); }
void F表衿::c切り開き4_Click() { 実行2(); }

void F表衿::Top_Collar_Hand_Over(int variant) {
    // Variant 1 needs exactly six outline lines and variant 2 five, so an outline that does not
    // fit is left alone and the window stays open.
    if (Item_Count[2] != (variant == 1 ? 6 : 5)) return;
    // Drafts once more from the boxes as they stand now, so no earlier box click is needed before
    // a run image is used.
    if (variant == 1) 実行1();
    else 実行2();
    ::Top_Collar_Hand_Over(values);
    Hide();
    Redraw_All();
}

void F表衿::Img実行1_MouseDown(int, int, float, float) { Img実行1.BorderStyle(1); }
void F表衿::Img実行1_MouseUp(int, int, float, float) {
    // The border goes first, so the image is not left looking pressed when the hand-over hides the
    // window.
    Img実行1.BorderStyle(0);
    Top_Collar_Hand_Over(1);
}
void F表衿::Img実行2_MouseDown(int, int, float, float) { Img実行2.BorderStyle(1); }
void F表衿::Img実行2_MouseUp(int, int, float, float) {
    Img実行2.BorderStyle(0);
    Top_Collar_Hand_Over(2);
}
