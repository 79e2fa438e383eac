// The DXF export dialog FormDXF_Out (caption "DXF保存"): two groups of options choose how
// curves and texts are written, a frame of buttons starts the writers (dxf/dxf_export.h) and the
// header and footer extractor (dxf/statements.h). The drafting window shows it modeless and
// disables itself; "CS用のDXF", the save picture and the AC1032 export hide it again (its
// options stay for the next opening), the close box unloads it. It also carries writers no
// button reaches: LINE-only files in pen-travel order (plain or inside an AC1015 file), a
// model-unit dialect, and two steps that write into a file another writer holds open (a single
// polyline, the AC1018 opening).
#pragma once

#include "dxf/dxf_export.h"
#include "dxf/dxf_writer.h"
#include "output/plot_order.h"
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

    // Lines 1..Gather_Count of layer 0 (a writer's ordered copy) appended to the DXF segment
    // list in index order: plain polylines (styles 0 and 1), evaluated curves, the dashes of the
    // other styles, kinds 8 and 9 as polylines, arrowheads of kinds 1 to 3 (矢_DXF), button
    // symbols, and while Opテキスト1 is selected the strokes of texts; then the running command is
    // ended (Call_Botton_2) and the canvas redrawn. A full list sets dxf::Segments_Full.
    // Reads layer 0, Gather_Count, Opテキスト1; writes Idx_Layer (0), Idx_Line, Cur_Layer (0),
    // Cur_Line, Ref_Line, the control, curve, output, auxiliary and glyph buffers, Arrow_Pts,
    // Dxf_Count and the segment lists.
    void DXF_out();
    // The arrowheads of line Idx_Line of Idx_Layer from the wings Disp_Line_Prep left: kind 3
    // or 2 the end wing 1, point n, end wing 2; then kind 2 or 1 the same at point 1.
    void 矢_DXF();
    // The drawing in pen-travel order as LINE records only, asked for its file: the opening of
    // the main writer, one LINE per segment at ((X + 5) / 17.492, (Y - 628) / 17.492) of its
    // millimetres, the end. Leaves layers 2 and 0, Gather_Count, Sel_List/Sel_Count, Cur_Line,
    // Str_Slots(0), Pt_X0/Pt_Y0, Click_Step and the segment list as the ordering left them.
    void R12_DXF();
    // Draws the ordered copy (layer 0) on the drafting canvas: curves, patterned lines through
    // the style expansion, straight lines of kinds 0 to 4, arrowheads, button symbols of
    // straight lines and texts. Expects Cmd_Name to name no output.
    void DISP2_DXF();
    // The drawing in pen-travel order as LINE records inside the full AC1015 template, asked for
    // its file; the segments' millimetres are written as they stand. Leaves the tables as R12_DXF.
    void AutoCad2000_DXF();
    // A POLYLINE of points 1..Ctrl_Count of work path Idx_Line (0..3), in model units as they
    // stand, its VERTEXes and SEQEND, written into Open_Writer with handles of its counter.
    // Writes Idx_Point (Ctrl_Count + 1).
    void DXF_Out_折れ線();
    // The fixed AC1018 opening (HEADER, CLASSES, TABLES, BLOCKS, the ENTITIES section's first
    // two pairs) written into Open_Writer; its caller ends the section and the file.
    void CS5のヘッダー();
    // The drawing in model units (X + 5, Y - 628; dashes of patterned lines likewise), curve-flag
    // 9999 lines as SPLINEs while Op曲線2 is selected, every text as TEXT, asked for its file.
    // Cmd_Name is "DXF" while it writes and put back before it returns.
    void JW_DXF();

    // The file a writer has open while a step it hands over writes into it; null otherwise.
    dxf::Writer* Open_Writer = nullptr;

protected:
    void Form_Load() override;
    void Form_Open() override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;

private:
    // Gives every control its member name (the screen map names the controls by it).
    void Name_Controls();
    // The pen-travel order and the conversion shared by the LINE-only writers: every line of
    // layer 1 gathered, the paper frame drawn, the lines copied into layer 2 and ordered into
    // layer 0 (Plot_Order), every move drawn in colour 12, DXF_out. False, after the message,
    // when the segments do not fit the list. The AC1015 file orders in double precision.
    bool Order_And_Convert(Distance_Precision precision);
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

// The LINE-only writers' message when the drawing needs more segments than the list holds.
inline constexpr const char* Too_Many_Segments_Text = "線分が32767本を超えるため、DXFを出力できません。";
