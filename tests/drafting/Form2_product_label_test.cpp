// The product label panel and the fabric class picker driven as a user drives them: the label
// the options and combos compose into the piece buffer, the item table's click modes and
// button pad, and the picker's rows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/layout_table.h"
#include "app/modes.h"
#include "app/options.h"
#include "app/run_state.h"
#include "app/tool_state.h"
#include "commands/placing.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "drafting/Form2.h"
#include "drafting/form2_window_fixture.h"
#include "garment/fabric.h"
#include "platform/color.h"
#include "platform/simulate.h"
#include "render/canvas.h"
#include "render/draw_state.h"

namespace {

constexpr int Cell = 20;   // pixels of a cell of the item table, the pad and the picker

// Lays out the item table, its button pad and the fabric picker at known sizes after the window is
// shown, so the helpers can turn a cell into a mouse position without reading it back from the
// form.
class Product_Label : public Form2_Window_Test {
protected:
    void SetUp() override {
        Form2_Window_Test::SetUp();
        f->Show();
        const struct {
            platform::PictureBox* box;
            int columns, rows;
        } grids[] = {{&f->Pic10, 3, 20}, {&f->Pic16, 3, 2}, {&f->Pic生地区分, 1, 8}};
        // At 15 twips a pixel, columns * Cell * 15 makes a cell exactly 20 pixels wide; the item
        // table becomes 900 x 6000 twips, 60 x 400 pixels. The border goes first so that it takes
        // no pixels from the cells, and Scale then makes one unit equal one cell.
        for (const auto& g : grids) {
            g.box->BorderStyle(0);
            g.box->Move(80, 50, static_cast<float>(g.columns * Cell * 15), static_cast<float>(g.rows * Cell * 15));
            g.box->Scale(0, 0, static_cast<float>(g.columns), static_cast<float>(g.rows));
        }
    }
    static void Press(platform::PictureBox& box, int column, int row) {
        // The middle of the cell, clear of rounding at its edges: column 1, row 0 is pressed at
        // (30, 10).
        const int x = column * Cell + Cell / 2, y = row * Cell + Cell / 2;
        platform::Simulate::Mouse_Down(box, x, y);
        platform::Simulate::Mouse_Up(box, x, y);
    }
    // Buttons 1..6 run left to right in two rows of three: button 4 is column 0, row 1, and button
    // 6 is column 2, row 1.
    void Pad(int button) { Press(f->Pic16, (button - 1) % 3, (button - 1) / 3); }
    // A click on the item table's cell of column c (0..2), row r (1..20).
    void Table(int c, int r) { Press(f->Pic10, c, r - 1); }
    // Clicking a size option is what composes the label, so the texts and combos have to be filled
    // in before this call.
    void Compose_With(platform::OptionButton& option) { platform::Simulate::Click(option); }
    // Label line i as points (x, y) pairs.
    static std::vector<std::pair<float, float>> Label_Points(int i) {
        // The piece buffer counts its points from 1, with Aux_Count[i] as the last one; the
        // returned vector counts from 0.
        std::vector<std::pair<float, float>> points;
        for (int p = 1; p <= Aux_Count[i]; ++p) points.emplace_back(Piece_X[i][p], Piece_Y[i][p]);
        return points;
    }
};

using Points = std::vector<std::pair<float, float>>;

TEST_F(Product_Label, TheProductNumberAtTheSmallSize) {
    // Seven lines already stand in Line_Count[1], and the label's entry in Sel_List is expected at
    // 8, the next number.
    Line_Count[1] = 7;
    f->Txt_No.Text("AB-1234567");
    Compose_With(f->Option1);
    ASSERT_EQ(Sel_Count, 1);
    // The text's frame is a rectangle 21500 wide and 4500 high: four corners, the first corner
    // again to close it, and that corner once more as a sixth point.
    EXPECT_EQ(Label_Points(1), (Points{{0, 0}, {21500, 0}, {21500, -4500}, {0, -4500}, {0, 0}, {0, 0}}));
    const std::int16_t attrs[7] = {11, 0, 98, 0, 2, 1, 0};
    for (int slot = 0; slot < 7; ++slot) EXPECT_EQ(Piece_Attr[1][slot], attrs[slot]) << slot;
    EXPECT_EQ(Piece_Name[1], "AB-1234567");
    EXPECT_EQ(Prod_No, "AB-1234567");
    EXPECT_EQ(Sel_List[1], 8);
    EXPECT_EQ(Grip_X, 30000);
    EXPECT_EQ(Grip_Y, 10000);
    EXPECT_EQ(Tool_Mode, Mode_Item_No_Label);
    EXPECT_EQ(Cmd_Name, "Grup移動");
    EXPECT_EQ(Placing, -1);
}

TEST_F(Product_Label, TheCountLineStandsRightOfTheMissingName) {
    f->c表地.Text("1");
    f->c裏地.Text("1");
    f->cCut.Text("2");
    f->cスレキ.Text("abc");   // not a number: left out
    Compose_With(f->Option1);
    ASSERT_EQ(Sel_Count, 1);
    // Each count ends in two blanks, the last one too, and Cut takes a blank where the cloths take
    // an x.
    EXPECT_EQ(Piece_Name[1], "表地x1  裏地x1  Cut 2  ");
    EXPECT_EQ(Label_Points(1), (Points{{2500, 4500}, {14500, 4500}, {14500, 1500}, {2500, 1500}, {2500, 4500}, {2500, 4500}}));
}

TEST_F(Product_Label, PenWidthsFollowTheSize) {
    struct Case {
        // A pointer to member, so that one loop can click a different option button of the same
        // form in each case.
        platform::OptionButton Form2::*option;
        std::vector<std::int16_t> pens;   // product number, name, counts, full interlining
        float name_right;
    };
    // The right edge expected for the three-character name is factor * 0.85 * 3 * 10000: 51000,
    // 25500 and 19125 from the largest size down.
    const Case cases[] = {
        {&Form2::Option4, {2, 2, 2, 1}, 2 * 0.85f * 3 * 10000},
        {&Form2::Option3, {2, 1, 1, 1}, 0.85f * 3 * 10000},
        {&Form2::Option2, {1, 1, 1, 1}, 0.75f * 0.85f * 3 * 10000},
    };
    f->Txt_No.Text("X1");
    f->Txt_名称.Text("前身頃");
    f->cCut.Text("10");
    f->Check5.Value(1);
    // The texts stay as they are while the size changes. Sel_Count has to be 4 after each click,
    // so a new label replaces the last one instead of adding to it.
    for (const Case& c : cases) {
        Compose_With(f->*c.option);
        ASSERT_EQ(Sel_Count, 4);
        for (int i = 1; i <= 4; ++i) EXPECT_EQ(Piece_Attr[i][5], c.pens[i - 1]) << i;
        EXPECT_NEAR(Piece_X[2][2], c.name_right, 1);
        EXPECT_EQ(Piece_Name[3], "Cut 10  ");
        EXPECT_EQ(Piece_Name[4], "全面芯");
    }
}

TEST_F(Product_Label, AnEmptyPanelStillArmsThePlacing) {
    // Starting from idle shows that the click itself sets the placing mode, although it composes
    // no line.
    Tool_Mode = Mode_Idle;
    Compose_With(f->Option2);
    EXPECT_EQ(Sel_Count, 0);
    EXPECT_EQ(Tool_Mode, Mode_Item_No_Label);
    EXPECT_EQ(Placing, -1);
}

TEST_F(Product_Label, TheItemTableShowsTheNamesInTheirColours) {
    Label_Table[0][1] = "前身頃";
    Label_Table[1][11] = "前立て";
    Label_Table[2][20] = "箱布";
    // Logging has to be on before the press, because the table's drawing is looked up in this log
    // afterwards.
    f->Pic10.Log_Drawing(true);
    platform::Simulate::Mouse_Down(f->Txt_No, 3, 3);
    EXPECT_EQ(f->Txt_No.BackColor(), platform::RGB(224, 224, 224));
    platform::Simulate::Mouse_Up(f->Txt_No, 3, 3);
    EXPECT_EQ(f->Txt_No.BackColor(), Palette_Colour(15));
    EXPECT_EQ(Draw_Colour, 8);
    struct Want {
        const char* text;
        int colour;
    };
    for (const Want& w : {Want{"前身頃", 15}, Want{"前立て", 14}, Want{"箱布", 11}}) {
        bool found = false;
        // The search runs on after a match, so each record with this text has its colour checked;
        // found keeps the test from passing when the name was not drawn at all.
        for (const platform::Draw_Record& r : f->Pic10.Drawing_Log())
            if (r.kind == platform::Draw_Record::Text && r.text == w.text) {
                found = true;
                EXPECT_EQ(r.color, Palette_Colour(w.colour)) << w.text;
            }
        EXPECT_TRUE(found) << w.text;
    }
}

TEST_F(Product_Label, TheTableClickModes) {
    // All cells are emptied first, so the steps below depend on no text but their own.
    for (int c = 0; c < 3; ++c)
        for (int r = 1; r <= 20; ++r) Label_Table[c][r] = "";
    Label_Table[0][1] = "前";
    Label_Table[1][2] = "身頃";

    Table(1, 2);   // mode 0: only the frame
    EXPECT_EQ(f->Txt_名称.Text(), "");

    Pad(1);   // pick: appended, then the label is composed
    Table(0, 1);
    Table(1, 2);
    EXPECT_EQ(f->Txt_名称.Text(), "前身頃");
    EXPECT_EQ(Tool_Mode, Mode_Item_No_Label);

    Pad(4);   // store the typed name; an empty box keeps the cell
    Table(2, 5);
    EXPECT_EQ(Label_Table[2][5], "前身頃");
    f->Txt_名称.Text("");
    Table(2, 5);
    EXPECT_EQ(Label_Table[2][5], "前身頃");

    Pad(2);   // clear
    Table(0, 1);
    EXPECT_EQ(Label_Table[0][1], "");

    Pad(5);   // swap: the same cell twice changes nothing, the third click starts anew
    // The second click completes a swap of the cell with itself. The two clicks further down are
    // therefore a new pair, exchanging 身頃 and 前身頃.
    Table(1, 2);
    Table(1, 2);
    EXPECT_EQ(Label_Table[1][2], "身頃");
    Table(1, 2);
    Table(2, 5);
    EXPECT_EQ(Label_Table[1][2], "前身頃");
    EXPECT_EQ(Label_Table[2][5], "身頃");
    EXPECT_EQ(Click_Step, 0);

    // On the large screens' grid of 50 rows a press below the 20th row reaches no cell.
    Pad(4);
    f->Txt_名称.Text("X");
    // The box keeps its 400 pixels, so the press at y = 390 now falls at 390 / 400 * 50 = 48.75,
    // far below row 20.
    f->Pic10.Scale(0, 0, 3, 50);
    Table(0, 20);
    for (int r = 1; r <= 20; ++r) EXPECT_NE(Label_Table[0][r], "X") << r;
}

TEST_F(Product_Label, DefaultsOverwriteEveryCellAndTheCrossCloses) {
    // One of these cells has a default text and the other has none, so the reset must both replace
    // and empty.
    Label_Table[0][1] = "mine";
    Label_Table[1][3] = "mine";
    Pad(6);
    EXPECT_EQ(Label_Table[0][1], "前身頃");
    EXPECT_EQ(Label_Table[1][3], "");
    EXPECT_EQ(Label_Table[2][15], "向こう布");
    EXPECT_EQ(Label_Table[0][20], "カフス");

    // The frame is brought to 0 first, so that finding it at Off_Screen proves the cross moved it.
    f->Frm_品番.Left(0);
    f->Txt_No.Text("P-9");
    Pad(3);
    EXPECT_EQ(f->Frm_品番.Left(), layout::Off_Screen);
    EXPECT_EQ(Prod_No, "P-9");
    EXPECT_EQ(Menu_Kind, 1);
}

TEST_F(Product_Label, FabricPickerRowsGiveTheirCodes) {
    const char* codes[] = {"15", "11", "13", "10", "09", "07", "06", "03"};
    for (int row = 1; row <= 8; ++row) {
        // Emptied before each press; otherwise the name left by the row before would satisfy the
        // check.
        Cmd_Name = "";
        Press(f->Pic生地区分, 0, row - 1);
        EXPECT_EQ(Fabric_Code, codes[row - 1]) << row;
        EXPECT_EQ(Cmd_Name, "測定グループ");
        EXPECT_EQ(Menu_State, "Menu出てません");
    }
}

}  // namespace
