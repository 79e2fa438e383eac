// The collar drafting window F表衿: a canvas of its own showing the lines picked on the
// drafting canvas, and one frame of parameters per mode (top collar, tailored collar, facing,
// frill), the mode named by Cmd_Name at each activation. Modeless: the drafting window stays
// usable while it is open.
#pragma once

#include <cstdint>
#include <string_view>

#include "generators/collar/collar_values.h"
#include "generators/collar/frill.h"
#include "generators/collar/tailored_collar.h"
#include "generators/toolkit/piece_registration.h"
#include "platform/platform.h"

// Tool modes the collar canvas acts on, beside the drafting canvas's modes of those numbers.
constexpr std::int16_t Collar_Mode_Measure = 0;
constexpr std::int16_t Collar_Mode_Drag = 1;
constexpr std::int16_t Collar_Mode_Zoom = 2;
constexpr std::int16_t Collar_Mode_Tailored = 110;

// The canvas in pixels, and the extent of the copy across the larger side of a fitted view.
constexpr float Collar_Canvas_Width = 609, Collar_Canvas_Height = 577;
constexpr float Collar_Fit_Units = 500;

class F表衿 : public platform::Form, public Piece_Registration {
public:
    F表衿();

    Collar_Values values;

    platform::PictureBox Pu{this};
    platform::TextBox n_info{this};
    platform::Image Img移動{this}, Img初期{this}, Img拡大{this};
    // Top collar.
    platform::Frame Frm表衿{this};
    platform::Frame Frm2{&Frm表衿};
    platform::Image Img1{&Frm2};
    platform::ComboBox c返り線{&Frm2}, c控え分{&Frm2}, c切り開き1{&Frm2}, c切り開き2{&Frm2};
    platform::ComboBox c返り線2{&Frm2}, c控え分2{&Frm2}, c切り開き3{&Frm2}, c切り開き4{&Frm2};
    platform::Image Img実行1{&Frm2}, Img実行2{&Frm2}, Img_Help1{&Frm2};
    platform::Frame Frm3{&Frm表衿};
    platform::Image Img2{&Frm3};
    platform::Image Img_Help戻る{&Frm3};
    // Tailored collar.
    platform::Frame Frmテーラー衿{this};
    platform::Image Imgテーラー衿{&Frmテーラー衿};
    platform::ComboBox c衿腰{&Frmテーラー衿}, cかぶり分{&Frmテーラー衿}, c明き止まり{&Frmテーラー衿},
        c上ノッチ{&Frmテーラー衿}, c下ノッチ{&Frmテーラー衿}, cラペル巾{&Frmテーラー衿},
        cラペル下がり{&Frmテーラー衿}, c前衿みつ{&Frmテーラー衿}, c外回り増量分{&Frmテーラー衿};
    platform::CommandButton Command2{&Frmテーラー衿};
    platform::Label Lbl倒し角度{&Frmテーラー衿}, Lbl厚み調整量{&Frmテーラー衿}, Lbl脇かぶり率{&Frmテーラー衿},
        Lblラペル長{&Frmテーラー衿};
    // The seven pairs of arrows that nudge the tailored collar's shape.
    platform::Image img脇かぶり分調整_L{&Frmテーラー衿}, img脇かぶり分調整_R{&Frmテーラー衿};
    platform::Image Img前みつカーブ調整_L{&Frmテーラー衿}, Img前みつカーブ調整_R{&Frmテーラー衿};
    platform::Image Imgラペル調整_上L{&Frmテーラー衿}, Imgラペル調整_上R{&Frmテーラー衿};
    platform::Image Imgラペル調整_下L{&Frmテーラー衿}, Imgラペル調整_下R{&Frmテーラー衿};
    platform::Image Img衿上カーブ調整_L{&Frmテーラー衿}, Img衿上カーブ調整_R{&Frmテーラー衿};
    platform::Image Img衿先カーブ調整_L{&Frmテーラー衿}, Img衿先カーブ調整_R{&Frmテーラー衿};
    platform::Image Imgノッチ角度_下{&Frmテーラー衿}, Imgノッチ角度_上{&Frmテーラー衿};
    // Facing.
    platform::Frame Frm見返し{this};
    platform::Image Img見返し{&Frm見返し};
    platform::ComboBox c控え分量{&Frm見返し}, c折り返り線切り開き量{&Frm見返し};
    platform::OptionButton OptionA{&Frm見返し}, OptionB{&Frm見返し};
    platform::CheckBox 見返し元線を残す{&Frm見返し};
    platform::Image Img見返し実行{&Frm見返し};
    // Frill.
    platform::Frame Frmフリル{this};
    platform::Image Imgフリル{&Frmフリル};
    platform::TextBox Text上{&Frmフリル};
    platform::Label Lbl下{&Frmフリル}, Lblフリル量{&Frmフリル};
    platform::ComboBox cフリル高さ{&Frmフリル};
    platform::CommandButton Com2Cm{&Frmフリル}, Com1Cm{&Frmフリル}, Com5mm{&Frmフリル}, Com1mm{&Frmフリル};
    platform::CommandButton ComTri2Cm{&Frmフリル}, ComTri1Cm{&Frmフリル}, ComTri5mm{&Frmフリル}, ComTri1mm{&Frmフリル};
    platform::CommandButton Command5{&Frmフリル}, Command4{&Frmフリル}, Command6{&Frmフリル}, Command7{&Frmフリル};
    platform::CommandButton Command1{&Frmフリル};
    platform::Image Image4{this}, Image5{this}, Image6{this};
    // The canvas's popup menu: "Menu" with the entries "01" .. "05" (no actions).
    static constexpr int M1_Indices[] = {10, 20, 30, 40, 50};
    platform::Menu m0{this};
    platform::Control_Array<platform::Menu> m1{&m0, M1_Indices};

    // Fits the view to working lines 1..Col_Line_Count and redraws. A copy without extent
    // keeps the view. Writes Col_Min/Max_X/Y, Col_Org_X/Y, Sub_Scale, Col_Scr_X/Y.
    void Disp_初期画面();
    // Clears the canvas and draws the working copy (grey, a cyan dot at each start), the
    // layer-2 outline items (white, width 2), the top collar's guide circles and the drafted
    // lines in their own colours.
    void Disp_main();
    // A disc of radius 1.2 in colour 11 at the first point of every working line.
    void Disp_円();
    // Curve_X/Y 1..Work_Count as one polyline in Draw_Colour.
    void Disp_lin();
    // The rectangle Geo_X1/Y1 - Geo_X2/Y2 in colour 8.
    void Disp_Box();
    // Resets the canvas tool: measuring, no drag, guidance empty.
    void n_初期化();
    // The working line nearest to (Grip_X, Grip_Y) into Cur_Line (0: none), however far; lines
    // of kind 98 and above are never found; ties go to the later line. Cur_Layer = 0; Geo_RX/RY
    // hold the nearest point of the last segment measured.
    void 元線の検索();
    // Clears the canvas and draws the working copy grey as seen from the origin (Delta_X, Delta_Y).
    void Disp_move線();
    // Pops the window's menu up beside the mouse.
    void Menu_OE();
    // Moves the first (last) point of working line Cur_Line by (Delta_X, Delta_Y), the points
    // between by the share of their straight distance from the moved end; the other end stays.
    // A line whose ends coincide moves only the moved end.
    void 端点移動_始点();
    void 端点移動_終点();
    // Writes the working copy to temp/121.und and counts the snapshot in the undo counters.
    void undo_S2();
    // Drops temp/0.und and renames temp/<k>.und to <k - 1> for k = 1..121.
    void Undo_A();

    void Pu_MouseDown(int Button, int Shift, float X, float Y);
    void Pu_MouseMove(int Button, int Shift, float X, float Y);
    void Pu_MouseUp(int Button, int Shift, float X, float Y);
    void Img移動_MouseDown(int Button, int Shift, float X, float Y);
    void Img移動_MouseUp(int Button, int Shift, float X, float Y);
    void Img初期_MouseDown(int Button, int Shift, float X, float Y);
    void Img初期_MouseUp(int Button, int Shift, float X, float Y);
    void Img拡大_MouseDown(int Button, int Shift, float X, float Y);
    void Img拡大_MouseUp(int Button, int Shift, float X, float Y);

    void Img_Help1_MouseDown(int Button, int Shift, float X, float Y);
    void Img_Help1_MouseUp(int Button, int Shift, float X, float Y);
    void Img_Help戻る_MouseDown(int Button, int Shift, float X, float Y);
    void Img_Help戻る_MouseUp(int Button, int Shift, float X, float Y);

    void フリル実行_寸法();
    void フリル実行_角度();
    void Com2Cm_Click();
    void Com1Cm_Click();
    void Com5mm_Click();
    void Com1mm_Click();
    void ComTri2Cm_Click();
    void ComTri1Cm_Click();
    void ComTri5mm_Click();
    void ComTri1mm_Click();
    void Command5_Click();
    void Command4_Click();
    void Command6_Click();
    void Command7_Click();
    void cフリル高さ_Click();
    void Command1_Click();

    // Top collar: the outline of layer 2 drafted into the working copy, six or five lines.
    void 外周線抽出_衿();
    void 実行1();
    void 実行2();
    void c返り線_Click();
    void c控え分_Click();
    void c切り開き1_Click();
    void c切り開き2_Click();
    void c返り線2_Click();
    void c控え分2_Click();
    void c切り開き3_Click();
    void c切り開き4_Click();
    void Img実行1_MouseDown(int Button, int Shift, float X, float Y);
    void Img実行1_MouseUp(int Button, int Shift, float X, float Y);
    void Img実行2_MouseDown(int Button, int Shift, float X, float Y);
    void Img実行2_MouseUp(int Button, int Shift, float X, float Y);

    // Tailored collar: the nine boxes into the parameters; the draft from the four picks with its
    // labels and redraw; the write into the drawing.
    void 数値の設定();
    void テーラー衿実行();
    void Command2_Click();
    void c衿腰_Click();
    void cかぶり分_Click();
    void c明き止まり_Click();
    void c上ノッチ_Click();
    void c下ノッチ_Click();
    void cラペル下がり_Click();
    void cラペル巾_Click();
    void c前衿みつ_Click();
    void c外回り増量分_Click();
    void img脇かぶり分調整_L_MouseDown(int Button, int Shift, float X, float Y);
    void img脇かぶり分調整_R_MouseDown(int Button, int Shift, float X, float Y);
    void Img前みつカーブ調整_L_MouseDown(int Button, int Shift, float X, float Y);
    void Img前みつカーブ調整_R_MouseDown(int Button, int Shift, float X, float Y);
    void Imgラペル調整_上L_MouseDown(int Button, int Shift, float X, float Y);
    void Imgラペル調整_上R_MouseDown(int Button, int Shift, float X, float Y);
    void Imgラペル調整_下L_MouseDown(int Button, int Shift, float X, float Y);
    void Imgラペル調整_下R_MouseDown(int Button, int Shift, float X, float Y);
    void Img衿上カーブ調整_L_MouseDown(int Button, int Shift, float X, float Y);
    void Img衿上カーブ調整_R_MouseDown(int Button, int Shift, float X, float Y);
    void Img衿先カーブ調整_L_MouseDown(int Button, int Shift, float X, float Y);
    void Img衿先カーブ調整_R_MouseDown(int Button, int Shift, float X, float Y);
    void Imgノッチ角度_下_MouseDown(int Button, int Shift, float X, float Y);
    void Imgノッチ角度_上_MouseDown(int Button, int Shift, float X, float Y);

    // Facing: the run image drafts the facing into the drawing from the chain the facing tool
    // handed over, or refuses with message 291; the drafting window comes to the front.
    void Img見返し実行_MouseDown(int Button, int Shift, float X, float Y);
    void Img見返し実行_MouseUp(int Button, int Shift, float X, float Y);

protected:
    void Form_Load() override;
    void Form_Open() override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;
    void Close_Generator_Window() override;

private:
    // Gives every control its member name (the screen map names the controls by it).
    void Name_Controls();
    Frill_Texts Frill_Texts_Of() const;
    void Frill_Texts_Back(const Frill_Texts& texts);
    void Frill_Step(float amount);
    void Frill_By_Angle(const char* angle);
    // Working line i, or an outline item / drafted line, into the curve buffer.
    void Load_Polyline(const float* xs, const float* ys, int n, bool curve);
    float Canvas_X(float x) const;
    float Canvas_Y(float y) const;
    // A canvas point of a mouse event into Mouse_X/Mouse_Y.
    void Convert(float X, float Y);
    void Measure_Press();
    // The box of a drag from (Box_X1, Box_Y1) to the mouse, held to the zoom's shape when
    // dragged down and right: the previous box erased, the new one drawn.
    void Box_Rubber_Band();
    // The view from the box drawn since the press, its left edge at `left`: the box's height
    // fills the canvas. Without such a box, or one of no height, the view stays. Redraws.
    void Zoom_To(float left);
    void Cursor_Load(std::string_view file);
    void Mouse_Handlers();
    void Tailored_Handlers();
    void Top_Collar_Handlers();
    void Facing_Handlers();
    // The activation's top-collar steps after the mirror: the outline, the copy, the variant.
    void Top_Collar_Activate();
    void Top_Collar_Hand_Over(int variant);
    void Tailored_Press();
    // An arrow pressed: shown pressed, `value` changed by `step`, the collar redrafted.
    void Adjust(platform::Image& image, float& value, float step);
    void Tailor_Redraft();

    bool frill_drafted_ = false;  // a frill was drafted since the activation or the last height chosen
    bool box_drawn_ = false;      // a drag box was drawn since the last press on the canvas
};

// The program-wide collar window, created on first use.
class F表衿& F表衿();
