// The size table driven as a user drives it: presses on the 31 cells after a measurement, the
// eleven buttons of the measuring strip, and the drawing file the save button writes.
#include <gtest/gtest.h>

#include <string>

#include "app/layout_table.h"
#include "app/messages.h"
#include "app/modes.h"
#include "app/options.h"
#include "app/panel_pictures.h"
#include "app/run_state.h"
#include "app/tool_state.h"
#include "commands/canvas_registers.h"
#include "core/basic/basic.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "drafting/Form2.h"
#include "drafting/form2_window_fixture.h"
#include "platform/dialogs.h"
#include "platform/simulate.h"

namespace {

// Simulated presses on the Form2 window are checked through control texts, shared globals such as
// Tool_Mode, Len_Result and File_Header, and the bytes of a saved file. The globals carry over
// from one loop pass to the next, so the looping tests set the state again before a press to make
// its effect visible. The layout test at the end presses nothing: it shows the form at two screen
// sizes and compares control positions with the caption tables.
constexpr int Strip_Row = 20;   // pixels of a strip button

class Size_Table : public Form2_Window_Test {
protected:
    void SetUp() override {
        Form2_Window_Test::SetUp();
        f->Show();
        // With no border, the client area is the full 40 by 220 pixels at 15 twips a pixel, so the
        // pixel rows computed in Strip fall on the intended buttons.
        f->Picサイズ測定.BorderStyle(0);
        f->Picサイズ測定.Move(2280, 240, 40 * 15, 11 * Strip_Row * 15);
        f->Picサイズ測定.Scale(0, 0, 1, 11);
    }
    // A press and release on strip button r, `at` of the way down the button.
    void Strip(int r, float at = 0.5f) {
        // Button r covers pixels 20(r - 1) to 20r - 1; r = 3 at 0.5 gives y = 50, the middle of 40
        // to 59.
        const int y = static_cast<int>((static_cast<float>(r - 1) + at) * Strip_Row);
        platform::Simulate::Mouse_Down(f->Picサイズ測定, 10, y);
        platform::Simulate::Mouse_Up(f->Picサイズ測定, 10, y);
    }
    // The totals 12 and 34 are arbitrary nonzero marks: a later 0 proves the press consumed the
    // measurement.
    void Measured(const char* length, const char* angle) {
        f->Text_線長.Text(length);
        f->Text_角度.Text(angle);
        Len_Result = 12;
        Measure_Total = 34;
    }
};

// Pair and Pair_Armed both write "length/angle"; they differ in that Pair_Armed leaves the
// measuring mode on for another measurement.
enum Kind { None, Length, Angle, Pair, Pair_Armed };

TEST_F(Size_Table, EachCellTakesTheMeasurementByItsKind) {
    constexpr Kind Kinds[31] = {Length, Length, None,   None,   None,   Length, None,   Pair_Armed,
                                Pair_Armed, None, Length, Pair, Length, Length, Angle,  Length,
                                None,   Length, Length, Length, Length, None,   Length, Length,
                                Length, Length, Length, Length, Length, None,   None};
    for (int n = 1; n <= 31; ++n) {
        SCOPED_TRACE("txt" + std::to_string(n));
        f->txt(n).Text("old");
        Measured("12.5", "30.25");
        // Set again on each pass, because most kinds leave Mode_Idle behind.
        Tool_Mode = Mode_Size_Measure1;
        platform::Simulate::Mouse_Down(f->txt(n), 3, 3);
        platform::Simulate::Mouse_Up(f->txt(n), 3, 3);
        const Kind kind = Kinds[n - 1];
        const char* want = kind == None ? "old" : kind == Length ? "12.5" : kind == Angle ? "30.25" : "12.5/30.25";
        EXPECT_EQ(f->txt(n).Text(), want);
        EXPECT_EQ(Len_Result, kind == None ? 12 : 0);
        EXPECT_EQ(Measure_Total, kind == None ? 34 : 0);
        EXPECT_EQ(f->Text_線長.Text(), kind == None ? "12.5" : "");
        // An Angle cell writes the angle yet empties only the length box; the angle box is emptied
        // by the two pair kinds alone.
        EXPECT_EQ(f->Text_角度.Text(), kind == Pair || kind == Pair_Armed ? "" : "30.25");
        EXPECT_EQ(Tool_Mode, kind == None || kind == Pair_Armed ? Mode_Size_Measure1 : Mode_Idle);
    }
}

TEST_F(Size_Table, APairCellPressedTwiceKeepsOnlyTheSlash) {
    Measured("3", "4");
    platform::Simulate::Mouse_Down(f->txt8, 3, 3);
    EXPECT_EQ(f->txt8.Text(), "3/4");
    // The first press emptied both boxes, so the second joins two empty texts around the slash and
    // overwrites "3/4".
    platform::Simulate::Mouse_Down(f->txt8, 3, 3);
    EXPECT_EQ(f->txt8.Text(), "/");
}

TEST_F(Size_Table, StripButtonsArmTheMeasuringTools) {
    struct Case {
        int r;
        Tool_Mode_Id mode;
        const char* cmd_name;
        int entry;   // -1: the guidance box keeps its text
        bool pointer_back;
    };
    const Case cases[] = {
        {1, Mode_Idle, "測定グループ", 160, true},
        {2, Mode_Measure_2Pt, "測定グループ", 252, true},
        {3, Mode_Size_Measure1, "測定グループ", 164, true},
        {4, Mode_Size_Measure2, "測定グループ", 164, true},
        {5, Mode_Measure_Angle2, "二線角度", 254, true},
        {6, Mode_Measure_Pt_Line, "測定グループ", 256, true},
        {7, Mode_Measure_XY, "測定グループ", 250, true},
        {8, Mode_Leader2, "測定グループ", -1, false},
    };
    Opt_Flags = 1;
    Cursor_X = 321;
    Cursor_Y = 123;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.r);
        Measured("1", "2");
        f->info.Text("before");
        Menu_State = "Menu出てます";
        // Cleared so that 321 afterwards can only have come from Cursor_X during this press.
        Geo_X0 = 0;
        // Button 4 is pressed at y = 79, its last pixel row; rounding 3.95 instead of cutting it
        // down would select button 5.
        Strip(c.r, c.r == 4 ? 0.95f : 0.5f);
        EXPECT_EQ(Tool_Mode, c.mode);
        EXPECT_EQ(Cmd_Name, c.cmd_name);
        EXPECT_EQ(Menu_State, "Menu出てません");
        EXPECT_EQ(f->info.Text(), c.entry < 0 ? "before" : Msg_Table[c.entry]);
        EXPECT_EQ(f->Text_線長.Text(), "");
        EXPECT_EQ(f->Text_角度.Text(), "");
        EXPECT_EQ(Len_Result, 0);
        EXPECT_EQ(Measure_Total, 0);
        EXPECT_EQ(Geo_X0, c.pointer_back ? 321 : 0);
    }
}

TEST_F(Size_Table, SaveWritesTheCellsIntoTheHeaderOfAVersion5File) {
    // Each cell gets a different text, so a swapped or shifted header slot shows.
    for (int n = 1; n <= 31; ++n) f->txt(n).Text("v" + std::to_string(n));
    const std::string saved = Path("sized.tca").string();
    // The answer is queued before the press, because the file dialog opens while the press is
    // handled.
    platform::Dialog_Script::Answer_File(saved);
    Strip(9);
    for (int n = 1; n <= 31; ++n) EXPECT_EQ(File_Header[50 + n], "v" + std::to_string(n));
    const std::string bytes = Read("sized.tca");
    // Guards the substr calls below, which throw when they start past the end of the string.
    ASSERT_GT(bytes.size(), 6300u);
    EXPECT_EQ(basic::Trim(bytes.substr(100, 100)), "5");
    // Header entry h starts at byte 100 * h: cell 12 is entry 62, hence 6200.
    EXPECT_EQ(basic::Trim(bytes.substr(6200, 100)), "v12");

    // Saved again unchanged, still in version 5; a cancelled save leaves the header updated.
    platform::Dialog_Script::Answer_File(saved);
    Strip(9);
    EXPECT_EQ(basic::Trim(Read("sized.tca").substr(100, 100)), "5");
    f->txt1.Text("changed");
    platform::Dialog_Script::Cancel_File();
    Strip(9);
    EXPECT_EQ(File_Header[51], "changed");
}

TEST_F(Size_Table, ClearEmptiesEveryCellAndTheCrossCloses) {
    // Entry 53 belongs to cell 3; clearing empties the cell but leaves the header as it was.
    File_Header[53] = "kept";
    Strip(10);
    for (int n = 1; n <= 31; ++n) EXPECT_EQ(f->txt(n).Text(), "") << n;
    EXPECT_EQ(File_Header[53], "kept");

    f->Frm_DataBase.Left(0);
    Menu_Kind = 2;
    // 10.02 * 20 cuts down to y = 200, the first pixel row of button 11; one pixel higher would
    // press the clear button.
    Strip(11, 0.02f);
    EXPECT_EQ(f->Frm_DataBase.Left(), layout::Off_Screen);
    EXPECT_EQ(Menu_Kind, 1);
}

TEST_F(Size_Table, PressingThePartNameBoxEmptiesIt) {
    f->Txt_名称.Text("前身頃");
    platform::Simulate::Mouse_Down(f->Txt_名称, 3, 3);
    EXPECT_EQ(f->Txt_名称.Text(), "");
}

// The label picture puts each row's label beside its cell where the layouts place the cells.
class Size_Table_Layout : public Shown_Form2_Test {};

TEST_F(Size_Table_Layout, LabelRowsStandWhereTheLayoutsPutTheCells) {
    for (bool large : {false, true}) {
        Show_Form2(large ? 1920 : 1024, large ? 1080 : 768, large);
        for (int n = 1; n <= 31; ++n) {
            SCOPED_TRACE(n);
            EXPECT_EQ(f->txt(n).Left(), Size_Rows[n - 1].left);
            EXPECT_EQ(f->txt(n).Top(), Size_Rows[n - 1].top);
            EXPECT_EQ(f->txt(n).Height(), Size_Rows[n - 1].height);
            EXPECT_STRNE(Size_Rows[n - 1].label, "") << "every cell has its caption";
            EXPECT_GE(f->txt(n).Left(), 500) << "the caption's room left of the cell";
        }
        // The two measuring boxes, each right of its word and clear of the other's.
        const platform::Control* boxes[] = {&f->Text_線長, &f->Text_角度};
        // The boxes stand in the same order as the words, and need one entry per word since the
        // word count bounds the loop.
        for (std::size_t k = 0; k < Size_Measure_Words.size(); ++k) {
            SCOPED_TRACE(Size_Measure_Words[k].text);
            EXPECT_GE(boxes[k]->Left() - Size_Measure_Words[k].left, 400);
            EXPECT_FLOAT_EQ(boxes[k]->Top(), Size_Measure_Words[k].top);
            // The first box has no left neighbour; for the second, the length box must end before
            // the angle's word begins.
            if (k > 0) EXPECT_LT(boxes[k - 1]->Left() + boxes[k - 1]->Width(), Size_Measure_Words[k].left);
        }
    }
}

}  // namespace
