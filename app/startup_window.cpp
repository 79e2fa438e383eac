// The drafting window's start-up and shut-down handlers, its main menu and its wheel steps.
#include "app/startup_window.h"

#include <memory>
#include <typeindex>

#include "app/calibration.h"
#include "app/layout.h"
#include "app/layout_screen.h"
#include "app/menus.h"
#include "app/startup.h"
#include "app/tool_state.h"
#include "app/wheel.h"
#include "core/basic/basic.h"
#include "core/model/registers.h"
#include "platform/platform.h"
#include "render/attach.h"
#include "render/canvas.h"
#include "render/line_render.h"
#include "render/view.h"

namespace {

constexpr float Wheel_Factor_Away = 0.22f;
constexpr float Wheel_Factor_Toward = 0.6f;

}  // namespace

Startup_Form2::~Startup_Form2() {
    // Detaches only while the render target is still this window's canvas; pic9 is a base-class
    // member and so still exists here.
    if (Canvas_Target == &pic9) Render_Detach();
}

void Startup_Form2::Form_Load() {
    Form2::Form_Load();
    Render_Attach(*this);
    // A paint handler that is already connected is kept.
    if (!pic9.Paint.Connected())
        pic9.Paint = [] {
            Draw_Target = "";
            Redraw_All();
        };
    Wheel_Steps().Mouseホイール加算 = [] { Wheel_Zoom_Step(Wheel_Factor_Toward); };
    Wheel_Steps().Mouseホイール減算 = [] { Wheel_Zoom_Step(Wheel_Factor_Away); };
    Wheel_Hook_Install(*this);
}

void Startup_Form2::Form_Activate() {
    // Set before the call, since Form2_Menu_main draws nothing for another kind.
    Menu_Kind = 1;
    Form2_Menu_main();
}

void Startup_Form2::Form_QueryUnload(int& Cancel, int UnloadMode) {
    Cancel = 0;
    Quit_Program();
}

void Drafting_Window_Create() {
    // "class" is needed because the function Form2() hides the type of the same name.
    if (platform::Forms::Loaded<class Form2>()) return;
    platform::Forms::Adopt(typeid(class Form2), std::make_unique<Startup_Form2>());
}

void Form2_Menu_main() {
    Menu_State = "Menu出てます";
    // Menu_State is already set at this point, even when no row is printed.
    if (Menu_Kind != 1) return;
    platform::PictureBox& menu = Form2().PicMenu1;
    menu.Left(0);
    menu.Cls();
    // Element 0 holds the number of rows; the texts start at 1. Row 3 is printed at height 2.15.
    for (int row = 1; row <= Menu_Items[0]; ++row) {
        menu.CurrentX(0.03f);
        menu.CurrentY(static_cast<float>(row - 1) + 0.15f);
        menu.Print(Menu_Edit[row]);
    }
}

void Wheel_Zoom_Step(float factor) {
    const float s = View_Scale * factor;
    // Written as a negation so that NaN is turned away along with zero and negative scales, before
    // the divisions below.
    if (!(s > 0)) return;
    Form2().info.Text("  Big =" + basic::CStr(Screen_Cal[0]) + "     Zoom_x =" + basic::CStr(Screen_Cal[1]) +
                      "  /  Zoom_y =" + basic::CStr(Screen_Cal[2]) + "    ホイールx = " +
                      basic::CStr(Screen_Cal[3]) + " :  ホイールy =" + basic::CStr(Screen_Cal[4]));
    const bool wide = basic::Trim(Screen_Res) == "2160x1440";
    // h and v are half extents, as the window runs from the wheel point minus h to plus h. With
    // View_Scale 2 and factor 0.6, s is 1.2 and h about 853, so the window is about 1707 wide.
    const float h = (wide ? 2160.0f : 1024.0f) / s;
    const float v = (wide ? 1440.0f : 768.0f) / s;
    // The wheel point: the model point at the middle of the part of the canvas on the screen.
    platform::PictureBox& canvas = Form2().pic9;
    const float units_per_pixel = Screen_W > 0 ? canvas.ScaleWidth() / Screen_W : 1.0f;
    const float middle_x = (Screen_W - Panel_Width) / 2.0f * units_per_pixel;
    const float middle_y = Screen_H / 2.0f * units_per_pixel;
    // Undoes canvas = (model + offset) x scale: middle_x 600, scale 2 and offset 100 give 200.
    // Worked out before Zoom_Tool, while the old view still holds.
    const float wheel_x = middle_x / View_Scale - View_OffX;
    const float wheel_y = middle_y / View_Scale - View_OffY;
    Geo_X1 = wheel_x - h;
    Geo_Y1 = wheel_y - v;
    Geo_X2 = wheel_x + h;
    Geo_Y2 = wheel_y + v;
    Zoom_Tool();
    // Screen_Cal[3] and [4] act as fractions of the width left of the panel and of the screen
    // height, giving the point for Cursor_To_Canvas.
    Geo_X0 = (Screen_W - Form2().Frm基地.Width()) * Screen_Cal[3];
    Geo_Y0 = Screen_H * Screen_Cal[4];
    Cursor_To_Canvas();
}
