// The sleeve cap: a seven-point curve from the front end over the cap top to the back end,
// its radii searched until the curve is about as long as both armholes plus their eases,
// split where the front armhole's share ends, and each half fitted to its own armhole.
#include <cmath>
#include <string_view>
#include <vector>

#include "core/basic/basic.h"
#include "core/geometry/outline_crossing.h"
#include "core/geometry/spline.h"
#include "core/model/box_number.h"
#include "core/model/registers.h"
#include "core/model/unique_id.h"
#include "commands/measure_along.h"
#include "generators/toolkit/toolkit_registers.h"
#include "garment/collar_fit.h"
#include "generators/sleeve/F袖.h"
#include "render/font.h"
#include "render/number_format.h"

namespace {

constexpr int Search_Limit = 500;   // iterations after the first evaluation: 501
constexpr int Fit_Limit = 1001;
constexpr float Cap_Floor = 0.5f;
// The eases a cap takes, in cm: the span of the ease boxes' lists (Ease_List). A cap eased by
// more is no longer set into its armhole but gathered, which the cap's drafting does not make.
constexpr Box_Range Ease_Range{-1, 20};
constexpr float Biceps_Run = 50;    // cm from the centre line to the biceps line's second point
constexpr std::string_view Cap_Too_High_Title = "     < 山高の値をご確認ください。>";
constexpr std::string_view Cap_Too_High_Text = "山高がアームホールの長さを超えているため、袖山を作図できません。";
constexpr std::string_view Broken_Sleeve_Title = "     < 袖の値をご確認ください。>";
constexpr std::string_view Broken_Sleeve_Text =
    "この値では袖の線が交差するため、袖を作図できません。値を変えて作図し直してください。";
// The cap halves are the first two lines of the sleeve.

// Curve samples that become the control points of the fitted halves.
constexpr int Front_Samples[] = {1, 6, 11, 14, 18, 25, 28, 29};      // then D
constexpr int Back_Samples[] = {32, 33, 35, 38, 42, 46, 51, 54, 57, 60};  // after D

// The point at `length` along the polyline xs/ys 1..n.
void Point_At_Length(const float* xs, const float* ys, int n, double length, float& x, float& y) {
    double run = 0;
    for (int k = 2; k <= n; ++k) {
        const double seg = std::hypot(static_cast<double>(xs[k]) - xs[k - 1], static_cast<double>(ys[k]) - ys[k - 1]);
        if (run + seg >= length && seg > 0) {
            const double t = (length - run) / seg;
            x = static_cast<float>(xs[k - 1] + (xs[k] - xs[k - 1]) * t);
            y = static_cast<float>(ys[k - 1] + (ys[k] - ys[k - 1]) * t);
            return;
        }
        run += seg;
    }
    x = xs[n];
    y = ys[n];
}

}  // namespace

void Cap_Too_High_Message() {
    platform::MsgBox(Cap_Too_High_Text, platform::vbInformation + platform::vbCancelTryContinue, Cap_Too_High_Title);
}

std::string General_Number(float value) {
    std::string text = basic::CStr(value);
    if (text.starts_with(".")) return "0" + text;
    if (text.starts_with("-.")) return "-0" + text.substr(1);
    return text;
}

float Box_Number(const platform::ComboBox& box) { return Box_Value(box); }

bool Spline_In_Cm() {
    const std::int16_t request = Curve_Len_Req;
    Curve_Len_Req = 1;
    for (int k = 0; k <= Ctrl_Count; ++k) {
        Ctrl_X[k] *= Units_Per_Cm;
        Ctrl_Y[k] *= Units_Per_Cm;
    }
    const double kept_len = Len_Result;
    const Spline_Outcome outcome = Spline_Evaluate();
    Curve_Len_Req = request;
    for (int k = 0; k <= Ctrl_Count; ++k) {
        Ctrl_X[k] /= Units_Per_Cm;
        Ctrl_Y[k] /= Units_Per_Cm;
    }
    if (outcome != Spline_Outcome::Length) {
        Len_Result = kept_len;
        Curve_Count = 0;
        return false;
    }
    for (int k = 1; k <= Curve_Count; ++k) {
        Curve_X[k] /= Units_Per_Cm;
        Curve_Y[k] /= Units_Per_Cm;
    }
    Len_Result /= Units_Per_Cm;
    return true;
}

void F袖::曲線長測定() { Spline_In_Cm(); }

void F袖::New_Draft_Group() {
    New_Unique_Id();
    Str_Buf.clear();
    for (int k = 1; k <= 5; ++k) Str_Buf += basic::Trim(basic::Str(Id_Digits[k]));
    Group_Value = basic::Val_Single(Str_Buf);
}

bool F袖::Cap_Ends_Exist() const {
    return BAH_Cm - Back_Radius_Cut > Cap_Height && FAH_Cm - Front_Radius_Cut > Cap_Height;
}

void F袖::Sode_Cap_Step() { Cap_Evaluate(); }

bool F袖::Cap_Evaluate() {
    const double h = Cap_Height;
    // Ends where the biceps line Y = h meets the circles about the cap top (the origin): the
    // back end the crossing with the smaller X, the front end the one with the larger X.
    Pt_X0 = 0, Pt_Y0 = 0;
    Box_X1 = 0, Box_Y1 = Cap_Height, Box_X2 = -Biceps_Run, Box_Y2 = Cap_Height;
    Radius = BAH_Cm - Back_Radius_Cut;
    Circle_Line_Pts();
    const double bx = Pt_X1;
    Box_X2 = Biceps_Run;
    Radius = FAH_Cm - Front_Radius_Cut;
    Circle_Line_Pts();
    const double fx = Pt_X2;
    const double cb = std::hypot(bx, h), cf = std::hypot(fx, h);
    // Unit normals of the chords: n_b towards positive X for the back, n_f towards negative X
    // for the front (both pointing into the sleeve).
    const double nbx = h / cb, nby = -bx / cb;
    const double nfx = -h / cf, nfy = fx / cf;
    const double low_b = 0.02 * h + Cap_Adj_B_Low, up_b = std::fabs(0.1627 * h + Cap_Adj_B_Up);
    const double low_f = 0.03 * h + Cap_Adj_F_Low, up_f = std::fabs(0.1 * h + Cap_Adj_F_Up);
    const double px[7] = {fx,
                          0.78 * fx + low_f * nfx,
                          0.3 * fx - up_f * nfx,
                          Cap_Top_X,
                          0.3 * bx - up_b * nbx,
                          0.75 * bx + low_b * nbx,
                          bx};
    const double py[7] = {h, 0.78 * h + low_f * nfy, 0.3 * h - up_f * nfy, Cap_Top_Y,
                          0.3 * h - up_b * nby, 0.75 * h + low_b * nby, h};
    Ctrl_Count = 6;
    for (int k = 0; k <= 6; ++k) {
        Ctrl_X[k] = static_cast<float>(px[k]);
        Ctrl_Y[k] = static_cast<float>(py[k]);
    }
    if (!Spline_In_Cm()) return false;
    Cap_Curve_Len = static_cast<float>(Len_Result);
    for (int k = 0; k <= 6; ++k) {
        Ctrl_X[k] = static_cast<float>(px[k]);
        Ctrl_Y[k] = static_cast<float>(py[k]);
    }
    return true;
}

void F袖::Fit_Half(int top_index, float target_cm) {
    const double target = static_cast<double>(target_cm) * Units_Per_Cm;
    const std::int16_t request = Curve_Len_Req;
    Curve_Len_Req = 1;
    for (int k = 0; k <= Ctrl_Count; ++k) {
        Ctrl_X[k] *= Units_Per_Cm;
        Ctrl_Y[k] *= Units_Per_Cm;
    }
    bool evaluated = Spline_Evaluate() == Spline_Outcome::Length;
    Ctrl_X[top_index] = Cap_Top_X * Units_Per_Cm;
    Ctrl_Y[top_index] = Cap_Top_Y * Units_Per_Cm;
    const float top_x = Ctrl_X[top_index];
    if (evaluated && Len_Result != target) {
        const bool shrink = Len_Result > target;
        float k = 1;
        for (int i = 1; i <= Fit_Limit; ++i) {
            k += shrink ? -Cap_Step : Cap_Step;
            for (int j = 0; j <= Ctrl_Count; ++j)
                if (j != top_index) Ctrl_X[j] = top_x + (Ctrl_X[j] - top_x) * k;
            if (Spline_Evaluate() != Spline_Outcome::Length) {
                evaluated = false;
                break;
            }
            if (shrink ? Len_Result <= target : Len_Result >= target) break;
        }
    }
    Curve_Len_Req = request;
    for (int k = 0; k <= Ctrl_Count; ++k) {
        Ctrl_X[k] /= Units_Per_Cm;
        Ctrl_Y[k] /= Units_Per_Cm;
    }
    if (!evaluated) return;
    for (int k = 1; k <= Curve_Count; ++k) {
        Curve_X[k] /= Units_Per_Cm;
        Curve_Y[k] /= Units_Per_Cm;
    }
    Len_Result /= Units_Per_Cm;
}

void F袖::山の仕上げ_F() {
    Ctrl_Count = Front_Cap_Count;
    Fit_Half(Front_Cap_Count, FAH_Cm + Front_Ease);
}

void F袖::山の仕上げ_B() {
    Ctrl_Count = Back_Cap_Count;
    Fit_Half(0, BAH_Cm + Back_Ease);
}

bool F袖::Cap_Prepare() {
    if (basic::Val_Or(c山高_01.Text(), 0) < Cap_Floor) c山高_01.Text("0.5");
    // All three boxes are read before anything of the draft changes, so that a refused one
    // leaves the last sleeve as it was.
    const float cap_height = Box_Value(c山高_01);
    const float back_ease = Box_Value(c_Bイセ_01, Ease_Range);
    const float front_ease = Box_Value(c_Fイセ_01, Ease_Range);
    New_Draft_Group();
    Cap_Height = cap_height;
    Biceps_Y = Cap_Height;
    Back_Ease = back_ease;
    Front_Ease = front_ease;
    FAH_Cm = Gen_Len2 / Units_Per_Cm;
    BAH_Cm = Gen_Len1 / Units_Per_Cm;
    Cap_Top_X = Cap_Top_Y = 0;
    Armhole_Total = BAH_Cm + FAH_Cm;
    Gusset_Width = static_cast<float>(Gusset_Width_Adj + 0.2 * Cap_Height);

    // The radius search. A cap end exists only while both radii reach the biceps line: the
    // draft is refused before anything of it is registered or shown.
    Back_Radius_Cut = Front_Radius_Cut = 0;
    const auto refuse = [] {
        Cap_Too_High_Message();
        return false;
    };
    if (!Cap_Ends_Exist()) return refuse();
    bool evaluated = Cap_Evaluate();
    const float target = Back_Ease + Armhole_Total + Front_Ease;
    const bool grow = Front_Ease + Back_Ease > 0;
    for (int n = 0; evaluated && (grow ? Cap_Curve_Len < target : Cap_Curve_Len > target);) {
        const float step = grow ? -Cap_Step : Cap_Step;
        Back_Radius_Cut += step;
        Front_Radius_Cut += step;
        if (!Cap_Ends_Exist()) return refuse();
        evaluated = Cap_Evaluate();
        if (++n > Search_Limit) break;
    }
    if (!evaluated && !Cap_Evaluate()) return refuse();

    Gen_Piece_Count = 0;
    Guide_Count = 0;
    Lbl_BAH_01.Caption(General_Number(basic::Int(BAH_Cm * 100) / 100));
    Lbl_FAH_01.Caption(General_Number(basic::Int(FAH_Cm * 100) / 100));

    // The formula curve through the seven points, split at the front armhole's share.
    Ctrl_Count = 6;
    if (!Spline_In_Cm()) return refuse();
    Cap_Sample_Count = Curve_Count;
    for (int k = 1; k <= Cap_Sample_Count; ++k) Cap_Sample_X[k] = Curve_X[k], Cap_Sample_Y[k] = Curve_Y[k];
    Point_At_Length(Cap_Sample_X, Cap_Sample_Y, Cap_Sample_Count, Len_Result * FAH_Cm / Armhole_Total, Split_X, Split_Y);
    return true;
}

void F袖::Cap_Sample(int k, float& x, float& y, float dy) const {
    const int i = k < Cap_Sample_Count ? k : Cap_Sample_Count;
    x = Cap_Sample_X[i] - Split_X + Cap_Top_X;
    y = Cap_Sample_Y[i] + dy - Split_Y + Cap_Top_Y;
}

float F袖::Register_Half(int count, int end, float* kept_x, float* kept_y, platform::Label& cap, platform::Label& diff,
                         float armhole) {
    const float end_x = Ctrl_X[end];
    Gen_Colour = 15;
    Out_Add_Curve();
    Ctrl_Count = static_cast<std::int16_t>(count);
    for (int k = 0; k <= count; ++k) kept_x[k] = Ctrl_X[k], kept_y[k] = Ctrl_Y[k];
    Spline_In_Cm();
    const float length = static_cast<float>(Len_Result);
    cap.Caption(General_Number(basic::Int(length * 100) / 100));
    diff.Caption(General_Number(basic::Int((length - armhole) * 1000) / 1000));
    return end_x;
}

void F袖::Cap_Notch() {
    const float w = Small_Armhole() ? 0.5f : 1.0f;
    Gen_Colour = 11;
    Gen_Attr[4] = 2;
    Work_Count2 = 2;
    Work_X[1] = Work_X[2] = Back_Cap_X[0];
    Work_Y[1] = Back_Cap_Y[0] - w;
    Work_Y[2] = Back_Cap_Y[0] + w;
    Out_Add_Poly();
}

void F袖::Biceps_Line(float back_x, float front_x, float y, std::int16_t colour) {
    Gen_Colour = colour;
    Work_Count2 = 3;
    Work_X[1] = back_x;
    Work_X[2] = (front_x + back_x) / 2;
    Work_X[3] = front_x;
    Work_Y[1] = Work_Y[2] = Work_Y[3] = y;
    Out_Add_Poly();
    Len_Result = front_x - back_x;
    Format_Measure();
    Lbl_袖巾_01.Caption(" 袖巾 = " + Str_Slots[1]);
}

void F袖::Front_Mark() {
    const float x = 0.32f * Front_End_X, y = 0.8f * Cap_Height;
    const float box_x[] = {x, x + 2.5f, x + 2.5f, x, x}, box_y[] = {y, y, y - 1, y - 1, y};
    Gen_Colour = 8;
    Gen_Attr[2] = 98;
    Str_Buf = "< F >";
    Work_Count2 = 5;
    for (int k = 1; k <= 5; ++k) Work_X[k] = box_x[k - 1], Work_Y[k] = box_y[k - 1];
    Out_Add_Poly();
    Cap_Line_Count = Gen_Piece_Count;
}

bool F袖::Sode_Draft() { return Draft_Shown_Style() && Sleeve_Kept_Sound(); }

bool F袖::Draft_Shown_Style() { return Pic_マチ.Visible() ? make_山_マチ付き() : Draft_Plain(); }

bool F袖::Draft_Plain() {
    if (!Cap_Prepare()) return false;
    const auto sample = [this](int k, float& x, float& y) { Cap_Sample(k, x, y); };

    // Front half F0..F8, the cap top last.
    Front_Cap_Count = 8;
    for (int k = 0; k < 8; ++k) sample(Front_Samples[k], Ctrl_X[k], Ctrl_Y[k]);
    Ctrl_X[8] = Cap_Top_X;
    Ctrl_Y[8] = Cap_Top_Y;
    Ctrl_Y[0] = Cap_Height;
    山の仕上げ_F();
    Front_End_X = Register_Half(Front_Cap_Count, 0, Front_Cap_X, Front_Cap_Y, Lbl_F袖山_01, Lbl_F山差_01, FAH_Cm);
    Front_Half_Line = Gen_Piece_Count;

    // Back half B0..B10, the cap top first.
    Back_Cap_Count = 10;
    Ctrl_X[0] = Cap_Top_X;
    Ctrl_Y[0] = Cap_Top_Y;
    for (int k = 1; k <= 10; ++k) sample(Back_Samples[k - 1], Ctrl_X[k], Ctrl_Y[k]);
    Ctrl_Y[10] = Cap_Height;
    山の仕上げ_B();
    Back_End_X = Register_Half(Back_Cap_Count, Back_Cap_Count, Back_Cap_X, Back_Cap_Y, Lbl_B袖山_01, Lbl_B山差_01, BAH_Cm);
    Back_Half_Line = Gen_Piece_Count;

    // The cap-top notch, the biceps line and the front mark.
    Cap_Notch();
    Biceps_Line(Back_End_X, Front_End_X, Biceps_Y, 8);
    Front_Mark();
    Sode_Body_Draft();
    return true;
}

bool F袖::Sode_Body_Redraft() {
    Sode_Body_Draft();
    return Sleeve_Kept_Sound();
}

std::vector<int> F袖::Sleeve_Outline() const {
    return {Front_Half_Line, Back_Half_Line, Gen_Piece_Count - 1, Hem_Line, Gen_Piece_Count};
}

bool F袖::Sleeve_Piece_Sound() const {
    // A hem at or above the biceps line folds the sleeve over its cap, whether or not its lines
    // cross.
    return Sleeve_Length > Biceps_Y && Piece_Buffer_Drafted_Sound(Gen_Piece_Count, {Sleeve_Outline()});
}

bool F袖::Sleeve_Kept_Sound() {
    if (Sleeve_Piece_Sound()) {
        Sleeve_Sound = Sleeve_Now();
        return true;
    }
    platform::MsgBox(Broken_Sleeve_Text, platform::vbInformation + platform::vbCancelTryContinue, Broken_Sleeve_Title);
    const bool redrafted = Sleeve_Sound.kept && (Put_Sleeve(Sleeve_Sound), Draft_Shown_Style()) && Sleeve_Piece_Sound();
    if (!redrafted) {
        // Nothing sound to show: no piece is left to hand over.
        Sleeve_Sound.kept = false;
        Gen_Piece_Count = 0;
        Guide_Count = 0;
        Sel_Count = 0;
        Preview_Refresh();
    }
    return false;
}
