// Moving, copying, turning and scaling the selection; mirrors and the slash and spread.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/messages.h"
#include "app/tool_state.h"
#include "commands/commands_fixture.h"
#include "commands/flips.h"
#include "commands/placing.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "output/out_line.h"
#include "platform/dialogs.h"
#include "render/draw_state.h"
#include "support/drawing_name.h"

namespace {

class Placing_Test : public Commands_Test {
protected:
    void SetUp() override {
        Commands_Test::SetUp();
        platform::Dialog_Script::Clear();
    }
    void TearDown() override { EXPECT_TRUE(platform::Dialog_Script::Empty()); }

    static void Select(std::initializer_list<int> lines) {
        Sel_Count = 0;
        for (int line : lines) Sel_List[++Sel_Count] = static_cast<std::int16_t>(line);
    }
    // Three lines of group 1234503 on `layer` (lines first..first + 2).
    static void Three_Lines(int layer) {
        for (int i = 0; i < 3; ++i) {
            const int line = Add_Line(layer, {{0, i * 10000.0f}, {50000, i * 10000.0f}});
            Line_Group[layer][line] = 1234503;
        }
    }
    static bool Refused_With_Capacity_Box() {
        const auto& shown = platform::Dialog_Script::Shown();
        return shown.size() == 1 && shown[0].prompt == "内部線数が宣言数を超えています";
    }
};

TEST_F(Placing_Test, PasteRefusesWhatPassesTheLayersCapacity) {
    struct Case {
        const char* name;
        int src, copy;
        bool refused;
        int snapshots;
    };
    const Case cases[] = {{"copy_within", 1, 1, true, 0},
                          {"move_within", 1, 0, false, 2},
                          {"move_from_layer_2", 2, 0, true, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        basic::Reset_Shared_State();
        platform::Dialog_Script::Clear();
        Three_Lines(c.src);
        Line_Count[1] = Line_Capacity - 2;
        Select({1, 2, 3});
        Src_Layer = static_cast<std::int16_t>(c.src);
        Dst_Layer = 1;
        Copy_Mode = static_cast<std::int16_t>(c.copy);
        Delta_X = 1000;
        if (c.refused) platform::Dialog_Script::Answer_Message(platform::vbOK);
        Parts_Paste();
        EXPECT_EQ(Refused_With_Capacity_Box(), c.refused);
        EXPECT_EQ(Line_Count[1], Line_Capacity - 2);
        EXPECT_EQ(Snapshots(), c.snapshots);
        if (!c.refused) Expect_Points(1, Line_Capacity - 2, {{1000, 20000}, {51000, 20000}});
    }
}

TEST_F(Placing_Test, MirroredCopyRefusedAtCapacity) {
    Three_Lines(1);
    Line_Count[1] = Line_Capacity - 2;
    Select({1, 2, 3});
    Set_Trace0({{0, 0}, {10000, 0}});
    Cur_Seg = 1;
    Cur_Layer = 1;
    Copy_Mode = 1;
    platform::Dialog_Script::Answer_Message(platform::vbOK);
    Parts_Flip();
    EXPECT_TRUE(Refused_With_Capacity_Box());
    EXPECT_EQ(Line_Count[1], Line_Capacity - 2);
    EXPECT_EQ(Sel_Count, 0);
    EXPECT_EQ(Snapshots(), 0);
}

TEST_F(Placing_Test, MoveAppendsInListOrderAndGroupCopyGetsOneNewPart) {
    Three_Lines(1);
    Line_Group[1][Add_Line(1, {{0, 90000}, {50000, 90000}})] = 5555501;
    Src_Layer = Dst_Layer = 1;
    Delta_X = 1000;
    Delta_Y = -2000;

    Select({3, 1});
    Copy_Mode = 0;
    Parts_Paste();
    ASSERT_EQ(Line_Count[1], 4);
    // Line 3 went to the end and line 4 filled the hole of line 1 ... then the moved lines.
    Expect_Points(1, 3, {{1000, 18000}, {51000, 18000}});
    Expect_Points(1, 4, {{1000, -2000}, {51000, -2000}});
    EXPECT_EQ(Line_Group[1][3], 1234503);
    EXPECT_EQ(Sel_Count, 0);
    EXPECT_EQ(Cur_Layer, 1);

    Select({1, 2});
    Copy_Mode = 1;
    Cmd_Name = "Grup移動";
    Parts_Paste();
    ASSERT_EQ(Line_Count[1], 6);
    EXPECT_EQ(Line_Group[1][5], Line_Group[1][6]);
    EXPECT_EQ(static_cast<long>(Line_Group[1][5]) % 100, 1);   // line 1 is of class 01 now
    EXPECT_NE(Line_Group[1][5], Line_Group[1][1]);
    EXPECT_EQ(Group_Id.size(), 7u);
}

// An import is no open: the emptied drawing keeps its name.
TEST_F(Placing_Test, ImportIntoAnEmptyDrawingKeepsItsName) {
    Layer_Count = 2;
    Name_Drawing("/tmp/old.tca");
    Three_Lines(2);
    Select({1, 3});
    Mode_Name = "他図取り込み";
    Src_Layer = 1;   // the import always comes from layer 2
    Dst_Layer = 1;
    Copy_Mode = 0;
    Delta_X = 5000;
    Parts_Paste();
    ASSERT_EQ(Line_Count[1], 2);
    EXPECT_EQ(Line_Count[2], 1);
    Expect_Points(1, 1, {{5000, 0}, {55000, 0}});
    Expect_Points(1, 2, {{5000, 20000}, {55000, 20000}});
    EXPECT_EQ(Layer_Count, 1);
    EXPECT_EQ(Mode_Name, "");
    EXPECT_EQ(Cur_File, "/tmp/old.tca");
    EXPECT_EQ(Cur_Layer, 1);
}

TEST_F(Placing_Test, TurnsAboutTheCentreAndAboutTheGripLine) {
    const int line = Add_Line(1, {{110, 50}, {100, 60}});
    Select({line});
    Cur_Layer = 1;
    Box_X3 = 100;
    Box_Y3 = 50;
    Angle_Arg = -3.1415927 / 180 * 90;   // 90 typed in the lower box
    Sel_Rotate();
    Expect_Points(1, line, {{100, 40}, {110, 50}}, 0.01f);
    EXPECT_EQ(Snapshots(), 2);

    Line_X[1][line][1] = 300;
    Line_Y[1][line][1] = 1010;
    Line_X[1][line][2] = 700;
    Line_Y[1][line][2] = 1000;
    Grip_Y = 1000;
    Angle_Arg = 3.1415927 / 6;
    Sel_Rotate2();
    Expect_Points(1, line, {{295, 1008.66f}, {700, 1000}}, 0.01f);
}

TEST_F(Placing_Test, TurnedPreviewGoesTheOtherWayAboveTheCentre) {
    const int line = Add_Line(1, {{110, 50}, {100, 50}});
    Select({line});
    Cur_Layer = 1;
    Pt_X1 = 100;
    Pt_Y1 = 50;
    Box_Y2 = 50;
    Rot_Angle = 3.1415927 / 2;
    Box_Y3 = 80;
    Sel_Rotate_Work();
    EXPECT_EQ(Aux_Count[1], 2);
    EXPECT_NEAR(Aux_Y[1][1], 60, 0.01);
    Box_Y3 = 20;
    Sel_Rotate_Work();
    EXPECT_NEAR(Aux_Y[1][1], 40, 0.01);
    Expect_Points(1, line, {{110, 50}, {100, 50}});
}

TEST_F(Placing_Test, ScalesByFactorsAndToATypedSize) {
    struct Case {
        const char* name;
        bool to_size;
        const char *upper, *lower;
        float scale_h, scale_v;
    };
    const Case cases[] = {{"factor_2", false, "2", "", 2, 2},           {"heights_half", false, "1", "0.5", 1, 0.5f},
                          {"size_25_by_1", true, "25", "1", 1.25f, 1},  {"size_25", true, "25", "", 1.25f, 1.25f},
                          {"size_1_by_30", true, "1", "30", 1, 1.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        basic::Reset_Shared_State();
        const int line = Add_Line(1, {{10000, 10000}, {210000, 20000}});
        Select({line});
        Cur_Layer = 1;
        Boxes(c.upper, c.lower);
        Mouse(10000, 0);
        Len_Result = 200000;   // the clicked line of 20 cm
        if (c.to_size)
            Sel_Scale_To_Size();
        else
            Sel_Scale();
        EXPECT_FLOAT_EQ(Scale_H, c.scale_h);
        EXPECT_FLOAT_EQ(Scale_V, c.scale_v);
        Expect_Points(1, line, {{10000, 10000 * c.scale_v}, {10000 + 200000 * c.scale_h, 20000 * c.scale_v}}, 1);
        EXPECT_EQ(Snapshots(), 2);
    }
    // A clicked line of no length gives no factor: nothing changes.
    basic::Reset_Shared_State();
    const int line = Add_Line(1, {{10000, 10000}, {20000, 10000}});
    Select({line});
    Boxes("25", "");
    Len_Result = 0;
    Sel_Scale_To_Size();
    Expect_Points(1, line, {{10000, 10000}, {20000, 10000}});
    EXPECT_EQ(Snapshots(), 0);
}

TEST_F(Placing_Test, MirrorsAboutHorizontalVerticalAndSlantedAxes) {
    struct Case {
        const char* name;
        float x2, y2;
        float ex, ey;
    };
    const Case cases[] = {{"horizontal", 10000, 0, 3000, -2000},
                          {"vertical", 0, 10000, -3000, 2000},
                          {"diagonal", 10000, 10000, 2000, 3000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        basic::Reset_Shared_State();
        const int line = Add_Line(1, {{3000, 2000}, {3000, 2000}});
        Line_Group[1][line] = 1234501;
        Select({line});
        Cur_Layer = 1;
        Set_Trace0({{0, 0}, {c.x2, c.y2}});
        Cur_Seg = 1;
        Copy_Mode = 0;
        Cmd_Name = "上下反転";
        Parts_Flip();
        ASSERT_EQ(Line_Count[1], 1);
        EXPECT_NEAR(Line_X[1][1][1], c.ex, 0.01);
        EXPECT_NEAR(Line_Y[1][1][1], c.ey, 0.01);
        EXPECT_EQ(Line_Group[1][1], 1234501);
        EXPECT_EQ(Snapshots(), 2);
        EXPECT_EQ(Sel_Count, 0);
    }
}

TEST_F(Placing_Test, MirroredTextFrameKeepsItsReadingDirection) {
    const int line = Add_Line(1, {{0, 0}, {100, 0}, {100, 50}, {0, 50}, {0, 0}}, 99);
    Select({line});
    Cur_Layer = 1;
    Set_Trace0({{200, -10}, {200, 10}});
    Cur_Seg = 1;
    Copy_Mode = 1;
    Cmd_Name = "左右反転";
    Parts_Flip();
    ASSERT_EQ(Line_Count[1], 2);
    // Mirrored 400-x: (400,0) (300,0) (300,50) (400,50) (400,0), renumbered 2, 1, 4, 3, 2.
    Expect_Points(1, 2, {{300, 0}, {400, 0}, {400, 50}, {300, 50}, {300, 0}});
    Expect_Points(1, 1, {{0, 0}, {100, 0}, {100, 50}, {0, 50}, {0, 0}});
}

TEST_F(Placing_Test, FoldCopyGreysTheFoldLine) {
    const int fold = Add_Line(1, {{0, 0}, {0, 10000}});
    const int half = Add_Line(1, {{0, 0}, {5000, 5000}});
    Select({half});
    Cur_Layer = 1;
    Set_Trace0({{0, 0}, {0, 10000}});
    Cur_Seg = 1;
    Copy_Mode = 1;
    Src_Layer = 1;
    Src_Line = static_cast<std::int16_t>(fold);
    Cmd_Name = "パーツわ";
    Parts_Flip();
    ASSERT_EQ(Line_Count[1], 3);
    Expect_Points(1, 3, {{0, 0}, {-5000, 5000}});
    EXPECT_EQ(Line_Attr[1][fold][0], 8);
}

TEST_F(Placing_Test, SlashSpreadOpensByTheTypedChord) {
    struct Case {
        const char* name;
        float opening;
        double degrees;   // the turn, model coordinates; NAN = refused
    };
    const Case cases[] = {{"one_cm_at_ten", 10000, -5.7320}, {"negative", -10000, 5.7320},
                          {"as_long_as_radius", 100000, NAN}, {"longer_than_diameter", 250000, NAN},
                          {"negative_too_long", -150000, NAN}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        basic::Reset_Shared_State();
        const int line = Add_Line(1, {{100000, 0}, {100000, 50000}});
        Select({line});
        Cur_Layer = 1;
        Pt_X1 = 100000;   // slash point
        Pt_Y1 = 0;
        Pt_X2 = Box_X1 = 0;   // centre
        Pt_Y2 = Box_Y1 = 0;
        Base_X = 99999;   // an older pick: not the radius
        Base_Y = 0;
        Val_E = c.opening;
        Click_Step = 2;
        Cmd_Name = "寸法回転";
        Slash_Spread_Tool();
        if (std::isnan(c.degrees)) {
            EXPECT_EQ(Click_Step, 0);
            EXPECT_EQ(Msg_Text, Msg_Table[148]);
            Expect_Points(1, line, {{100000, 0}, {100000, 50000}});
            EXPECT_EQ(Snapshots(), 0);
            continue;
        }
        const double turned = std::atan2(Line_Y[1][line][1], Line_X[1][line][1]) * 180 / 3.14159265358979;
        EXPECT_NEAR(turned, c.degrees, 0.001);
        EXPECT_FALSE(std::isnan(Line_X[1][line][2]));
        EXPECT_EQ(Sel_Count, 0);
        EXPECT_EQ(Cmd_Name, "");
    }
}

}  // namespace
