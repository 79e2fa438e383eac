// Branches of the canvas for the tools of this family: separation, grading, armhole curve, text
// edit and fabric class. A branch without its tool's body yet does nothing: the press only
// leaves the registers of the frame.
#include "drafting/canvas/branches.h"

#include <cmath>
#include <string>

#include "app/tool_state.h"
#include "app/undo_steps.h"
#include "commands/groups.h"
#include "commands/line_edit.h"
#include "commands/placing.h"
#include "core/geometry/picking.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "drafting/Form2.h"
#include "drafting/canvas/moving_copy.h"
#include "finishing/FormGR.h"
#include "garment/fabric.h"
#include "garment/grading.h"
#include "garment/std_curve.h"
#include "render/caption.h"
#include "app/messages.h"
#include "garment/separation.h"
#include "app/layout_screen.h"
#include "app/options.h"
#include "commands/canvas_registers.h"
#include "core/basic/basic.h"
#include "render/canvas.h"
#include "render/draw_state.h"
#include "render/text_elements.h"
#include "render/font.h"
#include "render/line_render.h"

namespace {
constexpr std::int16_t Text_Kind = 98;
constexpr std::int16_t Edit_Colour = 12;
constexpr std::int16_t Button_Kind = 10;
constexpr int Msg_Next_Line = 16;
}  // namespace

bool Press_Armhole_Curve(class Form2& form, int, float X, float Y) {
    if (Click_Step == 0) {
        // The first line is measured like the first line of the measuring tools.
        Grip_X = X;
        Grip_Y = Y;
        Pick_Line4();
        Cmd_Name = "測定グループ";
        if (Cur_Line < 1 || Line_Attr[Cur_Layer][Cur_Line][2] == Button_Kind) return true;
        const std::int16_t line = Cur_Line;
        Draw_Line_Hilite();
        Ref_Line = line;
        Measure_Tool();
        Len_C[0] = float(Len_Result);
        Measure_Caption();
        Click_Step = 1;
        Info_Hilite();
        form.info.Text("        < " + Cmd_Name + " >" + Msg_Table[Msg_Next_Line]);
        Sel_List[1] = line;
        Sel_Count = 1;
        return true;
    }
    Cmd_Name = "";
    Grip_X2 = X;
    Grip_Y2 = Y;
    Pick_Line4();
    if (Cur_Line < 1 || Line_Attr[Cur_Layer][Cur_Line][2] == Button_Kind) return true;
    if (Std_Curve_Name == "丸付けFAH" || Std_Curve_Name == "平付けFAH") {
        Armhole_Front();
    } else if (Std_Curve_Name == "丸付けBAH" || Std_Curve_Name == "平付けBAH") {
        Armhole_Back();
    }
    Draw_Line();
    Click_Step = 2;
    return true;
}
bool Press_Grade_End(class Form2& form, int, float X, float Y) {
    if (Click_Step != 1) {
        Pick_Line2();
        Grip_X = X;
        Grip_Y = Y;
        Size_Label_Find();
        if (Sel_Count2 == 0) form.info.Text(Str_Buf);
        // The copy that follows the mouse starts where the lines are, so a second click before
        // any mouse move puts them back unchanged.
        Load_Moving_Copy(1);
        Placing = -1;
        Click_Step = 1;
        return true;
    }
    Undo_Push();
    for (int i = 1; i <= Sel_Count; ++i) {
        const int line = Sel_List[i];
        for (int k = 1; k <= Line_Npts[Cur_Layer][line]; ++k) {
            Line_X[Cur_Layer][line][k] = Aux_X[i][k];
            Line_Y[Cur_Layer][line][k] = Aux_Y[i][k];
        }
    }
    Undo_Push();
    Sel_Count = 0;
    Sel_Count2 = 0;
    Placing = 0;
    Canvas_Copy_Pen();
    Cmd_Name = "";
    Redraw_All();
    Click_Step = 0;   // mode 10 is not among the modes of the shared step: it ends here
    return true;
}

bool Press_Grade_Slash(class Form2&, int, float, float) {
    Pick_Line4();
    if (Cur_Line < 1) return false;
    Group_Value = Line_Group[Cur_Layer][Cur_Line];
    Arg_Line1 = Cur_Line;
    Grade_Tool(FormGR().Size_Name_Texts());
    return true;
}
bool Press_Text_Edit(class Form2& form, int, float, float) {
    Pick_Line3();
    if (Cur_Line < 1 || Line_Attr[Cur_Layer][Cur_Line][2] != Text_Kind) return false;
    const int line = Cur_Line;
    Cmd_Name = "";
    Arg_Line1 = std::int16_t(line);
    Cur_Layer = 1;
    Ref_Line = std::int16_t(line);
    Draw_Colour = Edit_Colour;
    VText_Render();
    form.Frm_Txt変更.Visible(true);
    form.Text_Txt変更.Text(basic::Trim(Line_Name[1][line]));
    // The size in millimetres, one decimal, cut down after adding 10 units.
    const double height = std::hypot(double(Line_X[1][line][4]) - Line_X[1][line][1], double(Line_Y[1][line][4]) - Line_Y[1][line][1]);
    Text_Size = float(std::floor((height + 10) / 100) / 10);
    const std::string size = basic::Trim(basic::Str(Text_Size));
    for (int i = 0; i < form.L1.ListCount(); ++i)
        if (form.L1.List(i) == size) form.L1.ListIndex(i);
    form.Text4.Text(size);
    form.Text5.Text(size);
    form.Text_Txt変更.SetFocus();
    if (Screen_Res == "1024x768" && Opt_Flags != 0) {
        Geo_X0 = Screen_W * 0.85f;
        Geo_Y0 = Screen_H * 0.54f;
        Cursor_To_Canvas();
    }
    return true;
}
bool Press_Fabric_Class(class Form2&, int, float, float) {
    Fabric_Category();
    return true;
}
bool Press_Part_Separate(class Form2&, int, float, float) {
    Part_Separate();
    return true;
}
