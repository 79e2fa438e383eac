// The serial plotter dialog FormOption (no caption): the port, its settings and the plotter's
// scales, kept in settings entries 484..507. PLOT開始 orders the gathered lines and sends them
// as HP-GL: every line not of the cutter colour with the pen, then the cutter colour's lines
// with the cutter. 設定記憶 stores the controls into the table and saves it, 出荷時設定 puts
// the factory values into the controls. Closing the window, by PLOT開始 or the close box,
// stores and saves as 設定記憶 does.
#pragma once

#include <string>

#include "platform/control_array.h"
#include "platform/platform.h"
#include "platform/serial_port.h"

class FormOption : public platform::Form {
public:
    FormOption();

    platform::ComboBox cポート{this};          // port number "1".."10"
    platform::Label Lblポート{this};           // its caption
    platform::Label Lblボーレート{this};
    platform::Label Lblパリティ{this};
    platform::Label Lblデータ{this};
    platform::Label Lblストップ{this};
    platform::CheckBox Check19200{this};
    platform::CheckBox Check9600{this};
    platform::CheckBox CheckEven{this};
    platform::CheckBox CheckNon{this};
    platform::CheckBox Check7ビット{this};
    platform::CheckBox Check8ビット{this};
    platform::CheckBox Checkストップ1{this};
    platform::CheckBox Checkストップ2{this};
    platform::Label LblIP{this};
    platform::Label LblSC{this};
    platform::Label Lbl倍率{this};
    platform::Label Lblペン{this};
    platform::Label Lblカッター{this};
    // 0..3 the IP command's P1x, P1y, P2x, P2y; 4..7 the SC command's Xmin, Xmax, Ymin, Ymax;
    // 8 the magnification, 9 the pen number, 10 the cutter's tool number.
    platform::Control_Array<platform::TextBox> Text_A{this, 0, 10};
    // Kept values (perforation spacing, leave-uncut amounts): stored, used by no output.
    platform::ComboBox cミシ目間隔{this};
    platform::ComboBox c切り残し量{this};
    platform::ComboBox c角切り残し量{this};
    platform::Image Image1{this};
    platform::CommandButton ComOK{this};         // "PLOT開始"
    platform::CommandButton Com記憶{this};       // "設定記憶"
    platform::CommandButton Com出荷状態{this};   // "出荷時設定"
    platform::Serial_Port MSComm1;

    // Sends the plot of layer 0's lines 1..Gather_Count: IP, SC, the pen, the pen pass, each
    // cutter line with the cutter, "PU,0,0;"; closes the port, hides the window, ends the
    // canvas command and redraws. A port that does not open, a settings text with an empty
    // pair or a failing write outside a polyline close the port and say so; the window stays
    // with its values and false comes back.
    // Reads the controls, layer 0, Gather_Count, Delta_X/Y, Plot_Scale; writes Offset_W (3000),
    // Arrow_Angle (15), Cmd_Name ("" at the end), Cur_Layer, Cur_Line and the buffers.
    bool Plot_out();
    // Sends the arrowheads of the current line (from Arrow_Pts) as pen polylines.
    void 矢_Plot();
    // Unloads the window, which stores the controls in entries 484..507 and saves the table.
    void 終了();

    void ComOK_Click();
    void Com記憶_Click();
    void Com出荷状態_Click();
    void Check19200_MouseDown(int Button, int Shift, float X, float Y);
    void Check9600_MouseDown(int Button, int Shift, float X, float Y);
    void CheckEven_MouseDown(int Button, int Shift, float X, float Y);
    void CheckNon_MouseDown(int Button, int Shift, float X, float Y);
    void Check7ビット_MouseDown(int Button, int Shift, float X, float Y);
    void Check8ビット_MouseDown(int Button, int Shift, float X, float Y);
    void Checkストップ1_MouseDown(int Button, int Shift, float X, float Y);
    void Checkストップ2_MouseDown(int Button, int Shift, float X, float Y);

protected:
    void Form_Load() override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;

private:
    // Stores the settings the dialog shows in entries 484..507 and saves the table.
    void Store_Settings();
    // Gives every control its member name (the screen map names the controls by it).
    void Name_Controls();
};

// The window, created (and loaded) on first use.
class FormOption& FormOption();
