// The automatic marker layout: the parts of one fabric kind are placed side by side in rows
// across the fabric width, 1 cm apart, so that the fabric length they need can be measured.
// Only bounding boxes are packed, in the order of their heights; nothing is turned or nested.
// The vertical layout runs the width along X from Fabric_Left and the rows down the canvas;
// the horizontal one builds the same rows from the origin and then turns the whole drawing a
// quarter turn, so that the width runs along Y and the rows across.
#include <string>
#include <vector>

#include "app/drafting_link.h"
#include "app/messages.h"
#include "app/modes.h"
#include "app/tool_state.h"
#include "app/undo_steps.h"
#include "commands/line_edit.h"
#include "commands/placing.h"
#include "core/basic/basic.h"
#include "core/files/backup_file.h"
#include "core/geometry/kernel_math.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "garment/F生地.h"
#include "garment/fabric.h"
#include "render/draw_state.h"
#include "render/view.h"

namespace {

constexpr int Layer = 1;
constexpr std::int16_t Cutting_Colour = 14;
constexpr float Gap = 10000;              // after each part and between rows: 1 cm
constexpr float Key_Divisor = 1000000;    // sort key = part height / 1,000,000
constexpr float First_Row_Top = 20000;    // vertical layout: the first row starts 2 cm down
constexpr float Turn_Centre = 1200000;    // the horizontal layout turns about (1.2 m, 1.2 m)
constexpr int Msg_Marking = 280;

struct Part {
    float group;
    float key;
};

// Selects the lines of layer 1 for which `keep` holds, in index order.
template <class Pred>
void Select_Where(Pred keep) {
    Sel_Count = 0;
    for (int line = 1; line <= Line_Count[Layer]; ++line)
        if (keep(line)) Sel_List[++Sel_Count] = static_cast<std::int16_t>(line);
}

template <class Pred>
void Delete_Where(Pred doomed) {
    Select_Where(doomed);
    if (Sel_Count > 0) Sel_Delete();
}

void Select_Group(float group) {
    Select_Where([group](int line) { return Line_Group[Layer][line] == group; });
}

// A line is of the chosen fabric kind when the text of its group code ends in Fabric_Code.
bool Of_Chosen_Fabric(int line) {
    const std::string text = basic::Str(Line_Group[Layer][line]);
    return text.size() >= 2 && text.substr(text.size() - 2) == Fabric_Code;
}

// Backs the drawing up into user\BackUp2, then removes everything that is not laid out: the
// non-cutting lines when only those are wanted, then every line of another fabric kind (the
// frame line of an earlier run among them). Without the backup nothing is removed: "戻 る"
// would otherwise bring back an older drawing. Returns whether the backup was written.
bool Keep_Chosen_Fabric(const class F生地& window) {
    Backup_Name = "BackUp2";
    if (!Backup_Save()) return false;
    Cur_Layer = Layer;
    if (window.Check縫い代.Value() == 1)
        Delete_Where([](int line) { return Line_Attr[Layer][line][0] != Cutting_Colour; });
    Delete_Where([](int line) { return !Of_Chosen_Fabric(line); });
    return true;
}

// The parts in the order of their first line, each with its height key.
std::vector<Part> Find_Parts() {
    std::vector<Part> parts;
    for (int line = 1; line <= Line_Count[Layer]; ++line) {
        const float group = Line_Group[Layer][line];
        bool listed = false;
        for (const Part& part : parts) listed = listed || part.group == group;
        if (!listed) parts.push_back({group, 0});
    }
    for (Part& part : parts) {
        Select_Group(part.group);
        Fabric_Marking_Orient();
        part.key = Geo_Y0 / Key_Divisor;
    }
    return parts;
}

// The exchange sort that fixes the order, and so the relative order of parts of equal height.
void Sort_Parts(std::vector<Part>& parts, bool tallest_first) {
    const std::size_t n = parts.size();
    for (std::size_t k = 0; k + 1 < n; ++k)
        for (std::size_t l = k + 1; l < n; ++l)
            if (tallest_first ? parts[k].key < parts[l].key : parts[k].key > parts[l].key) std::swap(parts[k], parts[l]);
}

// Places the parts in rows: a part that would reach past Fabric_Width (with its 1 cm gap)
// opens a new row below the tallest part of the current one. Rows are not limited in number.
// `left` is added to every X offset; `top` is the first row's Y.
void Place_Parts(const std::vector<Part>& parts, float left, float top) {
    float x = 0, row_top = top, row_height = 0;
    for (const Part& part : parts) {
        Select_Group(part.group);
        Fabric_Marking_Orient();
        const float w = Geo_X0, h = Geo_Y0, x0 = Geo_X1, y0 = Geo_Y1;
        if (w + x + Gap > Fabric_Width) {
            x = 0;
            row_top = row_top + row_height + Gap;
            row_height = 0;
        }
        if (h > row_height) row_height = h;
        const float dx = x - x0 + left, dy = row_top - y0;
        for (int i = 1; i <= Sel_Count; ++i) {
            const int line = Sel_List[i];
            for (int k = 1; k <= Line_Npts[Layer][line]; ++k) {
                Line_X[Layer][line][k] += dx;
                Line_Y[Layer][line][k] += dy;
            }
        }
        x = x + w + Gap;
    }
}

void Lay_Out(const class F生地& window, float left, float top) {
    std::vector<Part> parts = Find_Parts();
    Sort_Parts(parts, window.Check大きい順.Value() == 1);
    Place_Parts(parts, left, top);
}

void Fit_View() {
    Fabric_Mode = 1;
    Sel_Count = 0;
    Zoom_All();
    Fabric_Mode = 0;
}

// Leaves the drafting window ready to drag the laid-out parts on the fabric.
void Marking_Move_State() {
    Drafting_Link& form = Drafting();
    form.Set_Visible("Frm突合せ", true);
    form.Set_Visible("Com繋がり解除", false);
    form.Set_Visible("Com線入替", false);
    form.Set_Visible("Com現状復帰", true);
    form.Set_Text("info", Msg_Table[Msg_Marking]);
    Cmd_Name = "Grup移動";
    Copy_Mode = 0;
    Tool_Mode = Mode_Marking_Move;
}

}  // namespace

bool F生地::マーキング_縦() {
    if (!Keep_Chosen_Fabric(*this)) return false;
    Lay_Out(*this, Fabric_Left, First_Row_Top);
    Angle_Arg = -kernel::Half_Pi;
    Grip_X = Fabric_Width / 2 + Fabric_Left;
    Grip_Y = Fabric_Width / 2;
    Fit_View();
    Marking_Move_State();
    return true;
}

bool F生地::マーキング_横() {
    if (!Keep_Chosen_Fabric(*this)) return false;
    Fabric_Left = 0;
    Lay_Out(*this, 0, 0);
    Undo_Push();
    // A quarter turn clockwise about (1.2 m, 1.2 m): (x, y) goes to (y, 2.4 m - x), so the
    // fabric's start edge lies on Y = 2,400,000 and the rows follow each other in +X.
    Select_Where([](int) { return true; });
    Angle_Arg = -kernel::Half_Pi;
    Grip_X = Grip_Y = Turn_Centre;
    Box_X3 = Box_Y3 = Turn_Centre;
    Sel_Rotate();
    Fit_View();
    Marking_Move_State();
    return true;
}
