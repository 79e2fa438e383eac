// The press frame of the drafting canvas: every press on Form2.pic9 comes here first. It
// converts the press point to model units and hands the press to the right-click finisher,
// the pan grab or, for the left button, the Shift-click selection and the branch of the tool
// mode in force.
#include <stdexcept>

#include "app/modes.h"
#include "app/tool_state.h"
#include "commands/canvas_registers.h"
#include "commands/line_pick.h"
#include "core/basic/box_refused.h"
#include "core/geometry/picking.h"
#include "core/model/registers.h"
#include "drafting/Form2.h"
#include "drafting/canvas/branches.h"
#include "drafting/canvas/canvas_point.h"
#include "drafting/canvas/dispatch.h"
#include "platform/dialogs.h"
#include "platform/event.h"
#include "platform/screen.h"
#include "render/view.h"

namespace {

constexpr int Button_Left = 1;
constexpr int Button_Right = 2;
constexpr int Button_Middle = 4;
constexpr int Shift_Key = 1;

}  // namespace

// A runtime error anywhere in the press, branches included, ends the press silently; what
// was done before it stays. A box's number the press cannot use ends it with the box's
// refusal shown. A test's unanswered dialog still fails the test.
void Form2::pic9_MouseDown(int Button, int Shift, float X, float Y) {
    try {
        Canvas_Press(Button, Shift, X, Y);
    } catch (const platform::Unscripted_Dialog&) {
        throw;
    } catch (const basic::Box_Refused& refused) {
        platform::Report_Handler_Error(refused);
    } catch (const std::exception&) {
    }
}

void Form2::Canvas_Press(int Button, int Shift, float X, float Y) {
    Drag_Count = 0;
    // While the page panel of the print output is on screen every press belongs to it.
    if (Frm_印刷3.Left() > 0) Tool_Mode = Mode_Print_Page3;
    X = Canvas_To_Model(X, View_OffX);
    Y = Canvas_To_Model(Y, View_OffY);
    Mouse_X = X;
    Mouse_Y = Y;
    const platform::Cursor_Point cursor = platform::GetCursorPos();
    Cursor_X = cursor.x;
    Cursor_Y = cursor.y;

    switch (Button) {
        case Button_Right:
            // The right click hands the canvas back to the drafting tools: no view owns it, so
            // a preview or a reduced print still on screen ended at the window's door.
            Botton_2();
            return;
        case Button_Middle:
            // A pan in any mode: mode, command and step stay as they are.
            Middle_Drag = -1;
            Pan_Grab(X, Y);
            return;
        case Button_Left:
            // Shift-click selection: a line under the press is toggled in the selection and
            // the canvas halts (mode 9999, no branch); on nothing the press goes on as a plain
            // one.
            if ((Shift & Shift_Key) != 0 && (Tool_Mode == Mode_Idle || Tool_Mode == Mode_Halt)) {
                Pick_Line3();
                if (Cur_Line >= 1) {
                    Pick_Process();
                    Tool_Mode = Mode_Halt;
                }
            }
            Canvas_Dispatch(*this, Shift, X, Y);
            return;
        default:
            return;
    }
}
