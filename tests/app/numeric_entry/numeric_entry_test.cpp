// Numeric entry in the drafting window's boxes: keys typed into the lower box, the ranges of
// both boxes and the degrees-minutes-seconds entry. The keys go through the platform layer to
// the drafting window's own handlers of the boxes, as a person's do.
#include <gtest/gtest.h>

#include <string>

#include "app/modes.h"
#include "app/numeric_entry.h"
#include "app/tool_state.h"
#include "core/basic/shared_state.h"
#include "core/model/registers.h"
#include "drafting/Form2.h"
#include "platform/platform.h"
#include "platform/simulate.h"
#include "render/caption.h"

namespace {

constexpr const char* Upper_Message = "        上段入力ボックス は [ -360～1000 ] の範囲内でお使い下さい。）";
constexpr const char* Angle_Message = "        下段入力ボックス は  [ 角度 -360～360 ] 以内の値でご利用下さい。";
constexpr const char* Lower_Message = "        下段入力ボックス は [ -360～1000 ] 以内の値でご利用下さい。";

class Numeric_Entry : public testing::Test {
protected:
    void SetUp() override {
        basic::Reset_Shared_State();
        f = &Form2();
        f->Show();
        f->info.Text("");  // the activation's status line
    }
    void TearDown() override { platform::Forms::Unload_All(); }

    // Types into the lower box from an empty text.
    std::string Typed_Into_Lower(const std::string& keys) {
        f->Text2.Text("");
        f->Text2.SetFocus();
        platform::Simulate::Type(f->Text2, keys);
        return f->Text2.Text();
    }

    class Form2* f = nullptr;
};

TEST_F(Numeric_Entry, LowerBoxTakesOnlyANumber) {
    struct Case {
        const char* keys;
        const char* text;
    };
    const Case cases[] = {
        {"1.5.", "1.5"},   {"1..5", "1.5"},   {"-12", "-12"}, {"1-2", "12"},  {"--3", "-3"},
        {"a1 b2", "12"},   {".5", ".5"},      {"３", ""},     {"-.25", "-.25"},
    };
    for (const Case& c : cases) EXPECT_EQ(Typed_Into_Lower(c.keys), c.text) << c.keys;
}

TEST_F(Numeric_Entry, NothingIsTypedInFrontOfAMinusSign) {
    f->Text2.Text("-5");
    f->Text2.SetFocus();
    f->Text2.SelStart(0);
    f->Text2.SelLength(0);
    platform::Simulate::Type(f->Text2, "3-");
    EXPECT_EQ(f->Text2.Text(), "-5");

    // A selection that ends before the minus sign counts the same.
    f->Text2.Text("7-5");
    f->Text2.SelStart(0);
    f->Text2.SelLength(1);
    int key = '4';
    Input_NumFilter(f->Text2, key);
    EXPECT_EQ(key, 0);

    key = 8;   // Backspace and the other control keys pass untouched
    Input_NumFilter(f->Text2, key);
    EXPECT_EQ(key, 8);
}

// A second point with the caret at the start cannot be the one just typed: nothing is removed
// and the range check is skipped.
TEST_F(Numeric_Entry, SecondPointBeforeTheCaretIsRemoved) {
    f->Text1.Text("2.5.0");
    f->Text1.SelStart(4);
    Input_KeyDot(f->Text1);
    EXPECT_EQ(f->Text1.Text(), "2.50");
    EXPECT_EQ(f->Text1.SelStart(), 3);

    f->Text1.Text("5000.1.");
    f->Text1.SelStart(0);
    Input_KeyDot(f->Text1);
    EXPECT_EQ(f->Text1.Text(), "5000.1.");
    EXPECT_EQ(f->info.Text(), "");
}

TEST_F(Numeric_Entry, RangesOfTheTwoBoxes) {
    struct Case {
        const char* name;
        Tool_Mode_Id mode;
        const char* upper;
        const char* lower;
        bool upper_kept;
        bool lower_kept;
        const char* message;
    };
    const Case cases[] = {
        {"bounds pass", 0, "-360", "1000", true, true, ""},
        {"upper above 1000", 0, "1000.5", "", false, true, Upper_Message},
        {"upper below -360", 0, "-361", "", false, true, Upper_Message},
        {"upper zero is never tested", 0, "0", "", true, true, ""},
        {"idle lower 400 is a length", 0, "", "400", true, true, ""},
        {"idle lower 1001", 0, "", "1001", true, false, Lower_Message},
        {"idle lower -361", 0, "", "-361", true, false, Lower_Message},
        {"line mode lower 400", Mode_Line, "", "400", true, false, Angle_Message},
        {"line mode bounds pass", Mode_Line, "", "-360", true, true, ""},
        {"move-copy 361", Mode_Move_Copy, "", "361", true, false, Angle_Message},
        {"group move 361", Mode_Group_Move, "", "361", true, false, Angle_Message},
        {"group rotate 361", Mode_Group_Rotate, "", "361", true, false, Angle_Message},
        {"rotate 361", Mode_Rotate, "", "361", true, false, Angle_Message},
        {"point move 361", Mode_Point_Move, "", "361", true, false, Angle_Message},
        {"polyline 361 is a length", 5, "", "361", true, true, ""},
        {"parallel count 361", Mode_Parallel, "", "361", true, true, ""},
        {"too large to read", 0, "1E400", "-1E400", false, false, Lower_Message},
        {"single precision 1000", 0, "1000.00001", "", true, true, ""},
        {"leading number of a percentage", 0, "25%", "", true, true, ""},
        {"large percentage", 0, "1500%", "", false, true, Upper_Message},
        {"converted angle", Mode_Line, "", " 361度へ変換", true, false, Angle_Message},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Tool_Mode = c.mode;
        f->info.Text("");
        f->Text1.Text(c.upper);
        f->Text2.Text(c.lower);
        Input_Range_Check();
        EXPECT_EQ(f->Text1.Text(), c.upper_kept ? c.upper : "");
        EXPECT_EQ(f->Text2.Text(), c.lower_kept ? c.lower : "");
        EXPECT_EQ(f->info.Text(), c.message);
        if (*c.message) EXPECT_EQ(f->info.BackColor(), platform::RGB(255, 0, 0));
    }
}

// A key in either box tests both boxes.
TEST_F(Numeric_Entry, TypingInTheLowerBoxTestsTheUpperBox) {
    f->Text1.Text("2000");
    Typed_Into_Lower("5");
    EXPECT_EQ(f->Text1.Text(), "");
    EXPECT_EQ(f->info.Text(), Upper_Message);
    EXPECT_EQ(f->Text2.Text(), "5");
}

TEST_F(Numeric_Entry, AngleInTheLowerBoxIsShownInDegreesMinutesSeconds) {
    Tool_Mode = Mode_Line;
    f->Text2.Text("20.5");
    Input_Range_Check();
    EXPECT_DOUBLE_EQ(Angle_Deg, 20.5);
    EXPECT_FALSE(f->Text度分秒.Text().empty());
    // A converted angle reads as its leading number.
    f->Text2.Text("12度へ変換");
    Input_Range_Check();
    EXPECT_DOUBLE_EQ(Angle_Deg, 12);
    EXPECT_EQ(f->Text度分秒.Text(), " 12度 00分 00秒");

    // Typing on to 400 refuses the angle and leaves the degrees-minutes-seconds box empty.
    f->Text2.Text("40");
    f->Text2.SetFocus();
    f->Text2.SelStart(2);
    platform::Simulate::Type(f->Text2, "0");
    EXPECT_EQ(f->Text2.Text(), "");
    EXPECT_EQ(f->Text度分秒.Text(), "");
    EXPECT_EQ(f->info.Text(), Angle_Message);
    EXPECT_DOUBLE_EQ(Angle_Deg, 40) << "the last angle that passed (checked before the key went in)";
}

TEST_F(Numeric_Entry, DegreesMinutesSecondsToDegrees) {
    struct Case {
        const char* typed;
        const char* lower;   // the lower box afterwards ("unchanged" when not converted)
    };
    const Case cases[] = {
        {"12.3045.5", " 12.5126388888889度へ変換"},
        {".3000.", " .5度へ変換"},
        {"90.0000.", " 90度へ変換"},
        {"12.304.5", "unchanged"},
        {"12.30455", "unchanged"},
        {"12.30.45.5", "unchanged"},
        {"123045", "unchanged"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        f->Text2.Text("unchanged");
        f->Text度分秒.Text(c.typed);
        DMS_To_Deg();
        EXPECT_EQ(f->Text2.Text(), c.lower);
    }

    f->Text度分秒.Text("");
    f->Text度分秒.SetFocus();
    platform::Simulate::Type(f->Text度分秒, "12.3045.5");
    EXPECT_EQ(DMS_Deg_Text, "12");
    EXPECT_EQ(DMS_Min_Text, "30");
    EXPECT_EQ(DMS_Sec_Text, "45");
    EXPECT_DOUBLE_EQ(Angle_A, 12);
    EXPECT_DOUBLE_EQ(Angle_B, 0.5);
    EXPECT_DOUBLE_EQ(Dms_Seconds, 45.0 / 3600);
    EXPECT_DOUBLE_EQ(Dms_Fraction, 0.5 / 3600);
    EXPECT_NEAR(Angle_A + Angle_B + Dms_Seconds + Dms_Fraction, 12.5126388, 1e-7);

    // The degrees text follows the first point even when the rest has the wrong form.
    f->Text度分秒.Text("7.5");
    DMS_To_Deg();
    EXPECT_EQ(DMS_Deg_Text, "7");
    EXPECT_DOUBLE_EQ(Angle_A, 12);
}

}  // namespace
