/*
 * Runs the DXF export dialog, from showing it over the disabled drafting window to handing that
 * window back. Loading fills the controls from the design tables, and each opening restores the
 * narrow, centred layout. The export buttons pass the selected options to dxf::Export with their
 * own opening; the save picture first simplifies layer 1 in place. Closing_Steps or the unload
 * enables the drafting window again.
 */
#include "dxf/FormDXF_Out.h"

#include "app/run_state.h"
#include "app/tool_state.h"
#include "app/undo_steps.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "drafting/Form2.h"
#include "dxf/FormDXF_Out_table.h"
#include "dxf/statements.h"
#include "output/out_line.h"
#include "render/canvas.h"
#include "render/line_render.h"
#include "render/view.h"

namespace {

constexpr int Sunken = 1, Flat = 0;
constexpr int Quit_Slot = 1;   // "FormDXF_Out" in the program end's list
constexpr std::int16_t Kind_Text = 98;

void Shrink_Segment_Lists() {
    Dxf_Count = 0;
    // Elements 0 and 1 remain because segments are indexed from 1.
    for (auto* list : {&Dxf_X1, &Dxf_Y1, &Dxf_X2, &Dxf_Y2}) list->resize(2);
}

}  // namespace

// The function hides the class of the same name, so the type needs the word class wherever it is
// written.
class FormDXF_Out& FormDXF_Out() { return platform::Forms::Get<class FormDXF_Out>(); }

void DXF_Export_Show() {
    FormDXF_Out().Show(platform::vbModeless);
    // A modeless Show returns at once, so disabling the drafting window is what keeps the user in
    // the dialog. Every way out must enable it again.
    Form2().Enabled(false);
}

void DXF_Simplify_Layer1() {
    for (int f = 1; f <= Line_Count[1]; ++f) {
        // Points into the table itself, so the writes below change the drawing.
        std::int16_t* a = Line_Attr[1][f];
        if (a[2] >= Kind_Text) continue;
        if (a[2] == 7 || a[2] == 8) {
            // Only the count is cut: 5 points become 3, while 2 stay 2.
            if (Line_Npts[1][f] > 3) Line_Npts[1][f] = 3;
        } else if (a[2] > 0 || a[1] > 0 || a[6] == 3) {
            // A line of kind 0 with style 2 gets all six slots cleared; one with kind 0, style 0
            // and slot 6 = 1 is left alone.
            for (int slot = 1; slot <= 6; ++slot) a[slot] = 0;
        }
    }
}

FormDXF_Out::FormDXF_Out() {
    Name_Controls();
    Command1.Click.Connect(this, &FormDXF_Out::Command1_Click);
    Command2.Click.Connect(this, &FormDXF_Out::Command2_Click);
    Command3.Click.Connect(this, &FormDXF_Out::Command3_Click);
    Command5.Click.Connect(this, &FormDXF_Out::Command5_Click);
    Image3.MouseDown.Connect(this, &FormDXF_Out::Image3_MouseDown);
    Image3.MouseUp.Connect(this, &FormDXF_Out::Image3_MouseUp);
    Image1.MouseDown.Connect(this, &FormDXF_Out::Image1_MouseDown);
    Image1.MouseUp.Connect(this, &FormDXF_Out::Image1_MouseUp);
}

void FormDXF_Out::Form_Load() {
    Caption(dxf_window::Caption);
    Move(Left(), Top(), dxf_window::Width, dxf_window::Height);
    for (const auto& p : dxf_window::Inner_Places(*this)) p.control->Move(p.left, p.top, p.width, p.height);
    for (const auto& c : dxf_window::Button_Captions(*this)) c.control->Caption(c.caption);
    for (const auto& c : dxf_window::Option_Captions(*this)) c.control->Caption(c.caption);
    for (const auto& p : dxf_window::Pictures(*this)) {
        p.image->Stretch(true);
        p.image->Picture(platform::LoadPicture(p.file));
    }
    // Set at load only, so a hidden and reopened dialog keeps the user's last choice.
    Op曲線1.Value(true);
    Opテキスト2.Value(true);
    // The program's end unloads the dialog before the drafting window.
    Quit_Windows()[Quit_Slot].unload = [] { platform::Forms::Unload<class FormDXF_Out>(); };
}

void FormDXF_Out::Form_Open() {
    Image1.Visible(false);
    Move((platform::Screen::Width() - dxf_window::Width) / 2, (platform::Screen::Height() - dxf_window::Height) / 2,
         dxf_window::Width, dxf_window::Height);
    // Only the outer controls are placed again; those inside the frames move with them.
    for (const auto& p : dxf_window::Outer_Places(*this)) p.control->Move(p.left, p.top, p.width, p.height);
}

void FormDXF_Out::Form_QueryUnload(int&, int) {
    // At the program's end the drafting window may be gone already; it is not made again.
    if (!platform::Forms::Loaded<class Form2>()) return;
    Form2().Show();
    Form2().Enabled(true);
    Call_Botton_2();
    Redraw_All();
}

// The values are positional. With Opテキスト3 selected both text values are false, which is how "no
// texts" reaches the writers.
dxf::Choices FormDXF_Out::Choices() const {
    return {Opテキスト1.Value(), Opテキスト2.Value(), Op曲線1.Value(), Op曲線2.Value()};
}

dxf::Result FormDXF_Out::CAD_DXF() { return dxf::Export(dxf::Opening::Comment, Choices()); }

dxf::Result FormDXF_Out::DXF_CS用OUT() { return CAD_DXF(); }

void FormDXF_Out::Closing_Steps() {
    Form2().Enabled(true);
    Hide();
    Sel_Count = 0;
    Zoom_All();
}

// The result is not looked at, so the closing steps follow a cancelled export too.
void FormDXF_Out::Command1_Click() {
    Shrink_Segment_Lists();
    Cursor_Wait();
    CAD_DXF();
    Cursor_Default();
    Closing_Steps();
}

void FormDXF_Out::Command2_Click() { dxf::Export(dxf::Opening::Plain, Choices()); }

void FormDXF_Out::Command3_Click() {
    // A cancelled export leaves the dialog open for another try.
    if (dxf::Export(dxf::Opening::AC1032, Choices()) == dxf::Result::Cancelled) return;
    Cursor_Default();
    Closing_Steps();
}

void FormDXF_Out::Command5_Click() { dxf::Extract_Statements(); }

void FormDXF_Out::Image3_MouseDown(int, int, float, float) { Image3.BorderStyle(Sunken); }

// The drawing is simplified between two undo snapshots, so that one undo brings it back.
void FormDXF_Out::Image3_MouseUp(int, int, float, float) {
    Image3.BorderStyle(Flat);
    Cur_Layer = 1;
    Undo_Push();
    // Must precede CAD_DXF, which writes layer 1 as it then stands. The simplified lines stay in
    // the drawing afterwards unless undone.
    DXF_Simplify_Layer1();
    Undo_Push();
    Cursor_Wait();
    CAD_DXF();
    Cursor_Default();
    Closing_Steps();
}

void FormDXF_Out::Image1_MouseDown(int, int, float, float) { Image1.BorderStyle(Sunken); }

void FormDXF_Out::Image1_MouseUp(int, int, float, float) {
    Image1.BorderStyle(Flat);
    // Toggles the width: 4660 is below 5000 and grows to 7965, which uncovers the help picture;
    // 7965 goes back to 4660.
    Width(Width() >= dxf_window::Wide_Threshold ? dxf_window::Width : dxf_window::Wide_Width);
}
