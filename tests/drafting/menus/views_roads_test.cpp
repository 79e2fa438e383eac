// A view on screen (the reduced print at 1/2, the template preview) and every road into the
// drafting window, generated from the program's own registers: every control of the window
// that takes a press, a click or a key (pressed with each button, double-clicked, and given
// keys with and without Shift and Ctrl; the canvas every key), every cell of every grid of the
// layout tables (the palettes and pads, the DXF and parts palettes included), every row of the
// drawn menus, every entry of the menu bar and of its system menu. After the road two canvas
// clicks and the commit of a step: the drawing (every layer, every field) and the backup are
// what the same road and commit make with no view shown. A road to a control the view owns
// (its panel, the canvas's presses but the right one) leaves the view shown.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/layout_table.h"
#include "app/menu_registers.h"
#include "app/menus.h"
#include "app/tool_state.h"
#include "app/undo_steps.h"
#include "core/basic/paths.h"
#include "core/files/backup_file.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "core/model/temporary_views.h"
#include "core/model/unique_id.h"
#include "drafting/Form2.h"
#include "drafting/menus/menu_bar_table.h"
#include "drafting/menus/menu_road_fixture.h"
#include "drafting/menus/system_menu_table.h"
#include "drafting/print_layout.h"
#include "generators/autopanel/Form袖.h"
#include "generators/autopanel/template_library.h"
#include "platform/dialogs.h"
#include "platform/form.h"
#include "platform/keys.h"
#include "platform/platform.h"
#include "platform/simulate.h"
#include "render/cmd_state.h"

namespace {

// Every field of a line, as text.
std::string Line_Text(int layer, int k) {
    std::ostringstream s;
    s << " L" << k << " n" << Line_Npts[layer][k] << " g" << Line_Group[layer][k] << " '" << Line_Name[layer][k] << "' a";
    for (int a = 0; a < 7; ++a) s << " " << Line_Attr[layer][k][a];
    for (int p = 1; p <= Line_Npts[layer][k] && p <= Point_Capacity; ++p)
        s << " (" << Line_X[layer][k][p] << "," << Line_Y[layer][k][p] << ")";
    return s.str() + "\n";
}

// Lines 1..last of layer 1, as text.
std::string First_Lines(int last) {
    std::string s;
    for (int k = 1; k <= last && k <= Line_Count[1]; ++k) s += Line_Text(1, k);
    return s;
}

// Every field of every layer's lines and items, as text.
std::string Tables_Text() {
    std::ostringstream s;
    s << "layers " << Layer_Count << "\n";
    for (int layer = 0; layer < Layer_Capacity; ++layer) {
        s << "layer " << layer << " lines " << Line_Count[layer] << " items " << Item_Count[layer] << "\n";
        for (int k = 1; k <= Line_Count[layer] && k <= Line_Capacity; ++k) s << Line_Text(layer, k);
        for (int k = 1; k <= Item_Count[layer] && k <= Item_Capacity; ++k) {
            s << " I" << k << " n" << Item_Npts[layer][k] << " a";
            for (int a = 0; a < 4; ++a) s << " " << Item_Attr[layer][k][a];
            for (int p = 1; p <= Item_Npts[layer][k] && p <= Point_Capacity; ++p)
                s << " (" << Item_X[layer][k][p] << "," << Item_Y[layer][k][p] << ")";
            s << "\n";
        }
    }
    return s.str();
}

void Put(int line, std::vector<std::pair<float, float>> points, int colour, float group, const std::string& name) {
    Line_Npts[1][line] = static_cast<std::int16_t>(points.size());
    for (std::size_t p = 0; p < points.size(); ++p) {
        Line_X[1][line][p + 1] = points[p].first;
        Line_Y[1][line][p + 1] = points[p].second;
    }
    const std::int16_t attr[7] = {static_cast<std::int16_t>(colour), 0, 0, 0, 0, 1, 0};
    std::copy(std::begin(attr), std::end(attr), Line_Attr[1][line]);
    Line_Group[1][line] = group;
    Line_Name[1][line] = name;
}

// The user's drawing: lines of their own colour, group and text, that the palettes change: a
// polyline with a corner and points on one straight run (split at corners, thinned), a closed
// seam-allowance outline (colour 14), a curve of many points.
void Users_Drawing() {
    Line_Count[1] = 6;
    Put(1, {{40000, 40000}, {90000, 40000}}, 1, 1001, "line 1");
    Put(2, {{40000, 60000}, {60000, 60000}, {80000, 60000}, {100000, 60000}, {100000, 100000}}, 2, 1002, "line 2");
    Put(3, {{120000, 40000}, {160000, 40000}, {160000, 90000}, {120000, 90000}, {120000, 40000}}, 14, 1003, "outline");
    Put(4, {{40000, 120000}, {60000, 125000}, {80000, 128000}, {100000, 125000}, {120000, 120000}}, 3, 1004, "curve");
    Line_Attr[1][4][3] = 1;
    Put(5, {{170000, 100000}, {170000, 140000}}, 4, 1005, "line 5");
    Put(6, {{130000, 130000}, {150000, 140000}, {160000, 150000}}, 5, 1006, "line 6");
}

// What a template slot holds: two lines far from the user's.
void Template_Drawing() {
    Line_Count[1] = 2;
    Put(1, {{900000, 600000}, {990000, 600000}}, 9, 77, "template");
    Put(2, {{900000, 650000}, {990000, 650000}}, 9, 77, "template");
}

struct Road {
    std::string name;
    std::function<void(class Form2&)> take;
    platform::Control* control = nullptr;   // the control the road reaches, if one
    unsigned input = Input_Any;             // which of its inputs
};

// A press on the middle of a cell (column, row) of a picture box laid out as `columns` x
// `rows` cells of 20 pixels, in the scale its handler decodes.
void Press_Cell(platform::PictureBox& box, int columns, int rows, int column, int row) {
    box.Move(0, 0, static_cast<float>(columns * 20 * 15), static_cast<float>(rows * 20 * 15));
    box.Scale(0, 0, static_cast<float>(columns), static_cast<float>(rows));
    platform::Simulate::Mouse_Down(box, column * 20 + 10, row * 20 + 10);
    platform::Simulate::Mouse_Up(box, column * 20 + 10, row * 20 + 10);
}

void Press_Row(platform::PictureBox& menu, int row) {
    constexpr int rows = 41;
    menu.Move(0, 0, 1500, rows * 20 * 15);
    menu.Scale(0, 0, 100, rows);
    const int y = static_cast<int>(menu.Event_Y_To_Pixel(static_cast<float>(row) - 0.5f));
    platform::Simulate::Mouse_Down(menu, 5, y);
    platform::Simulate::Mouse_Up(menu, 5, y);
}

bool Takes_Input(const platform::Control& c) {
    return c.MouseDown.Connected() || c.MouseUp.Connected() || c.Click.Connected() || c.DblClick.Connected() ||
           c.KeyDown.Connected() || c.KeyPress.Connected() || c.KeyUp.Connected();
}

std::string Control_Name(const platform::Control& c) {
    std::string name = c.Name().empty() ? "(unnamed)" : c.Name();
    if (c.Index() >= 0) name += "(" + std::to_string(c.Index()) + ")";
    return name;
}

enum class Family { Presses, Keys, Canvas_Keys, Cells_And_Menus };

// The roads of one family into the window, from the program's own tables.
std::vector<Road> Roads(class Form2& form, Family family) {
    std::vector<Road> roads;
    // Every control that takes a press, a click or a key: pressed with each button at its
    // middle, double-clicked, and given keys with and without Shift and Ctrl.
    const int keys[] = {platform::vbKeyReturn, platform::vbKeyDelete, platform::vbKeyA + ('L' - 'A')};
    const int shifts[] = {0, platform::vbShiftMask, platform::vbCtrlMask};
    for (platform::Control* c : platform::Controls_Of(form)) {
        if (!Takes_Input(*c)) continue;
        const std::string name = Control_Name(*c);
        if (family == Family::Presses) {
            struct Press {
                const char* name;
                int button;
                unsigned input;
            };
            for (const Press& p : {Press{"left click", 1, Input_Left_Press}, Press{"right press", 2, Input_Right_Press},
                                   Press{"middle press", 4, Input_Middle_Press}})
                roads.push_back({name + " " + p.name,
                                 [c, p](class Form2&) {
                                     const int x = static_cast<int>(c->Event_X_To_Pixel(c->Width()) / 2);
                                     const int y = static_cast<int>(c->Event_Y_To_Pixel(c->Height()) / 2);
                                     platform::Simulate::Mouse_Down(*c, x, y, p.button);
                                     platform::Simulate::Mouse_Up(*c, x, y, p.button);
                                 },
                                 c, p.input});
            roads.push_back({name + " double click", [c](class Form2&) { platform::Simulate::Double_Click(*c); }, c,
                             Input_Double_Click});
        }
        if (family == Family::Keys && c != &form.pic9)
            for (int key : keys)
                for (int shift : shifts)
                    roads.push_back({name + " key " + std::to_string(key) + " shift " + std::to_string(shift),
                                     [c, key, shift](class Form2&) {
                                         c->SetFocus();
                                         platform::Simulate::Key(*c, key, shift);
                                     },
                                     c,
                                     Input_Key});
    }
    // Every key on the canvas, with and without Shift and Ctrl.
    if (family == Family::Canvas_Keys)
        for (int key = 1; key <= 255; ++key)
            for (int shift : shifts)
                roads.push_back({"canvas key " + std::to_string(key) + " shift " + std::to_string(shift),
                                 [key, shift](class Form2& f) { platform::Simulate::Key(f.pic9, key, shift); },
                                 &form.pic9, Input_Key});
    if (family != Family::Cells_And_Menus) return roads;
    // Every cell of every grid the layout tables lay out.
    std::vector<layout::Grid> grids(layout::Common_Grids.begin(), layout::Common_Grids.end());
    grids.insert(grids.end(), layout::Small_Layout.grids.begin(), layout::Small_Layout.grids.end());
    for (const layout::Grid& g : grids) {
        auto* box = dynamic_cast<platform::PictureBox*>(form.Control_Named(g.control));
        if (box == nullptr) continue;
        const int columns = static_cast<int>(g.columns), rows = static_cast<int>(g.rows);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < columns; ++c) {
                // The input strip's quit cell ends the program, which leaves no window to go on.
                if (g.control == "Pic18" && c == 3) continue;
                roads.push_back({std::string(g.control) + " cell " + std::to_string(c + 1 + r * columns),
                                 [box, columns, rows, c, r](class Form2&) { Press_Cell(*box, columns, rows, c, r); },
                                 box, Input_Left_Press});
            }
    }
    // Every row of the drawn menus.
    for (const layout::Menu_Place& m : layout::Small_Layout.menus) {
        auto* box = dynamic_cast<platform::PictureBox*>(form.Control_Named(m.control));
        if (box == nullptr) continue;
        for (int row = 1; row <= Menu_Items[m.menu]; ++row)
            roads.push_back({std::string(m.control) + " row " + std::to_string(row),
                             [box, row](class Form2&) { Press_Row(*box, row); }, box, Input_Left_Press});
    }
    for (const Menu_Bar_Entry& e : M1_Entries)
        roads.push_back({"menu bar " + std::string(e.caption),
                         [i = e.index](class Form2& f) { platform::Simulate::Choose(f.m1(i)); }});
    for (const Menu_Bar_Entry& e : Pm2_Entries)
        roads.push_back({"point menu " + std::string(e.caption),
                         [i = e.index](class Form2& f) { platform::Simulate::Choose(f.pm2(i)); }});
    for (const Menu_Bar_Entry& e : View_Menu_Entries)
        roads.push_back({"view menu " + std::string(e.caption),
                         [i = e.index](class Form2& f) { platform::Simulate::Choose(f.ショートカット(i)); }});
    for (const System_Menu_Entry& e : System_Menu_Entries)
        roads.push_back({"system menu " + std::string(e.caption),
                         [i = e.index](class Form2& f) { platform::Simulate::Choose(f.Subシステム(i)); }});
    return roads;
}

// Whether `c` is `frame` or lies inside it.
bool Inside(platform::Control* c, const platform::Control& frame) {
    for (; c != nullptr; c = dynamic_cast<platform::Control*>(&c->Container_Of()))
        if (c == &frame) return true;
    return false;
}

struct View {
    const char* name;
    void (*open)(class Form2&);
    // The roads the view keeps as its own: the print's panel pages and every canvas press but the
    // right one, the preview's pan and zoom.
    bool (*owns)(class Form2&, const Road&);
};

constexpr unsigned Canvas_Presses = Input_Left_Press | Input_Middle_Press | Input_Double_Click | Input_Wheel;

const View Views[] = {
    {"reduced print at 1/2",
     [](class Form2& f) {
         Batch_Count = Line_Count[1];
         for (int k = 1; k <= Batch_Count; ++k) Sel_List2[k] = static_cast<std::int16_t>(k);
         Print_Range_Open();
         f.Cmb印刷倍率.Text("1/2");
         f.Cmb印刷倍率_Click();
     },
     [](class Form2& f, const Road& r) {
         return Inside(r.control, f.Frm_印刷1) || Inside(r.control, f.Frm_印刷3) ||
                (Inside(r.control, f.pic9) && (r.input & Canvas_Presses) != 0);
     }},
    {"template preview",
     [](class Form2& f) {
         Press_Row(f.PicMenu5, 10);
         class Form袖& panel = Form袖();
         panel.Pic_AutoMenu_MouseDown(1, 0, 0.5f, 0.5f);
         panel.Pic_SubMenu_MouseDown(1, 0, 0.5f, 0.5f);
         // The panel stays open beside the preview; no tool of the canvas is armed, as with no
         // view.
         Cmd_Reset();
         Cmd_Name.clear();
         Tool_Mode = 0;
     },
     [](class Form2& f, const Road& r) {
         return Inside(r.control, f.pic9) && (r.input & (Input_Middle_Press | Input_Wheel)) != 0;
     }},
};

class Views_Roads : public Menu_Road_Test {
protected:
    void SetUp() override {
        Menu_Road_Test::SetUp();
        // New group codes come out the same in each run of a road.
        clock_ = Unique_Id_Clock();
        Unique_Id_Clock() = [] { return std::int64_t{20260101}; };
        std::filesystem::create_directories(Path("temp/template"));
        Template_Drawing();
        Slot_From_Drawing(Templates().Slot(0, 1));
    }
    void TearDown() override {
        platform::Dialog_Script::Clear();
        Unique_Id_Clock() = clock_;
        Menu_Road_Test::TearDown();
    }
    std::function<std::int64_t()> clock_;

    // The user's drawing shown, nothing running, nothing selected, the undo ring and the backup
    // holding it.
    void Fresh() {
        Temporary_Views_End();
        for (platform::Form* other : platform::Forms::All())
            if (other != form) other->Unload();
        platform::DoEvents();
        Cmd_Reset();
        Cmd_Name.clear();
        Tool_Mode = 0;
        Cur_Layer = 1;
        Layer_Count = 1;
        Line_Count[2] = 0;
        Sel_Count = 0;
        Arg_Line1 = 0;
        Copy_Mode = 0;
        form->Text1.Text("");
        form->Text2.Text("");
        // No automatic history copy falls due in one run and not in the other, and new group
        // codes come out the same in each run.
        Autosave_Count = 0;
        Unique_Id_Forget_Drawn();
        for (std::string& entry : File_Header) entry.clear();
        Users_Drawing();
        users_lines_ = Line_Count[1];
        users_ = First_Lines(users_lines_);
        Undo_Push();
        Undo_Push();
    }
    int users_lines_ = 0;
    std::string users_;

    // The road, then two canvas clicks and the commit of a step as every command makes it: the
    // tables after the views' end and the backup then.
    struct Outcome {
        std::string drawing, backup;
        std::string users_lines;   // the first lines of layer 1, as many as the user's drawing has
    };
    Outcome Take(const Road& road) {
        try {
            road.take(*form);
        } catch (const std::exception&) {
            // A dialog the road shows unanswered or a window it cannot open: the road ends there.
        }
        platform::Dialog_Script::Clear();
        Outcome o;
        try {
            gestures->Click(20000, 20000);
            gestures->Click(120000, 60000);
        } catch (const std::exception&) {
        }
        platform::Dialog_Script::Clear();
        Cur_Layer = 1;
        Undo_Push();
        EXPECT_TRUE(basic::Read_File(Backup_Path(""), o.backup));
        Temporary_Views_End();
        o.drawing = Tables_Text();
        o.users_lines = First_Lines(users_lines_);
        return o;
    }

    int Run(Family family);
};

const char* View_Name(const char* view) {
    return std::string_view(view) == "template preview" ? "テンプレート閲覧" : "縮小印刷";
}

// Every road of the family with each view shown, compared with the road with no view; the roads
// compared.
int Views_Roads::Run(Family family) {
    std::map<std::string, int> failed;   // by view
    std::vector<std::string> first_failures;
    auto fail = [&](const char* view, const std::string& what) {
        ++failed[view];
        if (first_failures.size() < 20) first_failures.push_back(what);
    };
    int compared = 0;
    for (const Road& road : Roads(*form, family)) {
        Fresh();
        const Outcome plain = Take(road);
        for (const View& view : Views) {
            const std::string where = std::string(view.name) + ", " + road.name;
            try {
                Fresh();
                view.open(*form);
                EXPECT_TRUE(Temporary_View_Shown(View_Name(view.name))) << view.name;
                // The user picks the first line as shown.
                Sel_Count = 1;
                Sel_List[1] = 1;
                const Outcome shown = Take(road);
                if (view.owns(*form, road)) {
                    // The view's own work, which may end it (its cancel, its print): the user's
                    // lines come back whole, and what its own roads placed follows them.
                    EXPECT_EQ(shown.users_lines, users_) << where;
                    continue;
                }
                ++compared;
                if (shown.drawing != plain.drawing) fail(view.name, where + " (drawing)");
                else if (shown.backup != plain.backup) fail(view.name, where + " (backup)");
            } catch (const std::exception& e) {
                fail(view.name, where + " (" + e.what() + ")");
            }
        }
    }
    std::string list;
    for (const std::string& f : first_failures) list += "\n  " + f;
    for (const auto& [view, count] : failed) ADD_FAILURE() << view << ": " << count << " roads differ";
    EXPECT_TRUE(failed.empty()) << "first:" << list;
    return compared;
}

TEST_F(Views_Roads, EveryPressAndDoubleClickOfEveryControl) { EXPECT_GT(Run(Family::Presses), 1000); }

TEST_F(Views_Roads, KeysOnEveryControl) { EXPECT_GT(Run(Family::Keys), 2000); }

TEST_F(Views_Roads, EveryKeyOnTheCanvas) { EXPECT_EQ(Run(Family::Canvas_Keys), 255 * 3 * 2); }

TEST_F(Views_Roads, EveryCellOfEveryGridAndEveryMenuEntry) { EXPECT_GT(Run(Family::Cells_And_Menus), 1000); }

// The print's end puts back the drawing it found, every layer and every field, whatever its
// lines met while it was shown; lines placed past the drawing (the page-order table) follow it.
TEST_F(Views_Roads, ThePrintsEndPutsBackTheDrawingItFound) {
    struct Case {
        const char* name;
        void (*meets)();
        int placed;   // lines placed past the drawing, which stay after it
    };
    const Case cases[] = {
        {"a line deleted, the others moved up",
         [] {
             for (int k = 2; k < Line_Count[1]; ++k) Copy_Line(1, k + 1, 1, k);
             --Line_Count[1];
         },
         0},
        {"a line split in two at its corner",
         [] {
             Line_Npts[1][2] = 4;
             Copy_Line(1, 2, 1, 7);
             Line_Count[1] = 7;
         },
         0},
        {"points thinned, colour and name changed",
         [] {
             Line_Npts[1][4] = 2;
             Line_Attr[1][3][0] = 9;
             Line_Name[1][1] = "other";
         },
         0},
        {"a line of layer 2 and the layer count",
         [] {
             Layer_Count = 2;
             Line_Count[2] = 1;
             Copy_Line(1, 1, 2, 1);
         },
         0},
        {"the page-order table placed", [] { Copy_Line(1, 1, 1, ++Line_Count[1]); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        const std::string users = Tables_Text();
        Views[0].open(*form);
        c.meets();
        std::string placed;
        for (int k = Line_Count[1] - c.placed + 1; k <= Line_Count[1]; ++k) placed += Line_Text(1, k);
        form->Com印刷止1_Click();
        EXPECT_FALSE(Temporary_View_Shown("縮小印刷"));
        if (c.placed == 0) {
            EXPECT_EQ(Tables_Text(), users);
        } else {
            EXPECT_EQ(First_Lines(users_lines_), users_);
            ASSERT_EQ(Line_Count[1], users_lines_ + c.placed);
            EXPECT_EQ(Line_Text(1, Line_Count[1]).substr(Line_Text(1, Line_Count[1]).find(' ', 1)),
                      placed.substr(placed.find(' ', 1)));
        }
    }
}

}  // namespace
