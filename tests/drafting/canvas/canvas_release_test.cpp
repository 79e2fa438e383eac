// The canvas release: the idle click's measurement and palette click, the four directions of
// the selection gesture, the zoom box, the end of the middle-button pan and the error trap,
// driven through pic9 events.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "app/calibration.h"
#include "app/modes.h"
#include "app/options.h"
#include "app/run_state.h"
#include "app/tool_state.h"
#include "commands/canvas_registers.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "core/model/undo.h"
#include "drafting/Form2.h"
#include "drafting/canvas_gestures.h"
#include "render/canvas.h"
#include "render/draw_state.h"
#include "render/view.h"

namespace {

struct View {
    float scale, off_x, off_y;
};
View Current_View() { return {View_Scale, View_OffX, View_OffY}; }
void Expect_View(const View& v) {
    EXPECT_FLOAT_EQ(View_Scale, v.scale);
    EXPECT_FLOAT_EQ(View_OffX, v.off_x);
    EXPECT_FLOAT_EQ(View_OffY, v.off_y);
}

// A view of 1,000 model units a pixel: the canvas shows 792,000 x 640,000 units.
constexpr float Wide_Scale = 0.001f;

class Canvas_Release_Test : public Canvas_Test {
protected:
    void SetUp() override {
        Canvas_Test::SetUp();
        Settings_Apply();   // centimetres, two decimals
        gestures->Set_Up(Wide_Scale, 0, 0);
        Tool_Mode = Mode_Idle;
        // The calibration of a 4:3 screen, for the zooms and fits.
        const float cal[5] = {0.0048f, 0.92f, 2.0f, 0.522f, 0.586f};
        for (int i = 0; i < 5; ++i) Screen_Cal[i] = cal[i];
        Win_Aspect = 1.32f;
        Snap_On = 1;   // point capture on, as the program starts
    }
    // Points of lines 1 and 2 of layer 1.
    static std::vector<float> Two_Lines() {
        std::vector<float> v;
        for (int line = 1; line <= 2; ++line)
            for (int p = 0; p <= Point_Capacity; ++p) {
                v.push_back(Line_X[1][line][p]);
                v.push_back(Line_Y[1][line][p]);
            }
        return v;
    }
    static int Undo_Snapshots() {
        int n = 0;
        for (int slot = 1; slot <= Undo_Slots; ++slot) n += Undo_Slot_Filled(slot) ? 1 : 0;
        return n;
    }
    void Show_Main_Menu() {
        Menu_Kind = 1;
        form->Menu_main();
    }
    bool Batch_Menu_Shown() const { return Menu_Kind == 2 && form->Pic一括Menu.Left() == form->Frm基地.Left() - form->Pic一括Menu.Width(); }
    // The view a fit gives from the present state, leaving the view as it was.
    static View View_After(bool (*fit)()) {
        const View before = Current_View();
        fit();
        const View after = Current_View();
        View_Scale = before.scale;
        View_OffX = before.off_x;
        View_OffY = before.off_y;
        return after;
    }
    void Three_Lines() {
        Put_Line(1, {{100000, 100000}, {500000, 100000}});
        Put_Line(2, {{100000, 200000}, {500000, 200000}});
        Put_Line(3, {{100000, 300000}, {500000, 300000}});
    }
};

TEST_F(Canvas_Release_Test, MeasurementFromOneLineEndToAnother) {
    Put_Line(1, {{0, 200000}, {300000, 200000}});
    Put_Line(2, {{300000, 600000}, {600000, 600000}});
    // The presses land half a unit off the ends, as a hand does: the capture takes a point
    // right under the mouse for none.
    gestures->Set_Up(Wide_Scale, 0.5f, 0.5f);
    const std::vector<float> before = Two_Lines();
    Show_Main_Menu();
    gestures->Clear_Log();
    gestures->Drag(0, 200000, 300000, 600000, 3);
    EXPECT_EQ(form->Text2.Text(), "横差 =30.00  縦差 =40.00");
    EXPECT_EQ(Two_Lines(), before);
    EXPECT_EQ(Line_Count[1], 2);
    EXPECT_TRUE(gestures->Xor_Leftovers().empty());
    EXPECT_FLOAT_EQ(Pt_X1, 300000);
    EXPECT_FLOAT_EQ(Pt_Y1, 600000);
    EXPECT_EQ(Rubber_On, 0);
    EXPECT_EQ(Tool_Mode, Mode_Idle);
    EXPECT_EQ(Menu_State, "Menu出てます");
    EXPECT_EQ(Mode_Name, "");
}

// A measurement released where no end is captured turns into the selection box of the menu;
// straight down (a sign of 0) the gesture then does nothing more.
TEST_F(Canvas_Release_Test, MeasurementToNothingBecomesTheSelectionBox) {
    Put_Line(1, {{0, 200000}, {300000, 200000}});
    Show_Main_Menu();
    gestures->Clear_Log();
    gestures->Press(300000, 200000);
    gestures->Move(300000, 400000);
    gestures->Release(300000, 400000);
    EXPECT_EQ(Cmd_Name, "パック");
    EXPECT_EQ(Menu_State, "Menu出てます");
    EXPECT_FLOAT_EQ(Box_X1, 300000);
    EXPECT_FLOAT_EQ(Box_Y1, 200000);
    EXPECT_FLOAT_EQ(Box_X2, 300000);
    EXPECT_FLOAT_EQ(Box_Y2, 400000);
    EXPECT_FLOAT_EQ(Geo_Y2, 400000);
    EXPECT_EQ(Sel_Count, 0);
}

TEST_F(Canvas_Release_Test, LeftAndDownSelectsTheLinesTheBoxTouches) {
    Three_Lines();
    Show_Main_Menu();
    gestures->Clear_Log();
    gestures->Drag(700000, 20000, 50000, 250000, 4);
    ASSERT_EQ(Sel_Count, 2);
    EXPECT_EQ(Sel_List[1], 1);
    EXPECT_EQ(Sel_List[2], 2);
    EXPECT_TRUE(Batch_Menu_Shown());
    EXPECT_TRUE(gestures->Xor_Leftovers().empty());
    EXPECT_EQ(Drag_Sgn_X, 1);
    EXPECT_EQ(Drag_Sgn_Y, -1);
}

TEST_F(Canvas_Release_Test, OtherDirectionsChangeTheViewAndEndTheCommand) {
    Three_Lines();
    struct Case {
        const char* name;
        float x2, y2;
        View (*expect)();
    };
    // Right and down zooms to the box as the moves constrained it: 300,000 across, 225,000 down.
    auto zoom_box = [] {
        Geo_X1 = 400000;
        Geo_Y1 = 300000;
        Geo_X2 = 700000;
        Geo_Y2 = 525000;
        return View_After([] { return Zoom_Tool(); });
    };
    const Case cases[] = {
        {"right and down", 700000, 500000, zoom_box},
        {"right and up", 700000, 100000, [] { return View_After(&Zoom_All); }},
        {"left and up", 100000, 100000, [] { return View_After(&Zoom_All_Plain); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gestures->Set_Up(Wide_Scale, 0, 0);
        Show_Main_Menu();
        const View expected = c.expect();
        gestures->Drag(400000, 300000, c.x2, c.y2, 4);
        Expect_View(expected);
        EXPECT_EQ(Sel_Count, 0);
        EXPECT_EQ(Cmd_Name, "");   // the finisher ended the gesture
        EXPECT_TRUE(gestures->Xor_Leftovers().empty());
    }
}

TEST_F(Canvas_Release_Test, AFitWithASelectionShowsTheBatchMenu) {
    Three_Lines();
    Show_Main_Menu();
    Sel_Count = 1;
    Sel_List[1] = 3;
    form->Text1.Text("x");
    form->Text度分秒.Text("x");
    gestures->Drag(400000, 300000, 700000, 100000, 4);
    EXPECT_TRUE(Batch_Menu_Shown());
    EXPECT_EQ(form->Text1.Text(), "");
    EXPECT_EQ(form->Text度分秒.Text(), "");
    EXPECT_EQ(Sel_Count, 1);
}

TEST_F(Canvas_Release_Test, RightAndUpOverAnEmptyDrawingFallsBackToTheInitialView) {
    Show_Main_Menu();
    const View expected = View_After(&Zoom_All_Plain);
    gestures->Drag(400000, 300000, 700000, 100000, 4);
    Expect_View(expected);
}

TEST_F(Canvas_Release_Test, AClickOrADragAlongAnAxisLeavesTheView) {
    Three_Lines();
    struct Case {
        const char* name;
        float x2, y2;
    };
    const Case cases[] = {{"click", 400000, 300000}, {"along X", 600000, 300000}, {"along Y", 400000, 500000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gestures->Set_Up(Wide_Scale, 0, 0);
        Show_Main_Menu();
        Draw_Target = "線長測定";
        gestures->Drag(400000, 300000, c.x2, c.y2, 2);
        Expect_View({Wide_Scale, 0, 0});
        EXPECT_EQ(Sel_Count, 0);
        EXPECT_EQ(Cmd_Name, "パック");
        if (std::string(c.name) == "click") EXPECT_EQ(Draw_Target, "");
    }
}

// A box of the screen's proportions (1 : 0.75) is the same whichever way it is dragged: the
// moves keep it as it is dragged right and down and leave it free the other way.
TEST_F(Canvas_Release_Test, ZoomBoxGivesTheSameViewDraggedEitherWay) {
    Three_Lines();
    std::array<View, 2> views{};
    const std::array<std::array<float, 4>, 2> drags{{{100000, 100000, 232000, 199000}, {232000, 199000, 100000, 100000}}};
    for (int i = 0; i < 2; ++i) {
        gestures->Set_Up(Wide_Scale, 0, 0);
        Tool_Mode = Mode_Zoom_Box;
        const auto& d = drags[i];
        gestures->Drag(d[0], d[1], d[2], d[3], 4);
        views[i] = Current_View();
        EXPECT_TRUE(gestures->Xor_Leftovers().empty());
        EXPECT_EQ(Pack_Drag, 0);
    }
    EXPECT_NE(views[0].scale, Wide_Scale);
    // A click without a move zooms to nothing, whatever rectangle the registers held.
    gestures->Set_Up(Wide_Scale, 0, 0);
    Tool_Mode = Mode_Zoom_Box;
    Geo_X1 = Geo_Y1 = 0;
    Geo_X2 = Geo_Y2 = 300000;
    gestures->Click(100000, 100000);
    Expect_View({Wide_Scale, 0, 0});
    EXPECT_FLOAT_EQ(views[0].scale, views[1].scale);
    EXPECT_FLOAT_EQ(views[0].off_x, views[1].off_x);
    EXPECT_FLOAT_EQ(views[0].off_y, views[1].off_y);
}

TEST_F(Canvas_Release_Test, PaletteClickSetsTheArmedAttributeInOneUndoStep) {
    struct Case {
        const char* name;
        int palette;   // -1: none in use
        int slot;
        std::int16_t value;
        int kind = 0;
    };
    const Case cases[] = {
        {"colour", 0, 0, 3},        {"line type", 1, 1, 2}, {"point display", 2, 4, 1},
        {"width", 3, 5, 4},         {"none", -1, 0, 15},    {"colour of a text", 0, 0, 3, 98},
        {"colour of a number", 0, 0, 3, 99},
    };
    Line_Colour = 3;
    Cur_Style = 2;
    Point_Disp = 1;
    Pen_Code = 4;
    Menu_State = "Menu出てません";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Line_Count[1] = 0;
        Put_Line(1, {{100000, 100000}, {300000, 100000}, {300000, 95000}, {100000, 95000}, {100000, 100000}}, c.kind);
        Line_Name[1][1] = "12.5";
        Line_Attr[1][1][6] = 2;
        for (auto& busy : Palette_Busy) busy.clear();
        if (c.palette >= 0) Palette_Busy[c.palette] = "使用中";
        const int undo_before = Undo_Snapshots();
        gestures->Click(200000, 100000);
        EXPECT_EQ(Line_Attr[1][1][c.slot], c.value);
        EXPECT_EQ(Line_Attr[1][1][6], c.palette >= 0 ? 0 : 2);
        EXPECT_EQ(Undo_Snapshots() - undo_before, c.palette >= 0 ? 2 : 0);
    }
}

TEST_F(Canvas_Release_Test, ClickOnEmptyCanvasRedrawsEverything) {
    Menu_State = "Menu出てません";
    gestures->Clear_Log();
    gestures->Click(200000, 100000);
    bool cleared = false;
    for (const auto& r : form->pic9.Drawing_Log()) cleared = cleared || r.kind == platform::Draw_Record::Clear;
    EXPECT_TRUE(cleared);
}

TEST_F(Canvas_Release_Test, MiddlePanEndsWithThePolylineStillArmed) {
    Tool_Mode = Mode_Polyline;
    Cmd_Name = "折れ線";
    Click_Step = 2;
    Rubber_On = -1;
    Pt_X1 = Pt_X2 = 100000;
    Pt_Y1 = Pt_Y2 = 100000;
    gestures->Drag(300000, 300000, 350000, 320000, 3, Canvas_Gestures::Middle);
    EXPECT_EQ(Middle_Drag, 0);
    EXPECT_EQ(form->MousePointer(), platform::vbDefault);
    EXPECT_EQ(Drag_Count, 0);
    EXPECT_EQ(Tool_Mode, Mode_Polyline);
    EXPECT_EQ(Rubber_On, -1);
    EXPECT_EQ(Click_Step, 2);
    // The band comes back at the next move, drawn without erasing anything first.
    gestures->Clear_Log();
    gestures->Move(200000, 150000, 0);
    EXPECT_EQ(gestures->Xor_Leftovers().size(), 1u);
    gestures->Move(210000, 150000, 0);
    EXPECT_EQ(gestures->Xor_Leftovers().size(), 1u);
}

TEST_F(Canvas_Release_Test, AFailureReturnsToTheInitialView) {
    Three_Lines();
    Show_Main_Menu();
    const View expected = View_After(&Zoom_All_Plain);
    gestures->Press(400000, 300000);
    View_Scale = 0;   // the release point cannot be converted
    gestures->Release(400000, 300000);
    Expect_View(expected);
}

}  // namespace
