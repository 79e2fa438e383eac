// Sewing marks chosen on the palette and placed on the canvas, as a user does it: the gathers
// symbol between two captured ends, and the plus sign dropped on a captured end.
#include <gtest/gtest.h>

#include "app/modes.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "drafting/Form2.h"
#include "drafting/canvas/hand_drafting_fixture.h"
#include "platform/simulate.h"

namespace {

// Drives Pic8, laid out as 26 columns by 2 rows of 20-pixel cells, over a drawing that holds one
// horizontal line from (100000, 100000) to (200000, 100000). Its group 1234515 is what the placed
// marks are expected to take over.
class Marks_Palette_Window : public Hand_Drafting_Test {
protected:
    void SetUp() override {
        Hand_Drafting_Test::SetUp();
        Cur_Layer = 1;
        form->Pic8.BorderStyle(0);
        form->Pic8.Move(0, 0, 26 * 20 * 15, 2 * 20 * 15);
        form->Pic8.Scale(0, 0, 26, 2);
        Put_Line(1, {{100000, 100000}, {200000, 100000}});
        Line_Group[1][1] = 1234515;
    }
    // Cells count from 1, row by row: 27 gives pixel (10, 30), the first cell of the second row,
    // and 12 gives (230, 10).
    void Palette_Cell(int cell) {
        const int px = ((cell - 1) % 26) * 20 + 10, py = ((cell - 1) / 26) * 20 + 10;
        platform::Simulate::Mouse_Down(form->Pic8, px, py);
        platform::Simulate::Mouse_Up(form->Pic8, px, py);
    }
};

TEST_F(Marks_Palette_Window, GathersBetweenTwoCapturedEnds) {
    Palette_Cell(27);
    EXPECT_EQ(Tool_Mode, Mode_Symbol_2Pt);
    // Both clicks miss their line end by 250 units in X and Y, so the exact end point expected
    // below proves the capture.
    gestures->Click(100250, 100250);
    gestures->Click(199750, 99750);
    ASSERT_EQ(Line_Count[1], 2);
    ASSERT_EQ(Line_Npts[1][2], 16);
    EXPECT_EQ(Line_Attr[1][2][0], 8);
    EXPECT_EQ(Line_Attr[1][2][3], 1);
    EXPECT_EQ(Line_Attr[1][2][4], 2);
    EXPECT_EQ(Line_Group[1][2], 1234515);
    EXPECT_FLOAT_EQ(Line_X[1][2][16], 200000);
    EXPECT_FLOAT_EQ(Line_Y[1][2][16], 100000);
    // The second point lies 1/28 of the 100000-unit span along the line: 100000 / 28 = 3571.43.
    EXPECT_NEAR(Line_X[1][2][2], 103571.43, 0.01);
    EXPECT_NEAR(Line_Y[1][2][2], 95428.57, 0.01);
}

TEST_F(Marks_Palette_Window, PlusSignDroppedOnACapturedEnd) {
    Palette_Cell(12);
    EXPECT_EQ(Tool_Mode, Mode_Buttonhole);
    gestures->Move(180000, 90000, 0);
    gestures->Move(199750, 100250, 0);
    gestures->Click(199750, 100250);
    ASSERT_EQ(Line_Count[1], 2);
    // One polyline draws both strokes, running back through the centre between the arms; each arm
    // is 3030.5 units long, measured from the captured end and not from the click.
    Expect_Points(2, {{200000, 100000}, {200000, 96969.5}, {200000, 100000}, {203030.5, 100000},
                      {196969.5, 100000}, {200000, 100000}, {200000, 103030.5}}, 0.01f);
    EXPECT_EQ(Line_Attr[1][2][0], 8);
    EXPECT_EQ(Line_Attr[1][2][4], 2);
    EXPECT_EQ(Line_Attr[1][2][6], 3);
    EXPECT_EQ(Line_Group[1][2], 1234515);
    EXPECT_EQ(Line_Name[1][2], std::string(50, ' '));
    // The sign stays on the mouse for the next click.
    EXPECT_EQ(Tool_Mode, Mode_Buttonhole);
    EXPECT_EQ(Sel_Count, 1);
}

}  // namespace
