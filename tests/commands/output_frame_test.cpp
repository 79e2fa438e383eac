// Gathering the lines wholly inside an output frame for the cutter window.
#include <gtest/gtest.h>

#include <vector>

#include "app/drafting_link.h"
#include "app/modes.h"
#include "app/tool_state.h"
#include "commands/line_edit.h"
#include "output/cutter_window_link.h"
#include "output/out_line.h"
#include "render/render_fixture.h"

namespace {

// A frame from (X0, Y0) to (X0 + 1000, Y0 + 1000) as the print panel appends it.
constexpr float X0 = 100000, Y0 = 200000;

class Output_Frame : public Render_Test {
protected:
    // The frame line: a closed rectangle whose points 1 and 3 are opposite corners.
    static int Frame(float x1, float y1, float x3, float y3) {
        return Add_Line(1, {{x1, y1}, {x3, y1}, {x3, y3}, {x1, y3}, {x1, y1}}, 14);
    }
    static void Gather(int frame) {
        Cur_Layer = 1;
        Cur_Line = static_cast<std::int16_t>(frame);
        Tool_Mode = Mode_Plot_Centronics;
        Click_Step = 1;
        Rubber_Rect = 1;
        Sel_Count = 7;
        Select_Lines_In_Rect();
    }
    static std::vector<int> Gathered() {
        return std::vector<int>(Sel_List + 1, Sel_List + 1 + Gather_Count);
    }
};

// Inside means X0 <= X <= X0 + 999 and Y0 <= Y <= Y0 + 1000, for every point of the line.
TEST_F(Output_Frame, GathersTheLinesWhollyInside) {
    const int x999 = Add_Line(1, {{X0, Y0}, {X0 + 999, Y0 + 1000}});
    Add_Line(1, {{X0 + 10, Y0 + 10}, {X0 + 999.5f, Y0 + 500}});
    Add_Line(1, {{X0 + 10, Y0 + 10}, {X0 + 20, Y0 + 20}, {X0 + 30, Y0 + 1001}});
    Add_Line(1, {{X0 - 1, Y0 + 10}, {X0 + 20, Y0 + 20}});
    const int inner = Add_Line(1, {{X0 + 10, Y0 + 10}, {X0 + 20, Y0 + 20}}, 5);
    struct Case {
        const char* name;
        float x1, y1, x3, y3;
    };
    const Case cases[] = {
        {"corners low then high", X0, Y0, X0 + 1000, Y0 + 1000},
        {"corners high then low", X0 + 1000, Y0 + 1000, X0, Y0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Line_Count[1] = 5;
        const int frame = Frame(c.x1, c.y1, c.x3, c.y3);
        Headless_Cutter_Window().show_requests = 0;
        Gather(frame);
        EXPECT_EQ(Gathered(), (std::vector<int>{x999, inner}));  // the frame itself never
        EXPECT_EQ(Sel_Count, 7);
        EXPECT_EQ(Delta_X, X0);
        EXPECT_EQ(Delta_Y, Y0);
        EXPECT_EQ(Tool_Mode, 0);
        EXPECT_EQ(Click_Step, 0);
        EXPECT_EQ(Rubber_Rect, 0);
        EXPECT_EQ(Headless_Cutter_Window().show_requests, 1);
        EXPECT_EQ(Headless_Drafting().botton_2_calls, 0);
        EXPECT_EQ(Headless_Drafting().Text("info"), "");
        EXPECT_EQ(window->pic9.MousePointer(), platform::vbDefault);
    }
}

// The canvas shows only the frame, 1 unit short on the right, and the gathered lines.
TEST_F(Output_Frame, CanvasHoldsTheFrameAndTheGatheredLines) {
    Add_Line(1, {{0, 0}, {X0, Y0}}, 15);
    const int inner = Add_Line(1, {{X0 + 100, Y0 + 100}, {X0 + 900, Y0 + 900}}, 5);
    const int frame = Frame(X0, Y0, X0 + 1000, Y0 + 1000);
    View_Scale = 0.5f;
    View_OffX = -X0;
    View_OffY = -Y0;
    Clear_Log();
    Gather(frame);
    ASSERT_EQ(Gathered(), std::vector<int>{inner});
    ASSERT_FALSE(Log().empty());
    EXPECT_EQ(Log().front().kind, platform::Draw_Record::Clear);
    const auto frame_segments = Segments(11);
    ASSERT_EQ(frame_segments.size(), 4u);
    float right = 0;
    for (const auto& s : frame_segments) right = std::max({right, s.x1, s.x2});
    EXPECT_NEAR(right, X0 + 999, 0.01);
    EXPECT_EQ(Segments(5).size(), 1u);
    EXPECT_TRUE(Segments(15).empty());
    EXPECT_TRUE(Segments(14).empty());
}

TEST_F(Output_Frame, NothingInsideEndsTheCommand) {
    Add_Line(1, {{0, 0}, {X0, Y0}});
    const int frame = Frame(X0, Y0, X0 + 1000, Y0 + 1000);
    Clear_Log();
    Gather(frame);
    EXPECT_EQ(Gather_Count, 0);
    EXPECT_EQ(Headless_Drafting().botton_2_calls, 1);
    EXPECT_EQ(Headless_Cutter_Window().show_requests, 0);
    EXPECT_TRUE(Log().empty());
    EXPECT_EQ(window->pic9.MousePointer(), platform::vbDefault);
}

}  // namespace
