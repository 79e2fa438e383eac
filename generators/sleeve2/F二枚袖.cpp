/*
 * Connects the two-piece sleeve window's events, registers drafted lines in its part store and
 * answers the zoom and pan buttons. Register_Line first obtains a line in the store, then
 * Put_Points fills in its coordinates. The canvas buttons change only a margin or shift kept in
 * the form and then redraw.
 */
#include "generators/sleeve2/F二枚袖.h"
#include "generators/sleeve2/sleeve2_steps.h"

#include "app/tool_state.h"

#include "core/basic/basic.h"
#include "core/geometry/crossing.h"
#include "core/model/registers.h"
#include "drafting/Form2.h"
#include "render/draw_state.h"


using sleeve2::Message_Style;

namespace {

constexpr const char* Armhole_Title = "アームホールの形状が不適切です。";
constexpr const char* Armhole_Text = "前後の繋がりの良いアームホールを指定してください。";
constexpr float Canvas_Step_Cm = 3;

}  // namespace

// Part_Store2 stands before Store2_Length_Members in the base list, so the store is already
// constructed when its reference is passed on.
F二枚袖::F二枚袖()
    : Store2_Length_Members(static_cast<Part_Store2&>(*this)),
      Cut_Members(Cross_Lists::F二枚袖, static_cast<Eri_Text_Link&>(*this)),
      Circle_Members(Circle_Copy::F二枚袖, Pt_X0, Pt_Y0) {
    Name_Controls();
    Wire();
}

void F二枚袖::Wire() {
    Wire_Window();
    Wire_Settings();
    Img_ZoomDown.MouseDown.Connect(this, &F二枚袖::Img_ZoomDown_MouseDown);
    Img_ZoomUp.MouseDown.Connect(this, &F二枚袖::Img_ZoomUp_MouseDown);
    Img_移動Up.MouseDown.Connect(this, &F二枚袖::Img_移動Up_MouseDown);
    Img_移動Down.MouseDown.Connect(this, &F二枚袖::Img_移動Down_MouseDown);
    Img_移動Right.MouseDown.Connect(this, &F二枚袖::Img_移動Right_MouseDown);
    Img_移動Left.MouseDown.Connect(this, &F二枚袖::Img_移動Left_MouseDown);
    // Takes off the border that Canvas_Button sets on press. The captured pointer is to a member
    // image, valid as long as the form lives.
    for (platform::Image* image : {&Img_ZoomDown, &Img_ZoomUp, &Img_移動Up, &Img_移動Down, &Img_移動Right, &Img_移動Left})
        image->MouseUp = [image](int, int, float, float) { image->BorderStyle(0); };
}

void F二枚袖::Close_Generator_Window() {
    Unload();
    Form2().Enabled(true);
}

void F二枚袖::Armhole_Failure() {
    platform::MsgBox(Armhole_Text, Message_Style, Armhole_Title);
    終了();
}

void F二枚袖::Reset_Registration() {
    Next_Curve = -1;
    Cur_Style = 0;
    Next_Attr4 = 0;
    Next_Text.clear();
    Next_Attr6 = 0;
    Draw_Colour = 15;
}

// Writes to the line at Store2_Count, so the line must be registered first. Points count from 1:
// xs and ys need n + 1 elements, and element 0 is ignored. n is not checked here.
void F二枚袖::Put_Points(const float* xs, const float* ys, int n) {
    const int p = Store2_Part, e = Store2_Count[p];
    for (int k = 1; k <= n; ++k) {
        Store2_X[p][e][k] = xs[k];
        Store2_Y[p][e][k] = ys[k];
    }
}

void F二枚袖::Register_Line(int sec, const char* name, const float* xs, const float* ys, int n) {
    Store2_Part = static_cast<std::int16_t>(sec);
    Next_Name = name;
    Next_Npts = static_cast<std::int16_t>(n);
    if (!順路10_zoku登録()) throw Toolkit_Error("the part store has no room");
    // Copies no more points than the store recorded for the line: with n = 40 and 30 recorded,
    // points 31 to 40 are dropped.
    Put_Points(xs, ys, Store2_Npts[sec][Store2_Count[sec]] < n ? Store2_Npts[sec][Store2_Count[sec]] : n);
}

bool F二枚袖::Cross_Paths() {
    Cmd_Name = "切取 / 延長1";
    Tip_Align();
    return Hit_Found == -1;
}

void F二枚袖::Canvas_Button(platform::Image& image, float& value, float step) {
    image.BorderStyle(1);
    // The step is signed and the value has no limit here: from 0, two presses of Img_ZoomUp leave
    // Zoom_Margin at -6 cm in model units.
    value += step;
    Disp_全図形_Auto();
}

void F二枚袖::Img_ZoomDown_MouseDown(int, int, float, float) {
    Pic1.AutoRedraw(true);
    Canvas_Button(Img_ZoomDown, Zoom_Margin, Canvas_Step_Cm * Units_Per_Cm);
}
void F二枚袖::Img_ZoomUp_MouseDown(int, int, float, float) {
    Pic1.AutoRedraw(true);
    Canvas_Button(Img_ZoomUp, Zoom_Margin, -Canvas_Step_Cm * Units_Per_Cm);
}
void F二枚袖::Img_移動Up_MouseDown(int, int, float, float) {
    // Up is negative because the canvas scale has its origin at the top left, with Y growing
    // downwards.
    Canvas_Button(Img_移動Up, View_Shift_Y, -Canvas_Step_Cm * Units_Per_Cm);
}
void F二枚袖::Img_移動Down_MouseDown(int, int, float, float) {
    Canvas_Button(Img_移動Down, View_Shift_Y, Canvas_Step_Cm * Units_Per_Cm);
}
void F二枚袖::Img_移動Right_MouseDown(int, int, float, float) {
    Canvas_Button(Img_移動Right, View_Shift_X, Canvas_Step_Cm * Units_Per_Cm);
}
void F二枚袖::Img_移動Left_MouseDown(int, int, float, float) {
    Canvas_Button(Img_移動Left, View_Shift_X, -Canvas_Step_Cm * Units_Per_Cm);
}
