// The grading-table dialog over the shown drafting window, driven through its own events: its
// layout and lists, the fields from the settings on activation, the recomputation on a list
// choice, the size-name cycle, the individual factor, "次  へ", the menu with scripted file
// dialogs, and the close.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/options.h"
#include "app/tool_state.h"
#include "core/basic/basic.h"
#include "core/model/registers.h"
#include "drafting/shown_form2.h"
#include "finishing/FormGR.h"
#include "finishing/FormGR_table.h"
#include "garment/grading_table.h"
#include "platform/seen.h"

namespace {

using platform::Simulate::Choose;

// Calling FormGR() is enough to load the window and its texts; Show is not needed and it stays
// invisible. SizeName3 is entry 2 of the zero-based names. The closing Unload drops the typed "M",
// so a later FormGR() starts from the initial texts.
TEST(FormGR_Test, FirstReadLoadsTheSizeNamesHidden) {
    const Size_Names names = FormGR().Size_Name_Texts();
    EXPECT_EQ(names, (Size_Names{"5", "7", "9", "11", "13", "15"}));
    EXPECT_FALSE(FormGR().Visible());
    FormGR().SizeName3.Text("M");
    EXPECT_EQ(FormGR().Size_Name_Texts()[2], "M");
    FormGR().Unload();
}

// The table is flat, eleven columns to a row: Cell(1, 10) is element 1 + 11 * 10 = 111. Column 0,
// rows 1 to 4, holds the four head fields. Columns 1 to 5 hold the slots 2S, 1S, 1L, 2L and 3L,
// with factors in rows 1 to 4 and the percentage in row 10.
float& Cell(int column, int row) { return Grade_Table[column + 11 * row]; }

// Runs each test on a freshly shown drafting window. Fields are read back as one Grade_Fields
// array, so tests can compare the boxes with the table cells by slot and row.
class FormGR_Dialog : public Shown_Form2_Test {
protected:
    // Calls App_Dir_Test's set-up directly and then shows the drafting window with its own
    // arguments. Twip_Ratio has to be set before the first FormGR(), because the layout is made
    // while the window loads.
    void SetUp() override {
        App_Dir_Test::SetUp();
        Show_Form2(1024, 768, false);
        Twip_Ratio = 1;
    }
    // The dialog shown as its first use would show it: loaded, shown, activated.
    class FormGR& Shown() {
        // The word class is required: the function FormGR hides the type of the same name.
        class FormGR& w = FormGR();
        w.Show();
        // Activation is what fills the fields from the settings and stores them in the table. On a
        // window that is still loaded, a second Shown() only stores, keeping the texts as they
        // are.
        platform::Simulate::Activate(w);
        return w;
    }
    // Finds the first entry whose text matches exactly, spaces included. ADD_FAILURE is used
    // because the ASSERT macros need a function returning void; the test goes on with -1.
    static int Entry(platform::ComboBox& combo, const std::string& text) {
        for (int i = 0; i < combo.ListCount(); ++i)
            if (combo.List(i) == text) return i;
        ADD_FAILURE() << "no entry " << text;
        return -1;
    }
    // Goes through the list-choice event, which recomputes the factors. Assigning Text() changes
    // the box alone, and tests use that to prepare a value for the next choice.
    static void Choose_Text(platform::ComboBox& combo, const std::string& text) { Choose(combo, Entry(combo, text)); }
    // The four factors of one slot, counted from 1, in row order: width above the base point,
    // height above, width below, height below.
    static std::vector<std::string> Factors(class FormGR& w, int slot) {
        const Grade_Fields texts = Texts(w);
        std::vector<std::string> out;
        for (int row = 1; row <= 4; ++row) out.push_back(texts[Grade_Factor_Field(slot, row)]);
        return out;
    }
    // Collects the 29 fields: four heads, then a percentage and four factors for each of five
    // slots. The order of the arrays is the mapping, so a box moved in the list would be read as
    // another field.
    static Grade_Fields Texts(class FormGR& w) {
        platform::ComboBox* const combos[] = {&w.Cmb_0M, &w.Cmb_上縦調整, &w.Cmb_下横調整, &w.Cmb_下縦調整};
        platform::ComboBox* const slots[] = {&w.Cmb_2S, &w.Cmb_1S, &w.Cmb_1L, &w.Cmb_2L, &w.Cmb_3L};
        platform::TextBox* const boxes[] = {&w.Text_2S横, &w.Text_2S上, &w.Text_2S下横, &w.Text_2S下, &w.Text_1S横,
                                            &w.Text_1S上, &w.Text_1S下横, &w.Text_1S下, &w.Text_1L横, &w.Text_1L上,
                                            &w.Text_1L下横, &w.Text_1L下, &w.Text_2L横, &w.Text_2L上, &w.Text_2L下横,
                                            &w.Text_2L下, &w.Text_3L横, &w.Text_3L上, &w.Text_3L下横, &w.Text_3L下};
        Grade_Fields t;
        for (int i = 0; i < 4; ++i) t[i] = combos[i]->Text();
        for (int slot = 1; slot <= Grade_Slots; ++slot) {
            t[Grade_Percent_Field(slot)] = slots[slot - 1]->Text();
            // Slot 3, row 2 gives index 4 * 2 + 2 - 1 = 9, which is Text_1L上.
            for (int row = 1; row <= 4; ++row) t[Grade_Factor_Field(slot, row)] = boxes[4 * (slot - 1) + row - 1]->Text();
        }
        return t;
    }
    // Splits at CR LF and drops a tail that lacks one, so a line counted here is known to have
    // been ended properly.
    static std::vector<std::string> Lines(const std::string& bytes) {
        std::vector<std::string> lines;
        for (std::size_t start = 0, end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
            lines.push_back(bytes.substr(start, end - start));
        return lines;
    }
    static void Press(platform::Control& c, int button = 1) {
        platform::Simulate::Mouse_Down(c, 3, 3, button);
        platform::Simulate::Mouse_Up(c, 3, 3, button);
    }
    // The index is the menu item's own number, not its position: 10 opens, 20 saves, 30 cancels.
    void Choose_Item(class FormGR& w, int index) { Choose(w.Grd_sub(index)); }
};

TEST_F(FormGR_Dialog, LoadLaysOutTheColumnsListsAndTexts) {
    // 7 serves as a marker: a cell that still holds it was not written. It is set before FormGR()
    // so that a write during the load would show.
    for (float& v : Grade_Table) v = 7;
    Twip_Ratio = 2;
    class FormGR& w = FormGR();
    EXPECT_EQ(w.Caption(), "相似GR   ( Save to Option )");
    EXPECT_EQ(w.ScaleWidth(), 11940);
    EXPECT_EQ(w.ScaleHeight(), 5415);
    EXPECT_EQ(w.BackColor(), platform::RGB(64, 64, 64));
    for (float v : Grade_Table) ASSERT_EQ(v, 7) << "the load touches no cell";

    // Twip_Ratio scales the columns the layout names only.
    struct Place {
        const char* name;
        platform::Control& control;
        float left, top, width, height;   // height < 0: the font's
    };
    // With the ratio at 2 a control may lie outside the window's 11940 by 5415, as Text_3L下 does
    // at 12000, 6700. Only the numbers are checked here, not what is visible.
    const Place places[] = {
        {"SizeName1", w.SizeName1, 2200, 1440, 1600, 480}, {"SizeName6", w.SizeName6, 12000, 1440, 1600, 480},
        {"Cmb_2S", w.Cmb_2S, 2340, 2300, 735, -1},          {"Cmb_0M", w.Cmb_0M, 6250, 2300, 735, -1},
        {"Cmb_下縦調整", w.Cmb_下縦調整, 560, 6520, 735, -1}, {"Text_1L下横", w.Text_1L下横, 8200, 5600, 1600, 500},
        {"Text_3L下", w.Text_3L下, 12000, 6700, 1600, 500},   {"Text1", w.Text1, 6000, 4320, 735, 270},
        {"Com_JK", w.Com_JK, 3720, 4200, 975, 375},          {"Img1", w.Img1, 0, 0, 11940, 5190},
    };
    for (const Place& p : places) {
        SCOPED_TRACE(p.name);
        EXPECT_EQ(p.control.Left(), p.left);
        EXPECT_EQ(p.control.Top(), p.top);
        EXPECT_EQ(p.control.Width(), p.width);
        if (p.height > 0) EXPECT_EQ(p.control.Height(), p.height);
    }

    EXPECT_EQ(w.Size_Name_Texts(), (Size_Names{"5", "7", "9", "11", "13", "15"}));
    Grade_Fields initial;
    // The dashes mark a factor that has not been computed; they hold no number, so storing such a
    // box gives 0.
    initial.fill("--------");
    const char* const heads[] = {"96", "1", "1", "0.5"};
    for (int i = 0; i < 4; ++i) initial[i] = heads[i];
    const char* const slots[] = {"90", "93", "99", "102", "105"};
    for (int slot = 1; slot <= Grade_Slots; ++slot) initial[Grade_Percent_Field(slot)] = slots[slot - 1];
    EXPECT_EQ(Texts(w), initial);
    EXPECT_EQ(w.Text1.Text(), "");
    EXPECT_EQ(w.Com_JK.Caption(), "次  へ");

    // The slot lists have 72 entries, "0" followed by 50 to 120. The base list leaves out the "0"
    // and has 71, so a base of 0 can only be typed or assigned.
    const struct {
        platform::ComboBox& combo;
        int count;
        const char *first, *last;
        long colour;
    } lists[] = {
        {w.Cmb_2S, 72, "0", "120", platform::RGB(0, 255, 255)},       {w.Cmb_3L, 72, "0", "120", platform::RGB(0, 255, 255)},
        {w.Cmb_0M, 71, "50", "120", platform::RGB(255, 192, 192)},    {w.Cmb_上縦調整, 10, "0.1", "1.0", platform::RGB(255, 192, 255)},
        {w.Cmb_下横調整, 10, "0.1", "1.0", platform::RGB(255, 192, 192)}, {w.Cmb_下縦調整, 10, "0.1", "1.0", platform::RGB(255, 192, 192)},
    };
    for (const auto& l : lists) {
        SCOPED_TRACE(l.first + std::to_string(l.count));
        EXPECT_EQ(l.combo.ListCount(), l.count);
        EXPECT_EQ(l.combo.List(0), l.first);
        EXPECT_EQ(l.combo.List(l.count - 1), l.last);
        EXPECT_EQ(l.combo.ForeColor(), l.colour);
        EXPECT_EQ(l.combo.BackColor(), platform::RGB(64, 64, 64));
    }
    EXPECT_EQ(w.Cmb_2S.List(1), "50");
    EXPECT_EQ(w.Cmb_上縦調整.List(8), "0.9");
    EXPECT_EQ(w.SizeName4.ForeColor(), platform::RGB(255, 255, 255));
    EXPECT_EQ(w.Text_2L上.ForeColor(), platform::RGB(192, 192, 192));
    EXPECT_EQ(w.Text_2L上.BackColor(), platform::RGB(64, 64, 64));
    EXPECT_EQ(w.Cmb_上縦調整.ToolTipText(), "  < 基点より上の図形に対する縦拡大率 >  ");
    EXPECT_EQ(w.Cmb_下横調整.ToolTipText(), "  < 基点より下の図形に対する横拡大率 > ");
    EXPECT_EQ(w.Cmb_下縦調整.ToolTipText(), "  < 基点より下の図形に対する縦拡大率 > ");
    EXPECT_EQ(w.Text1.ToolTipText(), "  < 個別に調整するには、ここへ入力の後、数字欄をクリックします > ");
    EXPECT_EQ(w.Grd_menu(10).Caption(), "     Menu");
    EXPECT_EQ(w.Grd_sub(10).Caption(), "開    く");
    EXPECT_EQ(w.Grd_sub(20).Caption(), "保    存");
    EXPECT_EQ(w.Grd_sub(30).Caption(), "キャンセル");
}

// The fields come from settings entries 508..536 in the field order; an entry without a number
// leaves its field; the fields are stored as they stand, without recomputing.
// Every combo shows each entry of its list whole: the entry in the combo's type, the drop-down
// button (17 pixels, the system's scroll-bar width) and the box's margins fit its width.
TEST_F(FormGR_Dialog, EveryComboShowsEachEntryWhole) {
    class FormGR& w = Shown();
    // TextWidth measures in the window's own font size, so the window borrows each combo's size
    // for measuring and gets its own back at the end.
    const float kept = w.FontSize();
    for (platform::ComboBox* combo : {&w.Cmb_2S, &w.Cmb_1S, &w.Cmb_0M, &w.Cmb_1L, &w.Cmb_2L, &w.Cmb_3L, &w.Cmb_上縦調整,
                                      &w.Cmb_下横調整, &w.Cmb_下縦調整}) {
        SCOPED_TRACE(combo->Name());
        w.FontSize(combo->FontSize());
        float widest = 0;
        for (int i = 0; i < combo->ListCount(); ++i) widest = std::max(widest, w.TextWidth(combo->List(i)));
        // The button's 17 pixels are 17 * 15 = 255 twips, the unit of Width.
        EXPECT_LE(widest + 17 * 15 + grading_dialog::Factor_Margin, combo->Width());
    }
    w.FontSize(kept);
}

TEST_F(FormGR_Dialog, ActivationFillsTheFieldsFromTheSettingsAndStoresThem) {
    for (float& v : Grade_Table) v = 7;
    // Entry 508 + n belongs to field n, so 512 is field 4, the percentage of slot 1, and 513 its
    // first factor. The entries must be set before Shown(), since only the first activation reads
    // them.
    Options[508] = "100";
    Options[509] = "abc";
    Options[511] = "-.5";
    Options[512] = " 95";
    Options[513] = "1.25 ";
    class FormGR& w = Shown();
    const Grade_Fields t = Texts(w);
    // A number is rewritten with a leading space in place of a plus sign and without outer blanks:
    // "1.25 " becomes " 1.25". "abc" holds no number, so field 1 keeps its initial "1".
    EXPECT_EQ(t[0], " 100");
    EXPECT_EQ(t[1], "1");
    EXPECT_EQ(t[3], "-.5");
    EXPECT_EQ(t[Grade_Percent_Field(1)], " 95");
    EXPECT_EQ(t[Grade_Factor_Field(1, 1)], " 1.25");
    EXPECT_EQ(t[Grade_Factor_Field(1, 2)], "--------");
    EXPECT_EQ(t[Grade_Percent_Field(2)], "93");
    EXPECT_EQ(Cell(0, 1), 100);
    EXPECT_EQ(Cell(0, 4), -0.5f);
    EXPECT_EQ(Cell(1, 1), 1.25f);
    EXPECT_EQ(Cell(1, 2), 0) << "an unset factor box stores 0";
    EXPECT_EQ(Cell(1, 10), 95);
    EXPECT_EQ(Cell(5, 10), 105);
    // Storing on activation writes only the cells that have a field; the marker survives in the
    // others. Saving through the menu differs, as it empties the table first.
    EXPECT_EQ(Cell(0, 10), 7);
    EXPECT_EQ(Cell(6, 1), 7);

    // A later activation keeps what the user typed and stores it; only the opening fills.
    w.Cmb_0M.Text("80");
    // The cell is cleared and the other window activated in between, so the 80 found afterwards
    // can only have come from the second activation storing the box.
    Cell(0, 1) = 0;
    platform::Simulate::Activate(*f);
    platform::Simulate::Activate(w);
    EXPECT_EQ(w.Cmb_0M.Text(), "80");
    EXPECT_EQ(Cell(0, 1), 80);
}

TEST_F(FormGR_Dialog, AListChoiceRecomputesTheFactorsTypingDoesNot) {
    class FormGR& w = Shown();
    // The marker is set after Shown(), because the activation has just stored the fields.
    for (float& v : Grade_Table) v = 7;
    Choose_Text(w.Cmb_2S, "90");
    // 90 / 96 = 0.9375. An adjustment scales the distance from 1, so the height below, at 0.5,
    // gets 1 + (0.9375 - 1) * 0.5 = 0.96875. For 3L, 105 / 96 = 1.09375 and the half is 1.046875.
    EXPECT_EQ(Factors(w, 1), (std::vector<std::string>{"0.9375", "0.9375", "0.9375", "0.96875"}));
    EXPECT_EQ(Factors(w, 5), (std::vector<std::string>{"1.09375", "1.09375", "1.09375", "1.046875"}));
    for (float v : Grade_Table) ASSERT_EQ(v, 7) << "a choice writes no cell";

    // A typed text takes effect at the next choice in any of the nine lists.
    w.Cmb_1S.SetFocus();
    w.Cmb_1S.Text("");
    platform::Simulate::Type(w.Cmb_1S, "100");
    // Still 93 / 96, although the box now reads 100.
    EXPECT_EQ(Factors(w, 2)[0], "0.96875");
    Choose_Text(w.Cmb_下縦調整, "1.0");
    // 100 / 96 shows with seven digits in the first row. The other rows show 1 plus the distance 4
    // / 96 in single precision, 0.04166666790843, which is where the extra digits come from. Row 4
    // equals rows 2 and 3 because its adjustment is now 1.0.
    EXPECT_EQ(Factors(w, 2), (std::vector<std::string>{"1.041667", "1.04166666790843", "1.04166666790843",
                                                       "1.04166666790843"}));
    Choose_Text(w.Cmb_3L, "0");
    // All three adjustments are 1 at this point, so 0 / 96 gives 0 in every row.
    EXPECT_EQ(Factors(w, 5), (std::vector<std::string>{"0", "0", "0", "0"}));

    // A base that reads as 0 refuses the recomputation; "次  へ" then stores the boxes as they stand.
    w.Cmb_0M.Text("0");
    w.Text_2L横.Text("1.5");
    // The percentage changes to 50 while its factor remains the 0.9375 of the earlier 90, and both
    // are stored that way below. The 1.5 put into the 2L box would be overwritten if anything were
    // recomputed.
    Choose_Text(w.Cmb_2S, "50");
    EXPECT_EQ(w.Text_2L横.Text(), "1.5");
    EXPECT_EQ(Factors(w, 1)[0], "0.9375");
    platform::Simulate::Click(w.Com_JK);
    EXPECT_EQ(Cell(4, 1), 1.5f);
    EXPECT_EQ(Cell(1, 1), 0.9375f);
    EXPECT_EQ(Cell(1, 10), 50);
    EXPECT_EQ(Cell(0, 1), 0);
}

// Every factor shows whole: "0.9375" in the design size of type, "0.984375" in the largest size
// it fits its box at, a fifteen-digit one from its first digit and whole in the box's tool tip.
TEST_F(FormGR_Dialog, EveryFactorShowsWhole) {
    class FormGR& w = Shown();
    Choose_Text(w.Cmb_2S, "90");
    // Has no effect until the next choice, which then gives 93 / 96 = 0.96875 and, halved towards
    // 1, the 0.984375 wanted below. Choosing "0.5" again raises the event although the list
    // already shows it.
    w.Cmb_1S.Text("93");
    Choose_Text(w.Cmb_下縦調整, "0.5");
    ASSERT_EQ(w.Text_2S横.Text(), "0.9375");
    ASSERT_EQ(w.Text_1S下.Text(), "0.984375");
    for (platform::TextBox* box : {&w.Text_2S横, &w.Text_1S下}) {
        SCOPED_TRACE(box->Text());
        const float kept = w.FontSize();
        w.FontSize(box->FontSize());
        EXPECT_LE(w.TextWidth(box->Text()), box->Width() - grading_dialog::Factor_Margin);
        w.FontSize(kept);
        // The tool tip stays empty as long as the box itself shows the whole factor.
        EXPECT_EQ(box->ToolTipText(), "");
    }
    w.Cmb_1S.Text("100");
    Choose_Text(w.Cmb_下縦調整, "1.0");
    ASSERT_EQ(w.Text_1S上.Text(), "1.04166666790843");
    EXPECT_EQ(w.Text_1S上.ToolTipText(), "1.04166666790843");
    // The caret at 0 keeps the first digits in view when the text is wider than its box.
    EXPECT_EQ(w.Text_1S上.SelStart(), 0);
}

TEST_F(FormGR_Dialog, APressCyclesASizeName) {
    class FormGR& w = Shown();
    platform::TextBox* const boxes[] = {&w.SizeName1, &w.SizeName2, &w.SizeName3, &w.SizeName4, &w.SizeName5, &w.SizeName6};
    const char* const cycles[][3] = {{"5", "SS", ""}, {"7", "S", ""}, {"9", "M", ""},
                                      {"11", "L", ""}, {"13", "LL", ""}, {"15", "3L", ""}};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(cycles[i][0]);
        for (int step = 1; step <= 3; ++step) {
            Press(*boxes[i], step == 2 ? 2 : 1);   // any button
            // Three presses go round the cycle: steps 1 and 2 give entries 1 and 2, and step 3
            // gives 3 % 3 = 0, the number again. An empty name is thus part of the cycle and turns
            // back into the number.
            EXPECT_EQ(boxes[i]->Text(), cycles[i][step % 3]);
        }
    }
    // The comparison is exact: "m" is not "M", and "9 " with its blank is not "9".
    for (const char* typed : {"XL", "m", "9 "}) {
        w.SizeName3.Text(typed);
        Press(w.SizeName3, 4);
        EXPECT_EQ(w.SizeName3.Text(), typed) << "a typed name stays";
    }
}

TEST_F(FormGR_Dialog, AFactorBoxPressTakesTheIndividualValue) {
    class FormGR& w = Shown();
    Choose_Text(w.Cmb_2S, "90");
    // The text is copied without a check, so a word or nothing at all reaches the factor box too.
    for (const char* value : {"1.2", "abc", ""}) {
        w.Text1.Text(value);
        Press(w.Text_1L下横, 2);
        EXPECT_EQ(w.Text_1L下横.Text(), value);
    }
    // 99 / 96 = 1.03125, the value from the choice above.
    EXPECT_EQ(w.Text_1L上.Text(), "1.03125") << "nothing recomputed";
    w.Text1.Text("1.1x");
    Press(w.Text_3L下);
    // Leaving and activating again stores the boxes without recomputing, so individual values
    // reach the table. "1.1x" is read up to its first character that is not part of the number.
    platform::Simulate::Activate(*f);
    platform::Simulate::Activate(w);
    EXPECT_EQ(Cell(3, 3), 0) << "an emptied box stores 0";
    EXPECT_EQ(Cell(5, 4), 1.1f);
}

// "次  へ" recomputes over the individual values, stores, hides and asks for the base point.
TEST_F(FormGR_Dialog, NextStoresHidesAndAsksForTheBasePoint) {
    class FormGR& w = Shown();
    Tool_Mode = 12;
    // An unusual colour, to show that the prompt replaces the text and leaves the colour alone.
    f->info.BackColor(platform::RGB(1, 2, 3));
    w.Text1.Text("2");
    Press(w.Text_1S上);
    w.SizeName2.Text("S");
    platform::Simulate::Click(w.Com_JK);
    EXPECT_FALSE(w.Visible());
    // The window is hidden but must stay loaded: its boxes are the source of the size names read
    // at the end.
    EXPECT_TRUE(platform::Forms::Loaded<class FormGR>());
    // The individual 2 is gone, replaced by 93 / 96. Individual values survive an activation but
    // not this button, unless the base reads as 0.
    EXPECT_EQ(w.Text_1S上.Text(), "0.96875");
    const std::pair<std::pair<int, int>, float> cells[] = {
        {{0, 1}, 96}, {{0, 4}, 0.5f}, {{1, 1}, 0.9375f}, {{1, 4}, 0.96875f}, {{2, 2}, 0.96875f}, {{1, 10}, 90}, {{5, 10}, 105}};
    for (const auto& [cell, value] : cells) EXPECT_EQ(Cell(cell.first, cell.second), value);
    EXPECT_EQ(f->info.Text(), "        < 相似グレーディング >    パーツにある赤線の端点をクリックしてください。");
    EXPECT_EQ(f->info.BackColor(), platform::RGB(1, 2, 3));
    EXPECT_EQ(Tool_Mode, 12);
    EXPECT_EQ(FormGR().Size_Name_Texts()[1], "S") << "grading reads the names the user gave";
}

TEST_F(FormGR_Dialog, CancelItemAndCloseEndTheCommand) {
    class FormGR& w = Shown();
    Choose_Text(w.Cmb_2S, "93");
    Tool_Mode = 12;
    // Cancel resets the tool mode and activates the drafting window, yet leaves the dialog open
    // with its fields unchanged.
    Choose_Item(w, 30);
    EXPECT_EQ(Tool_Mode, 0);
    EXPECT_TRUE(w.Visible());
    EXPECT_EQ(w.Text_2S横.Text(), "0.96875");
    EXPECT_TRUE(f->Is_Active());

    Grade_Table[5] = 3;
    Tool_Mode = 12;
    // Hidden first, so that the check below proves that closing brings the drafting window back.
    f->Visible(false);
    platform::Simulate::Close(w);
    platform::DoEvents();
    EXPECT_FALSE(platform::Forms::Loaded<class FormGR>());
    EXPECT_TRUE(f->Visible());
    EXPECT_EQ(Tool_Mode, 0);
    EXPECT_EQ(Grade_Table[5], 3);
    EXPECT_EQ(FormGR().Cmb_0M.Text(), "96") << "a new instance starts from the initial texts";
}

// The end-to-end round: a choice, "次  へ", shown again, the table saved through the menu and a
// longer file loaded back.
TEST_F(FormGR_Dialog, SaveAndOpenGoThroughTheDraftingWindowsFileDialog) {
    class FormGR& w = Shown();
    Choose_Text(w.Cmb_2S, "90");
    platform::Simulate::Click(w.Com_JK);
    EXPECT_EQ(Cell(1, 1), 0.9375f);
    Shown();
    // The marker is set after the activation has stored the fields. The numbers in the file must
    // therefore come from the save itself, which empties the table and stores the fields again.
    for (float& v : Grade_Table) v = 7;
    const std::string saved = Path("table.txt").string();
    // The answer has to be queued before the item is chosen, because the dialog is shown and
    // answered during that call.
    platform::Dialog_Script::Answer_File(saved);
    Choose_Item(w, 20);
    const std::vector<std::string> lines = Lines(Read("table.txt"));
    ASSERT_EQ(lines.size(), 111u);
    EXPECT_EQ(lines[0], " 96 ");
    EXPECT_EQ(lines[3], " .5 ");
    EXPECT_EQ((std::vector<std::string>(lines.begin() + 10, lines.begin() + 14)),
              (std::vector<std::string>{" .9375 ", " .9375 ", " .9375 ", " .96875 "}));
    EXPECT_EQ(lines[19], " 90 ");
    EXPECT_EQ(lines[59], " 105 ");
    EXPECT_EQ(lines[60], " 0 ") << "cells without a field are emptied";
    EXPECT_EQ(lines[110], "EOF");
    const platform::CommonDialog& dialog = f->CommonDialog1;
    EXPECT_EQ(dialog.Filter(), "グレーディング (*.TXT)|*.txt");
    EXPECT_EQ(dialog.MaxFileSize(), 256);
    EXPECT_EQ(dialog.Flags(), 4);
    EXPECT_EQ(platform::Dialog_Script::Shown().back().kind, platform::Shown_Dialog::Save_File);

    // A cancelled save has already emptied and refilled the table.
    for (float& v : Grade_Table) v = 7;
    platform::Dialog_Script::Cancel_File();
    Choose_Item(w, 20);
    EXPECT_EQ(Cell(0, 1), 96);
    EXPECT_EQ(Cell(0, 10), 0);
    EXPECT_EQ(Cell(10, 10), 0);

    std::string bytes;
    // Five values more than the 110 cells. Reading starts over at the first cell, so 111 to 115
    // replace 1 to 5 in column 0, and row 6 keeps its 6.
    for (int i = 1; i <= 115; ++i) bytes += " " + std::to_string(i) + " \r\n";
    Write("long.txt", bytes + "EOF\r\n");
    platform::Dialog_Script::Answer_File(Path("long.txt").string());
    Choose_Item(w, 10);
    EXPECT_EQ(platform::Dialog_Script::Shown().back().kind, platform::Shown_Dialog::Open_File);
    for (int row = 1; row <= 5; ++row) EXPECT_EQ(Cell(0, row), 110 + row);
    EXPECT_EQ(Cell(0, 6), 6);
    EXPECT_EQ(w.Cmb_0M.Text(), " 111");
    EXPECT_EQ(w.Cmb_下縦調整.Text(), " 114");
    // Value 11 is the first of column 1. A recomputation would have given 20 / 111 here instead.
    EXPECT_EQ(w.Text_2S横.Text(), " 11") << "the factors as loaded, not recomputed";
    EXPECT_EQ(w.Cmb_2S.Text(), " 20");
    EXPECT_EQ(w.Cmb_3L.Text(), " 60");
}

// A table that cannot be written (its folder is not there) is told, as every save is.
TEST_F(FormGR_Dialog, AFailedSaveSaysSo) {
    class FormGR& w = Shown();
    const std::string nowhere = Path("no such folder/table.txt").string();
    platform::Dialog_Script::Answer_File(nowhere);
    // The failed save shows a message box, which needs its own scripted answer after the file
    // name.
    platform::Dialog_Script::Answer_Message(platform::vbOK);
    Choose_Item(w, 20);
    const platform::Shown_Dialog& told = platform::Dialog_Script::Shown().back();
    EXPECT_EQ(told.title, "保存エラー");
    // A search limited to position 0 tests for a prefix: the path and a blank line must come
    // first, and the wording after them is left open.
    EXPECT_EQ(told.prompt.rfind(nowhere + "\n\n", 0), 0u) << told.prompt;
    EXPECT_FALSE(std::filesystem::exists(nowhere));
}

TEST_F(FormGR_Dialog, OpenRefillsTheFieldsEvenWhenNothingWasRead) {
    class FormGR& w = Shown();
    // Changes the table but not the box, so that " .5" in the box later proves a refill from the
    // table.
    Cell(1, 1) = 0.5f;
    w.Cmb_0M.Text("80");
    platform::Dialog_Script::Cancel_File();
    Choose_Item(w, 10);
    EXPECT_EQ(w.Cmb_0M.Text(), "80") << "a cancelled open changes nothing";

    // The null pointer stands for the missing file. The casts give both entries one type, which
    // the braced list needs.
    for (const char* content : {static_cast<const char*>(""), static_cast<const char*>(nullptr)}) {
        SCOPED_TRACE(content ? "an empty file" : "a missing file");
        if (content) Write("empty.txt", content);
        platform::Dialog_Script::Answer_File(Path(content ? "empty.txt" : "missing.txt").string());
        w.Cmb_0M.Text("80");
        Choose_Item(w, 10);
        // The typed 80 was never stored, so the refill brings back the 96 that the activation had
        // put in the table.
        EXPECT_EQ(w.Cmb_0M.Text(), " 96");
        EXPECT_EQ(w.Text_2S横.Text(), " .5");
        EXPECT_EQ(Cell(0, 1), 96);
    }
}

// Every box a user reads or types into is seen whole over the picture, and the picture the
// build draws shows behind them. With DRIMOSA_SCREENSHOT set the shown dialog is written there.
TEST_F(FormGR_Dialog, BoxesAreSeenWholeOverTheDrawnPicture) {
    const char* built = std::getenv("DRIMOSA_APP_DIR");
    // Must stop the test here, as a path cannot be made from a null pointer.
    ASSERT_NE(built, nullptr);
    // Copied before the window is first loaded, so that the picture is there when the dialog looks
    // for it.
    std::filesystem::copy_file(std::filesystem::path(built) / "temp" / "grading_table.bmp", Path("temp/grading_table.bmp"));
    class FormGR& w = Shown();
    ASSERT_FALSE(w.Img1.Picture().Empty());
    EXPECT_EQ(w.Img1.Picture().Width_Pixels(), grading_dialog::Picture_Width);
    EXPECT_EQ(w.Img1.Picture().Height_Pixels(), grading_dialog::Picture_Height);
    const std::vector<platform::Control*> controls = platform::Window_Controls(w.Img1);
    for (platform::Control* c : controls) {
        if (c == &w.Img1) continue;
        SCOPED_TRACE("control at " + std::to_string(c->Left()) + ", " + std::to_string(c->Top()));
        EXPECT_EQ(platform::Seen_Rect(*c), platform::Screen_Rect(*c)) << "cut off";
        EXPECT_TRUE(platform::Drawn_Over(*c, w.Img1));
        for (platform::Control* other : controls) {
            if (other == c || other == &w.Img1) continue;
            const platform::Pixel_Rect a = platform::Screen_Rect(*c), b = platform::Screen_Rect(*other);
            // Two boxes are apart if one ends before the other begins in either direction;
            // touching edges are allowed.
            EXPECT_TRUE(a.right <= b.left || b.right <= a.left || a.bottom <= b.top || b.bottom <= a.top)
                << "overlaps the control at " << other->Left() << ", " << other->Top();
        }
    }
    const platform::Picture shot = platform::Form_Picture(w);
    if (const char* file = std::getenv("DRIMOSA_SCREENSHOT")) platform::SavePicture(shot, file);
    // The help panel is black, the table's grid white, the base column's frame red.
    const int top = shot.Height_Pixels() - static_cast<int>(w.ScaleHeight() / 15);
    EXPECT_EQ(shot.Pixel(700, top + 215), 0x000000);
    EXPECT_EQ(shot.Pixel(300, top + 70), 0xFFFFFF);
    // Pixel values carry red in the lowest byte, so 0x0000FF is red, not blue.
    EXPECT_EQ(shot.Pixel(200, top + 120), 0x0000FF);
    // The combo boxes show their dark grey, not a white field.
    int white = 0, all = 0;
    for (int y = top + 79; y < top + 94; ++y)
        for (int x = 210; x < 255; ++x, ++all) white += shot.Pixel(x, y) == 0xFFFFFF;
    // The sample is 45 by 15 = 675 pixels inside one combo box. Fewer than 67 may be white, which
    // leaves room for a few stray light pixels but not for a white field.
    EXPECT_LT(white, all / 10);
}

}  // namespace
