// The sewing-marks palette pressed as a user presses it: which cell a point selects, what each
// cell arms, the sewing-text page it opens, the close and button-hole cells, and the template
// handed to the canvas.
#include <gtest/gtest.h>

#include <string>

#include "app/messages.h"
#include "app/modes.h"
#include "app/options.h"
#include "app/run_state.h"
#include "app/tool_state.h"
#include "commands/placing.h"
#include "commands/preview_registers.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "drafting/Form2.h"
#include "drafting/form2_window_fixture.h"
#include "garment/mark_shapes.h"
#include "generators/autopanel/Form袖.h"
#include "platform/simulate.h"
#include "render/canvas.h"

namespace {

// Presses cells of a palette of 26 columns by 2 rows with simulated mouse events and checks the
// tool registers, the text boxes, the sewing-text panel and the drawing log that result. The
// fixture gives the palette a fixed pixel size and a scale of one unit per cell, so a point in
// cell units converts directly to pixels. Tests plant stale values before a press, which makes a
// register that the press failed to set stand out. Some press one cell first to establish a page
// and then check that a later cell keeps it.
constexpr int Cell_Pixels = 20;

class Marks_Palette : public Form2_Window_Test {
protected:
    void SetUp() override {
        Form2_Window_Test::SetUp();
        f->Show();
        f->Pic8.BorderStyle(0);
        // Sizes are in twips, 15 to a pixel: 26 * 20 * 15 = 7800 by 600, which is 520 by 40
        // pixels. With the border off, that whole area belongs to the cells.
        f->Pic8.Move(0, 0, 26 * Cell_Pixels * 15, 2 * Cell_Pixels * 15);
        f->Pic8.Scale(0, 0, 26, 2);
        Cur_Layer = 1;
        // Layer 1 starts empty, so its line count is known unless a test sets its own.
        Line_Count[1] = 0;
    }
    // The cast cuts the fraction off: x 2.5 becomes pixel 50. The release follows at the same
    // point, so the checks see the state after a complete click.
    void Press(float x, float y) {
        const int px = static_cast<int>(x * Cell_Pixels), py = static_cast<int>(y * Cell_Pixels);
        platform::Simulate::Mouse_Down(f->Pic8, px, py);
        platform::Simulate::Mouse_Up(f->Pic8, px, py);
    }
    void Press_Cell(int cell) {
        // Aims at the cell's middle, away from the edges. Cell 29 gives 28 % 26 = 2 and 28 / 26 =
        // 1, hence the point (2.5, 1.5).
        Press(static_cast<float>((cell - 1) % 26) + 0.5f, static_cast<float>((cell - 1) / 26) + 0.5f);
    }
};

TEST_F(Marks_Palette, PointSelectsItsCellAndFramesIt) {
    struct Case {
        const char* name;
        float x, y;
        int cell;
        float frame_x, frame_y;   // the cell frame's corner: Int(X), Int(Y)
    };
    // A point exactly on y = 1 still selects from the top row (cell 3), while its frame is drawn
    // from Int(Y) = 1, in the bottom row. Just below the line both agree on the bottom row: cell
    // 29.
    const Case cases[] = {
        {"top_row", 2.5f, 0.5f, 3, 2, 0},
        {"row_boundary_is_top_row", 2.5f, 1.0f, 3, 2, 1},
        {"just_below_boundary", 2.5f, 1.05f, 29, 2, 1},
        {"bottom_row_last", 25.5f, 1.5f, 52, 25, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        f->Pic8.Log_Drawing(true);
        f->Pic8.Clear_Drawing_Log();
        Press(c.x, c.y);
        // Cells 3 and 29 differ in their guidance and sub-tool.
        if (c.cell == 3) EXPECT_EQ(Tool_Mode, Mode_Buttonhole);
        if (c.cell == 29) EXPECT_EQ(Tool_Name, "2芯");
        if (c.cell == 52) EXPECT_EQ(Tool_Name, "ボタン穴");
        const auto& log = f->Pic8.Drawing_Log();
        ASSERT_GE(log.size(), 2u);
        // The palette is cleared right before the new frame is drawn, so a frame from an earlier
        // press does not remain.
        EXPECT_EQ(log[log.size() - 2].kind, platform::Draw_Record::Clear);
        const platform::Draw_Record& frame = log.back();
        EXPECT_EQ(frame.kind, platform::Draw_Record::Box);
        EXPECT_EQ(frame.color, Palette_Colour(14));
        EXPECT_EQ(frame.draw_width, 2);
        // The comparison is exact, so the corners are summed in float here too. Cell 3 gives
        // 2.035, 0.025, 3 and 0.98.
        const std::vector<float> corners = {c.frame_x + 0.035f, c.frame_y + 0.025f, c.frame_x + 1, c.frame_y + 0.98f};
        EXPECT_EQ(frame.coords, corners);
    }
}

struct Arm_Case {
    int cell;
    Tool_Mode_Id mode;
    const char* tool_name;
    int guide;           // Msg_Table entry in info; 0: not looked at
    const char* upper;   // Text1 default; null: not looked at
    const char* cmd_name;
    // In the table below, cells 5 to 20 open page 1, 22 page 2, 27 to 35 page 3, 36 to 46 page 4
    // and 47 to 51 page 5. Page 5 alone places the panel at -3500 instead of 1250.
    int page;
    float panel_top;
};

TEST_F(Marks_Palette, CellsArmTheirMarkAndOpenItsPage) {
    const Arm_Case cases[] = {
        {5, Mode_Buttonhole, "", 34, nullptr, "Grup移動", 1, 1250},
        {16, Mode_Idle, "", 0, nullptr, "スタンプ", 1, 1250},
        {19, Mode_Point_Mark, "ループ1", 450, nullptr, "スタンプ", 1, 1250},
        {20, Mode_Point_Mark, "行って来い始末", 451, nullptr, "スタンプ", 1, 1250},
        {22, Mode_Idle, "", 0, nullptr, "スタンプ", 2, 1250},
        {27, Mode_Symbol_2Pt, "ギャザー", 465, nullptr, "スタンプ", 3, 1250},
        {33, Mode_Symbol_2Pt, "伸ばす_直線", 465, nullptr, "スタンプ", 3, 1250},
        {34, Mode_Grain_Line, "", 448, nullptr, "スタンプ", 3, 1250},
        {35, Mode_Symbol_2Pt, "地の目", 449, nullptr, "スタンプ", 3, 1250},
        {36, Mode_Point_Mark, "5mmのクロス線", 458, nullptr, "スタンプ", 4, 1250},
        {37, Mode_Cross_Notch_Mid, "1Cmのクロス線", 455, nullptr, "スタンプ", 4, 1250},
        {38, Mode_Corner_Mark, "二線合印", 460, "1.5", "スタンプ", 4, 1250},
        {39, Mode_Point_Mark, "合印_7.5mm", 459, "0.75", "スタンプ", 4, 1250},
        {40, Mode_Point_Mark, "合印_0mm", 459, "0", "スタンプ", 4, 1250},
        {41, Mode_Point_Mark, "合印_10mm", 459, "1.0", "スタンプ", 4, 1250},
        {42, Mode_Point_Mark, "合印_15mm", 459, "1.5", "スタンプ", 4, 1250},
        {43, Mode_Point_Mark, "合印星", 459, "1.5", "スタンプ", 4, 1250},
        {44, Mode_Point_Mark, "合印大丸", 459, "1.5", "スタンプ", 4, 1250},
        {46, Mode_Add_Point, "1Cmのクロス線", 466, nullptr, "スタンプ", 4, 1250},
        {47, Mode_Hem_Fold, "二つ折り", 456, nullptr, "スタンプ", 5, -3500},
        {48, Mode_Hem_Fold, "三つ折り", 457, nullptr, "スタンプ", 5, -3500},
        {49, Mode_Fold_Mark, "", 468, nullptr, "スタンプ", 5, -3500},
        {50, Mode_Circle, "", 461, nullptr, "ボタン関係", 5, -3500},
        {51, Mode_Circle, "", 462, nullptr, "ボタン関係", 5, -3500},
    };
    for (const Arm_Case& c : cases) {
        SCOPED_TRACE("cell " + std::to_string(c.cell));
        // None of these presets is an expected result, so a cell that leaves one untouched fails.
        // The panel also starts far off screen and has to come back to 40.
        Tool_Mode = 7777;
        Tool_Name = "前のツール";
        Text_Column = 4;
        Stamp_Align = 0;
        f->Text5.Text("12");
        f->Frm合印テキストのBase.Move(-100000000.0f, 0);
        Press_Cell(c.cell);
        EXPECT_EQ(Tool_Mode, c.mode);
        EXPECT_EQ(Tool_Name, c.tool_name);
        if (c.guide != 0) EXPECT_EQ(f->info.Text(), Msg_Table[c.guide]);
        if (c.upper) EXPECT_EQ(f->Text1.Text(), c.upper);
        EXPECT_EQ(Cmd_Name, c.cmd_name);
        EXPECT_EQ(Page_Base, c.page);
        EXPECT_EQ(f->Txt_合印用テキスト.Text(), " " + std::to_string(c.page) + "ページ");
        EXPECT_EQ(f->Frm合印テキストのBase.Left(), 40);
        EXPECT_EQ(f->Frm合印テキストのBase.Top(), c.panel_top);
        EXPECT_EQ(Text_Column, 1);
        EXPECT_EQ(Stamp_Align, -1);
        EXPECT_EQ(f->Text5.Text(), "4.5");
    }
    // Cells 50 and 51 share the circle mode and an empty tool name; Shape_Kind is what tells a
    // button from an eyelet.
    Press_Cell(50);
    EXPECT_EQ(Shape_Kind, "ボタン");
    Press_Cell(51);
    EXPECT_EQ(Shape_Kind, "鳩目金具");
}

TEST_F(Marks_Palette, ZipperStopRewritesTheFreeGuidance) {
    // Emptied first so that the text found in entry 0 afterwards must come from this press. The
    // info line shows entry 459 instead.
    Msg_Table[0] = "";
    Press_Cell(45);
    EXPECT_EQ(Tool_Name, "ファスナー止まり");
    EXPECT_EQ(f->Text1.Text(), "1.5");
    EXPECT_EQ(f->info.Text(), Msg_Table[459]);
    EXPECT_EQ(Msg_Table[0],
              "     < 合い印 >　　二線の接続点、または中間点をクリックしてください。(上段入力ボックスにて、飛び出し部分の長さを調整できます)");
}

// The command reset of every press parks the sewing-text table; the close cell does not open
// it again and keeps its page, and redraws the previous-view strip.
TEST_F(Marks_Palette, CloseCellOnlyHidesThePalette) {
    f->Frm_8.Left(0);
    // Opens page 4, the page that the close cell must leave as it is.
    Press_Cell(39);
    // The return to 4.5 below shows that the command reset ran for the close cell as well.
    f->Text5.Text("12");
    Options[34] = "1";   // the previous-view strip is on
    f->Pic_B(0).Log_Drawing(true);
    f->Pic_B(0).Clear_Drawing_Log();
    Press_Cell(26);
    ASSERT_FALSE(f->Pic_B(0).Drawing_Log().empty());
    EXPECT_EQ(f->Pic_B(0).Drawing_Log().front().kind, platform::Draw_Record::Clear);
    EXPECT_LT(f->Frm_8.Left(), 0);
    EXPECT_EQ(Page_Base, 4);
    EXPECT_EQ(f->Txt_合印用テキスト.Text(), " 4ページ");
    EXPECT_LT(f->Frm合印テキストのBase.Left(), 0);
    EXPECT_EQ(Cmd_Name, "");
    EXPECT_EQ(Tool_Mode, Mode_Idle);
    EXPECT_EQ(f->Text5.Text(), "4.5");
}

TEST_F(Marks_Palette, ButtonHoleCellOpensTheButtonHolePanel) {
    f->Frm_8.Left(0);
    // Sets page 4 beforehand; cell 52 hides the text panel without changing the page.
    Press_Cell(39);
    Rubber_On = -1;
    Press_Cell(52);
    EXPECT_LT(f->Frm_8.Left(), 0);
    EXPECT_LT(f->Frm合印テキストのBase.Left(), 0);
    EXPECT_EQ(Rubber_On, 0);
    EXPECT_EQ(Tool_Name, "ボタン穴");
    EXPECT_EQ(Tool_Mode, Mode_Idle);
    EXPECT_EQ(Cmd_Name, "");
    EXPECT_EQ(Page_Base, 4);
    ASSERT_TRUE(platform::Forms::Loaded<class Form袖>());
    EXPECT_TRUE(Form袖().Visible());
    EXPECT_EQ(Form袖().Frm_ボタン穴.Left(), 0);
    // The drawing window is disabled while the button-hole form is open, and ending that form
    // enables it again.
    EXPECT_FALSE(f->Enabled());
    Form袖().終了();
    EXPECT_TRUE(f->Enabled());
}

TEST_F(Marks_Palette, TemplateGoesToPieceLineOneInModelUnits) {
    struct Case {
        int cell;
        std::int16_t curve;
    };
    for (const Case c : {Case{7, 0}, Case{10, 1}, Case{12, 0}}) {
        SCOPED_TRACE("cell " + std::to_string(c.cell));
        // Five lines exist already, and the name, group, selection, grip and drag values are
        // leftovers that the press has to overwrite.
        Line_Count[1] = 5;
        Piece_Name[1] = "前身頃";
        Piece_Group[1] = 1234515;
        Sel_Count = 3;
        Grip_X = Grip_Y = 500;
        Drag_Count = 9;
        Placing = 0;
        Press_Cell(c.cell);
        const Mark_Shape& shape = Mark_Shapes[c.cell];
        ASSERT_EQ(Aux_Count[1], shape.count);
        for (int k = 1; k <= shape.count; ++k) {
            // Shapes are stored in centimetres and the model has 10000 units to a centimetre.
            // Points count from 1.
            EXPECT_FLOAT_EQ(Piece_X[1][k], static_cast<float>(shape.x[k] * 10000)) << k;
            EXPECT_FLOAT_EQ(Piece_Y[1][k], static_cast<float>(shape.y[k] * 10000)) << k;
        }
        const std::int16_t attrs[7] = {8, 0, 0, c.curve, 2, 0, 3};
        for (int s = 0; s < 7; ++s) EXPECT_EQ(Piece_Attr[1][s], attrs[s]) << "slot " << s;
        EXPECT_EQ(Piece_Name[1], std::string(50, ' '));
        EXPECT_EQ(Piece_Group[1], 0);
        EXPECT_EQ(Sel_List[1], 6);
        EXPECT_EQ(Sel_Count, 1);
        EXPECT_EQ(Grip_X, 0);
        EXPECT_EQ(Grip_Y, 0);
        EXPECT_EQ(Drag_Count, 0);
        EXPECT_EQ(Placing, -1);
        EXPECT_EQ(Tool_Mode, Mode_Buttonhole);
        EXPECT_EQ(Cmd_Name, "Grup移動");
        EXPECT_EQ(f->info.Text(), Msg_Table[34]);
        EXPECT_EQ(Line_Count[1], 5);
    }
    // The plus sign's arm: 0.30305 cm.
    EXPECT_FLOAT_EQ(Piece_X[1][4], 3030.5f);
}

}  // namespace
