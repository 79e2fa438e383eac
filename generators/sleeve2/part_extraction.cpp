// Step 9: the finished parts cut out of the part store, the match mark at the joint of two
// lines, and the ease texts on the cap.
#include "core/basic/basic.h"
#include "core/geometry/spline.h"
#include "core/model/registers.h"
#include "garment/marks.h"
#include "garment/notch.h"
#include "app/tool_state.h"
#include "core/geometry/crossing.h"
#include "generators/sleeve2/F二枚袖.h"
#include "render/draw_state.h"


namespace {

constexpr int Joint_Points_Max = 33;  // control points the shared spline takes
constexpr std::int16_t Part_Outline_Colour = 15;
constexpr std::int16_t Mark_Kind = 7;  // kinds from 7 up are marks and texts
const char* const Cap_Biceps_Line = "山・袖巾線";

}  // namespace

void F二枚袖::Load_Joint(const float* axs, const float* ays, int p, const float* bxs, const float* bys, int q) {
    if (p < 2 || q < 2 || p + q - 1 > Joint_Points_Max) throw Toolkit_Error("subscript out of range: joint");
    for (int k = 1; k <= p; ++k) {
        Ctrl_X[k - 1] = axs[k];
        Ctrl_Y[k - 1] = ays[k];
    }
    for (int k = 2; k <= q; ++k) {
        Ctrl_X[p + k - 2] = bxs[k];
        Ctrl_Y[p + k - 2] = bys[k];
    }
    Aux_Count[1] = static_cast<std::int16_t>(p);
    Aux_Count[2] = static_cast<std::int16_t>(q);
}

// Needs Load_Joint first, and Mouse_X and Mouse_Y set to the side the mark goes to. Both lines are
// evaluated as one curve, so the mark follows the direction of the curve through the joint.
void F二枚袖::順路9_合印作成() {
    const int p = Aux_Count[1], q = Aux_Count[2];
    if (p < 2 || q < 2 || p + q - 1 > Joint_Points_Max) throw Toolkit_Error("subscript out of range: joint");
    // Index of the last control point, not the number of points: p + q - 1 points lie at 0..p + q
    // - 2.
    Ctrl_Count = static_cast<std::int16_t>(p + q - 2);
    const Spline_Outcome outcome = Spline_Evaluate();
    if (outcome != Spline_Outcome::Curve && outcome != Spline_Outcome::Length)
        throw Toolkit_Error("the curve could not be evaluated");
    // Ten curve points are counted to each control span, so p = 4 gives j = 30 and the points
    // taken are 28, 30 and 34. They become 1..3 of the offset line, which makes Cur_Point 2 the
    // joint.
    const int j = 10 * (p - 1);
    if (j - 2 < 1 || j + 4 > Curve_Count) throw Toolkit_Error("subscript out of range: joint curve");
    const int samples[3] = {j - 2, j, j + 4};
    Off_Count[0] = 3;
    for (int k = 0; k < 3; ++k) {
        Off_X[0][k + 1] = Curve_X[samples[k]];
        Off_Y[0][k + 1] = Curve_Y[samples[k]];
    }
    Cur_Point = 2;
    Notch_Make();
    Tool_Name = "合印_15mm";
    Auto_ノッチ作成();
    Cur_Point = 2;
}

// The mark is read from the control point buffer, so this must follow 順路9_合印作成 before another
// joint or curve is loaded.
void F二枚袖::Register_Notch(int sec, const char* name) {
    Next_Attr6 = 3;
    Register_Line(sec, name, Ctrl_X, Ctrl_Y, Mark_Npts);
}

// Returns false when a part has more lines than it can hold. That part is left empty, the others
// are still filled, and 順路8_データ登録 then refuses the hand-over.
bool F二枚袖::順路9_パーツの抜き出し() {
    bool whole = true;
    // Appends line `e` of section `s`, its X mirrored about `axis` when `mirror`. A part with an
    // outline draws it in the outline colour (the under sleeve's lines turned to it); the cap
    // closes along its biceps line.
    const auto fill = [&](Sleeve_Part& part, bool with_outline, auto&& take) {
        part.Count = 0;
        bool fits = true;
        const auto append = [&](int s, int e, bool mirror, float axis, bool under_colour) {
            if (part.Count >= Sleeve_Part::Lines) {
                fits = false;
                return;
            }
            const int l = ++part.Count;
            const int n = Store2_Npts[s][e] > Sleeve_Part::Points ? Sleeve_Part::Points : Store2_Npts[s][e];
            part.Npts[l] = static_cast<std::int16_t>(n);
            for (int k = 1; k <= n; ++k) {
                // Mirroring keeps the distance to the axis: with the axis at 30, X 42 becomes 18.
                part.X[l][k] = mirror ? 2 * axis - Store2_X[s][e][k] : Store2_X[s][e][k];
                part.Y[l][k] = Store2_Y[s][e][k];
            }
            for (int a = 0; a < 7; ++a) part.Attr[l][a] = Store2_Attr[s][e][a];
            // Has to come before the outline test below, or the recoloured lines would not count
            // as outline.
            if (under_colour && part.Attr[l][0] == 13) part.Attr[l][0] = 15;
            part.Text[l] = Store2_Text[s][e];
            part.Outline[l] = with_outline && ((part.Attr[l][0] == Part_Outline_Colour && part.Attr[l][2] < Mark_Kind) ||
                                               Store2_Name[s][e] == Cap_Biceps_Line);
        };
        take(append);
        if (!fits) {
            part.Count = 0;
            whole = false;
        }
    };
    // The returned function holds a view of the braced list, not a copy, so it must be used within
    // the same statement; kept in a variable it would dangle.
    const auto sections = [&](std::initializer_list<int> list, bool under_colour = false) {
        return [list, under_colour, this](auto& append) {
            for (int s : list)
                for (int e = 1; e <= Store2_Count[s]; ++e) append(s, e, false, 0.0f, under_colour);
        };
    };
    // The armhole part is the drawing's armhole, open on purpose.
    fill(Sleeve_Part_AH, false, sections({40}));
    fill(Sleeve_Part_Cap, true, sections({41, 44, 45}));
    // Piece_Append mirrors this part about B_Seam_X once more, so lines mirrored about that seam
    // here regain their own X before the shift is added.
    fill(Sleeve_Part_Under, true, [&](auto& append) {
        sections({47, 48}, true)(append);
        for (int e = 1; e <= Store2_Count[45]; ++e) append(45, e, true, B_Seam_X, false);
        for (int e = 1; e <= Store2_Count[41]; ++e)
            if (Store2_Name[41][e] == "山・B山中イセ量Text") append(41, e, true, B_Seam_X, false);
        for (int e = 1; e <= Store2_Count[41]; ++e)
            if (Store2_Name[41][e] == "山・F山下ノッチ") append(41, e, true, F_Seam_X, false);
    });
    // Section 44 goes to the cap as well, so the ease texts that 順路9_文字作成 puts there appear on
    // both parts, provided it ran earlier.
    fill(Sleeve_Part_Top, true, sections({46, 44}));
    fill(Sleeve_Part_Under_Lining, true, sections({50}));
    fill(Sleeve_Part_Top_Lining, true, sections({49}));
    return whole;
}

void F二枚袖::順路9_文字作成() {
    // Both head texts share this height, 55% of the way from point 1 to point 6 of the back head:
    // 0 and 10 give 5.5.
    const float text_y = BHead_Y[1] + 0.55f * (BHead_Y[6] - BHead_Y[1]);
    struct Ease_Text {
        const char* name;
        float ease, x, y;
    };
    const Ease_Text texts[3] = {
        {"山と外袖・B頭イセ量表示", Ease_BHead, BHead_X[6] + 0.33f * (BHead_X[1] - BHead_X[6]), text_y},
        {"山と外袖・F頭イセ量表示", Ease_FHead, FHead_X[6] + 0.3f * (FHead_X[1] - FHead_X[6]), text_y},
        {"山と外袖・F中イセ量表示", Ease_FMid, FMid_X[11] + 0.2f * (F_Seam_X - FMid_X[11]),
         BMid_Y[1] + 0.75f * (BMid_Y[11] - BMid_Y[1])},
    };
    for (const Ease_Text& t : texts) {
        Store2_Part = 44;
        Next_Name = t.name;
        Next_Text = Sleeve2_General(t.ease);
        Marker_X = t.x;
        Marker_Y = t.y;
        if (!順路10_zoku登録()) throw Toolkit_Error("the part store has no room");
    }
}
