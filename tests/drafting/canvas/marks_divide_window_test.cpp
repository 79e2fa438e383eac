// Equal division and the centre marks driven on the drafting window: main menu row 38, the
// number of parts in the upper box and one click on the line (a curve also gets its cross
// notches, and one undo step takes the whole division back); a click in mode 11.
#include <gtest/gtest.h>

#include "app/modes.h"
#include "app/tool_state.h"
#include "app/undo_steps.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "drafting/Form2.h"
#include "drafting/menus/menu_road_fixture.h"

namespace {

using Marks_Divide_Window = Menu_Road_Test;

TEST_F(Marks_Divide_Window, PolylineInFourFromTheMainMenu) {
    Put_Line(1, {{0, 0}, {30000, 0}, {100000, 0}});
    Press_Row(38);
    EXPECT_EQ(Tool_Mode, Mode_Divide);
    form->Text1.Text("4");
    gestures->Click(60000, 0);
    Expect_Points(1, {{0, 0}, {25000, 0}, {30000, 0}, {50000, 0}, {75000, 0}, {100000, 0}});
    EXPECT_EQ(form->info.Text(), "     < 等分割 >     4等分しました。");
    EXPECT_EQ(Snapshots(), 2);
    EXPECT_EQ(Tool_Mode, Mode_Divide);
}

TEST_F(Marks_Divide_Window, CurveHalvedGetsItsNotchInOneUndoStep) {
    // The curve's top (250000, 320000) at pixel (400, 280).
    gestures->Set_Up(0.004f, -150000, -250000);
    Put_Line(1, {{200000, 300000}, {250000, 320000}, {300000, 300000}});
    Line_Attr[1][1][3] = 1;
    Press_Row(38);
    form->Text1.Text("");
    gestures->Click(250000, 320000);
    // The midpoint lies on the middle point: no point is added, the notch stands across it.
    Expect_Points(1, {{200000, 300000}, {250000, 320000}, {300000, 300000}});
    ASSERT_EQ(Line_Count[1], 2);
    const Pairs notch = Points(1, 2);
    const Pairs expected = {{250000, 320000}, {250000, 325000}, {250000, 315000}};
    ASSERT_EQ(notch.size(), expected.size());
    for (std::size_t k = 0; k < notch.size(); ++k) {
        EXPECT_NEAR(notch[k].first, expected[k].first, 2) << k;
        EXPECT_NEAR(notch[k].second, expected[k].second, 2) << k;
    }
    EXPECT_EQ(Line_Attr[1][2][0], 11);
    EXPECT_EQ(Line_Attr[1][2][6], 3);
    EXPECT_EQ(form->Text1.Text(), "2");
    EXPECT_EQ(form->info.Text(), "     < 等分割 >     2等分しました。");
    Undo_Back();
    EXPECT_EQ(Line_Count[1], 1);
    Expect_Points(1, {{200000, 300000}, {250000, 320000}, {300000, 300000}});
}

TEST_F(Marks_Divide_Window, CentreMarksAroundTheMiddleOfTheClickedLine) {
    Put_Line(1, {{0, 0}, {100000, 0}});
    Tool_Mode = Mode_Cross_Notch_Mid;
    Tool_Name = "1Cmのクロス線";
    gestures->Click(20000, 0);
    Expect_Points(1, {{0, 0}, {45000, 0}, {55000, 0}, {100000, 0}});
    ASSERT_EQ(Line_Count[1], 3);
    EXPECT_EQ(Line_Attr[1][2][6], 3);
    EXPECT_EQ(Line_Attr[1][3][6], 3);
    EXPECT_EQ(form->Text1.Text(), "4.5");
    EXPECT_EQ(Tool_Mode, Mode_Cross_Notch_Mid);
}

}  // namespace
