// Point thinning by a fixed table of kept points, and the splitting of lines at sharp corners.
#include "commands/thinning.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "app/undo_steps.h"
#include "commands/line_append.h"
#include "core/geometry/angles.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "render/line_render.h"

namespace {

// Very nearly 180/pi. It brings Rot_Angle into degrees so that it can be compared with
// Split_Corner_Angle.
constexpr float Radians_To_Degrees = 57.295776f;
constexpr int First_Non_Line_Kind = 10;
// Compared with the point count before thinning, not with the number of points kept.
constexpr int Curve_From_Count = 20;
constexpr std::int16_t Split_Head_Colour = 15;

}  // namespace

// The row index is the line's point count. Each filled row rises from 1 to that count, so both end
// points survive and only middle points go. Rows 0 to 2 are placeholders that keep the index equal
// to the count.
const Thin_Row Thin_Table[Thin_Last_Count + 1] = {
    {}, {}, {},
    {1, 3},                   // 3
    {1, 3, 4},                // 4
    {1, 3, 5},                // 5
    {1, 4, 6},                // 6
    {1, 3, 5, 7},             // 7
    {1, 3, 6, 8},             // 8
    {1, 4, 7, 9},             // 9
    {1, 3, 5, 8, 10},         // 10
    {1, 3, 6, 10, 11},        // 11
    {1, 4, 7, 10, 12},        // 12
    {1, 3, 7, 11, 13},        // 13
    {1, 3, 7, 12, 14},        // 14
    {1, 3, 5, 8, 11, 13, 15},     // 15
    {1, 3, 5, 8, 11, 14, 16},     // 16
    {1, 3, 6, 9, 12, 15, 17},     // 17
    {1, 3, 6, 10, 13, 16, 18},    // 18
    {1, 4, 7, 10, 13, 16, 19},    // 19
    {1, 4, 7, 10, 14, 17, 20},    // 20
    {1, 3, 6, 10, 16, 19, 21},    // 21
    {1, 4, 7, 11, 15, 19, 22},    // 22
    {1, 4, 8, 12, 16, 20, 23},    // 23
    {1, 4, 8, 12, 17, 21, 24},    // 24
    {1, 4, 8, 13, 18, 22, 25},    // 25
    {1, 4, 9, 13, 18, 23, 26},    // 26
    {1, 4, 9, 14, 19, 24, 27},    // 27
    {1, 4, 9, 15, 20, 25, 28},    // 28
    {1, 4, 10, 16, 22, 26, 29},   // 29
    {1, 4, 10, 19, 23, 28, 30},   // 30
    {1, 4, 10, 16, 22, 28, 31},   // 31
    {1, 5, 11, 18, 25, 29, 32},   // 32
    {1, 4, 10, 17, 23, 29, 33},   // 33
};

int Thin_Gather(int line, float* buf_x, float* buf_y) {
    const int n = Line_Npts[1][line];
    // A count outside the table gives 0, for 34 points and more as well, and both callers then
    // leave the line as it is.
    if (n < Thin_First_Count || n > Thin_Last_Count) return 0;
    int k = 0;
    // A zero ends a short row, while a full row ends with the array. For 9 points the row 1, 4, 7,
    // 9 fills slots 1 to 4 and k is 4. Slot 0 stays unused, so the buffers need Thin_Kept_Max + 1
    // entries.
    for (const int kept : Thin_Table[n]) {
        if (kept == 0) break;
        ++k;
        buf_x[k] = Line_X[1][line][kept];
        buf_y[k] = Line_Y[1][line][kept];
    }
    return k;
}

namespace {

void Write_Points(int line, const float* buf_x, const float* buf_y, int k) {
    for (int m = 1; m <= k; ++m) {
        Line_X[1][line][m] = buf_x[m];
        Line_Y[1][line][m] = buf_y[m];
    }
    Line_Npts[1][line] = static_cast<std::int16_t>(k);
}

}  // namespace

void Line_Thin_Points() {
    const int line = Cur_Line;
    if (line < 1) return;
    float buf_x[Thin_Kept_Max + 1], buf_y[Thin_Kept_Max + 1];
    // Gathering comes before the erase and the first snapshot, so a line that cannot be thinned
    // adds no undo step. Erase_Line then runs while the table still holds the old points, and
    // Draw_Line after the new ones are in.
    const int k = Thin_Gather(line, buf_x, buf_y);
    if (k == 0) return;
    Erase_Line();
    Undo_Push();
    Line_Attr[1][line][3] = 1;
    Write_Points(line, buf_x, buf_y, k);
    Undo_Push();
    Draw_Line();
}

void Lines_Thin_All() {
    Undo_Push();
    const int count = Line_Count[1];
    for (Idx_Line = 1; Idx_Line <= count; ++Idx_Line) {
        const int line = Idx_Line;
        if (Line_Attr[1][line][2] >= First_Non_Line_Kind) continue;
        const int n = Line_Npts[1][line];
        float buf_x[Thin_Kept_Max + 1], buf_y[Thin_Kept_Max + 1];
        const int k = Thin_Gather(line, buf_x, buf_y);
        if (k == 0) continue;
        // Two points remain only from a line of 3, and counts from 20 up keep 7, so this test and
        // the next never both apply. Lines of 4 to 19 points keep their flag.
        if (k == 2) Line_Attr[1][line][3] = 0;
        if (n >= Curve_From_Count) Line_Attr[1][line][3] = 1;
        Write_Points(line, buf_x, buf_y, k);
    }
    Undo_Push();
    Redraw_All();
}

namespace {

// Splits the head of `line` off at its first corner below the threshold; false when it has none.
// Sets `full` (and splits nothing) when layer 1 has no room at a comparison.
bool Split_Off_Head(int line, bool& full) {
    const int n = Line_Npts[1][line];
    // The split works from this copy because the tail is written back over the same line, shifted
    // down.
    Work_Count = static_cast<std::int16_t>(n);
    for (int k = 1; k <= n; ++k) {
        Work_X[k] = Line_X[1][line][k];
        Work_Y[k] = Line_Y[1][line][k];
    }
    // Each step tests the corner at point k + 1 between its two neighbours, so a line of fewer
    // than 3 points has nothing to test.
    for (int k = 1; k <= n - 2; ++k) {
        if (Line_Count[1] >= Line_Capacity) {
            full = true;
            return false;
        }
        Box_X1 = Work_X[k];
        Box_Y1 = Work_Y[k];
        Box_X2 = Work_X[k + 1];
        Box_Y2 = Work_Y[k + 1];
        Box_X3 = Work_X[k + 2];
        Box_Y3 = Work_Y[k + 2];
        Angle_3Pt();
        Work_Val = static_cast<float>(Rot_Angle) * Radians_To_Degrees;
        if (Work_Val >= Split_Corner_Angle) continue;
        // The head becomes the new last line of layer 1; the current line stays as it was.
        const int head = Line_Append_Keep_Current(1, Work_X, Work_Y, k + 1);
        Work_Int = static_cast<std::int16_t>(head);
        for (auto& slot : Line_Attr[1][head]) slot = 0;
        Line_Attr[1][head][0] = Split_Head_Colour;
        Line_Group[1][head] = 0;
        Line_Name[1][head] = std::string(Line_Name_Width, ' ');
        for (int m = k + 1; m <= n; ++m) {
            Line_X[1][line][m - k] = Work_X[m];
            Line_Y[1][line][m - k] = Work_Y[m];
        }
        Line_Npts[1][line] = static_cast<std::int16_t>(n - k);
        return true;
    }
    return false;
}

}  // namespace

void Lines_Split_Corners() {
    Undo_Push();
    // The count is taken before any split, so the appended heads are not visited. They need no
    // visit, as every corner inside a head has already passed the test.
    const int count = Line_Count[1];
    for (int line = 1; line <= count; ++line) {
        if (Line_Attr[1][line][2] != 0) continue;
        // Each pass cuts at the first corner of what the previous one left. With 12 sharp corners,
        // ten heads come off and two corners stay in the tail. Once no corner is found, the
        // remaining passes change nothing.
        for (int pass = 1; pass <= Split_Passes; ++pass) {
            bool full = false;
            Split_Off_Head(line, full);
            if (full) {
                // Heads split off before the layer filled up stay, and this snapshot records them.
                Undo_Push();
                return;
            }
        }
    }
    Undo_Push();
    Redraw_All();
}
