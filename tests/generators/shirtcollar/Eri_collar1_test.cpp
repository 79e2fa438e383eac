// Collar 1 of the automatic collar window: size classes and lists of the set-up, the staged
// store's registration, the drafting at the design texts, the lengthening loop and the
// failures that show the range message.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/tool_state.h"
#include "commands/measure_along.h"
#include "core/model/registers.h"
#include "eri_fixture.h"
#include "garment/collar_fit.h"
#include "platform/dialogs.h"
#include "render/font.h"

namespace {

// The tests compare the title whole, its leading blanks included.
const char* const Refusal_Title = "     < 上衿は作図できません >";
// The text shown when a redrafting fails on typed values; a neckline refused at the opening gets
// another text, which names the picked lengths.
const char* const Error_Text = "作図可能な範囲を超えた数値が入力されました。より小さい値を入力してください。";

// Window opens the collar on a given neckline; tests that call Eri() alone work on single methods
// without that opening.
class Eri_Collar1 : public Eri_Window {
protected:
    // Takes the two half necklines in centimetres and stores them in model units, 10000 to the
    // centimetre. They must be set before the activation, which reads them to choose the size
    // class and to draft. The neck is twice their sum, so 8 and 12 give 40 cm, an adult size.
    class Eri& Window(float back_cm, float front_cm) {
        Gen_Len1 = back_cm * 10000;
        Gen_Len2 = front_cm * 10000;
        class Eri& w = Eri();
        w.Show();
        platform::Simulate::Activate(w);
        return w;
    }
};

// The table holds both sides of the class limits: 28 is still a doll and 28.01 a child, 50 still
// has a size of its own and 50.01 falls into the general adult class.
TEST_F(Eri_Collar1, SizeClassesListsAndDefaultsFollowTheNeckMeasure) {
    const struct {
        float neck;
        const char* cls;
        const char* label;
        int bc_count, open_count, wing_count;
        const char* bc;  // box texts after the set-up (design texts for the adults)
        const char* wing;
        const char* open;
        float edge_dy;
    } cases[] = {
        {0, "人形_S", "0Cm", 36, 20, 41, "1.5", "2.0", "0.35", 0.1f},
        {20, "人形_S", "20Cm", 36, 20, 41, "1.5", "2.0", "0.35", 0.1f},
        {28, "人形_L", "28Cm", 36, 20, 41, "3.0", "3.2", "0.5", -0.1f},
        {28.01f, "子供90", "28.01Cm", 121, 111, 147, "5.4", "5.8", "0.5", -0.2f},
        {35.5f, "子供130", "35.5Cm", 121, 111, 147, "6.5", "6.8", "0.8", -0.5f},
        {38.456f, "婦人L", "38.45Cm", 121, 111, 147, "7", "7.5", "2", 0},
        {40, "男子M", "40Cm", 121, 111, 147, "7", "7.5", "2", 0},
        {50, "男子4L", "50Cm", 121, 111, 147, "7", "7.5", "2", 0},
        {50.01f, "成人", "50.01Cm", 121, 111, 147, "7", "7.5", "2", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cls);
        // Each case needs a new window, because the adult classes leave the box texts as they find
        // them and would otherwise show those of the case before.
        platform::Forms::Unload<class Eri>();
        class Eri& w = Eri();
        Gen_Len1 = 0;
        // The whole half neck is put in the front length: 20 * 5000 is 100000 units or 10 cm, and
        // doubled it is the neck of 20.
        Gen_Len2 = c.neck * 5000;
        w.衿1_Set();
        w.衿1_Set();  // a second activation fills the lists anew, not twice
        EXPECT_EQ(Cmd_Name, c.cls);
        EXPECT_EQ(w.Lbl_Job.Caption(), c.cls);
        // The neck is cut to two decimals, not rounded: 38.456 shows as 38.45.
        EXPECT_EQ(w.Lbl_首囲.Caption(), c.label);
        EXPECT_EQ(w.c1_BC巾.ListCount(), c.bc_count);
        EXPECT_EQ(w.c1_開き巾.ListCount(), c.open_count);
        EXPECT_EQ(w.c1_羽巾.ListCount(), c.wing_count);
        EXPECT_EQ(w.c1_付け根角度.ListCount(), 81);
        EXPECT_EQ(w.c1_付け根角度.List(0), "40");
        EXPECT_EQ(w.c1_BC巾.Text(), c.bc);
        EXPECT_EQ(w.c1_羽巾.Text(), c.wing);
        EXPECT_EQ(w.c1_開き巾.Text(), c.open);
        EXPECT_EQ(w.c1_付け根角度.Text(), "95");
        EXPECT_FLOAT_EQ(w.C1_EdgePt1_DY, c.edge_dy);
    }
    // Doll lists start at 0.1 cm with their 0; child lists at 1 cm.
    class Eri& w = Eri();
    // The window is the one the last case left, so these are the lists of the general adult class.
    EXPECT_EQ(w.c1_開き巾.List(0), "1");
    EXPECT_EQ(w.c1_羽巾.List(1), "0.5");
    // An adult neck after a child one keeps the child's boxes and offset.
    Gen_Len2 = 30 * 5000;
    // The back length is still 0 from the loop, so 30 * 5000 makes a neck of 30 cm, a child size
    // that writes 5.4 into the box. The step to 45 cm then changes the class but neither the box
    // text nor the offset.
    w.衿1_Set();
    Gen_Len2 = 45 * 5000;
    w.衿1_Set();
    EXPECT_EQ(w.c1_BC巾.Text(), "5.4");
    EXPECT_FLOAT_EQ(w.C1_EdgePt1_DY, -0.2f);
}

TEST_F(Eri_Collar1, StagedRegistrationStoresTextsAndLinesAndResetsItsInputs) {
    class Eri& w = Eri();
    const struct {
        const char* text;
        std::int16_t colour, npts, curve, attr6;
        std::int16_t want_npts;
        std::int16_t want_attr[7];
    } cases[] = {
        {"A", 15, 2, -1, 0, 5, {7, 0, 98, 0, 0, 0, 0}},
        {"", 15, 2, -1, 0, 2, {15, 0, 0, 0, 0, 0, 0}},
        {"", 15, 5, -1, 0, 5, {15, 0, 0, 1, 0, 0, 0}},
        {"", 8, 4, -1, 0, 4, {8, 0, 0, 1, 2, 0, 0}},
        {"", 15, 4, -1, 3, 4, {11, 0, 0, 0, 2, 0, 3}},
    };
    // A text wins over everything else and is stored as a five-point box in colour 7, whatever
    // point count was set. Without one, a Stage_Curve of -1 lets the point count decide: 2 points
    // give flag 0 and 5 give 1. Colour 8 also puts 2 in slot 4, and a sixth attribute of 3 turns
    // the line to colour 11 with no curve flag.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.npts) + c.text);
        Str_Buf = c.text;
        Marker_X = 2, Marker_Y = 3;
        w.Stage_Group = 5;
        w.Eri_Colour = c.colour;
        w.Stage_Next_Npts = c.npts;
        w.Stage_Curve = c.curve;
        w.Stage_Next_Attr6 = c.attr6;
        w.Stage_Next_Label = "L";
        w.順路10_zoku登録();
        // All cases go into group 5, so the count after the call is the index of the entry just
        // added.
        const int a = w.Eri_Store_Count[5];
        EXPECT_EQ(w.Eri_Store_Npts[5][a], c.want_npts);
        for (int s = 0; s < 7; ++s) EXPECT_EQ(w.Eri_Store_Attr[5][a][s], c.want_attr[s]) << s;
        EXPECT_EQ(w.Stage_Name[5][a], c.text);
        EXPECT_EQ(w.Eri_Store_Text[5][a], "L");
        if (*c.text) {
            // The marker is one corner of the text's box, which is 1 wide and 0.5 high towards
            // smaller y. The fifth point repeats the first to close it.
            const float xs[] = {2, 3, 3, 2, 2}, ys[] = {3, 3, 2.5f, 2.5f, 3};
            for (int p = 1; p <= 5; ++p) {
                EXPECT_FLOAT_EQ(w.Eri_Store_X[5][a][p], xs[p - 1]);
                EXPECT_FLOAT_EQ(w.Eri_Store_Y[5][a][p], ys[p - 1]);
            }
        }
        // The inputs hold for one registration only. Falling back to colour 15, curve -1, zeros
        // and an empty text keeps one line's settings from leaking into the next.
        EXPECT_EQ(w.Eri_Colour, 15);
        EXPECT_EQ(w.Stage_Curve, -1);
        EXPECT_EQ(w.Stage_Next_Style, 0);
        EXPECT_EQ(w.Stage_Next_Attr4, 0);
        EXPECT_EQ(w.Stage_Next_Attr6, 0);
        EXPECT_EQ(Str_Buf, "");
    }
}

TEST_F(Eri_Collar1, PieceLinesAreRegisteredInCentimetres) {
    class Eri& w = Eri();
    Group_Id = "1234501";
    // A curve: control points 0..2; a straight line from the window's own points.
    w.Eri_Store_Count[2] = 0;
    // Slot 3 of the attributes selects the source: set, the line is taken from the control points,
    // which count from 0, so a Ctrl_Count of 2 gives three points stored as 1 to 3.
    w.Gen_Attr[3] = 1;
    Ctrl_Count = 2;
    Ctrl_X[0] = 1, Ctrl_X[1] = 2, Ctrl_X[2] = 3;
    Ctrl_Y[0] = Ctrl_Y[1] = Ctrl_Y[2] = 4;
    w.Line_Register_Eri();
    // The first registration has set the attributes back to 0, so this line is straight and comes
    // from Reg_X and Reg_Y, which count from 1.
    Ctrl_Count = 1;
    w.Reg_X[1] = 5, w.Reg_Y[1] = 6, w.Reg_X[2] = 7, w.Reg_Y[2] = 8;
    Str_Buf = "名";
    w.Line_Register_Eri();
    EXPECT_EQ(w.Eri_Store_Count[2], 2);
    EXPECT_EQ(Aux_Count[1], 3);
    // The coordinates go in as they are, 1 staying 1; the factor of 10000 belongs to the
    // hand-over.
    EXPECT_FLOAT_EQ(Piece_X[1][1], 1);
    EXPECT_FLOAT_EQ(Piece_X[1][3], 3);
    // Colour 15 is filled in by the registration, as the test sets none.
    EXPECT_EQ(Piece_Attr[1][0], 15);
    EXPECT_EQ(Piece_Attr[1][3], 1);
    EXPECT_FLOAT_EQ(Piece_Group[1], 1234501);
    EXPECT_EQ(Aux_Count[2], 2);
    EXPECT_FLOAT_EQ(Piece_X[2][2], 7);
    EXPECT_FLOAT_EQ(Piece_Y[2][2], 8);
    EXPECT_EQ(Piece_Attr[2][3], 0);
    EXPECT_EQ(Piece_Name[2], "名");
    EXPECT_EQ(Str_Buf, "");
    for (int s = 0; s < 7; ++s) EXPECT_EQ(w.Gen_Attr[s], 0);
}

TEST_F(Eri_Collar1, TheDesignTextsDraftTheCollarOfTheTable) {
    class Eri& w = Window(8, 12);
    EXPECT_EQ(w.Lbl_01_切り開き角.Caption(), " 9.6度");
    EXPECT_EQ(w.Lbl_01_切り開き量.Caption(), "約 11mm");
    EXPECT_EQ(w.Text6.Text(), "1.414286");
    EXPECT_NEAR(w.Guide_X[1][2], 8.16784f, 1e-4);  // P
    EXPECT_EQ(w.Guide_Count, 6);
    const struct {
        int group, line, npts;
        const char* label;
    } table[] = {
        {73, 1, 2, "台衿・CB線"},       {73, 2, 2, "台衿・後衿みつ"},    {74, 1, 4, "台衿・前衿みつ"},
        {73, 3, 2, "台衿・前中心線"},   {74, 2, 5, "台衿・前端のカーブ"}, {73, 4, 4, "地衿・前衿付け線"},
        {70, 1, 5, "地衿・後衿付け線"}, {73, 5, 2, "地衿・羽巾線"},      {73, 6, 2, "地衿・後中心線"},
        {73, 7, 5, "地衿・上カーブ"},
    };
    // The three counts add up to the table's ten lines, so no line is staged beyond those listed.
    EXPECT_EQ(w.Eri_Store_Count[70], 1);
    EXPECT_EQ(w.Eri_Store_Count[73], 7);
    EXPECT_EQ(w.Eri_Store_Count[74], 2);
    for (const auto& t : table) {
        SCOPED_TRACE(t.label);
        EXPECT_EQ(w.Eri_Store_Text[t.group][t.line], t.label);
        EXPECT_EQ(w.Eri_Store_Npts[t.group][t.line], t.npts);
        EXPECT_EQ(w.Eri_Store_Attr[t.group][t.line][0], 15);
        // The curve flag goes with the number of points: set for a line of more than two, clear
        // for a two-point one.
        EXPECT_EQ(w.Eri_Store_Attr[t.group][t.line][3], t.npts > 2 ? 1 : 0);
    }
    // The collar-point edge and the stand's front end, its last point 5 cm back.
    EXPECT_NEAR(w.Eri_Store_X[73][5][2], 21.8898f, 2e-4);
    EXPECT_NEAR(w.Eri_Store_Y[73][5][2], -5.2580f, 2e-4);
    const float n2x = w.Eri_Store_X[74][1][4], n2y = w.Eri_Store_Y[74][1][4];
    // The front-end curve must begin exactly where the front neckline ends, or the stand's outline
    // would have a gap.
    EXPECT_FLOAT_EQ(w.Eri_Store_X[74][2][1], n2x);
    EXPECT_NEAR(w.Eri_Store_X[74][2][5], n2x - 2.024991f - 5, 1e-5);
    EXPECT_NEAR(w.Eri_Store_Y[74][2][5], n2y - 5, 1e-5);
    // The outer edge runs on the outer side of the neck edge.
    for (int p = 1; p <= 4; ++p) EXPECT_LT(w.Eri_Store_Y[73][7][p], w.Eri_Store_Y[70][1][1]);

    // Handed over: groups ascending, point 0 left behind, model units, no group of their own.
    for (int i = 1; i <= 12; ++i) Piece_Group[i] = 4567801;
    platform::Simulate::Click(w.Command2);
    const int counts[] = {5, 2, 2, 2, 4, 2, 2, 5, 4, 5};
    ASSERT_EQ(Sel_Count, 10);
    for (int i = 1; i <= 10; ++i) {
        EXPECT_EQ(Aux_Count[i], counts[i - 1]) << i;
        EXPECT_EQ(Piece_Group[i], 0) << i;
    }
    EXPECT_NEAR(Piece_X[6][2], 218898, 2);
    EXPECT_NEAR(Piece_Y[6][2], -52580, 2);
}

TEST_F(Eri_Collar1, AnOpeningWidthOfZeroAndTheFrontButtons) {
    class Eri& w = Window(8, 12);
    w.c1_開き巾.Text("0");
    w.衿_1();
    // An opening of zero is drafted with a tiny angle of 0.01 degrees instead of none, while the
    // amount still shows as 0 mm.
    EXPECT_EQ(w.Lbl_01_切り開き角.Caption(), " 0.01度");
    EXPECT_EQ(w.Lbl_01_切り開き量.Caption(), "約 0mm");
    // U4 on the outer side although the chord is level.
    EXPECT_LT(w.Eri_Store_Y[73][7][4], 2 - 0.9f * 7.5f + 0.01f);
    // 前衿↑ drafts with a front neckline 1 cm longer; the user's adjustment outlives the user's
    // visit to another window.
    w.c1_開き巾.Text("2");
    w.衿_1();
    const float front_end = w.Eri_Store_X[74][1][4];
    platform::Simulate::Click(w.Command5);
    EXPECT_FLOAT_EQ(w.Neck_Front_Cm, 13);
    // The neckline is a curve, so a length 1 cm greater moves its end by only about 1 cm in x;
    // hence the wide tolerance.
    EXPECT_NEAR(w.Eri_Store_X[74][1][4] - front_end, 1, 0.1);
    // Two presses go from 13 through 12 to 11, past the picked length, so a reset to that length
    // would be noticed.
    platform::Simulate::Click(w.Command6);
    platform::Simulate::Click(w.Command6);
    EXPECT_FLOAT_EQ(w.Neck_Front_Cm, 11);
    // Coming back activates the window again. Reading the picked front length anew at that moment
    // would give 12 and lose the user's 11.
    platform::Simulate::Activate(*form);
    platform::Simulate::Activate(w);
    EXPECT_FLOAT_EQ(w.Neck_Front_Cm, 11);
}

TEST_F(Eri_Collar1, LengtheningMovesTheFirstPointWithinOneSharedBudget) {
    class Eri& w = Eri();
    const struct {
        const char* name;
        int counter;
        float target;
        float first_x;
        int counter_after;
    } cases[] = {
        {"long enough: kept", 0, 5, 0, 0},
        {"five passes", 0, 10.05f, -0.05f, 5},
        {"the budget ends it", 0, 100, -5.01f, 501},
        {"an exhausted budget allows one pass", 600, 20, -0.01f, 601},
    };
    // The line is 10 long and each pass moves its first point out by 0.01, so 10.05 takes five
    // passes. The counter is tested after a pass: from 0 it stops at 501, having moved 5.01, and
    // from 600 it still makes one. Lengthen does not reset the counter, so successive calls draw
    // on the same budget.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Ctrl_Count = 1;
        Ctrl_X[0] = 0, Ctrl_Y[0] = 0, Ctrl_X[1] = 10, Ctrl_Y[1] = 0;
        Curve_Len_Req = 1;
        // The curve is built once beforehand, so that Lengthen has a current curve to compare with
        // the target.
        w.Splin_Eri();
        Work_Idx = static_cast<std::int16_t>(c.counter);
        w.Lengthen(c.target);
        EXPECT_NEAR(Ctrl_X[0], c.first_x, 1e-4);
        EXPECT_EQ(Work_Idx, c.counter_after);
    }
}

// Necklines the collar cannot be drafted on are refused when the window opens: the message says
// the collar cannot be drafted and names the picked lengths, not an error of the program.
TEST_F(Eri_Collar1, NecklinesNoCollarFitsAreRefusedAtTheOpeningByTheirLengths) {
    const struct {
        const char* name;
        float back, front;
        const char* told;  // the lengths as the message gives them
    } cases[] = {
        {"a front neckline shorter than the opening width", 8, 0.3f, "後 8cm・前 0.3cm"},
        {"no back neckline", 0, 12, "後 0cm・前 12cm"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        platform::Dialog_Script::Clear();
        platform::Dialog_Script::Answer_Message(platform::vbContinue);
        // The first case makes a neck of 2 * (8 + 0.3) = 16.6 cm, a doll size whose opening text
        // is 0.35, just more than the front neckline of 0.3. The refusal comes from the activation
        // inside Window, before any box is touched.
        Window(c.back, c.front);
        ASSERT_EQ(platform::Dialog_Script::Shown().size(), 1u);
        const platform::Shown_Dialog& d = platform::Dialog_Script::Shown()[0];
        EXPECT_EQ(d.title, Refusal_Title);
        EXPECT_EQ(d.prompt, std::string("選んだ衿付け線（") + c.told +
                                "）からは上衿を作図できません。衿付け線を選び直してください。");
        platform::Forms::Unload<class Eri>();
        platform::Dialog_Script::Clear();
    }
}

TEST_F(Eri_Collar1, FailuresShowTheRangeMessageAndKeepTheLastDrafting) {
    const struct {
        const char* name;
        float back, front;
        const char* open;
    } cases[] = {
        {"opening width equal to the front neckline", 8, 12, "12"},
        {"opening width above it", 8, 12, "13"},
        {"a toolkit failure (no back neckline)", 0, 12, "2"},
    };
    // Adds up the staged lines of all groups, so that a drafting broken off halfway would show as
    // a changed total.
    const auto Staged = [](const class Eri& w) {
        int lines = 0;
        for (int g = 0; g <= 100; ++g) lines += w.Eri_Store_Count[g];
        return lines;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        platform::Dialog_Script::Clear();
        // More answers are scripted than one failure needs, because without a back neckline the
        // opening fails as well; the unused ones are cleared at the end of the case.
        for (int k = 0; k < 4; ++k) platform::Dialog_Script::Answer_Message(platform::vbContinue);
        class Eri& w = Window(c.back, c.front);  // without a back neckline its runs fail too
        // The messages of the opening are counted first, so that the check below sees exactly one
        // more for the redrafting.
        const std::size_t shown = platform::Dialog_Script::Shown().size();
        const std::string angle = w.Lbl_01_切り開き角.Caption();
        const std::string amount = w.Lbl_01_切り開き量.Caption();
        const int lines = Staged(w), guides = w.Guide_Count;
        // The opening is taken from a front neckline of 12, which leaves 0 in the first case and
        // -1 in the second; the third fails on its missing back neckline with an ordinary opening
        // of 2.
        w.c1_開き巾.Text(c.open);
        w.衿_1();
        ASSERT_EQ(platform::Dialog_Script::Shown().size(), shown + 1);
        const platform::Shown_Dialog& d = platform::Dialog_Script::Shown().back();
        EXPECT_EQ(d.title, Refusal_Title);
        EXPECT_EQ(d.prompt, Error_Text);
        EXPECT_EQ(d.style, 70);
        // The failed run must leave the lines, guides and captions of the last drafting together,
        // since the labels describe the collar still on the canvas.
        EXPECT_EQ(Staged(w), lines);
        EXPECT_EQ(w.Guide_Count, guides);
        EXPECT_EQ(w.Lbl_01_切り開き角.Caption(), angle);
        EXPECT_EQ(w.Lbl_01_切り開き量.Caption(), amount);
        EXPECT_EQ(w.Eri_Colour, 15);  // the staged display ran
        EXPECT_TRUE(w.Visible());
        platform::Forms::Unload<class Eri>();
        platform::Dialog_Script::Clear();
    }
}

}  // namespace
