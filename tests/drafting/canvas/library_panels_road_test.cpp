// End to end through the drafting window's own events: the tool pad opens the size table, a
// strip button arms the line/line measure, two clicks on the canvas and a press on the pair
// cell fill it, the save button writes it into the drawing file; the parts menu opens the
// product label panel, the label follows the mouse and a click places it on the part under
// it, and one undo step removes it.
#include <gtest/gtest.h>

#include <string>

#include "app/messages.h"
#include "app/modes.h"
#include "app/run_state.h"
#include "app/tool_state.h"
#include "app/undo_steps.h"
#include "core/basic/basic.h"
#include "core/files/text_exchange.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "drafting/Form2.h"
#include "drafting/canvas/hand_drafting_fixture.h"
#include "platform/dialogs.h"
#include "platform/keys.h"
#include "platform/simulate.h"

namespace {

class Library_Panels_Road : public Hand_Drafting_Test {
protected:
    void SetUp() override {
        Hand_Drafting_Test::SetUp();
        Unit_Name = "Cm";
        const struct {
            platform::PictureBox* box;
            int columns, rows;
        } grids[] = {{&form->Pic1, 3, 5}, {&form->Picサイズ測定, 1, 11}, {&form->PicMenu6, 1, 29}};
        for (const auto& g : grids) {
            g.box->Visible(true);
            g.box->BorderStyle(0);
            g.box->Move(0, 300, static_cast<float>(g.columns * 20 * 15), static_cast<float>(g.rows * 20 * 15));
            g.box->Scale(0, 0, static_cast<float>(g.columns), static_cast<float>(g.rows));
        }
    }
    // A press and release in cell (column, row) (0-based) of a picture box of 20-pixel cells.
    static void Cell(platform::PictureBox& box, int column, int row) {
        platform::Simulate::Mouse_Down(box, column * 20 + 10, row * 20 + 10);
        platform::Simulate::Mouse_Up(box, column * 20 + 10, row * 20 + 10);
    }
    void Move_And_Click(float x, float y) {
        for (int k = 1; k <= 4; ++k) gestures->Move(x - 1000.0f * (4 - k), y, 0);
        gestures->Click(x, y);
    }
};

TEST_F(Library_Panels_Road, MeasuredPairSavedWithTheDrawing) {
    File_Header[51] = "9";
    Put_Line(1, {{0, 0}, {30000, 0}});
    Put_Line(2, {{0, 60000}, {50000, 60000}});
    Cell(form->Pic1, 2, 3);   // cell 12
    EXPECT_EQ(form->txt1.Text(), "9");
    Cell(form->Picサイズ測定, 0, 2);   // 線/線
    EXPECT_EQ(Tool_Mode, Mode_Size_Measure1);
    Move_And_Click(15000, 0);
    Move_And_Click(25000, 60000);
    platform::Simulate::Mouse_Down(form->txt12, 3, 3);
    EXPECT_EQ(form->txt12.Text(), "3/5");
    EXPECT_EQ(Tool_Mode, Mode_Idle);

    const std::string saved = Path("measured.tca").string();
    platform::Dialog_Script::Answer_File(saved);
    Cell(form->Picサイズ測定, 0, 8);   // 保存
    const std::string bytes = Read("measured.tca");
    ASSERT_GT(bytes.size(), 6300u);
    EXPECT_EQ(basic::Trim(bytes.substr(100, 100)), "5");
    EXPECT_EQ(basic::Trim(bytes.substr(6200, 100)), "3/5");
    EXPECT_EQ(basic::Trim(bytes.substr(5100, 100)), "9");
}

TEST_F(Library_Panels_Road, LabelPlacedOnThePartUnderTheClick) {
    Put_Line(1, {{200000, 300000}, {400000, 300000}});
    Line_Group[1][1] = 1234515;
    Cur_Layer = 1;
    Undo_Push();
    Cell(form->PicMenu6, 0, 22);   // " 品番記入"
    EXPECT_EQ(form->Frm_品番.Left(), 0);
    EXPECT_EQ(Tool_Name, "品番記入");
    EXPECT_EQ(form->info.Text(), Msg_Table[210]);
    platform::Simulate::Type(form->Txt_No, "AB-1234567");
    platform::Simulate::Click(form->Option1);
    Move_And_Click(400000, 300000);

    ASSERT_EQ(Line_Count[1], 2);
    Expect_Points(2, {{370000, 290000}, {391500, 290000}, {391500, 285500}, {370000, 285500}, {370000, 290000},
                      {370000, 290000}});
    EXPECT_EQ(Line_Group[1][2], 1234515);
    EXPECT_EQ(Line_Name[1][2], Line_Name_Fit("AB-1234567"));
    EXPECT_EQ(Line_Name[1][2].size(), 50u);
    EXPECT_EQ(Line_Attr[1][2][2], 98);
    EXPECT_EQ(Tool_Mode, Mode_Item_No_Label);
    EXPECT_EQ(Sel_Count, 0);
    EXPECT_EQ(form->cCut.Text(), "0");

    // A second click finds no label to place.
    Move_And_Click(200000, 300000);
    EXPECT_EQ(Line_Count[1], 2);

    platform::Simulate::Key(*form, platform::vbKeyA + ('Z' - 'A'), platform::vbCtrlMask);
    EXPECT_EQ(Line_Count[1], 1);
}

TEST_F(Library_Panels_Road, FabricRowShowsThePicker) {
    Cell(form->PicMenu6, 0, 18);   // " 生地区分"
    EXPECT_EQ(Tool_Mode, Mode_Fabric_Class);
    EXPECT_EQ(form->Frm_生地区分.Left(), 0);
}

}  // namespace
