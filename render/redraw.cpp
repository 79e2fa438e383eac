// The full redraw, the auxiliary polylines of a running command and the box selection toggle.
#include <cmath>
#include <vector>

#include "app/tool_state.h"
#include "core/basic/basic.h"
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

void Paper_Frame() {
    Draw_Ref_Frame();
    Draw_Colour = 9;
    Draw_Work_Poly();
}

// One line of the full redraw, on layer Cur_Layer, repairing what the redraw repairs.
void Redraw_One_Line() {
    auto& attr = Line_Attr[Cur_Layer][Cur_Line];
    if (attr[2] == 11) Disp_Line_K11();
    const bool fabric = Colour_Mode == "生地区分";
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
    Draw_Colour = colour;
    const int kind = attr[2];
    if (kind == 98 || kind == 99) {
        const int n = Current_Npts();
        const bool upright = n >= 1 && Line_X[Cur_Layer][Cur_Line][n] == Line_X[Cur_Layer][Cur_Line][1];
        if (!upright) {
            attr[2] = 0;
            Line_Name[Cur_Layer][Cur_Line] = basic::Space(Line_Name_Width);
        } else {
            Ref_Line = Cur_Line;
            if (kind == 98) {
                VText_Render();
            } else {
                Draw_Colour = attr[0];
                Draw_Text_Elem();
            }
            return;
        }
    }
    Draw_Line_Body(Body_Variant::Redraw);
}

void Redraw_Layers() {
    const std::int16_t start_layer = Cur_Layer;
    const int layers = Layer_Count < Layer_Capacity ? Layer_Count : Layer_Capacity - 1;
    for (int layer = 1; layer <= layers; ++layer) {
        if (Item_Npts[layer][1] <= 1) continue;
        Cur_Layer = static_cast<std::int16_t>(layer);
        Draw_Colour = 9;
        Calib_Ruler();
        const int count = Line_Count[layer] < Line_Capacity ? Line_Count[layer] : Line_Capacity;
        for (int line = 1; line <= count; ++line) {
            Cur_Line = static_cast<std::int16_t>(line);
            Redraw_One_Line();
        }
        if (Fabric_Mode == 0) {
            for (int line = 1; line <= count; ++line) {
                Cur_Line = static_cast<std::int16_t>(line);
                Draw_Point_Markers(Marker_Rule::Normal);
            }
        }
        if (Cmd_Name != "一括_赤色表示しない") {
            Cur_Layer = start_layer;
            for (int i = 1; i <= Sel_Count && i <= Line_Capacity; ++i) {
                Cur_Line = Sel_List[i];
                Draw_Line_Hilite();
            }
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

void Redraw_All() {
    Offset_W = 3500;
    Arrow_Angle = 15;
    if (Canvas_Target != nullptr) Canvas_Target->Cls();
    Paper_Frame();
    if (Parts_View != 0) {
        Redraw_Parts_View();
    } else {
        Redraw_Layers();
        Draw_Colour = 0;
        Cursor_Default();
    }
    Draw_Print_Tiles();
    Draw_Logo_Frames();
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
