#include "drafting/print_layout.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <iterator>
#include <string>
#include <vector>

#include "app/menu_registers.h"
#include "app/tool_state.h"
#include "core/basic/basic.h"
#include "core/basic/shared_state.h"
#include "core/model/box_number.h"
#include "core/model/registers.h"
#include "core/model/kept_line.h"
#include "core/model/tables.h"
#include "core/model/working_states.h"
#include "drafting/Form2.h"
#include "output/out_line.h"
#include "output/print_frame.h"
#include "platform/picture_box.h"
#include "render/canvas.h"
#include "render/draw_state.h"
#include "render/line_render.h"

namespace {

constexpr std::string_view User_Paper = "ユーザー定義";
constexpr float Units_Per_Paper_Cm = 10000;
constexpr float Range_Margin = 5000;          // the box ends up to 5 mm beyond the range
constexpr float Box_Start = 100000000;
constexpr int Grid_Colour = 11, Skip_Colour = 14;

struct Paper {
    std::string_view name;
    float width, height;   // cm, portrait
};
constexpr Paper Papers[] = {
    {"A0", 84.1f, 118.9f}, {"A1", 59.4f, 84.1f}, {"A2", 42, 59.4f},  {"A3", 29.7f, 42},
    {"A4", 21, 29.7f},     {"A5", 14.8f, 21},    {"B0", 103, 145.6f}, {"B1", 72.8f, 103},
    {"B2", 51.5f, 72.8f},  {"B3", 36.4f, 51.5f}, {"B4", 25.7f, 36.4f}, {"B5", 18.2f, 25.7f},
};

// The drawing as the print found it (the registry's keep of the print's view): the view's end
// puts it back whole. Null when no print is shown.
const Drawing_Kept* Copy() { return Working_State_Kept(Reduced_Print_View); }

// The drawing's lines as the print shows them (at its scale).
std::vector<Kept_Line> shown;

// The drawing back as the print found it. Lines placed past it since (the page-order table)
// follow it, but only while the drawing's own lines are as the print showed them: whatever
// else changed the tables, the drawing comes back exactly, with nothing added.
void Copy_To_Layer(const Drawing_Kept& copy) {
    bool untouched = Line_Count[1] >= static_cast<int>(shown.size());
    for (std::size_t k = 0; untouched && k < shown.size(); ++k) untouched = shown[k].Same_As(static_cast<int>(k) + 1);
    std::vector<Kept_Line> placed;
    if (untouched)
        for (int line = static_cast<int>(shown.size()) + 1; line <= Line_Count[1] && line <= Line_Capacity; ++line)
            placed.emplace_back(line);
    copy.Restore_Tables();
    for (const Kept_Line& l : placed) l.Put(++Line_Count[1]);
}

const basic::Shared_State_Reset shown_reset{[] { shown.clear(); }};

// The drawing's lines as the tables hold them now become the ones the print shows.
void Note_Shown() {
    shown.clear();
    const int lines = Copy() ? Copy()->Lines() : 0;
    for (int line = 1; line <= lines; ++line) shown.emplace_back(line);
}

// No grid: the layout could not place the range on the paper.
void Refuse_Layout() {
    Tile_Cols = Tile_Rows = 0;
    Click_Step = 0;
    Redraw_All();
    Info_Hilite();
    Form2().info.Text(Layout_Refused_Text);
}

void Lay_Out() {
    class Form2& form = Form2();
    const std::string paper = form.Cmb印刷用紙.Text();
    const int slot = Mark_Slot_Of_Paper(paper);
    if (slot >= 0) {
        Mark1.slot[slot] = Mark1.slot[Mark_Current];
        Mark2.slot[slot] = Mark2.slot[Mark_Current];
    }

    Box_X1 = Box_Y1 = Box_Start;
    Box_X2 = Box_Y2 = -Box_Start;
    for (int k = 1; k <= Batch_Count; ++k) {
        const int line = Sel_List2[k];
        if (line < 1 || line > Line_Capacity) continue;
        for (int p = 1; p <= Line_Npts[1][line] && p <= Point_Capacity; ++p) {
            const float x = Line_X[1][line][p], y = Line_Y[1][line][p];
            if (x < Box_X1) Box_X1 = x - Range_Margin;
            if (y < Box_Y1) Box_Y1 = y - Range_Margin;
            if (x > Box_X2) Box_X2 = x + Range_Margin;
            if (y > Box_Y2) Box_Y2 = y + Range_Margin;
        }
    }
    const float w = Box_X2 - Box_X1;
    const float h = Box_Y2 - Box_Y1;
    const float range_x = Box_X1, range_y = Box_Y1;

    Str_Slots[1] = paper;
    Paper_Size_Set();
    const float d = Box_X2 - Mark2.slot[Mark_Current].X - Mark1.slot[Mark_Current].X;
    const float m = Box_Y2 - Mark2.slot[Mark_Current].Y - Mark1.slot[Mark_Current].Y;
    Box_X1 = range_x;
    Box_Y1 = range_y;

    // A paper outside the table, a frame with no room left, an empty range or more pages
    // than the grid holds: no grid at all, rather than pages past the tables.
    const double cols = d > 0 && w >= 0 ? std::floor(static_cast<double>(w) / d) + 1 : 0;
    const double rows = m > 0 && h >= 0 ? std::floor(static_cast<double>(h) / m) + 1 : 0;
    if (cols < 1 || rows < 1 || cols * rows > Tile_Capacity) {
        Refuse_Layout();
        return;
    }
    Tile_Cols = static_cast<std::int16_t>(cols);
    Tile_Rows = static_cast<std::int16_t>(rows);

    auto place = [&](int page, int c, int r) {
        OffSeg_X2[page] = range_x + d * static_cast<float>(c - 1);
        OffSeg_Y2[page] = range_y + m * static_cast<float>(r - 1);
        OffSeg_X3[page] = range_x + d * static_cast<float>(c);
        OffSeg_Y3[page] = range_y + m * static_cast<float>(r);
    };
    int page = 0;
    if (form.Che_縦順.Value() == 1) {
        for (int c = 1; c <= Tile_Cols; ++c)
            for (int r = 1; r <= Tile_Rows; ++r) place(++page, c, r);
    } else {
        for (int r = 1; r <= Tile_Rows; ++r)
            for (int c = 1; c <= Tile_Cols; ++c) place(++page, c, r);
    }

    form.Cls();
    if (Canvas_Target != nullptr) Canvas_Target->ForeColor(Palette_Colour(Skip_Colour));
    Pen_Width = 2;
    Canvas_Draw_Width();
    Click_Step = static_cast<std::int16_t>(Tile_Rows * Tile_Cols);
    for (int p = 1; p <= Click_Step; ++p) {
        Geo_X1 = OffSeg_X2[p];
        Geo_Y1 = OffSeg_Y2[p];
        Geo_X2 = OffSeg_X3[p];
        Geo_Y2 = OffSeg_Y3[p];
        Draw_Colour = Grid_Colour;
        Draw_Work_Rect();
    }
    Redraw_All();
}

}  // namespace

void Paper_Size_Set() {
    float width = 0, height = 0;
    if (Str_Slots[1] == User_Paper) {
        width = Box_Value(Form2().Text横寸法1);
        height = Box_Value(Form2().Text縦寸法1);
    }
    for (const Paper& p : Papers)
        if (p.name == Str_Slots[1]) {
            width = p.width;
            height = p.height;
        }
    Box_X2 = width * Units_Per_Paper_Cm;
    Box_Y2 = height * Units_Per_Paper_Cm;
}

void Print_Layout_Preview() {
    // An error ends the layout quietly with whatever grid it had computed; a refused paper
    // size is told to the user.
    try {
        Lay_Out();
    } catch (const basic::Box_Refused&) {
        throw;
    } catch (const std::exception&) {
    }
    Pen_Width = 1;
    Canvas_Draw_Width();
    Draw_Target.clear();
    Cmd_Name.clear();
    // A refused layout keeps its guidance on screen.
    if (Tile_Cols + Tile_Rows >= 1) {
        Form2().info.Text("");
        Info_Hilite();
    }
}

void Print_Frame_Adjust() {
    class Form2& form = Form2();
    platform::PictureBox& pic = form.Pic_トンボ調整;
    pic.Cls();
    Paper_Size_Set();
    const float W = Box_X2, H = Box_Y2;
    const float m1x = Mark1.slot[Mark_Current].X, m1y = Mark1.slot[Mark_Current].Y;
    const float m2x = Mark2.slot[Mark_Current].X, m2y = Mark2.slot[Mark_Current].Y;

    form.Lbl用紙Size.Caption("< " + Str_Slots[1] + " >");
    form.Lbl印刷枠xy.Caption(basic::Str((W - m1x - m2x) / 1000.0f) + " X" + basic::Str((H - m1y - m2y) / 1000.0f) +
                             "mm");

    const float larger = std::max(W, H);
    if (!(larger > 0)) return;
    const float s = 200.0f / larger;
    const float off_x = (pic.ScaleWidth() - W * s) / 2;
    const float off_y = (pic.ScaleWidth() - H * s) / 2;
    pic.DrawWidth(1);
    pic.DrawStyle(platform::vbSolid);
    auto segment = [&](float x1, float y1, float x2, float y2, int colour) {
        pic.Line(off_x + s * x1, off_y + s * y1, off_x + s * x2, off_y + s * y2, Palette_Colour(colour));
    };
    auto polyline = [&](std::initializer_list<std::pair<float, float>> pts, int colour) {
        const std::pair<float, float>* prev = nullptr;
        for (const auto& pt : pts) {
            if (prev) segment(prev->first, prev->second, pt.first, pt.second, colour);
            prev = &pt;
        }
    };
    polyline({{0, 0}, {0, H}, {W, H}, {W, 0}, {0, 0}}, 15);
    polyline({{m1x, m1y}, {m1x, H - m2y}, {W - m2x, H - m2y}, {W - m2x, m1y}, {m1x, m1y}}, 11);
    constexpr float arm = 8000;
    for (const auto& [cx, cy] : {std::pair{m1x, m1y}, std::pair{m1x, H - m2y}, std::pair{W - m2x, m1y},
                                 std::pair{W - m2x, H - m2y}}) {
        segment(cx - arm, cy, cx + arm, cy, 12);
        segment(cx, cy - arm, cx, cy + arm, 12);
    }
}

std::int16_t Lines_Inside(float x1, float y1, float x2, float y2, std::int16_t* list) {
    std::int16_t count = 0;
    const int layer = Cur_Layer;
    if (layer < 0 || layer >= Layer_Capacity) return 0;
    for (int line = 1; line <= Line_Count[layer] && line <= Line_Capacity; ++line) {
        bool inside = true;
        for (int p = 1; p <= Line_Npts[layer][line] && p <= Point_Capacity; ++p) {
            const float x = Line_X[layer][line][p], y = Line_Y[layer][line][p];
            if (x < x1 || x > x2 || y < y1 || y > y2) inside = false;
        }
        if (inside) list[++count] = static_cast<std::int16_t>(line);
    }
    return count;
}

void Print_Range_Open() {
    class Form2& form = Form2();
    Print_Copy_Take();
    form.Cmb印刷倍率.Text("1/1");
    form.使用プリンターを検出();
    form.Frm_印刷1.Left(form.Frm基地.Left() - 40);
    Print_Layout_Preview();
}

void Print_Copy_Take() {
    // The print starts from the drawing shown (a marker layout is printed as laid out): a view in
    // the tables (a template preview, an earlier print) ends first.
    Working_States_End(View_Road::Keep);
    class Form2& form = Form2();
    // Every road away from the print panel that does not pass its own buttons closes it as its
    // cancel does: the drawing comes back at full size before anything writes or edits it. A
    // print still shown ends here the same way, so the drawing taken is the one at full size.
    // The panel's pages are the print's own, and so are the canvas's presses but the right
    // one (the skipped pages, the logo and the page-order table are placed by clicks), its
    // double clicks and the wheel's zoom.
    Working_State_Open(Reduced_Print_View, [] { Form2().Com印刷止3_Click(); }, View_Kind::In_Tables,
                        {{&form.Frm_印刷1}, {&form.Frm_印刷3},
                         {&form.pic9, Input_Left_Press | Input_Middle_Press | Input_Double_Click | Input_Wheel}});
    Note_Shown();
}

bool Print_Copy_Held() { return Copy() != nullptr; }

void Print_Copy_Scale(float factor) {
    const Drawing_Kept* copy = Copy();
    if (!copy) return;
    Copy_To_Layer(*copy);
    for (int line = 1; line <= copy->Lines(); ++line) {
        const int n = std::clamp<int>(Line_Npts[1][line], 0, Point_Capacity);
        for (int p = 1; p <= n; ++p) {
            Line_X[1][line][p] *= factor;
            Line_Y[1][line][p] *= factor;
        }
    }
    Note_Shown();
}

bool Print_Copy_Restore() {
    const Drawing_Kept* copy = Copy();
    if (copy) Copy_To_Layer(*copy);
    Working_State_Closed(Reduced_Print_View);
    shown.clear();
    return copy != nullptr;
}
