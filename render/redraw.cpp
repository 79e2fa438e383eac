// The full redraw, the auxiliary polylines of a running command and the box selection toggle.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "app/piece_placing.h"
#include "app/tool_state.h"
#include "core/basic/basic.h"
#include "core/basic/word_print.h"
#include "output/out_line.h"
#include "platform/picture_box.h"
#include "render/canvas.h"
#include "render/clip.h"
#include "render/draw_state.h"
#include "render/line_render.h"
#include "render/line_render_detail.h"
#include "render/sheet.h"
#include "render/spline_curve.h"
#include "render/text_elements.h"

namespace {

constexpr float Fabric_Clamp_Group = 1000015;

constexpr std::int16_t Frame_Colour = 9;

void Paper_Frame() {
    Draw_Ref_Frame();
    Draw_Colour = Frame_Colour;
    Draw_Work_Poly();
}

// What the full redraw repairs in the current line (layer Cur_Layer) of the tables: a curve
// flag on fewer than three points, a vertical text's colour 14, a text line that does not
// stand upright, and in the fabric-class display a group that gives no palette colour. Gives
// the colour the line is drawn in.
std::int16_t Repair_Current_Line(bool fabric) {
    auto& attr = Line_Attr[Cur_Layer][Cur_Line];
    std::int16_t colour = fabric ? Fabric_Class_Colour(Line_Group[Cur_Layer][Cur_Line]) : attr[0];
    if (colour > 15) {
        colour = 15;
        // The fabric-class display marks a line whose group gives no palette colour as white
        // for good; a line's own colour never touches its group.
        if (fabric) Line_Group[Cur_Layer][Cur_Line] = Fabric_Clamp_Group;
    }
    if (attr[3] != 0 && Line_Npts[Cur_Layer][Cur_Line] < 3) attr[3] = 0;
    if (attr[2] == 98 && attr[0] == 14) {
        attr[0] = 6;
        if (!fabric) colour = 6;
    }
    if (attr[2] == 98 || attr[2] == 99) {
        const int n = Current_Npts();
        const bool upright = n >= 1 && Line_X[Cur_Layer][Cur_Line][n] == Line_X[Cur_Layer][Cur_Line][1];
        if (!upright) {
            attr[2] = 0;
            Line_Name[Cur_Layer][Cur_Line] = basic::Space(Line_Name_Width);
        }
    }
    return colour;
}

// One line of the full redraw, on layer Cur_Layer, repairing what the redraw repairs.
void Redraw_One_Line() {
    auto& attr = Line_Attr[Cur_Layer][Cur_Line];
    if (attr[2] == 11) Disp_Line_K11();
    Draw_Colour = Repair_Current_Line(Colour_Mode == "生地区分");
    const int kind = attr[2];
    if (kind == 98 || kind == 99) {
        Ref_Line = Cur_Line;
        if (kind == 98) {
            VText_Render();
        } else {
            Draw_Colour = attr[0];
            Draw_Text_Elem();
        }
        return;
    }
    Draw_Line_Body(Body_Variant::Redraw);
}

// What a redraw keeps of every line it drew, so that a later redraw of the lines that changed
// since knows where the others lie: a fingerprint of the line's entries in the tables and the
// box of the pixels its body and markers may change, at the view and settings fingerprinted
// in `view`, and the colour the line leaves in Draw_Colour (the next line's fabric frame is
// drawn as erased when that is the background's). Valid while every pixel of the canvas outside
// what was drawn on it since (the boxes the canvas gathers) is that redraw's.
struct Line_Kept {
    std::uint64_t print = 0;
    bool any = false;   // the line changes some pixel
    int left = 0, top = 0, right = 0, bottom = 0;
    std::int16_t leaves = 0;
};
struct Redraw_Kept {
    bool valid = false;
    std::uint64_t view = 0;
    std::uint64_t selection = 0;
    std::vector<Line_Kept> lines[Layer_Capacity];   // line k at k - 1
    std::int16_t first_colour[Layer_Capacity] = {};   // Draw_Colour before a layer's first line
};
Redraw_Kept kept_redraw;

// The lines a redraw of a region draws: those whose boxes meet it.
struct Line_Choice {
    const std::vector<Line_Kept>* lines;   // of each layer, as in Redraw_Kept
    Line_Kept region;
};

int Layers_Drawn() { return Layer_Count < Layer_Capacity ? Layer_Count : Layer_Capacity - 1; }
int Lines_Drawn(int layer) { return Line_Count[layer] < Line_Capacity ? Line_Count[layer] : Line_Capacity; }

// The box the canvas gives for what was drawn since it last gave one.
Line_Kept Take_Box() {
    Line_Kept box;
    box.any = Canvas_Target != nullptr && Canvas_Target->Take_Drawn_Box(box.left, box.top, box.right, box.bottom);
    return box;
}

void Add_Box(Line_Kept& to, const Line_Kept& box) {
    if (!box.any) return;
    if (!to.any) {
        to.any = true;
        to.left = box.left;
        to.top = box.top;
        to.right = box.right;
        to.bottom = box.bottom;
        return;
    }
    to.left = std::min(to.left, box.left);
    to.top = std::min(to.top, box.top);
    to.right = std::max(to.right, box.right);
    to.bottom = std::max(to.bottom, box.bottom);
}

bool Boxes_Meet(const Line_Kept& a, const Line_Kept& b) {
    return a.any && b.any && a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

// Draws the lines of every layer in use, their markers and the selection; with `chosen`, only
// the lines it takes, each begun with the colour the line before it leaves (Cur_Line still walks
// every line). Without it, keeps each line's box and colour.
void Redraw_Layers(const Line_Choice* chosen = nullptr) {
    const std::int16_t start_layer = Cur_Layer;
    const int layers = Layers_Drawn();
    for (int layer = 1; layer <= layers; ++layer) {
        if (Item_Npts[layer][1] <= 1) continue;
        Cur_Layer = static_cast<std::int16_t>(layer);
        Draw_Colour = 9;
        Calib_Ruler();
        const int count = Lines_Drawn(layer);
        std::vector<Line_Kept>& boxes = kept_redraw.lines[layer];
        auto drawn = [&](int line) {
            return chosen == nullptr ||
                   Boxes_Meet(chosen->lines[layer][static_cast<std::size_t>(line - 1)], chosen->region);
        };
        if (chosen == nullptr) {
            boxes.assign(static_cast<std::size_t>(count), Line_Kept{});
            kept_redraw.first_colour[layer] = Draw_Colour;
            Take_Box();
        }
        for (int line = 1; line <= count; ++line) {
            Cur_Line = static_cast<std::int16_t>(line);
            if (!drawn(line)) continue;
            if (chosen != nullptr && line > 1) Draw_Colour = chosen->lines[layer][static_cast<std::size_t>(line - 2)].leaves;
            Redraw_One_Line();
            if (chosen == nullptr) {
                Line_Kept& box = boxes[static_cast<std::size_t>(line - 1)];
                Add_Box(box, Take_Box());
                box.leaves = Draw_Colour;
            }
        }
        if (Fabric_Mode == 0) {
            for (int line = 1; line <= count; ++line) {
                Cur_Line = static_cast<std::int16_t>(line);
                if (!drawn(line)) continue;
                Draw_Point_Markers(Marker_Rule::Normal);
                if (chosen == nullptr) Add_Box(boxes[static_cast<std::size_t>(line - 1)], Take_Box());
            }
        }
        if (Cmd_Name != "一括_赤色表示しない") {
            Cur_Layer = start_layer;
            Selection_Hilite();
        }
    }
    Cur_Layer = start_layer;
}

// Each part (group) of layer 1 in the next colour of the cycle 1..15.
void Redraw_Parts_View() {
    Cur_Layer = 1;
    const int count = Line_Count[1] < Line_Capacity ? Line_Count[1] : Line_Capacity;
    std::vector<float> groups;
    std::vector<std::vector<std::int16_t>> members;
    for (int line = 1; line <= count; ++line) {
        const float group = Line_Group[1][line];
        std::size_t g = 0;
        while (g < groups.size() && groups[g] != group) ++g;
        if (g == groups.size()) {
            groups.push_back(group);
            members.emplace_back();
        }
        const int kind = Line_Attr[1][line][2];
        if (kind != 7 && kind != 8) members[g].push_back(static_cast<std::int16_t>(line));
    }
    if (Canvas_Target != nullptr) Canvas_Target->Cls();
    Paper_Frame();
    for (std::size_t g = 0; g < groups.size(); ++g) {
        const auto colour = static_cast<std::int16_t>(g % 15 + 1);
        for (std::int16_t line : members[g]) {
            Cur_Line = line;
            Draw_Colour = colour;
            Draw_Line_Core();
        }
    }
    Fabric_Mode = 0;
}

void Five_Point_Path(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4) {
    Work_Count = 5;
    Work_X[1] = x1;
    Work_Y[1] = y1;
    Work_X[2] = x2;
    Work_Y[2] = y2;
    Work_X[3] = x3;
    Work_Y[3] = y3;
    Work_X[4] = x4;
    Work_Y[4] = y4;
    Work_X[5] = x1;
    Work_Y[5] = y1;
    Draw_Work_Poly();
}

void Draw_Print_Tiles() {
    if (Tile_Cols + Tile_Rows < 1) return;
    Pen_Width = 2;
    Canvas_Draw_Width();
    const int tiles = Tile_Cols * Tile_Rows;
    for (int t = 1; t <= tiles && t <= Poly_Capacity; ++t) {
        Geo_X1 = OffSeg_X2[t];
        Geo_Y1 = OffSeg_Y2[t];
        Geo_X2 = OffSeg_X3[t];
        Geo_Y2 = OffSeg_Y3[t];
        Draw_Colour = 11;
        Draw_Work_Rect();
    }
    Pen_Width = 1;
    Canvas_Draw_Width();
    for (int i = 1; i <= Tile_Sel_Count && i <= Tile_Sel_Capacity; ++i) {
        const int t = Tile_Sel[i];
        if (t < 1 || t > Poly_Capacity) continue;
        const float x1 = OffSeg_X2[t], y1 = OffSeg_Y2[t], x2 = OffSeg_X3[t], y2 = OffSeg_Y3[t];
        Draw_Colour = 14;
        Five_Point_Path(x1, y1, x2, y2, x1, y2, x2, y1);
    }
}

void Draw_Logo_Frames() {
    for (int k = 1; k <= Logo_Count && k <= Logo_Capacity; ++k) {
        Work_Count = 5;
        for (int p = 1; p <= 5; ++p) {
            Work_X[p] = Logo_X[k][p];
            Work_Y[p] = Logo_Y[k][p];
        }
        Draw_Colour = 13;
        Draw_Work_Poly();
    }
}

}  // namespace

namespace {

using Print = basic::Word_Print;

// Every entry of a line in the tables that its drawing reads. The points go into four prints of
// their own in turn (points 1, 5, 9 ... into the first), which are then taken into the line's:
// each print is a chain of multiplications, each waiting on the one before, and four chains run
// side by side. A point that differs changes its own print and so the line's. Every redraw and
// every step takes the print of every line.
std::uint64_t Line_Print(int layer, int line) {
    Print print;
    for (std::int16_t a : Line_Attr[layer][line]) print.Add(static_cast<std::uint16_t>(a));
    const int n = Line_Npts[layer][line];
    print.Add(static_cast<std::uint16_t>(n));
    const int points = n < 0 ? 0 : (n > Point_Capacity ? Point_Capacity : n);
    const float* xs = Line_X[layer][line];
    const float* ys = Line_Y[layer][line];
    auto point = [&](int p) {
        std::uint32_t x, y;
        std::memcpy(&x, xs + p, sizeof x);
        std::memcpy(&y, ys + p, sizeof y);
        return static_cast<std::uint64_t>(x) << 32 | y;
    };
    constexpr int Lanes = 4;
    Print lanes[Lanes];
    int p = 1;
    for (; p + Lanes - 1 <= points; p += Lanes)
        for (int j = 0; j < Lanes; ++j) lanes[j].Add(point(p + j));
    for (int j = 0; p <= points; ++p, ++j) lanes[j].Add(point(p));
    for (const Print& lane : lanes) print.Add(lane.Value());
    print.Add_Bits(Line_Group[layer][line]);
    print.Add_Text(Line_Name[layer][line]);
    return print.Value();
}

// Everything besides the lines and the selection that the redraw's pixels follow: the canvas,
// its scale and pen, the view, the display modes and palette, the layers in use, the print
// pages and logo frames.
std::uint64_t View_Print() {
    Print print;
    print.Add(reinterpret_cast<std::uintptr_t>(Canvas_Target));
    const platform::Drawing_Surface::Pixel_Map map = Canvas_Target->Pixel_Mapping();
    for (double v : {map.x_origin, map.x_basis, map.x_extent, map.y_origin, map.y_basis, map.y_extent})
        print.Add_Bits(v);
    print.Add(static_cast<std::uint64_t>(Canvas_Target->Pixel_Width()) << 32 |
              static_cast<std::uint32_t>(Canvas_Target->Pixel_Height()));
    for (long v : {static_cast<long>(Canvas_Target->DrawMode()), static_cast<long>(Canvas_Target->DrawWidth()),
                   static_cast<long>(Canvas_Target->DrawStyle()), static_cast<long>(Canvas_Target->FillStyle()),
                   Canvas_Target->FillColor(), Canvas_Target->Surface_ForeColor(), Canvas_Target->Surface_BackColor(),
                   static_cast<long>(Canvas_Target->FontTransparent()),
                   static_cast<long>(Canvas_Target->Picture().Empty())})
        print.Add(static_cast<std::uint64_t>(v));
    for (float v : {View_Scale, View_OffX, View_OffY}) print.Add_Bits(v);
    print.Add_Text(Colour_Mode);
    for (int v : {int{Fabric_Mode}, int{Parts_View}, int{Layer_Count}, int{Work_Colour}, int{Base_Colour},
                  static_cast<int>(Cmd_Name == "一括_赤色表示しない")})
        print.Add(static_cast<std::uint32_t>(v));
    for (int layer = 0; layer < Layer_Capacity; ++layer) print.Add(Item_Npts[layer][1] > 1);
    for (int i = 0; i < Palette_Size; ++i) print.Add(static_cast<std::uint64_t>(Palette_Colour(i)));
    print.Add(static_cast<std::uint32_t>(Tile_Cols) << 16 | static_cast<std::uint16_t>(Tile_Rows));
    for (int t = 1; t <= Tile_Cols * Tile_Rows && t <= Poly_Capacity; ++t)
        for (float v : {OffSeg_X2[t], OffSeg_Y2[t], OffSeg_X3[t], OffSeg_Y3[t]}) print.Add_Bits(v);
    print.Add(static_cast<std::uint16_t>(Tile_Sel_Count));
    for (int i = 1; i <= Tile_Sel_Count && i <= Tile_Sel_Capacity; ++i) print.Add(static_cast<std::uint16_t>(Tile_Sel[i]));
    print.Add(static_cast<std::uint16_t>(Logo_Count));
    for (int k = 1; k <= Logo_Count && k <= Logo_Capacity; ++k)
        for (int p = 1; p <= 5; ++p) {
            print.Add_Bits(Logo_X[k][p]);
            print.Add_Bits(Logo_Y[k][p]);
        }
    return print.Value();
}

// The selection the redraw highlights.
std::uint64_t Selection_Print() {
    Print print;
    print.Add(static_cast<std::uint16_t>(Sel_Count));
    for (int i = 1; i <= Sel_Count && i <= Line_Capacity; ++i) print.Add(static_cast<std::uint16_t>(Sel_List[i]));
    return print.Value();
}

// The boxes of the line highlights drawn on the canvas since the last full redraw, other than
// the redraws' own: a command's picks shown, which no table tells. Past a few, one box holds
// them all.
std::vector<platform::Drawing_Surface::Pixel_Box> hilites_shown;
constexpr std::size_t Hilite_Boxes_Kept = 32;
bool redrawing = false;   // inside Draw_Everything

// The whole drawing, as far as the canvas lets it be drawn; with `chosen`, of the lines only
// those marked.
void Draw_Everything(const Line_Choice* chosen) {
    const bool outer = !redrawing;
    redrawing = true;
    struct Redraw_Ends {
        bool outer;
        ~Redraw_Ends() {
            if (outer) redrawing = false;
        }
    } ends{outer};
    if (chosen == nullptr) hilites_shown.clear();
    Offset_W = 3500;
    Arrow_Angle = 15;
    if (Canvas_Target != nullptr) {
        Canvas_Target->Cls();
        if (chosen == nullptr) Canvas_Cleared();
    }
    Paper_Frame();
    if (Parts_View != 0) {
        Redraw_Parts_View();
    } else {
        Redraw_Layers(chosen);
        Draw_Colour = 0;
    }
    Draw_Print_Tiles();
    Draw_Logo_Frames();
}

// A region larger than this share of the canvas is drawn whole.
constexpr double Largest_Region = 0.5;

// The canvas shows the drawing whatever output ran before the redraw: a print leaves
// Draw_Target naming the printer until its caller clears it, and no curve is drawn on the canvas
// while it does. The screen's redraws draw for the screen and give the register back.
class Screen_Target {
public:
    Screen_Target() : printing_(Draw_Target == Printer_Target) {
        if (printing_) Draw_Target.clear();
    }
    ~Screen_Target() {
        if (printing_) Draw_Target = Printer_Target;
    }
    Screen_Target(const Screen_Target&) = delete;
    Screen_Target& operator=(const Screen_Target&) = delete;

private:
    static constexpr const char* Printer_Target = "プリンター";
    bool printing_;
};

}  // namespace

namespace {

// Whether the boxes the last full redraw kept still tell where each line lies on the canvas: a
// redraw was kept, no parts view is shown, and the canvas, the view and the display settings
// are the redraw's.
bool Kept_Tells_Lines() {
    return kept_redraw.valid && Canvas_Target != nullptr && Parts_View == 0 && View_Print() == kept_redraw.view;
}

// Every line of the layers in use as the full redraw would draw it now, after the repairs the
// full redraw makes: a line whose entries are the kept redraw's keeps its box and colour, the
// others are measured (nothing drawn). The boxes where the lines that differ lay then and lie
// now go to `changed`. Takes the boxes the canvas gathered; writes Cur_Line, Draw_Colour.
void Lines_Now(std::vector<Line_Kept> (&now)[Layer_Capacity], std::vector<Line_Kept>& changed) {
    const std::int16_t start_layer = Cur_Layer;
    const int layers = Layers_Drawn();
    auto in_use = [&](int layer) { return layer <= layers && Item_Npts[layer][1] > 1; };
    // The tables as the full redraw leaves them, lines drawn or not.
    const bool fabric = Colour_Mode == "生地区分";
    for (int layer = 1; layer <= layers; ++layer) {
        if (!in_use(layer)) continue;
        Cur_Layer = static_cast<std::int16_t>(layer);
        for (int line = 1; line <= Lines_Drawn(layer); ++line) {
            Cur_Line = static_cast<std::int16_t>(line);
            Repair_Current_Line(fabric);
        }
    }
    Offset_W = 3500;
    Arrow_Angle = 15;
    Canvas_Target->Measure_Only(true);
    Take_Box();
    for (int layer = 1; layer <= layers; ++layer) {
        if (!in_use(layer)) continue;
        // The lines before the first difference and after the last keep their boxes.
        const std::vector<Line_Kept>& before = kept_redraw.lines[layer];
        std::vector<Line_Kept>& after = now[layer];
        after.assign(static_cast<std::size_t>(Lines_Drawn(layer)), Line_Kept{});
        for (std::size_t i = 0; i < after.size(); ++i) after[i].print = Line_Print(layer, static_cast<int>(i) + 1);
        const std::size_t common = std::min(before.size(), after.size());
        std::size_t head = 0, tail = 0;
        while (head < common && after[head].print == before[head].print) {
            after[head] = before[head];
            ++head;
        }
        while (tail < common - head && after[after.size() - 1 - tail].print == before[before.size() - 1 - tail].print) {
            after[after.size() - 1 - tail] = before[before.size() - 1 - tail];
            ++tail;
        }
        for (std::size_t i = head; i + tail < before.size(); ++i) changed.push_back(before[i]);
        Cur_Layer = static_cast<std::int16_t>(layer);
        for (std::size_t i = head; i + tail < after.size(); ++i) {
            Cur_Line = static_cast<std::int16_t>(i + 1);
            Draw_Colour = i > 0 ? after[i - 1].leaves : kept_redraw.first_colour[layer];
            Redraw_One_Line();
            after[i].leaves = Draw_Colour;
            if (Fabric_Mode == 0) Draw_Point_Markers(Marker_Rule::Normal);
            Add_Box(after[i], Take_Box());
            changed.push_back(after[i]);
        }
        // A fabric frame kept in its place is drawn anew where the line before it now leaves
        // another colour than the one before it did then.
        for (std::size_t i = 0; i < after.size(); ++i) {
            if (i >= head && i + tail < after.size()) continue;
            const std::size_t was = i < head ? i : i + before.size() - after.size();
            const std::int16_t enters = i > 0 ? after[i - 1].leaves : kept_redraw.first_colour[layer];
            const std::int16_t entered = was > 0 ? before[was - 1].leaves : kept_redraw.first_colour[layer];
            if (enters != entered && Line_Attr[layer][i + 1][2] == 11) changed.push_back(after[i]);
        }
    }
    Canvas_Target->Measure_Only(false);
    Cur_Layer = start_layer;
}

// The table of every line as a redraw of what changed finds it, kept from one such redraw to the
// next (emptied for each): made anew, its 100 KB for a full layer came from pages the heap had
// given back, a page fault each.
std::vector<Line_Kept> (&Lines_Now_Table())[Layer_Capacity] {
    static std::vector<Line_Kept> now[Layer_Capacity];
    for (auto& lines : now) lines.clear();
    return now;
}

// Draws the whole drawing again inside each region only, the lines chosen by `now`.
void Draw_Regions(const std::vector<platform::Drawing_Surface::Pixel_Box>& regions,
                  const std::vector<Line_Kept> (&now)[Layer_Capacity]) {
    for (const auto& r : regions) {
        const Line_Kept region{0, true, r.left, r.top, r.right, r.bottom};
        const Line_Choice chosen{now, region};
        Canvas_Target->Draw_Only_In(r.left, r.top, r.right, r.bottom);
        Draw_Everything(&chosen);
    }
    Canvas_Target->Draw_Everywhere();
}

// The registers a running command carries from one event to the next that drawing lines
// writes, kept around a redraw of a region that no command asked for.
class Command_Registers_Kept {
public:
    Command_Registers_Kept() = default;
    ~Command_Registers_Kept() {
        Cur_Layer = layer_;
        Cur_Line = line_;
        Ref_Line = ref_line_;
        Geo_X0 = geo_x0_;
        Geo_Y0 = geo_y0_;
        Base_X = base_x_;
        Idx_Line = idx_line_;
        Marker_X = marker_x_;
        Marker_Y = marker_y_;
        Radius = radius_;
        Offset_W = offset_w_;
        Arrow_Angle = arrow_angle_;
        Pen_Width = pen_width_;
        Saved_Colour = saved_colour_;
    }
    Command_Registers_Kept(const Command_Registers_Kept&) = delete;
    Command_Registers_Kept& operator=(const Command_Registers_Kept&) = delete;

private:
    std::int16_t layer_ = Cur_Layer, line_ = Cur_Line, ref_line_ = Ref_Line;
    float geo_x0_ = Geo_X0, geo_y0_ = Geo_Y0, base_x_ = Base_X;
    std::int16_t idx_line_ = Idx_Line;
    float marker_x_ = Marker_X, marker_y_ = Marker_Y, radius_ = Radius;
    float offset_w_ = Offset_W, arrow_angle_ = Arrow_Angle;
    std::int16_t pen_width_ = Pen_Width, saved_colour_ = Saved_Colour;
};

}  // namespace

namespace {

// A command's end whose redraw was left to the step that follows it (Command_End_Deferred): the
// boxes it took from the canvas, drawn on before it, and those it would have redrawn.
struct Command_End_Left {
    int deferring = 0;   // guards alive
    bool left = false;
    std::vector<platform::Drawing_Surface::Pixel_Box> since, under;
};
Command_End_Left command_end;

// The boxes of a command's end left to this redraw join what was drawn on the canvas since the
// last one.
void Take_Command_End() {
    if (!command_end.left) return;
    command_end.left = false;
    if (Canvas_Target != nullptr) {
        for (const auto& box : command_end.since) Canvas_Target->Add_Drawn_Box(box);
        for (const auto& box : command_end.under) Canvas_Target->Add_Drawn_Box(box);
    }
    command_end.since.clear();
    command_end.under.clear();
}

}  // namespace

void Redraw_All() {
    const Screen_Target screen;
    // Everything is drawn: a command's end left to this redraw is in it.
    command_end.left = false;
    command_end.since.clear();
    command_end.under.clear();
    kept_redraw.valid = false;
    for (auto& lines : kept_redraw.lines) lines.clear();
    Draw_Everything(nullptr);
    if (Parts_View == 0) Cursor_Default();
    if (Canvas_Target == nullptr || Parts_View != 0) return;
    const int layers = Layers_Drawn();
    for (int layer = 1; layer <= layers; ++layer) {
        std::vector<Line_Kept>& boxes = kept_redraw.lines[layer];
        for (std::size_t i = 0; i < boxes.size(); ++i)
            boxes[i].print = Line_Print(layer, static_cast<int>(i) + 1);
    }
    kept_redraw.view = View_Print();
    kept_redraw.selection = Selection_Print();
    kept_redraw.valid = true;
    Take_Box();
}

bool Redraw_Changed() {
    const Screen_Target screen;
    // A false answer has the caller redraw all, which takes in a command's end left to it too.
    Take_Command_End();
    if (!Kept_Tells_Lines() || Sel_Count != 0 || Selection_Print() != kept_redraw.selection) return false;
    // The regions: what was drawn on the canvas since the last redraw, and where the lines that
    // differ from that redraw's lay then and lie now.
    std::vector<Line_Kept> changed;
    for (const auto& box : Canvas_Target->Take_Drawn_Boxes())
        changed.push_back(Line_Kept{0, true, box.left, box.top, box.right, box.bottom});
    std::vector<Line_Kept>(&now)[Layer_Capacity] = Lines_Now_Table();
    Lines_Now(now, changed);
    // The canvas joins boxes that lie close.
    for (const Line_Kept& box : changed)
        if (box.any) Canvas_Target->Add_Drawn_Box({box.left, box.top, box.right, box.bottom});
    std::vector<platform::Drawing_Surface::Pixel_Box> regions = Canvas_Target->Take_Drawn_Boxes();
    double area = 0;
    for (const auto& r : regions) area += static_cast<double>(r.right - r.left + 1) * (r.bottom - r.top + 1);
    if (area > Largest_Region * Canvas_Target->Pixel_Width() * Canvas_Target->Pixel_Height()) return false;
    // Nothing changed: the redraw's globals are still left as a redraw leaves them.
    if (regions.empty()) regions.push_back({0, 0, 0, 0});
    Draw_Regions(regions, now);
    Cursor_Default();
    for (int layer = 0; layer < Layer_Capacity; ++layer) kept_redraw.lines[layer].swap(now[layer]);
    Take_Box();
    return true;
}

namespace {

// The pixels in `under` and where the lines that differ from the last full redraw's lay then
// and lie now redrawn from the tables, where that redraw's boxes tell which lines meet them:
// there the canvas shows what a full redraw shows. False where the boxes cannot tell (nothing
// is drawn). `since`: the boxes the canvas had gathered before. Draw_Colour and the work
// polyline are left to the redraw's.
bool Redraw_In(const std::vector<platform::Drawing_Surface::Pixel_Box>& since,
               std::vector<platform::Drawing_Surface::Pixel_Box> under) {
    const bool told = Kept_Tells_Lines();
    if (told) {
        const Command_Registers_Kept kept;
        std::vector<Line_Kept>(&now)[Layer_Capacity] = Lines_Now_Table();
        std::vector<Line_Kept> changed;
        Lines_Now(now, changed);
        // The canvas joins boxes that lie close.
        for (const Line_Kept& box : changed)
            if (box.any) Canvas_Target->Add_Drawn_Box({box.left, box.top, box.right, box.bottom});
        for (const auto& box : under) Canvas_Target->Add_Drawn_Box(box);
        under = Canvas_Target->Take_Drawn_Boxes();
        Draw_Regions(under, now);
        Take_Box();
    }
    // Where the canvas differs from the kept redraw's stays known to the next redraw of what
    // changed: what was drawn before, and these pixels, which show the lines as they are now.
    for (const auto& box : since) Canvas_Target->Add_Drawn_Box(box);
    for (const auto& box : under) Canvas_Target->Add_Drawn_Box(box);
    return told;
}

}  // namespace

void Hilite_Drawn(const std::function<void()>& draw) {
    if (Canvas_Target == nullptr || redrawing) {
        draw();
        return;
    }
    const std::vector<platform::Drawing_Surface::Pixel_Box> since = Canvas_Target->Take_Drawn_Boxes();
    draw();
    for (const auto& box : Canvas_Target->Take_Drawn_Boxes()) {
        hilites_shown.push_back(box);
        Canvas_Target->Add_Drawn_Box(box);
    }
    for (const auto& box : since) Canvas_Target->Add_Drawn_Box(box);
    if (hilites_shown.size() > Hilite_Boxes_Kept) {
        platform::Drawing_Surface::Pixel_Box all = hilites_shown.front();
        for (const auto& box : hilites_shown) {
            all.left = std::min(all.left, box.left);
            all.top = std::min(all.top, box.top);
            all.right = std::max(all.right, box.right);
            all.bottom = std::max(all.bottom, box.bottom);
        }
        hilites_shown.assign(1, all);
    }
}

void Command_End_Redraw(const Band_Segment* band) {
    const Screen_Target screen;
    if (Canvas_Target == nullptr) {
        Draw_Ref_Frame();
        Draw_Colour = Frame_Colour;
        return;
    }
    const std::vector<platform::Drawing_Surface::Pixel_Box> since = Canvas_Target->Take_Drawn_Boxes();
    std::vector<platform::Drawing_Surface::Pixel_Box> under = std::move(hilites_shown);
    hilites_shown.clear();
    if (band != nullptr) {
        // Only measured, in any palette colour.
        Draw_Colour = 0;
        Work_Count = 2;
        Work_X[1] = band->x1;
        Work_Y[1] = band->y1;
        Work_X[2] = band->x2;
        Work_Y[2] = band->y2;
        Canvas_Target->Measure_Only(true);
        Draw_Work_Poly();
        Canvas_Target->Measure_Only(false);
    }
    // The frame drawn: where the boxes cannot tell, it stays over what is there.
    Draw_Ref_Frame();
    Draw_Colour = Frame_Colour;
    Draw_Work_Poly();
    for (const auto& box : Canvas_Target->Take_Drawn_Boxes()) under.push_back(box);
    if (command_end.deferring > 0) {
        // The step's redraw draws these pixels with the lines as the step leaves them.
        command_end.since.insert(command_end.since.end(), since.begin(), since.end());
        command_end.under.insert(command_end.under.end(), under.begin(), under.end());
        command_end.left = true;
        return;
    }
    if (Redraw_In(since, std::move(under))) {
        Draw_Ref_Frame();
        Draw_Colour = Frame_Colour;
    }
}

Command_End_Deferred::Command_End_Deferred() { ++command_end.deferring; }

Command_End_Deferred::~Command_End_Deferred() {
    if (--command_end.deferring > 0 || !command_end.left) return;
    // No step redrew: the command's end is redrawn as it would have been, and what was drawn on
    // the canvas since stays known to the next redraw.
    command_end.left = false;
    const std::vector<platform::Drawing_Surface::Pixel_Box> since = std::move(command_end.since);
    std::vector<platform::Drawing_Surface::Pixel_Box> under = std::move(command_end.under);
    command_end.since.clear();
    command_end.under.clear();
    if (Canvas_Target == nullptr) return;
    try {
        const Screen_Target screen;
        const std::vector<platform::Drawing_Surface::Pixel_Box> after = Canvas_Target->Take_Drawn_Boxes();
        if (Redraw_In(since, std::move(under))) {
            Draw_Ref_Frame();
            Draw_Colour = Frame_Colour;
        }
        for (const auto& box : after) Canvas_Target->Add_Drawn_Box(box);
    } catch (...) {
        // A redraw that failed must not escape a destructor; the next redraw draws the canvas.
    }
}

void Selection_Hilite() {
    // The registers of a piece that follows the mouse name the layer-1 slots it would take, not
    // lines of the drawing.
    if (Piece_Holds_Selection()) return;
    for (int i = 1; i <= Sel_Count && i <= Line_Capacity; ++i) {
        Cur_Line = Sel_List[i];
        Draw_Line_Hilite();
    }
}

void Disp_Work_Lines() {
    for (int i = 1; i <= Sel_Count && i <= Line_Capacity; ++i) {
        const int n = Aux_Count[i] < 0 ? 0 : (Aux_Count[i] > Poly_Capacity ? Poly_Capacity : Aux_Count[i]);
        if (Piece_Attr[i][3] == 0) {
            Work_Count = static_cast<std::int16_t>(n < Point_Capacity ? n : Point_Capacity);
            for (int p = 1; p <= Work_Count; ++p) {
                Work_X[p] = Aux_X[i][p];
                Work_Y[p] = Aux_Y[i][p];
            }
            Draw_Work_Poly();
            continue;
        }
        if (n < 2) continue;
        const int ctrl_n = n < Ctrl_Capacity ? n : Ctrl_Capacity + 1;
        for (int p = 1; p <= ctrl_n; ++p) {
            Ctrl_X[p - 1] = Aux_X[i][p];
            Ctrl_Y[p - 1] = Aux_Y[i][p];
        }
        // Points closer than 200 units to their predecessor would make needless short spans.
        Curve_Count = 0;
        for (int p = 2; p <= n; ++p) {
            ++Curve_Count;
            Curve_X[Curve_Count] = Aux_X[i][p];
            Curve_Y[Curve_Count] = Aux_Y[i][p];
        }
        int last = 1;
        for (int k = 2; k <= Curve_Count && last < Ctrl_Capacity; ++k) {
            const double d = std::hypot(Curve_X[k] - Curve_X[k - 1], Curve_Y[k] - Curve_Y[k - 1]);
            if (d > 200) {
                ++last;
                Ctrl_X[last] = Curve_X[k];
                Ctrl_Y[last] = Curve_Y[k];
            }
        }
        const int at_least = n - 1 < 2 ? n - 1 : 2;
        Ctrl_Count = static_cast<std::int16_t>(last < at_least ? at_least : last);
        Curve_Len_Req = 0;
        Spline_Curve();
    }
}

namespace {

bool Listed(int line, int& at) {
    for (int i = Sel_Count; i >= 1; --i) {
        if (Sel_List[i] == line) {
            at = i;
            return true;
        }
    }
    return false;
}

bool Inside_Box(int layer, int line) {
    const int n = Line_Npts[layer][line] > Point_Capacity ? Point_Capacity : Line_Npts[layer][line];
    if (n < 1) return false;
    for (int p = 1; p <= n; ++p) {
        const float x = Line_X[layer][line][p], y = Line_Y[layer][line][p];
        if (x < Geo_X1 || x > Geo_X2 || y < Geo_Y1 || y > Geo_Y2) return false;
    }
    return true;
}

bool Touches_Box(int layer, int line) {
    const auto& attr = Line_Attr[layer][line];
    if (attr[2] == 7 || attr[2] == 8) return false;
    const int n = Line_Npts[layer][line] > Point_Capacity ? Point_Capacity : Line_Npts[layer][line];
    const float* xs = Line_X[layer][line];
    const float* ys = Line_Y[layer][line];
    int count = n;
    if (attr[3] != 0 && n >= 2) {
        Spline_Of_Points(xs, ys, n);
        xs = Curve_X;
        ys = Curve_Y;
        count = Curve_Count > Poly_Capacity ? Poly_Capacity : Curve_Count;
    }
    for (int p = 1; p < count; ++p) {
        Cur_Seg = static_cast<std::int16_t>(p);
        Box_X1 = xs[p];
        Box_Y1 = ys[p];
        Box_X2 = xs[p + 1];
        Box_Y2 = ys[p + 1];
        Work_Flag = 0;
        Clip_Outcode2();
        if (Work_Flag == 1) return true;
    }
    return false;
}

}  // namespace

void Disp_Import_Sel() {
    if (Mode_Name == "他図取り込み") Cur_Layer = 2;
    if (Cur_Layer < 0 || Cur_Layer >= Layer_Capacity) return;
    const int layer = Cur_Layer;
    const std::int16_t filter = Draw_Colour;
    if (filter < 0) return;
    const int count = Line_Count[layer] < Line_Capacity ? Line_Count[layer] : Line_Capacity;
    for (int line = 1; line <= count; ++line) {
        if (filter != 0 && Line_Attr[layer][line][0] != filter) continue;
        bool taken = false;
        if (Sel_Method == 1) taken = Inside_Box(layer, line);
        if (Sel_Method == 2) taken = Touches_Box(layer, line);
        if (!taken) continue;
        int at = 0;
        if (Listed(line, at)) {
            Cur_Line = static_cast<std::int16_t>(line);
            Erase_Line();
            Draw_Line();
            for (int i = at; i < Sel_Count; ++i) Sel_List[i] = Sel_List[i + 1];
            --Sel_Count;
        } else if (Sel_Count < Line_Capacity) {
            ++Sel_Count;
            Sel_List[Sel_Count] = static_cast<std::int16_t>(line);
        }
    }
}
