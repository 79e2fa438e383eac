// The fabric-class tool end to end through the drafting window's events.
#include <gtest/gtest.h>

#include <cmath>

#include "app/tool_state.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "drafting/Form2.h"
#include "drafting/canvas/modes.h"
#include "drafting/canvas/parts_fixture.h"
#include "drafting/canvas_gestures.h"
#include "garment/fabric.h"
#include "platform/simulate.h"
#include "render/draw_state.h"

namespace {

class Fabric_Class_Road : public Parts_Test {
protected:
    void SetUp() override {
        Parts_Test::SetUp();
        form->PicMenu6.Move(0, 300, 1575, 29 * 255);
        form->PicMenu6.Scale(0, 0, 1, 29);
    }
    void Parts_Row(int row) {
        const int y = static_cast<int>(form->PicMenu6.Event_Y_To_Pixel(static_cast<float>(row) - 0.5f));
        platform::Simulate::Mouse_Down(form->PicMenu6, 5, y);
        platform::Simulate::Mouse_Up(form->PicMenu6, 5, y);
    }
};

TEST_F(Fabric_Class_Road, ClickGivesThePartTheOuterFabricClass) {
    Parts_Row(19);
    EXPECT_EQ(Tool_Mode, Mode_Fabric_Class);
    gestures->Click(500000, 401000);
    const float group = Line_Group[1][1];
    EXPECT_EQ(std::fmod(group, 100.0f), 15);
    EXPECT_NE(group, Part);
    EXPECT_EQ(Line_Group[1][2], group);
    EXPECT_EQ(Line_Group[1][3], group);
    EXPECT_EQ(Line_Group[1][4], Other);
    EXPECT_EQ(Draw_Colour, 15);
    EXPECT_EQ(Cmd_Name, "生地区分");
    EXPECT_EQ(Tool_Mode, Mode_Fabric_Class);
    Expect_Undone();
}

TEST_F(Fabric_Class_Road, ChosenClassEndsTheGroupOtherPartsKeepTheirs) {
    Parts_Row(19);
    Fabric_Code = "09";
    gestures->Click(150000, 101000);
    EXPECT_EQ(std::fmod(Line_Group[1][4], 100.0f), 9);
    EXPECT_EQ(Line_Group[1][1], Part);
}

}  // namespace
