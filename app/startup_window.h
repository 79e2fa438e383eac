// What start-up and shut-down need of the drafting window that the window does not offer yet:
// its close request calling Quit_Program, its load attaching the render routines, repainting
// the canvas and installing the wheel hook, its activation
// showing the main menu, the public procedure Menu_main (main menu only) and the two wheel
// steps. These stand in until the drafting window's own set-up, menus and zoom controls land;
// the window class below is the drafting window with these handlers added.
#pragma once

#include "drafting/Form2.h"

class Startup_Form2 : public Form2 {
public:
    ~Startup_Form2() override;

protected:
    // The window's own load; the render routines pointed at the window, the canvas repainted
    // by the full redraw, and the wheel hook wired to the two wheel steps below.
    void Form_Load() override;
    // Menu_Kind = 1 and the main menu.
    void Form_Activate() override;
    // The close request runs Quit_Program and lets the close go on.
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;
};

// Makes the drafting window's instance a Startup_Form2 (loading it) unless it exists already.
void Drafting_Window_Create();

// Form2.Menu_main for Menu_Kind 1: Menu_State = "Menu出てます", the main menu PicMenu1 moved to the
// left edge of the panel column with its rows printed. Reads Menu_Edit, Menu_Items.
void Form2_Menu_main();

// One wheel zoom step around the middle of the visible canvas, by the factor of the step:
// the calibration figures in the guidance box, a zoom window of 1,024 x 768 (2,160 x 1,440 on
// a "2160x1440" screen) canvas pixels scaled by View_Scale x factor, Zoom_Tool, and the mouse
// cursor put on the zoomed point. Mouseホイール減算 uses 0.22, Mouseホイール加算 0.6.
// Reads the view, Screen_Cal, Screen_W, Screen_H, Screen_Res; writes Geo_X0..Geo_Y2, the view.
void Wheel_Zoom_Step(float factor);
