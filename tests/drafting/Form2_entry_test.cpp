// The entry boxes of the input strip driven with the platform's synthetic keys and presses:
// the Enter cycle through the tab order, the presses that empty boxes and choose the keypads'
// target, the smaller boxes of the other panels, and a value typed and computed end to end.
#include <gtest/gtest.h>

#include <string>

#include "app/modes.h"
#include "app/numeric_entry.h"
#include "app/tool_state.h"
#include "core/model/registers.h"
#include "input_strip_fixture.h"
#include "platform/keys.h"

namespace {

using Entry_Boxes = Input_Strip_Test;

TEST_P(Entry_Boxes, DesignColours) {
    EXPECT_EQ(f->Text1.BackColor(), platform::vbWhite);
    EXPECT_EQ(f->Text1.ForeColor(), platform::vbBlack);
    EXPECT_EQ(f->Text2.BackColor(), platform::vbBlack);
    EXPECT_EQ(f->Text2.ForeColor(), platform::vbWhite);
    EXPECT_EQ(f->Text度分秒.BackColor(), platform::vbBlack);
    EXPECT_EQ(f->Text度分秒.ForeColor(), platform::RGB(224, 224, 224));
    EXPECT_EQ(f->Text送る.BackColor(), platform::RGB(64, 64, 64));
    EXPECT_EQ(f->Text送る.ForeColor(), platform::vbCyan);
}

// Enter moves on upper -> lower -> degrees-minutes-seconds -> send box, emptying the box it
// moves to (the degrees box empties the upper box), and is never typed into a box.
TEST_P(Entry_Boxes, EnterCyclesThroughTheBoxes) {
    f->Text2.Text("old lower");
    f->Text度分秒.Text("old dms");
    f->Text1.SetFocus();
    platform::Simulate::Type(f->Text1, "25%");
    platform::Simulate::Key(*f, platform::vbKeyReturn);
    EXPECT_EQ(f->Text1.Text(), "25%") << "the upper box has no key filter";
    EXPECT_EQ(f->Text2.Text(), "");
    EXPECT_TRUE(f->Text2.Has_Focus());
    EXPECT_EQ(Input_Field, 2);

    platform::Simulate::Type(f->Text2, "40");
    platform::Simulate::Key(*f, platform::vbKeyReturn);
    EXPECT_EQ(f->Text2.Text(), "40");
    EXPECT_EQ(f->Text度分秒.Text(), "");
    EXPECT_TRUE(f->Text度分秒.Has_Focus());
    EXPECT_EQ(Input_Field, 3);

    platform::Simulate::Key(*f, platform::vbKeyReturn);
    EXPECT_EQ(f->Text1.Text(), "");
    EXPECT_EQ(f->Text度分秒.Text(), "");
    EXPECT_TRUE(f->Text送る.Has_Focus());
    EXPECT_EQ(Input_Field, 1);
}

// Ctrl+V never reaches the box as a key (the view menu's shortcut takes it); should code 22
// arrive, the lower box drops it.
TEST_P(Entry_Boxes, LowerBoxDropsThePasteKey) {
    int key = 22;
    f->Text2.KeyPress(key);
    EXPECT_EQ(key, 0);
}

TEST_P(Entry_Boxes, PressesEmptyBoxesAndChooseTheKeypadTarget) {
    struct Case {
        const char* name;
        platform::TextBox* box;
        int field;   // Input_Field afterwards (0: unchanged)
        bool upper, lower, dms, send;   // which boxes keep their text
    };
    const Case cases[] = {
        {"upper", &f->Text1, 1, false, true, true, false},
        {"lower", &f->Text2, 2, true, false, false, true},
        {"degrees", &f->Text度分秒, 3, true, false, false, true},
        {"send", &f->Text送る, 0, false, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        f->Text1.Text("1");
        f->Text2.Text("2");
        f->Text度分秒.Text("3");
        f->Text送る.Text("4");
        Measure_Total = 12;
        Input_Field = 9;
        f->info.BackColor(platform::vbRed);
        platform::Simulate::Click(*c.box);
        EXPECT_EQ(f->Text1.Text(), c.upper ? "1" : "");
        EXPECT_EQ(f->Text2.Text(), c.lower ? "2" : "");
        EXPECT_EQ(f->Text度分秒.Text(), c.dms ? "3" : "");
        EXPECT_EQ(f->Text送る.Text(), c.send ? "4" : "");
        EXPECT_EQ(Input_Field, c.field ? c.field : 9);
        EXPECT_EQ(Measure_Total, c.box == &f->Text送る ? 0 : 12);
        if (c.field) EXPECT_EQ(f->info.BackColor(), platform::RGB(64, 64, 64)) << "Info_Hilite";
    }

    // The upper box comes back white and takes the matching-mark text panel out of sight.
    f->Text1.BackColor(platform::vbRed);
    f->Frm合印テキストのBase.Left(100);
    f->PicMenu1.Left(100);
    platform::Simulate::Click(f->Text1);
    EXPECT_EQ(f->Text1.BackColor(), platform::vbWhite);
    EXPECT_EQ(f->Frm合印テキストのBase.Left(), -100000000.0f);
    EXPECT_LT(f->PicMenu1.Left(), -1e7f);
}

TEST_P(Entry_Boxes, SpecificationSheetAndTextChangeBoxes) {
    Tool_Mode = Mode_Line;
    f->Text_角度.Text("30");
    platform::Simulate::Click(f->Text_角度);
    EXPECT_EQ(f->Text_角度.Text(), "");
    EXPECT_EQ(Tool_Mode, 0);

    Tool_Mode = Mode_Line;
    Len_Result = 5;
    Measure_Total = 7;
    f->Text_線長.Text("5");
    platform::Simulate::Click(f->Text_線長);
    EXPECT_EQ(f->Text_線長.Text(), "");
    EXPECT_EQ(Len_Result, 0);
    EXPECT_EQ(Measure_Total, 0);
    EXPECT_EQ(Tool_Mode, 0);

    f->info.Text("guidance");
    f->Text4.SetFocus();
    platform::Simulate::Type(f->Text4, "A");
    EXPECT_EQ(f->info.Text(), " ");
    EXPECT_EQ(f->Text4.Text(), "A");
}

// Typing 30.1530.5 into the degrees box writes the angle into the lower box as it goes; the
// conversion waits for the second point.
TEST_P(Entry_Boxes, DegreesMinutesSecondsTyped) {
    f->Text2.Text("before");
    f->Text度分秒.Text("");
    f->Text度分秒.SetFocus();
    platform::Simulate::Type(f->Text度分秒, "30.1530");
    EXPECT_EQ(f->Text2.Text(), "before");
    platform::Simulate::Type(f->Text度分秒, ".");
    EXPECT_EQ(f->Text2.Text(), " 30.2583333333333度へ変換");
    platform::Simulate::Type(f->Text度分秒, "5");
    EXPECT_EQ(f->Text2.Text(), " 30.2584722222222度へ変換");
}

// The line tool's angle typed in the lower box after a length sent from the calculator.
TEST_P(Entry_Boxes, CalculatorValueAndTypedAngleForTheLineTool) {
    Tool_Mode = Mode_Line;
    Press(Digit_Pad(), 2, 3);   // C
    Press(Digit_Pad(), 0, 2);   // 1
    Press(Digit_Pad(), 0, 3);   // 0
    Press(Operator_Pad(), 0, 3);   // send
    EXPECT_EQ(f->Text1.Text(), "10");

    platform::Simulate::Click(f->Text2);
    platform::Simulate::Type(f->Text2, "30");
    EXPECT_EQ(f->Text2.Text(), "30");
    EXPECT_DOUBLE_EQ(Angle_Deg, 30);
    EXPECT_EQ(f->Text度分秒.Text(), " 30度 00分 00秒");
    EXPECT_EQ(f->Text1.Text(), "10");
}

INSTANTIATE_TEST_SUITE_P(Layouts, Entry_Boxes, testing::ValuesIn(Both_Layouts), Layout_Name);

}  // namespace
