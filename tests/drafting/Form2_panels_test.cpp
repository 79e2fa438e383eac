// The range panel's release and the butting panel's back and line-swap buttons, with the
// drawing set aside in a written backup slot.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "app/modes.h"
#include "app/run_state.h"
#include "app/tool_state.h"
#include "core/files/backup_file.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "core/model/undo.h"
#include "form2_window_fixture.h"
#include "output/print_state.h"
#include "platform/dialogs.h"
#include "platform/simulate.h"
#include "render/draw_state.h"

namespace {

// Fills layer 1 with recognisable lines, writes them to a named backup slot, replaces the drawing
// and then clicks a panel button to see what comes back. A line's position, group and name all
// carry its original number, so order and origin can be read after a merge. The backup name must
// be set before the save, and the save must come before the next drawing, which overwrites the
// same tables. Refusals are checked through the scripted message box, whose answer is queued
// before the click, and through the drawing, panel and undo slots staying as they were.
class Form2_Panels_Test : public Form2_Window_Test {
protected:
    // Layer 1 holds `count` lines, line k from (k * 1000, 0) to (k * 1000, 5000), group k.
    static void Drawing(int count, int first = 1) {
        Layer_Count = 1;
        Line_Count[1] = static_cast<std::int16_t>(count);
        for (int k = 1; k <= count; ++k) {
            // With first = 4 the table still fills from index 1, but the lines are numbered from
            // 4: Drawing(7, 4) puts x = 4000 to 10000 at indices 1 to 7.
            const float x = static_cast<float>((first + k - 1) * 1000);
            Line_Npts[1][k] = 2;
            Line_X[1][k][1] = Line_X[1][k][2] = x;
            Line_Y[1][k][1] = 0;
            Line_Y[1][k][2] = 5000;
            Line_Group[1][k] = static_cast<float>(first + k - 1);
            Line_Name[1][k] = "L" + std::to_string(first + k - 1);
        }
    }
    // Lines 1..10 of which 4..10 are set aside in "BackUp3"; the range holds 1..3.
    static void Range_Of_Three() {
        Drawing(7, 4);
        Backup_Name = "BackUp3";
        Backup_Save();
        Drawing(3);
    }
    // Counts the filled undo slots. Callers compare the counts before and after a click, so
    // earlier snapshots do not matter.
    static int Snapshots() {
        int filled = 0;
        for (int slot = 1; slot <= Undo_Slots; ++slot) filled += Undo_Slot_Filled(slot) ? 1 : 0;
        return filled;
    }
    // Demands exactly one box since the script was last cleared; a second box fails it even when
    // the text matches.
    static bool Shown_Once(const std::string& text) {
        const auto& shown = platform::Dialog_Script::Shown();
        return shown.size() == 1 && shown[0].prompt == text;
    }
};

// The buttons of the butting and range panels show their captions from the start, whichever
// tool shows the panel later.
TEST_F(Form2_Panels_Test, PanelButtonsCarryTheirCaptions) {
    // The function Form2 hides the class of the same name, so the type needs the word class.
    class Form2& form = Form2();
    const std::pair<platform::CommandButton*, const char*> buttons[] = {
        {&form.Com現状復帰, "戻 る"},         {&form.Com繋がり解除, "繋がり解除"},
        {&form.Com線入替, "線の入替"},        {&form.Com印刷へ進む, "印刷へ進む"},
        {&form.Com_Nwe範囲解除, "解  除"},
    };
    for (const auto& [button, caption] : buttons) EXPECT_EQ(button->Caption(), caption);
}

TEST_F(Form2_Panels_Test, RangeReleasePutsTheSetAsideLinesFirst) {
    Range_Of_Three();
    f->Frm_New範囲.Visible(true);
    Sel_Count = 2;
    const int before = Snapshots();
    platform::Simulate::Click(f->Com_Nwe範囲解除);
    ASSERT_EQ(Line_Count[1], 10);
    for (int k = 1; k <= 10; ++k) {
        SCOPED_TRACE(k);
        // Set-aside lines come first: k = 1 to 7 map to 4 to 10, then k = 8 to 10 map to 1 to 3.
        const int original = k <= 7 ? k + 3 : k - 7;
        EXPECT_EQ(Line_X[1][k][1], original * 1000.0f);
        EXPECT_EQ(Line_Group[1][k], static_cast<float>(original));
        EXPECT_EQ(Line_Name[1][k].substr(0, 3), "L" + std::to_string(original));
    }
    EXPECT_EQ(Sel_Count, 0);
    EXPECT_FALSE(f->Frm_New範囲.Visible());
    // A successful release adds two undo snapshots; the refused ones below add none.
    EXPECT_EQ(Snapshots() - before, 2);
}

TEST_F(Form2_Panels_Test, RangeReleaseRefusesBeforeAnyChange) {
    struct Case {
        const char* name;
        int range_lines;     // lines of the range when released
        bool damage;         // the slot file cut short
        bool write;          // the slot written at all
        const char* box;
    };
    // The capacity case joins Line_Capacity - 6 lines with the 7 set aside, one more than the
    // table holds.
    const Case cases[] = {
        {"missing", 3, false, false, "退避した図面を読み込めませんでした。"},
        {"damaged", 3, true, true, "退避した図面を読み込めませんでした。"},
        {"beyond_capacity", Line_Capacity - 6, false, true, "内部線数が宣言数を超えています"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::Dialog_Script::Clear();
        // Deletes the slot of the case before; otherwise the missing case could find a file.
        std::filesystem::remove(basic::Resolve_Path(Backup_Path("BackUp3")));
        if (c.write) {
            Drawing(7, 4);
            Backup_Name = "BackUp3";
            Backup_Save();
        }
        if (c.damage) {
            const auto path = basic::Resolve_Path(Backup_Path("BackUp3"));
            // Cutting 40 bytes off the end leaves a file that exists but cannot be read
            // completely.
            std::filesystem::resize_file(path, std::filesystem::file_size(path) - 40);
        }
        Drawing(c.range_lines);
        f->Frm_New範囲.Visible(true);
        const int before = Snapshots();
        platform::Dialog_Script::Answer_Message(platform::vbOK);
        platform::Simulate::Click(f->Com_Nwe範囲解除);
        EXPECT_TRUE(Shown_Once(c.box));
        // The line count, first line, visible panel and undo count together show that the refusal
        // came before any change.
        EXPECT_EQ(Line_Count[1], c.range_lines);
        EXPECT_EQ(Line_X[1][1][1], 1000.0f);
        EXPECT_TRUE(f->Frm_New範囲.Visible());
        EXPECT_EQ(Snapshots(), before);
    }
    platform::Dialog_Script::Clear();
}

TEST_F(Form2_Panels_Test, BackReloadsTheDrawingBeforeTheMarkerLayout) {
    Drawing(4);
    Backup_Name = "BackUp2";
    Backup_Save();
    // Nine lines replace the four saved, so a count of 4 can only come from the slot.
    Drawing(9);
    f->Frm突合せ.Visible(true);
    // These settings all differ from the values expected after the click, so each reset is
    // visible.
    f->Chec点捕.Value(0);
    Fabric_Mode = 2;
    Colour_Mode = "生地";
    Parts_View = -1;
    Roll_Print = -1;
    platform::Simulate::Click(f->Com現状復帰);
    EXPECT_EQ(Line_Count[1], 4);
    EXPECT_EQ(f->Chec点捕.Value(), 1);
    EXPECT_EQ(Fabric_Mode, 0);
    EXPECT_EQ(Colour_Mode, "通常");
    EXPECT_EQ(Parts_View, 0);
    EXPECT_EQ(Roll_Print, 0);
    EXPECT_EQ(f->Com印刷へ進む.Left(), -100000000.0f);
    EXPECT_FALSE(f->Frm突合せ.Visible());
    EXPECT_EQ(Menu_Kind, 1);

    // Without the slot the drawing stays.
    std::filesystem::remove(basic::Resolve_Path(Backup_Path("BackUp2")));
    f->Frm突合せ.Visible(true);
    // The script is not cleared here, so Shown_Once also requires that the successful click above
    // brought up no box.
    platform::Dialog_Script::Answer_Message(platform::vbOK);
    platform::Simulate::Click(f->Com現状復帰);
    EXPECT_TRUE(Shown_Once("退避した図面を読み込めませんでした。"));
    EXPECT_EQ(Line_Count[1], 4);
    EXPECT_TRUE(f->Frm突合せ.Visible());
    platform::Dialog_Script::Clear();
}

TEST_F(Form2_Panels_Test, LineSwapOnlyArmsItsMode) {
    f->Frm突合せ.Visible(true);
    platform::Simulate::Click(f->Com線入替);
    EXPECT_EQ(Tool_Mode, Mode_Line_Swap);
    EXPECT_EQ(f->info.Text(), Msg_Table[169]);
    // Unlike the back button, the swap leaves the panel open while its mode waits for clicks.
    EXPECT_TRUE(f->Frm突合せ.Visible());
}

}  // namespace
