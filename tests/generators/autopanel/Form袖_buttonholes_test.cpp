// The button-hole page: the group built from its values, the page's reading and its bound of
// twenty marks, the hand-over for placing, and the run from the sewing-marks palette to the
// group laid along a line.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "app/modes.h"
#include "app/tool_state.h"
#include "commands/placing.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "drafting/Form2.h"
#include "drafting/canvas/hand_drafting_fixture.h"
#include "generators/autopanel/Form袖.h"
#include "generators/autopanel/panel_pieces.h"
#include "platform/simulate.h"

namespace {

// The button-hole group is followed through three stages: the lines built from plain values, the
// page that reads its boxes and hands the group over in the Piece_ tables, and the click that
// writes it into layer 1. The builder works in centimetres and the tables in model units, so
// results are multiplied by Cm before they are compared. The page tests need a fixed order: the
// palette press opens the page, the boxes are set, the run button hands over, and only then does a
// canvas click place the group. Tool mode, grips and selection are shared registers that outlive a
// round, so loops put Tool_Mode back to idle.
constexpr float Cm = 10000;

// Pairs x and y by index and scales them to model units; the loop runs over x, so y must be at
// least as long.
Pairs Model_Points(const Panel_Line& line) {
    Pairs points;
    for (std::size_t k = 0; k < line.x.size(); ++k) points.emplace_back(line.x[k] * Cm, line.y[k] * Cm);
    return points;
}

void Expect_Near(const Pairs& actual, const Pairs& expected) {
    // A differing size ends this helper before the loop could read past the shorter list, but the
    // calling test goes on. The tolerance of 1 model unit is a thousandth of a millimetre.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t k = 0; k < expected.size(); ++k) {
        EXPECT_NEAR(actual[k].first, expected[k].first, 1) << "point " << k + 1;
        EXPECT_NEAR(actual[k].second, expected[k].second, 1) << "point " << k + 1;
    }
}

TEST(Button_Hole_Lines_Test, TheLoadValuesGiveAHoleACircleAndTheLabel) {
    const std::vector<Panel_Line> lines = Button_Hole_Lines(Button_Hole_Values{});
    ASSERT_EQ(lines.size(), 3u);
    // One continuous stroke: from the button point to the near end at 2000, round a slot 2000 wide
    // to the far end at -15000 (the 15 mm size), back along the middle, then a cross stroke of
    // 3000 to either side and home again.
    Expect_Near(Model_Points(lines[0]), {{0, 0}, {2000, 0}, {2000, -1000}, {-15000, -1000}, {-15000, 1000},
                                         {2000, 1000}, {2000, 0}, {-15000, 0}, {0, 0}, {0, -3000}, {0, 3000}, {0, 0}});
    Pairs circle;
    // 28 steps give 29 points, the last repeating the first to close the circle. The centre
    // follows as point 30, which later checks use to find the button point.
    for (int k = 0; k <= 28; ++k) {
        const double t = 2 * std::numbers::pi * k / 28;
        circle.emplace_back(static_cast<float>(7500 * std::cos(t)), static_cast<float>(7500 * std::sin(t)));
    }
    circle.emplace_back(0, 0);
    Expect_Near(Model_Points(lines[1]), circle);
    // The label's frame begins 2000 beyond the circle's radius: -(7500 + 2000) = -9500.
    Expect_Near(Model_Points(lines[2]), {{-22000, -9500}, {10000, -9500}, {10000, -13500}, {-22000, -13500},
                                         {-22000, -9500}, {-22000, -9500}});
    EXPECT_EQ(lines[2].text, "15m/m釦ハト目穴");
    const std::int16_t mark[7] = {7, 0, 10, 0, 0, 0, 0}, label[7] = {7, 0, 98, 0, 2, 0, 0};
    for (int i = 0; i < 3; ++i)
        for (int s = 0; s < 7; ++s) EXPECT_EQ(lines[i].attr[s], i == 2 ? label[s] : mark[s]) << i << "/" << s;
    EXPECT_EQ(lines[0].text, "        ");
    EXPECT_EQ(lines[1].text, "        ");
}

// What each choice draws: holes of every mark first, then circles, then the label, with the
// hole's near and far end, the label's text and width.
TEST(Button_Hole_Lines_Test, ChoicesDecideTheMarksAndTheLabel) {
    // Rows without holes leave the last four fields out; they become 0 and are not read, because
    // the hole checks run only when holes is above 0.
    struct Case {
        const char* name;
        Button_Hole_Values v;
        int holes, circles;
        const char* label;      // null: no label
        float label_right;      // model units
        float near_x, near_y;   // point 2 of the first hole
        float far_x, far_y;     // point 4 of the first hole
    };
    // Takes count and spacing first, for readable rows, and puts them into the order the structure
    // needs: size, its text, spacing, count.
    const auto values = [](int count, float spacing, float size, const char* size_text, bool holes, bool buttons,
                           int direction, int label) {
        return Button_Hole_Values{size, size_text, spacing, count, holes, buttons, direction, label};
    };
    // A centred slot reaches half the size plus 1000 to each side, so size 20 gives 10000 + 1000 =
    // 11000. The other directions run from 2000 on one side of the button point to the full size
    // on the other, which is why size 0 still has a near end at 2000 but a far end at 0.
    const Case cases[] = {
        {"three centred vertical", values(3, 10, 20, "20", true, true, 3, 2), 3, 3, "20m/m釦ネムリ穴", 10000, 0, -11000,
         -1000, 11000},
        {"right long", values(1, 8.5f, 15, "15", true, true, 1, 3), 1, 1, "15m/m釦ハト目穴", 10000, -2000, 0, 15000,
         -1000},
        {"vertical top", values(1, 8.5f, 15, "15", true, true, 4, 3), 1, 1, "15m/m釦ハト目穴", 10000, 0, -2000, -1000,
         15000},
        {"vertical bottom", values(1, 8.5f, 15, "15", true, true, 5, 3), 1, 1, "15m/m釦ハト目穴", 10000, 0, 2000,
         -1000, -15000},
        {"buttons only keep the kind's width", values(1, 8.5f, 15, "15", false, true, 2, 2), 0, 1, "15m/m釦", 10000},
        {"holes only without a hole", values(1, 8.5f, 15, "15", true, false, 6, 3), 0, 0, "15m/m釦", -7000},
        {"no label", values(3, 8.5f, 15, "15", true, true, 2, 1), 3, 3, nullptr, 0, 2000, 0, -15000, -1000},
        {"no label, holes only", values(3, 8.5f, 15, "15", true, false, 2, 1), 3, 0, nullptr, 0, 2000, 0, -15000,
         -1000},
        {"label kind 4 names its own text", values(1, 8.5f, 15, "15", true, true, 2, 4), 1, 1, "15m/m釦ネムリ鳩目穴",
         18000, 2000, 0, -15000, -1000},
        {"label kind 5 names its own text", values(1, 8.5f, 15, "15", true, true, 2, 5), 1, 1, "15m/m釦流れハト目穴",
         18000, 2000, 0, -15000, -1000},
        {"the size as typed", values(1, 8.5f, 15, "15 ", true, true, 2, 3), 1, 1, "15 m/m釦ハト目穴", 10000, 2000, 0,
         -15000, -1000},
        {"size 0", values(1, 8.5f, 0, "0", true, true, 2, 3), 1, 1, "0m/m釦ハト目穴", 10000, 2000, 0, 0, -1000},
        {"no marks", values(0, 8.5f, 15, "15", true, true, 2, 3), 0, 0, "15m/m釦ハト目穴", 10000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<Panel_Line> lines = Button_Hole_Lines(c.v);
        const int n = c.holes + c.circles + (c.label ? 1 : 0);
        ASSERT_EQ(static_cast<int>(lines.size()), n);
        for (int i = 0; i < c.holes; ++i) {
            ASSERT_EQ(lines[i].x.size(), 12u);
            // The first point of hole i is its button point, so spacing 10 puts the holes at y =
            // 0, 10 and 20 cm.
            EXPECT_FLOAT_EQ(lines[i].y[0], static_cast<float>(i) * c.v.spacing);
        }
        for (int i = c.holes; i < c.holes + c.circles; ++i) {
            ASSERT_EQ(lines[i].x.size(), 30u);
            EXPECT_NEAR(lines[i].y[29], (i - c.holes) * c.v.spacing, 1e-5);
            // Size is a diameter in millimetres and x is in centimetres, so dividing by 20 gives
            // the radius: 15 becomes 0.75.
            EXPECT_NEAR(lines[i].x[0], c.v.size / 20, 1e-5);
        }
        for (int i = 0; i < c.holes + c.circles; ++i) EXPECT_EQ(lines[i].attr[2], 10);
        if (c.holes > 0) {
            EXPECT_NEAR(lines[0].x[1] * Cm, c.near_x, 1);
            EXPECT_NEAR(lines[0].y[1] * Cm, c.near_y, 1);
            EXPECT_NEAR(lines[0].x[3] * Cm, c.far_x, 1);
            EXPECT_NEAR(lines[0].y[3] * Cm, c.far_y, 1);
        }
        if (c.label) {
            // The label can be read with back() because it follows all holes and circles.
            EXPECT_EQ(lines.back().text, c.label);
            EXPECT_EQ(lines.back().attr[2], 98);
            EXPECT_NEAR(lines.back().x[1] * Cm, c.label_right, 1);
            EXPECT_NEAR(lines.back().y[0] * Cm, -(c.v.size / 20 + 0.2f) * Cm, 1);
        }
    }
}

// Three marks of size 20 at spacing 10: slots from -1.1 to 1.1 cm about each button point.
TEST(Button_Hole_Lines_Test, ThreeCentredHolesSpanTheirSlots) {
    const std::vector<Panel_Line> lines = Button_Hole_Lines(Button_Hole_Values{20, "20", 10, 3, true, true, 3, 2});
    // Button point j lies at j * 100000 and its slot reaches 11000 to each side, so the second
    // runs from 89000 to 111000.
    const float spans[][2] = {{-11000, 11000}, {89000, 111000}, {189000, 211000}};
    for (int j = 0; j < 3; ++j) {
        EXPECT_NEAR(lines[j].y[2] * Cm, spans[j][0], 1);
        EXPECT_NEAR(lines[j].y[3] * Cm, spans[j][1], 1);
        // Index 7 of 28 steps is a quarter turn, so x is back at 0 and y is one radius, 10000,
        // past the centre. The centre itself is the slot's lower bound plus 11000.
        EXPECT_NEAR(lines[3 + j].x[7] * Cm, 0, 1);
        EXPECT_NEAR(lines[3 + j].y[7] * Cm, spans[j][0] + 11000 + 10000, 1);  // quarter turn: bottom of the circle
    }
}

class Button_Hole_Page : public Hand_Drafting_Test {
protected:
    void SetUp() override {
        Hand_Drafting_Test::SetUp();
        Cur_Layer = 1;
        Line_Count[1] = 0;
        Put_Line(1, {{0, 0}, {100000, 0}});
        Line_Group[1][1] = 1234501;
    }
    // The sewing-marks palette's button-hole cell, pressed as the user presses it.
    class Form袖& Open_From_Palette() {
        form->Pic8.BorderStyle(0);
        // The box is sized and scaled to 26 by 2 cells. Taking the press as pixels of 15 twips, a
        // cell is 20 wide and (510, 30) falls at 25.5 and 1.5, the middle of the last cell in the
        // second row.
        form->Pic8.Move(0, 0, 26 * 20 * 15, 2 * 20 * 15);
        form->Pic8.Scale(0, 0, 26, 2);
        platform::Simulate::Mouse_Down(form->Pic8, 510, 30);
        platform::Simulate::Mouse_Up(form->Pic8, 510, 30);
        return Form袖();
    }
    static void Run(class Form袖& panel) {
        platform::Simulate::Mouse_Down(panel.Img_ボタン実行, 3, 3);
        platform::Simulate::Mouse_Up(panel.Img_ボタン実行, 3, 3);
    }
};

// The page refuses a box by the name it shows for it: the label left of the drop box, the
// hole size's "Size" written over its box on the page's picture.
TEST_F(Button_Hole_Page, ARefusalNamesTheBoxAsThePageDoes) {
    class Form袖& panel = Open_From_Palette();
    const platform::Label& drop = panel.Lbl_下がり;
    // These two checks prove that the label really stands beside the box: it ends before the box
    // begins, and their tops differ by less than the height of the box. Only then is its caption a
    // fair name to expect in the message.
    ASSERT_LE(drop.Left() + drop.Width(), panel.Com下がり.Left());
    ASSERT_LT(std::abs(drop.Top() - panel.Com下がり.Top()), panel.Com下がり.Height());
    const struct {
        platform::ComboBox* box;
        std::string name;
    } cases[] = {{&panel.Com下がり, drop.Caption()}, {&panel.c穴Size, "Size"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The page stays open after a refusal, so the box gets its own text back; otherwise the
        // next case would meet two bad boxes.
        const std::string own = c.box->Text();
        c.box->Text("abc");
        platform::Dialog_Script::Clear();
        // The answer has to be queued before the run, since the message appears in the middle of
        // it.
        platform::Dialog_Script::Answer_Message(platform::vbOK);
        Run(panel);
        ASSERT_EQ(platform::Dialog_Script::Shown().size(), 1u);
        EXPECT_EQ(platform::Dialog_Script::Shown()[0].prompt, "        " + c.name + " には数値を入力して下さい。");
        platform::Dialog_Script::Clear();
        c.box->Text(own);
    }
}

TEST_F(Button_Hole_Page, TheRunHandsTheGroupOverByItsFirstButtonPoint) {
    struct Case {
        bool along_line;
        const char* drop;
        Tool_Mode_Id mode;
        float button_drop;
    };
    for (const Case& c : {Case{false, "0", Mode_Place_Piece, 0}, Case{true, "2.0", Mode_Place_Piece2, 2},
                          Case{true, "0.5", Mode_Place_Piece2, 0.5f}}) {
        SCOPED_TRACE(c.drop);
        class Form袖& panel = Open_From_Palette();
        EXPECT_FALSE(form->Enabled());
        panel.Check配置.Value(c.along_line ? platform::vbChecked : platform::vbUnchecked);
        panel.Com下がり.Text(c.drop);
        // Planted values. The 999 must survive, which shows that this hand-over sets Sel_Count but
        // leaves the first list entry alone, while the grips and Drag_Count must be cleared.
        Sel_List[1] = 999;
        Grip_X = Grip_Y = 5;
        Drag_Count = 7;
        Run(panel);
        EXPECT_FALSE(platform::Forms::Loaded<class Form袖>());
        EXPECT_TRUE(form->Enabled());
        EXPECT_EQ(Sel_Count, 3);
        EXPECT_EQ(Sel_List[1], 999);
        EXPECT_EQ(Grip_X, 0);
        EXPECT_EQ(Grip_Y, 0);
        EXPECT_EQ(Drag_Count, 0);
        EXPECT_EQ(Placing, -1);
        EXPECT_EQ(Tool_Mode, c.mode);
        EXPECT_FLOAT_EQ(Button_Drop, c.button_drop);
        EXPECT_EQ(Cmd_Name, "Grup移動");
        EXPECT_EQ(Tool_Name, "ボタン穴");
        for (int i = 1; i <= 3; ++i) {
            EXPECT_EQ(Piece_Attr[i][0], 7);
            EXPECT_EQ(Piece_Attr[i][2], i == 3 ? 98 : 10);
            EXPECT_EQ(Piece_Group[i], 0);
        }
        EXPECT_EQ(Piece_Name[3], "15m/m釦ハト目穴");
        Tool_Mode = Mode_Idle;
    }
}

// The table of button points holds twenty marks: a larger count is cut to 20 (the box shows
// it), a negative one draws no mark.
TEST_F(Button_Hole_Page, TheCountIsBoundToTwentyMarks) {
    struct Case {
        const char* typed;
        const char* shown;
        int lines;
    };
    // 41 lines are 20 holes, 20 circles and the label. 2.5 is rounded half to even, so it gives 2
    // + 2 + 1 = 5 lines while the box keeps what was typed. Only a count that is cut down is
    // written back to the box.
    for (const Case& c : {Case{"99999", "20", 41}, Case{"25", "20", 41}, Case{"20", "20", 41}, Case{"2.5", "2.5", 5},
                          Case{"-99999", "-99999", 1}}) {
        SCOPED_TRACE(c.typed);
        class Form袖& panel = Open_From_Palette();
        panel.c個数.Text(c.typed);
        Run(panel);
        EXPECT_EQ(panel.c個数.Text(), c.shown);
        EXPECT_EQ(Sel_Count, c.lines);
        // The default spacing is 8.5 cm, so the twentieth hole starts 19 spacings from the first,
        // at 1615000.
        if (c.lines == 41) EXPECT_NEAR(Piece_Y[20][1], 19 * 85000, 1);
        Tool_Mode = Mode_Idle;
    }
}

// From the palette to the group laid along the line 2 cm from its nearer end, joining the
// line's part; at a point, the group lands on the captured point.
TEST_F(Button_Hole_Page, TheGroupIsPlacedAlongTheLineOrOnThePoint) {
    class Form袖& panel = Open_From_Palette();
    panel.Check配置.Value(platform::vbChecked);
    panel.Com下がり.ListIndex(16);
    ASSERT_EQ(panel.Com下がり.Text(), "2.0");
    Run(panel);
    for (int k = 0; k < 4; ++k) gestures->Move(1000, 1000, 0);
    // The click lies close to the end at (0, 0), so the drop of 2 cm is measured from there and
    // the button point lands at x = 20000.
    gestures->Click(1000, 1000);
    ASSERT_EQ(Line_Count[1], 4);
    // The group is turned a quarter to stand across the line: a drafted point (x, y) lands at
    // (20000 + y, -x). The near end (2000, 0) becomes (20000, -2000), and the label's corner
    // (-22000, -9500) becomes (10500, 22000).
    Expect_Points(2, {{20000, 0}, {20000, -2000}, {19000, -2000}, {19000, 15000}, {21000, 15000}, {21000, -2000},
                      {20000, -2000}, {20000, 15000}, {20000, 0}, {17000, 0}, {23000, 0}, {20000, 0}},
                  1);
    EXPECT_NEAR(Line_X[1][3][30], 20000, 1);
    EXPECT_NEAR(Line_Y[1][3][30], 0, 1);
    EXPECT_NEAR(Line_X[1][4][1], 10500, 1);
    EXPECT_NEAR(Line_Y[1][4][1], 22000, 1);
    // rfind with position 0 tests only the beginning of the name, so anything after the label's
    // text is allowed.
    EXPECT_EQ(Line_Name[1][4].rfind("15m/m釦ハト目穴", 0), 0u);
    for (int i = 2; i <= 4; ++i) EXPECT_EQ(Line_Group[1][i], 1234501);
    EXPECT_EQ(Tool_Mode, Mode_Idle);

    // Setting the count back to 1 drops the placed group and keeps the base line for the second
    // run. That run places on the line's end without turning, so the near end stays on the X side
    // at 102000.
    Line_Count[1] = 1;
    Run(Open_From_Palette());
    for (int k = 0; k < 4; ++k) gestures->Move(100500, 500, 0);
    gestures->Click(100500, 500);
    ASSERT_EQ(Line_Count[1], 4);
    EXPECT_NEAR(Line_X[1][2][1], 100000, 1);
    EXPECT_NEAR(Line_Y[1][2][1], 0, 1);
    EXPECT_NEAR(Line_X[1][2][2], 102000, 1);
    for (int i = 2; i <= 4; ++i) EXPECT_EQ(Line_Group[1][i], 1234501);
}

}  // namespace
