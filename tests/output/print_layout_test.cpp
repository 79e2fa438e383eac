// The page grid of the tiled print: paper sizes, the layout of a range into pages, what the
// layout refuses, the adjuster's sheet labels and the unscaled copy the scale works from.
#include <gtest/gtest.h>

#include <string>

#include "app/menu_registers.h"
#include "app/tool_state.h"
#include "core/basic/box_refused.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "drafting/Form2.h"
#include "drafting/canvas_gestures.h"
#include "drafting/print_layout.h"
#include "output/out_line.h"
#include "output/print_frame.h"

namespace {

class Print_Layout : public Canvas_Test {
protected:
    void SetUp() override {
        Canvas_Test::SetUp();
        Mark_Offset_Factory();
        form->Cmb印刷用紙.Text("A4");
        Mark_Offset_Choose("A4");
    }
    // The two lines of the examples: one 30 cm across, one 20 cm down, from (10 cm, 10 cm).
    void Two_Lines() {
        Put_Line(1, {{100000, 100000}, {400000, 100000}});
        Put_Line(2, {{100000, 100000}, {100000, 300000}});
        Select_All();
    }
    static void Select_All() {
        Batch_Count = Line_Count[1];
        for (int i = 1; i <= Batch_Count; ++i) Sel_List2[i] = static_cast<std::int16_t>(i);
    }
    static void Expect_Page(int page, float x1, float y1, float x2, float y2) {
        SCOPED_TRACE(page);
        EXPECT_FLOAT_EQ(OffSeg_X2[page], x1);
        EXPECT_FLOAT_EQ(OffSeg_Y2[page], y1);
        EXPECT_FLOAT_EQ(OffSeg_X3[page], x2);
        EXPECT_FLOAT_EQ(OffSeg_Y3[page], y2);
    }
};

TEST_F(Print_Layout, PaperSizes) {
    struct Case {
        const char* paper;
        float width, height;
    };
    form->Text横寸法1.Text("55.5cm");
    form->Text縦寸法1.Text("");
    const Case cases[] = {{"A0", 841000, 1189000}, {"A4", 210000, 297000}, {"B3", 364000, 515000},
                          {"B5", 182000, 257000},  {"ユーザー定義", 555000, 0}, {"ハガキ", 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.paper);
        Str_Slots[1] = c.paper;
        Paper_Size_Set();
        EXPECT_FLOAT_EQ(Box_X2, c.width);
        EXPECT_FLOAT_EQ(Box_Y2, c.height);
    }
    // A user size the box cannot give as a number is refused, not read as 0, naming the box by
    // the word the panel shows beside it.
    form->Text縦寸法1.Text("x");
    Str_Slots[1] = "ユーザー定義";
    try {
        Paper_Size_Set();
        ADD_FAILURE() << "a height without a number is not refused";
    } catch (const basic::Box_Refused& refused) {
        EXPECT_EQ(std::string(refused.what()), "        縦寸法 には数値を入力して下さい。");
    }
}

TEST_F(Print_Layout, RangeIsCutIntoPagesOfTheUsableSize) {
    Two_Lines();
    Print_Layout_Preview();
    EXPECT_FLOAT_EQ(Box_X1, 95000);
    EXPECT_FLOAT_EQ(Box_Y1, 95000);
    EXPECT_EQ(Tile_Cols, 2);
    EXPECT_EQ(Tile_Rows, 1);
    EXPECT_EQ(Click_Step, 2);
    Expect_Page(1, 95000, 95000, 273000, 360000);
    Expect_Page(2, 273000, 95000, 451000, 360000);
    EXPECT_EQ(Str_Slots[1], "A4");
    EXPECT_TRUE(Cmd_Name.empty());
    EXPECT_TRUE(form->info.Text().empty());
}

// A range exactly one usable width wide still gets a second, empty column.
TEST_F(Print_Layout, RangeExactlyAPageWideGetsASecondColumn) {
    Put_Line(1, {{5000, 5000}, {173000, 5000}});   // box 0..178000 = d
    Select_All();
    Print_Layout_Preview();
    EXPECT_EQ(Tile_Cols, 2);
    EXPECT_EQ(Tile_Rows, 1);
}

TEST_F(Print_Layout, ColumnOrderNumbersDownFirst) {
    Put_Line(1, {{100000, 100000}, {400000, 500000}});   // 2 x 2 pages on A4
    Select_All();
    for (int column_order : {0, 1}) {
        SCOPED_TRACE(column_order);
        form->Che_縦順.Value(column_order);
        Print_Layout_Preview();
        ASSERT_EQ(Tile_Cols * Tile_Rows, 4);
        Expect_Page(1, 95000, 95000, 273000, 360000);
        if (column_order == 1)
            Expect_Page(2, 95000, 360000, 273000, 625000);
        else
            Expect_Page(2, 273000, 95000, 451000, 360000);
    }
}

// The paper in the combo takes over the insets in use.
TEST_F(Print_Layout, ThePaperShownTakesTheCurrentInsets) {
    Two_Lines();
    Mark1.slot[Mark_Current] = {12345, 2000};
    form->Cmb印刷用紙.Text("B3");
    Print_Layout_Preview();
    EXPECT_FLOAT_EQ(Mark1.slot[Mark_B3].X, 12345);
    EXPECT_FLOAT_EQ(Mark1.slot[Mark_A4].X, 16000);
}

// A paper with no usable room, one outside the table, or more pages than the grid holds:
// no grid and a word in the guidance box instead of pages written past the tables.
TEST_F(Print_Layout, ALayoutThatCannotBeMadeLeavesNoGrid) {
    struct Case {
        const char* name;
        const char* paper;
        float inset;
        const char* user_width;
    };
    const Case cases[] = {
        {"insets fill the sheet", "A4", 150000, "21"},
        {"paper outside the table", "ハガキ", 16000, "21"},
        {"more than 330 pages", "ユーザー定義", 0, "1"},
        {"user width zero", "ユーザー定義", 0, "0"},
    };
    Put_Line(1, {{0, 0}, {3000000, 3000000}});
    Select_All();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        form->Cmb印刷用紙.Text(c.paper);
        form->Text横寸法1.Text(c.user_width);
        form->Text縦寸法1.Text("1");
        Mark1.slot[Mark_Current] = Mark2.slot[Mark_Current] = {c.inset, c.inset};
        Tile_Cols = Tile_Rows = 3;
        Print_Layout_Preview();
        EXPECT_EQ(Tile_Cols, 0);
        EXPECT_EQ(Tile_Rows, 0);
        EXPECT_EQ(Click_Step, 0);
        EXPECT_EQ(form->info.Text(), Layout_Refused_Text);
    }
}

TEST_F(Print_Layout, AdjusterNamesThePaperAndTheFrameSize) {
    struct Case {
        const char* paper;
        float inset;
        const char* frame;
    };
    const Case cases[] = {{"A4", 16000, " 178 X 265mm"}, {"A3", 20000, " 257 X 380mm"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.paper);
        Str_Slots[1] = c.paper;
        Mark1.slot[Mark_Current] = Mark2.slot[Mark_Current] = {c.inset, c.inset};
        Print_Frame_Adjust();
        EXPECT_EQ(form->Lbl用紙Size.Caption(), std::string("< ") + c.paper + " >");
        EXPECT_EQ(form->Lbl印刷枠xy.Caption(), c.frame);
    }
}

// The scale works from the copy taken with the range: a second "1/2" is still half, lines
// added later stay as placed, and the restore brings full size back.
TEST_F(Print_Layout, ScaleWorksFromTheUnscaledCopy) {
    Two_Lines();
    Print_Copy_Take();
    Put_Line(3, {{500000, 500000}, {600000, 500000}});
    Print_Copy_Scale(0.5f);
    Print_Copy_Scale(0.5f);
    EXPECT_FLOAT_EQ(Line_X[1][1][2], 200000);
    EXPECT_FLOAT_EQ(Line_X[1][3][1], 500000);
    Print_Copy_Scale(1.0f / 3);
    EXPECT_FLOAT_EQ(Line_X[1][1][2], 400000.0f / 3);
    EXPECT_TRUE(Print_Copy_Restore());
    EXPECT_FLOAT_EQ(Line_X[1][1][2], 400000);
    EXPECT_FALSE(Print_Copy_Held());
    EXPECT_FALSE(Print_Copy_Restore());
}

}  // namespace
