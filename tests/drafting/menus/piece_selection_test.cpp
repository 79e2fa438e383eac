// A generator's piece handed over for placing sits in the selection registers (its line count,
// the slots it will take): no key the canvas takes, no main-menu row and no menu-bar entry, nor
// the Delete key after any of them, may read it as lines the user chose and change the drawing.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/modes.h"
#include "app/piece_placing.h"
#include "app/tool_state.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "drafting/canvas_gestures.h"
#include "drafting/drawing_roads.h"
#include "drafting/menus/main_menu_rows.h"
#include "drafting/menus/menu_bar_table.h"
#include "generators/collar/frill.h"
#include "generators/toolkit/piece_registration.h"
#include "menu_fixture.h"

namespace {

constexpr int Drawing_Lines = 15;
constexpr int Piece_Lines = 10;

// A generator window's registration with no window to close.
class Handed_Piece final : public Piece_Registration {
public:
    explicit Handed_Piece(Registration_Copy copy) : Piece_Registration(copy) {}
    void Close_Generator_Window() override {}
};

using drawing_roads::Drawing;
using drawing_roads::Whole_Drawing;

// Fifteen horizontal lines of layer 1, 20,000 apart, the layer worked on.
void Fifteen_Lines() {
    Cur_Layer = 1;
    Line_Count[1] = Drawing_Lines;
    for (int line = 1; line <= Drawing_Lines; ++line) {
        Line_Npts[1][line] = 2;
        Line_X[1][line][1] = 100000, Line_X[1][line][2] = 300000;
        Line_Y[1][line][1] = Line_Y[1][line][2] = 100000.0f + 20000.0f * line;
        Line_Attr[1][line][0] = 15;
        Line_Name[1][line] = "線" + std::to_string(line);
    }
}

// The piece's lines in the piece buffer, 1 cm long, one above the other.
void Piece_Buffer(int lines) {
    for (int i = 1; i <= lines; ++i) {
        Aux_Count[i] = 2;
        Piece_X[i][1] = 0, Piece_X[i][2] = 10000;
        Piece_Y[i][1] = Piece_Y[i][2] = 1000.0f * i;
    }
}

struct Hand_Over {
    std::string name;
    std::function<void()> run;
};

// Every road a generator hands its piece over by: each registration copy's PackとOUT処理 (the
// automatic tool panel, the collar windows, the one-piece sleeve), the drafting window's side
// that the sleeve windows, the block window and the automatic collar take (the collar hands its
// count over with the picks of its base lines still in Sel_List), and the frill's.
std::vector<Hand_Over> Hand_Overs() {
    std::vector<Hand_Over> roads;
    for (int c = static_cast<int>(Registration_Copy::Form袖); c <= static_cast<int>(Registration_Copy::Eri); ++c)
        roads.push_back({"PackとOUT処理 of copy " + std::to_string(c), [c] {
                             Handed_Piece piece(static_cast<Registration_Copy>(c));
                             piece.Gen_Piece_Count = Piece_Lines;
                             piece.PackとOUT処理();
                         }});
    roads.push_back({"Arm_Piece_Placing after the base-line picks", [] {
                         Sel_Count = 2;
                         Sel_List[1] = 3;
                         Sel_List[2] = 4;
                         Sel_Count = Piece_Lines;
                         Arm_Piece_Placing();
                     }});
    roads.push_back({"the frill's Collar_Piece_Arm", [] {
                         Sel_Count = Piece_Lines;
                         for (int i = 1; i <= Piece_Lines; ++i) Sel_List[i] = static_cast<std::int16_t>(Line_Count[1] + i);
                         Collar_Piece_Arm();
                     }});
    return roads;
}

struct Road {
    std::string name;
    std::function<void(class Form2&)> take;
};

class Piece_Selection : public Menu_Test {
protected:
    // Every cell of the colour, line-style, point and pen palettes.
    static std::vector<Road> Palette_Roads() {
        std::vector<Road> roads;
        for (const drawing_roads::Palette& p : drawing_roads::Palettes)
            for (int row = 0; row < p.rows; ++row)
                for (int column = 0; column < p.columns; ++column)
                    roads.push_back({std::string(p.name) + " palette cell " + std::to_string(column) + "," + std::to_string(row),
                                     [p, row, column](class Form2& f) {
                                         platform::PictureBox& box = f.*p.box;
                                         const int x = static_cast<int>(box.Event_X_To_Pixel(column + 0.5f));
                                         const int y = static_cast<int>(box.Event_Y_To_Pixel(row + 0.5f));
                                         platform::Simulate::Mouse_Down(box, x, y, 1);
                                         platform::Simulate::Mouse_Up(box, x, y, 1);
                                     }});
        return roads;
    }

    // Every key code the canvas may be given, every row of the main menu, every entry of the menu
    // bar's two menus and every cell of the palettes.
    std::vector<Road> Roads() {
        std::vector<Road> roads;
        for (int key = 1; key <= 254; ++key)
            roads.push_back({"key " + std::to_string(key),
                             [key](class Form2& f) { platform::Simulate::Key(f.pic9, key); }});
        for (int row = 1; row < Main_Menu_Rows; ++row)
            roads.push_back({"main-menu row " + std::to_string(row), [this, row](class Form2&) { Press_Row(row); }});
        for (const Menu_Bar_Entry& e : M1_Entries)
            roads.push_back({"m1(" + std::to_string(e.index) + ")",
                             [&e](class Form2& f) { platform::Simulate::Choose(f.m1(e.index)); }});
        for (const Menu_Bar_Entry& e : Pm2_Entries)
            roads.push_back({"pm2(" + std::to_string(e.index) + ")",
                             [&e](class Form2& f) { platform::Simulate::Choose(f.pm2(e.index)); }});
        for (Road& r : Palette_Roads()) roads.push_back(std::move(r));
        return roads;
    }
};

TEST_F(Piece_Selection, NoRoadTakenWhileAPieceIsPlacedChangesTheDrawing) {
    const std::vector<Road> roads = Roads();
    for (const Hand_Over& h : Hand_Overs()) {
        for (const Road& r : roads) {
            SCOPED_TRACE(h.name + ", then " + r.name + ", then Delete");
            Cmd_Reset();
            Sel_Count = 0;
            f->Frm_text.Left(-100000000);
            Fifteen_Lines();
            Piece_Buffer(Piece_Lines);
            const Drawing before = Whole_Drawing();
            h.run();
            f->pic9.SetFocus();
            r.take(*f);
            platform::Simulate::Key(f->pic9, platform::vbKeyDelete);
            ASSERT_TRUE(Whole_Drawing() == before) << drawing_roads::Names(Whole_Drawing()[0]);
        }
    }
}

// Every generator road hands over a drafted piece, which the door holds to the drafted rule (a
// road that left the kind of the hand-over before it would let a broken piece in as drawn); the
// page-order table hands over lines as drawn.
TEST_F(Piece_Selection, EveryGeneratorRoadHandsOverADraftedPiece) {
    for (const Hand_Over& h : Hand_Overs()) {
        SCOPED_TRACE(h.name);
        Cmd_Reset();
        Fifteen_Lines();
        Piece_Buffer(Piece_Lines);
        Piece_Placing_Start(Mode_Place_Piece);
        h.run();
        EXPECT_EQ(Piece_Handed(), Piece_Origin::Drafted);
    }
    Cmd_Reset();
    f->Com順番表_Click();
    EXPECT_EQ(Piece_Handed(), Piece_Origin::Drawn);
}

// Delete and Backspace straight after the hand-over drop the piece: nothing waits to be placed.
TEST_F(Piece_Selection, DeleteDropsThePiece) {
    for (int key : {platform::vbKeyDelete, platform::vbKeyBack}) {
        for (const Hand_Over& h : Hand_Overs()) {
            SCOPED_TRACE(h.name + ", key " + std::to_string(key));
            Cmd_Reset();
            Sel_Count = 0;
            Fifteen_Lines();
            Piece_Buffer(Piece_Lines);
            h.run();
            ASSERT_EQ(Tool_Mode, Mode_Place_Piece);
            f->pic9.SetFocus();
            platform::Simulate::Key(f->pic9, key);
            EXPECT_EQ(Line_Count[1], Drawing_Lines);
            EXPECT_EQ(Tool_Mode, 0);
            EXPECT_EQ(Sel_Count, 0);
        }
    }
}

// A command's picks: every main-menu row (the tool letters arm the same rows) starts its command,
// which picks lines 3 and 4 the way the corner tools write them (Sel_Count = 2). The command is
// ended by a right click on the canvas, by Escape or by another main-menu row; then neither
// Delete, Backspace, the rotation key nor any palette cell may change the drawing, and the stale
// picks are gone.
class Command_Picks : public Piece_Selection {
protected:
    struct End {
        std::string name;
        std::function<void(Command_Picks&)> run;
    };
    static std::vector<End> Ends(int row) {
        const int other = row % (Main_Menu_Rows - 1) + 1;
        return {{"a right click", [](Command_Picks& t) {
                     platform::Simulate::Mouse_Down(t.f->pic9, 10, 10, 2);
                     platform::Simulate::Mouse_Up(t.f->pic9, 10, 10, 2);
                 }},
                {"Escape", [](Command_Picks& t) { platform::Simulate::Key(t.f->pic9, platform::vbKeyEscape); }},
                {"main-menu row " + std::to_string(other), [other](Command_Picks& t) { t.Press_Row(other); }}};
    }
    void Command_Picked(int row) {
        Cmd_Reset();
        Selection_Drop();
        f->Frm_text.Left(-100000000);
        Fifteen_Lines();
        Press_Row(row);
        Sel_Count = 2;
        Sel_List[1] = 3;
        Sel_List[2] = 4;
    }
    // A Shift-click on the middle of `line` (the lines lie at y = 100,000 + 20,000 line).
    void Shift_Click(int line) {
        Canvas_Gestures gestures(*f);
        gestures.Set_Up(0.004f, 0, 0);   // 250 model units a pixel
        Pick_Base = 5125;
        gestures.Click(200000, 100000.0f + 20000.0f * line, Canvas_Gestures::Left, Canvas_Gestures::Shift);
    }
};

TEST_F(Command_Picks, AreNoSelectionAfterTheCommandEnds) {
    std::vector<Road> takers = Palette_Roads();
    for (int key : {platform::vbKeyDelete, platform::vbKeyBack, Letter('K')})
        takers.push_back({"key " + std::to_string(key), [key](class Form2& f) { platform::Simulate::Key(f.pic9, key); }});
    for (int row = 1; row < Main_Menu_Rows; ++row)
        for (const End& e : Ends(row))
            for (const Road& r : takers) {
                SCOPED_TRACE("main-menu row " + std::to_string(row) + ", ended by " + e.name + ", then " + r.name);
                Command_Picked(row);
                const Drawing before = Whole_Drawing();
                e.run(*this);
                f->pic9.SetFocus();
                r.take(*f);
                ASSERT_TRUE(Whole_Drawing() == before) << drawing_roads::Names(Whole_Drawing()[0]);
                platform::Simulate::Key(f->pic9, platform::vbKeyDelete);
                ASSERT_TRUE(Whole_Drawing() == before) << drawing_roads::Names(Whole_Drawing()[0]);
            }
}

// The user's own Shift-click selection after such a command is what Delete takes: exactly the
// lines clicked, none of the command's picks.
TEST_F(Command_Picks, DeleteTakesExactlyTheUsersShiftClicks) {
    for (int row = 1; row < Main_Menu_Rows; ++row)
        for (const End& e : Ends(row)) {
            SCOPED_TRACE("main-menu row " + std::to_string(row) + ", ended by " + e.name);
            Command_Picked(row);
            e.run(*this);
            Cmd_Reset();
            Tool_Mode = Mode_Idle;
            f->pic9.SetFocus();
            Shift_Click(6);
            Shift_Click(11);
            std::vector<std::string> expected;
            for (int line = 1; line <= Drawing_Lines; ++line)
                if (line != 6 && line != 11) expected.push_back("線" + std::to_string(line));
            platform::Simulate::Key(f->pic9, platform::vbKeyDelete);
            std::vector<std::string> names;
            for (int line = 1; line <= Line_Count[1]; ++line) names.push_back(Line_Name[1][line]);
            std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
                return std::stoi(a.substr(3)) < std::stoi(b.substr(3));
            });
            ASSERT_EQ(names, expected);
        }
}

}  // namespace
