/*
 * Runs the cutter window from the choice of colour to the finished print. The print button names
 * the command, has the lines ordered and calls the plot routine, which runs the pen pass and the
 * cut pass into one printer document and returns whether that worked. Roll_Print then decides
 * between ending there and restoring the drawing to go on to the fabric window. The steps share
 * global state such as Cmd_Name and Draw_Target, so these must be set before the passes start.
 */
#include "output/F印刷.h"

#include <exception>
#include <string>

#include "app/tool_state.h"
#include "app/undo_steps.h"
#include "app/file_menu.h"
#include "app/run_state.h"
#include "core/basic/basic.h"
#include "core/files/backup_file.h"
#include "core/model/registers.h"
#include "drafting/Form2.h"
#include "garment/F生地.h"
#include "output/F印刷_table.h"
#include "output/cutter_print.h"
#include "output/plot_order.h"
#include "output/print_command.h"
#include "output/print_state.h"
#include "platform/printer.h"
#include "platform/printers.h"
#include "render/draw_state.h"
#include "render/line_render.h"
#include "render/view.h"

namespace {

// Out_Piece compares Cmd_Name with this same text; changed here alone, dashed lines would go to
// Draw_Work_Segment instead of the printer.
const char* const Printer_Command = "セントロニクス接続プロッタ印刷";
const char* const Sending_Text = "       データを送信中";
const char* const Roll_Print_Name = "マーキング";
constexpr float Plot_Offset_Width = 3000;
constexpr float Plot_Arrow_Angle = 15;
constexpr float Print_Button_Left = 140;
constexpr float Out_Of_Sight = -100000000;

class Cutter_Opener final : public Cutter_Window_Link {
public:
    // The window is fetched only when a request comes, so installing the link does not create it.
    void Show_Modeless() override { F印刷().Show(platform::vbModeless); }
};

Cutter_Opener opener;

}  // namespace

F印刷::F印刷() {
    Name_Controls();
    ComOK.Click.Connect(this, &F印刷::ComOK_Click);
    Com中止.Click.Connect(this, &F印刷::Com中止_Click);
}

void F印刷::Form_Load() {
    Caption(cutter_window::Caption);
    for (const cutter_window::Place& p : cutter_window::Places(*this)) p.control->Move(p.left, p.top, p.width, p.height);
    Lblカッタ.Caption("カッターNO.　=");
    ComOK.Caption("印　刷");
    Com中止.Caption("キャンセル");
    for (int c = 1; c <= cutter_window::Colour_Count; ++c) cカッタ.AddItem(std::to_string(c));
    cカッタ.Text(cutter_window::Default_Colour);
}

void F印刷::Form_Open() {
    Move(cutter_window::Window_Left, cutter_window::Window_Top, cutter_window::Window_Width,
         cutter_window::Window_Height);
}

void F印刷::Form_QueryUnload(int&, int) {
    // At shut-down the drafting window may be gone already; it is not made again for this.
    if (platform::Forms::Loaded<class Form2>()) Form2().Visible(true);
}

void F印刷::Lin_印刷() { Cutter_Polyline(); }

void F印刷::矢_Plot() { Cutter_Arrowheads(); }

bool F印刷::セントロニクス接続プロッタ用_Plot_out() {
    platform::Printer& printer = platform::The_Printer();
    if (platform::Forms::Loaded<class Form2>()) Form2().Cls();
    Offset_W = Plot_Offset_Width;
    Arrow_Angle = Plot_Arrow_Angle;
    Draw_Colour = 0;
    // Both passes compare this number with attribute 0 of a line: with "14" chosen, lines of
    // colour 14 are cut and the others drawn.
    const int cutter = basic::CInt(basic::Val(cカッタ.Text()));
    // Curves are evaluated for the printer, not drawn on the canvas.
    const std::string target = Draw_Target;
    Draw_Target = "プリンター";
    // Without a printer the passes are skipped, but the restoring of state below still runs.
    bool failed = !platform::Installed_Printers().has_value();
    if (!failed) {
        try {
            Cutter_Pen_Pass(cutter);
            Cutter_Cut_Pass(cutter);
            printer.EndDoc();
        } catch (const std::exception&) {
            failed = true;
        }
    }
    // Reached after a caught failure too, so the canvas does not keep the printer as its target.
    Draw_Target = target;
    // Cleared only after the passes, because Out_Piece reads it while they run.
    Cmd_Name = "";
    if (failed) {
        printer.KillDoc();
        Printer_Failure_Message();
        return false;
    }
    Hide();
    Call_Botton_2();
    Redraw_All();
    return true;
}

void F印刷::ComOK_Click() {
    Cmd_Name = Printer_Command;
    Cls();
    Plot_Order();
    class Form2& drafting = Form2();
    drafting.info.Text(Sending_Text);
    if (!セントロニクス接続プロッタ用_Plot_out()) return;
    // -1 marks a roll print, which goes on to the restore below; any other value ends here.
    if (Roll_Print != -1) {
        Hide();
        drafting.SetFocus();
        Redraw_All();
        Printed_Where_Say(Printer_Command);
        return;
    }
    // The drawing as it was before the marker layout; without a layout standing, the slot it
    // parked, and a slot that cannot be read whole leaves the laid-out marker rather than half a
    // drawing.
    if (!Marker_Layout_Put_Back() && Backup_Whole_Lines("BackUp2") >= 0) {
        // Backup_Load takes no argument, so the slot is named through this global first.
        Backup_Name = "BackUp2";
        Backup_Load();
    }
    Sel_Count = 0;
    Colour_Mode = "生地区分";
    Zoom_All();
    drafting.Com印刷へ進む.Left(Print_Button_Left);
    drafting.Frm突合せ.Visible(false);
    // F生地 is shown modeless and would not block the drafting window by itself.
    drafting.Enabled(false);
    F生地().Show(platform::vbModeless);
    Printed_Where_Say(Roll_Print_Name);
}

void F印刷::Com中止_Click() {
    Hide();
    class Form2& drafting = Form2();
    // The position is tested as well as Visible, so a panel parked off to the left does not cause
    // an undo step.
    if (drafting.Frm突合せ.Visible() && drafting.Frm突合せ.Left() > 0) {
        drafting.Com印刷へ進む.Left(Out_Of_Sight);
        drafting.Frm突合せ.Visible(false);
        Undo_Push();
    }
    Fabric_Mode = 0;
    Sel_Count = 0;
    Cmd_Reset();
    Zoom_All();
}

// The function hides the class of the same name, hence the word class in the template argument.
class F印刷& F印刷() { return platform::Forms::Get<class F印刷>(); }

// Switching off removes the link only if it is this file's opener; a link installed by other code
// stays.
void Install_Cutter_Window(bool on) {
    if (on)
        Set_Cutter_Window_Link(&opener);
    else if (&Cutter_Window() == &opener)
        Set_Cutter_Window_Link(nullptr);
}
