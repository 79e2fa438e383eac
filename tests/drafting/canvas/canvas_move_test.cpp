// The canvas move: the frame, the XOR rhythm of every preview, the rubber band's snaps and
// texts, the typed shapes, the menu boxes and their guidance, the moving copies and the pan.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "app/menu_registers.h"
#include "app/messages.h"
#include "app/modes.h"
#include "app/numeric_entry.h"
#include "app/options.h"
#include "app/run_state.h"
#include "app/settings_holder.h"
#include "app/tool_state.h"
#include "commands/canvas_registers.h"
#include "commands/preview_registers.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "drafting/Form2.h"
#include "drafting/canvas/canvas_move.h"
#include "drafting/canvas_gestures.h"
#include "platform/keys.h"
#include "render/canvas.h"
#include "render/draw_state.h"
#include "render/line_render.h"
#include "render/view.h"

namespace {

// Factor from degrees to radians. The tables below give their angles in degrees, and std::cos and
// std::sin take radians.
constexpr double Deg = 3.14159265358979 / 180;

// The tests reach the move in two ways. Those that care about the whole sequence send mouse moves
// through gestures. Those that check one block call it directly and must first set what the frame
// would have left, such as the mouse position or Drag_Count.
class Canvas_Move_Test : public Canvas_Test {
protected:
    void SetUp() override {
        Canvas_Test::SetUp();
        Settings_Apply();   // centimetres, two decimals
    }
    // A block called directly finds the mouse where the frame of the move left it.
    static void Mouse_At(float x, float y) {
        Mouse_X = x;
        Mouse_Y = y;
    }
    // Counts the XOR draws in the log of pic9 since it was last cleared. Erasing is a second XOR
    // draw of the same shape, so it counts just like drawing, and the number alone does not tell
    // which of the two took place.
    int Xor_Records() const {
        int n = 0;
        for (const auto& r : form->pic9.Drawing_Log())
            if (r.draw_mode == platform::vbXorPen) ++n;
        return n;
    }
    // A line of `points` points in piece slot i, also the length of aux polyline i.
    static void Put_Piece(int i, std::initializer_list<std::pair<float, float>> points) {
        int n = 0;
        for (const auto& [x, y] : points) {
            // Points are numbered from 1, so element 0 of the slot is never written. Points of an
            // earlier, longer piece stay behind the new ones; only the count set below ends the
            // line.
            ++n;
            Piece_X[i][n] = x;
            Piece_Y[i][n] = y;
        }
        Aux_Count[i] = static_cast<std::int16_t>(n);
    }
    // A vector text being stamped: line 5 from (100000, 100000) 25,000 units to the right,
    // selected, turned about its first point.
    static void Arm_Vector_Text() {
        // The test of the turned copy relies on this length: wherever the text turns, its end must
        // lie 25,000 units from (100000, 100000).
        Put_Line(5, {{100000, 100000}, {125000, 100000}});
        Cur_Layer = 1;
        Sel_Count = 1;
        Sel_List[1] = 5;
        Cmd_Name = "ベクトル文字";
        Rubber_On = -1;
        Pt_X1 = 100000;
        Pt_Y1 = 100000;
        Angle_A = 0;
    }
};

TEST_F(Canvas_Move_Test, FrameConvertsCountsAndGuards) {
    struct Case {
        const char* name;
        float scale;
        std::int16_t count_before;
        float expect_x, expect_y;
        std::int16_t expect_count;
    };
    // The frame turns a pixel into model units as pixel / scale - offset: 10 / 0.004 - 100 = 2400
    // across and 20 / 0.004 - 200 = 4800 down. With scale 0 it divides by 1 instead, giving -90
    // and -180. The counter is 16 bits wide, so it must stay at 32767 and not wrap to a negative
    // number.
    const Case cases[] = {
        {"scaled", 0.004f, 5, 10 / 0.004f - 100, 20 / 0.004f - 200, 6},
        {"scale 0 becomes 1", 0, 0, 10 - 100, 20 - 200, 1},
        {"count saturates", 0.004f, 32767, 10 / 0.004f - 100, 20 / 0.004f - 200, 32767},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        View_Scale = c.scale;
        View_OffX = 100;
        View_OffY = 200;
        Drag_Count = c.count_before;
        // Any value other than 1 will do here; it lets the check below see that the frame puts the
        // factor back to 1.
        Scale_H = 3;
        float x = 10, y = 20;
        // x and y are passed by reference: they go in as pixels and come back as model units, the
        // same values the frame stores in the mouse and wheel registers.
        Move_Frame(x, y);
        EXPECT_FLOAT_EQ(x, c.expect_x);
        EXPECT_FLOAT_EQ(y, c.expect_y);
        EXPECT_FLOAT_EQ(Mouse_X, c.expect_x);
        EXPECT_FLOAT_EQ(Wheel_X, c.expect_x);
        EXPECT_FLOAT_EQ(Mouse_Y, c.expect_y);
        EXPECT_FLOAT_EQ(Wheel_Y, c.expect_y);
        EXPECT_EQ(Drag_Count, c.expect_count);
        EXPECT_FLOAT_EQ(Scale_H, 1);
        // A scale of 0 is replaced in the register itself, not just for this one conversion.
        EXPECT_FLOAT_EQ(View_Scale, c.scale == 0 ? 1 : c.scale);
    }
}

// Each preview is first drawn at its move n and from move n + 1 on erased before it is drawn
// again: no XOR records before n, k at n, 2k at n + 1.
TEST_F(Canvas_Move_Test, EveryPreviewStartsAtItsMoveAndErasesItsPredecessor) {
    struct Case {
        const char* name;
        int first_move;
        std::function<void()> arm;
    };
    // Both copying previews need a selection and the pieces behind it, here one line of three
    // points and one of two.
    auto copy_of_two_lines = [] {
        Sel_Count = 2;
        Put_Piece(1, {{10000, 10000}, {20000, 10000}, {20000, 20000}});
        Put_Piece(2, {{30000, 10000}, {40000, 10000}});
    };
    // first_move is the move at which the preview first appears. The typed shapes, the copies and
    // the vector text wait some moves, so a test that sends fewer moves than this sees nothing
    // drawn.
    const Case cases[] = {
        {"rubber band", 1, [] { Rubber_On = -1; Cmd_Name = "直 線"; Pt_X1 = 20000; Pt_Y1 = 20000; }},
        {"rectangle", 1, [] { Rubber_Rect = -1; Box_X1 = 20000; Box_Y1 = 20000; }},
        {"circle", 1, [] { Rubber_Circle = -1; Pt_X0 = 20000; Pt_Y0 = 20000; }},
        {"menu box", 1, [] { Pack_Drag = 1; Menu_State = "Menu出てます"; Box_X1 = 20000; Box_Y1 = 20000; }},
        {"zoom box", 1, [] { Pack_Drag = 1; Menu_State = "ボタンズーム"; Box_X1 = 20000; Box_Y1 = 20000; }},
        {"menu-button box", 1, [] { Pack_Drag = 1; Menu_State = "ボタン_pack"; Box_X1 = 20000; Box_Y1 = 20000; }},
        {"text-stamp box", 1, [this] {
             Tool_Mode = Mode_Text_Stamp;
             Text_Pending = -1;
             form->Text3.Text("AB");
             form->Text5.Text("5");
         }},
        {"length label", 1, [] {
             Move_Track = 1;
             for (int k = 1; k <= 6; ++k) {
                 Aux_X[1][k] = 10000.0f * k;
                 Aux_Y[1][k] = 5000.0f * (k % 2);
             }
         }},
        {"angle arc", 1, [] {
             Arc_Track = 1;
             Pt_X0 = 80000;
             Pt_Y0 = 80000;
             Arc_Rec[1] = 0.5;
             Arc_Rec[2] = 2;
             Arc_Rec[3] = 3.5;
             Arc_Rec[4] = 5;
         }},
        {"typed rectangle", 5, [this] { Cmd_Name = "四角形"; form->Text1.Text("2"); form->Text2.Text(""); }},
        {"typed circle", 5, [this] { Cmd_Name = "円"; Shape_Kind = "円"; form->Text1.Text("2"); form->Text2.Text(""); }},
        {"moving copy", 4, [=] { Placing = -1; copy_of_two_lines(); }},
        {"point move", 4, [=] { PtMove_End = 1; copy_of_two_lines(); }},
        {"vector text", 3, [] { Arm_Vector_Text(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case must start without the registers the previous one armed, or two previews would
        // draw at once and their records would add up. The reset therefore comes before arm().
        Cmd_Reset();
        Cmd_Name = "";
        Menu_State = "Menu出てません";
        Tool_Mode = Mode_Idle;
        c.arm();
        // Set after arming, so that the first move sent below is counted as move 1.
        Drag_Count = 0;
        int drawn = 0;
        for (int move = 1; move <= c.first_move + 1; ++move) {
            // Clearing before each move makes the count below that of this move alone.
            gestures->Clear_Log();
            // The mouse goes to a new place each time, (42500, 51500) at move 1 and (45000, 53000)
            // at move 2, so the shape to erase differs from the one to draw.
            gestures->Move(40000.0f + 2500.0f * move, 50000.0f + 1500.0f * move, 0);
            const int records = Xor_Records();
            if (move < c.first_move) EXPECT_EQ(records, 0) << "move " << move;
            if (move == c.first_move) {
                drawn = records;
                // Without this check a preview that never draws would pass, because the doubled
                // count below would compare 0 with 0.
                EXPECT_GT(drawn, 0);
            }
            // For a typed shape, moves 1 to 4 leave no record, move 5 leaves k and move 6 leaves k
            // for the erasing plus k for the new shape.
            if (move == c.first_move + 1) EXPECT_EQ(records, 2 * drawn);
        }
    }
}

// Shift snaps the band to eight directions; the mouse lies 100,000 units from P1 at the
// given angle (0 = right, 90 = up on the screen).
TEST_F(Canvas_Move_Test, ShiftSnapsTheBandToEightDirections) {
    struct Case {
        double angle;
        double expect_arg;
        const char* snap;   // "h" horizontal, "v" vertical, "d" diagonal
    };
    // The borders between the directions do not all lie midway. 25 degrees goes to 45, the nearer
    // one, but 335 is expected at 0, although it lies 25 degrees from there and only 20 from 315.
    const Case cases[] = {
        {10, 0, "h"},    {25, 45, "d"},   {100, 90, "v"},  {145, 135, "d"}, {190, 180, "h"},
        {215, 225, "d"}, {260, 270, "v"}, {300, 315, "d"}, {335, 0, "h"},
    };
    Cmd_Name = "直 線";
    Pt_X1 = 500000;
    Pt_Y1 = 500000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        const float x = Pt_X1 + static_cast<float>(100000 * std::cos(c.angle * Deg));
        // Y grows downwards on the canvas, so an angle that opens upwards needs the sine
        // subtracted.
        const float y = Pt_Y1 - static_cast<float>(100000 * std::sin(c.angle * Deg));
        Mouse_At(x, y);
        Move_Rubber_Band(*form, 1, x, y);
        EXPECT_EQ(Angle_Arg, c.expect_arg);
        const std::string snap = c.snap;
        if (snap == "h") {
            EXPECT_FLOAT_EQ(Pt_X2, x);
            EXPECT_FLOAT_EQ(Pt_Y2, Pt_Y1);
        } else if (snap == "v") {
            EXPECT_FLOAT_EQ(Pt_X2, Pt_X1);
            EXPECT_FLOAT_EQ(Pt_Y2, y);
        } else {
            // A diagonal keeps the X of the mouse and moves Y until both distances agree. At 25
            // degrees the mouse is 90,631 across and 42,262 up, and the band ends 90,631 across
            // and 90,631 up.
            EXPECT_FLOAT_EQ(Pt_X2, x);
            EXPECT_FLOAT_EQ(std::fabs(Pt_Y2 - Pt_Y1), std::fabs(Pt_X2 - Pt_X1));
            // The snapped end lies on the mouse's side.
            EXPECT_EQ(Pt_Y2 < Pt_Y1, y < Pt_Y1);
        }
    }
    Mouse_At(Pt_X1 + 90630, Pt_Y1 - 42262);   // 25 degrees
    Move_Rubber_Band(*form, 1, Mouse_X, Mouse_Y);
    // The text shows the snapped angle, not that of the mouse, followed by what is missing to 180.
    // Angles of 180 and more are first reduced by 180, so the 315 of the next check reads 135 with
    // 45 behind it.
    EXPECT_EQ(form->Text2.Text(), " 角度 = 45度  （ 135度 ）");
    Mouse_At(Pt_X1 + 57358, Pt_Y1 + 81915);   // 305 degrees -> 315, folded
    Move_Rubber_Band(*form, 1, Mouse_X, Mouse_Y);
    EXPECT_EQ(form->Text2.Text(), " 角度 = 135度  （ 45度 ）");
}

TEST_F(Canvas_Move_Test, OrthogonalBoxSnapsNearTheAxesOnly) {
    struct Case {
        double angle;
        const char* snap;   // "h", "v" or "free"
    };
    // The tolerance is below two degrees but differs between the axes: 1.7 degrees beside 0 still
    // snaps, while 1.6 past 180 or past 270 leaves the band free. A change to one limit should not
    // be carried over to the others unchecked.
    const Case cases[] = {
        {1.7, "h"}, {1.9, "free"}, {359, "h"},  {358.1, "free"}, {179, "h"},    {181.6, "free"},
        {87, "free"}, {89, "v"},   {91.4, "v"}, {269, "v"},      {271.6, "free"},
    };
    form->Chec直交.Value(1);
    Cmd_Name = "曲  線";
    Pt_X1 = 500000;
    Pt_Y1 = 500000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        const float x = Pt_X1 + static_cast<float>(100000 * std::cos(c.angle * Deg));
        const float y = Pt_Y1 - static_cast<float>(100000 * std::sin(c.angle * Deg));
        Mouse_At(x, y);
        Move_Rubber_Band(*form, 0, x, y);
        const std::string snap = c.snap;
        EXPECT_FLOAT_EQ(Pt_X2, snap == "v" ? Pt_X1 : x);
        EXPECT_FLOAT_EQ(Pt_Y2, snap == "h" ? Pt_Y1 : y);
        // 9999 stands for no angle, as the next test shows with the box off. With the box on, an
        // angle is set even when the band runs free.
        EXPECT_NE(Angle_Arg, 9999);
    }
}

TEST_F(Canvas_Move_Test, BandShowsItsLengthForTheDrawingToolsAndEmptiesTheAnglesWithoutSnap) {
    form->Chec直交.Value(0);
    Pt_X1 = 100000;
    Pt_Y1 = 100000;
    // The three fields are filled first, so that a field left alone can be told from one that was
    // emptied.
    form->Text1.Text("x");
    form->Text2.Text("x");
    form->Text度分秒.Text("x");
    Cmd_Name = "測定グループ";
    Move_Rubber_Band(*form, 0, 130000, 140000);
    EXPECT_EQ(form->Text1.Text(), "x");   // the measurement shows no distance here
    EXPECT_EQ(form->Text2.Text(), "");
    EXPECT_EQ(form->Text度分秒.Text(), "");
    EXPECT_EQ(Angle_Arg, 9999);
    Cmd_Name = "折れ線";
    Move_Rubber_Band(*form, 0, 130000, 140000);
    // 30,000 across and 40,000 down make 50,000 units, and 10,000 units are one centimetre, hence
    // 5.00.
    EXPECT_EQ(form->Text1.Text(), " 距離 = 5.00" + Unit_Label);
    EXPECT_FLOAT_EQ(Pt_X2, 130000);
    EXPECT_FLOAT_EQ(Pt_Y2, 140000);
    Cmd_Name = "高さ揃え";   // a band without its length
    form->Text1.Text("x");
    Move_Rubber_Band(*form, 0, 110000, 100000);
    EXPECT_EQ(form->Text1.Text(), "x");
    EXPECT_FLOAT_EQ(Pt_X2, 110000);
}

TEST_F(Canvas_Move_Test, TypedCircleSizes) {
    struct Case {
        const char* name;
        const char* command;
        const char* shape;
        const char* radius_or_diameter;
        const char* text1;
        const char* text2;
        float radius, scale_v;
        bool drawn;
    };
    const float Pi = 3.14159265f;
    // A typed 2 is 2 cm or 20,000 units: the radius as it stands, or 10,000 when the setting says
    // diameter. The eyelet takes 0.8 of it, 16,000. The second field divided by the first gives
    // Scale_V, 3 / 2 = 1.5 or 1 / 2 = 0.5, and an empty second field leaves it at 1.
    const Case cases[] = {
        {"radius", "円", "円", "半径", "2", "", 20000, 1, true},
        {"diameter", "円", "円", "直径", "2", "", 10000, 1, true},
        {"button halves again", "ボタン関係", "ボタン", "半径", "2", "", 10000, 1, true},
        {"circumference", "円周指定円", "円", "直径", "2", "", 20000 / Pi / 4, 1, true},
        {"eyelet", "ボタン関係", "鳩目金具", "半径", "2", "", 16000, 1, true},
        {"ellipse", "円", "円", "半径", "2", "3", 15000, 1.5f, true},
        {"ellipse flatter", "円", "円", "半径", "2", "1", 20000, 0.5f, true},
        {"150 units", "円", "円", "半径", "0.015", "", 150, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Cmd_Name = c.command;
        Shape_Kind = c.shape;
        Settings_Holder().Cmb径 = c.radius_or_diameter;
        form->Text1.Text(c.text1);
        form->Text2.Text(c.text2);
        gestures->Clear_Log();
        // The typed circle first appears at move 5. The block is called without the frame, so the
        // count is set by hand to run one first draw and one redraw.
        for (std::int16_t move = 5; move <= 6; ++move) {
            Drag_Count = move;
            Move_Typed_Circle(*form, 60000, 60000);
        }
        EXPECT_NEAR(Radius, c.radius, 0.05f);
        EXPECT_FLOAT_EQ(Scale_V, c.scale_v);
        // The case of 0.015 cm still sets Radius to 150 but leaves nothing in the log: the size is
        // worked out before it is found too small to draw.
        EXPECT_EQ(Xor_Records() > 0, c.drawn);
    }
}

TEST_F(Canvas_Move_Test, TypedRectangleFollowsTheMouseThenTheGripCorner) {
    Cmd_Name = "四角形";
    form->Text1.Text("4");
    form->Text2.Text("");
    Click_Step = 0;
    Move_Typed_Rect(*form, 100000, 100000);
    // An empty second field makes a square, so the 4 cm of the first field also become the height.
    // Before the first click the box is centred on the mouse: 100,000 less and plus half of
    // 40,000.
    EXPECT_FLOAT_EQ(Len_B, 40000);
    EXPECT_FLOAT_EQ(Box_X1, 80000);
    EXPECT_FLOAT_EQ(Box_Y2, 120000);

    form->Text2.Text("2");
    Move_Typed_Rect(*form, 100000, 100000);
    EXPECT_FLOAT_EQ(Len_B, 20000);
    // From the first click on, the box hangs from the grip, and the mouse only chooses the side it
    // opens to.
    Click_Step = 1;
    Grip_X = 100000;
    Grip_Y = 100000;
    struct Case {
        const char* name;
        float x, y;
        float x1, y1, x2, y2;
    };
    // The order of the cases matters: the last one expects the box to stay as the case before it
    // left it. The first corner stays on the grip when the box opens left or up, so X2 may be
    // smaller than X1 and Y2 smaller than Y1.
    const Case cases[] = {
        {"right and down", 150000, 150000, 100000, 100000, 140000, 120000},
        {"left and up", 50000, 50000, 100000, 100000, 60000, 80000},
        {"left and down", 50000, 150000, 100000, 100000, 60000, 120000},
        {"near the grip: centred", 100100, 99900, 80000, 90000, 120000, 110000},
        {"on the grip's vertical: unchanged", 100000, 150000, 80000, 90000, 120000, 110000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Move_Typed_Rect(*form, c.x, c.y);
        EXPECT_FLOAT_EQ(Box_X1, c.x1);
        EXPECT_FLOAT_EQ(Box_Y1, c.y1);
        EXPECT_FLOAT_EQ(Box_X2, c.x2);
        EXPECT_FLOAT_EQ(Box_Y2, c.y2);
    }
}

TEST_F(Canvas_Move_Test, MenuBoxesKeepTheScreenProportionsOnlyRightAndDown) {
    struct Case {
        const char* name;
        const char* state;
        float x, y;
        float expect_x, expect_y;
    };
    // From the corner at 100,000, a width of 40,000 raises the height to 0.75 of it, 30,000. A
    // height of 40,000 widens the box to 1.32 times that, 52,800, also when the mouse is equally
    // far both ways. The two factors are not exact inverses of each other.
    const Case cases[] = {
        {"wide right-down", "Menu出てます", 140000, 110000, 140000, 130000},
        {"tall right-down", "ボタンズーム", 110000, 140000, 152800, 140000},
        {"square right-down", "Menu出てます", 140000, 140000, 152800, 140000},
        {"left-down free", "ボタンズーム", 60000, 140000, 60000, 140000},
        {"right-up free", "Menu出てます", 140000, 60000, 140000, 60000},
        {"menu button free", "ボタン_pack", 140000, 110000, 140000, 110000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Menu_State = c.state;
        Pack_Drag = 1;
        Box_X1 = Box_Y1 = 100000;
        Drag_Count = 1;
        float x = c.x, y = c.y;
        // The corrected corner comes back through x and y and is also left in Geo_X2 and Geo_Y2,
        // so both must agree.
        Move_Menu_Box(x, y);
        EXPECT_FLOAT_EQ(x, c.expect_x);
        EXPECT_FLOAT_EQ(y, c.expect_y);
        EXPECT_FLOAT_EQ(Geo_X2, c.expect_x);
        EXPECT_FLOAT_EQ(Geo_Y2, c.expect_y);
    }
}

TEST_F(Canvas_Move_Test, GestureGuidanceNamesTheDirection) {
    struct Case {
        const char* name;
        float x, y;
        int message, colour;
    };
    const Case cases[] = {
        {"left and down", 90000, 110000, 20, 14},
        {"right and down", 110000, 110000, 21, 10},
        {"right and up", 110000, 90000, 22, 11},
        {"left and up", 90000, 90000, 24, 15},
    };
    Cmd_Name = "パック";
    Box_X1 = Box_Y1 = 100000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A filled target shows that a clear direction empties it.
        Draw_Target = "x";
        Move_Gesture_Guidance(*form, c.x, c.y);
        EXPECT_EQ(form->info.Text(), Msg_Table[c.message]);
        EXPECT_EQ(form->info.ForeColor(), Palette_Colour(c.colour));
        EXPECT_EQ(Draw_Target, "");
    }
    form->info.Text("kept");
    // Only 50 units from the corner, the drag has no direction yet: the target becomes the line
    // measurement and the guidance text stays.
    Move_Gesture_Guidance(*form, 100050, 100050);
    EXPECT_EQ(Draw_Target, "線長測定");
    EXPECT_EQ(form->info.Text(), "kept");
    Cmd_Name = "測定グループ";
    // The same point gave message 20 above; under another command the text must not change.
    Move_Gesture_Guidance(*form, 90000, 110000);
    EXPECT_EQ(form->info.Text(), "kept");
}

TEST_F(Canvas_Move_Test, MovingCopyFollowsTheGripWithShiftAndFixedHeight) {
    Sel_Count = 2;
    Put_Piece(1, {{1000, 1000}, {2000, 1000}});
    Put_Piece(2, {{5000, 5000}});
    Grip_X = 1000;
    Grip_Y = 2000;
    struct Case {
        const char* name;
        int shift;
        float x, y;
        std::int16_t fixed_y;
        float dx, dy;
    };
    // The offset is the mouse minus the grip at (1000, 2000), so (4000, 3000) gives 3000 and 1000.
    // Shift keeps only the larger part, and the vertical one when both are equal, as with 2000 and
    // 2000. With the fixed height the vertical part is replaced by Place_Offset_Y.
    const Case cases[] = {
        {"free", 0, 4000, 3000, 0, 3000, 1000},
        {"shift keeps across", 1, 4000, 3000, 0, 3000, 0},
        {"shift keeps down", 1, 2000, 5000, 0, 0, 3000},
        {"shift tie keeps down", 1, 3000, 4000, 0, 0, 2000},
        {"fixed height", 0, 4000, 3000, -1, 3000, 500},
    };
    Place_Offset_Y = 500;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Place_Fixed_Y = c.fixed_y;
        // The copy is built from the pieces into the aux lines. The pieces stay as they were, so
        // the offsets of successive cases do not add up.
        Move_Copy(c.shift, c.x, c.y);
        EXPECT_FLOAT_EQ(Aux_X[1][2], 2000 + c.dx);
        EXPECT_FLOAT_EQ(Aux_Y[1][2], 1000 + c.dy);
        EXPECT_FLOAT_EQ(Aux_X[2][1], 5000 + c.dx);
        EXPECT_FLOAT_EQ(Aux_Y[2][1], 5000 + c.dy);
    }
}

// The moved first point drags its line: by distance along a line that stays within its span,
// by index otherwise; a line of one point moves whole.
TEST_F(Canvas_Move_Test, PointMoveSpreadsTheOffsetAlongTheLine) {
    struct Case {
        const char* name;
        std::initializer_list<std::pair<float, float>> points;
        std::initializer_list<float> moved_x;
    };
    // The first point moves by 100 and the last stays. By distance, the point at 500 of a span of
    // 2000 gets 0.75 of the offset, 75. By index, the middle of three points gets half, 50. A
    // closed line has a span of 0, which could not serve as a divisor.
    const Case cases[] = {
        {"by distance", {{0, 0}, {500, 0}, {2000, 0}}, {100, 575, 2000}},
        {"by index: a point beyond the span", {{0, 0}, {3000, 0}, {1000, 0}}, {100, 3050, 1000}},
        {"by index: closed", {{0, 0}, {1000, 0}, {0, 0}}, {100, 1050, 0}},
        {"one point", {{700, 0}}, {800}},
    };
    PtMove_End = 1;
    Sel_Count = 1;
    Grip_X = Grip_Y = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Put_Piece(1, c.points);
        Move_Point(0, 100, 0);
        int j = 0;
        for (const float x : c.moved_x) EXPECT_FLOAT_EQ(Aux_X[1][++j], x) << "point " << j;
    }
    // From here an inner point is moved: only Cur_Point takes the offset, both neighbours stay,
    // and Len_Result is the length of the bent line.
    PtMove_End = 0;
    PtMove_Mid = 1;
    Cur_Point = 2;
    Put_Piece(1, {{0, 0}, {1000, 0}, {2000, 0}});
    Move_Point(0, 100, 300);
    EXPECT_FLOAT_EQ(Aux_X[1][1], 0);
    EXPECT_FLOAT_EQ(Aux_X[1][2], 1100);
    EXPECT_FLOAT_EQ(Aux_Y[1][2], 300);
    EXPECT_FLOAT_EQ(Aux_X[1][3], 2000);
    EXPECT_NEAR(Len_Result, (std::hypot(1100.0, 300.0) + std::hypot(900.0, 300.0)) / 10000, 1e-4);   // in cm
}

TEST_F(Canvas_Move_Test, TextUnderTheMouseIsReadIntoTheTextPanel) {
    Put_Line(1, {{100000, 100000}, {120000, 100000}, {120000, 95000}, {100000, 95000}, {100000, 100000}}, 98);
    Put_Line(2, {{100000, 150000}, {130000, 150000}, {130000, 142000}, {100000, 142000}, {100000, 150000}}, 98);
    Line_Name[1][1] = "前身頃" + std::string(41, ' ');
    Line_Name[1][2] = "後身頃" + std::string(41, ' ');
    Cmd_Name = "MouseMoveでテキストを読む";
    gestures->Move(110000, 100000, 0);
    EXPECT_EQ(Arg_Line1, 1);
    // The info line shows the stored name with its padding, while the edit field gets it without
    // the trailing blanks.
    EXPECT_EQ(form->info.Text(), std::string(10, ' ') + Line_Name[1][1]);
    EXPECT_EQ(form->Text_Txt変更.Text(), "前身頃");
    // The text size is read from the height of the frame at 1,000 units a millimetre: 5,000 units
    // give 5, and the 8,000 of the second text give 8.
    EXPECT_EQ(form->Text4.Text(), "5");
    gestures->Move(115000, 150000, 0);
    EXPECT_EQ(Arg_Line1, 2);
    EXPECT_EQ(form->Text_Txt変更.Text(), "後身頃");
    EXPECT_EQ(form->Text4.Text(), "8");
}

// The vector text turns to the mouse (angle shown to 0.01 degree), to the direction from the
// mouse with Ctrl and to the eight snapped directions with Shift; the copy on the canvas is
// always the last one turned, also when Ctrl or Shift keep the angle.
TEST_F(Canvas_Move_Test, VectorTextTurnsByTheModifierAndLeavesOneCopy) {
    const int Ctrl = platform::vbCtrlMask;
    struct Case {
        const char* name;
        int shift;
        float x, y;
        double degrees;   // the turn of the end point, towards +Y
        const char* text2;
    };
    // The mouse 50,000 across and 25,000 down stands at 26.565 degrees. The text cuts this to
    // 26.56 instead of rounding it, and shows no sign when the mouse is above. With Shift, 50,000
    // across and 45,000 up is about 42 degrees and snaps to 45.
    const Case cases[] = {
        {"mouse", 0, 150000, 125000, 26.565051, " 角度 = 26.56度"},
        {"mouse above", 0, 150000, 75000, -26.565051, " 角度 = 26.56度"},
        {"ctrl", Ctrl, 50000, 100000, -180, nullptr},
        {"shift snaps", Canvas_Gestures::Shift, 150000, 55000, -45, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Arm_Vector_Text();
        form->Chec直交.Value(0);
        form->Text2.Text("");
        Drag_Count = 0;
        // The vector text first appears at the third move, so fewer moves would leave no turned
        // copy to check.
        for (int move = 1; move <= 3; ++move) gestures->Move(c.x, c.y, 0, c.shift);
        EXPECT_NEAR(Aux_X[1][2], 100000 + 25000 * std::cos(c.degrees * Deg), 1);
        EXPECT_NEAR(Aux_Y[1][2], 100000 + 25000 * std::sin(c.degrees * Deg), 1);
        if (c.text2 != nullptr) EXPECT_EQ(form->Text2.Text(), c.text2);
        if (c.shift != 0) EXPECT_NEAR(Angle_A, c.degrees * Deg, 1e-6);
    }

    Arm_Vector_Text();
    Drag_Count = 0;
    gestures->Clear_Log();
    const struct {
        float x, y;
        int shift;
    } moves[] = {{150000, 125000, Ctrl},  {150000, 125000, Ctrl}, {150000, 125000, Ctrl}, {150000, 120000, Ctrl},
                 {150000, 125000, 0},     {150000, 60000, Canvas_Gestures::Shift},
                 {150000, 55000, Canvas_Gestures::Shift}, {140000, 90000, 0}};
    // The first three moves bring up the copy; the others change the place and the modifier
    // between moves, and each must erase exactly what the one before it drew.
    for (const auto& m : moves) gestures->Move(m.x, m.y, 0, m.shift);
    // Drawing the last copy once more must clear the canvas of XOR.
    Canvas_Xor_Pen();
    // XOR cancels only when the same lines are drawn again in the same colour, so pen and colour
    // must be set before the last copy is repeated.
    Draw_Colour = 7;
    Disp_Work_Lines();
    EXPECT_TRUE(gestures->Xor_Leftovers().empty());
}

TEST_F(Canvas_Move_Test, PanKeepsTheGrabbedPointUnderTheMouseAndTheCommandArmed) {
    Tool_Mode = Mode_Polyline;
    Cmd_Name = "折れ線";
    Click_Step = 2;
    Rubber_On = -1;
    Pt_X1 = 50000;
    Pt_Y1 = 50000;
    gestures->Press(100000, 80000, Canvas_Gestures::Middle);
    gestures->Move(120000, 70000, Canvas_Gestures::Middle);
    // The next move's pixel, under the view the first move left.
    const float pixel_x = static_cast<float>(gestures->Pixel_X(150000));
    // Both pixels must be taken before the second move. That move shifts the view, after which the
    // same model point lies under another pixel.
    const float pixel_y = static_cast<float>(gestures->Pixel_Y(60000));
    gestures->Move(150000, 60000, Canvas_Gestures::Middle);
    // The point grabbed at the press, (100000, 80000), must now lie under the pixel the mouse was
    // moved to.
    EXPECT_FLOAT_EQ(static_cast<float>(gestures->Pixel_X(100000)), pixel_x);
    EXPECT_FLOAT_EQ(static_cast<float>(gestures->Pixel_Y(80000)), pixel_y);
    EXPECT_EQ(Tool_Mode, Mode_Polyline);
    EXPECT_EQ(Cmd_Name, "折れ線");
    EXPECT_EQ(Click_Step, 2);
    EXPECT_FLOAT_EQ(Pt_X1, 50000);
}

}  // namespace
