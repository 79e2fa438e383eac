// Zoom to a window of the model, the two fits of the whole drawing and the start-up choice
// between them.
#include <cmath>

#include "app/calibration.h"
#include "app/drafting_link.h"
#include "app/messages.h"
#include "app/run_state.h"
#include "app/tool_state.h"
#include "core/model/extents.h"
#include "core/model/registers.h"
#include "render/canvas.h"
#include "render/cmd_state.h"
#include "render/line_render.h"
#include "render/view.h"

namespace {

constexpr float Zoom_Min_Width = 4500;   // narrower windows do not zoom
constexpr float Plain_Margin = 20000;

// Layers 1..Layer_Count that hold their frame item (layer 0 never counts).
template <typename Visit>
void For_Drawn_Layers(Visit visit) {
    const int layers = Layer_Count < Layer_Capacity ? Layer_Count : Layer_Capacity - 1;
    for (int layer = 1; layer <= layers; ++layer)
        if (Item_Npts[layer][1] > 1) visit(layer);
}

// The line whose point was found shown last: the view a notch away mostly shows it too.
int shown_layer = 0, shown_line = 0;

// True when a point of a line of the layers in use maps into left..right x top..bottom.
bool Line_Point_Shown(float left, float top, float right, float bottom) {
    auto line_shown = [&](int layer, int line) {
        const int n = Line_Npts[layer][line] > Point_Capacity ? Point_Capacity : Line_Npts[layer][line];
        const float* xs = Line_X[layer][line];
        const float* ys = Line_Y[layer][line];
        for (int p = 1; p <= n; ++p) {
            const float x = (xs[p] + View_OffX) * View_Scale, y = (ys[p] + View_OffY) * View_Scale;
            if (x >= left && x <= right && y >= top && y <= bottom) return true;
        }
        return false;
    };
    bool shown = false;
    For_Drawn_Layers([&](int layer) {
        const int count = Line_Count[layer] < Line_Capacity ? Line_Count[layer] : Line_Capacity;
        if (shown || layer != shown_layer || shown_line > count) return;
        shown = line_shown(layer, shown_line);
    });
    For_Drawn_Layers([&](int layer) {
        const int count = Line_Count[layer] < Line_Capacity ? Line_Count[layer] : Line_Capacity;
        for (int line = 1; line <= count && !shown; ++line) {
            if (!line_shown(layer, line)) continue;
            shown = true;
            shown_layer = layer;
            shown_line = line;
        }
    });
    return shown;
}

void Guidance(const std::string& text) { Drafting().Set_Text("info", text); }

bool Finite(float v) { return std::isfinite(v); }

}  // namespace

float Frame_Left() { return Item_X[1][1][1]; }
float Frame_Top() { return Item_Y[1][1][1]; }
float Frame_Bottom() { return Item_Y[1][1][2]; }
float Frame_Right() { return Item_X[1][2][2]; }

bool Zoom_Tool(const std::function<bool()>& recentre) {
    bool redrawn = false, taken = false;
    Cmd_State_Guard parked;
    Canvas_Copy_Pen();
    const float w = Geo_X2 - Geo_X1;
    if (w > Zoom_Min_Width) {
        // A zero calibration value or frame width would give a view nothing can be drawn in:
        // such a view is refused and the old one kept.
        const float scale = Frame_Right() / w * Screen_Cal[0];
        const float off_x = 5000 / scale - Geo_X1 - w / Screen_Cal[1];
        const float off_y = 2000 / scale - Geo_Y1 - (Geo_Y2 - Geo_Y1) / Screen_Cal[2];
        if (scale > 0 && Finite(scale) && Finite(off_x) && Finite(off_y)) {
            View_Scale = scale;
            View_OffX = off_x;
            View_OffY = off_y;
            taken = true;
        }
    }
    // A view the caller moves at once is not drawn here: it would be drawn twice.
    const bool moved = recentre && recentre();
    if (taken && !moved) {
        Redraw_All();
        redrawn = true;
    }
    if (Tool_Mode == 0) Guidance("        < ズーム >" + Msg_Table[17]);
    return redrawn;
}

bool Zoom_All() {
    bool fitted = false, redrawn = false;
    // The running command, before the suspension below puts it to rest.
    const bool size_move = Cmd_Name == "サイズ移動" || Cmd_State_Name() == "サイズ移動";
    {
        Cmd_State_Guard parked;
        Sel_Count2 = 0;
        Extents box;
        For_Drawn_Layers([&](int layer) {
            if (Mode_Name == "他図取り込み") box.Add_Items(layer);
            box.Add_Lines(layer);
        });
        if (size_move) box.max_x *= 5;
        const float w = box.max_x - box.min_x;
        const float h = box.max_y - box.min_y;
        const float ratio = static_cast<float>(w / (h + 0.00001));
        if (Win_Aspect > 0 && Finite(ratio)) {
            if (ratio >= Win_Aspect) {
                box.min_y = (box.min_y + box.max_y) / 2 - (w / Win_Aspect) / 2;
                box.max_y = box.min_y + w / Win_Aspect;
            } else {
                box.min_x = (box.min_x + box.max_x) / 2 - (h * Win_Aspect) / 2;
                box.max_x = box.min_x + h * Win_Aspect;
            }
            Geo_X1 = box.min_x;
            Geo_Y1 = box.min_y;
            Geo_X2 = box.max_x;
            Geo_Y2 = box.max_y;
            redrawn = Zoom_Tool();
            Selection_Hilite();
            fitted = true;
        }
    }
    if (!fitted) return Zoom_All_Plain();
    if (Tool_Mode == 0) Guidance(Msg_Table[23]);
    return redrawn;
}

bool Zoom_All_Plain() {
    bool redrawn = false;
    {
        Cmd_State_Guard parked;
        Sel_Count2 = 0;
        Extents box;
        For_Drawn_Layers([&](int layer) { box.Add_Items(layer); });
        Geo_X1 = box.min_x - Plain_Margin;
        Geo_Y1 = box.min_y - Plain_Margin;
        Geo_X2 = box.max_x + Plain_Margin;
        Geo_Y2 = Geo_Y1 + (Geo_X2 - Geo_X1) * 0.75f;
        redrawn = Zoom_Tool();
        Selection_Hilite();
    }
    if (Tool_Mode == 0) Guidance(Msg_Table[23]);
    return redrawn;
}

bool View_Recentre_If_Lost(float left, float top, float right, float bottom) {
    // A line's point shown in the rectangle lies in the lines' box, and the box's edges map
    // no further in than the point does: the box meets the rectangle. A wheel notch asks
    // after every step, and one point in view spares the box of every line.
    if (View_Scale > 0 && Line_Point_Shown(left, top, right, bottom)) return false;
    // The lines are the drawing; the paper frame stands in while there are none.
    Extents box;
    For_Drawn_Layers([&](int layer) { box.Add_Lines(layer); });
    if (box.Empty()) For_Drawn_Layers([&](int layer) { box.Add_Items(layer); });
    if (box.Empty() || !(View_Scale > 0)) return false;
    const float x1 = (box.min_x + View_OffX) * View_Scale, x2 = (box.max_x + View_OffX) * View_Scale;
    const float y1 = (box.min_y + View_OffY) * View_Scale, y2 = (box.max_y + View_OffY) * View_Scale;
    if (x2 >= left && x1 <= right && y2 >= top && y1 <= bottom) return false;
    View_OffX = (left + right) / 2 / View_Scale - (box.min_x + box.max_x) / 2;
    View_OffY = (top + bottom) / 2 / View_Scale - (box.min_y + box.max_y) / 2;
    return true;
}

void Extents_Fit_Check() {
    Extents box;
    box.Add_Lines(1);
    const bool inside = box.min_x >= Frame_Left() && box.min_y >= Frame_Top() &&
                        box.max_x <= Frame_Right() && box.max_y <= Frame_Bottom();
    if (inside)
        Zoom_All_Plain();
    else
        Zoom_All();
}
