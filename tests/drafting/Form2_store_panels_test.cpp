// The storage-box panels driven as a user drives them: the palettes, what a grid click does in
// each mode, the name shown under the mouse, and taking a figure or a collar out onto the
// canvas through the canvas's own clicks.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "app/menus.h"
#include "app/messages.h"
#include "app/modes.h"
#include "app/tool_state.h"
#include "app/undo_steps.h"
#include "commands/canvas_registers.h"
#include "commands/measure_along.h"
#include "core/basic/basic.h"
#include "core/basic/shared_state.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "core/model/undo.h"
#include "drafting/Form2.h"
#include "drafting/canvas_gestures.h"
#include "drafting/menus/batch_store.h"
#include "drafting/menus/drawn_menu_press.h"
#include "garment/collar_fit.h"
#include "library/collar_box.h"
#include "library/parts_box.h"
#include "library/store_file.h"
#include "platform/dialogs.h"
#include "platform/keys.h"
#include "platform/simulate.h"
#include "render/draw_state.h"

namespace {

using G = Canvas_Gestures;

constexpr float Wide_Scale = 0.001f;   // 1,000 model units a pixel
constexpr int Cell_Pixels = 20;

class Store_Panels : public Canvas_Test {
protected:
    void SetUp() override {
        Canvas_Test::SetUp();
        gestures->Set_Up(Wide_Scale, 0, 0);
        Cur_Layer = 1;
        Layer_Count = 1;
        // The grids and palettes 20 pixels a cell, one unit of their scale a cell.
        Grid(form->PicK, 25, 3);
        Grid(form->Pic衿, 15, 2);
        Grid(form->Pic_KCol, 13, 1);
        Grid(form->E_色パレット, 3, 2);
        Grid(form->Pic_eri, 6, 1);
        form->Frmk_Box.Visible(true);
        form->Frm_衿1.Left(0);
    }
    static void Grid(platform::PictureBox& pic, int columns, int rows) {
        pic.BorderStyle(0);
        pic.Move(0, 0, static_cast<float>(columns * Cell_Pixels * 15), static_cast<float>(rows * Cell_Pixels * 15));
        pic.Scale(0, 0, static_cast<float>(columns), static_cast<float>(rows));
    }
    // A press and release at (x, y) of a control's scale.
    static void Click_At(platform::PictureBox& pic, float x, float y) {
        const int px = static_cast<int>(pic.Event_X_To_Pixel(x)), py = static_cast<int>(pic.Event_Y_To_Pixel(y));
        platform::Simulate::Mouse_Down(pic, px, py);
        platform::Simulate::Mouse_Up(pic, px, py);
    }
    static void Hover_At(platform::PictureBox& pic, float x, float y) {
        platform::Simulate::Mouse_Move(pic, static_cast<int>(pic.Event_X_To_Pixel(x)),
                                       static_cast<int>(pic.Event_Y_To_Pixel(y)));
    }
    static void Press(platform::Image& image) {
        platform::Simulate::Mouse_Down(image, 2, 2);
        platform::Simulate::Mouse_Up(image, 2, 2);
    }
    void Click_Parts_Cell(int k) {
        const int r = (k - 1) / 25;
        Click_At(form->PicK, static_cast<float>(k - 25 * r) - 0.5f, static_cast<float>(r) + 0.5f);
    }
    void Click_Collar_Cell(int k) {
        Click_At(form->Pic衿, static_cast<float>(k > 15 ? k - 15 : k) - 0.5f, k > 15 ? 1.5f : 0.5f);
    }
    // Entries A, B, C, D of one line each (its text names the entry), saved to k.txt.
    static void Fill_Parts(const std::string& names) {
        Store_Count = static_cast<std::int16_t>(names.size());
        for (int e = 1; e <= Store_Count; ++e) {
            Store_Name[e] = Store_Name_Fit(names.substr(static_cast<std::size_t>(e - 1), 1));
            Store_Lines[e] = 1;
            Store_Colour[e] = 7;
            Store_Npts[e][1] = 2;
            Store_X[e][1][1] = -1000;
            Store_X[e][1][2] = 1000;
            Store_Text[e][1] = Store_Name[e];
        }
        Store_File_Write();
    }
    static std::string Parts_Names() {
        std::string out;
        for (int e = 1; e <= Store_Count; ++e) out += basic::Trim(Store_Name[e]);
        return out;
    }
    // The names the file holds, read back as the next start reads them.
    static std::string Parts_Names_In_File() {
        const std::string bytes = Store_File_Bytes();
        Store_File_Read();
        std::string names = Parts_Names();
        Store_File_Parse(bytes);
        return names;
    }
};

TEST_F(Store_Panels, PalettesSetTheDrawingColourAndTheColourMode) {
    const std::int16_t parts[] = {9, 10, 11, 12, 13, 14, 15, 2, 3, 4, 5, 6, 8};
    for (int cell = 1; cell <= 13; ++cell) {
        SCOPED_TRACE(cell);
        Store_Mode = 30;
        Click_At(form->Pic_KCol, static_cast<float>(cell) - 0.5f, 0.5f);
        EXPECT_EQ(Draw_Colour, parts[cell - 1]);
        EXPECT_EQ(Store_Mode, 50);
        EXPECT_EQ(form->Pic_KCol.BorderStyle(), 0);   // the release takes the border off
    }
    EXPECT_EQ(form->info.Text(), "     < 表示色を変更 >      保管箱をクリックして下さい。");
    const std::int16_t collars[] = {10, 11, 15, 13, 14, 7};
    for (int cell = 1; cell <= 6; ++cell) {
        SCOPED_TRACE(cell);
        Collar_Mode = 0;
        Click_At(form->E_色パレット, static_cast<float>((cell - 1) % 3) + 0.5f, cell > 3 ? 1.5f : 0.5f);
        EXPECT_EQ(Draw_Colour, collars[cell - 1]);
        EXPECT_EQ(Collar_Mode, 50);
    }
    EXPECT_EQ(form->E_Info.Text(), "     < 表示色を変更 >      対象とする欄をクリックして下さい。");
}

// The buttons choose a mode; a grid click then rearranges the box and rewrites k.txt.
TEST_F(Store_Panels, GridClicksRearrangeThePartsBoxAndSaveIt) {
    struct Case {
        const char* name;
        platform::Image* button;
        std::vector<int> cells;
        int answer;   // for the delete question, 0 without one
        const char* after;
    };
    const Case cases[] = {
        {"insert at 1", &form->Img_記号割込, {1}, 0, "DABC"},
        {"insert at the last cell", &form->Img_記号割込, {4}, 0, "ABCD"},
        {"delete 2, Yes", &form->Img_記号削除, {2}, platform::vbYes, "ACD"},
        {"delete 2, No", &form->Img_記号削除, {2}, platform::vbNo, "ABCD"},
        {"swap 1 and 3", &form->Img_記号入替, {1, 3}, 0, "CBAD"},
        {"swap a cell with itself", &form->Img_記号入替, {2, 2}, 0, "ABCD"},
        {"a click past the last entry", &form->Img_記号割込, {5}, 0, "ABCD"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fill_Parts("ABCD");
        platform::Dialog_Script::Clear();
        if (c.answer != 0) platform::Dialog_Script::Answer_Message(c.answer);
        Press(*c.button);
        EXPECT_EQ(c.button->BorderStyle(), 0);
        for (int cell : c.cells) Click_Parts_Cell(cell);
        EXPECT_EQ(Parts_Names(), c.after);
        EXPECT_EQ(Parts_Names_In_File(), c.after);
        if (c.answer != 0) {
            ASSERT_EQ(platform::Dialog_Script::Shown().size(), 1u);
            const platform::Shown_Dialog& box = platform::Dialog_Script::Shown()[0];
            EXPECT_EQ(box.prompt, "    選択された記号を削除します。");
            EXPECT_EQ(box.style, platform::vbYesNo + platform::vbExclamation);
            EXPECT_EQ(box.title, "");
            EXPECT_EQ(Store_Mode, 10);   // further entries can be deleted
        }
    }
}

// After one swap click the swap button starts a new pair.
TEST_F(Store_Panels, TheSwapButtonRestartsAtTheFirstPick) {
    Fill_Parts("ABCD");
    Press(form->Img_記号入替);
    Click_Parts_Cell(4);
    Press(form->Img_記号入替);
    EXPECT_EQ(form->info.Text(), "        < 入替え >     保管箱をクリックして場所を入替えます。");
    Click_Parts_Cell(1);
    Click_Parts_Cell(2);
    EXPECT_EQ(Parts_Names(), "BACD");
}

TEST_F(Store_Panels, AColourClickRecoloursEntriesUntilAnotherMode) {
    Fill_Parts("ABC");
    Click_At(form->Pic_KCol, 1.5f, 0.5f);   // cell 2: green
    Click_Parts_Cell(1);
    Click_Parts_Cell(3);
    EXPECT_EQ(Store_Colour[1], 10);
    EXPECT_EQ(Store_Colour[2], 7);
    EXPECT_EQ(Store_Colour[3], 10);
    Store_File_Read();
    EXPECT_EQ(Store_Colour[3], 10);
}

// The name typed in the info box goes to the clicked entry; hovering shows it, the tooltip
// without blanks, and an empty cell an empty name.
TEST_F(Store_Panels, NamesAreTypedThenShownUnderTheMouse) {
    Fill_Parts("AB");
    Press(form->Img_コメント);
    EXPECT_EQ(Cmd_Name, "コメント");
    EXPECT_EQ(Store_Mode, 40);
    EXPECT_EQ(form->TextK_Info.Text(), "");
    EXPECT_EQ(form->info.Text(), "        < コメントを付ける >    コメントを入力の後、保管箱をクリックして下さい。");
    form->TextK_Info.Text("  前身頃  ");
    Hover_At(form->PicK, 0.5f, 0.5f);   // no name shown while typing
    EXPECT_EQ(form->TextK_Info.Text(), "  前身頃  ");
    Click_Parts_Cell(2);
    EXPECT_EQ(Store_Name[2], "前身頃" + std::string(27, ' '));
    EXPECT_EQ(Cmd_Name, "");
    EXPECT_EQ(form->info.Text(), "");
    Store_File_Read();
    EXPECT_EQ(Store_Name[2], "前身頃" + std::string(27, ' '));
    Hover_At(form->PicK, 1.5f, 0.5f);
    EXPECT_EQ(form->TextK_Info.Text(), "前身頃" + std::string(27, ' '));
    EXPECT_EQ(form->PicK.ToolTipText(), "前身頃");
    Hover_At(form->PicK, 4.5f, 2.5f);
    EXPECT_EQ(form->TextK_Info.Text(), "");
}

// A figure of L lines goes out while the drawing holds at most 3,000 - L lines.
TEST_F(Store_Panels, TakingOutNeedsRoomForTheWholeFigure) {
    Fill_Parts("C");   // three lines
    Store_Lines[1] = 3;
    for (int l = 2; l <= 3; ++l) {
        Store_Npts[1][l] = 2;
        Store_X[1][l][2] = 500;
    }
    for (int drawn : {Line_Capacity - 2, Line_Capacity - 3}) {
        SCOPED_TRACE(drawn);
        Line_Count[1] = static_cast<std::int16_t>(drawn);
        Tool_Mode = 0;
        form->info.Text("");
        Store_Mode = 30;
        Click_Parts_Cell(1);
        const bool room = drawn == Line_Capacity - 3;
        EXPECT_EQ(Tool_Mode, room ? Mode_Symbol_Store_Place : 0);
        EXPECT_EQ(form->info.Text(), room ? "" : Msg_Table[9]);
        EXPECT_EQ(Placing, room ? -1 : 0);
    }
    Line_Count[1] = 0;
}

// The road of a stored figure: two lines stored by the batch menu, taken out by a grid click,
// placed by the grip at the lower-right corner of their extent, and undone in one step.
TEST_F(Store_Panels, AStoredFigureIsTakenOutWhereTheMousePlacesIt) {
    Put_Line(1, {{100000, 100000}, {300000, 100000}});
    Put_Line(2, {{100000, 100000}, {100000, 200000}});
    form->Pic一括Menu.Left(-100000000);
    gestures->Click(200000, 100000, G::Left, G::Shift);
    gestures->Click(100000, 150000, G::Left, G::Shift);
    gestures->Click(500000, 500000, G::Right);
    Click_Drawn_Row(form->Pic一括Menu, 31);
    ASSERT_EQ(Store_Count, 1);
    ASSERT_EQ(Store_Lines[1], 2);
    EXPECT_FLOAT_EQ(Store_X[1][1][1], -100000);
    EXPECT_FLOAT_EQ(Store_Y[1][1][1], -50000);
    EXPECT_FLOAT_EQ(Store_X[1][1][2], 100000);
    EXPECT_FLOAT_EQ(Store_Y[1][2][2], 50000);
    EXPECT_EQ(Store_Text[1][1], std::string(50, ' '));
    EXPECT_EQ(Read("User/k.txt"), Store_File_Bytes());

    Click_Parts_Cell(1);
    EXPECT_EQ(Tool_Mode, Mode_Symbol_Store_Place);
    EXPECT_EQ(Cmd_Name, "Grup移動");
    EXPECT_FLOAT_EQ(Grip_X, 100000);
    EXPECT_FLOAT_EQ(Grip_Y, 50000);
    for (float x : {560000.0f, 580000.0f, 590000.0f, 600000.0f}) gestures->Move(x, 400000, 0);
    gestures->Click(600000, 400000);
    EXPECT_EQ(Tool_Mode, 0);
    EXPECT_EQ(Cmd_Name, "");
    ASSERT_EQ(Line_Count[1], 4);
    EXPECT_FLOAT_EQ(Line_X[1][3][1], 400000);
    EXPECT_FLOAT_EQ(Line_Y[1][3][1], 300000);
    EXPECT_FLOAT_EQ(Line_X[1][3][2], 600000);
    EXPECT_FLOAT_EQ(Line_Y[1][3][2], 300000);
    EXPECT_FLOAT_EQ(Line_X[1][4][2], 400000);
    EXPECT_FLOAT_EQ(Line_Y[1][4][2], 400000);
    EXPECT_EQ(Store_Count, 1);   // the entry stays
    EXPECT_TRUE(gestures->Xor_Leftovers().empty());

    platform::Simulate::Key(*form, platform::vbKeyA + 25, 2);   // Ctrl+Z
    EXPECT_EQ(Line_Count[1], 2);
}

// Take out and delete: the entry leaves the box when the figure is placed; a reset in between
// forgets the choice.
TEST_F(Store_Panels, TakeOutAndDeleteRemovesTheEntryOncePlaced) {
    for (bool reset_between : {false, true}) {
        SCOPED_TRACE(reset_between);
        Fill_Parts("AB");
        Line_Count[1] = 0;
        Press(form->Img_本取り出し);
        EXPECT_EQ(Cmd_Name, "取り出し後に削除");
        if (reset_between) {
            Cmd_Reset();
            Store_Mode = 30;
        }
        Click_Parts_Cell(1);
        gestures->Click(300000, 300000);
        EXPECT_EQ(Line_Count[1], 1);
        EXPECT_EQ(Parts_Names(), reset_between ? "AB" : "B");
        EXPECT_EQ(Parts_Names_In_File(), reset_between ? "AB" : "B");
        EXPECT_EQ(Store_Take_Delete, 0);
    }
}

// A box whose file cannot be written stores nothing: the refusal names the file, the count
// (and so the grid) stays as the file holds it, and " 格納2" deletes no line.
TEST_F(Store_Panels, AStoreThatCannotBeWrittenIsRefusedAndKeepsTheLines) {
    struct Case {
        const char* name;
        void (*store)();
        const char* file;
        const std::int16_t* count;
        const char* message;
    };
    const Case cases[] = {
        {"格納1", [] { Batch_Store(false); }, "User/k.txt", &Store_Count, "        < 保管庫 >    k.txt を書き込めませんでした。"},
        {"格納2", [] { Batch_Store(true); }, "User/k.txt", &Store_Count, "        < 保管庫 >    k.txt を書き込めませんでした。"},
        {"衿登録", &Batch_Collar_Store, "Eri.txt", &Collar_Count, "        < 保管庫 >    Eri.txt を書き込めませんでした。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::Dialog_Script::Clear();
        std::filesystem::remove_all(Path(c.file));
        std::filesystem::create_directories(Path(c.file));   // a folder where the file belongs
        Line_Count[1] = 0;
        Put_Line(1, {{100000, 100000}, {200000, 100000}});
        Put_Line(2, {{100000, 200000}, {200000, 200000}});
        Sel_Count = 2;
        Sel_List[1] = 1;
        Sel_List[2] = 2;
        const std::int16_t before = *c.count;
        platform::Dialog_Script::Answer_Message(platform::vbCancel);
        c.store();
        const auto& shown = platform::Dialog_Script::Shown();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].prompt, c.message);
        EXPECT_EQ(*c.count, before);
        EXPECT_EQ(Line_Count[1], 2);
        std::filesystem::remove_all(Path(c.file));
    }
}

// The collar road: three lines stored by " 衿登録", the take-out button, the back and front
// necklines picked on the canvas, a collar chosen and placed fitted to them.
TEST_F(Store_Panels, AStoredCollarIsFittedToThePickedNecklines) {
    Put_Line(1, {{100000, 200000}, {180000, 200000}});   // back edge
    Put_Line(2, {{180000, 200000}, {300000, 220000}});   // front edge
    Put_Line(3, {{100000, 150000}, {300000, 150000}});   // outer edge
    Put_Line(4, {{50000, 100000}, {150000, 100000}});    // back neckline, 100,000
    Put_Line(5, {{50000, 300000}, {170000, 300000}});    // front neckline, 120,000
    form->Frm_衿1.Left(-100000000);
    form->Pic一括Menu.Left(-100000000);
    gestures->Click(140000, 200000, G::Left, G::Shift);
    gestures->Click(240000, 210000, G::Left, G::Shift);
    gestures->Click(200000, 150000, G::Left, G::Shift);
    ASSERT_EQ(Sel_Count, 3);
    gestures->Click(700000, 600000, G::Right);
    EXPECT_EQ(form->Pic一括Menu.Left(), form->Frm基地.Left() - form->Pic一括Menu.Width());
    Batch_Collar_Store();   // the batch menu's row " 衿登録"
    ASSERT_EQ(Collar_Count, 1);
    EXPECT_EQ(Collar_Lines[1], 3);
    EXPECT_EQ(form->Frm_衿1.Left(), 0);
    EXPECT_EQ(Sel_Count, 0);
    EXPECT_EQ(Read("Eri.txt"), Collar_File_Bytes());

    Click_At(form->Pic_eri, 0.5f, 0.5f);
    EXPECT_EQ(Tool_Mode, Mode_Collar_Take_Out);
    EXPECT_EQ(form->E_Info.Text(), "    < 取り出し >    後衿ぐり線をクリックしてください。");
    gestures->Click(100000, 100000);
    EXPECT_EQ(Click_Step, 1);
    EXPECT_FLOAT_EQ(Gen_Len1, 100000);
    EXPECT_EQ(Sel_List[1], 4);
    EXPECT_EQ(form->E_Info.Text(), "    < 取り出し >    つぎに、前衿ぐり線をクリックしてください。");
    gestures->Click(100000, 300000);
    EXPECT_FLOAT_EQ(Gen_Len2, 120000);
    EXPECT_EQ(Collar_Mode, 30);
    EXPECT_EQ(Tool_Mode, 0);
    EXPECT_EQ(Click_Step, 0);
    EXPECT_EQ(Cmd_Name, "測定グループ");
    EXPECT_EQ(form->E_Info.Text(), "    < 取り出し >    保管箱より衿を選択してください。");

    Click_Collar_Cell(1);
    EXPECT_EQ(Tool_Mode, Mode_Collar_Store_Place);
    EXPECT_EQ(Collar_Mode, 30);
    // Stored about (200000, 185000); the grip is the corner (100000, 35000).
    for (float x : {560000.0f, 580000.0f, 590000.0f, 600000.0f}) gestures->Move(x, 520000, 0);
    gestures->Click(600000, 520000);
    EXPECT_EQ(Tool_Mode, 0);
    ASSERT_EQ(Line_Count[1], 8);
    // The back edge now 100,000 long ending at the shoulder point (480000, 500000); the front
    // edge stretched about it towards 120,000.
    EXPECT_FLOAT_EQ(Line_X[1][6][1], 380000);
    EXPECT_FLOAT_EQ(Line_X[1][6][2], 480000);
    EXPECT_FLOAT_EQ(Line_Y[1][6][1], 500000);
    const double k2 = 120000 / std::hypot(120000.0, 20000.0);
    EXPECT_NEAR(Line_X[1][7][2], 480000 + k2 * 120000 + (120000 - std::hypot(k2 * 120000, 20000.0)), 2);
    EXPECT_FLOAT_EQ(Line_Y[1][8][1], 450000);
    EXPECT_EQ(Collar_Mode, 30);   // another collar can go onto the same necklines
}

// A neckline pick on nothing or on a button symbol changes only the command name.
TEST_F(Store_Panels, NecklinePicksSkipButtonSymbolsAndEmptyPlaces) {
    gestures->Set_Up(0.004f, 0, 0);
    Put_Line(1, {{20000, 20000}, {60000, 20000}}, 10);
    for (std::pair<float, float> miss : {std::pair{40000.0f, 20000.0f}, std::pair{150000.0f, 150000.0f}}) {
        Click_At(form->Pic_eri, 0.5f, 0.5f);
        Cmd_Name = "";
        Gen_Len1 = 7;
        gestures->Click(miss.first, miss.second);
        EXPECT_EQ(Cmd_Name, "測定グループ");
        EXPECT_EQ(Click_Step, 0);
        EXPECT_EQ(Tool_Mode, Mode_Collar_Take_Out);
        EXPECT_EQ(Gen_Len1, 7);
        EXPECT_EQ(form->E_Info.Text(), "    < 取り出し >    後衿ぐり線をクリックしてください。");
    }
}

TEST_F(Store_Panels, CollarGridClicksRearrangeAndNameTheCollars) {
    Collar_Count = 3;
    for (int e = 1; e <= 3; ++e) {
        Collar_Name[e] = Store_Name_Fit(std::string(1, static_cast<char>('A' + e - 1)));
        Collar_Lines[e] = 1;
        Collar_Npts[e][1] = 2;
        Collar_X[e][1][2] = 1000;
    }
    auto names = [] {
        std::string out;
        for (int e = 1; e <= Collar_Count; ++e) out += basic::Trim(Collar_Name[e]);
        return out;
    };
    Click_At(form->Pic_eri, 2.5f, 0.5f);   // insert
    Click_Collar_Cell(1);
    EXPECT_EQ(names(), "CAB");
    Click_At(form->Pic_eri, 1.5f, 0.5f);   // swap
    Click_Collar_Cell(1);
    Click_Collar_Cell(3);
    EXPECT_EQ(names(), "BAC");
    platform::Dialog_Script::Answer_Message(platform::vbYes);
    Click_At(form->Pic_eri, 4.5f, 0.5f);   // delete
    Click_Collar_Cell(2);
    EXPECT_EQ(platform::Dialog_Script::Shown().back().prompt, "    選択された衿を削除します。");
    EXPECT_EQ(names(), "BC");
    Click_At(form->Pic_eri, 3.5f, 0.5f);   // name
    EXPECT_EQ(form->E_Info.Text(), "    < コメント >    コメントを入力の後に保管箱を選択してください。");
    form->E_info2.Text(" 台衿 ");
    Click_Collar_Cell(2);
    EXPECT_EQ(form->E_info2.Text(), "");
    Collar_File_Read();
    EXPECT_EQ(names(), "B台衿");
    Hover_At(form->Pic衿, 1.5f, 0.5f);
    EXPECT_EQ(form->E_Info.Text(), "  <2>  台衿  ");
    EXPECT_EQ(form->Pic衿.ToolTipText(), "  <2>  台衿  ");
    Hover_At(form->Pic衿, 0.5f, 1.5f);
    EXPECT_EQ(form->E_Info.Text(), "  <16>    ");
    // A click on an empty cell does nothing, not even the frame.
    form->Pic衿.Log_Drawing(true);
    Click_Collar_Cell(16);
    EXPECT_TRUE(form->Pic衿.Drawing_Log().empty());
    // The close button hides the panel.
    Click_At(form->Pic_eri, 5.5f, 0.5f);
    EXPECT_LT(form->Frm_衿1.Left(), 0);
}

// Both boxes come back from their files as they were left.
TEST_F(Store_Panels, BothBoxesReadBackEqualAfterARestart) {
    Fill_Parts("AB");
    Store_Group[2][1] = 123456712;
    Collar_Count = 1;
    Collar_Lines[1] = 1;
    Collar_Npts[1][1] = 1;
    Collar_X[1][1][1] = 0.5f;
    Collar_Text[1][1] = std::string(50, ' ');
    Collar_File_Write();
    Store_File_Write();
    const std::string parts = Store_File_Bytes(), collars = Collar_File_Bytes();
    basic::Reset_Shared_State();
    basic::Set_App_Dir(Path(""));
    Store_File_Read();
    Collar_File_Read();
    EXPECT_EQ(Store_File_Bytes(), parts);
    EXPECT_EQ(Collar_File_Bytes(), collars);
    EXPECT_FLOAT_EQ(Store_Group[2][1], 123456704);
}

}  // namespace
