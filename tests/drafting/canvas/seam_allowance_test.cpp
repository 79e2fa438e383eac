// Seam allowance by outline clicks (mode 1300): the chain of clicked outline lines, its
// refusals, the hand-over of the closed outline as the items of layer 2, and the road from the
// sewing box through four clicks to the seam outlines.
#include <gtest/gtest.h>

#include <string>

#include "app/messages.h"
#include "app/modes.h"
#include "app/tool_state.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "drafting/Form2.h"
#include "drafting/canvas/hand_drafting_fixture.h"
#include "drafting/canvas_gestures.h"
#include "finishing/F裏.h"
#include "garment/seam_allowance.h"
#include "platform/simulate.h"

namespace {

class Seam_Outline_Clicks : public Hand_Drafting_Test {
protected:
    void SetUp() override {
        Hand_Drafting_Test::SetUp();
        // 625 model units a pixel: the rectangle (200000, 300000)-(300000, 350000) is in view.
        gestures->Set_Up(0.0016f, 0, 0);
        form->PicMenu5.Move(0, 300, 1575, Menu_Rows * 255);
        form->PicMenu5.Scale(0, 0, 1, Menu_Rows);
    }
    static constexpr int Menu_Rows = 19;
    void Sewing_Row(int row) {
        const int y = static_cast<int>(form->PicMenu5.Event_Y_To_Pixel(static_cast<float>(row) - 0.5f));
        platform::Simulate::Mouse_Down(form->PicMenu5, 5, y);
        platform::Simulate::Mouse_Up(form->PicMenu5, 5, y);
    }
    void Click(float x, float y) { gestures->Click(x, y); }

    // The worked example's lines: top right, left up, bottom left, right down.
    static void Rectangle_Lines() {
        Put_Line(1, {{200000, 300000}, {300000, 300000}});
        Put_Line(2, {{200000, 350000}, {200000, 300000}});
        Put_Line(3, {{300000, 350000}, {200000, 350000}});
        Put_Line(4, {{300000, 300000}, {300000, 350000}});
    }
    void Click_Right() { Click(300000, 325000); }
    void Click_Top() { Click(250000, 300000); }
    void Click_Left() { Click(200000, 325000); }
    void Click_Bottom() { Click(250000, 350000); }

    static void Expect_Item(int j, const Pairs& want) {
        ASSERT_EQ(Item_Npts[2][j], static_cast<int>(want.size())) << "item " << j;
        for (std::size_t k = 0; k < want.size(); ++k) {
            EXPECT_NEAR(Item_X[2][j][k + 1], want[k].first, 0.5) << "item " << j << " point " << k + 1;
            EXPECT_NEAR(Item_Y[2][j][k + 1], want[k].second, 0.5) << "item " << j << " point " << k + 1;
        }
        EXPECT_EQ(Item_Attr[2][j][1], 10);
        EXPECT_EQ(Item_Attr[2][j][2], 0);
    }
    void Expect_Refused() {
        EXPECT_EQ(Click_Step, 0);
        EXPECT_EQ(Cmd_Name, "END");
        EXPECT_EQ(Msg_Text, Msg_Table[161]);
        EXPECT_EQ(form->info.Text(), Msg_Table[161]);
        EXPECT_EQ(Item_Count[2], 0);
    }
};

TEST_F(Seam_Outline_Clicks, SewingBoxRowAndFourClicksGiveTheOutlineAndItsSeamAllowance) {
    Rectangle_Lines();
    Line_Group[1][3] = 7;
    Sewing_Row(12);
    ASSERT_EQ(Tool_Mode, Mode_Seam_Allowance_Outline);
    EXPECT_EQ(Cmd_Name, "縫い代1");
    Click_Right();
    EXPECT_EQ(Cmd_Name, "縫い代");
    Click_Top();
    Click_Left();
    EXPECT_EQ(Item_Count[2], 0);
    Click_Bottom();
    EXPECT_EQ(Click_Step, 4);
    ASSERT_EQ(Item_Count[2], 4);
    Expect_Item(1, {{300000, 350000}, {300000, 300000}});
    Expect_Item(2, {{300000, 300000}, {200000, 300000}});
    Expect_Item(3, {{200000, 300000}, {200000, 350000}});
    Expect_Item(4, {{200000, 350000}, {300000, 350000}});
    EXPECT_EQ(Layer_Count, 2);
    EXPECT_EQ(Mode_Name, "縫い代_Velk");
    EXPECT_EQ(Group_Value, 7);
    // The finishing window opens on the picked outline, in its seam state.
    ASSERT_TRUE(platform::Forms::Loaded<class F裏>());
    EXPECT_TRUE(F裏().Pnl_縫い代.Visible());
    EXPECT_EQ(Tool_Mode, Finish_Mode_SA_Outline);
    EXPECT_EQ(F裏().Fin_Line_Count, 4);
    EXPECT_FALSE(form->Enabled());
    EXPECT_EQ(Line_Count[1], 4) << "the drawing itself is unchanged";
    SA_Dispatch();
    EXPECT_EQ(SA_Count[0], 4);
    EXPECT_NEAR(SA_X[0][1][1], 310000, 1);
    EXPECT_NEAR(SA_Y[0][1][1], 360000, 1);
    EXPECT_NEAR(SA_X[0][3][1], 190000, 1);
    EXPECT_NEAR(SA_Y[0][3][1], 290000, 1);
    // 実 行 writes the four seam lines and waits for the next outline.
    platform::Simulate::Click(F裏().Com_実行);
    platform::DoEvents();
    EXPECT_FALSE(platform::Forms::Loaded<class F裏>());
    EXPECT_EQ(Line_Count[1], 8);
    EXPECT_EQ(Line_Group[1][5], 7);
    EXPECT_EQ(Tool_Mode, Mode_Seam_Allowance_Outline);
    EXPECT_EQ(Mode_Name, "縫い代_Velk");
    EXPECT_EQ(form->info.Text(), Msg_Table[270]);
}

TEST_F(Seam_Outline_Clicks, ALineApartOrClickedTwiceEndsTheChainUntilTheToolIsChosenAgain) {
    struct Case {
        const char* name;
        const char* edges;  // R right, T top, L left, in click order
    };
    const Case cases[] = {{"apart", "RL"}, {"first_line_again", "RR"}, {"same_line_twice", "RTT"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rectangle_Lines();
        Sewing_Row(12);
        for (const char* e = c.edges; *e; ++e) {
            if (*e == 'R') Click_Right();
            if (*e == 'T') Click_Top();
            if (*e == 'L') Click_Left();
        }
        Expect_Refused();
        // Every further click is refused, even one that would start a good chain.
        Msg_Text.clear();
        Click_Right();
        Expect_Refused();
        // Chosen again, the tool starts a new chain.
        Sewing_Row(12);
        Click_Right();
        EXPECT_EQ(Click_Step, 1);
        EXPECT_EQ(Cmd_Name, "縫い代");
    }
}

TEST_F(Seam_Outline_Clicks, EndsTouchOnlyBelowTwoAndAHalfMillimetres) {
    for (const float gap : {2500.0f, 2499.0f}) {
        SCOPED_TRACE(gap);
        Put_Line(4, {{300000, 350000}, {300000, 300000}});
        Put_Line(1, {{300000, 300000 - gap}, {200000, 300000 - gap}});
        Line_Count[1] = 4;
        Sewing_Row(12);
        Click_Right();
        Click(250000, 297500);
        if (gap >= 2500.0f) {
            Expect_Refused();
        } else {
            EXPECT_EQ(Click_Step, 2);
            EXPECT_EQ(Clip_Out, 0);
            EXPECT_EQ(Piece_X[2][1], 300000.0f) << "the second line starts where the first ends";
            EXPECT_EQ(Piece_Y[2][1], 300000.0f);
        }
    }
}

TEST_F(Seam_Outline_Clicks, ClosedOutlinesOfOneAndTwoLines) {
    // One closed line: handed over at once, its last point put on its first.
    Put_Line(1, {{300000, 300000}, {200000, 300000}, {200000, 350000}, {300000, 350000}, {300000, 301000}});
    Sewing_Row(12);
    Click_Right();
    ASSERT_EQ(Item_Count[2], 1);
    Expect_Item(1, {{300000, 300000}, {200000, 300000}, {200000, 350000}, {300000, 350000}, {300000, 300000}});
    // The finishing window took the outline over the disabled drafting window: its close box
    // first, as a user would before choosing the tool again.
    platform::Simulate::Close(F裏());
    ASSERT_TRUE(form->Enabled());
    // Two lines touching at both ends: the last matching end test wins (the second line's last
    // point on the first line's first point), both are turned round and the chain closes.
    Item_Count[2] = 0;
    Put_Line(1, {{300000, 300000}, {300000, 350000}});
    Put_Line(2, {{300000, 350000}, {200000, 325000}, {300000, 300000}});
    Sewing_Row(12);
    Click_Right();
    Click(200000, 325000);
    EXPECT_EQ(Clip_Out, 2);
    ASSERT_EQ(Item_Count[2], 2);
    Expect_Item(1, {{300000, 350000}, {300000, 300000}});
    Expect_Item(2, {{300000, 300000}, {200000, 325000}, {300000, 350000}});
}

TEST_F(Seam_Outline_Clicks, NoRoomInTheDrawingForTheOutlineGivesTheChainUp) {
    Put_Line(1, {{300000, 300000}, {200000, 300000}, {200000, 350000}, {300000, 350000}, {300000, 300000}});
    Line_Count[1] = Line_Capacity;
    Sewing_Row(12);
    Click_Right();
    EXPECT_EQ(Item_Count[2], 0);
    EXPECT_EQ(Click_Step, 0);
    EXPECT_NE(Mode_Name, "縫い代_Velk");
    EXPECT_EQ(Layer_Count, 1);
}

}  // namespace
