// The DXF export dialog FormDXF_Out (caption "DXF保存"): two groups of options choose how
// curves and texts are written, a frame of buttons starts the writers (dxf/dxf_export.h) and the
// header and footer extractor (dxf/statements.h). The drafting window shows it modeless and
// disables itself; "CS用のDXF", the save picture and the AC1032 export hide it again (its
// options stay for the next opening), the close box unloads it.
#pragma once

#include "dxf/dxf_export.h"
#include "platform/platform.h"

class FormDXF_Out : public platform::Form {
public:
    FormDXF_Out();

    platform::Frame Frm1{this};
    platform::CommandButton Command5{&Frm1};   // header and footer extractor
    platform::CommandButton Command2{&Frm1};   // "CS5用": the writer without comment
    platform::CommandButton Command1{&Frm1};   // "CS用のDXF": the main writer
    platform::CommandButton Command3{&Frm1};   // the AC1032 template export
    platform::CommandButton Command4{&Frm1};   // has no handler
    platform::Frame Frm2{this};
    platform::OptionButton Op曲線1{&Frm2};     // curves as short segments
    platform::OptionButton Op曲線2{&Frm2};     // curves as splines
    platform::Frame Frm3{this};
    platform::OptionButton Opテキスト1{&Frm3};  // texts as line data
    platform::OptionButton Opテキスト2{&Frm3};  // texts as TEXT entities
    platform::OptionButton Opテキスト3{&Frm3};  // no texts
    platform::Image Image3{this};   // save picture button ("実行")
    platform::Image Image1{this};   // help picture button, hidden by every activation
    platform::Image Image2{this};   // help picture, beyond the dialog's right edge

    // The main writer: the short opening with its comment, the entities of layer 1 by the
    // options, asked for its file in the drafting window's file dialog. DXF_CS用OUT is the same.
    // The callers take the closing steps.
    dxf::Result CAD_DXF();
    dxf::Result DXF_CS用OUT();

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command5_Click();
    void Image3_MouseDown(int Button, int Shift, float X, float Y);
    void Image3_MouseUp(int Button, int Shift, float X, float Y);
    void Image1_MouseDown(int Button, int Shift, float X, float Y);
    void Image1_MouseUp(int Button, int Shift, float X, float Y);

    // The options as the writers read them.
    dxf::Choices Choices() const;

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;

private:
    // Drafting window enabled, dialog hidden, selection emptied, view fitted (and redrawn).
    void Closing_Steps();
};

// The dialog, created (and loaded) on first use.
class FormDXF_Out& FormDXF_Out();

// File menu " DXF保存" and the system menu's DXF entry: the dialog shown modeless over the
// disabled drafting window.
void DXF_Export_Show();

// The save picture's preparation of layer 1: kind 7 and 8 lines of three or more points keep
// three; every other line below the text kinds with a kind, a style or slot 6 = 3 becomes a
// plain solid line (attribute slots 1 to 6 zero; the colour stays).
void DXF_Simplify_Layer1();
