// Hand-over of the two-piece sleeve: the cut armhole written back into the drawing in place of
// the picked armhole lines, and the chosen parts put into the piece buffer for placing.
#include "generators/sleeve2/F二枚袖.h"
#include "generators/sleeve2/sleeve2_steps.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "app/messages.h"
#include "app/piece_placing.h"
#include "app/undo_steps.h"
#include "commands/line_edit.h"
#include "commands/measure_along.h"
#include "core/geometry/outline_crossing.h"
#include "core/geometry/picked_length.h"
#include "garment/collar_fit.h"
#include "core/basic/basic.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "core/model/unique_id.h"
#include "commands/placing.h"
#include "output/out_line.h"
#include "render/line_render.h"

namespace {

constexpr int Drawing = 1;
constexpr float Box_Start = 100000000;
constexpr const char* Picks_Changed_Text =
    "アームホールの線が変更されています。アームホールを指定し直してください。";

// The group value of a new part: "01" followed by a fresh Group_Id, read as a number.
float New_Part_Group() {
    New_Unique_Id();
    return basic::Val_Single("01" + Group_Id);
}

void Box_Start_Registers() {
    Box_X1 = Box_Y1 = Box_Start;
    Box_X2 = Box_Y2 = -Box_Start;
}

void Box_Take(float x, float y) {
    Box_X1 = std::min(Box_X1, x);
    Box_Y1 = std::min(Box_Y1, y);
    Box_X2 = std::max(Box_X2, x);
    Box_Y2 = std::max(Box_Y2, y);
}

bool Names_Drawing_Line(int line) { return line >= 1 && line <= Line_Count[Drawing]; }

// A pick still names a drawing line whose length is the one measured when it was picked.
bool Pick_Unchanged(int line, float picked_length) {
    return Names_Drawing_Line(line) && std::abs(Picked_Line_Length(Drawing, line) - picked_length) <= 1;
}

constexpr const char* Broken_Part_Text =
    "この値では袖のパーツの線が交差するため、パーツを渡せません。値を変えて作図し直してください。";
constexpr int Outline_Colour = 15;

// The handed-over lines 1..n make sound parts: the piece one the placing door lets in with its
// named outlines `named` (so that the armhole is never written back for parts the door would
// refuse), and no two lines in the outline colour of one part (a group of 100 or more) crossing
// each other.
bool Handed_Parts_Sound(int n, const Named_Outlines& named) {
    if (!Piece_Buffer_Drafted_Sound(n, named)) return false;
    std::map<float, std::vector<Outline_Line>> parts;
    for (int i = 1; i <= n; ++i)
        if (Piece_Group[i] >= 100 && Piece_Attr[i][0] == Outline_Colour)
            parts[Piece_Group[i]].push_back(Drawn_Line(Piece_X[i], Piece_Y[i], Aux_Count[i], Piece_Attr[i][3] != 0));
    for (const auto& part : parts)
        if (Outline_Crosses_Itself(part.second)) return false;
    return true;
}

}  // namespace

int F二枚袖::Piece_Line_Count() const {
    int n = 0;
    if (Check1.Value())
        for (int sec = 0; sec <= 49; ++sec) n += Store2_Count[sec];
    if (Check2.Value()) n += Sleeve_Part_Cap.Count;
    if (Check3.Value()) n += Sleeve_Part_AH.Count;
    if (Check4.Value()) n += Sleeve_Part_Under.Count + Sleeve_Part_Top.Count;
    if (Check5.Value()) n += Sleeve_Part_Under_Lining.Count + Sleeve_Part_Top_Lining.Count;
    return n;
}

bool F二枚袖::Hand_Over_Fits() const {
    if (Piece_Line_Count() > Line_Capacity) return false;
    if (!Check0.Value()) return true;
    const int picked = Gen_Line1 == Gen_Line2 ? 1 : 2;
    return Line_Count[Drawing] - picked + Sleeve_Part_AH.Count <= Line_Capacity;
}

void F二枚袖::Piece_Append(const Sleeve_Part& part, float dx, float dy, bool mirrored, float group, int& n,
                          Named_Outlines& outlines) {
    std::vector<int> outline;
    for (int k = 1; k <= part.Count; ++k) {
        ++n;
        if (part.Outline[k]) outline.push_back(n);
        const int npts = std::min<int>(part.Npts[k], Sleeve_Part::Points);
        Aux_Count[n] = static_cast<std::int16_t>(npts);
        for (int j = 1; j <= npts; ++j) {
            Piece_X[n][j] = (mirrored ? 2 * B_Seam_X - part.X[k][j] : part.X[k][j]) + dx;
            Piece_Y[n][j] = part.Y[k][j] + dy;
        }
        for (int s = 0; s < 7; ++s) Piece_Attr[n][s] = part.Attr[k][s];
        Piece_Name[n] = part.Text[k];
        Piece_Group[n] = group;
    }
    if (!outline.empty()) outlines.push_back(std::move(outline));
}

void F二枚袖::Write_Back_Armhole() {
    // Should the parts not be placed, the drawing gets its armhole lines back.
    Hand_Over_Writes_Begin();
    Undo_Push();
    Sel_List[1] = Gen_Line1;
    Sel_List[2] = Gen_Line2;
    // A line picked for both armholes is deleted once.
    Sel_Count = Gen_Line1 == Gen_Line2 ? 1 : 2;
    Cur_Layer = Drawing;
    Sel_Delete();
    Delta_X = AH_BLow_X - AH_Low_X;
    const float group = New_Part_Group();
    for (int k = 1; k <= Sleeve_Part_AH.Count; ++k) {
        const int line = ++Line_Count[Drawing];
        const int npts = std::min<int>(Sleeve_Part_AH.Npts[k], Sleeve_Part::Points);
        Line_Npts[Drawing][line] = static_cast<std::int16_t>(npts);
        const bool front = Sleeve_Part_AH.X[k][1] >= AH_Low_X;
        const float dx = front ? AH_FLow_X - AH_Low_X : AH_BLow_X - AH_Low_X;
        const float dy = front ? AH_FLow_Y - AH_Low_Y : AH_BLow_Y - AH_Low_Y;
        for (int j = 1; j <= npts; ++j) {
            Line_X[Drawing][line][j] = Sleeve_Part_AH.X[k][j] + dx;
            Line_Y[Drawing][line][j] = Sleeve_Part_AH.Y[k][j] + dy;
        }
        for (int s = 0; s < 7; ++s) Line_Attr[Drawing][line][s] = Sleeve_Part_AH.Attr[k][s];
        Line_Name[Drawing][line] = Sleeve_Part_AH.Text[k];
        Line_Group[Drawing][line] = group;
    }
    // The picked slots now hold other lines: the picks are spent.
    Gen_Line1 = Gen_Line2 = 0;
    // The canvas shows the cut armhole as a redraw of the drawing does (the marks at its points
    // included), whether or not the parts' placing then fits the view and draws it all again.
    // The window's own curves are measured, not drawn; the drawing's curves are drawn.
    const std::int16_t request = Curve_Len_Req;
    Curve_Len_Req = 0;
    if (!Redraw_Changed()) Redraw_All();
    Curve_Len_Req = request;
    Undo_Push();
    Hand_Over_Writes_End();
}

bool F二枚袖::順路8_データ登録(Named_Outlines* outlines) {
    const bool parts_fit = 順路9_パーツの抜き出し();
    if (Check0.Value() && !(Pick_Unchanged(Gen_Line1, Gen_Len1) && Pick_Unchanged(Gen_Line2, Gen_Len2))) {
        platform::MsgBox(Picks_Changed_Text, platform::vbExclamation);
        return false;
    }
    if (!parts_fit || !Hand_Over_Fits()) {
        platform::MsgBox(Msg_Table[9], platform::vbExclamation);
        return false;
    }
    // The parts into the piece buffer, lines 1..n, and their outlines.
    Named_Outlines named;
    const auto fill_buffer = [&] {
        named.clear();
        Box_Start_Registers();
        for (int sec = 0; sec <= 49; ++sec)
            for (int e = 1; e <= Store2_Count[sec]; ++e)
                for (int j = 1; j <= Store2_Npts[sec][e]; ++j) Box_Take(Store2_X[sec][e][j], Store2_Y[sec][e][j]);
        const float w = Box_X2 - Box_X1;
        const bool base = Check1.Value() != 0;

        int n = 0;
        if (base)
            for (int sec = 0; sec <= 49; ++sec)
                for (int e = 1; e <= Store2_Count[sec]; ++e) {
                    ++n;
                    const int npts = std::min<int>(Store2_Npts[sec][e], Point_Capacity);
                    Aux_Count[n] = static_cast<std::int16_t>(npts);
                    for (int j = 1; j <= npts; ++j) {
                        Piece_X[n][j] = Store2_X[sec][e][j];
                        Piece_Y[n][j] = Store2_Y[sec][e][j];
                    }
                    for (int s = 0; s < 7; ++s) Piece_Attr[n][s] = Store2_Attr[sec][e][s];
                    Piece_Name[n] = Store2_Text[sec][e];
                    Piece_Group[n] = static_cast<float>(sec);
                }
        // Without the cap beside it the armhole part keeps its own place.
        Delta_X = 0;
        if (Check2.Value()) {
            const int first = n + 1;
            Piece_Append(Sleeve_Part_Cap, 0, -w, false, New_Part_Group(), n, named);
            Box_Start_Registers();
            for (int i = first; i <= n; ++i)
                for (int j = 1; j <= Aux_Count[i]; ++j) Box_Take(Piece_X[i][j], Piece_Y[i][j]);
            if (n >= first) Delta_X = Box_X2 - Box_X1;
        }
        if (Check3.Value()) Piece_Append(Sleeve_Part_AH, Delta_X, -w, false, New_Part_Group(), n, named);
        if (Check4.Value()) {
            Piece_Append(Sleeve_Part_Under, (base ? 1.7f : 0.0f) * w, 0, true, New_Part_Group(), n, named);
            Piece_Append(Sleeve_Part_Top, (base ? 2.0f : 0.3f) * w, 0, false, New_Part_Group(), n, named);
        }
        if (Check5.Value()) {
            Piece_Append(Sleeve_Part_Under_Lining, (base ? 3.5f : 2.0f) * w, 0, false, New_Part_Group(), n, named);
            Piece_Append(Sleeve_Part_Top_Lining, (base ? 3.7f : 2.3f) * w, 0, false, New_Part_Group(), n, named);
        }

        return n;
    };
    // A value of the lists can draft a part whose lines cross: it is not handed over, and the
    // drawing's armhole is written back only with parts that are. The buffer is filled again
    // after the write-back, so that the parts' group codes are drawn past the armhole's.
    int n = fill_buffer();
    if (!Handed_Parts_Sound(n, named)) {
        platform::MsgBox(Broken_Part_Text, platform::vbExclamation);
        return false;
    }
    if (Check0.Value()) {
        Write_Back_Armhole();
        n = fill_buffer();
    }

    Sel_Count = static_cast<std::int16_t>(n);
    for (int i = 1; i <= n; ++i) Sel_List[i] = static_cast<std::int16_t>(i);
    Box_Start_Registers();
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= Aux_Count[i]; ++j) Box_Take(Piece_X[i][j], Piece_Y[i][j]);
    Grip_X = n ? (Box_X1 + Box_X2) / 2 : 0;
    Grip_Y = n ? (Box_Y1 + Box_Y2) / 2 : 0;
    if (outlines) *outlines = std::move(named);
    return true;
}
