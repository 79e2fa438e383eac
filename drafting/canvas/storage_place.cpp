// Branches of the canvas that take figures out of the storage boxes: the two neckline picks
// before a collar is chosen (123), placing the chosen collar fitted to them (124) and placing
// a figure of the parts box (126). The figure follows the mouse as the moving copy until the
// click (Placing -1).
#include <string>

#include "app/tool_state.h"
#include "commands/canvas_registers.h"
#include "commands/line_append.h"
#include "commands/measure_along.h"
#include "commands/placing.h"
#include "core/model/registers.h"
#include "core/model/selection_owner.h"
#include "core/model/tables.h"
#include "drafting/Form2.h"
#include "drafting/canvas/branches.h"
#include "garment/collar_fit.h"
#include "library/collar_box.h"
#include "library/parts_box.h"
#include "library/store_file.h"
#include "render/canvas.h"
#include "render/caption.h"
#include "render/line_render.h"

namespace {

constexpr std::int16_t Collar_Take_Out_Mode = 30;

// The figure is placed (or found no room): nothing waits in the selection registers.
void Store_Placing_End() {
    Sel_Count = 0;
    Sel_Of_Command = false;
}

void Back_Neckline(class Form2& form) {
    Grip_X = Mouse_X;
    Grip_Y = Mouse_Y;
    Cmd_Name = "測定グループ";
    if (!Pick_Measured_Line()) return;
    const std::int16_t line = Cur_Line;
    Draw_Line_Hilite();
    Ref_Line = line;
    Measure_Tool();
    Gen_Len1 = static_cast<float>(Len_Result);
    Click_Step = 1;
    form.E_Info.Text("    < 取り出し >    つぎに、前衿ぐり線をクリックしてください。");
    // The pick is the command's, not a selection of the user's: Delete drops it.
    Sel_Count = 1;
    Sel_List[1] = line;
    Sel_Of_Command = true;
}

void Front_Neckline(class Form2& form) {
    Grip_X2 = Mouse_X;
    Grip_Y2 = Mouse_Y;
    if (!Pick_Measured_Line()) return;
    Ref_Line = Cur_Line;
    Measure_Tool();
    Gen_Len2 = static_cast<float>(Len_Result);
    Cur_Line = Sel_List[1];
    Draw_Line();
    Click_Step = 2;
    form.E_Info.Text("    < 取り出し >    保管箱より衿を選択してください。");
    Collar_Store_Draw(form.Pic衿);
    Collar_Mode = Collar_Take_Out_Mode;
    Tool_Mode = 0;
}

}  // namespace

bool Press_Collar_Take_Out(class Form2& form, int, float, float) {
    if (Click_Step == 0)
        Back_Neckline(form);
    else if (Click_Step == 1)
        Front_Neckline(form);
    return true;
}

// A layer without room for the collar takes nothing; the click still ends the placement.
bool Press_Collar_Store_Place(class Form2&, int, float, float) {
    Placing = 0;
    Canvas_Copy_Pen();
    if (Layer_Has_Room(1, Collar_Lines[Store_Sel])) Collar_Fit_Place();
    Redraw_All();
    Tool_Mode = 0;
    Cmd_Name = "";
    Store_Placing_End();
    return true;
}

// The grid click refused a figure that did not fit the layer; should the layer have filled
// since, the click ends the placement without adding anything.
bool Press_Symbol_Store_Place(class Form2& form, int, float, float) {
    Placing = 0;
    Canvas_Copy_Pen();
    if (Layer_Has_Room(1, Store_Lines[Store_Sel])) {
        Store_Take_Out(form.PicK);
    } else {
        Store_Take_Delete = 0;
        Sel_Count = 0;
        Redraw_All();
        Store_Frame(form.PicK, Store_Sel, 0);
    }
    Tool_Mode = 0;
    Cmd_Name = "";
    Store_Placing_End();
    return true;
}
