// A view on screen (the reduced print, the template preview) and every road into a drafting
// command: every row of the drawn menus, every entry of the menu bar and of its system menu,
// every key on the canvas, every cell of the toolbar, the tool pad and the palettes. After the
// road and the next step's commit the drawing is what the same road makes of the user's drawing
// with no view shown, and the backup holds the user's drawing, never the view.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "app/menu_registers.h"
#include "app/menus.h"
#include "app/tool_state.h"
#include "app/undo_steps.h"
#include "core/basic/paths.h"
#include "core/files/backup_file.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "core/model/temporary_views.h"
#include "drafting/Form2.h"
#include "drafting/menus/menu_bar_table.h"
#include "drafting/menus/menu_road_fixture.h"
#include "drafting/menus/system_menu_table.h"
#include "drafting/print_layout.h"
#include "generators/autopanel/Form袖.h"
#include "generators/autopanel/template_library.h"
#include "platform/dialogs.h"
#include "platform/form.h"
#include "platform/platform.h"
#include "platform/simulate.h"
#include "render/cmd_state.h"

namespace {

struct Line {
    std::vector<float> x, y;
    std::vector<int> attr;
    float group;
    std::string name;
    bool operator==(const Line&) const = default;
};
using Drawing = std::vector<Line>;

Drawing Layer1() {
    Drawing d;
    for (int k = 1; k <= Line_Count[1]; ++k) {
        Line l{{}, {}, {}, Line_Group[1][k], Line_Name[1][k]};
        for (int p = 1; p <= Line_Npts[1][k]; ++p) {
            l.x.push_back(Line_X[1][k][p]);
            l.y.push_back(Line_Y[1][k][p]);
        }
        for (int a = 0; a < 7; ++a) l.attr.push_back(Line_Attr[1][k][a]);
        d.push_back(l);
    }
    return d;
}

void To_Layer1(const Drawing& d) {
    Line_Count[1] = static_cast<std::int16_t>(d.size());
    for (int k = 1; k <= Line_Count[1]; ++k) {
        const Line& l = d[k - 1];
        Line_Npts[1][k] = static_cast<std::int16_t>(l.x.size());
        for (std::size_t p = 0; p < l.x.size(); ++p) {
            Line_X[1][k][p + 1] = l.x[p];
            Line_Y[1][k][p + 1] = l.y[p];
        }
        for (int a = 0; a < 7; ++a) Line_Attr[1][k][a] = static_cast<std::int16_t>(l.attr[a]);
        Line_Group[1][k] = l.group;
        Line_Name[1][k] = l.name;
    }
}

std::string Summary(const Drawing& d) {
    std::ostringstream s;
    s << d.size() << " lines:";
    for (const Line& l : d) s << " [" << l.x.front() << "," << l.y.front() << " c" << l.attr[0] << " g" << l.group << "]";
    return s.str();
}

// The user's drawing: lines of their own colour, group and text; the last has three points.
Drawing Users_Drawing() {
    Drawing d;
    for (int k = 1; k <= 6; ++k) {
        const float x = 100000.0f * static_cast<float>(k);
        Line l{{x, x}, {100000, 300000}, {k, 0, 0, 0, 0, 1, 0}, 1000.0f + static_cast<float>(k),
               "line " + std::to_string(k)};
        if (k == 6) {
            l.x.push_back(x + 50000);
            l.y.push_back(400000);
        }
        d.push_back(l);
    }
    return d;
}

// What a template slot holds: two lines far from the user's.
Drawing Template_Drawing() {
    return {{{900000, 990000}, {600000, 600000}, {9, 0, 0, 0, 0, 1, 0}, 77, "template"},
            {{900000, 990000}, {650000, 650000}, {9, 0, 0, 0, 0, 1, 0}, 77, "template"}};
}

struct Road {
    std::string name;
    std::function<void(class Form2&)> take;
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

// Every road into a command, from the program's own tables.
std::vector<Road> Roads(class Form2& form) {
    std::vector<Road> roads;
    struct Drawn {
        const char* name;
        platform::PictureBox& box;
        int items;
    };
    const Drawn menus[] = {
        {"main menu", form.PicMenu1, Menu_Items[0]},   {"file menu", form.PicMenu2, Menu_Items[1]},
        {"ruler menu", form.PicMenu3, Menu_Items[2]},  {"toolbox", form.PicMenu4, Menu_Items[3]},
        {"sewing box", form.PicMenu5, Menu_Items[4]},  {"parts menu", form.PicMenu6, Menu_Items[5]},
        {"batch menu", form.Pic一括Menu, Menu_Items[6]}, {"align menu", form.Pic一括Sub1, Menu_Items[7]},
    };
    for (const Drawn& m : menus)
        for (int row = 1; row <= m.items; ++row)
            roads.push_back({std::string(m.name) + " row " + std::to_string(row),
                             [box = &m.box, row](class Form2&) { Press_Row(*box, row); }});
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
    for (int key = 1; key <= 255; ++key)
        roads.push_back({"key " + std::to_string(key),
                         [key](class Form2& f) { platform::Simulate::Key(f.pic9, key); }});
    // The cell grids the handlers decode: the toolbar 4 x 8, the tool pad 3 x 5, the marks
    // palette 26 x 2, the colour palette 8 x 2, the line-type, point and width palettes one
    // column of 4, 3 and 4 rows.
    struct Pad {
        const char* name;
        platform::PictureBox& box;
        int columns, rows;
    };
    const Pad pads[] = {
        {"toolbar", form.Pic7, 4, 8},         {"tool pad", form.Pic1, 3, 5}, {"marks palette", form.Pic8, 26, 2},
        {"colour palette", form.Pic2, 8, 2}, {"line types", form.Pic3, 1, 4}, {"points", form.Pic4, 1, 3},
        {"widths", form.Pic5, 1, 4},
    };
    for (const Pad& p : pads)
        for (int r = 0; r < p.rows; ++r)
            for (int c = 0; c < p.columns; ++c)
                roads.push_back({std::string(p.name) + " cell " + std::to_string(c + 1 + r * p.columns),
                                 [box = &p.box, p, c, r](class Form2&) { Press_Cell(*box, p.columns, p.rows, c, r); }});
    return roads;
}

struct View {
    const char* name;
    void (*open)(class Form2&);
};

const View Views[] = {
    {"reduced print at 1/3",
     [](class Form2& f) {
         Batch_Count = Line_Count[1];
         for (int k = 1; k <= Batch_Count; ++k) Sel_List2[k] = static_cast<std::int16_t>(k);
         Print_Range_Open();
         f.Cmb印刷倍率.Text("1/3");
         f.Cmb印刷倍率_Click();
     }},
    {"template preview",
     [](class Form2& f) {
         Press_Row(f.PicMenu5, 10);
         class Form袖& panel = Form袖();
         panel.Pic_AutoMenu_MouseDown(1, 0, 0.5f, 0.5f);
         panel.Pic_SubMenu_MouseDown(1, 0, 0.5f, 0.5f);
     }},
};

class Views_Roads : public Menu_Road_Test {
protected:
    void SetUp() override {
        Menu_Road_Test::SetUp();
        std::filesystem::create_directories(Path("temp/template"));
        To_Layer1(Template_Drawing());
        Slot_From_Drawing(Templates().Slot(0, 1));
    }
    void TearDown() override {
        platform::Dialog_Script::Clear();
        Menu_Road_Test::TearDown();
    }

    // The user's drawing shown, nothing running, nothing selected, the backup holding it.
    void Fresh() {
        Temporary_Views_End();
        for (platform::Form* other : platform::Forms::All())
            if (other != form) other->Unload();
        platform::DoEvents();
        Cmd_Reset();
        Tool_Mode = 0;
        Cur_Layer = 1;
        Layer_Count = 1;
        Sel_Count = 0;
        To_Layer1(Users_Drawing());
        ASSERT_TRUE(Backup_Save());
    }

    // The road, then the commit of a step as every command makes it; the drawing after the
    // program's close and the backup written then.
    struct Outcome {
        Drawing drawing, backup;
    };
    Outcome Take(const Road& road) {
        try {
            road.take(*form);
        } catch (const std::exception&) {
            // A dialog the road shows unanswered or a window it cannot open: the road ends there.
        }
        platform::Dialog_Script::Clear();
        Cur_Layer = 1;
        Undo_Push();
        std::string bytes;
        EXPECT_TRUE(basic::Read_File(Backup_Path(""), bytes));
        Outcome o;
        Temporary_Views_End();
        o.drawing = Layer1();
        Backup_Restore_Bytes(bytes);
        o.backup = Layer1();
        return o;
    }
};

TEST_F(Views_Roads, NoRoadTakesAViewForTheDrawing) {
    const Drawing users = Users_Drawing();
    int roads_taken = 0;
    for (const Road& road : Roads(*form)) {
        Fresh();
        const Outcome plain = Take(road);
        for (const View& view : Views) {
            SCOPED_TRACE(std::string(view.name) + ", " + road.name);
            Fresh();
            view.open(*form);
            ASSERT_NE(Layer1(), users) << "the view shows something else than the drawing";
            // The user picks the first line as shown.
            Sel_Count = 1;
            Sel_List[1] = 1;
            const Outcome shown = Take(road);
            EXPECT_TRUE(shown.drawing == plain.drawing)
                << "after the view: " << Summary(shown.drawing) << "\nwithout it: " << Summary(plain.drawing);
            EXPECT_TRUE(shown.backup == users || shown.backup == shown.drawing)
                << "backup: " << Summary(shown.backup);
        }
        ++roads_taken;
    }
    EXPECT_GT(roads_taken, 400);
}

}  // namespace
