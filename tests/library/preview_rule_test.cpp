// The preview fitting and the library window's hover over its cells.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/options.h"
#include "app/run_state.h"
#include "app/settings_holder.h"
#include "app/tool_state.h"
#include "core/basic/paths.h"
#include "core/files/drawing_file.h"
#include "core/files/files_fixture.h"
#include "core/model/tables.h"
#include "drafting/Form2.h"
#include "drafting/form2_window_fixture.h"
#include "library/Form1.h"
#include "library/preview_rule.h"
#include "platform/dialogs.h"
#include "platform/picture.h"
#include "render/sheet.h"
#include "support/drawing_name.h"

namespace {

namespace fs = std::filesystem;
using namespace files_test;

// For A3 the smaller 0.0022 applies only when the paper is portrait and the drawing tall;
// landscape paper or a wide drawing is enough to give 0.0032. A size without a factor, B4 or an
// empty name here, gives 0.
TEST(Preview_Paper, FactorByPaperOrientationAndShape) {
    const struct {
        const char* paper;
        bool landscape, wide;
        float factor;
    } cases[] = {
        {"A3", true, true, 0.0032f},   {"A3", true, false, 0.0032f}, {"A3", false, true, 0.0032f},
        {"A3", false, false, 0.0022f}, {"A0", false, false, 0.00078f}, {"A4", true, true, 0.0045f},
        {"B4", true, true, 0.0f},      {"", false, false, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.paper) + (c.landscape ? " landscape" : " portrait") + (c.wide ? " wide" : " tall"));
        EXPECT_FLOAT_EQ(Preview_Paper_Factor(c.paper, c.landscape, c.wide), c.factor);
    }
}

class Hover_Preview : public Form2_Window_Test {
protected:
    void SetUp() override {
        Form2_Window_Test::SetUp();
        f->Show();
        Layer_Count = 1;
        Item_Count[1] = 2;
        Item_Npts[1][1] = Item_Npts[1][2] = 2;
        // Item 1 reaches y 297,000 and item 2 reaches x 420,000. Together they form the paper
        // frame whose sides the expected scales below divide by.
        Item_Y[1][1][2] = 297000;
        Item_X[1][2][2] = 420000;
        Settings_Holder().Cmb用紙方向 = "横";
        Paper_Name = "A3";
        fs::create_directories(Path("書庫/書庫1/図面"));
    }
    void TearDown() override {
        // Asks whether the library window is loaded first, because the tests that call only
        // Preview_Rule never open it. It is closed before the base fixture takes down its own
        // window.
        if (platform::Forms::Loaded<class Form1>()) Form1().Close_Quietly();
        Form2_Window_Test::TearDown();
    }
    platform::PictureBox& Box() {
        platform::PictureBox& box = f->Pic_Rogo;
        box.Move(0, 0, 2048, 1536);
        box.ScaleMode(platform::vbPixels);
        box.Log_Drawing(true);
        // The log starts empty for the caller, but the box is the form's own, so a test that draws
        // into it twice must clear the log again in between.
        box.Clear_Drawing_Log();
        return box;
    }
    static std::vector<platform::Draw_Record> Lines(const platform::PictureBox& box) {
        std::vector<platform::Draw_Record> out;
        // Records are copied out, so the result outlives a later clearing of the box's log.
        for (const auto& r : box.Drawing_Log())
            if (r.kind == platform::Draw_Record::Line) out.push_back(r);
        return out;
    }
    void Entry(int n, const Tca_Spec& spec) const {
        Write_Bytes(Path("書庫/書庫1/図面/" + std::to_string(n) + ".tca"), Build_Tca(spec));
    }
};

TEST_F(Hover_Preview, FitsTheDrawingByItsShareOfThePaperFrame) {
    Line_Count[0] = 0;
    Add_Line(0, {{100000, 0}, {310000, 100000}});
    Add_Line(0, {{90000, 0}, {90000, 0}}, 8);   // a symbol: in the extent, not drawn
    platform::PictureBox& box = Box();
    ASSERT_TRUE(Preview_Rule(box, 1320, nullptr));
    EXPECT_EQ(Mode_Name, "横長図形");
    EXPECT_FLOAT_EQ(Preview_X0, 90000);
    // The symbol at x 90,000 stretches the extent from 210,000 to 220,000. That is 0.524 of the
    // frame's 420,000, so the A3 factor 0.0032 grows to about 0.00611.
    EXPECT_NEAR(Sub_Scale, 0.0032f / (220000.0f / 420000.0f), 1e-7);
    // Without the symbol the drawing is 210,000 wide: half the frame.
    Line_Count[0] = 1;
    box.Clear_Drawing_Log();
    ASSERT_TRUE(Preview_Rule(box, 1320, nullptr));
    EXPECT_NEAR(Sub_Scale, 0.0064f, 1e-7);
    const auto lines = Lines(box);
    ASSERT_EQ(lines.size(), 1u);
    // The line's right end: 210,000 * 0.0064 = 1344, divided by 15 gives 89.6, and the box's 2048
    // units over the width 1320 passed in bring it to about 139.0.
    EXPECT_NEAR(lines[0].coords[2], 210000 * 0.0064 / 15 * 2048 / 1320, 0.01);
    EXPECT_EQ(lines[0].color, platform::QBColor(15));

    // Another paper size keeps the window's last factor; with none yet it draws at factor 0.
    Paper_Name = "B4";
    float held = 0.0032f;
    // B4 has no factor of its own, so the held 0.0032 is divided by the same half frame and gives
    // 0.0064 again. A held 0 still counts as success, only with scale 0.
    ASSERT_TRUE(Preview_Rule(box, 1320, &held));
    EXPECT_NEAR(Sub_Scale, 0.0064f, 1e-7);
    held = 0;
    ASSERT_TRUE(Preview_Rule(box, 1320, &held));
    EXPECT_EQ(Sub_Scale, 0.0f);

    // Lines on one point cannot be scaled: the box stays as it was.
    Line_Count[0] = 0;
    // Both points coincide, so the extent is 0 and there is no share of the frame to divide by.
    Add_Line(0, {{5, 5}, {5, 5}});
    box.Clear_Drawing_Log();
    EXPECT_FALSE(Preview_Rule(box, 1320, nullptr));
    EXPECT_TRUE(box.Drawing_Log().empty());
}

TEST_F(Hover_Preview, PortraitPaperMeasuresAWideDrawingAgainstTheFrameHeight) {
    Settings_Holder().Cmb用紙方向 = "縦";
    Line_Count[0] = 0;
    Add_Line(0, {{0, 0}, {148500, 1000}});
    ASSERT_TRUE(Preview_Rule(Box(), 1320, nullptr));
    // The width 148,500 is half of the frame's 297,000, which gives 0.0064; measured against
    // 420,000 it would come to about 0.00905. The factor is 0.0032 although the paper is portrait,
    // because the drawing is wide.
    EXPECT_NEAR(Sub_Scale, 0.0032f / (148500.0f / 297000.0f), 1e-7);
}

TEST_F(Hover_Preview, ShelfCellShowsNumberSizeTableAndPreview) {
    Tca_Spec v5;
    v5.record0 = "C:\\書庫\\5.tca";
    v5.lines = {{{{0, 0}, {210000, 100000}}}};
    Entry(5, v5);
    // The copies keep v5's record0 and line, so the files of entries 6 and 7 also carry the name
    // 5.tca and differ only in the fields set here.
    Tca_Spec v2 = v5;
    v2.version = "2";
    v2.last_record = 50;
    v2.item_attrs = 3;
    Entry(6, v2);
    Tca_Spec v6 = v5;
    v6.version = "6";
    Entry(7, v6);

    Doc_Kind = "図面";
    Name_Drawing("before.tca");
    Library_Show("書庫\\書庫1");
    class Form1& w = Form1();
    Page_Base = 0;
    w.pp_MouseMove(5, 0, 0, 0, 0);
    EXPECT_EQ(w.Txt_No.Text(), "No. 5");
    EXPECT_EQ(w.Text2.Text(), "No. 5");
    EXPECT_EQ(w.pp(5).ToolTipText(), "No. 5");
    // The size table runs fifty records ahead of its labels: label 1 shows H51 and label 31 shows
    // H81. Entry 6 ends at record 50, so its label 1 is blank.
    EXPECT_EQ(w.Lbl(1).Caption(), "H51");
    EXPECT_EQ(w.Lbl(31).Caption(), "H81");
    // The panel shows the name the browse read before; the drawing keeps its own.
    EXPECT_EQ(Cur_File, "before.tca");
    EXPECT_EQ(f->Frm基地.Caption(), "<before.tca>");
    EXPECT_EQ(Line_Count[0], 1);
    EXPECT_TRUE(w.Frm_Data.Visible());

    w.pp_MouseMove(6, 0, 0, 0, 0);
    EXPECT_EQ(w.Lbl(1).Caption(), "");
    EXPECT_EQ(f->Frm基地.Caption(), "<C:\\書庫\\5.tca>");

    // A newer file is refused once per cell entered; layer 0 keeps the last drawing read.
    Line_Count[0] = 1;
    // A marker that no file holds: reading entry 7 into layer 0 would replace it with 210,000.
    Line_X[0][1][2] = 777;
    platform::Dialog_Script::Clear();
    // The answer must be queued before the hover that raises the message. Clearing the script
    // first lets the count below cover this hover alone.
    platform::Dialog_Script::Answer_Message(platform::vbCancel);
    w.pp_MouseMove(7, 0, 0, 0, 0);
    // A second move inside the same cell must not ask again, so one message is expected for the
    // two moves.
    w.pp_MouseMove(7, 0, 0, 1, 1);
    const auto& shown = platform::Dialog_Script::Shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].prompt, Newer_Version_Refusal);
    EXPECT_EQ(shown[0].style, platform::vbCancelTryContinue);
    EXPECT_EQ(shown[0].title, "");
    EXPECT_EQ(Line_X[0][1][2], 777.0f);

    // No file: the preview is cleared and the size table hidden. Delete mode: nothing at all.
    w.pp_MouseMove(8, 0, 0, 0, 0);
    EXPECT_FALSE(w.Frm_Data.Visible());
    w.Click_Mode = Lib_Mode_Delete;
    w.pp_MouseMove(5, 0, 0, 0, 0);
    // The number is still that of cell 8, which the hover had shown even without a file; the move
    // over cell 5 changed nothing in delete mode.
    EXPECT_EQ(w.Txt_No.Text(), "No. 8");
}

TEST_F(Hover_Preview, ImageStoreShowsThePictureInItsProportions) {
    fs::create_directories(Path("書庫/画像1"));
    platform::PictureBox& box = f->Pic_Rogo;
    box.BorderStyle(0);
    box.AutoRedraw(true);
    // At 15 units a pixel the saved picture is 100 by 200 pixels, a proportion of 1 to 2.
    box.Move(0, 0, 100 * 15, 200 * 15);
    box.ScaleMode(platform::vbPixels);
    box.Cls();
    ASSERT_TRUE(platform::SavePicture(box.Image(), Path("書庫/画像1/3.jpg").string()));
    Library_Show("書庫\\画像1\\");
    class Form1& w = Form1();
    w.pp_MouseMove(3, 0, 0, 0, 0);
    EXPECT_EQ(Page_Base, 0);
    EXPECT_FLOAT_EQ(w.PicM.Height(), 7500);
    // The height is fixed at 7500, and the width follows as 7500 * 100 / 200 = 3750, with one unit
    // allowed for rounding.
    EXPECT_NEAR(w.PicM.Width(), 3750, 1);
    EXPECT_FLOAT_EQ(w.pp(0).Left(), -100000000.0f);
}

}  // namespace
