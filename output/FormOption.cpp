/*
 * Runs a plotter dialog: it fills its controls from the settings table, sends the ordered lines of
 * layer 0 to a serial port as plotter commands, and writes the controls back when the window
 * unloads. A press of ComOK orders the lines, then Plot_out opens the port and sends the scales,
 * the pen pass and the cutter lines before closing it again. After a good plot the window unloads,
 * which stores the settings; after a failed one the gathered selection is put back and the window
 * stays. Plot_Scale is set while the form loads and is used later for the cutter's points, so the
 * load has to come before a plot. Layer 0, the Sel_List selection, Cmd_Name and Draw_Target are
 * globals shared with the drawing code.
 */
#include "output/FormOption.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "app/options.h"
#include "app/tool_state.h"
#include "core/basic/basic.h"
#include "core/model/box_number.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "drafting/Form2.h"
#include "output/F印刷.h"
#include "output/FormOption_table.h"
#include "output/cutter_print.h"
#include "output/out_line.h"
#include "output/plot_order.h"
#include "output/plot_serial.h"
#include "platform/event.h"
#include "render/draw_state.h"
#include "render/line_render.h"
#include "render/view.h"

namespace {

const char* const Sending_Text = "       データを送信中";
constexpr float Plot_Offset_Width = 3000;
constexpr float Plot_Arrow_Angle = 15;
// Compared with attribute 0 of a line: a match goes to the cutter loop in Plot_out. The pen pass
// is handed the same value, so the two passes must keep using one constant to split the lines
// between them.
constexpr int Cutter_Colour = 14;
constexpr int Order_Layer = 0;
constexpr float Shift_X = 30000, Shift_Y = 10000;   // the sheet's corner against the plotter's origin
constexpr float Lead_Back = 300;                    // the cut starts this far back (model units)

using plot_window::Entry_Boxes;
using plot_window::Entry_Kept;
using plot_window::Entry_Ticks;

// The number value of a text as plain digits ("1", "14").
std::string Plain(std::string_view text) { return basic::CStr(basic::Val(text)); }

// "SP" and the integer part of the number in the box.
std::string Select_Pen(std::string_view box) { return "SP" + basic::CStr(std::floor(basic::Val(box))); }

// The cutter's points in plotter units, the curve evaluated from the converted points, the
// first point moved back.
std::vector<std::pair<double, double>> Cut_Points(int line) {
    // The arrays below are indexed from 1 and hold Point_Capacity points, so a larger stored count
    // is cut to fit.
    const int n = std::min<int>(Line_Npts[Order_Layer][line], Point_Capacity);
    float xs[Point_Capacity + 1], ys[Point_Capacity + 1];
    for (int p = 1; p <= n; ++p) {
        // The corner shift is subtracted in X but added in Y. With both deltas 0 and a scale of
        // 0.5, the point (31000, 2000) becomes (500, 6000).
        xs[p] = (Line_X[Order_Layer][line][p] - Shift_X - Delta_X) * Plot_Scale;
        ys[p] = (Line_Y[Order_Layer][line][p] + Shift_Y - Delta_Y) * Plot_Scale;
    }
    std::vector<std::pair<double, double>> points;
    if (n < 1) return points;
    // A nonzero attribute 3 marks the line as a curve. Its evaluated points are then read from the
    // shared Curve_X and Curve_Y buffers, so they are copied out at once.
    if (Line_Attr[Order_Layer][line][3] != 0) {
        Curve_Through(xs, ys, n);
        for (int p = 1; p <= Curve_Count && p <= Poly_Capacity; ++p) points.emplace_back(Curve_X[p], Curve_Y[p]);
    } else {
        for (int p = 1; p <= n; ++p) points.emplace_back(xs[p], ys[p]);
    }
    if (points.empty()) return points;
    // The points are already in plotter units, so the model distance is scaled too: at a scale of
    // 0.5 the start moves by 150 in both X and Y.
    points[0].first -= Lead_Back * Plot_Scale;
    points[0].second -= Lead_Back * Plot_Scale;
    return points;
}

}  // namespace

FormOption::FormOption() {
    Name_Controls();
    ComOK.Click.Connect(this, &FormOption::ComOK_Click);
    Com記憶.Click.Connect(this, &FormOption::Com記憶_Click);
    Com出荷状態.Click.Connect(this, &FormOption::Com出荷状態_Click);
    // The paired boxes listen for the mouse press rather than the click, so the partner is cleared
    // before the pressed box toggles itself.
    Check19200.MouseDown.Connect(this, &FormOption::Check19200_MouseDown);
    Check9600.MouseDown.Connect(this, &FormOption::Check9600_MouseDown);
    CheckEven.MouseDown.Connect(this, &FormOption::CheckEven_MouseDown);
    CheckNon.MouseDown.Connect(this, &FormOption::CheckNon_MouseDown);
    Check7ビット.MouseDown.Connect(this, &FormOption::Check7ビット_MouseDown);
    Check8ビット.MouseDown.Connect(this, &FormOption::Check8ビット_MouseDown);
    Checkストップ1.MouseDown.Connect(this, &FormOption::Checkストップ1_MouseDown);
    Checkストップ2.MouseDown.Connect(this, &FormOption::Checkストップ2_MouseDown);
}

void FormOption::Form_Load() {
    Caption("");
    for (const plot_window::Place& p : plot_window::Places(*this)) p.control->Move(p.left, p.top, p.width, p.height);
    Image1.Picture(platform::LoadPicture(plot_window::Plotter_Picture));
    Lblポート.Caption("ポート");
    Lblポート.Alignment(1);
    Lblボーレート.Caption("ボーレート");
    Lblパリティ.Caption("パ リティ");
    Lblデータ.Caption("データチョウ");
    Lblストップ.Caption("ストップビット");
    Check19200.Caption("19200");
    Check9600.Caption("9600");
    CheckEven.Caption("Even");
    CheckNon.Caption("Non");
    Check7ビット.Caption("7ビット");
    Check8ビット.Caption("8ビット");
    Checkストップ1.Caption("1ビット");
    Checkストップ2.Caption("2ビット");
    LblIP.Caption("プロッター.スケール (IP)");
    LblSC.Caption("ユーザー.スケール (SC)");
    Lbl倍率.Caption("倍率");
    Lblペン.Caption("ペ ン");
    Lblカッター.Caption("カッター");
    ComOK.Caption("PLOT開始");
    Com記憶.Caption("設定記憶");
    Com記憶.ToolTipText("　設定を記憶します。　");
    Com出荷状態.Caption("出荷時設定");
    Com出荷状態.ToolTipText("  出荷時の設定に戻します　");
    // The kept values take part in no output; they are carried, not shown.
    for (platform::ComboBox* kept : {&cミシ目間隔, &c切り残し量, &c角切り残し量}) kept->Visible(false);

    // The settings come from the table in memory: reading the file again would drop the
    // run's unsaved settings.
    cポート.Text(Plain(Options[plot_window::Entry_Port]));
    // The cutter choice sits in a box of the F印刷 window, so loading, storing and the factory reset
    // all reach into that window as well.
    F印刷().cカッタ.Text(Plain(Options[plot_window::Entry_Cutter]));
    platform::CheckBox* ticks[] = {&Check19200, &Check9600, &CheckEven, &CheckNon,
                                   &Check7ビット, &Check8ビット, &Checkストップ1, &Checkストップ2};
    // Only a value of exactly 1 ticks the box; an empty text or any other number leaves it clear.
    for (int k = 0; k < 8; ++k) ticks[k]->Value(basic::Val(Options[Entry_Ticks + k]) == 1 ? 1 : 0);
    for (int k = 0; k <= 10; ++k) Text_A(k).Text(Options[Entry_Boxes + k]);
    cミシ目間隔.Text(Options[Entry_Kept]);
    c切り残し量.Text(Options[Entry_Kept + 1]);
    c角切り残し量.Text(Options[Entry_Kept + 2]);
    // The magnification is taken at the load only: one the box reader refuses is refused by the
    // box's name and the last magnification stays.
    try {
        // The box holds a percentage, so "50" gives 0.5. It is read from the control, which is why
        // the loop that fills Text_A has to run first.
        Plot_Scale = basic::Sng(Box_Double(Text_A(8).Text(), "倍率") * 0.01);
    } catch (const basic::Box_Refused& refused) {
        // The refusal ends here, so the rest of the load, with the window size and the port list,
        // still runs.
        platform::Report_Handler_Error(refused);
    }
    Move(Left(), Top(), plot_window::Window_Width, plot_window::Window_Height);
    for (int port = 1; port <= plot_window::Port_Count; ++port) cポート.AddItem(std::to_string(port));
}

// Mirrors the entry layout that Form_Load reads: port, cutter, 8 ticks, 11 boxes and 3 kept
// values, 24 entries in all. A change to the layout must be made in both and in Com出荷状態_Click.
// Texts are stored as typed, without a check.
void FormOption::Store_Settings() {
    Options[plot_window::Entry_Port] = cポート.Text();
    Options[plot_window::Entry_Cutter] = F印刷().cカッタ.Text();
    const platform::CheckBox* ticks[] = {&Check19200, &Check9600, &CheckEven, &CheckNon,
                                         &Check7ビット, &Check8ビット, &Checkストップ1, &Checkストップ2};
    for (int k = 0; k < 8; ++k) Options[Entry_Ticks + k] = basic::Str(ticks[k]->Value());
    for (int k = 0; k <= 10; ++k) Options[Entry_Boxes + k] = Text_A(k).Text();
    Options[Entry_Kept] = cミシ目間隔.Text();
    Options[Entry_Kept + 1] = c切り残し量.Text();
    Options[Entry_Kept + 2] = c角切り残し量.Text();
    Option_Save();
}

// Runs on the way to every unload, so edits are saved even when nothing was plotted. The cancel
// argument is left alone, so this handler does not hold the window open.
void FormOption::Form_QueryUnload(int&, int) {
    Store_Settings();
    // At shut-down the drafting window may be gone already; it is not made again for this.
    if (platform::Forms::Loaded<class Form2>()) {
        Form2().Visible(true);
        Redraw_All();
    }
}

// The word class is needed because the accessor function of the same name hides the type.
// Unloading leads to Form_QueryUnload, which does the storing.
void FormOption::終了() { platform::Forms::Unload<class FormOption>(); }

void FormOption::矢_Plot() { Arrowheads(&Plot_Polyline_Serial); }

bool FormOption::Plot_out() {
    if (platform::Forms::Loaded<class Form2>()) Form2().Cls();
    Offset_W = Plot_Offset_Width;
    Arrow_Angle = Plot_Arrow_Angle;
    // The tool texts are built before the port opens. "2.7" gives "SP2", and a box without a
    // number gives "SP0".
    const std::string pen = Select_Pen(Text_A(9).Text());
    const std::string cutter = Select_Pen(Text_A(10).Text());
    const std::string settings = Serial_Settings_Text({Check19200.Value() == 1, Check9600.Value() == 1,
                                                       CheckEven.Value() == 1, CheckNon.Value() == 1,
                                                       Check7ビット.Value() == 1, Check8ビット.Value() == 1,
                                                       Checkストップ1.Value() == 1, Checkストップ2.Value() == 1});
    const int port = basic::CInt(basic::Val(cポート.Text()));
    MSComm1.CommPort(port);
    MSComm1.Settings(settings);
    // Curves and texts are only computed, not drawn on the canvas, while they are sent.
    const std::string target = Draw_Target;
    // Set for the whole sending and put back below whether or not it succeeded; the drawing code
    // would otherwise go on treating the plotter as its target.
    Draw_Target = "プリンター";
    const auto send = [this](const std::string& text) { return MSComm1.Output(text); };
    // The chain stops at the first step that fails, so nothing is written to a port that did not
    // open, and no pen is chosen after a failed scale command.
    bool sent = MSComm1.PortOpen(true) &&
                send("IP," + Text_A(0).Text() + "," + Text_A(1).Text() + "," + Text_A(2).Text() + "," +
                     Text_A(3).Text() + ";") &&
                send("SC," + Text_A(4).Text() + "," + Text_A(5).Text() + "," + Text_A(6).Text() + "," +
                     Text_A(7).Text() + ";") &&
                send(pen);
    if (sent) {
        // The lambda captures nothing, so it can serve as a plain function pointer; it therefore
        // fetches the window through the accessor. The leading :: is needed because inside the
        // class the bare name means the type.
        static constexpr Pen_Pass_Rules serial{3, 3, false, &Plot_Polyline_Serial,
                                               [] { ::FormOption().矢_Plot(); }, nullptr};
        // Drawing comes before cutting. The pass hands back no result here, so sent reflects only
        // the writes made directly in this method.
        Pen_Pass(Cutter_Colour, serial);
        Cur_Layer = Order_Layer;
        for (int i = 1; sent && i <= std::min<int>(Line_Count[Order_Layer], Line_Capacity); ++i) {
            if (Line_Attr[Order_Layer][i][0] != Cutter_Colour) continue;
            Cur_Line = static_cast<std::int16_t>(i);
            // The tool is selected again for each cutter line, ahead of that line's own commands.
            sent = send("LT") && send(cutter);
            for (const std::string& command : Serial_Cut_Commands(Cut_Points(i)))
                if (sent) sent = send(command);
        }
        // The five writes join into one command, "PU,0,0;". It is skipped once a write has failed.
        sent = sent && send("PU,") && send("0") && send(",") && send("0") && send(";");
    }
    Draw_Target = target;
    // Reached on success and failure alike, so the port is not left held for the next try.
    MSComm1.PortOpen(false);
    // The canvas draws patterned lines again, not the plotter.
    Cmd_Name = "";
    if (!sent) {
        platform::MsgBox("        < PLOT >    COM" + std::to_string(port) + "へ送信できませんでした。（" + settings + "）",
                         platform::vbExclamation + platform::vbOKOnly);
        return false;
    }
    // The window is only hidden here; ComOK_Click unloads it after the true result.
    Hide();
    Call_Botton_2();
    Redraw_All();
    return true;
}

void FormOption::ComOK_Click() {
    // The ordering replaces the gathering by the plotting order; a plot that could not be
    // sent keeps the gathering for another try.
    const std::vector<std::int16_t> gathered(Sel_List + 1, Sel_List + 1 + std::clamp<int>(Gather_Count, 0, Line_Capacity));
    // Saved before Plot_Order for the same reason as the list: count and list belong together and
    // are restored together.
    const std::int16_t selected = Sel_Count;
    Cmd_Name = "PLOT";
    Cls();
    Plot_Order();
    Form2().info.Text(Sending_Text);
    if (Plot_out()) {
        終了();
        return;
    }
    // The list counts from 1, so the copy goes back to slot 1 onward. With a Gather_Count of 3,
    // slots 1 to 3 are restored.
    std::copy(gathered.begin(), gathered.end(), Sel_List + 1);
    Sel_Count = selected;
    Form2().info.Text("");
}

void FormOption::Com記憶_Click() { Store_Settings(); }

// Changes the controls only. The table and the saved settings follow when Store_Settings next
// runs, by Com記憶 or on unload, and Plot_Scale keeps the value taken at load.
void FormOption::Com出荷状態_Click() {
    // The factory texts start at index 0 for Entry_Port, so the table entry number is shifted down
    // by that amount.
    const auto factory = [](int entry) { return std::string(plot_window::Factory_Texts[entry - plot_window::Entry_Port]); };
    cポート.Text(factory(plot_window::Entry_Port));
    F印刷().cカッタ.Text(factory(plot_window::Entry_Cutter));
    platform::CheckBox* ticks[] = {&Check19200, &Check9600, &CheckEven, &CheckNon,
                                   &Check7ビット, &Check8ビット, &Checkストップ1, &Checkストップ2};
    for (int k = 0; k < 8; ++k) ticks[k]->Value(basic::Val(factory(Entry_Ticks + k)) == 1 ? 1 : 0);
    for (int k = 0; k <= 10; ++k) Text_A(k).Text(factory(Entry_Boxes + k));
    cミシ目間隔.Text(factory(Entry_Kept));
    c切り残し量.Text(factory(Entry_Kept + 1));
    c角切り残し量.Text(factory(Entry_Kept + 2));
}

namespace {
// A pressed box clears its partner; the pressed box then toggles as a click does.
void Clear(platform::CheckBox& partner) { partner.Value(platform::vbUnchecked); }
}  // namespace

// Each handler clears only the partner, so pressing a box that is already ticked leaves both of
// the pair empty. Plot_out then reports that it could not send.
void FormOption::Check19200_MouseDown(int, int, float, float) { Clear(Check9600); }
void FormOption::Check9600_MouseDown(int, int, float, float) { Clear(Check19200); }
void FormOption::CheckEven_MouseDown(int, int, float, float) { Clear(CheckNon); }
void FormOption::CheckNon_MouseDown(int, int, float, float) { Clear(CheckEven); }
void FormOption::Check7ビット_MouseDown(int, int, float, float) { Clear(Check8ビット); }
void FormOption::Check8ビット_MouseDown(int, int, float, float) { Clear(Check7ビット); }
void FormOption::Checkストップ1_MouseDown(int, int, float, float) { Clear(Checkストップ2); }
void FormOption::Checkストップ2_MouseDown(int, int, float, float) { Clear(Checkストップ1); }

class FormOption& FormOption() { return platform::Forms::Get<class FormOption>(); }
