// The LINE-only writer in pen-travel order and the redraw of its ordered copy: the drawing is
// copied into layer 2 and ordered into layer 0 by the plotters' nearest-end ordering, each move
// shown on the drafting canvas, converted into the segment list and written one LINE per
// segment, scaled by a fixed factor.
#include <algorithm>

#include "app/file_ui.h"
#include "app/save_dialogs.h"
#include "app/tool_state.h"
#include "core/basic/basic.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "dxf/FormDXF_Out.h"
#include "dxf/dxf_writer.h"
#include "dxf/segment_list.h"
#include "output/out_line.h"
#include "output/plot_order.h"
#include "platform/dialogs.h"
#include "render/canvas.h"
#include "render/draw_state.h"
#include "render/line_render.h"
#include "render/spline_curve.h"
#include "render/text_elements.h"

namespace {

constexpr int Order_Layer = 0;
constexpr std::int16_t Frame_Colour = 9, Move_Colour = 12;
constexpr std::int16_t Button_Symbol = 10;

// The file's scale: the single nearest to 17.492, the arithmetic extended, the result single.
constexpr float Scale = 17.492f;
float File_X(float mm) { return static_cast<float>((static_cast<long double>(mm) + 5) / Scale); }
float File_Y(float mm) { return static_cast<float>((static_cast<long double>(mm) - 628) / Scale); }

}  // namespace

bool FormDXF_Out::Order_And_Convert(Distance_Precision precision) {
    // Gather every line of layer 1 after whatever is gathered already (but one with a point that
    // is not finite, which has no place in a file).
    for (int i = 1; i <= Line_Count[1] && Gather_Count < Line_Capacity; ++i) {
        if (!Line_Finite(1, i)) continue;
        ++Gather_Count;
        Sel_List[Gather_Count] = static_cast<std::int16_t>(i);
    }
    // The paper frame: item 1's first point, then the end points of items 1 to 4.
    Work_Count = 5;
    Work_X[1] = Item_X[1][1][1];
    Work_Y[1] = Item_Y[1][1][1];
    for (int k = 1; k <= 4; ++k) {
        Work_X[k + 1] = Item_X[1][k][2];
        Work_Y[k + 1] = Item_Y[1][k][2];
    }
    Draw_Colour = Frame_Colour;
    Draw_Work_Poly();

    Plot_Order(precision);
    // Every move, from the end of the line placed before (the frame's corner for the first) to
    // the start of the line as placed.
    Draw_Colour = Move_Colour;
    Pt_X0 = Item_X[1][1][2];
    Pt_Y0 = Item_Y[1][1][2];
    for (int d = 1; d <= Sel_Count; ++d) {
        Click_Step = static_cast<std::int16_t>(d);
        Draw_Work_Segment(Pt_X0, Pt_Y0, Line_X[Order_Layer][d][1], Line_Y[Order_Layer][d][1]);
        if (d == Sel_Count) break;
        const int last = std::clamp<int>(Line_Npts[Order_Layer][d], 1, Point_Capacity);
        Pt_X0 = Line_X[Order_Layer][d][last];
        Pt_Y0 = Line_Y[Order_Layer][d][last];
    }
    Click_Step = static_cast<std::int16_t>(Sel_Count + 1);

    dxf::Segments_Full = false;
    DXF_out();
    if (!dxf::Segments_Full) return true;
    platform::MsgBox(Too_Many_Segments_Text, platform::vbExclamation, "DXF保存");
    return false;
}

void FormDXF_Out::R12_DXF() {
    if (!Order_And_Convert(Distance_Precision::Single)) return;
    const std::string path = file_ui::Ask_File_Name(std::string(save_dialogs::Dxf), true);
    if (path.empty()) return;
    dxf::Write_As_Made(path, dxf::Opening::Comment, [](dxf::Writer& file) {
        file.Lines({"0", "SECTION", "  2", "ENTITIES"});
        for (int s = 1; s <= Dxf_Count; ++s)
            file.Line(File_X(Dxf_X1[s]), File_Y(Dxf_Y1[s]), File_X(Dxf_X2[s]), File_Y(Dxf_Y2[s]));
        file.Lines({"  0", "ENDSEC", "  0", "EOF"});
    });
}

void FormDXF_Out::DISP2_DXF() {
    for (int i = 1; i <= std::clamp<int>(Line_Count[Order_Layer], 0, Line_Capacity); ++i) {
        Cur_Layer = Order_Layer;
        Cur_Line = static_cast<std::int16_t>(i);
        const std::int16_t* attr = Line_Attr[Order_Layer][i];
        const int n = std::clamp<int>(Line_Npts[Order_Layer][i], 0, Point_Capacity);
        const int style = attr[1], kind = attr[2];
        if (attr[3] != 0) {
            for (int k = 1; k <= n && k - 1 <= Ctrl_Capacity; ++k) {
                Ctrl_X[k - 1] = Line_X[Order_Layer][i][k];
                Ctrl_Y[k - 1] = Line_Y[Order_Layer][i][k];
            }
            Ctrl_Count = static_cast<std::int16_t>(std::min(n - 1, Ctrl_Capacity));
            if (style >= 2) {
                // Evaluated, not drawn: the dashes are drawn instead.
                Draw_Target = "プリンター";
                Spline_Curve();
                Out_Line();
                Draw_Target = "";
            } else {
                Spline_Curve();
            }
            if (kind >= 1 && kind <= 4) Disp_Line_Prep();
        } else {
            if (kind >= 0 && kind <= 4) {
                if (style >= 2)
                    Out_Line();
                else
                    Draw_Work_Points(Line_X[Order_Layer][i], Line_Y[Order_Layer][i], n);
                Pen_Width = 1;
                Canvas_Draw_Width();
            }
            if (kind >= 1 && kind <= 4) Disp_Line_Prep();
            if (kind == Button_Symbol) Draw_Button_Symbol();
        }
        if (kind == 98 || kind == 99) {
            Ref_Line = static_cast<std::int16_t>(i);
            VText_Render();
        }
    }
}
