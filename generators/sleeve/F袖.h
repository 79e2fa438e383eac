// The one-piece sleeve window F袖: the user picks a sleeve style from a picture menu, adjusts
// its measures on the sleeve page while the preview redraws, and the execute button hands the
// drafted sleeve to the drafting window, where it follows the mouse until a click places it.
// The window is opened by the two armhole picks of tool mode 100 ("New袖メニュー").
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <string>
#include <vector>

#include "generators/toolkit/circle_members.h"
#include "generators/toolkit/piece_registration.h"
#include "generators/toolkit/preview_members.h"
#include "core/model/registers.h"
#include "platform/platform.h"

class F袖 : public platform::Form, public Piece_Registration, public Preview_Members, public Circle_Members {
public:
    F袖();

    // ---- style menu ----
    platform::Frame Frame1{this};
    platform::PictureBox PicM{&Frame1};  // 4 x 5 cells of sleeve styles

    // ---- sleeve page ----
    platform::Frame Frm_袖_01{this};
    // The illustrations lie under the labels, the arrows and the boxes of the page.
    platform::Image Img_01{&Frm_袖_01};
    platform::Image Img_02{&Frm_袖_01};
    platform::Image Img_0304{&Frm_袖_01};
    platform::Image Img_05{&Frm_袖_01};
    platform::Image Img_06{&Frm_袖_01};
    platform::Label Lbl_袖巾_01{&Frm_袖_01};
    platform::Label Lbl_袖下長{&Frm_袖_01};
    platform::Label Lbl_BAH_01{&Frm_袖_01};
    platform::Label Lbl_B袖山_01{&Frm_袖_01};
    platform::Label Lbl_B山差_01{&Frm_袖_01};
    platform::Label Lbl_FAH_01{&Frm_袖_01};
    platform::Label Lbl_F袖山_01{&Frm_袖_01};
    platform::Label Lbl_F山差_01{&Frm_袖_01};
    platform::Image Img_B上UP{&Frm_袖_01};
    platform::Image Img_B上Down{&Frm_袖_01};
    platform::Image Img_B下UP{&Frm_袖_01};
    platform::Image Img_B下Down{&Frm_袖_01};
    platform::Image Img_F上UP{&Frm_袖_01};
    platform::Image Img_F上Down{&Frm_袖_01};
    platform::Image Img_F下UP{&Frm_袖_01};
    platform::Image Img_F下Down{&Frm_袖_01};
    platform::ComboBox c山高_01{&Frm_袖_01};
    platform::ComboBox c_Bイセ_01{&Frm_袖_01};
    platform::ComboBox c_Fイセ_01{&Frm_袖_01};
    platform::ComboBox c袖丈_01{&Frm_袖_01};
    platform::ComboBox c脇調整_01{&Frm_袖_01};
    platform::ComboBox c袖口囲_01{&Frm_袖_01};
    platform::ComboBox cケンボロ長{&Frm_袖_01};
    platform::ComboBox cケンボロ巾{&Frm_袖_01};
    platform::ComboBox cケン先{&Frm_袖_01};
    platform::ComboBox cタック1{&Frm_袖_01};
    platform::ComboBox cタック間{&Frm_袖_01};
    platform::ComboBox c行って来い長{&Frm_袖_01};
    platform::ComboBox cカフス巾{&Frm_袖_01};
    platform::ComboBox cギャザー倍率{&Frm_袖_01};
    platform::Image Img_マチ表示ボタン{&Frm_袖_01};
    platform::PictureBox Pic_マチ{&Frm_袖_01};  // gusset panel
    platform::Image Img_Bマチ1UP{&Pic_マチ};
    platform::Image Img_Bマチ1Down{&Pic_マチ};
    platform::Image Img_Bマチ2UP{&Pic_マチ};
    platform::Image Img_Bマチ2Down{&Pic_マチ};
    platform::Image Img_Bマチ3UP{&Pic_マチ};
    platform::Image Img_Bマチ3Down{&Pic_マチ};
    platform::Image Img_Bマチ4UP{&Pic_マチ};
    platform::Image Img_Bマチ4Down{&Pic_マチ};
    platform::Image Img_Fマチ1UP{&Pic_マチ};
    platform::Image Img_Fマチ1Down{&Pic_マチ};
    platform::Image Img_Fマチ2UP{&Pic_マチ};
    platform::Image Img_Fマチ2Down{&Pic_マチ};
    platform::Image Img_Fマチ3UP{&Pic_マチ};
    platform::Image Img_Fマチ3Down{&Pic_マチ};
    platform::Image Img_Fマチ4UP{&Pic_マチ};
    platform::Image Img_Fマチ4Down{&Pic_マチ};
    platform::Label Lbl_マチ巾{&Pic_マチ};
    platform::Image Img_マチキャンセル{&Pic_マチ};
    platform::CommandButton Com_実行1{&Frm_袖_01};
    platform::CommandButton Com_戻る1{&Frm_袖_01};
    platform::CommandButton Btn_出荷時{&Frm_袖_01};

    // ---- puff page ----
    platform::Frame Frm_Paf{this};
    platform::Image Img_Paf{&Frm_Paf};
    platform::ComboBox c山高_Paf{&Frm_Paf};
    platform::ComboBox c袖丈_Paf{&Frm_Paf};
    platform::ComboBox cカフス巾_paf{&Frm_Paf};
    platform::ComboBox c袖口囲_paf{&Frm_Paf};
    platform::ComboBox C_袖先下げ{&Frm_Paf};
    platform::CommandButton Com_実行2{&Frm_Paf};
    platform::CommandButton Com_戻る2{&Frm_Paf};
    platform::CommandButton Btn_出荷時_Paf{&Frm_Paf};
    // Buttons and labels of the three circles, the widths and the gathers.
    platform::CommandButton Com_BL{&Frm_Paf};
    platform::CommandButton Com_BR{&Frm_Paf};
    platform::CommandButton Com_FL{&Frm_Paf};
    platform::CommandButton Com_FR{&Frm_Paf};
    platform::CommandButton Com_B小{&Frm_Paf};
    platform::CommandButton Com_B大{&Frm_Paf};
    platform::CommandButton Com_F小{&Frm_Paf};
    platform::CommandButton Com_F大{&Frm_Paf};
    platform::CommandButton Com_M小{&Frm_Paf};
    platform::CommandButton Com_M大{&Frm_Paf};
    platform::CommandButton Com_Gy{&Frm_Paf};
    platform::CommandButton Com_St{&Frm_Paf};
    platform::Image Img楕円1{&Frm_Paf};
    platform::Image Img楕円2{&Frm_Paf};
    platform::Label Lbl_M{&Frm_Paf};
    platform::Label Lbl_B{&Frm_Paf};
    platform::Label Lbl_F{&Frm_Paf};
    platform::Label Lbl_ギャザー量{&Frm_Paf};
    platform::Label Lbl_袖巾_Paf{&Frm_Paf};
    platform::Label Lib_B袖巾{&Frm_Paf};
    platform::Label Lib_F袖巾{&Frm_Paf};

    // ---- preview ----
    platform::PictureBox Pic1{this};

    // ---- style ----
    std::string Hem_Shape = "-";     // "-", "S", "U", "("; "未定" while the unassigned cell runs
    std::string Sleeve_Style;        // "無", "行って来いのみ", ... "二枚袖"
    std::string Placket_Wearer;      // "WeMen" or "Mens"
    float Cap_Step = 0;

    // ---- stored offsets and puff values ----
    float Cap_Adj_B_Low = 0, Cap_Adj_B_Up = 0, Cap_Adj_F_Low = 0, Cap_Adj_F_Up = 0;
    float Puff_B_Size = 0, Puff_B_Pos = 0, Puff_M_Size = 0, Puff_Oval = 0, Puff_F_Size = 0,
          Puff_F_Pos = 0, Puff_Gather = 0;
    // The puff page's texts and values of the last sound puff sleeve (at first the factory's),
    // put back when a change drafts a sleeve that is not sound.
    struct Puff_Values {
        std::string cap = "12", length = "25", cuff = "1.5", hem = "23", drop = " 1.0";
        float b_size = 0, b_pos = 0, m_size = 0, oval = 1, f_size = 0, f_pos = 0, gather = 0;
    } Puff_Sound;

    // The sleeve page's box texts, cap offsets and gusset offsets of the last sound sleeve, put
    // back when a change drafts a sleeve that is not sound; `kept` is false until one was drafted.
    struct Sleeve_Values {
        bool kept = false;
        std::array<std::string, 14> texts;
        float b_low = 0, b_up = 0, f_low = 0, f_up = 0;
        std::array<double, 5> gusset = {};  // width, F2, F3, B2, B3
        float gusset_f4 = 0, gusset_b4 = 0;
        bool operator==(const Sleeve_Values&) const = default;
    } Sleeve_Sound;

    // Gusset offsets (cm), moved by the gusset panel's arrows; not stored.
    double Gusset_Width_Adj = 0, Gusset_F2_Adj = 0, Gusset_F3_Adj = 0, Gusset_B2_Adj = 0, Gusset_B3_Adj = 0;
    float Gusset_F4_Adj = 0, Gusset_B4_Adj = 0;

    // ---- cap draft (cm, cap top at the origin, Y towards the hem) ----
    float Cap_Height = 0, Biceps_Y = 0, BAH_Cm = 0, FAH_Cm = 0, Armhole_Total = 0;
    float Back_Ease = 0, Front_Ease = 0;
    float Back_Radius_Cut = 0, Front_Radius_Cut = 0, Cap_Curve_Len = 0;
    float Cap_Top_X = 0, Cap_Top_Y = 0;
    static constexpr int Cap_Points = 10;
    float Front_Cap_X[Cap_Points + 1] = {}, Front_Cap_Y[Cap_Points + 1] = {};
    float Back_Cap_X[Cap_Points + 1] = {}, Back_Cap_Y[Cap_Points + 1] = {};
    std::int16_t Front_Cap_Count = 0, Back_Cap_Count = 0;
    float Front_End_X = 0, Back_End_X = 0;
    // The gusset width of the last draft (cm).
    float Gusset_Width = 0;
    // Samples 1..Cap_Sample_Count of the cap's formula curve and its split point D, where the
    // front armhole's share ends.
    float Cap_Sample_X[Poly_Capacity + 1] = {}, Cap_Sample_Y[Poly_Capacity + 1] = {};
    int Cap_Sample_Count = 0;
    float Split_X = 0, Split_Y = 0;
    // Lines the last cap draft registered; the body continues after them.
    std::int16_t Cap_Line_Count = 5;
    // The piece lines of the last cap draft's front and back halves (the gusset sleeve's
    // follow their reference curves).
    std::int16_t Front_Half_Line = 1, Back_Half_Line = 2;
    // The hem line the last body draft registered (the two under-arm seams are the last lines).
    std::int16_t Hem_Line = 0;

    // ---- body draft ----
    float Sleeve_Length = 0, Side_Adj = 0, Cuff_Circ = 0, Gather_Ratio = 0, Hem_Width = 0;
    float Hem_Mid_X = 0, Hem_Back_X = 0, Hem_Back_Y = 0, Hem_Front_X = 0, Hem_Front_Y = 0;
    float Seam_Mid_X = 0, Seam_Mid_Y = 0;
    // Marks and cuffs: the slit's drop below the hem, the button's size and the last button
    // and hole anchors.
    float Slit_Drop = 0, Button_Size = 0, Button_X = 0, Button_Y = 0, Hole_X = 0, Hole_Y = 0;
    float Back_Seam_X[4] = {}, Back_Seam_Y[4] = {}, Front_Seam_X[4] = {}, Front_Seam_Y[4] = {};

    // Guide marks: preview-only construction lines (model units).
    static constexpr int Guide_Lines = 25, Guide_Points = 15;
    std::int16_t Guide_Count = 0;
    std::int16_t Guide_Npts[Guide_Lines + 1] = {};
    float Guide_X[Guide_Lines + 1][Guide_Points + 1] = {}, Guide_Y[Guide_Lines + 1][Guide_Points + 1] = {};
    std::int16_t Guide_Attr[Guide_Lines + 1][7] = {};

    // ---- frame ----
    void PicM_MouseDown(int Button, int Shift, float X, float Y);
    // Hands the drafted sleeve over; values typed since the last drafting are drafted and shown
    // instead, for the next press.
    void Com_実行1_Click();
    void Com_戻る1_Click();
    // The hand-over: settings stored, the window hidden, the piece following the mouse with its
    // outlines `outlines` (Named_Outlines).
    void OUT処理(Named_Outlines outlines);

    // ---- drafts ----
    // The whole sleeve of the style shown (the gusset sleeve while the gusset panel shows, else
    // the plain one): cap, then body. False when the cap cannot be built (the message was shown
    // and the last draft stays) or the sleeve is not sound (Sleeve_Kept_Sound).
    bool Sode_Draft();
    // Sode_Draft without the soundness check.
    bool Draft_Shown_Style();
    bool Draft_Plain();
    // The body drafted again over the last cap, then Sleeve_Kept_Sound.
    bool Sode_Body_Redraft();
    // Whether the drafted sleeve is sound: its hem lies below the biceps line, its outline
    // (the two cap halves, the seams and the hem) closes and does not cross itself, no curve folds back and no line crosses itself
    // (Piece_Buffer_Sound). A sound sleeve's values are kept; one that is not is
    // refused with the sleeve's message and the last sound sleeve is drafted again from its
    // kept values (none kept, or no longer sound: nothing is left to hand over).
    bool Sleeve_Kept_Sound();
    bool Sleeve_Piece_Sound() const;
    // The drafted sleeve's outline: the two cap halves, the hem and the two under-arm seams.
    std::vector<int> Sleeve_Outline() const;
    Sleeve_Values Sleeve_Now();
    void Put_Sleeve(const Sleeve_Values& v);
    // The gusset sleeve: the plain cap's lower parts and biceps line as references, the cap
    // raised by the gusset width; false when the cap cannot be built, as the plain draft. No
    // soundness check: Sode_Draft drafts it checked while the gusset panel shows.
    bool make_山_マチ付き();
    // The puff sleeve from the puff page's boxes and values. A sleeve that is not sound (its
    // outline crosses itself: a hem above the biceps line) is refused with the cap height's
    // message and the last sound one is drafted again from its kept texts and values.
    void meke_パフスリーブ();
    void Draft_Puff();
    Puff_Values Puff_Now() const;
    void Put_Puff(const Puff_Values& v);
    void Sode_Cap_Step();
    void 山の仕上げ_F();
    void 山の仕上げ_B();
    void Sode_Body_Draft();
    void 袖口_直線();
    void 袖口_S字とV字();
    void 袖口_円弧();
    void 地の目作成1();
    // Marks of the opening styles at the hem, and the cuff pieces with their buttons.
    void 記号_タックとケンボロ();
    void 記号_タックと行って来い();
    void 記号_行って来い();  // at Pt_X1
    void 記号_ギャザー1();
    void 記号_ギャザーS();
    void カフス作成_ケンボロ用();
    void カフス作成_行って来い用();
    void 釦配置();  // at (Pt_X0, Pt_Y0)
    void 釦穴_L();   // at (Hole_X, Hole_Y)
    void 釦穴_R();
    void 釦穴_縦中();
    void 地の目とギャザー_Auto用();
    void 曲線長測定();
    void Disp_全図形_Auto();

    // ---- pages ----
    void Button_ReSet();
    void Button_筒袖1();
    void Show_Two_Piece();
    void Button_行って来いのみ();
    void Button_ケンボロ();
    void Button_タックと行って来い();
    void Button_ギャザーと行って来い();
    void Button_パフスリーブ();
    // The puff page shown over the sleeve page and laid out.
    void Show_Puff_Page();
    // The puff sleeve handed over without its construction circles.
    void Com_実行2_Click();

    // ---- settings ----
    void Options_Restore();
    void Options_Store();
    void 初期化();
    void 人形対策();

protected:
    void Form_Load() override;
    void Form_Open() override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;
    void Close_Generator_Window() override;

private:
    // Gives every control its member name (the screen map names the controls by it).
    void Name_Controls();
    void Wire();
    void Load_Pictures();
    void Redraft_Cap();
    void Wire_Gusset();
    void Wire_Puff();
    // The shared start of the plain and the gusset cap: group, inputs, labels, the radius
    // search and the formula curve split at D. False (the message shown) when the cap cannot
    // be built.
    bool Cap_Prepare();
    // Sample k of the formula curve moved so that D lies on the cap top, `dy` added to Y.
    void Cap_Sample(int k, float& x, float& y, float dy = 0) const;
    // A fitted half registered, kept for the body and its length shown against its armhole;
    // returns the X of control point `end`.
    float Register_Half(int count, int end, float* kept_x, float* kept_y, platform::Label& cap, platform::Label& diff,
                        float armhole);
    void Cap_Notch();
    // The biceps line (three points) and the sleeve-width label of its length.
    void Biceps_Line(float back_x, float front_x, float y, std::int16_t colour);
    // The front mark "< F >"; the body continues after it.
    void Front_Mark();
    // Control points first .. first + 4 as a colour-8 reference curve.
    void Reference_Curve(int first);
    void Cap_Arrow(platform::Image& image, float& offset, float sign);
    void Apply_Cell(int cell);
    // Whether both cap radii reach the biceps line with the current cuts.
    bool Cap_Ends_Exist() const;
    // Shared start of the cap and body drafts: a new group value, its digits in Str_Buf.
    void New_Draft_Group();
    void Fit_Half(int top_index, float target);
    // One evaluation of the cap formula, its two ends by Circle_Line_Pts; false when the kernel
    // refuses its curve. Writes Pt_X0..Pt_Y2, Box_X1..Box_Y2, Radius and the curve buffers.
    bool Cap_Evaluate();
    // The preview copy of the registered lines, then the preview redrawn.
    void Preview_Refresh();
    // One polyline of the given points with a colour and slot 4.
    void Mark_Line(std::initializer_list<std::pair<float, float>> points, std::int16_t colour, std::int16_t marker);
    // Five lines of a tuck: three verticals T apart and two fold strokes, at X0.
    void Tuck_Mark(float x0);
    // The work polyline with a colour and slot 4.
    void Mark_Line_Work(std::int16_t colour, std::int16_t marker);
    void Cuff_Button_And_Hole(float hole_x, float button_x, float y);
    // A button or button-hole symbol: colour 7, kind 10.
    void Symbol_Line();
    // A horizontal hole reaching Button_Size towards +X (sign 1) or -X (sign -1).
    void Hole_Line(float sign);
};

// The number a box's text says; 0 for an empty or non-numeric text.
float Box_Number(const platform::ComboBox& box);
// The window's range message for a cap it cannot draft at the chosen height.
void Cap_Too_High_Message();
// The number in the general form of a label: "23", "21.99", "-0.001".
std::string General_Number(float value);
// The curve through control points 0..Ctrl_Count given in centimetres, evaluated silently in
// model units: the curve buffer and Len_Result come back in centimetres. False (the curve
// buffer not filled, Len_Result unchanged) when the kernel refuses the points.
bool Spline_In_Cm();

// The window, created (loaded, hidden) on first use.
class F袖& F袖();

// The places the activation gives the pages and their controls.
void Sleeve_Activation_Layout(class F袖& w);

// Whether the back armhole counts as small (under 10 cm).
bool Small_Armhole();
