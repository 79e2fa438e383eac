#include "garment/fabric.h"

#include <cmath>
#include <utility>
#include <vector>

#include "app/tool_state.h"
#include "app/undo_steps.h"
#include "commands/groups.h"
#include "core/basic/basic.h"
#include "core/basic/shared_state.h"
#include "core/geometry/angles.h"
#include "core/geometry/picking.h"
#include "core/model/extents.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "core/model/unique_id.h"
#include "render/draw_state.h"
#include "render/font.h"
#include "render/line_render.h"

std::string Fabric_Code;
std::string Layout_Kind;
float Fabric_Left, Fabric_Top;
float Fabric_Width;

namespace {

constexpr std::int16_t Frame_Kind = 11;
constexpr float Box_Slack = 10;  // model units

void Reset_Fabric() {
    Fabric_Code = "15";
    Layout_Kind.clear();
    Fabric_Left = Fabric_Top = Fabric_Width = 0;
}
const basic::Shared_State_Reset fabric_reset{&Reset_Fabric};

}  // namespace

void Fabric_Category() {
    Pick_Line2();
    if (Cur_Line != 0 && Cur_Layer == 1) {
        Group_Value = Line_Group[1][Cur_Line];
        Group_Select();
        if (Sel_Count > 0) {
            Undo_Push();
            New_Unique_Id();
            Group_Id = Group_Id.substr(0, 5) + basic::Trim(Fabric_Code);
            const float group = basic::Val_Single(Group_Id);
            for (int i = 1; i <= Sel_Count; ++i) Line_Group[1][Sel_List[i]] = group;
            Erase_Sel();
            Fabric_Mode = 1;
            for (int i = 1; i <= Sel_Count; ++i) {
                Draw_Colour = std::int16_t(basic::Val(Fabric_Code));
                Cur_Line = Sel_List[i];
                Draw_Line_Core();
            }
            Fabric_Mode = 0;
            Undo_Push();
        }
    }
    Cmd_Name = "生地区分";
}

void Fabric_Marking_Orient() {
    Extents box;
    for (int i = 1; i <= Sel_Count; ++i) {
        const int line = Sel_List[i];
        for (int k = 1; k <= Line_Npts[1][line]; ++k) box.Add(Line_X[1][line][k], Line_Y[1][line][k]);
    }
    Sel_Xmin = box.min_x;
    Sel_Ymin = box.min_y;
    Sel_Xmax = box.max_x;
    Sel_Ymax = box.max_y;
    Geo_X1 = Sel_Xmin;
    Geo_X2 = Sel_Xmax;
    Geo_Y1 = Sel_Ymin;
    Geo_Y2 = Sel_Ymax;
    Geo_X0 = Sel_Xmax - Sel_Xmin;
    Geo_Y0 = Sel_Ymax - Sel_Ymin;
    Mode_Name = Geo_X0 > Geo_Y0 ? "横長図形" : "縦長図形";
}

void Fabric_Layout() {
    float b = Fabric_Left;
    float c = 100000000;
    Pt_X0 = Pt_Y0 = 0;
    // The zigzag: scan lines across the strip, slanted so none runs parallel to the axes.
    std::vector<std::pair<float, float>> zigzag;
    for (double y = Sel_Ymin; y <= Sel_Ymax; y += 50000) {
        zigzag.emplace_back(Sel_Xmin, float(y));
        zigzag.emplace_back(Sel_Xmax, float(y + 1000));
    }
    for (double x = Sel_Xmax; x >= Sel_Xmin; x -= 50000) {
        zigzag.emplace_back(float(x), Sel_Ymin);
        zigzag.emplace_back(float(x + 1000), Sel_Ymax);
    }
    const auto order = [](float& lo, float& hi) {
        if (lo > hi) {
            Work_Val = lo;
            lo = hi;
            hi = Work_Val;
        }
    };
    for (int line = 1; line <= Line_Count[1]; ++line) {
        for (int k = 1; k < Line_Npts[1][line]; ++k) {
            for (std::size_t l = 0; l + 1 < zigzag.size(); ++l) {
                Geo_X1 = Line_X[1][line][k];
                Geo_Y1 = Line_Y[1][line][k];
                Geo_X2 = Line_X[1][line][k + 1];
                Geo_Y2 = Line_Y[1][line][k + 1];
                Geo_X3 = zigzag[l].first;
                Geo_Y3 = zigzag[l].second;
                Geo_X4 = zigzag[l + 1].first;
                Geo_Y4 = zigzag[l + 1].second;
                Line_Intersect();
                order(Geo_X1, Geo_X2);
                order(Geo_Y1, Geo_Y2);
                order(Geo_X3, Geo_X4);
                order(Geo_Y3, Geo_Y4);
                Pt_X0 = Cross_X;
                Pt_Y0 = Cross_Y;
                // The crossing of a vertical or horizontal line comes out of the single-precision
                // intersection a fraction off the line, so the boxes are widened by Box_Slack.
                const bool inside = Geo_X1 - Box_Slack <= Cross_X && Cross_X <= Geo_X2 + Box_Slack &&
                                    Geo_Y1 - Box_Slack <= Cross_Y && Cross_Y <= Geo_Y2 + Box_Slack &&
                                    Geo_X3 - Box_Slack <= Cross_X && Cross_X <= Geo_X4 + Box_Slack &&
                                    Geo_Y3 - Box_Slack <= Cross_Y && Cross_Y <= Geo_Y4 + Box_Slack;
                if (!inside) continue;
                if (b < Cross_X) b = Cross_X;
                if (c > Cross_Y) c = Cross_Y;
            }
        }
    }
    Pt_X0 = b;
    Pt_Y0 = c;
}

void Fabric_Length() {
    Str_Buf.clear();
    bool framed = false;
    const bool along_y = Layout_Kind == "Velk";
    for (int line = 1; line <= Line_Count[1]; ++line) {
        if (Line_Attr[1][line][2] != Frame_Kind) continue;
        const int start = along_y ? 1 : 4, far = along_y ? 3 : 2;
        Box_X1 = Line_X[1][line][start];
        Box_Y1 = Line_Y[1][line][start];
        Base_X = Line_X[1][line][far];
        Base_Y = Line_Y[1][line][far];
        framed = true;
    }
    if (!framed) return;
    Geo_X0 = Box_X1;
    Geo_Y0 = Box_Y1;
    // The frame's corners come from the single-precision extent of the layout cut down to whole
    // units (the vertical frame ends Int(height) + 2 cm down), so its far edge may lie a fraction
    // short of the lowest points: widened by Box_Slack, the frame holds every laid-out point,
    // and a part dragged off the fabric still lies outside it.
    for (int line = 1; line <= Line_Count[1]; ++line) {
        Work_Flag = 0;
        if (Line_Attr[1][line][2] == Frame_Kind) continue;
        for (int k = 1; k <= Line_Npts[1][line]; ++k) {
            const float x = Line_X[1][line][k], y = Line_Y[1][line][k];
            if (x < Box_X1 - Box_Slack || x > Base_X + Box_Slack || y < Box_Y1 - Box_Slack || y > Base_Y + Box_Slack)
                continue;
            if (x > Geo_X0) Geo_X0 = x;
            if (y > Geo_Y0) Geo_Y0 = y;
        }
    }
    float n;
    if (Layout_Kind == "Zarn") {
        n = Geo_X0 = std::floor(std::fabs(Geo_X0 - Box_X1) / 10000);
    } else {
        n = Geo_Y0 = std::floor(std::fabs(Geo_Y0 - Box_Y1) / 10000);
    }
    // The number is whole centimetres whatever the display unit, so the unit is always Cm.
    Str_Buf = " 生地要尺 =" + basic::Str(int(n)) + "Cm";
}
