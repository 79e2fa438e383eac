// The finishing window's own pleat pictures and routines. They draw and work like the pleat
// window's, through the same shared routines, but on the window's graded tables and its canvas.
#include <array>

#include "core/basic/basic.h"
#include "core/model/registers.h"
#include "finishing/F裏.h"
#include "pleats/pleat_build.h"
#include "pleats/pleat_screens.h"
#include "pleats/pleat_spreads.h"
#include "render/draw_state.h"
#include "render/font.h"

namespace {

// The size slot the pleat pictures and three of the spreads work on.
constexpr std::int16_t Pleat_Slot = 3;

using Settings = std::array<Slash_Setting, Pleat_Slash_Capacity + 1>;

}  // namespace

// The shared pictures drawn on the finishing window's canvas with its own routines: lines
// through Disp_lin, amounts as text through Disp_Text, dots through Disp_塗りつぶし円.
class F裏_Pleat_Painter final : public Pleat_Painter {
public:
    explicit F裏_Pleat_Painter(class F裏& w) : w_(w) {}
    void Clear() override {
        w_.Pu.Cls();
        w_.Pu.FontSize(10);
    }
    void Line(int n, const float* xs, const float* ys, int colour, bool curve) override {
        Draw_Colour = static_cast<std::int16_t>(colour);
        w_.Line_Polyline(xs, ys, n < Pleat_Point_Capacity ? n : Pleat_Point_Capacity, curve);
    }
    void Amount(float value, float x, float y, int colour) override {
        Str_Buf = basic::Str(static_cast<double>(value) / 10000.0);
        Marker_X = x;
        Marker_Y = y;
        Draw_Colour = static_cast<std::int16_t>(colour);
        w_.Disp_Text();
    }
    void Dot(float x, float y, int colour) override {
        Marker_X = x;
        Marker_Y = y;
        Draw_Colour = static_cast<std::int16_t>(colour);
        w_.Disp_塗りつぶし円();
    }
    void Pen(int width) override {
        Work_Int = static_cast<std::int16_t>(width);
        w_.DrawWidth_Q();
    }

private:
    class F裏& w_;
};

namespace {

Settings Slash_Settings_Of(const Finish_Data& d) {
    Settings s{};
    for (int i = 1; i <= d.Slash_Count; ++i) {
        s[i].Set_Type = static_cast<std::int16_t>(d.Slash_X[i][0]);
        s[i].Set_Top_Ext = d.Slash_X[i][1];
        s[i].Set_Fold_Len = d.Slash_X[i][2];
        s[i].Set_Top = d.Slash_X[i][3];
        s[i].Set_Bottom = d.Slash_Y[i][3];
    }
    return s;
}

}  // namespace

bool F裏::Pleat_Members_Fit() const {
    return GR_Count >= 0 && GR_Count <= GR_Line_Capacity && Slash_Count >= 0 && Slash_Count <= Slash_Capacity;
}

Pleat_View F裏::Pleat_Members(std::int16_t* slot) {
    Pleat_View v;
    v.line_capacity = GR_Line_Capacity;
    v.count = &GR_Count;
    v.npts = GR_Npts;
    v.x = &GR_X[0][0][0];
    v.y = &GR_Y[0][0][0];
    v.attr = &GR_Attr[0][0][0];
    v.size_slot = slot;
    v.slash_list = GR_Slash_List;
    v.slash_count = &Slash_Count;
    v.slash_no = &GR_Slash_No;
    v.type = &Fin_GR_Kind;
    v.top = &GR_Top;
    v.bottom = &GR_Bottom;
    v.found = &Fin_Hit_Line;
    v.hit_x = &Pick_X;
    v.hit_y = &Pick_Y;
    return v;
}

void F裏::Disp_プリーツ初期画面() {
    if (!Pleat_Members_Fit()) return;
    Fin_Size = Pleat_Slot;
    F裏_Pleat_Painter painter(*this);
    const Settings settings = Slash_Settings_Of(*this);
    Draw_Pleat_Start(painter, Pleat_Members(&Fin_Size), GR_Count, settings.data());
}

void F裏::プリーツ_Disp_完成図形() {
    if (!Pleat_Members_Fit()) return;
    Fin_Size = Pleat_Slot;
    F裏_Pleat_Painter painter(*this);
    const Settings settings = Slash_Settings_Of(*this);
    Draw_Pleat_Result(painter, Pleat_Members(&Fin_Size), settings.data());
}

void F裏::プリーツ_横移動() {
    if (Pleat_Members_Fit() && Fin_Size >= 0 && Fin_Size < Size_Slots) ::プリーツ_横移動(Pleat_Members(&Fin_Size));
}

void F裏::プリーツ_縦移動() {
    if (!Pleat_Members_Fit()) return;
    Fin_Size = Pleat_Slot;
    ::プリーツ_縦移動(Pleat_Members(&Fin_Size));
}

void F裏::プリーツ_横回転() {
    if (!Pleat_Members_Fit()) return;
    Fin_Size = Pleat_Slot;
    ::プリーツ_横回転(Pleat_Members(&Fin_Size));
}

void F裏::プリーツ_縦回転() {
    if (!Pleat_Members_Fit()) return;
    Fin_Size = Pleat_Slot;
    ::プリーツ_縦回転(Pleat_Members(&Fin_Size));
}

void F裏::ミラー() { ::ミラー(); }

void F裏::プリーツ線の検索() {
    if (!Pleat_Members_Fit()) return;
    // The search reads slot 3 whatever slot the window shows.
    std::int16_t slot = Pleat_Slot;
    ::プリーツ線の検索(Pleat_Members(&slot));
}

void F裏::DLX線上に点を追加() { ::DLX線上に点を追加(Pleat_Members(&Fin_Size)); }
