// A drafting-like window with the canvas and the small pictures the render routines draw on,
// registered as the render targets, and helpers that fill the drawing tables.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/options.h"
#include "core/basic/shared_state.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "platform/platform.h"
#include "render/canvas.h"
#include "render/draw_state.h"
#include "render/ui_targets.h"
#include "render/view.h"

// Gives render tests a form whose picture boxes, labels, text boxes and frame stand in as drawing
// targets, and a fixture that wires them up. SetUp builds the form, publishes raw pointers to its
// controls through Canvas_Target and Render_Targets(), then sets the paper frame and the view.
// Tests fill the shared tables with Add_Line, redraw, and read the result back through Log or
// Segments. TearDown withdraws the pointers before the form is destroyed.
class Render_Window : public platform::Form {
public:
    Render_Window() {
        // The canvas at its design size: 1935 x 1575 twips, 792 x 640 units.
        pic9.Move(0, 0, 1935, 1575);
        for (auto* pic : {&Pic0, &Pic2, &Pic3, &Pic4, &Pic5, &Pic19}) pic->Move(0, 0, 600, 600);
        for (int k = 0; k < View_Thumb_Count; ++k) {
            thumbs.push_back(std::make_unique<platform::PictureBox>(this));
            thumbs.back()->Move(0, 0, 600, 600);
        }
    }
    platform::PictureBox pic9{this};
    platform::PictureBox Pic0{this}, Pic2{this}, Pic3{this}, Pic4{this}, Pic5{this}, Pic19{this};
    // Held by pointer so that each box keeps its address while the vector grows; SetUp hands those
    // addresses out as Pic_B.
    std::vector<std::unique_ptr<platform::PictureBox>> thumbs;
    platform::Label Lbl_ファイル名{this};
    platform::TextBox Text1{this}, Text2{this};
    platform::Frame Frm画面戻る{this};
};

class Render_Test : public ::testing::Test {
protected:
    // Region tests also call this again after TearDown, in the middle of a test, to start over
    // from the same tables and view.
    void SetUp() override {
        basic::Reset_Shared_State();
        platform::Screen::Set_Size_For_Test(1920, 1080, 15.0f);
        window = std::make_unique<Render_Window>();
        Canvas_Target = &window->pic9;
        Canvas_Scale_Reset();
        Render_Controls& ui = Render_Targets();
        // Assigning a fresh value first drops whatever an earlier test registered, so a control
        // not set below doesn't keep an old pointer.
        ui = Render_Controls{};
        ui.Window = window.get();
        ui.Pic0 = &window->Pic0;
        ui.Pic2 = &window->Pic2;
        ui.Pic3 = &window->Pic3;
        ui.Pic4 = &window->Pic4;
        ui.Pic5 = &window->Pic5;
        ui.Pic19 = &window->Pic19;
        for (int k = 0; k < View_Thumb_Count; ++k) ui.Pic_B[k] = window->thumbs[k].get();
        ui.Lbl_ファイル名 = &window->Lbl_ファイル名;
        ui.Text1 = &window->Text1;
        ui.Text2 = &window->Text2;
        ui.Frm画面戻る = &window->Frm画面戻る;
        Standard_Frame();
        Layer_Count = 1;
        Arrow_Len = 5000;
        // A view that shows the whole paper on the design-size canvas.
        View_Scale = 0.0006f;
        View_OffX = 20000;
        View_OffY = 20000;
        // Log and Segments depend on this; a derived fixture that compares pixels turns it off
        // again.
        window->pic9.Log_Drawing(true);
    }
    void TearDown() override {
        // The form owns the controls, so both registrations go before the reset that would leave
        // them dangling.
        Canvas_Target = nullptr;
        Render_Targets() = Render_Controls{};
        window.reset();
        platform::Screen::Clear_Test_Size();
    }

    // The paper frame items 1..4 of layer 1, as the settings build them.
    static void Standard_Frame() {
        const float w = Frame_Width, h = Frame_Height;
        // Each edge starts where the one before it ended: (0,0) to (0,h), (w,h), (w,0) and back to
        // (0,0), a closed loop.
        const float xs[4][2] = {{0, 0}, {0, w}, {w, w}, {w, 0}};
        const float ys[4][2] = {{0, h}, {h, h}, {h, 0}, {0, 0}};
        Item_Count[1] = 4;
        for (int i = 0; i < 4; ++i) {
            Item_Npts[1][i + 1] = 2;
            for (int p = 0; p < 2; ++p) {
                Item_X[1][i + 1][p + 1] = xs[i][p];
                Item_Y[1][i + 1][p + 1] = ys[i][p];
            }
        }
    }

    struct Pt {
        float x, y;
    };
    // Appends a line to a layer; returns its index.
    static int Add_Line(int layer, std::vector<Pt> pts, int colour = 15, int kind = 0, int style = 0,
                        int curve = 0, int marks = 2, float group = 0) {
        // Lines count from 1: the first one added to an empty layer gets index 1, and its points
        // also start at index 1.
        const int line = ++Line_Count[layer];
        Line_Npts[layer][line] = static_cast<std::int16_t>(pts.size());
        for (std::size_t i = 0; i < pts.size(); ++i) {
            Line_X[layer][line][i + 1] = pts[i].x;
            Line_Y[layer][line][i + 1] = pts[i].y;
        }
        // Slots 1 and 2 hold style and kind, the reverse of the parameter order. The arguments 15,
        // 0, 0, 1 after the points give colour 15 and set slot 3, the curve flag, to 1.
        auto& a = Line_Attr[layer][line];
        a[0] = static_cast<std::int16_t>(colour);
        a[1] = static_cast<std::int16_t>(style);
        a[2] = static_cast<std::int16_t>(kind);
        a[3] = static_cast<std::int16_t>(curve);
        a[4] = static_cast<std::int16_t>(marks);
        a[5] = 0;
        a[6] = 0;
        Line_Group[layer][line] = group;
        Line_Name[layer][line] = std::string(Line_Name_Width, ' ');
        return line;
    }

    // A reference to the canvas's own log: copy it before Clear_Log to compare two redraws.
    const std::vector<platform::Draw_Record>& Log() const { return window->pic9.Drawing_Log(); }
    void Clear_Log() { window->pic9.Clear_Drawing_Log(); }

    // Segments drawn on the canvas, in model units, of one palette colour (-1: any).
    struct Seg {
        float x1, y1, x2, y2;
    };
    std::vector<Seg> Segments(int colour = -1) const {
        std::vector<Seg> out;
        for (const auto& r : Log()) {
            // Shorter records are skipped too, so the four reads below stay in range.
            if (r.kind != platform::Draw_Record::Line || r.coords.size() < 4) continue;
            if (colour >= 0 && r.color != Palette_Colour(colour)) continue;
            // Undoes the view with its current values, so the view must not change between drawing
            // and this call. At scale 0.0006 and offset 20000, canvas x 72 gives 120000 - 20000 =
            // 100000. Floats may be off slightly, so compare with a tolerance.
            out.push_back({r.coords[0] / View_Scale - View_OffX, r.coords[1] / View_Scale - View_OffY,
                           r.coords[2] / View_Scale - View_OffX, r.coords[3] / View_Scale - View_OffY});
        }
        return out;
    }

    std::unique_ptr<Render_Window> window;
};
