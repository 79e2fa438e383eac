// A view on screen (the reduced print at 1/2, the template preview) and every road into the
// program, generated from the program's own registers: every control of the drafting window
// that takes a press, a click or a key (pressed with each button, double-clicked, and given
// keys with and without Shift and Ctrl; the canvas every key), every cell of every grid of the
// layout tables (the palettes and pads, the DXF and parts palettes included), every row of the
// drawn menus, every entry of the menu bar and of its system menu; and every control in sight of
// every window those roads open beside the drafting window (the program's window list), clicked
// and given Return. After the road the commit of a step: the line tool armed as its letter arms
// it and a line drawn by two canvas clicks. The drawing (every layer, every field), the
// selection, User/BackUp and the template store and box files are what the same road and commit
// make with no view shown; that commit with no view must change the drawing, or the road proves
// nothing and the table fails. A road to a control the view owns (its panel, the canvas's
// presses but the right one) leaves the view shown.
#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <typeindex>
#include <vector>

#include "app/layout_table.h"
#include "app/menu_registers.h"
#include "app/menus.h"
#include "app/tool_state.h"
#include "app/undo_steps.h"
#include "core/basic/paths.h"
#include "core/files/backup_file.h"
#include "core/files/file_clock.h"
#include "core/model/registers.h"
#include "core/model/selection_owner.h"
#include "core/model/tables.h"
#include "core/model/working_states.h"
#include "core/model/unique_id.h"
#include "drafting/Form2.h"
#include "drafting/menus/main_menu_rows.h"
#include "drafting/menus/menu_bar_table.h"
#include "drafting/menus/menu_road_fixture.h"
#include "drafting/menus/system_menu_table.h"
#include "drafting/print_layout.h"
#include "generators/autopanel/Form袖.h"
#include "generators/autopanel/template_library.h"
#include "generators/autopanel/template_store.h"
#include "library/store_file.h"
#include "platform/dialogs.h"
#include "platform/form.h"
#include "platform/keys.h"
#include "platform/platform.h"
#include "platform/seen.h"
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
    // Every entry of the menus a user can choose (shown and enabled).
    auto entry = [&](std::string name, platform::Control_Array<platform::Menu> Form2::*menu, int i) {
        platform::Menu& m = (form.*menu)(i);
        if (!m.Visible() || !m.Enabled()) return;
        roads.push_back({std::move(name), [menu, i](class Form2& f) { platform::Simulate::Choose((f.*menu)(i)); }});
    };
    for (const Menu_Bar_Entry& e : M1_Entries) entry("menu bar " + std::string(e.caption), &Form2::m1, e.index);
    for (const Menu_Bar_Entry& e : Pm2_Entries) entry("point menu " + std::string(e.caption), &Form2::pm2, e.index);
    for (const Menu_Bar_Entry& e : View_Menu_Entries)
        entry("view menu " + std::string(e.caption), &Form2::ショートカット, e.index);
    for (const System_Menu_Entry& e : System_Menu_Entries)
        entry("system menu " + std::string(e.caption), &Form2::Subシステム, e.index);
    return roads;
}

// Whether `c` is `frame` or lies inside it.
bool Inside(platform::Control* c, const platform::Control& frame) {
    for (; c != nullptr; c = dynamic_cast<platform::Control*>(&c->Container_Of()))
        if (c == &frame) return true;
    return false;
}

// The user's own selection, made before any view: lines 2 and 5.
void Users_Selection() {
    Sel_Count = 2;
    Sel_List[1] = 2;
    Sel_List[2] = 5;
    Sel_Of_Command = false;
    Selection_Record();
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
         // The panel waits beside the drafting window, where the user selects before the preview.
         Users_Selection();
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

const char* View_Name(const char* view) {
    return std::string_view(view) == "template preview" ? "テンプレート閲覧" : "縮小印刷";
}

std::string Selection_Text() {
    std::string s = "selected";
    for (int i = 1; i <= Sel_Count && i <= Line_Capacity; ++i) s += " " + std::to_string(Sel_List[i]);
    return s + (Sel_Of_Command ? " (a command's)" : "");
}

// What the program keeps on disk beside the drawing, byte for byte: the template store and the
// two storage boxes.
std::string Kept_Files() {
    Box_Writes_Wait();
    std::string all;
    for (const char* file : {Template_Store_File, "User\\k.txt", "Eri.txt"}) {
        std::string bytes;
        const bool read = basic::Read_File(file, bytes);
        all += std::string(file) + (read ? " " + std::to_string(bytes.size()) + "\n" : " none\n") + bytes;
    }
    return all;
}

class Views_Roads : public Menu_Road_Test {
protected:
    void SetUp() override {
        Menu_Road_Test::SetUp();
        // New group codes come out the same in each run of a road.
        clock_ = Unique_Id_Clock();
        Unique_Id_Clock() = [] { return std::int64_t{20260101}; };
        file_clock_ = File_UI_Hooks().Now;
        std::filesystem::create_directories(Path("temp/template"));
        Template_Drawing();
        Slot_From_Drawing(Templates().Slot(0, 1));
        templates_ = Templates();
    }
    void TearDown() override {
        platform::Dialog_Script::Clear();
        Unique_Id_Clock() = clock_;
        File_UI_Hooks().Now = file_clock_;
        Menu_Road_Test::TearDown();
    }
    std::function<std::int64_t()> clock_;
    std::function<std::tm()> file_clock_;
    // The date and time every run of a road reads, the same for each run however long the runs
    // before it took: a save dates its history copy in the header, which the backup then holds.
    static std::tm Runs_Time() {
        std::tm t{};
        t.tm_year = 2026 - 1900;
        t.tm_mday = 1;
        t.tm_hour = 9;
        return t;
    }
    Template_Library templates_;

    // The template store and the storage boxes as the test set them up, in memory and on disk,
    // after a road that wrote one of them.
    void Stores_Again() {
        if (!stores_written_) return;
        Box_Writes_Wait();
        Templates() = templates_;
        for (const char* file : {Template_Store_File, "User\\k.txt", "Eri.txt"}) basic::File_Delete(file);
        Store_Count = 0;
        Collar_Count = 0;
        stores_written_ = false;
    }
    bool stores_written_ = true;
    std::string no_files_;   // Kept_Files() as set up: none of the three

    // The user's drawing shown, nothing running, the user's own selection, the undo ring and the
    // backup holding it; the windows a road opened stay.
    void Drawing_Again() {
        Working_States_End();
        platform::DoEvents();
        Cmd_Reset();
        Cmd_Name.clear();
        Tool_Mode = 0;
        Cur_Layer = 1;
        Layer_Count = 1;
        Line_Count[2] = 0;
        Arg_Line1 = 0;
        Copy_Mode = 0;
        form->Text1.Text("");
        form->Text2.Text("");
        // No automatic history copy falls due in one run and not in the other, new group codes
        // come out the same in each run, and so does the date a save's history copy puts in the
        // header (a loaded machine may pass a minute between two runs).
        Autosave_Count = 0;
        File_UI_Hooks().Now = &Runs_Time;
        Unique_Id_Forget_Drawn();
        for (std::string& entry : File_Header) entry.clear();
        Users_Drawing();
        users_lines_ = Line_Count[1];
        users_ = First_Lines(users_lines_);
        Users_Selection();
        Undo_Push();
        Undo_Push();
        before_ = Tables_Text();
    }
    // As above, with the drafting window alone and its boxes, check boxes and options as the
    // first run found them: a road's run starts where the run before it started.
    void Fresh() {
        Working_States_End();
        for (platform::Form* other : platform::Forms::All())
            if (other != form) other->Unload();
        Stores_Again();
        if (no_files_.empty()) no_files_ = Kept_Files();
        // The size boxes as the header the drawing's state clears shows them.
        for (int n = 1; n <= 31; ++n) form->txt(n).Text("");
        if (values_.empty()) values_ = Values();
        else if (Values_Now(values_) != values_) {
            try {
                Put_Values(values_);
            } catch (const std::exception&) {
                // A value put back that a window refuses with a message: the next one goes on.
            }
            platform::Dialog_Script::Clear();
        }
        Drawing_Again();
    }
    struct Value {
        platform::Control* control;
        std::string text;
        int value;
        bool operator==(const Value&) const = default;
    };
    std::vector<Value> Values() const {
        std::vector<Value> values;
        for (platform::Control* c : platform::Controls_Of(*form)) {
            if (auto* b = dynamic_cast<platform::CheckBox*>(c)) values.push_back({c, "", b->Value()});
            if (auto* o = dynamic_cast<platform::OptionButton*>(c)) values.push_back({c, "", o->Value() ? 1 : 0});
            if (auto* t = dynamic_cast<platform::TextBox*>(c)) values.push_back({c, t->Text(), 0});
            if (auto* b = dynamic_cast<platform::ComboBox*>(c)) values.push_back({c, b->Text(), b->ListIndex()});
        }
        return values;
    }
    // The same controls' values now.
    static std::vector<Value> Values_Now(std::vector<Value> values) {
        for (Value& v : values) {
            if (auto* b = dynamic_cast<platform::CheckBox*>(v.control)) v.value = b->Value();
            if (auto* o = dynamic_cast<platform::OptionButton*>(v.control)) v.value = o->Value() ? 1 : 0;
            if (auto* t = dynamic_cast<platform::TextBox*>(v.control)) v.text = t->Text();
            if (auto* b = dynamic_cast<platform::ComboBox*>(v.control)) {
                v.text = b->Text();
                v.value = b->ListIndex();
            }
        }
        return values;
    }
    static void Put_Values(const std::vector<Value>& values) {
        // Options first cleared, so that the one chosen is chosen again.
        for (const Value& v : values)
            if (auto* o = dynamic_cast<platform::OptionButton*>(v.control); o && v.value == 0) o->Value(false);
        for (const Value& v : values) {
            if (auto* b = dynamic_cast<platform::CheckBox*>(v.control)) b->Value(v.value);
            if (auto* o = dynamic_cast<platform::OptionButton*>(v.control); o && v.value != 0) o->Value(true);
            if (auto* t = dynamic_cast<platform::TextBox*>(v.control)) t->Text(v.text);
            if (auto* b = dynamic_cast<platform::ComboBox*>(v.control)) {
                if (v.value >= 0) b->ListIndex(v.value);
                b->Text(v.text);
            }
        }
    }
    std::vector<Value> values_;
    int users_lines_ = 0;
    std::string users_, before_;

    // The commit of a step: the line tool armed as its letter arms it (no input, so no door: a
    // view the road left shown is still up) and a line drawn by two canvas clicks, the pointer
    // moving from the one to the other, under the view the test sets (a road may have moved it).
    void Commit() {
        // A window the road left in front of the drafting window (which it disabled or hid) is
        // closed first, as the user closes it; a road that ended at a message box it left
        // unanswered while it opened a window gives the drafting window back as that window's
        // close would.
        if (!form->Enabled() || !form->Visible()) {
            for (platform::Form* other : platform::Forms::All())
                if (other != form) other->Unload();
            platform::DoEvents();
            form->Enabled(true);
        }
        gestures->Set_Up(0.004f, 0, 0);
        Cmd_Reset();
        Main_Menu_Arm(*Main_Menu_Row_Of(Line_Tool_Row));
        Key_Command = -1;
        gestures->Click(25000, 150000);
        for (float x = 50000; x < 150000; x += 25000) gestures->Move(x, 150000, 0);
        gestures->Click(150000, 150000);
    }
    static constexpr int Line_Tool_Row = 13;   // " 直　　線 (L)"

    // The road, then the commit: the tables after the views' end, the selection, the backup and
    // the files kept beside the drawing then. `after_road` looks at what the road left.
    struct Outcome {
        std::string drawing, selection, backup, files;
        std::string users_lines;   // the first lines of layer 1, as many as the user's drawing has
    };
    Outcome Take(const Road& road, const std::function<void()>& after_road = {}) {
        try {
            road.take(*form);
        } catch (const std::exception&) {
            // A dialog the road shows unanswered or a window it cannot open: the road ends there.
        }
        platform::Dialog_Script::Clear();
        if (after_road) after_road();
        Outcome o;
        try {
            Commit();
        } catch (const std::exception&) {
        }
        platform::Dialog_Script::Clear();
        Cur_Layer = 1;
        Undo_Push();
        EXPECT_TRUE(basic::Read_File(Backup_Path(""), o.backup));
        Working_States_End();
        o.drawing = Tables_Text();
        o.selection = Selection_Text();
        o.files = Kept_Files();
        if (o.files != no_files_) stores_written_ = true;
        o.users_lines = First_Lines(users_lines_);
        return o;
    }

    // A family's count: the roads compared with a view, and the failures by view.
    struct Tally {
        int compared = 0;
        std::map<std::string, int> failed;
        std::vector<std::string> first;
        void Fail(const std::string& view, const std::string& what) {
            ++failed[view];
            if (first.size() < 40) first.push_back(what);
        }
        void Report() const {
            std::string list;
            for (const std::string& f : first) list += "\n  " + f;
            for (const auto& [view, count] : failed) ADD_FAILURE() << view << ": " << count << " roads differ";
            EXPECT_TRUE(failed.empty()) << "first:" << list;
        }
    };
    // The road and its commit with no view: the commit must change the drawing, or the road's
    // comparison could not fail.
    Outcome Plain(const Road& road, Tally& tally, const std::function<void()>& after_road = {}) {
        Outcome plain = Take(road, after_road);
        if (plain.drawing == before_) tally.Fail("no view (the commit changed nothing)", road.name);
        return plain;
    }
    // The road and its commit with the view shown, compared with them with no view; not taken
    // when `beside` says the view's opening closed what the road needs.
    void Compare(const View& view, const Road& road, const Outcome& plain, Tally& tally,
                 const std::function<bool()>& beside = {}) {
        const std::string where = std::string(view.name) + ", " + road.name;
        try {
            view.open(*form);
            EXPECT_TRUE(Working_State_Standing(View_Name(view.name))) << view.name;
            if (beside && !beside()) return;
            // The user picks the first line as shown.
            Sel_Count = 1;
            Sel_List[1] = 1;
            const Outcome shown = Take(road);
            if (view.owns(*form, road)) {
                // The view's own work, which may end it (its cancel, its print): the user's
                // lines come back whole, and what its own roads placed follows them; or a key
                // sent on to the canvas ended the view and worked on the user's drawing as with
                // no view.
                if (shown.drawing != plain.drawing) EXPECT_EQ(shown.users_lines, users_) << where;
                return;
            }
            ++tally.compared;
            if (shown.drawing != plain.drawing)
                tally.Fail(view.name, where + " (drawing)");
            else if (shown.selection != plain.selection)
                tally.Fail(view.name, where + " (" + shown.selection + ", with no view " + plain.selection + ")");
            else if (shown.backup != plain.backup)
                tally.Fail(view.name, where + " (backup)");
            else if (shown.files != plain.files)
                tally.Fail(view.name, where + " (template store or boxes)");
        } catch (const std::exception& e) {
            tally.Fail(view.name, where + " (" + e.what() + ")");
        }
    }

    // The windows found beside the drafting window, each with the road that opens it.
    using Window_Roads = std::vector<std::pair<Road, std::type_index>>;
    // Adds the windows now shown beside the drafting window (both taking input) that no road found
    // yet, a tool's panels told apart by their captions and controls; true when there is one.
    bool Find_Windows(const Road& road, Window_Roads& openers) {
        if (!form->Enabled() || !form->Visible()) return false;
        bool found = false;
        for (platform::Form* w : platform::Forms::All()) {
            if (w == form || !w->Visible() || !w->Enabled()) continue;
            found = true;
            w->Move(0, 0);
            std::string key = std::string(typeid(*w).name()) + " " + w->Caption();
            for (platform::Control* c : platform::Controls_Of(*w))
                if (!platform::Seen_Rect(*c).Empty()) key += " " + Control_Name(*c);
            if (windows_found_.insert(key).second) openers.emplace_back(road, typeid(*w));
        }
        return found;
    }
    std::set<std::string> windows_found_;

    int Run(Family family);
    int Run_Other_Windows(const Window_Roads& openers);
};

// Every road of the family with each view shown, compared with the road with no view; the roads
// compared. The roads of the menus and grids also find the windows they open beside the drafting
// window, by themselves or after the picks of the tool they arm, each then taken with every
// control of its own (Run_Other_Windows).
int Views_Roads::Run(Family family) {
    Tally tally;
    Window_Roads openers;
    std::vector<const Road*> tools;   // roads that arm a tool and open no window by themselves
    const std::vector<Road> roads = Roads(*form, family);
    for (const Road& road : roads) {
        Fresh();
        std::function<void()> find;
        if (family == Family::Cells_And_Menus)
            find = [&] {
                if (!Find_Windows(road, openers) && Tool_Mode != 0) tools.push_back(&road);
            };
        const Outcome plain = Plain(road, tally, find);
        for (const View& view : Views) {
            Fresh();
            Compare(view, road, plain, tally);
        }
    }
    tally.Report();
    if (family != Family::Cells_And_Menus) return tally.compared;
    // The tools' picks: the user's lines clicked one after the other, as the tools that open a
    // window on picked lines (two necklines, two armholes, a part) take them.
    for (const Road* road : tools) {
        Fresh();
        Road picked = *road;
        try {
            road->take(*form);
            for (int line : {1, 5, 3}) {
                const float x = (Line_X[1][line][1] + Line_X[1][line][2]) / 2;
                const float y = (Line_Y[1][line][1] + Line_Y[1][line][2]) / 2;
                picked.name += ", line " + std::to_string(line) + " picked";
                picked.take = [take = picked.take, x, y, this](class Form2& f) {
                    take(f);
                    gestures->Click(x, y);
                };
                gestures->Click(x, y);
                if (Find_Windows(picked, openers)) break;
            }
        } catch (const std::exception&) {
        }
        platform::Dialog_Script::Clear();
    }
    // The menus' tools open windows beside the drafting window: the template panel, the pleat
    // window, the plot and cutter windows, the block and frill windows among them.
    std::string found;
    for (const std::string& w : windows_found_) found += "\n  " + w.substr(0, 80);
    EXPECT_GE(windows_found_.size(), 6u) << "windows found:" << found;
    return tally.compared + Run_Other_Windows(openers);
}

// The window the opener opened, shown and taking input beside the drafting window, moved to the
// screen's corner as a user moves a window into sight; null when it did not open or is gone.
platform::Form* Window_Of(std::type_index type) {
    platform::Form* w = platform::Forms::Find(type);
    if (w == nullptr || !w->Visible() || !w->Enabled() || !Form2().Visible() || !Form2().Enabled()) return nullptr;
    if (w->Left() != 0 || w->Top() != 0) w->Move(0, 0);
    return w;
}

// Every control in sight of each window a road opens beside the drafting window, from the
// window's own control list: clicked, and given Return where it takes keys, with the window open
// beside each view. The window stays open from one control to the next (its set-up is shared);
// the drawing is the user's again before each, and the window is opened again when a control
// closed it.
int Views_Roads::Run_Other_Windows(const Window_Roads& openers) {
    Tally tally;
    // The windows a view shows itself in (the template panel of the preview): their controls are
    // the view's own work.
    std::map<const View*, std::set<std::type_index>> views_windows;
    for (const View& view : Views) {
        Fresh();
        view.open(*form);
        for (platform::Form* w : platform::Forms::All())
            if (w != form) views_windows[&view].insert(typeid(*w));
    }
    for (const auto& [opener, type] : openers) {
        // The roads of the window: its controls in sight that take input, named as the window names
        // them, found again by name in each run.
        Fresh();
        try {
            opener.take(*form);
        } catch (const std::exception&) {
        }
        platform::Dialog_Script::Clear();
        platform::Form* window = Window_Of(type);
        if (window == nullptr) continue;
        const std::string caption = window->Caption().empty() ? std::string(type.name()) : window->Caption();
        std::vector<Road> roads;
        for (platform::Control* c : platform::Controls_Of(*window)) {
            if (!Takes_Input(*c) || platform::Seen_Rect(*c).Empty() || !c->Enabled()) continue;
            const std::string name = Control_Name(*c);
            auto control = [type, name]() -> platform::Control* {
                platform::Form* w = Window_Of(type);
                if (w == nullptr) return nullptr;
                for (platform::Control* c : platform::Controls_Of(*w))
                    if (Control_Name(*c) == name) return c;
                return nullptr;
            };
            // No control pointer in the road: the window is loaded again between runs.
            roads.push_back({caption + ": " + name + " click", [control](class Form2&) {
                                 if (platform::Control* c = control()) platform::Simulate::Click(*c, 2, 2);
                             }, nullptr, Input_Left_Press});
            if (c->KeyDown.Connected() || c->KeyPress.Connected() || dynamic_cast<platform::TextBox*>(c) ||
                dynamic_cast<platform::ComboBox*>(c))
                roads.push_back({caption + ": " + name + " Return", [control](class Form2&) {
                                     if (platform::Control* c = control()) {
                                         c->SetFocus();
                                         platform::Simulate::Key(*c, platform::vbKeyReturn);
                                     }
                                 }, nullptr, Input_Key});
        }
        // Each run: the window opened, then for each road the drawing the user's again (and the
        // window opened again if the road before closed it), the view opened, the road and the
        // commit.
        auto ready = [&, opener = opener, type = type]() {
            if (Window_Of(type) != nullptr) {
                Drawing_Again();
                return true;
            }
            Fresh();
            try {
                opener.take(*form);
            } catch (const std::exception&) {
            }
            platform::Dialog_Script::Clear();
            Drawing_Again();
            return Window_Of(type) != nullptr;
        };
        std::vector<std::optional<Outcome>> plain(roads.size());
        Fresh();
        for (std::size_t k = 0; k < roads.size(); ++k)
            if (ready()) plain[k] = Plain(roads[k], tally);
        for (const View& view : Views) {
            if (views_windows[&view].contains(type)) continue;
            Fresh();
            for (std::size_t k = 0; k < roads.size(); ++k) {
                if (!plain[k] || !ready()) continue;
                Compare(view, roads[k], *plain[k], tally, [type = type] { return Window_Of(type) != nullptr; });
            }
        }
    }
    tally.Report();
    return tally.compared;
}

TEST_F(Views_Roads, EveryPressAndDoubleClickOfEveryControl) { EXPECT_GT(Run(Family::Presses), 1000); }

// A save dates the history copy it makes, and the backup holds that date in the header: a loaded
// machine that passes a minute between a road's run with no view and its runs with the views
// changes nothing of what they are compared on.
TEST_F(Views_Roads, ARoadsRunsCompareAlikeWhenTheMinuteTurnsBetweenThem) {
    const std::vector<Road> roads = Roads(*form, Family::Presses);
    const auto save = std::ranges::find(roads, std::string("Pic_書庫画 left click"), &Road::name);
    ASSERT_NE(save, roads.end());
    // The machine's clock, which turns a minute after the run with no view: what the runs
    // compare must not depend on it.
    int minute = 0;
    File_UI_Hooks().Now = [&minute] {
        std::tm t{};
        t.tm_year = 2026 - 1900;
        t.tm_mon = 5;
        t.tm_mday = 30;
        t.tm_hour = 14;
        t.tm_min = minute;
        return t;
    };
    Tally tally;
    Fresh();
    const Outcome plain = Plain(*save, tally);
    ++minute;
    for (const View& view : Views) {
        Fresh();
        Compare(view, *save, plain, tally);
    }
    tally.Report();
    EXPECT_EQ(tally.compared, static_cast<int>(std::size(Views)));
}

TEST_F(Views_Roads, KeysOnEveryControl) { EXPECT_GT(Run(Family::Keys), 2000); }

TEST_F(Views_Roads, EveryKeyOnTheCanvas) { EXPECT_EQ(Run(Family::Canvas_Keys), 255 * 3 * 2); }

// With the windows those roads open, every control of theirs.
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
        EXPECT_FALSE(Working_State_Standing("縮小印刷"));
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
