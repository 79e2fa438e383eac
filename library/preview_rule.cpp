// The preview fitting shared by the library hover and the history browser.
#include "library/preview_rule.h"

#include <algorithm>
#include <cmath>

#include "app/options.h"
#include "app/settings_holder.h"
#include "app/tool_state.h"
#include "core/model/extents.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "render/sheet.h"

namespace {

// Fits the drawing in layer 0 to a preview box and draws its lines there. Preview_Rule measures
// the layer, gets a factor for the paper, divides it by the drawing's share of the paper frame and
// draws each point relative to the drawing's lowest corner. Preview_X0, Preview_Y0, Mode_Name and
// the held factor are set before the extent is tested, so they change even when false is returned.
constexpr const char* Papers[] = {"A0", "A1", "A2", "A3", "A4"};
constexpr float Common_Factors[] = {0.0011f, 0.0016f, 0.0022f, 0.0032f, 0.0045f};
// A tall drawing on portrait paper.
constexpr float Tall_Portrait_Factors[] = {0.00078f, 0.0011f, 0.00155f, 0.0022f, 0.0032f};
constexpr int Kind_Symbols = 8;   // kinds from here on are symbols and texts

}  // namespace

float Preview_Paper_Factor(const std::string& paper, bool landscape_paper, bool wide_drawing) {
    // The tall table applies only when paper and drawing are both upright: A3 then gives 0.0022,
    // otherwise 0.0032.
    for (int i = 0; i < 5; ++i)
        if (paper == Papers[i])
            return !landscape_paper && !wide_drawing ? Tall_Portrait_Factors[i] : Common_Factors[i];
    return 0.0f;
}

bool Preview_Rule(platform::PictureBox& box, float divisor, float* held_factor) {
    Extents extent;
    extent.Add_Lines(0);
    Preview_X0 = extent.min_x;
    Preview_Y0 = extent.min_y;
    const float w = extent.max_x - extent.min_x;
    const float h = extent.max_y - extent.min_y;
    // A square drawing counts as tall.
    const bool wide = w > h;
    Mode_Name = wide ? "横長図形" : "縦長図形";
    const bool landscape = Settings_Holder().Cmb用紙方向 == "横";
    float factor = Preview_Paper_Factor(Paper_Name, landscape, wide);
    if (held_factor != nullptr) {
        // 0 means the paper is not A0 to A4, so the factor of the last such paper is used again.
        if (factor == 0.0f) factor = *held_factor;
        *held_factor = factor;
    }
    const float frame_width = Item_X[1][2][2];
    const float frame_height = Item_Y[1][1][2];
    // The long side is measured against the frame's width only for a wide drawing on landscape
    // paper, otherwise against its height. A frame side of 0 gives no finite ratio and is turned
    // away below.
    const float ratio = landscape && wide ? w / frame_width : (wide ? w / frame_height : h / frame_height);
    // A drawing without extent in its long direction (or an empty one) cannot be scaled.
    if (extent.Empty() || !(ratio > 0.0f) || !std::isfinite(ratio)) return false;
    // A drawing filling a quarter of the frame with factor 0.0032 gets 0.0032 / 0.25 = 0.0128.
    Sub_Scale = factor / ratio;
    box.Cls();
    const float s = box.Width() / divisor;
    const float k = Sub_Scale / 15 * s;
    for (int line = 1; line <= std::min<int>(Line_Count[0], Line_Capacity); ++line) {
        if (Line_Attr[0][line][2] >= Kind_Symbols) continue;
        Work_Count = Line_Npts[0][line];
        for (int p = 1; p <= Work_Count; ++p) {
            Work_X[p] = (Line_X[0][line][p] - Preview_X0) * k;
            Work_Y[p] = (Line_Y[0][line][p] - Preview_Y0) * k;
        }
        for (int p = 1; p < Work_Count; ++p)
            box.Line(Work_X[p], Work_Y[p], Work_X[p + 1], Work_Y[p + 1], platform::QBColor(15));
    }
    return true;
}
