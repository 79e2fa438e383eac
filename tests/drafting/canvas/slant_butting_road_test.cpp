// End to end through the drafting window's own events: butting and the connection repair from
// the parts menu, the release button of the butting panel, and the similar line of the toolbox.
#include <gtest/gtest.h>

#include "app/messages.h"
#include "app/modes.h"
#include "app/tool_state.h"
#include "commands/parts_fixes.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "drafting/Form2.h"
#include "drafting/canvas/parts_fixture.h"

namespace {

class Slant_Butting_Road : public Parts_Menu_Road {
protected:
    // Line 4 (the other part) clicked near its end (200000, 100000), then line 1 of the part
    // near its start (400000, 400000): line 4 turns round to lie along line 1.
    void Butt_Other_Onto_Part() {
        Click(190000, 100500);
        Click(410000, 400500);
    }
};

TEST_F(Slant_Butting_Road, ButtingFromThePartsMenu) {
    Parts_Row(14);
    EXPECT_EQ(Tool_Mode, Mode_Butt);
    EXPECT_EQ(Cmd_Name, "Grup突き合せ");
    Butt_Other_Onto_Part();
    Expect_Points(4, {{500000, 400000}, {400000, 400000}});
    Expect_Points(1, {{400000, 400000}, {600000, 400000}});
    EXPECT_EQ(Tool_Mode, Mode_Butt);
    EXPECT_EQ(Cmd_Name, "Grup突き合せ");
    Expect_Undone();
}

TEST_F(Slant_Butting_Road, ConnectionRepairAndItsRelease) {
    Parts_Row(15);
    EXPECT_EQ(Tool_Mode, Mode_Join_Fix);
    Click(190000, 100500);
    EXPECT_EQ(form->Chec直交.Value(), 0);
    Click(410000, 400500);
    EXPECT_EQ(form->Chec直交.Value(), 1);
    Expect_Points(4, {{500000, 400000}, {400000, 400000}});
    EXPECT_EQ(Link_Count, 1);
    EXPECT_TRUE(form->Frm突合せ.Visible());
    EXPECT_TRUE(form->Com繋がり解除.Visible());
    EXPECT_TRUE(form->Com線入替.Visible());
    EXPECT_FALSE(form->Com現状復帰.Visible());
    // A second repair: line 2 of the part onto the moved line 4's far end.
    Click(600500, 490000);
    Click(490000, 400500);
    EXPECT_EQ(Link_Count, 2);
    platform::Simulate::Click(form->Com繋がり解除);
    EXPECT_EQ(Link_Count, 0);
    EXPECT_FALSE(form->Frm突合せ.Visible());
    Expect_Points(1, {{400000, 400000}, {600000, 400000}}, 1);
    Expect_Points(2, {{600000, 400000}, {600000, 500000}}, 1);
    Expect_Points(3, {{600000, 500000}, {400000, 400000}}, 1);
    Expect_Points(4, {{100000, 100000}, {200000, 100000}}, 1);
}

TEST_F(Slant_Butting_Road, LineSwapButtonHandsTheNextClickToTheSwapTool) {
    Parts_Row(15);
    Butt_Other_Onto_Part();
    platform::Simulate::Click(form->Com線入替);
    EXPECT_EQ(Tool_Mode, Mode_Line_Swap);
    EXPECT_TRUE(form->Frm突合せ.Visible());
    Click(450000, 400300);   // the swap tool takes the clicked line as the new one
    EXPECT_EQ(Cmd_Name, "線 入 替");
    EXPECT_EQ(Click_Step, 1);
}

TEST_F(Slant_Butting_Road, TheEleventhRepairIsRefused) {
    Parts_Row(15);
    Link_Count = Link_Capacity;
    Click(190000, 100500);
    EXPECT_EQ(Click_Step, 0);
    EXPECT_EQ(form->info.Text(), Msg_Table[171]);
    Expect_Points(4, {{100000, 100000}, {200000, 100000}});
}

TEST_F(Slant_Butting_Road, SimilarLineFromTheToolbox) {
    Menu_Row(form->PicMenu4, 19);
    EXPECT_EQ(Tool_Mode, Mode_Similar_Line);
    Click(190000, 100500);   // the template: line 4 near (200000, 100000)
    Click(600500, 410000);   // the target: line 2 near (600000, 400000)
    Expect_Points(2, {{600000, 500000}, {600000, 400000}});
    Expect_Points(4, {{100000, 100000}, {200000, 100000}});
    EXPECT_EQ(Line_Group[1][2], Part);
    EXPECT_EQ(Tool_Mode, Mode_Similar_Line);
}

TEST_F(Slant_Butting_Road, SlantCorrectionFromThePartsMenu) {
    Parts_Row(10);
    EXPECT_EQ(Tool_Mode, Mode_Group_Slant);
    Click(500000, 450200);   // line 3, about its midpoint (500000, 450000)
    // Line 3 now lies level through its midpoint; the part turned with it.
    EXPECT_NEAR(Line_Y[1][3][1], 450000, 1);
    EXPECT_NEAR(Line_Y[1][3][2], 450000, 1);
    EXPECT_NEAR((Line_X[1][3][1] + Line_X[1][3][2]) / 2, 500000, 1);
    Expect_Points(4, {{100000, 100000}, {200000, 100000}});
    EXPECT_EQ(Tool_Mode, Mode_Group_Slant);
    Expect_Undone();
}

}  // namespace
