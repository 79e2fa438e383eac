// The finisher's cleanup rows. XOR rows draw the running command's rubber band, moving copy
// or box once more in XOR, which removes it, and go back to the copy pen.
#include "drafting/canvas/finisher_rows.h"

#include <array>

#include "app/modes.h"
#include "app/tool_state.h"
#include "commands/canvas_registers.h"
#include "commands/line_edit.h"
#include "core/model/registers.h"
#include "drafting/Form2.h"
#include "drafting/canvas/preview_draw.h"
#include "render/canvas.h"
#include "render/draw_state.h"
#include "render/line_render.h"
#include "render/view.h"

namespace {

// The rectangle Geo_X1..Geo_Y2 drawn once more in XOR, which removes it.
void Xor_Work_Rect() {
    // XOR undoes itself only with the same corners and the same colour: a pixel value of 12 under
    // pen 7 becomes 11, and 11 under pen 7 becomes 12 again. A changed corner or colour would
    // leave the old shape and add a second.
    Canvas_Xor_Pen();
    Draw_Work_Rect();
    Canvas_Copy_Pen();
}

// The moving copy or preview held in the auxiliary polylines, drawn again in XOR.
void Xor_Work_Lines() {
    Canvas_Xor_Pen();
    Disp_Work_Lines();
    // Rows go on drawing after this call, as the one for 線長記入 does with Redraw_Line, and they need
    // the ordinary pen back.
    Canvas_Copy_Pen();
}

// Cur_Line is left on the redrawn line, and the layer is not set here, so Cur_Layer must already
// be right.
void Redraw_Line(std::int16_t line) {
    Cur_Line = line;
    Draw_Line();
}

using P = Finish_Phase;

// The conditions read Cmd_Name, Tool_Mode and Click_Step, so Botton_2 resets these only after the
// Close phase. One command may match rows in several phases: パック回転 has one under Erase and one
// under Restore.
constexpr std::array Rows = {
    // ---- leftovers of the running command ----
    Finish_Row{P::Erase,
               [](class Form2& f) { return Tool_Mode == Mode_Text_Stamp && !f.Text3.Text().empty(); },
               [](class Form2&) { Xor_Work_Rect(); }},
    Finish_Row{P::Erase,
               [](class Form2& f) { return Tool_Mode == Mode_Vector_Text && !f.Text3.Text().empty(); },
               [](class Form2&) { Xor_Work_Lines(); }},
    Finish_Row{P::Erase, [](class Form2&) { return Cmd_Is({"Copy1", "移動", "回転", "パック回転", "色移動"}); },
               [](class Form2&) {
                   Xor_Work_Lines();
                   // Belongs before the Close phase, because Botton_2 sets Sel_Count to 0 after
                   // Restore.
                   Disp_Sel();
               }},
    Finish_Row{P::Erase, [](class Form2&) { return Cmd_Is({"点移動 1", "点移動 2"}); },
               [](class Form2& f) {
                   // With text in Text1 the XOR pass is skipped; drawing a shape that is not on
                   // the canvas in XOR would put it there.
                   if (f.Text1.Text().empty()) Xor_Work_Lines();
                   Disp_Sel();
               }},
    Finish_Row{P::Erase, [](class Form2&) { return Cmd_Name == "寸法回転"; },
               [](class Form2&) {
                   // Only step 1 has a band to remove, while Rubber_On is cleared at every step.
                   if (Click_Step == 1) Xor_Rubber_Band();
                   Rubber_On = 0;
                   Disp_Sel();
               }},
    // The crossing mark's scratch line 0 goes, and the canvas around it is repaired.
    Finish_Row{P::Erase, [](class Form2&) { return Cmd_Name == "円交点"; },
               [](class Form2&) {
                   Cur_Line = 0;
                   Erase_Line();
                   Sel_List[1] = 0;
                   Sel_Count = 1;
                   Selection_BBox();
                   Redraw_Region_Lines();
                   Disp_Cross_Mark();
               }},
    Finish_Row{P::Erase, [](class Form2&) { return Cmd_Name == "線長記入"; },
               [](class Form2&) {
                   Xor_Work_Lines();
                   Redraw_Line(Ref_Line);
               }},
    Finish_Row{P::Erase, [](class Form2&) { return Rubber_Rect == -1; },
               [](class Form2&) {
                   Xor_Box();
                   // Clearing the flag keeps a later run from drawing the removed rectangle back.
                   Rubber_Rect = 0;
               }},
    Finish_Row{P::Erase, [](class Form2&) { return Rubber_Circle == -1; },
               [](class Form2&) {
                   Rubber_Circle = 0;
                   // Draw_Circle takes no arguments, so its position has to be in the registers
                   // before the XOR pass.
                   Marker_X = Pt_X0;
                   Marker_Y = Pt_Y0;
                   Canvas_Xor_Pen();
                   Draw_Circle();
                   Canvas_Copy_Pen();
               }},
    Finish_Row{P::Erase, [](class Form2&) { return Cmd_Is({"ボタン関係", "円", "円周指定円"}); },
               [](class Form2&) { Redraw_All(); }},
    Finish_Row{P::Erase, [](class Form2&) { return Cmd_Name == "四角形"; }, [](class Form2&) { Xor_Box(); }},

    // ---- lines the command highlighted ----
    Finish_Row{P::Restore, [](class Form2&) { return Cmd_Name == "交  点"; }, [](class Form2&) { Disp_Sel(); }},
    Finish_Row{P::Restore, [](class Form2&) { return Cmd_Name == "Tallimo"; },
               [](class Form2&) { Redraw_Line(Ref_Line); }},
    Finish_Row{P::Restore, [](class Form2&) { return Cmd_Is({"パック回転", "Grup移動"}); },
               [](class Form2&) {
                   Disp_Work_Lines();
                   Disp_Sel();
               }},
    Finish_Row{P::Restore, [](class Form2&) { return Cmd_Name == "切取/延長1" && Hit_Kind == "内部線"; },
               [](class Form2&) { Draw_Line(); }},
    Finish_Row{P::Restore, [](class Form2&) { return Cmd_Name == "連結"; },
               [](class Form2&) { Redraw_Line(Arg_Line1); }},
    Finish_Row{P::Restore, [](class Form2&) { return Cmd_Name == "先端合わせ"; }, [](class Form2&) { Draw_Line(); }},

    // ---- commands that changed the whole canvas ----
    Finish_Row{P::Close,
               [](class Form2&) {
                   return Cmd_Is({"突き合せ", "繋がり修正", "縫い代", "三点円弧", "三点楕円", "複数点移動",
                                  "プロッタ用印刷用紙の配置", "測定グループ"});
               },
               [](class Form2&) { Redraw_All(); }},
    // A piece or label that was following the mouse, or was refused, leaves the canvas.
    Finish_Row{P::Close, [](class Form2&) { return Tool_Mode == Mode_Place_Piece || Tool_Mode == Mode_Item_No_Label; },
               [](class Form2&) { Redraw_All(); }},
    Finish_Row{P::Close, [](class Form2&) { return Cmd_Name == "生地区分"; },
               [](class Form2&) {
                   // Cleared before the redraw, so that the canvas is drawn without the mode.
                   Colour_Mode.clear();
                   Redraw_All();
               }},
    Finish_Row{P::Close, [](class Form2&) { return Cmd_Name == "直 線" && Click_Step == 1; },
               [](class Form2&) {
                   // Press_Std_Curve also leaves this name and step after its first click, so a
                   // right click there drops its band too.
                   Xor_Rubber_Band();
                   Rubber_On = 0;
               }},
};

}  // namespace

std::span<const Finish_Row> Finish_Rows() { return Rows; }

void Xor_Box() {
    Geo_X1 = Box_X1;
    Geo_Y1 = Box_Y1;
    Geo_X2 = Box_X2;
    Geo_Y2 = Box_Y2;
    Xor_Work_Rect();
}

void Xor_Rubber_Band() {
    // Xor_Band may change Draw_Colour, and later Erase rows count on the colour set by Botton_2.
    // Call this before the end point moves, as Next_Point does ahead of End_At_Capture.
    const std::int16_t colour = Draw_Colour;
    Xor_Band();
    Draw_Colour = colour;
}

void Finish_Rows_Run(Finish_Phase phase, class Form2& form) {
    // Each condition is tested just before its action, so an earlier action can affect later rows,
    // and a match does not end the scan.
    for (const Finish_Row& row : Rows)
        if (row.phase == phase && row.applies(form)) row.action(form);
}
