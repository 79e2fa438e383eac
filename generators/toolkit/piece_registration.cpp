/*
 * Turns the points a generator window has computed into lines of the shared piece buffer and hands
 * the finished piece to the drafting window. The window fills the Ctrl or Work points and
 * Gen_Attr, then calls a registration, which checks the capacity, copies points and slots and
 * raises the line count. At the end PackとOUT処理 selects the registered lines, and OUT処理 finds the
 * grip point, closes the window and starts the placing mode. Where the windows differ, the code
 * asks the row chosen at construction.
 */
#include "generators/toolkit/piece_registration.h"

#include <cmath>
#include <utility>

#include "app/modes.h"
#include "app/piece_placing.h"
#include "app/tool_state.h"
#include "commands/measure_along.h"
#include "commands/placing.h"
#include "core/basic/basic.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "drafting/Form2.h"
#include "drafting/canvas/moving_copy.h"
#include "garment/collar_fit.h"
#include "generators/toolkit/toolkit_registers.h"
#include "render/font.h"
#include "platform/form.h"
#include "render/view.h"

// What distinguishes one window's copies of the routines.
struct Registration_Row {
    Registration_Copy copy;
    bool colour_from_window;   // Out_Add_*: slot 0 = Gen_Colour (0 = 15)
    bool curve_sets_flag;      // Out_Add_Curve: slot 3 = 1
    bool poly_clears_flag;     // Out_Add_Poly: slot 3 = 0 first
    bool poly_reads_count2;    // Out_Add_Poly: Work_Count2 points
    bool clears_after;         // Out_Add_*: slots 1..6 = 0 afterwards
    bool focus_canvas;         // OUT処理: drafting canvas focused, no highlight of Sel_List
    bool fits_view;            // OUT処理: Curve_Len_Req 0, view fitted to the drawing
};

namespace {

constexpr float Cm = 10000.0f;  // centimetres to model units, whatever the display unit
constexpr std::int16_t Default_Colour = 15;
constexpr int Colour_Slot = 0;
constexpr int Curve_Slot = 3;
constexpr float Box_Start = 100000000.0f;
constexpr float Fit_Margin = 5000.0f;  // 0.5 cm either side of the seam point of the neck fit
const char* const Blank_Name = "        ";
constexpr int Keep_Flag = -1;  // Out_Add leaves slot 3 as the caller set it

using C = Registration_Copy;
// The flags are positional, in the field order of Registration_Row. F袖 is the one row that takes
// the window's colour, sets the curve flag, reads Work_Count2 and clears the slots, and it neither
// focuses the canvas nor fits the view.
constexpr Registration_Row Rows[] = {
    {C::Form袖, false, false, true, false, false, true, false},
    {C::F衿1, false, false, true, false, false, false, true},
    {C::F袖, true, true, false, true, true, false, false},
    {C::F表衿, false, false, false, false, false, true, false},
    {C::Eri, false, false, false, false, false, true, true},
};

// The reference points into the static table, so an object can hold it for its whole life. A copy
// without a row would get the first one.
const Registration_Row& Row_Of(Registration_Copy copy) {
    for (const Registration_Row& r : Rows)
        if (r.copy == copy) return r;
    return Rows[0];
}

std::int16_t Or_Default_Colour(std::int16_t colour) { return colour == 0 ? Default_Colour : colour; }

// Length of piece line i along its points.
double Piece_Length(int i) {
    // Summed in double precision; a line of fewer than two points has length 0. Points (0, 0) and
    // (30000, 40000) give 50000.
    double length = 0;
    for (int j = 2; j <= Aux_Count[i] && j <= Point_Capacity; ++j)
        length += std::hypot(static_cast<double>(Piece_X[i][j]) - Piece_X[i][j - 1],
                             static_cast<double>(Piece_Y[i][j]) - Piece_Y[i][j - 1]);
    return length;
}

}  // namespace

void Zoom_All_For_Piece() {
    const std::int16_t selected = Sel_Count;
    Sel_Count = 0;
    Zoom_All();
    Sel_Count = selected;
}

void Arm_Piece_Placing(Named_Outlines outlines) {
    // The word `class` is needed because the function Form2 hides the class of the same name.
    class Form2& drafting = Form2();
    // A window that led to the hand-over (the one-piece sleeve window, which opened the
    // two-piece one) waits for it hidden: while the piece follows and after it is placed the
    // drafting window is in front with the keys.
    for (platform::Form* other : platform::Forms::All())
        if (other != &drafting && other->Visible()) other->Hide();
    // A disabled window cannot take the keyboard focus, so this comes before SetFocus on its
    // canvas.
    drafting.Enabled(true);
    Drag_Count = 0;
    Piece_Copy_Moved = false;
    drafting.pic9.SetFocus();
    Cmd_Name = "Grup移動";
    Placing = -1;
    Curve_Len_Req = 0;
    Zoom_All_For_Piece();
    Piece_Placing_Start(Mode_Place_Piece, Piece_Origin::Drafted, std::move(outlines));
}

// One entry more than the capacity, so that the names can be indexed from 1 like the piece lines.
Piece_Registration::Piece_Registration(Registration_Copy copy)
    : Gen_Part_Names(Line_Capacity + 1), row_(Row_Of(copy)) {}

bool Piece_Registration::Register_Points(const float* xs, const float* ys, int first, int count, float group) {
    const int n = Gen_Piece_Count + 1;
    // Both limits are tested before anything is written, so a refusal leaves the count and the
    // buffer untouched.
    if (n > Line_Capacity || count > Point_Capacity) return false;
    Gen_Piece_Count = static_cast<std::int16_t>(n);
    Aux_Count[n] = static_cast<std::int16_t>(count);
    for (int j = 1; j <= count; ++j) {
        // The source may start at 0 or 1 but the buffer starts at 1: with `first` 0 and `count` 4,
        // xs[0..3] become points 1..4. A coordinate of 1.5 cm is stored as 15000.
        Piece_X[n][j] = xs[first + j - 1] * Cm;
        Piece_Y[n][j] = ys[first + j - 1] * Cm;
    }
    for (int s = 0; s < 7; ++s) Piece_Attr[n][s] = Gen_Attr[s];
    Piece_Group[n] = group;
    Piece_Name[n] = Str_Buf;
    return true;
}

bool Piece_Registration::線登録() {
    const bool curve = Gen_Attr[Curve_Slot] != 0;
    const std::int16_t colour = Gen_Attr[Colour_Slot];
    Gen_Attr[Colour_Slot] = Or_Default_Colour(colour);
    const float group = basic::Val_Single(Group_Id);
    // A curve also has a point 0, hence one point more: Ctrl_Count 3 registers four points as a
    // curve and three as a polyline.
    const bool written = curve ? Register_Points(Ctrl_X, Ctrl_Y, 0, Ctrl_Count + 1, group)
                               : Register_Points(Ctrl_X, Ctrl_Y, 1, Ctrl_Count, group);
    if (!written) {
        // Only the colour slot was changed before the attempt, so restoring it leaves the caller's
        // slots as they were.
        Gen_Attr[Colour_Slot] = colour;
        return false;
    }
    // Gen_Piece_Count has already been raised, so it is the index of the line just written.
    Gen_Part_Names[Gen_Piece_Count] = Gen_Part_Name;
    Str_Buf.clear();
    Ctrl_Count = 2;
    for (auto& slot : Gen_Attr) slot = 0;
    return true;
}

bool Piece_Registration::Register_Eri_Line(std::int16_t& counter, const float* reg_x, const float* reg_y) {
    const bool curve = Gen_Attr[Curve_Slot] != 0;
    // A polyline has at least two points; this raised count stays in Ctrl_Count even when the line
    // is then refused.
    if (!curve && Ctrl_Count < 2) Ctrl_Count = 2;
    const int n = counter + 1;
    const int count = curve ? Ctrl_Count + 1 : Ctrl_Count;
    if (n > Line_Capacity || count > Point_Capacity) return false;
    Gen_Attr[Colour_Slot] = Or_Default_Colour(Gen_Attr[Colour_Slot]);
    counter = static_cast<std::int16_t>(n);
    Aux_Count[n] = static_cast<std::int16_t>(count);
    for (int j = 1; j <= count; ++j) {
        // The curve points are counted from 0 and shift by one, while the window's own points
        // already start at 1. Neither is scaled here, unlike in Register_Points.
        Piece_X[n][j] = curve ? Ctrl_X[j - 1] : reg_x[j];
        Piece_Y[n][j] = curve ? Ctrl_Y[j - 1] : reg_y[j];
    }
    for (int s = 0; s < 7; ++s) Piece_Attr[n][s] = Gen_Attr[s];
    Piece_Group[n] = basic::Val_Single(Group_Id);
    Piece_Name[n] = Str_Buf;
    Str_Buf.clear();
    for (auto& slot : Gen_Attr) slot = 0;
    return true;
}

bool Piece_Registration::Out_Add(const float* xs, const float* ys, int first, int count, int curve_flag) {
    // The slots have to be changed before Register_Points, which copies them into the buffer, so
    // the caller's values are kept for a refusal.
    std::int16_t kept[7];
    for (int s = 0; s < 7; ++s) kept[s] = Gen_Attr[s];
    Gen_Attr[Colour_Slot] = Or_Default_Colour(row_.colour_from_window ? Gen_Colour : Gen_Attr[Colour_Slot]);
    if (curve_flag >= 0) Gen_Attr[Curve_Slot] = static_cast<std::int16_t>(curve_flag);
    // With group 0 the line takes Group_Value when Piece_Place puts it into the drawing.
    if (!Register_Points(xs, ys, first, count, 0)) {
        for (int s = 0; s < 7; ++s) Gen_Attr[s] = kept[s];
        return false;
    }
    Str_Buf = Blank_Name;
    // Slot 0 is left out of the clearing; a window with this flag sets it again from Gen_Colour at
    // each call.
    if (row_.clears_after)
        for (int s = 1; s < 7; ++s) Gen_Attr[s] = 0;
    return true;
}

bool Piece_Registration::Out_Add_Curve() {
    return Out_Add(Ctrl_X, Ctrl_Y, 0, Ctrl_Count + 1, row_.curve_sets_flag ? 1 : Keep_Flag);
}

bool Piece_Registration::Out_Add_Poly() {
    const int count = row_.poly_reads_count2 ? Work_Count2 : Work_Count;
    return Out_Add(Work_X, Work_Y, 1, count, row_.poly_clears_flag ? 0 : Keep_Flag);
}

void Piece_Registration::PackとOUT処理(Piece_Origin what, Named_Outlines outlines) {
    Sel_Count = Gen_Piece_Count;
    // With 120 lines in layer 1, a piece of three lines is numbered 121, 122 and 123.
    for (int i = 1; i <= Sel_Count; ++i) Sel_List[i] = static_cast<std::int16_t>(Line_Count[1] + i);
    OUT処理(what, std::move(outlines));
}

void Piece_Registration::OUT処理(Piece_Origin what, Named_Outlines outlines) {
    // The box starts inside out, so the first point replaces all four limits. Sel_Count must be
    // set by now, as it decides which lines are measured.
    float min_x = Box_Start, min_y = Box_Start, max_x = -Box_Start, max_y = -Box_Start;
    for (int i = 1; i <= Sel_Count; ++i) {
        for (int j = 1; j <= Aux_Count[i] && j <= Point_Capacity; ++j) {
            if (Piece_X[i][j] < min_x) min_x = Piece_X[i][j];
            if (Piece_X[i][j] > max_x) max_x = Piece_X[i][j];
            if (Piece_Y[i][j] < min_y) min_y = Piece_Y[i][j];
            if (Piece_Y[i][j] > max_y) max_y = Piece_Y[i][j];
        }
    }
    // Closing also enables the drafting window, which must happen before its canvas can take the
    // focus below.
    Close_Generator_Window();
    Drag_Count = 0;
    Piece_Copy_Moved = false;
    // With no points the opposite start values cancel out and the grip becomes (0, 0).
    Grip_X = (min_x + max_x) / 2;
    Grip_Y = (min_y + max_y) / 2;
    if (row_.focus_canvas) {
        Form2().pic9.SetFocus();
        Cmd_Name = "一括_赤色表示しない";
    }
    Placing = -1;
    if (row_.fits_view) {
        Curve_Len_Req = 0;
        Zoom_All_For_Piece();
    }
    Piece_Placing_Start(Mode_Place_Piece, what, std::move(outlines));
}

void Piece_Registration::Neck_Fit_Check(Named_Outlines outlines) {
    const int seam_point = Aux_Count[2] < Point_Capacity ? Aux_Count[2] : Point_Capacity;
    const float r = Piece_X[2][seam_point];
    const double l2 = Piece_Length(2), l3 = Piece_Length(3);
    // Moves the points of all registered lines, not just the two measured ones, and only in X.
    const auto shift_where = [this](auto&& moves, double by) {
        for (int k = 1; k <= Gen_Piece_Count; ++k)
            for (int j = 1; j <= Aux_Count[k] && j <= Point_Capacity; ++j)
                if (moves(Piece_X[k][j])) Piece_X[k][j] = static_cast<float>(Piece_X[k][j] + by);
    };
    shift_where([r](float x) { return x < r - Fit_Margin; }, l2 - Gen_Len1);
    // The order of the subtraction is reversed here so that a collar too short grows to the right:
    // 90000 against a Gen_Len2 of 92000 moves the points by +2000. Points within 5000 of the seam
    // stay where they are in both passes.
    shift_where([r](float x) { return x > r + Fit_Margin; }, Gen_Len2 - l3);
    PackとOUT処理(Piece_Origin::Drafted, std::move(outlines));
}
