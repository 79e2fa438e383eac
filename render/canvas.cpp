/*
 * Turns model coordinates held in shared registers into drawing calls on Canvas_Target. Segments,
 * point lists and rectangles are written into the one-based work polyline and then go through
 * Draw_Work_Poly, while circles, ellipses, arcs and markers start from Circle_Centre. Both routes
 * apply the view to positions, look up the palette colour and leave out what cannot be drawn. The
 * pen and fill setters act on the same target and do nothing while it is null.
 */
#include "render/canvas.h"

#include <cmath>

#include "core/basic/basic.h"
#include "core/basic/paths.h"
#include "core/basic/shared_state.h"
#include "core/basic/wide_clone.h"
#include "core/model/registers.h"
#include "platform/form.h"
#include "platform/picture_box.h"
#include "platform/screen.h"
#include "render/draw_state.h"
#include "render/found_file.h"
#include "render/ui_targets.h"
#include "render/view.h"

// Canvas_Reset_State leaves this pointer alone, so the target outlives a reset of the drawing
// registers.
platform::PictureBox* Canvas_Target;
float Canvas_X1, Canvas_Y1, Canvas_X2, Canvas_Y2;

std::int16_t Draw_Colour;
std::int16_t Base_Colour;
std::int16_t Saved_Colour;
std::string Colour_Mode;
std::int16_t Fabric_Mode;
std::int16_t Parts_View;
float Arrow_Pts[8];
std::int16_t Pen_Width;
float Scale_V;
float Scale_H;
// 1 forces palette index 8 and 2 forces index 0 in Draw_Work_Poly; other values leave Draw_Colour
// as the caller set it.
std::int16_t Work_Colour;
std::int16_t Sel_Method;

namespace {

void Canvas_Reset_State() {
    Canvas_X1 = Canvas_Y1 = Canvas_X2 = Canvas_Y2 = 0;
    Draw_Colour = Base_Colour = Saved_Colour = 0;
    Colour_Mode.clear();
    Fabric_Mode = Parts_View = 0;
    for (float& v : Arrow_Pts) v = 0;
    Pen_Width = 0;
    Marker_X = Marker_Y = Radius = Scale_V = Scale_H = 0;
    Work_Colour = 0;
    Sel_Method = 0;
}
const basic::Shared_State_Reset reset_canvas{&Canvas_Reset_State};

// The fixed 16-colour palette.
constexpr long Palette[Palette_Size] = {
    platform::RGB(0, 0, 0),       platform::RGB(0, 0, 128),     platform::RGB(0, 128, 0),
    platform::RGB(0, 128, 128),   platform::RGB(128, 0, 0),     platform::RGB(128, 0, 128),
    platform::RGB(128, 128, 0),   platform::RGB(192, 192, 192), platform::RGB(128, 128, 128),
    platform::RGB(0, 0, 255),     platform::RGB(0, 255, 0),     platform::RGB(0, 255, 255),
    platform::RGB(255, 0, 0),     platform::RGB(255, 0, 255),   platform::RGB(255, 255, 0),
    platform::RGB(255, 255, 255),
};

// The canvas refuses coordinates beyond this (an overflow of its 32-bit device units); the
// element is then left undrawn.
constexpr float Canvas_Limit = 1.0e8f;

// The limit itself is already refused. Radii, ratios and angles are put through the same test,
// with 0 filling an unused second place.
bool Drawable(float x, float y) {
    return std::isfinite(x) && std::isfinite(y) && std::fabs(x) < Canvas_Limit &&
           std::fabs(y) < Canvas_Limit;
}

}  // namespace

// Real colours are never negative, so callers recognise a bad index by the sign alone.
long Palette_Colour(int index) {
    if (index < 0 || index >= Palette_Size) return -1;
    return Palette[index];
}

// The offset is in model units because it is added before scaling: model 10 with offset 5 and
// scale 2 gives 30.
float Canvas_X(float model_x) { return (model_x + View_OffX) * View_Scale; }
float Canvas_Y(float model_y) { return (model_y + View_OffY) * View_Scale; }

namespace {

// The first `n` work points in canvas units, eight at a time; whether every one is drawable.
DRIMOSA_WIDE_CLONE bool Work_To_Canvas(int n, float* __restrict xs, float* __restrict ys) {
    constexpr int Lanes = 8;
    int outside = 0;
    // Output slot k takes work point k + 1, since the work polyline starts at index 1 and the
    // output arrays at 0.
    auto take = [&](int k) {
        xs[k] = Canvas_X(Work_X[k + 1]);
        ys[k] = Canvas_Y(Work_Y[k + 1]);
        // Written as the compiler vectorises it: what Drawable tests, NaN comparing false.
        outside |= static_cast<int>(!(std::fabs(xs[k]) < Canvas_Limit)) | static_cast<int>(!(std::fabs(ys[k]) < Canvas_Limit));
    };
    int k = 0;
    // Whole blocks of eight go first and the next loop takes the rest: 19 points make two blocks
    // and three single steps.
    for (; k + Lanes <= n; k += Lanes)
        for (int j = 0; j < Lanes; ++j) take(k + j);
    for (; k < n; ++k) take(k);
    return outside == 0;
}

}  // namespace

void Draw_Work_Poly() {
    // The override comes before the early returns, so Draw_Colour changes even when nothing is
    // drawn, and it keeps the new value afterwards.
    if (Work_Colour == 1) Draw_Colour = 8;
    if (Work_Colour == 2) Draw_Colour = 0;
    if (Work_Count < 2 || Canvas_Target == nullptr) return;
    const long colour = Palette_Colour(Draw_Colour);
    if (colour < 0) return;
    // Bounds the copy to the size of the local arrays; Work_Count itself is not changed.
    const int last = Work_Count > Poly_Capacity ? Poly_Capacity : Work_Count;
    // The polyline stops before the first point that cannot be drawn.
    float xs[Poly_Capacity], ys[Poly_Capacity];
    int count = last;
    // The conversion only reports that some point failed, so the points are scanned again for the
    // first bad one. If the third is infinite, count becomes 2 and one segment remains.
    if (!Work_To_Canvas(last, xs, ys))
        for (count = 0; count < last && Drawable(xs[count], ys[count]);) ++count;
    Canvas_Target->Polyline(xs, ys, count, colour);
}

// Overwrites work points 1 and 2 and the count, so a caller that still needs its polyline must
// save it first.
void Draw_Work_Segment(float x1, float y1, float x2, float y2) {
    Work_Count = 2;
    Work_X[1] = x1;
    Work_Y[1] = y1;
    Work_X[2] = x2;
    Work_Y[2] = y2;
    Draw_Work_Poly();
}

// Both arrays are one-based like the work polyline: element 0 is not read, and n points need n + 1
// elements.
void Draw_Work_Points(const float* xs, const float* ys, int n) {
    Work_Count = static_cast<std::int16_t>(n);
    for (int k = 1; k <= n; ++k) {
        Work_X[k] = xs[k];
        Work_Y[k] = ys[k];
    }
    Draw_Work_Poly();
}

// The fifth point repeats the first to close the outline. Corners (0, 0) and (4, 3) give (0, 0),
// (0, 3), (4, 3), (4, 0), (0, 0).
void Draw_Work_Rect() {
    Work_X[1] = Geo_X1;
    Work_Y[1] = Geo_Y1;
    Work_X[2] = Geo_X1;
    Work_Y[2] = Geo_Y2;
    Work_X[3] = Geo_X2;
    Work_Y[3] = Geo_Y2;
    Work_X[4] = Geo_X2;
    Work_Y[4] = Geo_Y1;
    Work_X[5] = Geo_X1;
    Work_Y[5] = Geo_Y1;
    Work_Count = 5;
    Draw_Work_Poly();
}

namespace {

// Centre of the circle primitives on the canvas, or false when it cannot be drawn.
bool Circle_Centre(long& colour, float& x, float& y) {
    // Without a target the outputs stay unset, so callers must return on false before using them.
    if (Canvas_Target == nullptr) return false;
    colour = Palette_Colour(Draw_Colour);
    x = Canvas_X(Marker_X);
    y = Canvas_Y(Marker_Y);
    return colour >= 0 && Drawable(x, y);
}

}  // namespace

void Draw_Circle() {
    long colour;
    float x, y;
    if (!Circle_Centre(colour, x, y)) return;
    const float r = Radius * View_Scale;
    // A radius of 0 passes; a negative, infinite or NaN radius draws nothing.
    if (!Drawable(r, 0) || r < 0) return;
    Canvas_Target->Circle(x, y, r, colour);
}

void Draw_Ellipse() {
    long colour;
    float x, y;
    if (!Circle_Centre(colour, x, y)) return;
    const float r = Radius * View_Scale;
    // The ratio must be above zero as well as finite, so an ellipse with Scale_V still at its
    // reset value of 0 is skipped.
    if (!Drawable(r, Scale_V) || r < 0 || Scale_V <= 0) return;
    Canvas_Target->Ellipse(x, y, r, colour, Scale_V);
}

void Draw_Arc() {
    long colour;
    float x, y;
    if (!Circle_Centre(colour, x, y)) return;
    const float r = Radius * View_Scale;
    // Val_A and Val_B are general registers that Angle_To_DMS also writes, so set them right
    // before the call.
    if (!Drawable(r, 0) || r < 0 || !Drawable(Val_A, Val_B)) return;
    Canvas_Target->Circle(x, y, r, colour, Val_A, Val_B);
}

void Draw_Marker() {
    long colour;
    float x, y;
    if (!Circle_Centre(colour, x, y)) return;
    // Radius is checked and used without View_Scale, which keeps a marker the same size at every
    // zoom; only its centre follows the view.
    if (!Drawable(Radius, 0) || Radius < 0) return;
    Canvas_Target->Circle(x, y, Radius, colour);
}

void Canvas_Fill_Colour() {
    const long colour = Palette_Colour(Draw_Colour);
    // An index outside the palette keeps the previous fill colour.
    if (Canvas_Target != nullptr && colour >= 0) Canvas_Target->FillColor(colour);
}

void Canvas_Fill_Solid() {
    if (Canvas_Target != nullptr) Canvas_Target->FillStyle(platform::vbFSSolid);
}

void Canvas_Fill_Clear() {
    if (Canvas_Target != nullptr) Canvas_Target->FillStyle(platform::vbFSTransparent);
}

void Canvas_Copy_Pen() {
    if (Canvas_Target != nullptr) Canvas_Target->DrawMode(platform::vbCopyPen);
}

namespace {
// Not part of Canvas_Reset_State, so the count keeps rising through a reset and an earlier reading
// can still be compared with it.
std::uint64_t canvas_clears = 0;
}  // namespace

void Canvas_Cleared() { ++canvas_clears; }

std::uint64_t Canvas_Clears() { return canvas_clears; }

// Drawing the same shape twice in this mode restores the pixels. The mode stays on until it is
// changed, for example by Canvas_Copy_Pen.
void Canvas_Xor_Pen() {
    if (Canvas_Target != nullptr) Canvas_Target->DrawMode(platform::vbXorPen);
}

void Canvas_Draw_Width() {
    // A Pen_Width below 1, such as the 0 left by a reset, keeps the current width.
    if (Canvas_Target != nullptr && Pen_Width >= 1) Canvas_Target->DrawWidth(Pen_Width);
}

// The range registers are set even without a target; only the scale call depends on it.
void Canvas_Scale_Reset() {
    Canvas_X1 = 0;
    Canvas_Y1 = 0;
    Canvas_X2 = 792;
    Canvas_Y2 = 640;
    if (Canvas_Target != nullptr) Canvas_Target->Scale(Canvas_X1, Canvas_Y1, Canvas_X2, Canvas_Y2);
}

// Takes the Geo coordinates as they are, without the view transform, and draws four separate
// lines, so the work polyline and Draw_Colour are untouched.
void Draw_Rect_Pic2() {
    platform::PictureBox* pic = Render_Targets().Pic2;
    const long colour = Palette_Colour(Work_Int);
    if (pic == nullptr || colour < 0) return;
    pic->Line(Geo_X1, Geo_Y1, Geo_X1, Geo_Y2, colour);
    pic->Line(Geo_X1, Geo_Y2, Geo_X2, Geo_Y2, colour);
    pic->Line(Geo_X2, Geo_Y2, Geo_X2, Geo_Y1, colour);
    pic->Line(Geo_X2, Geo_Y1, Geo_X1, Geo_Y1, colour);
}

void Cursor_Wait() {
    if (Canvas_Target != nullptr) Canvas_Target->MousePointer(platform::vbHourglass);
}

void Cursor_Default() {
    if (Canvas_Target != nullptr) Canvas_Target->MousePointer(platform::vbDefault);
}

void Cursor_To_Canvas() {
    if (!std::isfinite(Geo_X0) || !std::isfinite(Geo_Y0)) return;
    const double x = std::nearbyint(static_cast<double>(Geo_X0));
    const double y = std::nearbyint(static_cast<double>(Geo_Y0));
    // Keeps the casts below within the range of a 32-bit int, since converting a larger value
    // would be undefined.
    if (std::fabs(x) > 1e9 || std::fabs(y) > 1e9) return;
    platform::SetCursorPos(static_cast<int>(x), static_cast<int>(y));
}

std::string Found_File(std::string_view program_path) {
    const std::filesystem::path found = basic::Resolve_Path(program_path);
    std::error_code error;
    // The error_code overload turns a failed file query into an empty result instead of an
    // exception.
    if (!std::filesystem::is_regular_file(found, error)) return "";
    // The lookup names the file as it is stored: a name found only by another spelling is no hit.
    const std::size_t slash = program_path.find_last_of("\\/");
    // Both separators count, so "temp\moov.cur" yields "moov.cur"; a path with neither is compared
    // whole.
    const std::string_view name = slash == std::string_view::npos ? program_path : program_path.substr(slash + 1);
    if (found.filename().string() != name) return "";
    return found.string();
}

void Move_Cursor_Load() {
    const std::string found = Found_File(Draw_Target);
    // Any other file name leaves the pointer as it is, even if the file exists.
    if (found.empty() || std::filesystem::path(found).filename() != "moov.cur") return;
    platform::Form* window = Render_Targets().Window;
    if (window == nullptr) return;
    // The icon is set first, so the custom pointer has its picture when it is switched on.
    window->MouseIcon(found);
    window->MousePointer(platform::vbCustom);
}

std::int32_t Ansi_Byte_Len(std::string_view text) { return basic::LenB(text); }
