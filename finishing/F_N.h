// The older seam-allowance window F_N: only the seam work of the finishing window, on a canvas
// of its own with the width keypad, the seam menu, the corner palette and a three-cell zoom
// strip; it measures lines with a running total and writes the seam lines into the part. Nothing
// in the program opens it: it opens as the finishing window does for seam allowances (mode name
// "縫い代_Zarn" or "縫い代_Velk", the part in the selection, the drafting window disabled).
#pragma once

#include "finishing/seam_window.h"
#include "platform/platform.h"

class F_N : public platform::Form, public Seam_Window {
public:
    F_N();

    platform::PictureBox Pu{this};
    platform::TextBox n_info{this};
    platform::Frame Frm基地{this};
    platform::Frame Shape1{&Frm基地};
    platform::CommandButton Com_中止{&Frm基地};
    platform::CommandButton Com_実行{&Frm基地};
    platform::PictureBox Pic_Zoom{&Frm基地};
    platform::CommandButton Com_ALL{&Frm基地};
    platform::TextBox Text_N{&Frm基地};
    platform::PictureBox Pic_kado{&Frm基地};
    platform::PictureBox Pic_M{&Frm基地};
    platform::PictureBox Pic_Key{&Frm基地};

    void n_初期化() override;
    // Prints Work_Val at (Marker_X, Marker_Y) in the drawing colour.
    void Disp_数値();
    void 終了();

    void Com_実行_Click();
    void Com_中止_Click();
    void Pic_Zoom_MouseDown(int Button, int Shift, float X, float Y);
    void Pic_Zoom_MouseUp(int Button, int Shift, float X, float Y);
    void Pu_MouseDown(int Button, int Shift, float X, float Y);
    void Pu_MouseMove(int Button, int Shift, float X, float Y);
    void Pu_MouseUp(int Button, int Shift, float X, float Y);

protected:
    void Form_Load() override;
    void Form_Open() override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;

private:
    // Gives every control its member name (the screen map names the controls by it).
    void Name_Controls();
    void Measure_Click();
    // The drafting window enabled and redrawn, Layer_Count 1, Parts_View 0.
    void Give_Back();
    bool unloading_ = false;
};

// The window, created (and loaded) on first use.
class F_N& F_N();
