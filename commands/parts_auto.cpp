// Automatic part making and the capture frame of the batch menu.
//
// The automatic part making grows each part from a cloud of points: a line joins when one of
// its points lies closer than 2 cm to a point of the cloud. The cloud keeps every point that
// joined (up to the whole layer, 3,000 lines of 33 points); a grid of 2 cm cells finds the
// cloud points near a point, so a test costs the points of nine cells instead of the cloud.
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "app/tool_state.h"
#include "app/undo_steps.h"
#include "commands/groups.h"
#include "commands/line_append.h"
#include "commands/line_edit.h"
#include "core/basic/basic.h"
#include "core/geometry/picking.h"
#include "core/model/extents.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "core/model/unique_id.h"
#include "render/canvas.h"
#include "render/draw_state.h"
#include "render/line_render.h"

namespace {

constexpr int Part_Limit = 200;
constexpr int Grow_Passes = 4;
// A line joins a part when one of its points is closer than this to the cloud (2 cm).
constexpr float Join_Reach = 20000;
// The part rectangle: the cloud's extent widened by 3 cm on every side.
constexpr float Part_Margin = 30000;
constexpr float Marker_Radius = 8;
constexpr std::int16_t Marker_Colour = 13;
constexpr std::int16_t Part_Rect_Colour = 14;
constexpr std::int16_t Part_Rect_Final_Colour = 3;
// The capture frame lies 2.5 cm outside the part, in the cutter colour, which earlier
// frames of the part give up for grey.
constexpr float Frame_Margin = 25000;
constexpr std::int16_t Cutter_Colour = 14;
constexpr std::int16_t Old_Frame_Colour = 8;
constexpr std::int16_t Frame_Attr[7] = {14, 0, 0, 0, 3, 1, 2};
const std::string Auto_Class = "15";

int Line_Total(int layer) { return Line_Count[layer] < Line_Capacity ? Line_Count[layer] : Line_Capacity; }

struct Rect {
    float x1, y1, x2, y2;
};

// The point cloud of the part being built, bucketed by cells of Join_Reach.
class Point_Cloud {
public:
    void Reset() {
        cells_.clear();
        size_ = 0;
        box_ = {};
    }
    void Add(float x, float y) {
        cells_[Key(Cell(x), Cell(y))].push_back({x, y});
        box_.Add(x, y);
        ++size_;
    }
    // A cloud point lies closer than Join_Reach to (x, y).
    bool Near(float x, float y) const {
        const long cx = Cell(x), cy = Cell(y);
        for (long i = cx - 1; i <= cx + 1; ++i)
            for (long j = cy - 1; j <= cy + 1; ++j) {
                const auto it = cells_.find(Key(i, j));
                if (it == cells_.end()) continue;
                for (const auto& p : it->second)
                    if (std::hypot(p.first - x, p.second - y) < Join_Reach) return true;
            }
        return false;
    }
    long Size() const { return size_; }
    const Extents& Box() const { return box_; }

private:
    static long Cell(float v) { return static_cast<long>(std::floor(v / Join_Reach)); }
    static long long Key(long i, long j) { return (static_cast<long long>(i) << 32) ^ (j & 0xffffffffLL); }
    std::unordered_map<long long, std::vector<std::pair<float, float>>> cells_;
    long size_ = 0;
    Extents box_;
};

void Mark_Point(float x, float y) {
    Marker_X = x;
    Marker_Y = y;
    Radius = Marker_Radius;
    Draw_Colour = Marker_Colour;
    Draw_Marker();
}

void Draw_Rect(const Rect& r, std::int16_t colour) {
    Geo_X1 = r.x1;
    Geo_Y1 = r.y1;
    Geo_X2 = r.x2;
    Geo_Y2 = r.y2;
    Draw_Colour = colour;
    Draw_Work_Rect();
}

// Extent of each line of layer 1 (the points do not move while parts are made): a line whose
// extent stays 2 cm or more away from the cloud's extent cannot join, whatever its points.
std::vector<Extents> Line_Boxes() {
    std::vector<Extents> boxes(Line_Total(1) + 1);
    for (int line = 1; line <= Line_Total(1); ++line)
        for (int k = 1; k <= Line_Npts[1][line]; ++k) boxes[line].Add(Line_X[1][line][k], Line_Y[1][line][k]);
    return boxes;
}

bool Boxes_Apart(const Extents& a, const Extents& b) {
    return a.max_x + Join_Reach <= b.min_x || b.max_x + Join_Reach <= a.min_x || a.max_y + Join_Reach <= b.min_y ||
           b.max_y + Join_Reach <= a.min_y;
}

bool Line_Near_Cloud(int line, const Point_Cloud& cloud) {
    for (int k = 1; k <= Line_Npts[1][line]; ++k)
        if (cloud.Near(Line_X[1][line][k], Line_Y[1][line][k])) return true;
    return false;
}

bool Line_Inside(int line, const Rect& r) {
    for (int k = 1; k <= Line_Npts[1][line]; ++k) {
        const float x = Line_X[1][line][k], y = Line_Y[1][line][k];
        if (x < r.x1 || x > r.x2 || y < r.y1 || y > r.y2) return false;
    }
    return true;
}

// The ungrouped lines near the cloud join group g, in slot order, each extending the cloud
// for the lines tested after it.
void Grow_Part(Point_Cloud& cloud, float g, const std::vector<Extents>& boxes) {
    for (int pass = 1; pass <= Grow_Passes; ++pass)
        for (int line = 1; line <= Line_Total(1); ++line) {
            if (Line_Group[1][line] != 0 || cloud.Size() == 0) continue;
            if (Boxes_Apart(boxes[line], cloud.Box()) || !Line_Near_Cloud(line, cloud)) continue;
            Line_Group[1][line] = g;
            const int n = Line_Npts[1][line];
            for (int k = 1; k <= n; ++k) cloud.Add(Line_X[1][line][k], Line_Y[1][line][k]);
            Mark_Point(Line_X[1][line][1], Line_Y[1][line][1]);
            Mark_Point(Line_X[1][line][n], Line_Y[1][line][n]);
        }
}

// The cloud restarts at point 1 of the first ungrouped line; empty when every line has a part.
void Seed_Cloud(Point_Cloud& cloud) {
    cloud.Reset();
    for (int line = 1; line <= Line_Total(1); ++line)
        if (Line_Group[1][line] == 0 && Line_Npts[1][line] >= 1) {
            cloud.Add(Line_X[1][line][1], Line_Y[1][line][1]);
            return;
        }
}

void Swap_Lines(int a, int b) {
    Copy_Line(1, a, Scratch_Line.layer, Scratch_Line.slot);
    Copy_Line(1, b, 1, a);
    Copy_Line(Scratch_Line.layer, Scratch_Line.slot, 1, b);
}

}  // namespace

void Lines_Sort_By_X() {
    const int n = Line_Total(1);
    for (int i = 1; i <= n - 1; ++i)
        for (int j = i + 1; j <= n; ++j)
            if (Line_X[1][i][1] > Line_X[1][j][1]) Swap_Lines(i, j);
    Click_Step = static_cast<std::int16_t>(n);
}

void Parts_Auto_Group() {
    Lines_Sort_By_X();
    Cur_Layer = 1;
    Cmd_Name = "Grup色分け表示";
    Group_Colour_Display();
    Cursor_Wait();
    for (int line = 1; line <= Line_Total(1); ++line) Line_Group[1][line] = 0;

    const std::vector<Extents> boxes = Line_Boxes();
    Point_Cloud cloud;
    Seed_Cloud(cloud);
    std::vector<Rect> rects;
    for (int part = 1; part <= Part_Limit; ++part) {
        New_Unique_Id();
        const float g = basic::Val_Single(Group_Id + Auto_Class);
        Grow_Part(cloud, g, boxes);
        if (cloud.Size() <= 1) break;
        const Extents& box = cloud.Box();
        const Rect r{box.min_x - Part_Margin, box.min_y - Part_Margin, box.max_x + Part_Margin, box.max_y + Part_Margin};
        Draw_Rect(r, Part_Rect_Colour);
        rects.push_back(r);
        for (int line = 1; line <= Line_Total(1); ++line)
            if (Line_Inside(line, r)) Line_Group[1][line] = g;
        Seed_Cloud(cloud);
    }

    Cursor_Default();
    Canvas_Fill_Clear();
    Cmd_Name = "Grup色分け表示";
    Group_Colour_Display();
    Canvas_Fill_Solid();
    for (const Rect& r : rects) Draw_Rect(r, Part_Rect_Final_Colour);
    Click_Step = static_cast<std::int16_t>(rects.size());
}

void Batch_Part_Capture() {
    Pick_Line2();
    if (Cur_Line < 1) return;
    Group_Value = Line_Group[Cur_Layer][Cur_Line];
    Group_Select();
    if (Sel_Count == 0) return;
    // A full layer has no room for the frame: the part stays as it is.
    if (!Layer_Has_Room(Cur_Layer, 1)) return;
    const int layer = Cur_Layer;
    Undo_Push();
    for (int i = 1; i <= Sel_Count; ++i) {
        std::int16_t& colour = Line_Attr[layer][Sel_List[i]][0];
        if (colour == Cutter_Colour) colour = Old_Frame_Colour;
    }
    Selection_BBox2();
    const float x1 = Box_X1 - Frame_Margin, y1 = Box_Y1 - Frame_Margin;
    const float x2 = Box_X2 + Frame_Margin, y2 = Box_Y2 + Frame_Margin;
    const float xs[6] = {0, x1, x1, x2, x2, x1};
    const float ys[6] = {0, y1, y2, y2, y1, y1};
    Line_Append(layer, xs, ys, 5);
    for (int slot = 0; slot < 7; ++slot) Line_Attr[layer][Cur_Line][slot] = Frame_Attr[slot];
    Line_Group[layer][Cur_Line] = Group_Value;
    Line_Name[layer][Cur_Line] = std::string(Line_Name_Width, ' ');
    Sel_List[++Sel_Count] = Cur_Line;
    Disp_Sel();
    Draw_Rect({x1, y1, x2, y2}, Part_Rect_Colour);
    Undo_Push();
}
