// Every road that hands a piece over to follow the mouse until a click drops it, one or more for
// each placing mode the program has (Piece_Placing_Modes), taken while the user has lines of
// their own selected: then Delete, Backspace, the tool letter J (single-line delete), a click
// on empty canvas and Delete, or any cell of the four palettes and Delete, drop the piece and
// leave every layer of the drawing, field by field, and the backup as they were before the
// road. Each of those, taken on the user's selection with no piece handed over, changes the
// drawing: the table fails when what follows a road could change nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/layout_table.h"
#include "app/menus.h"
#include "app/messages.h"
#include "app/modes.h"
#include "app/piece_placing.h"
#include "app/run_state.h"
#include "app/tool_state.h"
#include "app/undo_steps.h"
#include "core/basic/basic.h"
#include "core/files/backup_file.h"
#include "core/files/text_exchange.h"
#include "core/model/registers.h"
#include "core/model/selection_owner.h"
#include "core/model/tables.h"
#include "core/model/unique_id.h"
#include "drafting/Form2.h"
#include "drafting/canvas/dispatch.h"
#include "drafting/canvas/hand_drafting_fixture.h"
#include "drafting/canvas/preview_draw.h"
#include "drafting/drawing_roads.h"
#include "drafting/menus/batch_store.h"
#include "drafting/menus/drawn_menu_press.h"
#include "drafting/menus/main_menu_rows.h"
#include "drafting/menus/menu_bar_table.h"
#include "generators/sleeve/F袖.h"
#include "app/sleeve_factory.h"
#include "generators/sleeve2/F二枚袖.h"
#include "generators/autopanel/Form袖.h"
#include "generators/toolkit/piece_registration.h"
#include "library/store_file.h"
#include "output/out_line.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/form.h"
#include "platform/keys.h"
#include "platform/picture.h"
#include "platform/simulate.h"
#include "render/canvas.h"
#include "render/line_render.h"

namespace {

using G = Canvas_Gestures;

using namespace drawing_roads;

// The user's drawing: in layer 1 a back and a front neckline, three lines a collar is stored
// from and a curve of three points, each with colour, kind, group and text of its own; two
// lines in layer 2; one outline item.
void Users_Drawing() {
    struct Own {
        std::vector<std::pair<float, float>> points;
        std::int16_t colour, kind, curve;
    };
    const Own own[] = {
        {{{50000, 100000}, {150000, 100000}}, 3, 0, 0},                    // back neckline
        {{{50000, 300000}, {170000, 300000}}, 4, 0, 0},                    // front neckline
        {{{100000, 500000}, {180000, 500000}}, 5, 1, 0},                   // collar's back edge
        {{{180000, 500000}, {300000, 520000}}, 6, 1, 0},                   // collar's front edge
        {{{100000, 450000}, {300000, 450000}}, 13, 1, 0},                  // collar's outer edge
        {{{400000, 100000}, {450000, 150000}, {500000, 100000}}, 14, 0, 1},
    };
    Line_Count[1] = 0;
    int k = 0;
    for (const Own& o : own) {
        ++k;
        Line_Npts[1][k] = static_cast<std::int16_t>(o.points.size());
        for (std::size_t p = 0; p < o.points.size(); ++p) {
            Line_X[1][k][p + 1] = o.points[p].first;
            Line_Y[1][k][p + 1] = o.points[p].second;
        }
        const std::int16_t attr[7] = {o.colour, 1, o.kind, o.curve, 2, 1, static_cast<std::int16_t>(k)};
        std::copy(attr, attr + 7, Line_Attr[1][k]);
        Line_Group[1][k] = 1000.0f + static_cast<float>(k);
        Line_Name[1][k] = Line_Name_Fit("line " + std::to_string(k));
        Line_Count[1] = static_cast<std::int16_t>(k);
    }
    Line_Count[2] = 2;
    for (int l = 1; l <= 2; ++l) {
        Line_Npts[2][l] = 2;
        Line_X[2][l][1] = 700000;
        Line_X[2][l][2] = 800000;
        Line_Y[2][l][1] = Line_Y[2][l][2] = 600000.0f + 10000.0f * static_cast<float>(l);
        std::fill(Line_Attr[2][l], Line_Attr[2][l] + 7, std::int16_t{7});
        Line_Group[2][l] = 2000;
        Line_Name[2][l] = Line_Name_Fit("layer 2");
    }
    Item_Count[1] = 1;
    Item_Npts[1][1] = 3;
    for (int p = 1; p <= 3; ++p) {
        Item_X[1][1][p] = 600000.0f + 10000.0f * static_cast<float>(p);
        Item_Y[1][1][p] = 200000;
    }
    std::fill(Item_Attr[1][1], Item_Attr[1][1] + 4, std::int16_t{2});
}

class Placing_Roads : public Hand_Drafting_Test {
protected:
    void SetUp() override {
        Hand_Drafting_Test::SetUp();
        Msg_Table_Build();
        gestures->Set_Up(0.001f, 0, 0);   // 1,000 model units a pixel
        form->Frm_text.Left(-100000000);
        form->Pic一括Menu.Left(-100000000);
        Grid(form->PicK, 25, 3);
        Grid(form->Pic衿, 15, 2);
        Grid(form->Pic_eri, 6, 1);
        Grid(form->Pic8, 26, 2);
    }
    void TearDown() override {
        platform::Dialog_Script::Clear();
        Hand_Drafting_Test::TearDown();
    }

    // A picture box laid out as columns x rows cells of 20 pixels, one unit of its scale a cell.
    static void Grid(platform::PictureBox& box, int columns, int rows) {
        box.BorderStyle(0);
        box.Move(0, 0, static_cast<float>(columns * 20 * 15), static_cast<float>(rows * 20 * 15));
        box.Scale(0, 0, static_cast<float>(columns), static_cast<float>(rows));
    }
    // A press and release on the middle of cell (column, row), counted from 0.
    static void Press_Cell(platform::PictureBox& box, int column, int row) {
        platform::Simulate::Mouse_Down(box, column * 20 + 10, row * 20 + 10);
        platform::Simulate::Mouse_Up(box, column * 20 + 10, row * 20 + 10);
    }

    // The user's drawing shown, nothing running, nothing stored, the backup holding the
    // drawing; then the user Shift-clicks lines 3, 4 and 5.
    void Fresh() {
        for (platform::Form* other : platform::Forms::All())
            if (other != form) other->Unload();
        Cmd_Reset();
        Tool_Mode = Mode_Idle;
        Selection_Drop();
        Cur_Layer = 1;
        Layer_Count = 1;
        Store_Count = 0;
        Collar_Count = 0;
        Users_Drawing();
        ASSERT_TRUE(Backup_Save());
        form->Frm_衿1.Left(0);
        form->Frmk_Box.Visible(true);
        gestures->Click(140000, 500000, G::Left, G::Shift);
        gestures->Click(240000, 510000, G::Left, G::Shift);
        gestures->Click(200000, 450000, G::Left, G::Shift);
        ASSERT_EQ(Sel_Count, 3);
    }

    struct Road {
        std::string name;
        Tool_Mode_Id mode;   // the placing mode the road ends in
        std::function<void(Placing_Roads&)> take;
    };

    // The button-hole page of the automatic tool panel, opened from the marks palette's cell and
    // run: the group laid along the next picked line or put on the captured point.
    void Button_Hole_Group(bool along_line) {
        Press_Cell(form->Pic8, 25, 1);
        class Form袖& panel = Form袖();
        panel.Check配置.Value(along_line ? platform::vbChecked : platform::vbUnchecked);
        platform::Simulate::Mouse_Down(panel.Img_ボタン実行, 3, 3);
        platform::Simulate::Mouse_Up(panel.Img_ボタン実行, 3, 3);
    }
    static std::vector<Road> Roads() {
        return {
            {"a figure stored with 格納1 and taken out of the parts box", Mode_Symbol_Store_Place,
             [](Placing_Roads& t) {
                 t.gestures->Click(900000, 700000, G::Right);
                 Click_Drawn_Row(t.form->Pic一括Menu, 31);   // " 格納1"
                 ASSERT_EQ(Store_Count, 1);
                 Press_Cell(t.form->PicK, 0, 0);
             }},
            {"a figure taken out of the parts box to leave it", Mode_Symbol_Store_Place,
             [](Placing_Roads& t) {
                 Batch_Store(false);
                 platform::Simulate::Mouse_Down(t.form->Img_本取り出し, 2, 2);
                 platform::Simulate::Mouse_Up(t.form->Img_本取り出し, 2, 2);
                 Press_Cell(t.form->PicK, 0, 0);
             }},
            {"a collar stored with 衿登録 and taken out of the collar box", Mode_Collar_Store_Place,
             [](Placing_Roads& t) {
                 Batch_Collar_Store();
                 ASSERT_EQ(Collar_Count, 1);
                 Press_Cell(t.form->Pic_eri, 0, 0);   // 取り出し
                 t.gestures->Click(100000, 100000);   // the back neckline
                 t.gestures->Click(100000, 300000);   // the front neckline
                 Press_Cell(t.form->Pic衿, 0, 0);
             }},
            {"a generator's piece", Mode_Place_Piece,
             [](Placing_Roads&) {
                 for (int i = 1; i <= 2; ++i) {
                     Aux_Count[i] = 2;
                     Piece_X[i][1] = 0, Piece_X[i][2] = 10000;
                     Piece_Y[i][1] = Piece_Y[i][2] = 1000.0f * static_cast<float>(i);
                 }
                 Sel_Count = 2;
                 Arm_Piece_Placing();
             }},
            {"the page-order table", Mode_Place_Piece,
             [](Placing_Roads& t) {
                 Tile_Cols = 3;
                 Tile_Rows = 2;
                 t.form->Com順番表_Click();
             }},
            {"the button-hole group on a point", Mode_Place_Piece, [](Placing_Roads& t) { t.Button_Hole_Group(false); }},
            {"the button-hole group along a line", Mode_Place_Piece2, [](Placing_Roads& t) { t.Button_Hole_Group(true); }},
            {"the product label", Mode_Item_No_Label,
             [](Placing_Roads& t) {
                 // A size option composes the label (the other one first: an option already
                 // chosen raises no click).
                 t.form->Txt_No.Text("AB-1234567");
                 platform::Simulate::Click(t.form->Option2);
                 platform::Simulate::Click(t.form->Option1);
             }},
            {"a mark of the marks palette", Mode_Buttonhole, [](Placing_Roads& t) { Press_Cell(t.form->Pic8, 0, 0); }},
        };
    }

    struct After {
        std::string name;
        std::function<void(Placing_Roads&)> take;
    };
    static void Key(Placing_Roads& t, int key) {
        t.form->pic9.SetFocus();
        platform::Simulate::Key(t.form->pic9, key);
    }
    // What the user does next: Delete, Backspace, J, a click on empty canvas and Delete, or a cell
    // of the colour, line-type, point or width palette and Delete.
    static std::vector<After> Afters() {
        std::vector<After> afters = {
            {"Delete", [](Placing_Roads& t) { Key(t, platform::vbKeyDelete); }},
            {"Backspace", [](Placing_Roads& t) { Key(t, platform::vbKeyBack); }},
            {"J, a click on empty canvas and Delete",
             [](Placing_Roads& t) {
                 Key(t, platform::vbKeyA + ('J' - 'A'));
                 t.gestures->Click(900000, 700000);
                 Key(t, platform::vbKeyDelete);
             }},
        };
        for (const Palette& p : Palettes)
            for (int row = 0; row < p.rows; ++row)
                for (int column = 0; column < p.columns; ++column)
                    afters.push_back({std::string(p.name) + " palette cell " + std::to_string(column + 1 + row * p.columns) +
                                          " and Delete",
                                      [p, row, column](Placing_Roads& t) {
                                          Grid(t.form->*p.box, p.columns, p.rows);
                                          Press_Cell(t.form->*p.box, column, row);
                                          Key(t, platform::vbKeyDelete);
                                      }});
        return afters;
    }
};

// Each road ends in its placing mode with the selection registers the piece's; every placing
// mode has a road here, so that a placing mode added later fails this test until its road is.
TEST_F(Placing_Roads, EveryPlacingModeHasARoadAndEachMarksTheRegistersAsThePieces) {
    const std::vector<Road> roads = Roads();
    for (const Tool_Mode_Id mode : Piece_Placing_Modes)
        EXPECT_TRUE(std::ranges::any_of(roads, [mode](const Road& r) { return r.mode == mode; }))
            << "no road hands a piece over in mode " << mode;
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        Fresh();
        road.take(*this);
        EXPECT_EQ(Tool_Mode, road.mode);
        EXPECT_TRUE(Sel_Of_Command);
        EXPECT_FALSE(Selection_Is_Users());
    }
}

TEST_F(Placing_Roads, NoKeyOrPaletteAfterAHandOverChangesTheDrawingOrTheBackup) {
    // With no piece handed over each changes the user's drawing: the comparison below can fail.
    for (const After& after : Afters()) {
        SCOPED_TRACE(after.name + " with no piece");
        Fresh();
        const Drawing before = Whole_Drawing();
        after.take(*this);
        EXPECT_FALSE(Whole_Drawing() == before) << "it changes nothing: the table could not fail";
        platform::Dialog_Script::Clear();
    }
    for (const Road& road : Roads())
        for (const After& after : Afters()) {
            SCOPED_TRACE(road.name + ", then " + after.name);
            Fresh();
            const Drawing before = Whole_Drawing();
            road.take(*this);
            ASSERT_EQ(Tool_Mode, road.mode);
            after.take(*this);
            EXPECT_FALSE(Is_Piece_Placing_Mode(Tool_Mode));
            const Drawing now = Whole_Drawing();
            EXPECT_TRUE(now == before) << "layer 1 before: " << Names(before[0]) << "\nafter: " << Names(now[0]);
            // The next step's snapshot writes the backup: it holds the user's whole drawing.
            Cur_Layer = 1;
            Undo_Push();
            std::string bytes;
            ASSERT_TRUE(basic::Read_File(Backup_Path(""), bytes));
            Backup_Restore_Bytes(bytes);
            EXPECT_TRUE(Layer_Of(1).lines == before[0].lines) << "backup: " << Names(Layer_Of(1)) << "\nbefore: " << Names(before[0]);
            platform::Dialog_Script::Clear();
        }
}

// Whatever road enters a placing mode, by the hand-over or by a plain change of the mode, the
// registers become the piece's; no other mode of the canvas's table marks them.
TEST_F(Placing_Roads, OnlyAPlacingModeMarksTheRegisters) {
    for (const Canvas_Route& route : Canvas_Routes()) {
        SCOPED_TRACE("mode " + std::to_string(route.mode));
        Cmd_Reset();
        Selection_Drop();
        Tool_Mode = route.mode;
        EXPECT_EQ(Sel_Of_Command, Is_Piece_Placing_Mode(route.mode));
    }
}

// The pick of the collar take-out's back neckline is the command's, not a selection: Delete
// after it deletes no line, though the user had selected that very line before storing a collar
// (the store shows the lines unselected).
TEST_F(Placing_Roads, DeleteAfterTheBackNecklinePickDeletesNoLine) {
    Fresh();
    Selection_Drop();
    gestures->Click(100000, 100000, G::Left, G::Shift);
    ASSERT_EQ(Sel_Count, 1);
    const Drawing before = Whole_Drawing();
    Batch_Collar_Store();
    Press_Cell(form->Pic_eri, 0, 0);
    gestures->Click(100000, 100000);
    ASSERT_EQ(Sel_Count, 1);
    Key(*this, platform::vbKeyDelete);
    EXPECT_TRUE(Whole_Drawing() == before) << "layer 1: " << Names(Whole_Drawing()[0]);
}

// ---- a piece that is not placed ----

// The two-piece sleeve, whose hand-over cuts the drawing's armhole to the sleeve before the parts
// follow the mouse: a bodice's back and front armhole curves (layer-1 lines 7 and 8, right of the
// user's lines) picked the user's way, the two-piece window opened from the one-piece window's
// style menu and run with every part ticked and the armhole written back.
void Put_Armholes() {
    const float ox = 600000, oy = 450000;
    const std::vector<std::pair<float, float>> back = {{0, 0}, {-30000, -15000}, {-45000, -50000}, {-50000, -110000}, {-45000, -212000}};
    const std::vector<std::pair<float, float>> front = {{40000, -200000}, {45000, -110000}, {38000, -45000}, {22000, -12000}, {0, 0}};
    for (const auto* points : {&back, &front}) {
        const int k = ++Line_Count[1];
        Line_Npts[1][k] = static_cast<std::int16_t>(points->size());
        for (std::size_t p = 0; p < points->size(); ++p) {
            Line_X[1][k][p + 1] = ox + (*points)[p].first;
            Line_Y[1][k][p + 1] = oy + (*points)[p].second;
        }
        const std::int16_t attr[7] = {15, 1, 0, 1, 0, 0, 0};
        std::copy(attr, attr + 7, Line_Attr[1][k]);
        Line_Group[1][k] = 1234515;
        Line_Name[1][k] = Line_Name_Fit("armhole");
    }
}

class Unplaced_Pieces : public Placing_Roads {
protected:
    struct Hand_Over {
        std::string name;
        bool writes;   // the hand-over writes into the drawing
        std::function<void(Unplaced_Pieces&)> prepare;   // the drawing the hand-over needs, before it
        std::function<void(Unplaced_Pieces&)> take;
    };

    void In_View();

    // The two-piece sleeve's hand-over, on armholes put by Put_Armholes.
    static Hand_Over Two_Piece_Sleeve() {
        return {"the two-piece sleeve, its armhole written back", true,
                [](Unplaced_Pieces&) {
                    Put_Armholes();
                    Sleeve_Factory_Options(Options);
                    Two_Piece_Factory_Options(Options);
                },
                [](Unplaced_Pieces& t) {
                    platform::Simulate::Mouse_Down(t.form->Img袖山, 2, 2, 1);
                    platform::Simulate::Mouse_Up(t.form->Img袖山, 2, 2, 1);
                    t.gestures->Click(550000, 340000);   // the back armhole
                    t.gestures->Click(645000, 340000);   // the front armhole
                    for (int k = 0; k < 6; ++k) platform::Dialog_Script::Answer_Message(platform::vbContinue);
                    F袖().PicM_MouseDown(1, 0, 3.5f, 4.5f);   // cell 20, 二枚袖
                    F二枚袖& w = platform::Forms::Get<F二枚袖>();
                    for (platform::CheckBox* c : {&w.Check0, &w.Check1, &w.Check2, &w.Check3, &w.Check4, &w.Check5})
                        c->Value(1);
                    platform::Simulate::Click(w.ComBrellinへ);
                    platform::Dialog_Script::Clear();
                }};
    }

    // Every road of Roads() (each placing mode has one) and the two-piece sleeve's hand-over,
    // which writes the drawing before its piece follows the mouse.
    static std::vector<Hand_Over> Hand_Overs() {
        std::vector<Hand_Over> all;
        for (const Road& road : Roads())
            all.push_back({road.name, false, [](Unplaced_Pieces&) {}, [take = road.take](Unplaced_Pieces& t) { take(t); }});
        all.push_back(Two_Piece_Sleeve());
        return all;
    }

    struct Drop_Road {
        std::string name;
        std::function<void(Unplaced_Pieces&)> take;
    };

    // What a user may do while a piece follows the mouse, from the program's own tables: a press
    // on every row of the main menu, every tool key of the canvas, every tool entry of the menu
    // bar and of its point menu, and a right click on the canvas.
    static std::vector<Drop_Road> Drop_Roads() {
        std::vector<Drop_Road> roads;
        for (int row = 1; row <= Menu_Items[0]; ++row)
            roads.push_back({"main menu row " + std::to_string(row) + " '" + basic::Trim(Menu_Edit[row]) + "'",
                             [row](Unplaced_Pieces& t) { Click_Drawn_Row(t.form->PicMenu1, row); }});
        for (int key : Canvas_Tool_Keys())
            roads.push_back({"canvas key " + std::to_string(key), [key](Unplaced_Pieces& t) {
                                 t.form->pic9.SetFocus();
                                 platform::Simulate::Key(t.form->pic9, key);
                             }});
        for (const Menu_Bar_Entry& e : M1_Entries)
            if (e.row != 0)
                roads.push_back({"menu bar " + std::string(e.caption),
                                 [i = e.index](Unplaced_Pieces& t) { platform::Simulate::Choose(t.form->m1(i)); }});
        for (const Menu_Bar_Entry& e : Pm2_Entries)
            roads.push_back({"point menu " + std::string(e.caption),
                             [i = e.index](Unplaced_Pieces& t) { platform::Simulate::Choose(t.form->pm2(i)); }});
        roads.push_back({"right click on the canvas",
                         [](Unplaced_Pieces& t) { t.gestures->Click(780000, 630000, G::Right); }});
        return roads;
    }
};

// The guidance line, once the events of the road are done, says that the piece was not placed
// (and that the drawing was put back), ahead of what the road itself wrote there.
bool Word_Shown(const class Form2& form, bool put_back) {
    platform::DoEvents();
    std::string word = Piece_Not_Placed_Text;
    if (put_back) word += std::string(" ") + Hand_Over_Put_Back_Text;
    return form.info.Text().starts_with(word);
}

// While a piece follows the mouse the main menu is out of sight; every road out of the placing
// either leaves the piece following (a click then places it) or ends it unplaced: its picture
// leaves the canvas, the drawing is the one before the hand-over (the two-piece sleeve's armhole
// back as it was, every layer field by field) and the user is told.
TEST_F(Unplaced_Pieces, EveryRoadThatEndsAPieceUnplacedTakesItsPictureAwayPutsTheDrawingBackAndSaysSo) {
    const std::vector<Drop_Road> drops = Drop_Roads();
    ASSERT_GT(drops.size(), 60u);
    int cases = 0, kept = 0;
    for (const Hand_Over& hand_over : Hand_Overs())
        for (const Drop_Road& drop : drops) {
            SCOPED_TRACE(hand_over.name + ", then " + drop.name);
            ++cases;
            Fresh();
            // The windows the case before unloaded go before this one loads them again.
            platform::DoEvents();
            hand_over.prepare(*this);
            const Drawing before = Whole_Drawing();
            const bool writes = hand_over.writes;
            ASSERT_TRUE(Backup_Save());
            Menu_Kind = 1;
            form->Menu_main();
            ASSERT_GE(form->PicMenu1.Left(), 0);
            hand_over.take(*this);
            // The drafting window comes back to the front before the user goes on.
            platform::DoEvents();
            if (!Is_Piece_Placing_Mode(Tool_Mode) || !Piece_Waiting() || (writes && Whole_Drawing() == before)) {
                ADD_FAILURE() << "the hand-over did not leave its piece waiting (mode " << Tool_Mode << ")";
                continue;
            }
            EXPECT_LT(form->PicMenu1.Left(), 0) << "the main menu stays up over the canvas";
            // The piece follows the mouse: its picture is on the canvas (from the fourth move).
            gestures->Clear_Log();
            for (int k = 0; k < 6; ++k) gestures->Move(300000.0f + 10000.0f * static_cast<float>(k), 250000, 0);
            EXPECT_FALSE(gestures->Xor_Leftovers().empty()) << "no picture follows the mouse";

            platform::Dialog_Script::Clear();
            drop.take(*this);
            if (Is_Piece_Placing_Mode(Tool_Mode) && Piece_Waiting()) {
                // The road kept the piece (the plus key scales it): the next click places it.
                ++kept;
                const int lines = Line_Count[1];
                gestures->Click(300000, 600000);
                EXPECT_GT(Line_Count[1], lines) << "a piece kept by the road is not placed by a click";
                continue;
            }
            EXPECT_FALSE(Piece_Waiting());
            EXPECT_TRUE(gestures->Xor_Leftovers().empty()) << "the piece's picture stays on the canvas";
            EXPECT_TRUE(Word_Shown(*form, writes)) << "the user is not told that the piece was not placed: "
                                                   << form->info.Text();
            const Drawing now = Whole_Drawing();
            EXPECT_TRUE(now == before) << "layer 1 before: " << Names(before[0]) << "\nafter: " << Names(now[0]);
            // The backup holds the drawing shown.
            std::string bytes;
            ASSERT_TRUE(basic::Read_File(Backup_Path(""), bytes));
            Backup_Restore_Bytes(bytes);
            EXPECT_TRUE(Layer_Of(1).lines == before[0].lines) << "backup: " << Names(Layer_Of(1));
            platform::Dialog_Script::Clear();
        }
    // Nearly every road ends the placing: a table whose roads all kept the piece proves nothing.
    EXPECT_LT(kept * 20, cases);
}

// A piece placed keeps what its hand-over wrote: the two-piece sleeve's parts placed, the cut
// armhole stays, and a later end of the mode says nothing.
TEST_F(Unplaced_Pieces, APlacedPieceKeepsWhatItsHandOverWrote) {
    const Hand_Over two_piece = Two_Piece_Sleeve();
    Fresh();
    two_piece.prepare(*this);
    two_piece.take(*this);
    const int written = Line_Count[1];
    for (int k = 0; k < 6; ++k) gestures->Move(300000.0f + 10000.0f * static_cast<float>(k), 250000, 0);
    gestures->Click(300000, 250000);
    EXPECT_FALSE(Piece_Waiting());
    EXPECT_GT(Line_Count[1], written);
    const int placed = Line_Count[1];
    Cmd_Reset();
    EXPECT_EQ(Line_Count[1], placed);
    EXPECT_FALSE(Word_Shown(*form, false));
}


// The two-piece sleeve is run from the one-piece sleeve window, which opened it: while its parts
// follow the mouse no window of the program but the drafting window is shown, the guidance line
// says how to place them, and after the placing click the drafting window is still the only one
// shown, active, with its canvas taking the keys.
TEST_F(Unplaced_Pieces, WhileThePartsFollowAndAfterTheyArePlacedTheDraftingWindowAloneIsShown) {
    const Hand_Over two_piece = Two_Piece_Sleeve();
    Fresh();
    two_piece.prepare(*this);
    two_piece.take(*this);
    platform::DoEvents();
    ASSERT_TRUE(Piece_Waiting());
    auto others_shown = [this] {
        std::string shown;
        for (platform::Form* w : platform::Forms::All())
            if (w != form && w->Visible()) shown += " '" + w->Caption() + "'";
        return shown;
    };
    EXPECT_EQ(others_shown(), "") << "shown while the parts follow";
    EXPECT_EQ(form->info.Text(), Piece_Placing_Guidance);
    for (int k = 0; k < 6; ++k) gestures->Move(300000.0f + 10000.0f * static_cast<float>(k), 250000, 0);
    gestures->Click(300000, 250000);
    platform::DoEvents();
    ASSERT_FALSE(Piece_Waiting());
    EXPECT_EQ(others_shown(), "") << "shown after the placing";
    EXPECT_EQ(platform::Forms::Active(), form);
    EXPECT_TRUE(platform::Simulate::Key_Typed(platform::vbKeyA + ('L' - 'A')));
    EXPECT_EQ(Tool_Mode, Mode_Line) << "the key L did not reach the drafting canvas";
}

// The panel's 開 く while the two-piece sleeve's parts follow: the parts end unplaced, with their
// word and the armhole put back, before the question about unsaved work comes up; a cancelled
// open leaves no piece behind to follow into the drawing.
TEST_F(Unplaced_Pieces, TheOpenButtonEndsTheFollowingPieceBeforeItsQuestion) {
    const Hand_Over two_piece = Two_Piece_Sleeve();
    Fresh();
    two_piece.prepare(*this);
    const Drawing before = Whole_Drawing();
    two_piece.take(*this);
    platform::DoEvents();
    ASSERT_TRUE(Piece_Waiting());
    Modified = -1;
    platform::Dialog_Script::Answer_Message(platform::vbNo);
    platform::Dialog_Script::Cancel_File();
    platform::Simulate::Click(form->Com_PLOT用LOAD);
    EXPECT_FALSE(Piece_Waiting()) << "the piece still waits after the open";
    EXPECT_TRUE(Word_Shown(*form, true)) << form->info.Text();
    EXPECT_TRUE(Whole_Drawing() == before) << "layer 1: " << Names(Whole_Drawing()[0]);
}

// ---- what meets a piece while it follows the mouse ----

// The view back at 1,000 model units a pixel, where the user's lines lie on the canvas (a
// generator's hand-over fits the view to a paper frame this drawing has not), drawn anew there,
// so that what follows is the input's alone.
void Unplaced_Pieces::In_View() {
    gestures->Set_Up(0.001f, 0, 0);
    Redraw_All();
}

// The mouse moved six times over the canvas from pixel (x, y) to the right: the piece's copy
// follows it (drawn from the fourth move on).
void Follow(class Form2& form, int x, int y) {
    for (int k = 0; k < 6; ++k) platform::Simulate::Mouse_Move(form.pic9, x + 4 * k, y, 0);
}

// Pixels at which two pictures of the same canvas differ.
int Differing_Pixels(const platform::Picture& a, const platform::Picture& b) {
    if (a.Width_Pixels() != b.Width_Pixels() || a.Height_Pixels() != b.Height_Pixels()) return -1;
    int differing = 0;
    for (int y = 0; y < a.Height_Pixels(); ++y)
        for (int x = 0; x < a.Width_Pixels(); ++x) differing += a.Pixel(x, y) != b.Pixel(x, y) ? 1 : 0;
    return differing;
}

// What the canvas shows of the drawing alone: drawn anew with no line selected.
platform::Picture Drawing_Redrawn(class Form2& form) {
    const std::int16_t held = Sel_Count;
    Sel_Count = 0;
    Redraw_All();
    Sel_Count = held;
    return form.pic9.Image();
}

// What the canvas shows with one picture of a following piece: the drawing drawn anew with no
// line selected, and the piece's copy drawn once over it where the mouse took it last.
platform::Picture Drawing_With_One_Copy(class Form2& form) {
    Drawing_Redrawn(form);
    Canvas_Xor_Pen();
    Draw_Colour = Preview_Shape_Colour;
    Disp_Work_Lines();
    Canvas_Copy_Pen();
    return form.pic9.Image();
}

// The canvas pixels of the corners of the piece's copy as it follows now.
std::vector<std::pair<int, int>> Copy_Pixels(const Canvas_Gestures& gestures) {
    std::vector<std::pair<int, int>> pixels;
    for (int i = 1; i <= Sel_Count; ++i)
        for (int j = 1; j <= Aux_Count[i] && j <= Point_Capacity; ++j) {
            const int x = gestures.Pixel_X(Aux_X[i][j]), y = gestures.Pixel_Y(Aux_Y[i][j]);
            if (x >= 0 && y >= 0 && x < Canvas_Gestures::Width_Pixels && y < Canvas_Gestures::Height_Pixels)
                pixels.emplace_back(x, y);
        }
    return pixels;
}

// While a piece follows, what redraws the canvas (a wheel notch either way, the fit of the
// whole drawing, the work colour, the redraw key) leaves it following: the canvas then shows the
// drawing once, none of its lines selected, and one picture of the piece where the mouse is.
TEST_F(Unplaced_Pieces, AfterARedrawTheCanvasShowsTheDrawingAndOnePictureOfThePiece) {
    struct Redraw {
        std::string name;
        std::function<void()> take;
    };
    const Redraw redraws[] = {
        {"a wheel notch toward the user", [this] { platform::Simulate::Wheel(form->pic9, -120); }},
        {"a wheel notch away", [this] { platform::Simulate::Wheel(form->pic9, 120); }},
        {"toolbar 全図形 (cell 7)",
         [this] {
             Grid(form->Pic7, 4, 8);
             Press_Cell(form->Pic7, 2, 1);
         }},
        {"toolbar work colour (cell 15)",
         [this] {
             Grid(form->Pic7, 4, 8);
             Press_Cell(form->Pic7, 2, 3);
         }},
        {"F3 再描画", [this] { platform::Simulate::Choose(form->ショートカット(6130)); }},
    };
    for (const Hand_Over& hand_over : Hand_Overs())
        for (const Redraw& redraw : redraws) {
            SCOPED_TRACE(hand_over.name + ", then " + redraw.name);
            Fresh();
            platform::DoEvents();
            hand_over.prepare(*this);
            hand_over.take(*this);
            platform::DoEvents();
            In_View();
            Follow(*form, 150, 200);
            redraw.take();
            Follow(*form, 560, 420);
            ASSERT_TRUE(Is_Piece_Placing_Mode(Tool_Mode) && Piece_Waiting()) << "the piece no longer follows";
            if (Piece_Handed() == Piece_Origin::Drafted) EXPECT_EQ(form->info.Text(), Piece_Placing_Guidance);
            const platform::Picture shown = form->pic9.Image();
            EXPECT_EQ(Differing_Pixels(shown, Drawing_With_One_Copy(*form)), 0)
                << "the canvas is not the drawing with one picture of the piece";
            platform::Dialog_Script::Clear();
        }
}

// The two-piece sleeve's hand-over shows the drawing it leaves as a redraw of it shows it (the
// cut armhole with the marks at its points), right after the hand-over and while the parts
// follow the mouse.
TEST_F(Unplaced_Pieces, TheHandOverShowsTheCutArmholeAsARedrawShowsIt) {
    const Hand_Over two_piece = Two_Piece_Sleeve();
    for (const bool following : {false, true}) {
        SCOPED_TRACE(following ? "while the parts follow" : "right after the hand-over");
        Fresh();
        platform::DoEvents();
        two_piece.prepare(*this);
        two_piece.take(*this);
        platform::DoEvents();
        if (following) Follow(*form, 150, 200);
        ASSERT_TRUE(Piece_Waiting());
        const platform::Picture shown = form->pic9.Image();
        // The same state redrawn: the drawing, and the parts' copy where they follow.
        const platform::Picture redrawn = following ? Drawing_With_One_Copy(*form) : Drawing_Redrawn(*form);
        EXPECT_EQ(Differing_Pixels(shown, redrawn), 0);
        platform::Dialog_Script::Clear();
    }
}

// Every input the program's tables know, while a piece follows: every cell of every grid the
// layouts lay out (toolbar, pads, palettes, keypads), every entry of the view menu (the F-keys,
// the step back and forward, the redraws, the pan and the zooms) and the wheel either way. Each
// leaves the piece following, with the drawing and one picture of it on the canvas and the
// backup holding the drawing without it (as a kill then finds it), or
// ends it unplaced: the canvas where the piece was shows the drawing, the drawing and the backup
// are the ones before the hand-over (or what the input makes of that drawing with no piece), and
// the guidance line says so.
class Inputs_While_Following : public Unplaced_Pieces {
protected:
    struct Input {
        std::string name;
        std::function<void()> take;
    };
    // Every cell of the grids whose control's name passes `chosen`.
    std::vector<Input> Grid_Cells(const std::function<bool(const std::string&)>& chosen) {
        std::vector<Input> inputs;
        std::vector<layout::Grid> grids(layout::Common_Grids.begin(), layout::Common_Grids.end());
        grids.insert(grids.end(), layout::Small_Layout.grids.begin(), layout::Small_Layout.grids.end());
        for (const layout::Grid& g : grids) {
            const std::string control(g.control);
            if (!chosen(control)) continue;
            const int columns = static_cast<int>(g.columns), rows = static_cast<int>(g.rows);
            for (int r = 0; r < rows; ++r)
                for (int c = 0; c < columns; ++c) {
                    // The input strip's quit cell ends the program.
                    if (control.starts_with("Pic18") && c == 3) continue;
                    inputs.push_back({control + " cell " + std::to_string(c + 1 + r * columns), [this, control, columns, rows, c, r] {
                                          auto* box = dynamic_cast<platform::PictureBox*>(form->Control_Named(control));
                                          if (box == nullptr) return;
                                          Grid(*box, columns, rows);
                                          Press_Cell(*box, c, r);
                                      }});
                }
        }
        return inputs;
    }
    // Every entry of the view menu and the wheel either way.
    std::vector<Input> View_Inputs() {
        std::vector<Input> inputs;
        for (const Menu_Bar_Entry& e : View_Menu_Entries)
            if (e.caption != "-")
                inputs.push_back({"view menu " + std::string(e.caption) + " " + std::string(e.shortcut),
                                  [this, i = e.index] { platform::Simulate::Choose(form->ショートカット(i)); }});
        for (int notch : {-120, 120})
            inputs.push_back({"wheel " + std::to_string(notch), [this, notch] { platform::Simulate::Wheel(form->pic9, notch); }});
        return inputs;
    }

    // The backup's layer 1 as the next start reads it (the tables become the backup's).
    static Layer Backup_Now() {
        std::string bytes;
        EXPECT_TRUE(basic::Read_File(Backup_Path(""), bytes));
        Backup_Restore_Bytes(bytes);
        return Layer_Of(1);
    }
    struct Outcome {
        Drawing drawing;
        Layer backup;
    };
    // The drawing and the backup after the input with no piece handed over: most inputs change
    // neither; a palette cell that works on the whole drawing changes both.
    Outcome Plain(const Hand_Over& hand_over, const Input& input) {
        Fresh();
        platform::DoEvents();
        hand_over.prepare(*this);
        Redraw_All();
        EXPECT_TRUE(Backup_Save());
        Take(input);
        Outcome o{Whole_Drawing(), {}};
        o.backup = Backup_Now();
        return o;
    }

    // The input taken with the group codes it makes coming out the same in each run.
    static void Take(const Input& input) {
        const std::function<std::int64_t()> clock = Unique_Id_Clock();
        Unique_Id_Clock() = [] { return std::int64_t{20260101}; };
        Unique_Id_Forget_Drawn();
        try {
            input.take();
        } catch (const platform::Unscripted_Dialog&) {
            // A question the input asks (a file to open or save): the road stops there, as a
            // user's cancel stops it.
        }
        Unique_Id_Clock() = clock;
        platform::Dialog_Script::Clear();
    }

    // Each input after the hand-over, checked; how many kept the piece following.
    int Run(const Hand_Over& hand_over, const std::vector<Input>& inputs);
};

int Inputs_While_Following::Run(const Hand_Over& hand_over, const std::vector<Input>& inputs) {
    int kept = 0;
    for (const Input& input : inputs) {
        SCOPED_TRACE(hand_over.name + ", then " + input.name);
        Fresh();
        platform::DoEvents();
        hand_over.prepare(*this);
        Redraw_All();
        const Drawing before = Whole_Drawing();
        EXPECT_TRUE(Backup_Save());
        hand_over.take(*this);
        platform::DoEvents();
        if (!Is_Piece_Placing_Mode(Tool_Mode) || !Piece_Waiting()) {
            ADD_FAILURE() << "the hand-over did not leave its piece following";
            continue;
        }
        In_View();
        Follow(*form, 150, 200);
        const std::vector<std::pair<int, int>> was = Copy_Pixels(*gestures);
        platform::Dialog_Script::Clear();
        Take(input);
        if (Is_Piece_Placing_Mode(Tool_Mode) && Piece_Waiting()) {
            ++kept;
            Follow(*form, 560, 420);
            const platform::Picture shown = form->pic9.Image();
            EXPECT_EQ(Differing_Pixels(shown, Drawing_With_One_Copy(*form)), 0)
                << "the canvas is not the drawing with one picture of the piece";
            // The backup holds the drawing without the piece: what the input made of the drawing,
            // or the drawing before a hand-over that wrote into it (kept aside while the piece
            // follows).
            const Layer backup = Backup_Now();
            if (!(backup.lines == before[0].lines))
                EXPECT_TRUE(!hand_over.writes && backup == Plain(hand_over, input).backup) << "backup: " << Names(backup);
            continue;
        }
        EXPECT_FALSE(Piece_Waiting()) << "the piece waits, but no longer follows (mode " << Tool_Mode << ")";
        EXPECT_TRUE(Word_Shown(*form, hand_over.writes))
            << "the user is not told that the piece was not placed: " << form->info.Text();
        const Drawing now = Whole_Drawing();
        const platform::Picture shown = form->pic9.Image();
        Redraw_All();
        const platform::Picture drawing = form->pic9.Image();
        int left = 0;
        for (const auto& [x, y] : was) left += shown.Pixel(x, y) != drawing.Pixel(x, y) ? 1 : 0;
        EXPECT_EQ(left, 0) << "the piece's picture stays where it was";
        const Layer backup = Backup_Now();
        if (!(now == before) || !(backup.lines == before[0].lines)) {
            const Outcome o = Plain(hand_over, input);
            EXPECT_TRUE(now == o.drawing) << "layer 1 before: " << Names(before[0]) << "\nafter: " << Names(now[0]);
            EXPECT_TRUE(backup == o.backup) << "backup: " << Names(backup);
        }
    }
    return kept;
}

// A figure of the storage box (toolbar cell 1) follows: every cell of every grid of the large
// layout's tables. Most keep it following: a table where every one ended it would prove the ends
// alone.
TEST_F(Inputs_While_Following, EveryGridCellWhileAStoredFigureFollows) {
    const std::vector<Input> inputs = Grid_Cells([](const std::string&) { return true; });
    ASSERT_GT(inputs.size(), 500u);
    EXPECT_GT(Run(Hand_Overs().front(), inputs) * 2, static_cast<int>(inputs.size()));
}

// The same figure: every entry of the view menu and the wheel.
TEST_F(Inputs_While_Following, EveryViewMenuEntryAndTheWheelWhileAStoredFigureFollows) {
    const std::vector<Input> inputs = View_Inputs();
    ASSERT_GT(inputs.size(), 20u);
    EXPECT_GT(Run(Hand_Overs().front(), inputs), 0);
}

// The two-piece sleeve's parts, whose hand-over cut the armholes: the toolbar, the pads beside
// it, the DXF and parts palettes, the view menu and the wheel.
TEST_F(Inputs_While_Following, TheToolbarPadsPalettesViewMenuAndWheelWhileTheTwoPieceSleeveFollows) {
    std::vector<Input> inputs = Grid_Cells([](const std::string& control) {
        return control == "Pic7" || control == "Pic1" || control == "Pic15" || control == "Pic_DXF" || control == "Pic_Pat";
    });
    for (Input& input : View_Inputs()) inputs.push_back(std::move(input));
    ASSERT_GT(inputs.size(), 80u);
    EXPECT_GT(Run(Two_Piece_Sleeve(), inputs), 0);
}

}  // namespace
