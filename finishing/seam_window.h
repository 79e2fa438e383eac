// What the two seam-allowance windows share: the finishing window F裏 and the older seam window
// F_N both show the outline loop of a part on a canvas of their own, with the width keypad, the
// seam menu and the corner palette beside it. The canvas view, the small drawing procedures, the
// seam screens, the pictures' handlers and the seam clicks live here, on the controls the window
// hands over; the window says how it differs (the older window's marks, messages and labels).
#pragma once

#include <cstdint>
#include <string>

#include "finishing/finish_data.h"
#include "platform/platform.h"

class Seam_Window : public Finish_Data {
public:
    Seam_Window(platform::PictureBox& pu, platform::TextBox& info, platform::TextBox& text_n,
                platform::PictureBox& key, platform::PictureBox& menu, platform::PictureBox& kado, bool older)
        : Pu(pu), n_info(info), Text_N(text_n), Pic_Key(key), Pic_M(menu), Pic_kado(kado), older_(older) {}
    virtual ~Seam_Window() = default;

    // ---- drawing on the canvas ----
    void Disp_lin();
    void Disp_move線();
    void Disp_Box();
    void Disp_塗りつぶし円();
    void Disp_塗らない円();
    void Disp_Text();
    void DrawMode_13();
    void DrawMode_7();
    void DrawWidth_Q();
    // Canvas point of a model point under the window's view.
    float Canvas_X_Of(float x) const;
    float Canvas_Y_Of(float y) const;

    // ---- seam allowance ----
    void Disp_縫_初期画面();
    void Disp_縫い代画面();
    void Disp_連結_外周();
    void Disp_連結画面();
    void Disp_外周線一本を表示();
    void Disp_元線一本を表示();
    void Seam_Width_Clear();

    // ---- handlers ----
    void Pic_Key_MouseDown(int Button, int Shift, float X, float Y);
    void Pic_Key_MouseUp(int Button, int Shift, float X, float Y);
    void Pic_M_MouseDown(int Button, int Shift, float X, float Y);
    void Pic_M_MouseMove(int Button, int Shift, float X, float Y);
    void Pic_M_MouseUp(int Button, int Shift, float X, float Y);
    void Pic_kado_MouseDown(int Button, int Shift, float X, float Y);
    void Pic_kado_MouseUp(int Button, int Shift, float X, float Y);
    void Com_ALL_Click();

    // The tool reset of the window.
    virtual void n_初期化() = 0;
    // Every size graded again after a join of working lines (the finishing window's grading).
    virtual void グレーデイング_端点() {}

protected:
    // The model point of a canvas position into Mouse_X / Mouse_Y.
    void Convert(float X, float Y);
    // The segment (x1, y1)-(x2, y2) in palette colour `colour` through Disp_lin.
    void Disp_Segment(float x1, float y1, float x2, float y2, int colour);
    // Points 1..n of xs/ys (the curve through them when `curved`) into Curve_X/Y 1..Fin_Npts.
    void Line_Points(const float* xs, const float* ys, int n, bool curved);
    // A pan starts at the click: Pan_Drag 1, the press point and the view origin kept.
    void Pan_Start();
    // Draws points 1..n of xs/ys (the curve through them when `curved`) through Disp_lin.
    void Line_Polyline(const float* xs, const float* ys, int n, bool curved);
    // The guidance box on red with `text`.
    void Refuse(const std::string& text);
    // The width in the box, in millimetres (Seam_Width_Typed); false, with the reader's refusal
    // in the guidance box and nothing changed, where the box holds no width the drawing can take.
    bool Typed_Width(bool single, double& mm);
    // The seam actions of a canvas click in states 1, 28, 1100, 1120, 1140 and 1150, and 100.
    void Join_Outline_Click();
    void Join_Working_Click();
    void Join_Click(bool outline);
    void Width_Click();
    void Corner_Click(int kind);
    void Repick_Click();
    // The outline rebuilt from the white working lines (10 mm, kind 0, kind 9 where two sides
    // run on into each other), the widths of the part's old seam lines put back, and recomputed.
    void Seam_Rebuild();
    // A press mark in cell (column, row) of a picture scaled in whole cells.
    static void Press_Mark(platform::PictureBox& box, float column, float row, int width, int colour);
    // The zoom or selection box from (Box_X1, Box_Y1) to the mouse, the old one erased (XOR).
    void Box_Rubber_Band();
    // The outline items of the working layer become the working lines (colour 15, kind 0, their
    // curve flag, other slots 0, no text): the picked outline of "縫い代_Velk".
    void Working_Lines_From_Items();
    // The join stage: Fin_Pick_Stage, or the shared Click_Step in the older window.
    std::int16_t& Join_Stage();

    platform::PictureBox& Pu;
    platform::TextBox& n_info;
    platform::TextBox& Text_N;
    platform::PictureBox& Pic_Key;
    platform::PictureBox& Pic_M;
    platform::PictureBox& Pic_kado;
    // The older window: black press marks, its own messages, numbers as labels, no corner dot on
    // an outline line of slot 0 = 15 and middle points on every line.
    const bool older_;
    // The drawing as the window found it, put back when it closes without 実行.
    Found_Drawing found_drawing_{Finishing_View};
};

// The seam outlines of outline items 1..items of layer 0's seam tables (curve flags from the
// items of layer 2) and the corner lines, appended to layer 1 in Group_Value as seam lines
// (colour 14 or the corner line's, slots 4 and 6 = 2). Writes the drawing.
void Append_Seam_Lines(int items);

// After a seam allowance was written: the seam tool that handed the part over waits for the next
// one (the outline clicked round for 縫い代_Velk, a part clicked otherwise), and the guidance line
// says so as the tool's menu row did. Reads Mode_Name; writes Tool_Mode and Form2.info.
void Seam_Tool_Again();
