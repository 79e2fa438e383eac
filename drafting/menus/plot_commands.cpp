// The menu rows that lead to the cutter installed as a printer (the plotter paper frame, the
// pick of a placed frame and the plot range) and to the serial plotter.
#include <algorithm>

#include "app/messages.h"
#include "app/modes.h"
#include "app/tool_state.h"
#include "core/model/registers.h"
#include "drafting/Form2.h"
#include "drafting/menus/file_commands.h"
#include "drafting/print_layout.h"
#include "render/draw_state.h"
#include "output/print_pieces.h"

namespace {

const char* const Printer_Plotter = "セントロニクス接続プロッタ印刷";
constexpr int Msg_Paper_Frame = 268, Msg_Frame_Print = 269, Msg_Plot_Range = 189;

}  // namespace

void Menu_Plotter_Paper() {
    class Form2& form = Form2();
    form.info.Text(Msg_Table[Msg_Paper_Frame]);
    Cmd_Name = "プロッタ用印刷用紙の配置";
    Str_Slots[1] = form.Cmb印刷用紙.Text();
    Paper_Size_Set();
    Plotter_Paper_Piece(std::max(Box_X2, Box_Y2), std::min(Box_X2, Box_Y2));
    Tool_Mode = Mode_Plot_Paper;
}

void Menu_Plotter_Frame_Print() {
    Form2().info.Text(Msg_Table[Msg_Frame_Print]);
    Mode_Name = Printer_Plotter;
    Tool_Mode = Mode_Plot_Centronics;
}

void Menu_Plotter_Range_Print() {
    Mode_Name = Printer_Plotter;
    Tool_Mode = Mode_Plot;
}

void Menu_Serial_Plot() {
    class Form2& form = Form2();
    form.Frmk_Box.Visible(false);
    Parts_View = 0;
    Info_Hilite();
    Cmd_Reset();
    form.info.Text(Msg_Table[Msg_Plot_Range]);
    Tool_Mode = Mode_Plot;
}

void Menu_Serial_Plot_Entry() {
    Form2().info.Text(Msg_Table[Msg_Plot_Range]);
    Tool_Mode = Mode_Plot;
}
