// The waistband page: the band's lines for each opening and option, and the run from the two
// waist-line picks through the run buttons to the placing click.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/modes.h"
#include "app/tool_state.h"
#include "app/undo_steps.h"
#include "commands/measure_along.h"
#include "commands/placing.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "drafting/Form2.h"
#include "drafting/canvas/hand_drafting_fixture.h"
#include "garment/collar_fit.h"
#include "generators/autopanel/Form袖.h"
#include "generators/autopanel/Form袖_waistbands.h"
#include "platform/simulate.h"

namespace {

using Opening = Waistband_Opening;

// The page's load values with the button and the cut outline ticked, cut single.
Waistband_Page Load_Values() {
    // The loop, interfacing and stitching flags are not set here and keep their defaults. The 19
    // lines expected for the front opening show them off: 8 outline, 4 marks, button, hole, 4 cut
    // outline and 1 text.
    Waistband_Page p;
    p.width = 3.0f;
    p.extension = 3.0f;
    p.button = 1.5f;
    p.loop_width = 1.2f;
    p.loop_top = 0.5f;
    p.loop_front = 8.0f;
    p.loop_back = 8.0f;
    p.top_allowance = 1.2f;
    p.bottom_allowance = 1.0f;
    p.stitch = 0.15f;
    p.with_button = true;
    p.with_cut_outline = true;
    return p;
}

// The size check stops this helper before it indexes past the end of either list. An ASSERT in a
// helper returns from the helper only, so the calling test runs on to its next check. Point
// numbers in the messages count from 1.
void Expect_Line(const Waistband_Line& l, const Pairs& points, const char* what) {
    ASSERT_EQ(l.x.size(), points.size()) << what;
    for (std::size_t k = 0; k < points.size(); ++k) {
        EXPECT_NEAR(l.x[k], points[k].first, 1e-4) << what << " point " << k + 1;
        EXPECT_NEAR(l.y[k], points[k].second, 1e-4) << what << " point " << k + 1;
    }
}

// The kind tells the special lines apart: 10 for the button, 98 for a centre text and 0 for the
// rest checked here.
void Expect_Attr(const Waistband_Line& l, int colour, int style, int kind, int state, const char* what) {
    EXPECT_EQ(l.colour, colour) << what;
    EXPECT_EQ(l.style, style) << what;
    EXPECT_EQ(l.kind, kind) << what;
    EXPECT_EQ(l.state, state) << what;
}

// B = 18, F = 17 with the load values: outline 0..7, marks 8..11, button 12, hole 13, cut
// outline 14..17, then the centre texts.
TEST(Waistband_Lines, EachOpeningOrdersItsSectionsMarksButtonAndTexts) {
    struct Text {
        const char* text;
        float x;
    };
    struct Case {
        Opening opening;
        std::size_t count;
        // Running right-hand ends of the five bottom sections, the last being T = 2 * (18 + 17) +
        // 3 = 73. The front opening adds F, B, B, F and the extension: 17, 35, 53, 70, 73. The
        // side opening puts the extension first, and the back opening starts with B.
        float ends[5];
        // The button sits in the middle of the extension, 70 to 73 giving 71.5 and 0 to 3 giving
        // 1.5, and the hole lies as far from the other end. The slot limits are its lower and
        // higher x, whichever way it is drawn.
        float button_x, hole_x, slot_from, slot_to;
        std::vector<Text> texts;
    };
    const Case cases[] = {
        {Opening::Front, 19, {17, 35, 53, 70, 73}, 71.5f, 1.5f, 1.3f, 3.0f, {{"CB", 35}}},
        {Opening::Side, 20, {3, 21, 39, 56, 73}, 1.5f, 71.5f, 70.0f, 71.7f, {{"CB", 21}, {"CF", 56}}},
        {Opening::Back, 19, {18, 35, 52, 70, 73}, 71.5f, 1.5f, 1.3f, 3.0f, {{"CF", 35}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.opening));
        const auto lines = Waistband_Lines(Load_Values(), 18, 17, c.opening);
        // A wrong count has to end the test here, since the checks below index the lines by fixed
        // positions.
        ASSERT_EQ(lines.size(), c.count);
        Expect_Line(lines[0], {{0, 0}, {0, 3}}, "end at x = 0");
        float from = 0;
        for (int k = 0; k < 5; ++k) {
            Expect_Line(lines[1 + k], {{from, 3}, {c.ends[k], 3}}, "bottom edge");
            from = c.ends[k];
        }
        Expect_Line(lines[6], {{73, 0}, {73, 3}}, "end at x = T");
        Expect_Line(lines[7], {{73, 0}, {0, 0}}, "top edge");
        for (int k = 0; k < 8; ++k) Expect_Attr(lines[k], 15, 0, 0, 0, "outline");
        // Only the first four section ends carry a mark; the fifth is T, where the end line
        // already stands. A mark runs from the top allowance above the band, -1.2, to the bottom
        // allowance below it, 3 + 1 = 4.
        for (int k = 0; k < 4; ++k) {
            Expect_Line(lines[8 + k], {{c.ends[k], -1.2f}, {c.ends[k], 4.0f}}, "mark");
            Expect_Attr(lines[8 + k], 7, 0, 0, 2, "mark");
        }
        const Waistband_Line& button = lines[12];
        // The circle is 28 steps, so 29 points with the last repeating the first exactly, and
        // point 30 is the centre. A quarter turn is therefore 7 steps, index 7, and the radius is
        // half the button size, 0.75.
        ASSERT_EQ(button.x.size(), 30u);
        EXPECT_NEAR(button.x[0], c.button_x + 0.75f, 1e-4);
        EXPECT_NEAR(button.y[7], 1.5f + 0.75f, 1e-4);  // a quarter turn on
        EXPECT_EQ(button.x[28], button.x[0]);
        EXPECT_EQ(button.y[28], button.y[0]);
        EXPECT_NEAR(button.x[29], c.button_x, 1e-4);
        EXPECT_NEAR(button.y[29], 1.5f, 1e-4);
        Expect_Attr(button, 7, 0, 10, 0, "button");
        const Waistband_Line& hole = lines[13];
        ASSERT_EQ(hole.x.size(), 12u);
        EXPECT_NEAR(hole.x[0], c.hole_x, 1e-4);
        // The slot is drawn to the right for the front and back openings and to the left for the
        // side opening, so the two x values are put in order before they are compared.
        EXPECT_NEAR(std::min(hole.x[2], hole.x[3]), c.slot_from, 1e-4);
        EXPECT_NEAR(std::max(hole.x[2], hole.x[3]), c.slot_to, 1e-4);
        Expect_Attr(hole, 7, 0, 0, 1, "hole");
        Expect_Line(lines[14], {{-1, -1.2f}, {-1, 4}}, "cut outline 1");
        Expect_Line(lines[16], {{74, 4}, {74, -1.2f}}, "cut outline 3");
        Expect_Attr(lines[15], 14, 0, 0, 2, "cut outline");
        for (std::size_t t = 0; t < c.texts.size(); ++t) {
            const Waistband_Line& box = lines[18 + t];
            const float x = c.texts[t].x;
            // The text's box is one unit square about the section joint, at half the band's width:
            // y from 1 to 2 around 1.5. Its sixth point repeats the starting corner.
            Expect_Line(box, {{x - 0.5f, 2}, {x + 0.5f, 2}, {x + 0.5f, 1}, {x - 0.5f, 1}, {x - 0.5f, 2}, {x - 0.5f, 2}},
                        c.texts[t].text);
            EXPECT_EQ(box.text, c.texts[t].text);
            Expect_Attr(box, 7, 0, 98, 2, "text");
        }
        for (std::size_t k = 0; k < 18; ++k) EXPECT_EQ(lines[k].text, "") << k;
    }
}

// The hole is one unbroken line of 12 points: out along the centre line, round the slot 0.1 to
// each side, back to the hole's point, then the bar 0.2 up and down. The order matters, as the
// points are compared one by one.
TEST(Waistband_Lines, TheHoleIsASlotWithItsCentreLineAndABar) {
    const auto lines = Waistband_Lines(Load_Values(), 18, 17, Opening::Front);
    Expect_Line(lines[13],
                {{1.5f, 1.5f}, {3.0f, 1.5f}, {3.0f, 1.4f}, {1.3f, 1.4f}, {1.3f, 1.6f}, {3.0f, 1.6f}, {3.0f, 1.5f},
                 {1.3f, 1.5f}, {1.5f, 1.5f}, {1.5f, 1.7f}, {1.5f, 1.3f}, {1.5f, 1.5f}},
                "front hole");
    // The side opening's hole is the front one mirrored about the band's middle, x becoming 73 -
    // x: 1.5 gives 71.5, 3.0 gives 70.0 and 1.3 gives 71.7.
    const auto side = Waistband_Lines(Load_Values(), 18, 17, Opening::Side);
    Expect_Line(side[13],
                {{71.5f, 1.5f}, {70.0f, 1.5f}, {70.0f, 1.4f}, {71.7f, 1.4f}, {71.7f, 1.6f}, {70.0f, 1.6f},
                 {70.0f, 1.5f}, {71.7f, 1.5f}, {71.5f, 1.5f}, {71.5f, 1.7f}, {71.5f, 1.3f}, {71.5f, 1.5f}},
                "side hole");
}

// The loops, the interfacing and the stitching come between the hole and the texts in that
// order; the cut outline is left out here so that they follow the hole directly.
TEST(Waistband_Lines, LoopsInterfacingAndStitchingFollowTheOpening) {
    // The front loops' distance (LFX) set apart from the back loops' (LBX 8) shows which
    // centre each loop keeps its distance from.
    struct Case {
        Opening opening;
        float loop_front;
        // Each value is a loop's right edge; the left is 1.2 less. A loop before a centre ends at
        // centre - distance, one after it at centre + distance + 1.2. For the front opening with
        // LFX 9, the front loops give 0 + 9 + 1.2 = 10.2 and 70 - 9 = 61, while those around CB at
        // 35 stay at 27 and 44.2. The loop on CB itself ends at 35 + 0.6; the back opening has
        // none there, so it lists four.
        std::vector<float> loop_edges;
        std::vector<float> interfacing;
    };
    const Case cases[] = {
        {Opening::Front, 8, {9.2f, 27.0f, 35.6f, 44.2f, 62.0f}, {14.5f, 14.1f, 13.7f}},
        {Opening::Front, 9, {10.2f, 27.0f, 35.6f, 44.2f, 61.0f}, {14.5f, 14.1f, 13.7f}},
        {Opening::Side, 9, {13.0f, 21.6f, 30.2f, 47.0f, 66.2f}, {14.5f, 14.15f}},
        {Opening::Back, 8, {9.2f, 27.0f, 44.2f, 62.0f}, {14.5f, 14.15f}},
        {Opening::Back, 9, {9.2f, 26.0f, 45.2f, 62.0f}, {14.5f, 14.15f}},
    };
    Waistband_Page p = Load_Values();
    p.with_cut_outline = false;
    p.with_loops = p.with_interfacing = p.with_stitching = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.opening)) + " LFX " + std::to_string(c.loop_front));
        p.loop_front = c.loop_front;
        const auto lines = Waistband_Lines(p, 18, 17, c.opening);
        // The 8 outline lines, 4 marks, button and hole fill 0 to 13, so the first loop is at 14.
        // From here the index moves on by one for each line checked.
        std::size_t i = 14;
        for (float r : c.loop_edges) {
            Expect_Line(lines[i], {{r, 3}, {r, 0.5f}, {r - 1.2f, 0.5f}, {r - 1.2f, 3}}, "loop");
            Expect_Attr(lines[i++], 7, 0, 0, 2, "loop");
        }
        for (float x : c.interfacing) {
            // The interfacing lines slant at 45 degrees: the height from -1.2 to 4 is 5.2, and x
            // falls by the same amount.
            Expect_Line(lines[i], {{x, -1.2f}, {x - 5.2f, 4}}, "interfacing");
            Expect_Attr(lines[i++], 7, 0, 0, 2, "interfacing");
        }
        // The stitching keeps 0.15 inside the edges: 73 - 0.15 = 72.85 at the end and 3 - 0.15 =
        // 2.85 at the bottom.
        Expect_Line(lines[i], {{66, 0.15f}, {72.85f, 0.15f}, {72.85f, 2.85f}, {62.85f, 2.85f}}, "stitching at T");
        Expect_Attr(lines[i++], 7, 2, 0, 2, "stitching");
        Expect_Line(lines[i], {{5, 0.15f}, {0.15f, 0.15f}, {0.15f, 2.85f}, {6.15f, 2.85f}}, "stitching at 0");
        Expect_Attr(lines[i++], 7, 2, 0, 2, "stitching");
        // A text found at the next index shows that no further line came between the stitching and
        // the texts.
        EXPECT_EQ(lines[i].kind, 98);
    }
}

TEST(Waistband_Lines, LineCountsRunFromNothingTickedToEverything) {
    struct Case {
        Opening opening;
        // The fewest are the 8 outline lines, 4 marks and the texts, two for the side opening and
        // one otherwise. The most add button and hole, 4 cut lines, the loops, the interfacing and
        // 2 stitching lines: front 13 + 2 + 4 + 5 + 3 + 2 = 29, back 13 + 2 + 4 + 4 + 2 + 2 = 27.
        std::size_t fewest, most;
    };
    for (const Case& c : {Case{Opening::Front, 13, 29}, Case{Opening::Side, 14, 29}, Case{Opening::Back, 13, 27}}) {
        Waistband_Page p = Load_Values();
        p.with_button = p.with_cut_outline = false;
        EXPECT_EQ(Waistband_Lines(p, 18, 17, c.opening).size(), c.fewest);
        p.with_button = p.with_cut_outline = p.with_loops = p.with_interfacing = p.with_stitching = true;
        const auto lines = Waistband_Lines(p, 18, 17, c.opening);
        EXPECT_EQ(lines.size(), c.most);
        for (const auto& l : lines) EXPECT_LE(l.x.size(), 33u);
    }
}

// No picks: half waists of 0 give sections of length 0, nothing fails.
TEST(Waistband_Lines, HalfWaistsOfNothingGiveEmptySections) {
    const auto lines = Waistband_Lines(Load_Values(), 0, 0, Opening::Front);
    ASSERT_EQ(lines.size(), 19u);
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(lines[k].x[1], 0) << k;
    // Only the extension is left, so T = 2 * (0 + 0) + 3 = 3.
    EXPECT_EQ(lines[5].x[1], 3);
}

// Drives the page through its own controls. Lengths cross from model units to page units at 10,000
// to one, so a waist line of 180,000 becomes a half waist of 18.
class Waistband_Run : public Hand_Drafting_Test {
protected:
    void SetUp() override {
        Hand_Drafting_Test::SetUp();
        gestures->Set_Up(0.0005f, 0, 0);  // 2,000 model units a pixel, (1,000,000, 1,000,000) at pixel 500
        Cur_Layer = 1;
    }
    // The panel opened as the two picks open it, with the half waists already measured.
    class Form袖& Opened(float back, float front) {
        // The tool name and both lengths are set before the panel is first asked for, so they are
        // in place when it loads. The word class is needed in the declarations because a function
        // of the same name, which returns the panel, hides the type.
        Tool_Name = "ベルト";
        Gen_Len1 = back;
        Gen_Len2 = front;
        class Form袖& panel = Form袖();
        panel.Show(platform::vbModeless);
        return panel;
    }
    static void Press_And_Release(platform::Image& button) {
        platform::Simulate::Mouse_Down(button, 5, 5);
        // The pressed look is checked before the release, because a run that succeeds unloads the
        // panel the button belongs to.
        EXPECT_EQ(button.BorderStyle(), 1);
        platform::Simulate::Mouse_Up(button, 5, 5);
    }
};

TEST_F(Waistband_Run, TwoWaistLinesAndRunButtonTwoGiveABandPlacedAsOneStep) {
    // With the layer emptied, the two waist lines are 1 and 2, and the band's 19 lines become 3 to
    // 21.
    Line_Count[1] = 0;
    Put_Line(1, {{0, 0}, {180000, 0}});
    Put_Line(2, {{0, 100000}, {170000, 100000}});
    Menu_Row(form->PicMenu5, 5);
    EXPECT_EQ(Tool_Mode, Mode_Auto_Generator);
    EXPECT_EQ(Tool_Name, "ベルト");
    // The first pick gives the back half waist and the second the front. The second also opens the
    // panel, which disables the main form until the run is done.
    gestures->Click(90000, 0);
    gestures->Click(90000, 100000);
    ASSERT_TRUE(platform::Forms::Loaded<class Form袖>());
    class Form袖& panel = Form袖();
    EXPECT_TRUE(panel.Visible());
    EXPECT_FALSE(form->Enabled());
    EXPECT_EQ(panel.Frm_ベルト.Left(), 0);

    Press_And_Release(panel.Img_ベルト実行2);
    EXPECT_FALSE(platform::Forms::Loaded<class Form袖>());
    EXPECT_TRUE(form->Enabled());
    EXPECT_FLOAT_EQ(Gen_Len1, 18);
    EXPECT_FLOAT_EQ(Gen_Len2, 17);
    EXPECT_EQ(Tool_Mode, Mode_Place_Piece);
    EXPECT_EQ(Cmd_Name, "一括_赤色表示しない");
    EXPECT_EQ(Placing, -1);
    EXPECT_EQ(Tool_Name, "ベルト2");
    // The grip is the middle of the cut outline: x from -1 to 74 gives 36.5, and y from -1.2 to 4
    // gives 1.4, each times 10,000.
    EXPECT_NEAR(Grip_X, 365000, 1);
    EXPECT_NEAR(Grip_Y, 14000, 1);
    ASSERT_EQ(Sel_Count, 19);
    EXPECT_EQ(Sel_List[1], 3);
    EXPECT_EQ(Sel_List[19], 21);
    EXPECT_EQ(Piece_Name[19], "CB");
    EXPECT_EQ(Piece_Name[1], "        ");
    for (int i = 1; i <= 19; ++i) EXPECT_EQ(Piece_Group[i], 0) << i;

    for (int k = 0; k < 4; ++k) gestures->Move(1000000, 1000000, 0);
    gestures->Click(1000000, 1000000);
    ASSERT_EQ(Line_Count[1], 21);
    EXPECT_EQ(Tool_Mode, 0);
    // Placing moves the band by click minus grip: 1,000,000 - 365,000 = 635,000 and 1,000,000 -
    // 14,000 = 986,000. The cut outline's first line starts 10,000 further left, at 625,000.
    Expect_Points(3, {{635000, 986000}, {635000, 1016000}}, 1);
    Expect_Points(17, {{625000, 974000}, {625000, 1026000}}, 1);
    Expect_Points(19, {{1375000, 1026000}, {1375000, 974000}}, 1);
    EXPECT_EQ(Line_Attr[1][15][2], 10);  // the button
    // The pieces had group 0 while they were being placed; the click gives them one common group,
    // different from that of the first waist line.
    for (int i = 4; i <= 21; ++i) EXPECT_EQ(Line_Group[1][i], Line_Group[1][3]) << i;
    EXPECT_NE(Line_Group[1][3], Line_Group[1][1]);
    // A single step back has to take away all 19 lines and leave the two waist lines.
    Undo_Back();
    EXPECT_EQ(Line_Count[1], 2);
}

// Run button 1 cuts the band double: the marks and the cut outline reach the width higher.
// The chosen opening decides the procedure; a box that is not a number reads as 0.
TEST_F(Waistband_Run, RunButtonAndOpeningChooseTheBand) {
    struct Case {
        bool double_cut;
        platform::OptionButton Form袖::*opening;
        const char* width;
        // These are read from the 1-based piece tables: the end of the first bottom section, the
        // top of the first mark and the foot of the end line. Cut double, the mark starts at -(3 +
        // 1.2) * 10,000 = -42,000. An empty width counts as 0, so both cuts then give -12,000.
        float first_end, mark_top, end_height;
    };
    const Case cases[] = {
        {false, &Form袖::Option_前明き, "3.0", 170000, -12000, 30000},
        {true, &Form袖::Option_前明き, "3.0", 170000, -42000, 30000},
        {false, &Form袖::Option_脇明き, "3.0", 30000, -12000, 30000},
        {true, &Form袖::Option_後明き, "3.0", 180000, -42000, 30000},
        {false, &Form袖::Option_前明き, "", 170000, -12000, 0},
        {true, &Form袖::Option_前明き, "", 170000, -12000, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.double_cut ? "1 " : "2 ") + c.width);
        class Form袖& panel = Opened(180000, 170000);
        (panel.*c.opening).Value(true);
        panel.cベルト幅.Text(c.width);
        Press_And_Release(c.double_cut ? panel.Img_ベルト実行1 : panel.Img_ベルト実行2);
        EXPECT_EQ(Tool_Name, c.double_cut ? "ベルト1" : "ベルト2");
        EXPECT_FALSE(platform::Forms::Loaded<class Form袖>());
        EXPECT_NEAR(Piece_X[2][2], c.first_end, 1);
        EXPECT_NEAR(Piece_Y[1][2], c.end_height, 1);
        EXPECT_NEAR(Piece_Y[9][1], c.mark_top, 1);
        // The run leaves the band waiting to be placed, so the command and mode are cleared before
        // the next case opens the panel.
        Cmd_Reset();
        Tool_Mode = 0;
    }
    // Letters are no width: the page refuses them by the box's name and stays open.
    class Form袖& panel = Opened(180000, 170000);
    panel.cベルト幅.Text("abc");
    // Clearing first makes the count below cover this press alone. The answer is queued before the
    // press because the message comes up during it.
    platform::Dialog_Script::Clear();
    platform::Dialog_Script::Answer_Message(platform::vbOK);
    Press_And_Release(panel.Img_ベルト実行1);
    ASSERT_EQ(platform::Dialog_Script::Shown().size(), 1u);
    EXPECT_EQ(platform::Dialog_Script::Shown()[0].prompt, "        ベルト幅 には数値を入力して下さい。");
    EXPECT_TRUE(platform::Forms::Loaded<class Form袖>());
    // The button size is refused by the name the page's picture writes over its box.
    panel.cベルト幅.Text("3.0");
    // The width was made valid again just above, so the single message expected can only be about
    // the button size.
    panel.c釦.Text("abc");
    platform::Dialog_Script::Clear();
    platform::Dialog_Script::Answer_Message(platform::vbOK);
    Press_And_Release(panel.Img_ベルト実行1);
    ASSERT_EQ(platform::Dialog_Script::Shown().size(), 1u);
    EXPECT_EQ(platform::Dialog_Script::Shown()[0].prompt, "        釦サイズ には数値を入力して下さい。");
}

}  // namespace
