// The input strip's two boxes as the drafting tools read them: over every tool of the canvas's
// own tool table (Canvas_Routes), a number no drawing can hold typed into the upper or the lower
// box ("1e39", "-1e38", 300 nines) is refused by the box's name, with the drawing as it was, by
// each tool that reads that box; a tool that does not read it does what it does with the box
// empty. A sound value still draws what it says.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "app/modes.h"
#include "app/settings_holder.h"
#include "app/tool_state.h"
#include "commands/canvas_registers.h"
#include "commands/preview_registers.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "drafting/Form2.h"
#include "drafting/canvas/dispatch.h"
#include "drafting/canvas/hand_drafting_fixture.h"
#include "generators/autopanel/Form袖.h"
#include "platform/dialogs.h"

namespace {

// The refusals of the two boxes, as the box reader words every refusal of a value out of range.
const std::string Upper_Refusal = "        上段入力ボックス は [ -360～1000 ] の範囲内でお使い下さい。";
const std::string Lower_Refusal = "        下段入力ボックス は [ -360～1000 ] の範囲内でお使い下さい。";
const std::string Lower_Angle_Refusal = "        下段入力ボックス は [ -360～360 ] の範囲内でお使い下さい。";
const std::string Length_Refusal = "        上段入力ボックス は [ -1000～1000 ] の範囲内でお使い下さい。";
const std::string Lower_Length_Refusal = "        下段入力ボックス は [ -1000～1000 ] の範囲内でお使い下さい。";
const std::string Unfit[] = {"1e39", "-1e38", std::string(300, '9')};

// The drawing's tables of layer 1, to compare before and after a road; without the lines' groups
// where two roads are compared (a tool that makes a new part gives it a group of its own each
// time).
struct Drawing {
    std::vector<std::vector<float>> lines;
    bool operator==(const Drawing&) const = default;
};
Drawing Layer_1(bool groups = true) {
    Drawing d;
    for (int i = 1; i <= Line_Count[1]; ++i) {
        std::vector<float> line{static_cast<float>(Line_Npts[1][i]), groups ? Line_Group[1][i] : 0.0f};
        for (int k = 1; k <= Line_Npts[1][i]; ++k) line.insert(line.end(), {Line_X[1][i][k], Line_Y[1][i][k]});
        for (int s = 0; s < 7; ++s) line.push_back(Line_Attr[1][i][s]);
        d.lines.push_back(line);
    }
    return d;
}

// A tool that reads a box, and what the road needs for the press to come to the read: the
// command the menu row sets, the selection, the step.
struct Reader {
    Tool_Mode_Id mode;
    const char* command;
    bool upper;  // the box it reads: the upper or the lower
    std::string refusal;
    const char* other = "";  // what the other box holds
    int step = 0;
};

const Reader Readers[] = {
    {Mode_Line, "直 線", true, Upper_Refusal},
    {Mode_Line, "直 線", false, Lower_Angle_Refusal, "10"},
    {Mode_Rectangle, "四角形", true, Upper_Refusal},
    {Mode_Rectangle, "四角形", false, Lower_Length_Refusal, "10"},
    {Mode_Circle, "円", true, Length_Refusal},
    {Mode_Circle, "円", false, Lower_Refusal, "10"},
    {Mode_Hem_Fold, "", true, Upper_Refusal},
    {Mode_Hem_Fold, "", false, Lower_Refusal},
    {Mode_Group_Move, "移動", true, Upper_Refusal},
    {Mode_Group_Move, "移動", false, Lower_Angle_Refusal, "10"},
    {Mode_Move_Copy, "", true, Upper_Refusal},
    {Mode_Scale_Sel, "", true, Upper_Refusal},
    {Mode_Scale_Sel, "", false, Lower_Refusal, "2"},
    {Mode_Group_Rotate, "", false, Lower_Angle_Refusal},
    {Mode_Rotate, "", false, Lower_Angle_Refusal},
    {Mode_Rotate_Sel2, "", false, Lower_Refusal},
    {Mode_Scale_To_Size, "", true, Upper_Refusal},
    {Mode_Batch_Capture, "", true, Length_Refusal},
    {Mode_Slant, "", false, Lower_Refusal},
    {Mode_Point_Move, "", true, Upper_Refusal},
    {Mode_Slash_Spread, "", true, Upper_Refusal},
    {Mode_Parallel, "", true, Length_Refusal},
    {Mode_Parallel, "", false, Lower_Length_Refusal},
    {Mode_Length_Change, "", true, Upper_Refusal},
    {Mode_Fold_Mark, "", true, Upper_Refusal},
    {Mode_Add_Point, "", true, Upper_Refusal},
    {Mode_Divide, "", true, Upper_Refusal},
    {Mode_Part_Separate, "", true, Length_Refusal},
    {Mode_Cut_Extend, "", true, Length_Refusal},
    {Mode_Perpendicular1, "", true, Length_Refusal},
    {Mode_Point_Mark, "", true, Upper_Refusal},
    {Mode_Slit, "", true, Length_Refusal},
    {Mode_Rough_Cut, "", true, Length_Refusal},
};

class Strip_Boxes_Road : public Hand_Drafting_Test {
protected:
    void SetUp() override {
        Hand_Drafting_Test::SetUp();
        gestures->Set_Up(0.002f, -100000, -50000);
        // A 10 cm square part (group 5), every line of it selected, and a line of its own.
        Put_Line(1, {{100000, 100000}, {200000, 100000}});
        Put_Line(2, {{200000, 100000}, {200000, 200000}});
        Put_Line(3, {{200000, 200000}, {100000, 200000}});
        Put_Line(4, {{100000, 200000}, {100000, 100000}});
        Put_Line(5, {{300000, 100000}, {400000, 100000}});
        for (int line = 1; line <= 4; ++line) {
            Line_Group[1][line] = 5;
            Sel_List[line] = static_cast<std::int16_t>(line);
        }
        Line_Group[1][5] = 6;
        Sel_Count = 4;
        Cur_Layer = 1;
        Shape_Kind = "円";
        platform::Dialog_Script::Clear();
    }
    // The road: the tool armed as its menu row arms it, the boxes filled, the mouse moved to the
    // free line's middle and a click there, then the same on empty canvas. The messages shown on the way, each answered.
    std::vector<std::string> Road(Tool_Mode_Id mode, const char* command, const std::string& upper,
                                  const std::string& lower, int step = 0) {
        Tool_Mode = mode;
        Cmd_Name = command;
        Click_Step = static_cast<std::int16_t>(step);
        form->Text1.Text(upper);
        form->Text2.Text(lower);
        for (int k = 0; k < 4; ++k) platform::Dialog_Script::Answer_Message(platform::vbOK);
        try {
            for (const auto& [x, y] : {std::pair{350000.0f, 100000.0f}, std::pair{250000.0f, 300000.0f}}) {
                for (int k = 6; k >= 0; --k) gestures->Move(x + 1000.0f * static_cast<float>(k), y, 0);
                gestures->Click(x, y);
            }
        } catch (const platform::Unscripted_Dialog&) {
            // A tool that opens a window of its own: what it showed until then is its road.
        }
        std::vector<std::string> shown;
        for (const platform::Shown_Dialog& d : platform::Dialog_Script::Shown()) shown.push_back(d.prompt);
        platform::Dialog_Script::Clear();
        platform::Forms::Unload_All();
        return shown;
    }
    static bool Strip_Refusal(const std::vector<std::string>& shown) {
        for (const std::string& text : shown)
            if (text.find("入力ボックス は [") != std::string::npos) return true;
        return false;
    }
};

// Each tool that reads a box refuses every unfit value in it by the box's name, before it
// changes the drawing.
TEST_F(Strip_Boxes_Road, EachToolReadingABoxRefusesANumberNoDrawingCanHold) {
    for (const Reader& r : Readers)
        for (const std::string& typed : Unfit) {
            SCOPED_TRACE("mode " + std::to_string(r.mode) + (r.upper ? " upper " : " lower ") +
                         typed.substr(0, 8));
            SetUp();
            const Drawing before = Layer_1();
            const std::vector<std::string> shown =
                Road(r.mode, r.command, r.upper ? typed : std::string(r.other), r.upper ? std::string(r.other) : typed, r.step);
            EXPECT_EQ(shown.empty() ? "(no refusal)" : shown[0], r.refusal);
            EXPECT_EQ(Layer_1(), before);
        }
}

// Every tool of the canvas's tool table, with an unfit number in either box: a tool that
// refuses it leaves the drawing as it was; any other does what it does with that box empty.
TEST_F(Strip_Boxes_Road, EveryToolEitherRefusesAnUnfitBoxOrDoesWhatItDoesWithTheBoxEmpty) {
    std::set<std::pair<Tool_Mode_Id, bool>> readers;
    for (const Reader& r : Readers) readers.insert({r.mode, r.upper});
    for (const Canvas_Route& route : Canvas_Routes())
        for (const bool upper : {true, false})
            for (const std::string& typed : Unfit) {
                SCOPED_TRACE("mode " + std::to_string(route.mode) + (upper ? " upper " : " lower ") +
                             typed.substr(0, 8));
                SetUp();
                const Drawing before = Layer_1(false);
                const std::vector<std::string> shown = Road(route.mode, "", upper ? typed : std::string(), upper ? std::string() : typed);
                const Drawing after = Layer_1(false);
                if (Strip_Refusal(shown)) {
                    EXPECT_EQ(after, before);
                    EXPECT_TRUE(readers.count({route.mode, upper})) << "a reader missing from the table";
                    continue;
                }
                SetUp();
                Road(route.mode, "", "", "");
                EXPECT_EQ(after, Layer_1(false)) << "the unfit value changed what the tool drew";
            }
}

// Sound values draw what they say at the road's first click, on the free line's middle (350000,
// 100000), where the point capture puts the shape: a line 10 cm long at 90 degrees (upwards,
// towards smaller y), a 10 x 5 cm rectangle centred there (its first four lines), and a circle of 10 cm
// radius round it.
TEST_F(Strip_Boxes_Road, ASoundValueDrawsWhatItSays) {
    {
        SCOPED_TRACE("line");
        SetUp();
        Road(Mode_Line, "直 線", "10", "90");
        ASSERT_GE(Line_Count[1], 6);
        Expect_Points(6, {{350000, 100000}, {350000, 0}}, 1);
    }
    {
        SCOPED_TRACE("rectangle");
        SetUp();
        Road(Mode_Rectangle, "四角形", "10", "5");
        ASSERT_GE(Line_Count[1], 9);
        float min_x = INFINITY, max_x = -INFINITY, min_y = INFINITY, max_y = -INFINITY;
        for (int line = 6; line <= 9; ++line)
            for (const auto& [x, y] : Points(1, line)) {
                min_x = std::min(min_x, x), max_x = std::max(max_x, x);
                min_y = std::min(min_y, y), max_y = std::max(max_y, y);
            }
        EXPECT_NEAR(min_x, 300000, 1);
        EXPECT_NEAR(max_x, 400000, 1);
        EXPECT_NEAR(min_y, 75000, 1);
        EXPECT_NEAR(max_y, 125000, 1);
    }
    {
        SCOPED_TRACE("circle");
        SetUp();
        Settings_Holder().Cmb径 = "半径";
        Road(Mode_Circle, "円", "10", "");
        ASSERT_GE(Line_Count[1], 6);
        for (const auto& [x, y] : Points(1, 6)) EXPECT_NEAR(std::hypot(x - 350000, y - 100000), 100000, 50);
    }
}

// The sleeve window's dart angle, read by the dart row's click, is refused by the box's name as
// every window's box is, the worked dart left as it was.
TEST_F(Strip_Boxes_Road, TheDartAngleOfTheSleeveWindowIsRefusedByItsName) {
    for (const std::string& typed : Unfit) {
        SCOPED_TRACE(typed.substr(0, 8));
        SetUp();
        gestures->Set_Up(0.001f, 0, 0);
        Snap_On = 0;
        Line_Count[1] = 0;
        Put_Line(1, {{100000, 300000}, {200000, 300000}});
        Put_Line(2, {{200000, 300000}, {220000, 400000}});
        Put_Line(3, {{220000, 400000}, {240000, 300000}});
        Put_Line(4, {{240000, 300000}, {340000, 300000}});
        Menu_Row(form->PicMenu5, 2);
        ASSERT_EQ(Tool_Mode, Mode_Dart_End);
        Form袖().Textダーツ角度.Text(typed);
        const Drawing before = Layer_1();
        platform::Dialog_Script::Answer_Message(platform::vbOK);
        gestures->Click(190000, 300000);
        const auto& shown = platform::Dialog_Script::Shown();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].prompt, "        ダーツ角度 は [ -360～360 ] の範囲内でお使い下さい。");
        EXPECT_EQ(Layer_1(), before);
        platform::Dialog_Script::Clear();
        platform::Forms::Unload_All();
    }
}

}  // namespace
