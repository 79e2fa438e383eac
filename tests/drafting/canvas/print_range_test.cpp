// The canvas clicks of the tiled print: the print range (mode 97) and the skipped pages
// (mode 98), and the whole way from the file menu to a PDF file.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/menu_registers.h"
#include "core/basic/basic.h"
#include "app/tool_state.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "drafting/Form2.h"
#include "support/shell.h"
#include "drafting/canvas_gestures.h"
#include "output/out_line.h"
#include "output/print_frame.h"
#include "output/print_state.h"
#include "platform/simulate.h"
#include "platform/dialogs.h"
#include "app/messages.h"
#include "app/modes.h"
#include "app/run_state.h"
#include "drafting/shown_form2.h"
#include "core/geometry/capture.h"
#include "drafting/print_layout.h"

namespace {

class Print_Range : public Canvas_Test {
protected:
    void SetUp() override {
        Canvas_Test::SetUp();
        f = form;
        Cur_Layer = 1;
        gestures->Set_Up(0.001f, 0, 0);   // 1000 model units a pixel
        Mark_Offset_Factory();
        f->Cmb印刷用紙.Text("A4");
        Mark_Offset_Choose("A4");
        Put_Line(1, {{100000, 100000}, {400000, 100000}});
        Put_Line(2, {{100000, 100000}, {100000, 300000}});
    }
    void Range(float x1, float y1, float x2, float y2) {
        Tool_Mode = Mode_Print_Layout;
        gestures->Click(x1, y1);
        gestures->Click(x2, y2);
    }
    class Form2* f = nullptr;
};

// Either corner first: the lines wholly inside open the panel over their pages.
TEST_F(Print_Range, TwoClicksOpenThePanelOverTheLinesInside) {
    Put_Line(3, {{100000, 100000}, {900000, 100000}});   // one point outside
    for (bool reversed : {false, true}) {
        SCOPED_TRACE(reversed);
        if (reversed)
            Range(450000, 350000, 50000, 50000);
        else
            Range(50000, 50000, 450000, 350000);
        EXPECT_EQ(Tool_Mode, 0);
        EXPECT_EQ(Rubber_Rect, 0);
        ASSERT_EQ(Batch_Count, 2);
        EXPECT_EQ(Sel_List2[1], 1);
        EXPECT_EQ(Sel_List2[2], 2);
        EXPECT_EQ(f->Frm_印刷1.Left(), f->Frm基地.Left() - 40);
        EXPECT_EQ(Tile_Cols, 2);
        EXPECT_TRUE(Print_Copy_Held());
    }
}

TEST_F(Print_Range, AnEmptyRangeEndsTheCommand) {
    Range(500000, 500000, 600000, 600000);
    EXPECT_EQ(Batch_Count, 0);
    EXPECT_EQ(Tile_Cols + Tile_Rows, 0);
    EXPECT_FALSE(Print_Copy_Held());
}

// Roll printing fills the user size: 88 cm across and the length, 300 cm at most.
TEST_F(Print_Range, RollPrintingSizesTheUserPaper) {
    Put_Line(3, {{100000, 0}, {100000, 3500000}});
    gestures->Set_Up(0.0001f, 0, 0);
    Roll_Print = -1;
    Range(50000, -50000, 450000, 3600000);
    EXPECT_EQ(f->Text横寸法1.Text(), "88");
    EXPECT_EQ(f->Text縦寸法1.Text(), "300");
}

// A click marks the page under it, a second click unmarks it; outside every page and past
// 50 pages nothing changes.
TEST_F(Print_Range, PageClicksMarkAndUnmarkSkippedPages) {
    Range(50000, 50000, 450000, 350000);
    f->Com印刷_次1_Click();
    ASSERT_EQ(Tool_Mode, Mode_Print_Page3);
    gestures->Click(300000, 200000);
    gestures->Click(150000, 200000);
    EXPECT_EQ(Tile_Sel_Count, 2);
    EXPECT_EQ(Tile_Sel[1], 2);
    EXPECT_EQ(Tile_Sel[2], 1);
    gestures->Click(300000, 200000);
    ASSERT_EQ(Tile_Sel_Count, 1);
    EXPECT_EQ(Tile_Sel[1], 1);
    gestures->Click(700000, 600000);
    EXPECT_EQ(Tile_Sel_Count, 1);

    Tile_Sel_Count = 50;
    gestures->Click(300000, 200000);
    EXPECT_EQ(Tile_Sel_Count, 50);
}

// Without the logo picture the button says which file to put where and arms nothing.
TEST_F(Print_Range, WithoutTheLogoFileTheButtonSaysWhereToPutIt) {
    ASSERT_TRUE(f->Pic_Rogo.Picture().Empty());
    const Tool_Mode_Id before = Tool_Mode;
    platform::Dialog_Script::Answer_Message(platform::vbOK);
    f->Comロゴ配置_Click();
    const auto& shown = platform::Dialog_Script::Shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(shown[0].prompt.find("User/rogo.jpg"), std::string::npos) << shown[0].prompt;
    EXPECT_EQ(Tool_Mode, before);
    EXPECT_EQ(Logo_Count, 0);
}

// Each click stores the frame where the mouse last moved it; the 26th is refused.
TEST_F(Print_Range, LogoFramesAreStoredWhereTheMouseLeftThem) {
    f->Pic_Rogo.Move(0, 0, 100, 50);
    // The picture User/rogo.jpg gives, as the window's activation loads it.
    f->Pic_Rogo.AutoRedraw(true);
    f->Pic_Rogo.Cls();
    f->Pic_Rogo.Picture(f->Pic_Rogo.Image());
    f->Comロゴ配置_Click();
    EXPECT_EQ(Tool_Mode, Mode_Logo_Place);
    EXPECT_EQ(f->info.Text(), Msg_Table[185]);
    gestures->Move(150000, 150000, 0);
    gestures->Click(150000, 150000);
    ASSERT_EQ(Logo_Count, 1);
    const float xs[] = {129100, 129100, 150000, 150000, 129100}, ys[] = {139550, 150000, 150000, 139550, 139550};
    for (int p = 1; p <= 5; ++p) {
        EXPECT_FLOAT_EQ(Logo_X[1][p], xs[p - 1]);
        EXPECT_FLOAT_EQ(Logo_Y[1][p], ys[p - 1]);
    }
    EXPECT_EQ(Tool_Mode, Mode_Logo_Place);
    EXPECT_EQ(Placing, -1);

    Logo_Count = 25;
    platform::Dialog_Script::Answer_Message(platform::vbContinue);
    gestures->Click(150000, 150000);
    EXPECT_EQ(Logo_Count, 25);
    EXPECT_EQ(Msg_Text, "配置できるロゴは 25個迄です。");
    EXPECT_EQ(Work_Int, platform::vbContinue);
    const auto& shown = platform::Dialog_Script::Shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, "");
    EXPECT_EQ(shown[0].style, platform::vbInformation + platform::vbCancelTryContinue);
}

// The table of a 3 x 2 grid follows the mouse by its far corner; a click far from every point
// drops it into layer 1: 13 elements, page 1's label 26,250 left of and 12,000 above the click.
TEST_F(Print_Range, PageOrderTableIsPlacedByTheNextClick) {
    Tile_Cols = 3;
    Tile_Rows = 2;
    f->Che_縦順.Value(0);
    f->Com順番表_Click();
    EXPECT_EQ(Tool_Mode, Mode_Place_Piece);
    EXPECT_EQ(f->info.Text(), Msg_Table[186]);
    gestures->Move(600000, 500000, 0);
    gestures->Click(600000, 500000);
    ASSERT_EQ(Line_Count[1], 2 + 13);
    const int label = 2 + 7 + 1;
    EXPECT_EQ(basic::Trim(Line_Name[1][label]), "1");
    EXPECT_NEAR(Line_X[1][label][1], 573750, 0.5);
    EXPECT_NEAR(Line_Y[1][label][1], 488000, 0.5);
}

// ---- the whole way, into a PDF file ----


// The drafting window laid out for a 1366 x 768 screen, printing into a PDF file.
class Print_To_Pdf : public Shown_Form2_Test {
protected:
    void SetUp() override {
        pdf_ = (std::filesystem::temp_directory_path() / ("drimosa_print_" + std::to_string(getpid()) + ".pdf")).string();
        setenv("DRIMOSA_PRINT_PDF", pdf_.c_str(), 1);
        App_Dir_Test::SetUp();
        // A red logo of 100 x 50 pixels, which the window loads when it is activated.
        std::filesystem::create_directories(Path("User"));
        have_logo_ = std::system(("convert -size 100x50 xc:red '" + Path("User/rogo.jpg").string() + "'").c_str()) == 0;
        Show_Form2(1366, 768, false);
        Ready_To_Print(*f, gestures);
        Canvas_Test_Lines();
    }
    void TearDown() override {
        gestures.reset();
        Shown_Form2_Test::TearDown();
        unsetenv("DRIMOSA_PRINT_PDF");
        std::filesystem::remove(pdf_);
    }
    static void Canvas_Test_Lines() {
        const float pts[2][4] = {{100000, 100000, 400000, 100000}, {100000, 100000, 100000, 300000}};
        for (int line = 1; line <= 2; ++line) {
            Line_X[1][line][1] = pts[line - 1][0];
            Line_Y[1][line][1] = pts[line - 1][1];
            Line_X[1][line][2] = pts[line - 1][2];
            Line_Y[1][line][2] = pts[line - 1][3];
            Line_Npts[1][line] = 2;
            Line_Attr[1][line][0] = 15;
            Line_Attr[1][line][5] = 1;
        }
        Line_Count[1] = 2;
    }
    void Range(float x1, float y1, float x2, float y2) {
        Tool_Mode = Mode_Print_Layout;
        gestures->Click(x1, y1);
        gestures->Click(x2, y2);
    }
    std::string pdf_;
    bool have_logo_ = false;
    std::optional<Canvas_Gestures> gestures;
};

TEST_F(Print_To_Pdf, FileMenuToTwoA4Sheets) {
    if (!Have("pdfinfo") || !Have("pdftotext") || !Have("pdftoppm")) GTEST_SKIP() << "poppler-utils missing";
    platform::Simulate::Mouse_Move(f->PicMenu1, 5, static_cast<int>(f->PicMenu1.Event_Y_To_Pixel(1.5f)));
    platform::Simulate::Mouse_Down(f->PicMenu2, 5, static_cast<int>(f->PicMenu2.Event_Y_To_Pixel(9.5f)), 1);
    platform::Simulate::Mouse_Up(f->PicMenu2, 5, static_cast<int>(f->PicMenu2.Event_Y_To_Pixel(9.5f)), 1);
    ASSERT_EQ(Tool_Mode, Mode_Print_Layout);
    gestures->Click(50000, 50000);
    gestures->Click(450000, 350000);
    f->Che_トンボ.Value(1);
    f->Comロゴ配置_Click();
    gestures->Move(150000, 150000, 0);
    gestures->Click(150000, 150000);
    f->Com印刷_次1_Click();
    f->Com印刷_並_Click();

    const std::string info = Shell_Output("pdfinfo '" + pdf_ + "'");
    EXPECT_NE(info.find("Pages:           2\n"), std::string::npos) << info;
    EXPECT_NE(info.find("(A4)"), std::string::npos) << info;

    // "< 1 >" at 1500 twips = 75 pt from the corner.
    const std::string words = Shell_Output("pdftotext -bbox -f 1 -l 1 '" + pdf_ + "' -");
    const auto at = words.find(">&lt;</word>");
    ASSERT_NE(at, std::string::npos) << words;
    const auto x_min = words.rfind("xMin=\"", at);
    EXPECT_NEAR(std::stod(words.substr(x_min + 6)), 75, 1.5);
    EXPECT_NE(words.find(">1</word>", at), std::string::npos);
    EXPECT_NE(words.find(">&gt;</word>", at), std::string::npos);

    // Dark pixels at 10 pixels a millimetre-ish (254 dpi): the mark at (16 mm, 16 mm), L1 at
    // 21..224 mm across 21 mm down, L2 at 21 mm across; blank paper in between.
    const std::string prefix = pdf_ + "_page";
    Shell_Output("pdftoppm -f 1 -l 1 -r 254 -gray -singlefile '" + pdf_ + "' '" + prefix + "'");
    std::ifstream file(prefix + ".pgm", std::ios::binary);
    const std::string ppm((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::filesystem::remove(prefix + ".pgm");
    std::istringstream in(ppm);
    std::string magic;
    int width = 0, height = 0, depth = 0;
    in >> magic >> width >> height >> depth;
    in.get();
    ASSERT_EQ(magic, "P5");
    const std::string pixels = ppm.substr(static_cast<std::size_t>(in.tellg()));
    ASSERT_EQ(pixels.size(), static_cast<std::size_t>(width * height));
    auto dark = [&](float x_mm, float y_mm) {
        const int x = static_cast<int>(x_mm * 10), y = static_cast<int>(y_mm * 10);
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx)
                if (static_cast<unsigned char>(pixels[static_cast<std::size_t>((y + dy) * width + x + dx)]) < 128)
                    return true;
        return false;
    };
    EXPECT_TRUE(dark(14, 16)) << "registration mark";
    EXPECT_TRUE(dark(100, 21)) << "L1";
    EXPECT_TRUE(dark(21, 150)) << "L2";
    EXPECT_FALSE(dark(100, 150)) << "paper";
    EXPECT_FALSE(dark(21, 250)) << "below L2's end";

    // The logo on page 1 at its own size, its top left at the frame's first corner.
    if (!have_logo_) return;
    const std::string images = Shell_Output("pdfimages -list '" + pdf_ + "'");
    std::istringstream list(images);
    std::string line;
    std::vector<std::string> found;   // "page width height" of every image
    while (std::getline(list, line)) {
        std::istringstream fields(line);
        std::string page, number, type, width_text, height_text;
        fields >> page >> number >> type >> width_text >> height_text;
        if (type == "image") found.push_back(page + " " + width_text + " " + height_text);
    }
    EXPECT_EQ(found, (std::vector<std::string>{"1 100 50"})) << images;
    EXPECT_TRUE(dark(50.1f + 1, 60.55f + 1)) << "the logo";
    EXPECT_FALSE(dark(50.1f - 0.5f, 60.55f - 0.5f)) << "left of and above the logo";
}

// "1/2" then cancel leaves layer 1 as it was.
TEST_F(Print_To_Pdf, HalfScaleThenCancelLeavesTheDrawing) {
    Range(50000, 50000, 450000, 350000);
    f->Cmb印刷倍率.Text("1/2");
    f->Cmb印刷倍率_Click();
    EXPECT_FLOAT_EQ(Line_X[1][1][2], 200000);
    f->Com印刷止1_Click();
    EXPECT_FLOAT_EQ(Line_X[1][1][2], 400000);
    EXPECT_FLOAT_EQ(Line_Y[1][2][2], 300000);
    EXPECT_FALSE(std::filesystem::exists(pdf_));
}

}  // namespace
