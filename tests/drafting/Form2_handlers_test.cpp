// The drafting window's own handlers driven as a user drives them: activation and the main
// menu, the drawing-aid check boxes, the attribute palettes, the previous-view strip, the
// capture-colour and navigator cells of the toolbar and the DXF palette.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/calibration.h"
#include "app/layout_screen.h"
#include "app/menu_registers.h"
#include "app/menus.h"
#include "app/messages.h"
#include "app/modes.h"
#include "app/options.h"
#include "app/run_state.h"
#include "app/tool_state.h"
#include "app/undo_steps.h"
#include "commands/canvas_registers.h"
#include "core/model/registers.h"
#include "core/model/selection_owner.h"
#include "core/model/tables.h"
#include "drafting/Form2.h"
#include "drafting/form2_window_fixture.h"
#include "platform/platform.h"
#include "platform/simulate.h"
#include "platform/system.h"
#include "render/canvas.h"
#include "render/draw_state.h"
#include "render/view.h"

namespace {

class Form2_Handlers : public Form2_Window_Test {
protected:
    // Shows the window, which activates it.
    void Open() { f->Show(); }
    // A picture of `columns` x `rows` cells of 20 pixels each, one unit of its scale a cell,
    // placed at `left` (twips) in its frame clear of the others.
    static void Cells(platform::PictureBox& pic, int columns, int rows, float left = 0) {
        pic.BorderStyle(0);
        pic.Move(left, 0, static_cast<float>(columns * 20 * 15), static_cast<float>(rows * 20 * 15));
        pic.Scale(0, 0, static_cast<float>(columns), static_cast<float>(rows));
    }
    // A left press and release at (x, y) in the picture's cells.
    static void Press(platform::PictureBox& pic, float x, float y, int button = 1) {
        const int px = static_cast<int>(x * 20), py = static_cast<int>(y * 20);
        platform::Simulate::Mouse_Down(pic, px, py, button);
        platform::Simulate::Mouse_Up(pic, px, py, button);
    }
    // Three lines of layer 1, all selected.
    static void Three_Selected_Lines() {
        Cur_Layer = 1;
        Line_Count[1] = 3;
        for (int l = 1; l <= 3; ++l) {
            Line_Npts[1][l] = 2;
            Line_X[1][l][2] = 1000.0f * static_cast<float>(l);
            Line_Attr[1][l][0] = 15;
            Line_Attr[1][l][5] = 1;
            Sel_List[l] = static_cast<std::int16_t>(l);
        }
        Sel_Count = 3;
        Selection_Record();
    }
};

TEST_F(Form2_Handlers, ActivationShowsTheMainMenuAndPlacesThePlotButtons) {
    Screen_W = 1280;
    Screen_H = 1024;
    Line_Count[1] = 25;
    Menu_Kind = 2;
    f->PicMenu1.Move(-100000000, 300);   // where the layouts park it
    f->PicMenu1.Log_Drawing(true);
    Open();

    EXPECT_EQ(Menu_Kind, 1);
    EXPECT_EQ(Menu_State, "Menu出てます");
    EXPECT_EQ(f->PicMenu1.Left(), f->Frm基地.Left() - f->PicMenu1.Width());
    EXPECT_EQ(f->PicMenu1.Top(), 0);
    ASSERT_FALSE(f->PicMenu1.Drawing_Log().empty());
    EXPECT_EQ(f->PicMenu1.Drawing_Log().back().text, Menu_Edit[Menu_Items[0]]);
    EXPECT_EQ(f->info.Text(), "  画面解像度 = 1280x1024        ( 使用線数 = 25 / 残 = 2975本 )");
    EXPECT_EQ(f->Com_PLOT用LOAD.Top(), 8000);
    EXPECT_EQ(f->Com_RS232C.Top(), 9600);
    EXPECT_FALSE(f->Pic_Rogo.Visible());
}

TEST_F(Form2_Handlers, LowScreensLiftThePlotButtons) {
    Screen_H = 799;
    Open();
    EXPECT_EQ(f->Com_PLOT用LOAD.Top(), 7100);
    EXPECT_EQ(f->Com_PLOT用パーツ移動.Top(), 7900);
    EXPECT_EQ(f->Com_RS232C.Top(), 8700);
}

TEST_F(Form2_Handlers, DroppedControlLandsAtTheDropPoint) {
    Open();
    f->Frm_衿1.Move(10, 20, 300, 200);
    f->Raise_DragDrop(f->Frm_衿1, 150, 90);
    EXPECT_EQ(f->Frm_衿1.Left(), 150);
    EXPECT_EQ(f->Frm_衿1.Top(), 90);
    EXPECT_EQ(f->Frm_衿1.Width(), 300);
    EXPECT_EQ(f->Frm_衿1.Height(), 200);

    Drag_Count = 7;
    platform::Simulate::Double_Click(f->Frm基地);
    EXPECT_EQ(Drag_Count, 0);
}

// The calibration panel's save asks first and writes the table only on Yes.
TEST_F(Form2_Handlers, CalibrationSaveAsksFirst) {
    Open();
    Screen_W = 1280;
    Screen_H = 1024;
    const std::filesystem::path file = Path("temp/Zazeru");
    std::filesystem::remove(file);
    platform::Dialog_Script::Answer_Message(platform::vbNo);
    platform::Simulate::Click(f->解像度_Save);
    EXPECT_FALSE(std::filesystem::exists(file));

    platform::Dialog_Script::Answer_Message(platform::vbYes);
    platform::Simulate::Click(f->解像度_Save);
    const auto& asked = platform::Dialog_Script::Shown().back();
    EXPECT_EQ(asked.prompt, "解像度 = 1280x1024");
    EXPECT_EQ(asked.title, "     < 保存しますか？ >");
    EXPECT_TRUE(std::filesystem::exists(file));
    EXPECT_EQ(Calibration_Row_Of_Screen(), 1);
}

TEST_F(Form2_Handlers, BatchMenuKindPrintsTheBatchRows) {
    Open();
    Menu_Kind = 2;
    f->Pic一括Menu.Log_Drawing(true);
    f->Menu_main();
    EXPECT_EQ(f->Pic一括Menu.Left(), f->Frm基地.Left() - f->Pic一括Menu.Width());
    ASSERT_FALSE(f->Pic一括Menu.Drawing_Log().empty());
    EXPECT_EQ(f->Pic一括Menu.Drawing_Log().back().text, Menu_Text[37]);
    EXPECT_LT(f->PicMenu1.Left(), f->Frm基地.Left() - f->PicMenu1.Width());  // the main menu stays hidden
}

// Every activation puts the print panel back to the stored settings.
TEST_F(Form2_Handlers, ActivationRestoresThePrintPanel) {
    Options[37] = "1/2";
    Options[38] = "kept?";
    Options[39] = "ユーザー定義";
    Options[40] = "900";
    Options[41] = "600";
    Options[42] = "1";
    Options[45] = "1";
    Options[46] = "x";
    f->Frmユーザー定義.Visible(false);
    Open();
    EXPECT_EQ(f->Cmb印刷倍率.Text(), "1/2");
    EXPECT_EQ(Options[38], "");
    EXPECT_EQ(f->Cmb印刷用紙.Text(), "ユーザー定義");
    EXPECT_EQ(f->Text横寸法1.Text(), "900");
    EXPECT_EQ(f->Text縦寸法1.Text(), "600");
    EXPECT_EQ(f->Che_カラー印刷.Value(), 1);
    EXPECT_EQ(f->Che_縫代色.Value(), 0);
    EXPECT_EQ(f->Che_点線枠.Value(), 1);
    EXPECT_EQ(f->Che_縦順.Value(), 0);
    EXPECT_TRUE(f->Frmユーザー定義.Visible());
}

TEST_F(Form2_Handlers, LogoOfThePrintOutputIsLoadedAndKeptHidden) {
    f->Pic_Rogo.Move(0, 0, 600, 300);
    f->Pic_Rogo.Line(0, 0, 600, 300, platform::RGB(0, 0, 255), platform::Box_Filled);
    ASSERT_TRUE(platform::SavePicture(f->Pic_Rogo.Image(), Path("User/rogo.jpg").string()));
    Open();
    EXPECT_FALSE(f->Img_Rogo.Picture().Empty());
    EXPECT_FALSE(f->Pic_Rogo.Picture().Empty());
    EXPECT_FALSE(f->Img_Rogo.Visible());
    EXPECT_FALSE(f->Pic_Rogo.Visible());
}

// Point capture and the line grid exclude each other; the orthogonal constraint is separate.
TEST_F(Form2_Handlers, DrawingAidCheckBoxes) {
    Open();
    ASSERT_EQ(f->Chec点捕.Value(), 1);
    ASSERT_EQ(f->Chec直交.Value(), 1);
    Snap_On = 1;

    platform::Simulate::Click(f->Chec点捕);
    EXPECT_EQ(Snap_On, 0);
    EXPECT_EQ(f->info.Text(), Msg_Table[124]);
    platform::Simulate::Click(f->Chec点捕);
    EXPECT_EQ(Snap_On, 1);
    EXPECT_EQ(f->info.Text(), Msg_Table[123]);

    platform::Simulate::Click(f->Che_Grid1);
    EXPECT_EQ(f->Che_Grid1.Value(), 1);
    EXPECT_EQ(f->Chec点捕.Value(), 0);
    EXPECT_EQ(Snap_On, 0);
    EXPECT_EQ(f->info.Text(), Msg_Table[125]);
    platform::Simulate::Click(f->Chec点捕);
    EXPECT_EQ(f->Che_Grid1.Value(), 0);
    EXPECT_EQ(Snap_On, 1);
    EXPECT_EQ(f->info.Text(), Msg_Table[123]);

    platform::Simulate::Click(f->Chec直交);
    EXPECT_EQ(Ortho_Step, 1000);
    EXPECT_EQ(f->info.Text(), Msg_Table[122]);
    platform::Simulate::Click(f->Chec直交);
    EXPECT_EQ(Ortho_Step, 15);
    EXPECT_EQ(f->info.Text(), Msg_Table[121]);
    EXPECT_EQ(Snap_On, 1);
}

TEST_F(Form2_Handlers, ColourPaletteCells) {
    Open();
    Cells(f->Pic2, 8, 2);
    struct Case {
        const char* name;
        float x, y;
        int colour;
    };
    const Case cases[] = {
        {"first of the upper row", 0.5f, 0.5f, 9}, {"sixth of the upper row", 5.5f, 0.5f, 14},
        {"white, left cell", 6.5f, 0.5f, 15},      {"white, right cell", 7.5f, 0.5f, 15},
        {"lower row", 2.5f, 1.5f, 3},              {"below the rows", 2.5f, 2.5f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Press(f->Pic2, c.x, c.y);
        EXPECT_EQ(Line_Colour, c.colour);
        EXPECT_EQ(Draw_Colour, c.colour);
        EXPECT_EQ(Palette_Busy[0], "色パレットを使用中");
    }

    // During the point move the colour limits the move to lines of that colour.
    Cmd_Name = "点移動 1";
    Press(f->Pic2, 1.5f, 0.5f);
    EXPECT_EQ(Pick_Colour, 10);
    EXPECT_EQ(Tool_Mode, Mode_Point_Move);
    EXPECT_EQ(f->Text1.BackColor(), Palette_Colour(10));
    EXPECT_EQ(f->Text1.ForeColor(), Palette_Colour(0));
}

TEST_F(Form2_Handlers, TextColourPaletteCells) {
    Open();
    Cells(f->Pic6, 8, 2, 0);
    struct Case {
        const char* name;
        float x, y;
        int colour;
    };
    const Case cases[] = {
        {"first of the upper row", 0.5f, 0.5f, 9}, {"fifth of the upper row", 4.5f, 0.5f, 13},
        {"white where the other palette has yellow", 5.5f, 0.5f, 15},
        {"lower row", 7.5f, 1.5f, 8},              {"outside keeps the colour", 3.5f, 2.5f, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Press(f->Pic6, c.x, c.y);
        EXPECT_EQ(Line_Colour, c.colour);
        EXPECT_EQ(f->Pic6.BorderStyle(), 0);
    }
}

TEST_F(Form2_Handlers, LinePalettesChooseByRowBand) {
    Open();
    Cells(f->Pic3, 1, 4, 0);
    Cells(f->Pic4, 1, 3, 600);
    Cells(f->Pic5, 1, 4, 1200);
    Press(f->Pic3, 0.5f, 2.5f);
    EXPECT_EQ(Cur_Style, 3);
    EXPECT_EQ(Palette_Busy[1], "線種パレットを使用中");
    EXPECT_EQ(f->info.Text(), "        < 線の種類を変更 >    対象とする線をクリックして下さい。     <1点鎖線> へ変更します。");
    Press(f->Pic3, 0.5f, 1.0f);  // on a band edge: the style stays
    EXPECT_EQ(Cur_Style, 3);
    Press(f->Pic4, 0.5f, 1.5f);
    EXPECT_EQ(Point_Disp, 1);
    Press(f->Pic5, 0.5f, 3.5f);
    EXPECT_EQ(Pen_Code, 4);
    EXPECT_EQ(Palette_Busy[3], "太さパレットを使用中");
}

// One press changes the selected lines between two undo snapshots: one step back restores them.
TEST_F(Form2_Handlers, PalettePressChangesTheSelection) {
    Open();
    Cells(f->Pic5, 1, 4);
    Three_Selected_Lines();
    Undo_Push();
    Press(f->Pic5, 0.5f, 2.5f);
    for (int l = 1; l <= 3; ++l) EXPECT_EQ(Line_Attr[1][l][5], 3) << l;
    EXPECT_EQ(Cmd_Name, "一括_赤色表示しない");
    Undo_Back();
    for (int l = 1; l <= 3; ++l) EXPECT_EQ(Line_Attr[1][l][5], 1) << l;
}

// During the group line-type change the width palette gives the picked lines the current
// attributes (two undo snapshots); under any other command it takes none.
TEST_F(Form2_Handlers, WidthPaletteAppliesTheAttributesDuringTheGroupLineTypeChange) {
    Open();
    Cells(f->Pic5, 1, 4);
    Cur_Layer = 1;
    for (const char* command : {"Grup線種変更", "他"}) {
        SCOPED_TRACE(command);
        Sel_Count = 0;
        Tool_Mode = 51;
        Cmd_Name = command;
        Undo_Pos = 5;
        Press(f->Pic5, 0.5f, 1.5f);
        EXPECT_EQ(Undo_Pos, std::string(command) == "他" ? 5 : 121);
    }
}

// A press shows stored view Index + 1; a drag pans from it from the third move on.
TEST_F(Form2_Handlers, PreviousViewStrip) {
    Open();
    platform::PictureBox& thumb = f->Pic_B(3);
    thumb.ScaleMode(platform::vbPixels);
    View_Hist_Scale[4] = 0.5f;
    View_Hist_OffX[4] = 1000;
    View_Hist_OffY[4] = 2000;

    platform::Simulate::Mouse_Down(thumb, 10, 10);
    EXPECT_EQ(View_Scale, 0.5f);
    EXPECT_EQ(View_OffX, 1000);
    EXPECT_EQ(Pan_Drag, 1);
    platform::Simulate::Mouse_Move(thumb, 12, 10, 1);
    platform::Simulate::Mouse_Move(thumb, 14, 10, 1);
    EXPECT_EQ(View_OffX, 1000);  // two moves do not pan yet
    platform::Simulate::Mouse_Move(thumb, 20, 15, 1);
    EXPECT_EQ(View_OffX, (10.0f - 20.0f) / 0.5f * 100 + 1000);
    EXPECT_EQ(View_OffY, (10.0f - 15.0f) / 0.5f * 100 + 2000);
    platform::Simulate::Mouse_Up(thumb, 20, 15);
    EXPECT_EQ(Pan_Drag, 0);
    EXPECT_EQ(View_Scale, 0.5f);
}

TEST_F(Form2_Handlers, CaptureColourCellCyclesTheCanvasColours) {
    Open();
    Cells(f->Pic7, 4, 8, 3000);
    const long black = f->pic9.BackColor();
    const int expected_work[] = {1, 2, 0};
    const int expected_fabric[] = {1, 1, 0};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        Press(f->Pic7, 2.5f, 3.2f);  // cell 15
        EXPECT_EQ(Work_Colour, expected_work[i]);
        EXPECT_EQ(Fabric_Mode, expected_fabric[i]);
        EXPECT_EQ(f->pic9.BackColor(), i < 2 ? Palette_Colour(15) : black);
    }
}

TEST_F(Form2_Handlers, NavigatorCellOpensTheOverview) {
    Open();
    Cells(f->Pic7, 4, 8, 3000);
    f->Frm基地.Left(900);
    Press(f->Pic7, 3.5f, 3.5f);  // cell 16
    EXPECT_EQ(f->FrM_Scoop.Left() + f->FrM_Scoop.Width(), 900) << "whole, just left of the panel column";
    EXPECT_TRUE(f->OpZm3.Value());
    EXPECT_EQ(Work_Val, 200000);
}

// The undo and redo cells step only within the ring and say so at its ends.
TEST_F(Form2_Handlers, UndoAndRedoCellsStopAtTheEndsOfTheRing) {
    Open();
    Cells(f->Pic7, 4, 8, 3000);
    Three_Selected_Lines();
    for (int i = 0; i < 4; ++i) Undo_Push();
    const int newest = Undo_Pos;

    Press(f->Pic7, 1.5f, 4.5f);  // cell 18: nothing to step forward to
    EXPECT_EQ(Undo_Pos, newest);
    EXPECT_EQ(f->info.Text(), "        < 進む >" + Msg_Table[102]);
    EXPECT_EQ(Sel_Count, 0);

    Press(f->Pic7, 0.5f, 4.5f);  // cell 17
    EXPECT_LT(Undo_Pos, newest);
    Press(f->Pic7, 1.5f, 4.5f);
    EXPECT_EQ(Undo_Pos, newest);

    Undo_Pos = 3;
    Press(f->Pic7, 0.5f, 4.5f);
    EXPECT_EQ(Undo_Pos, 3);
    EXPECT_EQ(f->info.Text(), "        < 戻る >" + Msg_Table[101]);
}

TEST_F(Form2_Handlers, DxfPaletteRows) {
    Open();
    Cells(f->Pic_DXF, 1, 13);
    struct Case {
        const char* name;
        float y;
        Tool_Mode_Id mode;
        int message;
    };
    const Case cases[] = {
        {"delete a middle point", 5.5f, Mode_Point_Delete, 57},
        {"split at a point", 8.5f, Mode_Point_Split, 59},
        {"join", 9.5f, Mode_Join, 50},
        {"smooth", 10.5f, Mode_Smooth1, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Tool_Mode = 0;
        Press(f->Pic_DXF, 0.5f, c.y);
        EXPECT_EQ(Tool_Mode, c.mode);
        EXPECT_EQ(f->info.Text(), Msg_Table[c.message]);
    }
    Press(f->Pic_DXF, 0.5f, 6.5f);
    EXPECT_EQ(Tool_Mode, Mode_Add_Point);
    EXPECT_EQ(Cmd_Name, "中間点");
    Press(f->Pic_DXF, 0.5f, 7.5f);
    EXPECT_EQ(Tool_Mode, Mode_Add_Point);
    EXPECT_EQ(Cmd_Name, "端点");

    // Rows 2 and 3 run on the drawing at once and arm nothing; row 4 arms the thinning by clicks.
    const int run_rows[][2] = {{2, 294}, {3, 296}};
    for (const auto& r : run_rows) {
        SCOPED_TRACE(r[0]);
        Tool_Mode = 0;
        Press(f->Pic_DXF, 0.5f, static_cast<float>(r[0]) - 0.5f);
        EXPECT_EQ(Tool_Mode, 0);
        EXPECT_EQ(f->info.Text(), Msg_Table[r[1]]);
    }
    Press(f->Pic_DXF, 0.5f, 3.5f);
    EXPECT_EQ(Tool_Mode, Mode_Thin_Points);
    EXPECT_EQ(f->info.Text(), Msg_Table[296]);
    // Row 5 arms keeping chosen points, counting from the first click.
    Tool_Mode = 0;
    Click_Step = 2;
    Press(f->Pic_DXF, 0.5f, 4.5f);
    EXPECT_EQ(Tool_Mode, Mode_Clean_Mid_Points);
    EXPECT_EQ(Click_Step, 0);
    EXPECT_EQ(f->info.Text(), Msg_Table[297]);

    // Row 13 and below show only their number.
    Tool_Mode = 0;
    Press(f->Pic_DXF, 0.5f, 12.5f);
    EXPECT_EQ(f->info.Text(), "13");
    EXPECT_EQ(Tool_Mode, 0);

    // With "直前へ戻る" on, rows 4 to 11 put the pointer back where the last canvas press was;
    // row 1 does not.
    Opt_Flags = -1;
    Cursor_X = 300;
    Cursor_Y = 200;
    for (float y : {3.5f, 10.5f}) {
        Geo_X0 = Geo_Y0 = 0;
        Press(f->Pic_DXF, 0.5f, y);
        EXPECT_EQ(Geo_X0, 300);
        EXPECT_EQ(Geo_Y0, 200);
    }
    // Row 1 opens a file: rows 2 and 3 changed the drawing, so it first asks about saving it.
    Geo_X0 = 0;
    platform::Dialog_Script::Answer_Message(platform::vbNo);
    platform::Dialog_Script::Cancel_File();
    Press(f->Pic_DXF, 0.5f, 0.5f);
    EXPECT_EQ(Geo_X0, 0);
    Opt_Flags = 0;

    // Row 1 reads a DXF file chosen in the window's file dialog.
    platform::Dialog_Script::Answer_Message(platform::vbNo);
    platform::Dialog_Script::Cancel_File();
    Press(f->Pic_DXF, 0.5f, 0.5f);
    ASSERT_FALSE(platform::Dialog_Script::Shown().empty());
    EXPECT_EQ(platform::Dialog_Script::Shown().back().filter, "DXF (*.dxf)|*.dxf");

    // The press outlines the row's cell; the release repaints it.
    f->Pic_DXF.Log_Drawing(true);
    f->Pic_DXF.Clear_Drawing_Log();
    platform::Simulate::Mouse_Down(f->Pic_DXF, 10, 150, 1);
    ASSERT_FALSE(f->Pic_DXF.Drawing_Log().empty());
    const auto& outline = f->Pic_DXF.Drawing_Log().back();
    EXPECT_EQ(outline.kind, platform::Draw_Record::Box);
    EXPECT_EQ(outline.coords, (std::vector<float>{0.01f, 7.01f, 0.98f, 7.98f}));
    EXPECT_EQ(outline.draw_width, 2);
    platform::Simulate::Mouse_Up(f->Pic_DXF, 10, 150, 1);
    EXPECT_EQ(f->Pic_DXF.Drawing_Log().back().kind, platform::Draw_Record::Clear);

    // Row 12 and any other button hide the palette and bring the main menu back.
    for (int button : {1, 2}) {
        SCOPED_TRACE(button);
        f->Pic_DXF.Left(1500);
        Menu_State = "Menu出てません";
        Press(f->Pic_DXF, 0.5f, button == 1 ? 11.5f : 5.5f, button);
        EXPECT_LT(f->Pic_DXF.Left(), 0);
        EXPECT_EQ(Menu_State, "Menu出てます");
    }
}

}  // namespace
