// The collar canvas's tools: measuring, box drags and their releases, the pan, the view
// buttons and the popup, the end-point moves and the snapshot file; then the tools on the
// window that the sewing box's frill row opens.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/menu_registers.h"
#include "app/modes.h"
#include "app/options.h"
#include "app/tool_state.h"
#include "commands/placing.h"
#include "core/model/registers.h"
#include "core/model/undo.h"
#include "drafting/Form2.h"
#include "drafting/canvas/hand_drafting_fixture.h"
#include "garment/sub_line_table.h"
#include "generators/collar/F表衿.h"
#include "output/out_line.h"
#include "platform/dialogs.h"
#include "platform/simulate.h"
#include "render/sheet.h"

namespace {

struct Point {
    float x, y;
};

class Collar_Canvas : public Hand_Drafting_Test {
protected:
    void SetUp() override {
        Hand_Drafting_Test::SetUp();
        w = &F表衿();
    }
    void TearDown() override {
        platform::Forms::Unload<class F表衿>();
        Hand_Drafting_Test::TearDown();
    }
    // Working line k of the copy, straight, of colour 15 and kind `kind`.
    void Put(int k, std::vector<Point> points, std::int16_t kind = 0) {
        Sub_Npts[k] = std::int16_t(points.size());
        for (std::size_t j = 0; j < points.size(); ++j) {
            Sub_X[k][j + 1] = points[j].x;
            Sub_Y[k][j + 1] = points[j].y;
        }
        for (int s = 0; s < 7; ++s) Sub_Attr[k][s] = 0;
        Sub_Attr[k][0] = 15;
        Sub_Attr[k][2] = kind;
        w->values.Col_Line_Count = std::int16_t(std::max<int>(w->values.Col_Line_Count, k));
    }
    // Canvas units equal to model units, the origin at the canvas's top left.
    void Unit_View() {
        Sub_Scale = 1;
        w->values.Col_Org_X = w->values.Col_Org_Y = 0;
        w->values.Col_Scr_X = w->values.Col_Scr_Y = 0;
    }
    void Drag(Point from, std::vector<Point> moves, Point to) {
        w->Pu_MouseDown(1, 0, from.x, from.y);
        for (const Point& p : moves) w->Pu_MouseMove(1, 0, p.x, p.y);
        w->Pu_MouseUp(1, 0, to.x, to.y);
    }
    void Expect_View(float org_x, float org_y, float scale) {
        EXPECT_FLOAT_EQ(w->values.Col_Org_X, org_x);
        EXPECT_FLOAT_EQ(w->values.Col_Org_Y, org_y);
        EXPECT_FLOAT_EQ(Sub_Scale, scale);
    }

    class F表衿* w = nullptr;
};

TEST_F(Collar_Canvas, AClickMeasuresTheNearestSearchedLineInTheDisplayUnit) {
    Put(1, {{0, 0}, {254560, 0}});
    Put(2, {{0, 1000}, {100000, 1000}}, 98);  // nearest, but never found
    Put(3, {{0, 18000}, {100000, 18000}});
    Unit_View();
    Menu_State = "Menu出てません";
    const struct {
        float unit;
        Point grip;
        int line;
        const char* text;
    } cases[] = {
        {1, {200000, 0}, 1, "          長さ = 25.45"},
        // The Single 0.1 is a little above a tenth: 254560 / 0.1 / 100 falls just below 25456.
        {0.1f, {200000, 0}, 1, "          長さ = 254.55"},
        {1, {50000, 9000}, 3, "          長さ = 10"},       // as near as line 1: the later line
        {1, {-9000000, 9000000}, 3, "          長さ = 10"},   // no capture radius
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Unit_Factor = c.unit;
        Tool_Mode = Collar_Mode_Measure;
        w->Pu_MouseDown(1, 0, c.grip.x, c.grip.y);
        EXPECT_EQ(Cur_Line, c.line);
        EXPECT_EQ(Cur_Layer, 0);
        EXPECT_EQ(w->n_info.Text(), c.text);
        EXPECT_EQ(Cmd_Name, "線長測定");
        w->Pu_MouseUp(1, 0, c.grip.x, c.grip.y);
    }
}

TEST_F(Collar_Canvas, AZoomBoxDraggedDownAndRightKeepsTheZoomsShape) {
    Unit_View();
    const struct {
        Point to, held;
    } cases[] = {
        {{200, 110}, {200, 175}},  // wide: 0.75 of the width high
        {{110, 200}, {232, 200}},  // tall: 1.32 of the height wide
    };
    for (const auto& c : cases) {
        Tool_Mode = Collar_Mode_Zoom;
        w->Pu_MouseDown(1, 0, 100, 100);
        w->Pu_MouseMove(1, 0, c.to.x, c.to.y);
        EXPECT_FLOAT_EQ(Box_X2, c.held.x);
        EXPECT_FLOAT_EQ(Box_Y2, c.held.y);
        EXPECT_FLOAT_EQ(Geo_Y2, c.held.y);
        w->Pu_MouseUp(1, 0, c.to.x, c.to.y);
        Unit_View();
    }
}

// Releases of a measuring press: a drag down zooms to the box, one upwards fits the copy, one
// straight down or level and a click keep the view; each leaves the guidance empty and "END".
TEST_F(Collar_Canvas, MeasuringReleasesZoomFitOrKeepTheView) {
    Put(1, {{0, 0}, {200000, 100000}});
    Pick_Base = 3000;  // a release within 5 canvas units of the press is a click
    const float height = 577;
    struct Case {
        const char* name;
        Point from;
        std::vector<Point> moves;
        Point to;
        float org_x, org_y, scale;
    };
    const Case cases[] = {
        {"down-left", {300, 100}, {{250, 120}, {200, 150}}, {200, 150}, 200, 100, height / 50},
        {"down-right", {100, 100}, {{200, 110}}, {200, 110}, 100, 100, height / 75},
        {"up-left", {100, 100}, {{50, 50}}, {50, 50}, 0, 0, 0.0025f},
        {"up-right", {100, 100}, {{150, 50}}, {150, 50}, 0, 0, 0.0025f},
        {"straight down", {100, 100}, {{100, 200}}, {100, 200}, 0, 0, 1},
        {"level", {100, 100}, {{200, 100}}, {200, 100}, 0, 0, 1},
        {"click", {100, 100}, {{102, 101}}, {102, 101}, 0, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        w->n_初期化();
        Unit_View();
        form->info.Text("guidance");
        Drag(c.from, c.moves, c.to);
        Expect_View(c.org_x, c.org_y, c.scale);
        if (c.scale != 1 && c.org_x != 0) EXPECT_EQ(w->values.Col_Scr_X, 0);
        EXPECT_EQ(form->info.Text(), "");
        EXPECT_EQ(Cmd_Name, "END");
        EXPECT_EQ(Tool_Mode, Collar_Mode_Measure);
    }
}

TEST_F(Collar_Canvas, TheZoomModeStaysArmedAndZoomsOnlyFromADrawnBoxWithHeight) {
    const float height = 577;
    struct Case {
        const char* name;
        std::vector<Point> moves;
        Point to;
        float org_x, org_y, scale;
    };
    const Case cases[] = {
        {"down-right", {{200, 110}}, {200, 110}, 100, 100, height / 75},
        {"down-left", {{40, 120}}, {40, 120}, 40, 100, height / 20},
        {"released above", {{200, 110}}, {200, 90}, 0, 0, 1},
        {"no move", {}, {200, 150}, 0, 0, 1},                  // the box corners are stale
        {"no height", {{40, 100}}, {40, 150}, 0, 0, 1},        // the box last drawn is flat
    };
    w->Img拡大_MouseDown(1, 0, 0, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Unit_View();
        Geo_Y1 = 0, Geo_Y2 = 10;
        Drag({100, 100}, c.moves, c.to);
        Expect_View(c.org_x, c.org_y, c.scale);
        EXPECT_EQ(Tool_Mode, Collar_Mode_Zoom);
        EXPECT_EQ(Cmd_Name, "");
    }
}

TEST_F(Collar_Canvas, ThePanMovesTheOriginByTheDrag) {
    Put(1, {{0, 0}, {200000, 100000}});
    Unit_View();
    w->Img移動_MouseDown(1, 0, 0, 0);
    EXPECT_EQ(w->Img移動.BorderStyle(), 1);
    w->Img移動_MouseUp(1, 0, 0, 0);
    EXPECT_EQ(w->Img移動.BorderStyle(), 0);
    ASSERT_EQ(Tool_Mode, Collar_Mode_Drag);
    Drag({100, 100}, {{130, 110}, {150, 120}}, {150, 120});
    Expect_View(-50, -20, 1);
    EXPECT_EQ(Pan_Drag, 0);
    EXPECT_EQ(Cmd_Name, "END");
    // A press and release without a move keeps the view, whatever an earlier pan left.
    Delta_X = 12345;
    Drag({100, 100}, {}, {100, 100});
    Expect_View(-50, -20, 1);
    EXPECT_EQ(Tool_Mode, Collar_Mode_Drag);
}

TEST_F(Collar_Canvas, TheRightButtonResetsTheToolAndPopsTheMenuUp) {
    Tool_Mode = Collar_Mode_Zoom;
    Menu_State = "Menu出てません";
    Cmd_Name = "ズーム";
    Click_Step = 3;
    const std::string before = Cmd_Name;
    platform::Dialog_Script::Choose_Popup("03");
    w->Pu_MouseDown(2, 0, 10, 10);
    EXPECT_TRUE(platform::Dialog_Script::Empty());
    EXPECT_EQ(Tool_Mode, Collar_Mode_Measure);
    EXPECT_EQ(Menu_State, "Menu出てます");
    EXPECT_EQ(Cmd_Name, "");
    EXPECT_EQ(Click_Step, 0);
}

TEST_F(Collar_Canvas, EndPointMovesSpreadTheMoveAlongTheLine) {
    struct Case {
        const char* name;
        bool start;
        std::vector<Point> line, moved;
    };
    const Case cases[] = {
        {"start", true, {{0, 0}, {100, 0}, {200, 0}}, {{0, 50}, {100, 25}, {200, 0}}},
        {"end", false, {{0, 0}, {100, 0}, {200, 0}}, {{0, 0}, {100, 25}, {200, 50}}},
        // Ends that coincide: only the moved end moves.
        {"closed start", true, {{0, 0}, {100, 0}, {0, 0}}, {{0, 50}, {100, 0}, {0, 0}}},
        {"closed end", false, {{0, 0}, {100, 0}, {0, 0}}, {{0, 0}, {100, 0}, {0, 50}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Put(4, c.line);
        Cur_Line = 4;
        Delta_X = 0, Delta_Y = 50;
        c.start ? w->端点移動_始点() : w->端点移動_終点();
        for (std::size_t j = 0; j < c.moved.size(); ++j) {
            EXPECT_FLOAT_EQ(Sub_X[4][j + 1], c.moved[j].x) << j;
            EXPECT_FLOAT_EQ(Sub_Y[4][j + 1], c.moved[j].y) << j;
        }
    }
}

TEST_F(Collar_Canvas, TheSnapshotFileHoldsTheCopyAndCountsTheStep) {
    const std::int16_t back = Undo_Back_Count, fwd = Undo_Fwd_Count;
    Put(1, {{1, 2}, {3, 4}});
    for (int s = 0; s < 7; ++s) Sub_Attr[1][s] = std::int16_t(s + 1);
    // Points, the seven slots, the slash count 0, one row of 13 slash pairs, the line count.
    const std::string expected = std::string("\x00\x00\x80\x3f\x00\x00\x00\x40\x00\x00\x40\x40\x00\x00\x80\x40", 16) +
                                 std::string("\x01\x00\x02\x00\x03\x00\x04\x00\x05\x00\x06\x00\x07\x00", 14) +
                                 std::string(2 + 13 * 8, '\0') + std::string("\x01\x00", 2);
    const struct {
        std::int16_t back, back_after;
        bool rotated;
    } cases[] = {{5, 6, false}, {121, 121, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.back);
        Write("temp/0.und", "old");
        Write("temp/1.und", "one");
        Undo_Back_Count = c.back;
        Undo_Fwd_Count = 3;
        w->undo_S2();
        EXPECT_EQ(Undo_Back_Count, c.back_after);
        EXPECT_EQ(Undo_Fwd_Count, 0);
        EXPECT_EQ(w->n_info.Text(), basic::Str(int(c.back_after)));
        EXPECT_EQ(Read("temp/121.und"), expected);
        EXPECT_EQ(Read("temp/0.und"), c.rotated ? "one" : "old");
        EXPECT_EQ(std::filesystem::exists(Path("temp/1.und")), !c.rotated);
    }
    Undo_Back_Count = back;
    Undo_Fwd_Count = fwd;
}

TEST_F(Collar_Canvas, TheViewButtonsTakeTheirCursorsWhenThereAreAny) {
    // No cursor files in the program folder: the pointer stays, the mode changes.
    w->Pu.MousePointer(0);
    w->Img拡大_MouseDown(1, 0, 0, 0);
    EXPECT_EQ(Tool_Mode, Collar_Mode_Zoom);
    EXPECT_EQ(w->Pu.MousePointer(), 0);
    const char* app_dir = std::getenv("DRIMOSA_APP_DIR");
    ASSERT_NE(app_dir, nullptr);
    for (const char* name : {"moov.cur", "zoom.cur"})
        std::filesystem::copy_file(std::filesystem::path(app_dir) / "temp" / name, Path(std::string("temp/") + name));
    w->Img拡大_MouseDown(1, 0, 0, 0);
    EXPECT_EQ(w->Pu.MousePointer(), platform::vbCustom);
    w->Img移動_MouseDown(1, 0, 0, 0);
    EXPECT_EQ(w->Pu.MousePointer(), platform::vbCustom);
    EXPECT_EQ(Tool_Mode, Collar_Mode_Drag);
    w->Img初期_MouseDown(1, 0, 0, 0);
    EXPECT_EQ(Tool_Mode, Collar_Mode_Measure);
    EXPECT_EQ(w->Img初期.BorderStyle(), 1);
}

// The window as the frill row opens it on (100000,200000)-(300000,200000): the canvas shows the
// 20 x 5 cm band; the tools are driven through the canvas's own mouse events.
TEST_F(Collar_Canvas, TheToolsWorkOnTheWindowTheFrillRowOpens) {
    gestures->Set_Up(0.002f, -100000, -50000);
    Put_Line(1, {{100000, 200000}, {300000, 200000}});
    Menu_Row(form->PicMenu5, 17);
    gestures->Click(200000, 200000);
    ASSERT_TRUE(w->Visible());
    ASSERT_FLOAT_EQ(Sub_Scale, 0.0025f);
    const auto px = [&](float x) { return int(std::lround((x - w->values.Col_Org_X) * Sub_Scale + w->values.Col_Scr_X)); };
    const auto py = [&](float y) { return int(std::lround((y - w->values.Col_Org_Y) * Sub_Scale + w->values.Col_Scr_Y)); };
    using namespace platform::Simulate;

    platform::Dialog_Script::Choose_Popup("01");
    Mouse_Down(w->Pu, 20, 20, 2);
    Mouse_Up(w->Pu, 20, 20, 2);
    EXPECT_TRUE(platform::Dialog_Script::Empty());
    EXPECT_EQ(Tool_Mode, Collar_Mode_Measure);

    // A click on the band's top edge measures it.
    Mouse_Down(w->Pu, px(100000), py(50000));
    EXPECT_EQ(w->n_info.Text(), "          長さ = 20");
    Mouse_Up(w->Pu, px(100000), py(50000));
    EXPECT_EQ(Cmd_Name, "END");
    EXPECT_EQ(form->info.Text(), "");

    // A box from (0, 0) down and right to the band's middle: the box 0.75 as high as wide.
    const int ax = px(0), ay = py(0), bx = px(100000), by = py(10000);
    Mouse_Down(w->Pu, ax, ay);
    Mouse_Move(w->Pu, (ax + bx) / 2, (ay + by) / 2, 1);
    Mouse_Move(w->Pu, bx, by, 1);
    Mouse_Up(w->Pu, bx, by);
    EXPECT_NEAR(w->values.Col_Org_X, 0, 1 / 0.0025f);
    EXPECT_NEAR(w->values.Col_Org_Y, 0, 1 / 0.0025f);
    EXPECT_NEAR(Sub_Scale, 577 / 75000.0f, 0.0001f);
    EXPECT_EQ(w->values.Col_Scr_X, 0);

    // 移動 and a drag of 100 canvas units to the left pans 100 / scale to the right.
    const float scale = Sub_Scale, org_x = w->values.Col_Org_X;
    Mouse_Down(w->Img移動, 1, 1);
    Mouse_Up(w->Img移動, 1, 1);
    Mouse_Down(w->Pu, 300, 300);
    Mouse_Move(w->Pu, 250, 300, 1);
    Mouse_Move(w->Pu, 200, 300, 1);
    Mouse_Up(w->Pu, 200, 300);
    EXPECT_FLOAT_EQ(Sub_Scale, scale);
    EXPECT_NEAR(w->values.Col_Org_X, org_x + 100 / scale, 0.5f);
    EXPECT_EQ(Cmd_Name, "END");

    Mouse_Down(w->Img初期, 1, 1);
    Mouse_Up(w->Img初期, 1, 1);
    EXPECT_FLOAT_EQ(Sub_Scale, 0.0025f);
    EXPECT_EQ(Line_Count[1], 1);
}

}  // namespace
