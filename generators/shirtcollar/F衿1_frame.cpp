// What every collar type of the collar-type window shares: the group of its lines, the fitting
// of a template neckline to a picked length, the whole-collar scaling, and the two endings
// (the preview in Pic1, or the hand-over to the drafting window).
#include <cmath>

#include "core/basic/basic.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "core/model/unique_id.h"
#include "garment/butting.h"
#include "commands/measure_along.h"
#include "garment/collar_fit.h"
#include "generators/shirtcollar/F衿1.h"
#include "render/font.h"

namespace {

constexpr int Curve_Slot = 3;

// The neckline templates of the collars drafted flat on the neckline (cm).
constexpr float Back_Neckline[4][2] = {{0, 0}, {2.93091f, 0.005320312f}, {5.861819f, 0.1120219f}, {8.8f, 0.3f}};
constexpr float Front_Neckline[4][2] = {{0, 0}, {3.5405f, 0.2579906f}, {7.2017f, 0.5337047f}, {11.98f, 0.7f}};

}  // namespace

float Template_Polygon_Length(const float (*points)[2], int last) {
    float length = 0;
    for (int i = 0; i < last; ++i) length += std::hypot(points[i + 1][0] - points[i][0], points[i + 1][1] - points[i][1]);
    return length;
}

float Ctrl_Polygon_Length() {
    float length = 0;
    for (int i = 0; i < Ctrl_Count; ++i) length += std::hypot(Ctrl_X[i + 1] - Ctrl_X[i], Ctrl_Y[i + 1] - Ctrl_Y[i]);
    return length;
}

void Ctrl_Polyline(std::initializer_list<std::pair<float, float>> points) {
    int k = 0;
    for (const auto& [x, y] : points) {
        ++k;
        Ctrl_X[k] = x;
        Ctrl_Y[k] = y;
    }
    Ctrl_Count = static_cast<std::int16_t>(k);
}

void F衿1::Group_Start() {
    New_Unique_Id();
    Group_Id += "15";
    // Only the text elements carry names, and they set theirs: the shared register may still
    // hold what another command left in it.
    Str_Buf.clear();
}

void F衿1::Drafting_Start() {
    Gen_Piece_Count = 0;
    Drafted_Outlines.clear();
}

void F衿1::Outline_Begin() { Drafted_Outlines.emplace_back(); }

void F衿1::In_Outline() { In_Outline(Gen_Piece_Count); }

void F衿1::In_Outline(int line) { Drafted_Outlines.back().push_back(line); }

float F衿1::Template_Fit(const float (*points)[2], int n, float length, float dx, float dy) {
    const float polygon = Template_Polygon_Length(points, n);
    const float factor = length / polygon;
    Gen_Factor = factor;
    for (int i = 0; i <= n; ++i) {
        Ctrl_X[i] = points[i][0] * factor + dx;
        Ctrl_Y[i] = points[i][1] * factor + dy;
    }
    Ctrl_Count = static_cast<std::int16_t>(n);
    return polygon;
}

void F衿1::Neckline_Lines(float width) {
    Gen_Part_Name = "衿外周線・CB";
    Ctrl_X[1] = 0;
    Ctrl_Y[1] = -width;
    Ctrl_X[2] = 0;
    Ctrl_Y[2] = 0;
    Ctrl_Count = 2;
    線登録();
    In_Outline();

    Gen_Part_Name = "衿外周線・後衿ぐり";
    Back_Tpl_Len = Template_Fit(Back_Neckline, 3, Gen_Len1, 0, 0);
    Stand_Split_X = Ctrl_X[3];
    Stand_Split_Y = Ctrl_Y[3];
    Gen_Attr[Curve_Slot] = 1;
    線登録();
    In_Outline();

    Gen_Part_Name = "衿外周線・前衿くり";
    Front_Tpl_Len = Template_Fit(Front_Neckline, 3, Gen_Len2, Stand_Split_X, Stand_Split_Y);
    Front_End_X = Ctrl_X[3];
    Front_End_Y = Ctrl_Y[3];
    Gen_Attr[Curve_Slot] = 1;
    線登録();
    In_Outline();
}

// Both picked lengths zero leave no scale for the template: the type drafts nothing.
bool F衿1::Whole_Collar_Start(float total) {
    const float picked = Gen_Len1 + Gen_Len2;
    if (!(picked > 0)) return false;
    Curve_Len_Req = 1;
    Drafting_Start();
    Gen_Factor = picked / total;
    Stand_Split_Len = Gen_Len1 * total / picked;
    return true;
}

void F衿1::Whole_Collar_End() {
    const float factor = static_cast<float>(Gen_Factor);
    for (int i = 1; i <= Gen_Piece_Count; ++i)
        for (int j = 1; j <= Aux_Count[i] && j <= Point_Capacity; ++j) {
            Piece_X[i][j] *= factor;
            Piece_Y[i][j] *= factor;
        }
    Curve_Len_Req = 0;
    PackとOUT処理(Piece_Origin::Drafted, Drafted_Outlines);
}

void F衿1::Preview_Ending() {
    Preview_Count = Gen_Piece_Count;
    for (int i = 1; i <= Gen_Piece_Count; ++i) {
        Preview_Npts[i] = Aux_Count[i];
        for (int j = 1; j <= Aux_Count[i] && j <= Point_Capacity; ++j) {
            Preview_X[i][j] = Piece_X[i][j];
            Preview_Y[i][j] = Piece_Y[i][j];
        }
        for (int s = 0; s < 7; ++s) Preview_Attr[i][s] = Piece_Attr[i][s];
        Preview_Group[i] = basic::CStr(Piece_Group[i]);
        Preview_Name[i] = Piece_Name[i];
    }
    Preview_Draw(Pic1);
}
