// The fraction and numeric keypads and the input-strip keys of each screen layout, driven by
// presses: the box each key writes, the target box Input_Field, the strip's send, write,
// subtract and quit keys.
#include <gtest/gtest.h>

#include <string>

#include "app/menu_registers.h"
#include "app/modes.h"
#include "app/options.h"
#include "app/run_state.h"
#include "app/tool_state.h"
#include "commands/canvas_registers.h"
#include "input_strip_fixture.h"
#include "platform/screen.h"
#include "render/canvas.h"

namespace {

// Sets the target box and the box contents by hand, presses keys by cell number counted from 1,
// then reads back the text boxes, the info line and the global registers. Fixture helpers find the
// pads and turn a cell number and a row width into a press, so the same expectations serve both
// screen layouts. The registers are shared globals: a test sets the ones its keys read before it
// presses, and some tests press twice to see the second press build on the state left by the
// first.
constexpr int Keys_Per_Row = 3;
constexpr int Strip_Keys = 4;

using Keypads = Input_Strip_Test;

TEST_P(Keypads, FractionKeyReplacesTheFractionPart) {
    struct Case {
        const char* name;
        // 1 aims at Text1, 2 at Text2 and 3 at the degrees box, where a fraction key writes
        // nothing.
        int field;
        const char* upper;
        const char* lower;
        int key;   // cell number
        const char* upper_after;
        const char* lower_after;
    };
    // A key swaps the decimals and keeps the whole part: 12.7 with key 6 (.25) gives 12.25, and
    // the blank key 14 leaves 12. Results that are not negative carry a leading space. The sign
    // has to survive a whole part of zero, so -0.3 with key 13 (.5) gives -0.5. A lone minus in
    // the upper box takes the fraction even while the target is the lower box.
    const Case cases[] = {
        {"whole value", 1, "12", "", 6, " 12.25", ""},
        {"fraction replaced", 1, "12.7", "", 6, " 12.25", ""},
        {"empty box", 1, "", "", 6, " 0.25", ""},
        {"blank key", 1, "12.7", "", 14, " 12", ""},
        {"first key", 1, "3", "", 1, " 3.1", ""},
        {"last key", 1, "3", "", 15, " 3.75", ""},
        {"negative keeps its whole part", 1, "-12.3", "", 13, "-12.5", ""},
        {"negative below one", 1, "-0.3", "", 13, "-0.5", ""},
        {"lone minus", 1, "-", "", 15, "-0.75", ""},
        {"lone minus whatever the target", 2, "-", "4", 15, "-0.75", "4"},
        {"lower box", 2, "8", "3.3", 2, "8", " 3.6"},
        {"degrees box is no target", 3, "8", "3.3", 2, "8", "3.3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Input_Field = static_cast<std::int16_t>(c.field);
        f->Text1.Text(c.upper);
        f->Text2.Text(c.lower);
        Press_Cell(Fraction_Pad(), Keys_Per_Row, c.key);
        EXPECT_EQ(f->Text1.Text(), c.upper_after);
        EXPECT_EQ(f->Text2.Text(), c.lower_after);
        // The info line shows the key's number even when no box changed, as with the degrees box.
        EXPECT_EQ(f->info.Text(), std::to_string(c.key));
    }
}

TEST_P(Keypads, NumericKeysTypeIntoTheTargetBox) {
    struct Case {
        const char* name;
        int field;
        std::vector<int> keys;
        const char* upper;
        const char* lower;
        const char* dms;
    };
    // Keys 1 to 9 run from the top row 7 8 9 down to 1 2 3, key 10 is 0 and key 11 the point, so
    // 7, 11, 8 types 1.2. Digits append, while minus replaces the whole text: 14 then 7 turns x
    // into -1. Percent acts on the upper box alone, and clear with the degrees box as target
    // empties the lower box.
    const Case cases[] = {
        {"digits and point, upper", 1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, "x7894561230.", "y", "z"},
        {"digits, lower", 2, {7, 11, 8}, "x", "y1.2", "z"},
        {"digits, degrees box", 3, {9, 10}, "x", "y", "z30"},
        {"clear upper", 1, {12}, "", "y", "z"},
        {"clear lower", 2, {12}, "x", "", "z"},
        {"clear from the degrees box empties the lower box", 3, {12}, "x", "", "z"},
        {"percent, upper", 1, {13}, "x%", "y", "z"},
        {"percent only upper", 2, {13}, "x", "y", "z"},
        {"minus replaces upper", 1, {14, 7}, "-1", "y", "z"},
        {"minus replaces lower", 2, {14}, "x", "-", "z"},
        {"minus, degrees box", 3, {14}, "x", "y", "z"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Input_Field = static_cast<std::int16_t>(c.field);
        // Three different letters tell appending from replacing and show a write that lands in the
        // wrong box.
        f->Text1.Text("x");
        f->Text2.Text("y");
        f->Text度分秒.Text("z");
        for (int key : c.keys) Press_Cell(Numeric_Pad(), Keys_Per_Row, key);
        EXPECT_EQ(f->Text1.Text(), c.upper);
        EXPECT_EQ(f->Text2.Text(), c.lower);
        EXPECT_EQ(f->Text度分秒.Text(), c.dms);
        EXPECT_EQ(f->info.Text(), std::to_string(c.keys.back()));
    }
}

// Enter alternates the target between the upper and the lower box; the focus follows only
// while no key command runs.
TEST_P(Keypads, NumericEnterAlternatesTheTarget) {
    constexpr int Enter = 15;
    Input_Field = 1;
    Press_Cell(Numeric_Pad(), Keys_Per_Row, Enter);
    EXPECT_EQ(Input_Field, 2);
    EXPECT_TRUE(f->Text2.Has_Focus());
    Press_Cell(Numeric_Pad(), Keys_Per_Row, Enter);
    EXPECT_EQ(Input_Field, 1);
    EXPECT_TRUE(f->Text1.Has_Focus());
    // From the degrees box Enter goes to the lower box, so target 3 behaves like target 1.
    Input_Field = 3;
    Press_Cell(Numeric_Pad(), Keys_Per_Row, Enter);
    EXPECT_EQ(Input_Field, 2);
    EXPECT_TRUE(f->Text2.Has_Focus());

    // With a canvas-key command running the focus stays where the press put it: on the pad.
    Key_Command = 1;
    Press_Cell(Numeric_Pad(), Keys_Per_Row, Enter);
    EXPECT_EQ(Input_Field, 1);
    EXPECT_TRUE(Numeric_Pad().Has_Focus());
}

TEST_P(Keypads, StripSendPassesTheMeasuredValueOn) {
    // An empty measured value is sent as 0. The calculator label is preset to "7." so that an
    // overwrite by that zero would show.
    f->Text送る.Text("");
    f->電卓ラベル.Caption("7.");
    Press_Cell(Strip(), Strip_Keys, 1);
    EXPECT_EQ(f->Text送る.Text(), "0");
    EXPECT_EQ(f->Text1.Text(), "0");
    EXPECT_EQ(f->info.Text(), "        < 送る >   測定値を上段Boxへ送りました。");
    EXPECT_EQ(f->電卓ラベル.Caption(), "7.") << "a zero leaves the calculator alone";

    // A nonzero value also reaches the calculator and puts its entry state to NUMS.
    f->Text送る.Text("12.5");
    Press_Cell(Strip(), Strip_Keys, 1);
    EXPECT_EQ(f->Text1.Text(), "12.5");
    EXPECT_EQ(f->電卓ラベル.Caption(), "12.5");
    EXPECT_EQ(f->Calc_Entry_State, "NUMS");
}

TEST_P(Keypads, StripWriteArmsTheTextStamp) {
    // With no measured value at hand the key takes the upper box's 7.5 and fills both the send box
    // and Text3 with it.
    f->Text送る.Text("");
    f->Text1.Text("7.5");
    Press_Cell(Strip(), Strip_Keys, 2);
    EXPECT_EQ(f->Text送る.Text(), "7.5");
    EXPECT_EQ(f->Text3.Text(), "7.5");
    EXPECT_EQ(f->info.Text(), "        < 測定値を製図領域へ配置 >   マウスにて任意の位置に配置して下さい。");
    EXPECT_EQ(Cmd_Name, "text_回転");
    EXPECT_EQ(Text_Pending, -1);
    EXPECT_EQ(Line_Colour, 7);
    EXPECT_EQ(Tool_Mode, Mode_Text_Stamp);
    EXPECT_EQ(f->Frm_text.Left(), f->Com_PLOT用LOAD.Left()) << "the text panel comes into view";
}

TEST_P(Keypads, StripSubtractTogglesTheMeasuringTotal) {
    // A nonzero Opt_Flags lets the key move the pointer to Cursor_X, Cursor_Y. The first press
    // must find Measure_Subtract at 0, since the key flips it.
    Opt_Flags = -1;
    Cursor_X = 321;
    Cursor_Y = 234;
    Press_Cell(Strip(), Strip_Keys, 3);
    EXPECT_EQ(Measure_Subtract, 1);
    EXPECT_EQ(f->Text1.BackColor(), Palette_Colour(12));
    EXPECT_EQ(f->Text1.ForeColor(), Palette_Colour(15));
    EXPECT_EQ(f->info.Text(),
              "        < 差を測定 >        線をクリックして下さい。測定線長を合計より減算します。");
    EXPECT_EQ(platform::GetCursorPos().x, 321);
    EXPECT_EQ(platform::GetCursorPos().y, 234);

    Opt_Flags = 0;
    // Cursor_X now differs from the pointer's 321, so a pointer move would be noticed although the
    // option is off.
    Cursor_X = 10;
    Press_Cell(Strip(), Strip_Keys, 3);
    EXPECT_EQ(Measure_Subtract, 0);
    EXPECT_EQ(f->Text1.BackColor(), Palette_Colour(0)) << "black, not the design's white";
    EXPECT_EQ(f->Text1.ForeColor(), Palette_Colour(15));
    EXPECT_EQ(f->info.Text(),
              "        < 差の解除 >        線をクリックして下さい。測定線長を合計へ加算します。");
    EXPECT_EQ(platform::GetCursorPos().x, 321) << "the pointer stays without the option";
}

TEST_P(Keypads, StripQuitEndsTheProgram) {
    int ends = 0;
    Program_End() = [&ends] { ++ends; };
    // Column 3 of row 0 is the fourth strip key. Only the press is sent, because the press itself
    // already unloads the window.
    Press_Down(Strip(), 3, 0);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(platform::Forms::Loaded<class Form2>());
    // The counter lambda refers to the local variable ends, so it has to be replaced before this
    // test returns.
    Program_End() = [] {};
}

TEST_P(Keypads, PressesMarkTheKey) {
    struct Case {
        platform::PictureBox* pad;
        int colour;
    };
    // The pads mark a pressed key in palette colour 0, the strip in 12.
    const Case cases[] = {{&Fraction_Pad(), 0}, {&Numeric_Pad(), 0}, {&Strip(), 12}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pad->Name());
        c.pad->Log_Drawing(true);
        c.pad->Clear_Drawing_Log();
        Press_Down(*c.pad, 1, 0);
        ASSERT_FALSE(c.pad->Drawing_Log().empty());
        const platform::Draw_Record& mark = c.pad->Drawing_Log().back();
        EXPECT_EQ(mark.kind, platform::Draw_Record::Box);
        EXPECT_EQ(mark.color, Palette_Colour(c.colour));
        EXPECT_EQ(mark.draw_width, 2);
        // The key at column 1, row 0 spans 1 to 2 and 0 to 1; the box starts 0.03 inside it and
        // stops 0.05 short of its far edges.
        EXPECT_EQ(mark.coords, (std::vector<float>{1.03f, 0.03f, 1.95f, 0.95f}));
        Release(*c.pad, 1, 0);
        EXPECT_EQ(c.pad->Drawing_Log().back().kind, platform::Draw_Record::Clear);
    }
}

// Without this instantiation the TEST_P bodies would not run; it repeats them for the values in
// Both_Layouts.
INSTANTIATE_TEST_SUITE_P(Layouts, Keypads, testing::ValuesIn(Both_Layouts), Layout_Name);

}  // namespace
