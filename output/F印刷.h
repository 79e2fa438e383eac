// The cutter window F印刷 (caption "  黄色の線をカットします"): sends the gathered lines to a
// cutting plotter installed as a printer. The user picks the cutter colour; 印　刷 orders the
// lines, draws every other line with the pen and then cuts the lines of that colour. The
// window is modeless; 印　刷 and キャンセル hide it (the chosen colour stays), the close box
// unloads it.
#pragma once

#include "output/cutter_window_link.h"
#include "platform/platform.h"

class F印刷 : public platform::Form {
public:
    F印刷();

    platform::Label Lblカッタ{this};       // "カッターNO.　="
    platform::ComboBox cカッタ{this};      // cutter colour "1".."14"
    platform::CommandButton ComOK{this};   // "印　刷"
    platform::CommandButton Com中止{this}; // "キャンセル"

    // Draws the plot on the printer: the pen pass, then the cutter pass of the colour in
    // cカッタ; ends the document, hides the window and finishes the canvas command. Returns
    // false, after discarding the document and saying so, when there is no printer or it
    // failed; the window then stays for another try or a cancel.
    // Reads cカッタ, layer 0, Gather_Count, Delta_X/Y; writes Offset_W (3000), Arrow_Angle
    // (15), Draw_Colour, Draw_Target (kept), Cmd_Name ("" at the end) and what the passes write.
    bool セントロニクス接続プロッタ用_Plot_out();
    // The arrowheads of the current line (Cutter_Arrowheads).
    void 矢_Plot();
    // The plot polyline on the printer (Cutter_Polyline).
    void Lin_印刷();

    void ComOK_Click();
    void Com中止_Click();

protected:
    void Form_Load() override;
    void Form_Open() override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;

private:
    // Gives every control its member name (the screen map names the controls by it).
    void Name_Controls();
};

// The window, created (and loaded) on first use.
class F印刷& F印刷();

// The drafting routines' requests to show the cutter window (Cutter_Window()) open this
// window from now on (`on`), or go back to the headless stand-in.
void Install_Cutter_Window(bool on);
