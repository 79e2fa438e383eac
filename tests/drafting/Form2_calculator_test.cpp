// The on-screen calculator driven by presses on the pads of each screen layout: the key
// cells, the left-to-right engine, the percent and send keys, the clear and the quiet stops.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "app/menu_registers.h"
#include "input_strip_fixture.h"
#include "platform/dialogs.h"
#include "render/canvas.h"

namespace {

class Calculator : public Input_Strip_Test {
protected:
    // Presses the keys of `keys` in turn: digits, "." and "C" on the digit pad; "+", "-",
    // "X", "/", "=", "%", "S" (left half of the send key) and "s" (right half) on the
    // operator pad; "D" on the display.
    void Keys(std::string_view keys) {
        static constexpr std::string_view Digit_Keys = "789456123.C";   // without 0
        static constexpr std::string_view Operator_Keys = "+-X/=%Ss";
        for (char k : keys) {
            if (k == '0') {
                Press(Digit_Pad(), 0, 3);
            } else if (k == '.') {
                Press(Digit_Pad(), 1, 3);
            } else if (k == 'C') {
                Press(Digit_Pad(), 2, 3);
            } else if (k == 'D') {
                platform::Simulate::Click(f->電卓ラベル);
            } else if (std::size_t d = Digit_Keys.find(k); d != std::string_view::npos) {
                Press(Digit_Pad(), static_cast<int>(d % 3), static_cast<int>(d / 3));
            } else if (std::size_t i = Operator_Keys.find(k); i != std::string_view::npos) {
                Press(Operator_Pad(), static_cast<int>(i % 2), static_cast<int>(i / 2));
            } else {
                FAIL() << "no key " << k;
            }
        }
    }
    std::string Display() const { return f->電卓ラベル.Caption(); }
};

TEST_P(Calculator, ComputesLeftToRight) {
    struct Case {
        const char* keys;
        const char* display;
    };
    const Case cases[] = {
        {"789", "789."},
        {"789.5", "789.5"},
        {"789.5+1=", "790.5"},
        {"1234567890", "1234567890."},
        {"1234+1=", "1,235."},
        {"1234+0=", "1,234."},
        {".5+0=", ".5"},
        {"0+0=", "."},
        {"2+3X4=", "20."},                 // no precedence
        {"7-2=", "5."},
        {"1/3=", ".33333"},
        {"-5", "-5."},
        {"-5X-2=", "10."},                 // a minus after an operator starts a negative operand
        {"-.5", "-0.5"},
        {"50+10%", " .1"},
        {"50+10%=", "5."},                 // the percent replaces the pending + and multiplies
        {"1+1=", "2."},
        {"1+1==", "2."},
        {"5+3%%+2=", "2."},                // a third operand: nothing is computed until C
        {"5+3%%C1+1=", "2."},
        {"12+C", "0."},
        {"12+3D", "0."},
        {"12+3D4+1=", "5."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        Keys("C");
        Keys(c.keys);
        EXPECT_EQ(Display(), c.display);
    }

    Keys("C5+3%%");
    EXPECT_EQ(f->Calc_Operand_Count, 3);
    Keys("C");
    EXPECT_EQ(f->Calc_Operand_Count, 0);
    EXPECT_EQ(f->Calc_Entry_State, "NONE");
    EXPECT_EQ(f->Calc_Pending_Op, " ");
}

TEST_P(Calculator, DivisionByZeroWarnsAndKeepsTheFirstOperand) {
    platform::Dialog_Script::Answer_Message(platform::vbOK);
    Keys("5/0=");
    ASSERT_EQ(platform::Dialog_Script::Shown().size(), 1u);
    const platform::Shown_Dialog& box = platform::Dialog_Script::Shown()[0];
    EXPECT_EQ(box.prompt, "ｾﾞﾛでは除算できません。");
    EXPECT_EQ(box.title, "電卓");
    EXPECT_EQ(box.style, platform::vbExclamation);
    EXPECT_EQ(Display(), "5.");
    EXPECT_EQ(f->Calc_Operand_Count, 1);
    EXPECT_EQ(f->Calc_Entry_State, "OPS");
    EXPECT_EQ(f->Calc_Pending_Op, "=");
    Keys("+1=");
    EXPECT_EQ(Display(), "6.");
}

TEST_P(Calculator, GuidanceOfTheKeys) {
    struct Case {
        const char* keys;
        const char* info;
    };
    const Case cases[] = {
        {"7", "7"}, {"8", "8"}, {"1", "1"}, {"9", ""}, {"0", ""}, {".", "カンマ"}, {"5%", " 5% 5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        Keys("C");
        f->info.Text("before");
        Keys(c.keys);
        EXPECT_EQ(f->info.Text(), c.info);
    }
}

TEST_P(Calculator, SendPutsThePlainValueIntoTheUpperBox) {
    Keys("1234+1=");
    f->Text2.Text("30");
    Keys("S");
    EXPECT_EQ(f->Text送る.Text(), "1235");
    EXPECT_EQ(f->Text1.Text(), "1235");
    EXPECT_EQ(f->Text2.Text(), "");
    EXPECT_EQ(f->info.Text(), " 6      6");
    EXPECT_EQ(Display(), "1,235.") << "the calculator is not changed";
    EXPECT_EQ(f->Calc_Operand_Count, 1);

    // The right half says nothing in the guidance box.
    Keys("C.5");
    f->info.Text("kept");
    Keys("s");
    EXPECT_EQ(f->Text1.Text(), "0.5");
    EXPECT_EQ(f->info.Text(), "kept");
    Keys("C-.5s");
    EXPECT_EQ(f->Text1.Text(), "-0.5");
}

// The idle click copies a measured length with its unit into the display; the conversion of
// that first operand stops the computation where it stands.
TEST_P(Calculator, UnreadableDisplayStopsQuietly) {
    Keys("C");
    f->電卓ラベル.Caption(" 12.5cm (計 12.5)");
    f->Calc_Entry_State = "NUMS";
    Keys("+2=");
    EXPECT_EQ(Display(), "2.");
    EXPECT_EQ(f->Calc_Operand_Count, 2);
    Keys("+");
    EXPECT_EQ(f->Calc_Operand_Count, 3);
    Keys("3=");
    EXPECT_EQ(Display(), "3.");

    // Percent of an unreadable display leaves everything as it was.
    Keys("C");
    f->電卓ラベル.Caption("12.5cm");
    f->Calc_Entry_State = "NUMS";
    Keys("%");
    EXPECT_EQ(Display(), "12.5cm");
    EXPECT_EQ(f->Calc_Entry_State, "NUMS");
    EXPECT_EQ(f->Calc_Operand_Count, 0);

    // A whole number sent from the input strip has no point: a digit does nothing.
    Keys("C");
    f->電卓ラベル.Caption("12");
    f->Calc_Entry_State = "NUMS";
    Keys("5");
    EXPECT_EQ(Display(), "12");
    Keys("+1=");
    EXPECT_EQ(Display(), "13.");
}

TEST_P(Calculator, PressMarksTheKeyAndTheReleaseClearsIt) {
    f->PicMenu2.Left(100);
    for (platform::PictureBox* pad : {&Digit_Pad(), &Operator_Pad()}) {
        pad->Log_Drawing(true);
        pad->Clear_Drawing_Log();
        Press_Down(*pad, 1, 2);
        ASSERT_FALSE(pad->Drawing_Log().empty());
        const platform::Draw_Record& mark = pad->Drawing_Log().back();
        EXPECT_EQ(mark.kind, platform::Draw_Record::Box);
        EXPECT_EQ(mark.color, Palette_Colour(12));
        EXPECT_EQ(mark.draw_width, 2);
        ASSERT_EQ(mark.coords.size(), 4u);
        EXPECT_FLOAT_EQ(mark.coords[0], 1.03f);
        EXPECT_FLOAT_EQ(mark.coords[1], 2.03f);
        EXPECT_FLOAT_EQ(mark.coords[2], 1.95f);
        EXPECT_FLOAT_EQ(mark.coords[3], 2.95f);
        Release(*pad, 1, 2);
        EXPECT_EQ(pad->Drawing_Log().back().kind, platform::Draw_Record::Clear);
    }
    EXPECT_LT(f->PicMenu2.Left(), -1e7f) << "a digit press closes the drawn menus";
}

INSTANTIATE_TEST_SUITE_P(Layouts, Calculator, testing::ValuesIn(Both_Layouts), Layout_Name);

}  // namespace
