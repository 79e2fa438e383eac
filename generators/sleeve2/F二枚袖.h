// The two-piece sleeve window F二枚袖: from the two armhole lines picked before the sleeve
// windows opened it drafts a tailored sleeve in numbered steps (armhole data, armhole cut,
// cap with its ease spread over four cap sections, cap notches, part extraction) into its own
// part store, and draws the store on its canvas Pic1.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "app/piece_placing.h"
#include "generators/toolkit/circle_members.h"
#include "generators/toolkit/cut_members.h"
#include "generators/toolkit/guide_list.h"
#include "generators/toolkit/length_members.h"
#include "generators/toolkit/part_store2.h"
#include "platform/platform.h"

// One finished part of the two-piece sleeve: up to 50 lines of up to 31 points with their
// seven attribute slots and display text (the store's line names are not carried).
struct Sleeve_Part {
    static constexpr int Lines = 50, Points = 31;
    std::int16_t Count = 0;
    std::int16_t Npts[Lines + 1] = {};
    float X[Lines + 1][Points + 1] = {}, Y[Lines + 1][Points + 1] = {};
    std::int16_t Attr[Lines + 1][7] = {};
    std::string Text[Lines + 1];
    // Whether the line belongs to the part's outline, which closes end to end.
    bool Outline[Lines + 1] = {};
};

class F二枚袖 : public platform::Form,
               public Part_Store2,
               public Length_Members,
               public Store2_Length_Members,
               public Cut_Members,
               public Circle_Members,
               public Guide_List,
               private Eri_Text_Link {
public:
    F二枚袖();

    // ---- pages ----
    platform::Frame Frame1{this};  // cap page with the page buttons at its foot
    platform::Frame Frame2{this};  // sleeve page
    platform::Frame Frame3{this};  // lining page
    platform::Frame Frame4{this};  // output page
    platform::Frame Frame5{this};  // zoom and pan buttons of the canvas
    platform::PictureBox Pic1{this};

    platform::CommandButton Com身頃へ{&Frame1};
    platform::CommandButton Com山{&Frame1};
    platform::CommandButton Com袖{&Frame1};
    platform::CommandButton Com裏地{&Frame1};
    platform::CommandButton Com設定{&Frame1};
    platform::CommandButton ComBrellinへ{&Frame1};
    platform::CommandButton ComEnd2{&Frame1};
    platform::CommandButton Com_高精度_01{&Frame1};

    platform::CheckBox Check0{&Frame4};
    platform::CheckBox Check1{&Frame4};
    platform::CheckBox Check2{&Frame4};
    platform::CheckBox Check3{&Frame4};
    platform::CheckBox Check4{&Frame4};
    platform::CheckBox Check5{&Frame4};

    // ---- cap page ----
    platform::ComboBox c振り角度_01{&Frame1};
    platform::ComboBox c山高パーセント_01{&Frame1};
    platform::ComboBox c山高センチ_01{&Frame1};
    platform::ComboBox c総イセ量{&Frame1};
    platform::ComboBox cF中イセ率{&Frame1};
    platform::ComboBox cF上イセ率{&Frame1};
    platform::ComboBox cB上イセ率{&Frame1};
    platform::ComboBox cB中イセ率{&Frame1};
    platform::Label Lbl_鎌深_01{&Frame1};
    platform::Label labelB{&Frame1};
    platform::Label Lbl_上ノッチの高低差表示{&Frame1};
    platform::Label Lbl_山上部の巾_01{&Frame1};
    platform::Label Lbl_山頭部の高さ率_01{&Frame1};
    platform::Label Lbl_山中部の高さ率_01{&Frame1};
    platform::Label Lbl_山底部の高さ率_01{&Frame1};
    platform::Label Lbl_袖巾_01{&Frame1};
    platform::Label Lbl_F中イセ表示{&Frame1};
    platform::Label Lbl_F頭イセ表示{&Frame1};
    platform::Label Lbl_B頭イセ表示{&Frame1};
    platform::Label Lbl_B中イセ表示{&Frame1};
    platform::Label Lbl_イセ指示量{&Frame1};
    platform::Label Lbl_イセ上がり{&Frame1};
    platform::Label Lbl_イセ誤差{&Frame1};
    platform::Label Lblイセチェック{&Frame1};
    platform::Image Img_山上ノッチ位置調整_Up{&Frame1};
    platform::Image Img_山上ノッチ位置調整_Down{&Frame1};
    platform::Image Img_下ノッチ位置調整_Up{&Frame1};
    platform::Image Img_下ノッチ位置調整_Down{&Frame1};
    platform::Image img_山下ノッチ位置調整_Up{&Frame1};
    platform::Image Img_山下ノッチ位置調整_Down{&Frame1};

    // ---- sleeve page ----
    platform::ComboBox c袖丈_01{&Frame2};
    platform::ComboBox c袖口囲_01{&Frame2};
    platform::ComboBox c開き{&Frame2};
    platform::ComboBox cBent長{&Frame2};
    platform::ComboBox cBent巾{&Frame2};
    platform::ComboBox c袖口移動量{&Frame2};
    platform::ComboBox cB縫合線上移動量{&Frame2};
    platform::ComboBox cB縫合線下移動量{&Frame2};
    platform::Label Lbl_肘y{&Frame2};
    platform::Label Lbl前縫い目移動量{&Frame2};
    platform::Label Lbl_F肘伸ばし量{&Frame2};
    platform::Image Img_B肘上調整Left{&Frame2};
    platform::Image Img_B肘上調整Right{&Frame2};
    platform::Image Img_B肘上調整Up{&Frame2};
    platform::Image Img_B肘上調整Down{&Frame2};
    platform::Image Img_B肘の調整Left{&Frame2};
    platform::Image Img_B肘の調整Right{&Frame2};
    platform::Image Img_B肘の調整Up{&Frame2};
    platform::Image Img_B肘の調整Down{&Frame2};
    platform::Image Img_F肘の調整Left{&Frame2};
    platform::Image Img_F肘の調整Right{&Frame2};
    platform::Image Img_F肘の調整Up{&Frame2};
    platform::Image Img_F肘の調整Down{&Frame2};
    platform::Image Img_袖先Up{&Frame2};
    platform::Image Img_袖先Down{&Frame2};
    platform::Image Img_袖口角度調整Up{&Frame2};
    platform::Image Img_袖口角度調整Down{&Frame2};

    // ---- lining page ----
    platform::ComboBox cSPキセ上げ量{&Frame3};
    platform::ComboBox c袖下キセ巾{&Frame3};
    platform::ComboBox c上キセ巾{&Frame3};
    platform::ComboBox c鎌底キセ上げ量{&Frame3};
    platform::ComboBox c表袖口折り返し巾{&Frame3};
    platform::Label Lbl_袖口キセ量{&Frame3};

    // ---- canvas zoom and pan ----
    // The names of the pages' boxes, values and arrow groups, each beside what it names.
    platform::Control_Array<platform::Label> Cap_山{&Frame1};
    platform::Control_Array<platform::Label> Cap_袖{&Frame2};
    platform::Control_Array<platform::Label> Cap_裏地{&Frame3};

    platform::Image Img_ZoomDown{&Frame5};
    platform::Image Img_ZoomUp{&Frame5};
    platform::Image Img_移動Up{&Frame5};
    platform::Image Img_移動Down{&Frame5};
    platform::Image Img_移動Right{&Frame5};
    platform::Image Img_移動Left{&Frame5};

    // ---- armhole data ----
    float AH_Len_B = 0, AH_Len_F = 0;
    float AH_BTop_X = 0, AH_BTop_Y = 0, AH_FTop_X = 0, AH_FTop_Y = 0, AH_Mid_X = 0, AH_Mid_Y = 0;
    float AH_Low_X = 0, AH_Low_Y = 0, AH_BLow_X = 0, AH_BLow_Y = 0, AH_FLow_X = 0, AH_FLow_Y = 0;
    float AH_Depth = 0;  // cm
    float Rate_BMid = 0, Rate_BUp = 0, Rate_FUp = 0, Rate_FMid = 0;
    float Ease_Share_BUp = 0, Ease_Share_BMid = 0, Ease_Share_FUp = 0, Ease_Share_FMid = 0;
    float Cap_Height_Pct = 0, Cap_Height_Cm = 0;
    float Upper_Notch_H = 0, Lower_Notch_H = 0, Cap_Lower_Notch_Shift = 0;
    std::int16_t Setup_Pending = 0;

    // ---- armhole cut ----
    float Cap_Ratio = 0;
    float Cut_Ratio[11] = {};
    float BCut_X[12] = {}, BCut_Y[12] = {}, FCut_X[11] = {}, FCut_Y[11] = {};
    float Len_FAH_Head = 0, Len_FAH_Mid = 0, Len_FAH_Bot = 0, Len_BAH_Head = 0, Len_BAH_Mid = 0, Len_BAH_Bot = 0;
    float Swing_X = 0, Swing_Y = 0;

    // ---- cap ----
    float Top_X[11] = {}, Top_Y[11] = {};
    float Head_Height = 0, Fit_Scale_V = 0, Fit_Scale_H = 0, Head_Front_Ratio = 0;
    float FHead_X[7] = {}, FHead_Y[7] = {}, BHead_X[7] = {}, BHead_Y[7] = {};
    float Head_BEnd_X = 0, Head_BEnd_Y = 0;
    float FSeam_Top_X = 0, FSeam_Top_Y = 0, BCapNotch_X = 0, BCapNotch_Y = 0;
    float FBot_X[6] = {}, FBot_Y[6] = {}, BBot_X[6] = {}, BBot_Y[6] = {};
    float FMid_X[12] = {}, FMid_Y[12] = {}, BMid_X[12] = {}, BMid_Y[12] = {};
    float SW_Front_X = 0, SW_Front_Y = 0, SW_Back_X = 0, SW_Back_Y = 0;
    float F_Seam_X = 0, B_Seam_X = 0, BSeam_Up_Half = 0;
    std::int16_t BSeam_Via_Mid = 0;
    float Len_Cap_FHead = 0, Len_Cap_BHead = 0, Len_Cap_FMid = 0, Len_Cap_BMid = 0;
    float Ease_FHead = 0, Ease_BHead = 0, Ease_FMid = 0, Ease_BMid = 0;  // cm, as shown
    float Upper_Notch_Diff = 0;                                          // cm
    std::int16_t Cap_Poly_Count[3] = {};
    float Cap_Poly_X[3][21] = {}, Cap_Poly_Y[3][21] = {};
    float BLowNotch_X[14] = {}, BLowNotch_Y[14] = {};

    // ---- adjustments of the sleeve page (model units) ----
    float B_Elbow_Upper_DX = 0, B_Elbow_Upper_DY = 0, B_Elbow_DX = 0, B_Elbow_DY = 0;
    float F_Elbow_DX = 0, F_Elbow_DY = 0, Tip_Shift = 0, Cuff_Tilt = 0;

    // ---- top and under sleeve (model units) ----
    float BSeam_Low_Half = 0, Cap_Height_Neg = 0, Sleeve_Len = 0, Cuff_Shift = 0;
    double Cuff_Circ = 0;
    float Vent_Len = 0, Vent_Width = 0;
    std::string Opening_Type;
    float Elbow_Y = 0, FCuff_X = 0, FCuff_Y = 0, FElbow_X = 0, BCuff_X = 0, BCuff_Y = 0;
    float FSeam_Base_X[4] = {}, FSeam_Base_Y[4] = {};
    float Outer_FSeam_X[4] = {}, Outer_FSeam_Y[4] = {}, Outer_FCuff_X = 0, Outer_FCuff_Y = 0;
    float Inner_FSeam_X[4] = {}, Inner_FSeam_Y[4] = {}, Inner_FCuff_X = 0, Inner_FCuff_Y = 0;
    float BSeam_Top_Y = 0, BElbow_X = 0;
    float BSeam_Base_X[5] = {}, BSeam_Base_Y[5] = {};
    float Outer_BSeam_X[5] = {}, Outer_BSeam_Y[5] = {}, Outer_BCuff_X = 0, Outer_BCuff_Y = 0;
    float Inner_BSeam_X[5] = {}, Inner_BSeam_Y[5] = {}, Inner_BCuff_X = 0, Inner_BCuff_Y = 0;
    float Inner_BTop_X = 0, Inner_BTop_Y = 0;

    // ---- finished parts ----
    Sleeve_Part Sleeve_Part_AH, Sleeve_Part_Cap, Sleeve_Part_Top, Sleeve_Part_Under,
        Sleeve_Part_Under_Lining, Sleeve_Part_Top_Lining;

    // ---- canvas ----
    float Zoom_Margin = 0, View_Shift_X = 0, View_Shift_Y = 0;
    // The canvas's own transform: picture = (model + offset) x scale.
    float Preview_Scale = 0, Preview_OffX = 0, Preview_OffY = 0;

    // ---- armhole data and notch heights ----
    void AH_data_取得();
    void 山高に対するノッチ位置確定ルーチン();
    void yama_01_ノッチ位置の高さ検出_上();
    void yama_01_ノッチ位置の高さ検出_下();
    void 案内線の作成();
    // Writes Y_01.txt in the program folder from the three-part dump store.
    void System_yama_01_text_Save();
    struct Dump_Part {
        std::int16_t Count = 0;
        std::int16_t Npts[51] = {};
        float X[51][32] = {}, Y[51][32] = {};
        float Attr[51][7] = {};
        float Group[51] = {};
        std::string Name[51];
    };
    Dump_Part Dump_Store[3];

    // ---- steps ----
    // The cap chain: store and guides emptied, armhole data, steps 1 to 3, the canvas and the
    // ease texts. False when the cap was not completed (a message was shown; after an unusable
    // armhole the window is closed).
    bool Sode01_山実行();
    // Step 1: false after an unusable armhole (message shown, window closed).
    bool 順路1_AHを切断();
    // Step 2 with step 3: false when a search failed (message shown, window open).
    bool 順路2_山の作成();
    void 頭頂部Data取得();
    void Sode01_山と線の交点を求める(int polyline);
    void 順路3_山の合印作成();
    // Step 4 (the cap chain first), with steps 5 and 6 for an opening: false when the cap was
    // not completed or a construction failed (a message was shown; the window stays open
    // unless the cap closed it).
    bool 順路4_Sode01_袖下を作る_New();
    void 順路4_Sub_B山頭へ縫合線();
    void 順路4_Sub_B山中へ縫合線();
    void 順路5_Sode01_外袖用B縫合線とBentの作成();
    void 順路6_Sode01_内袖用B縫合線とBentの作成();
    // False when a part would take more than 50 lines: that part is left empty.
    bool 順路9_パーツの抜き出し();
    // The joint of line a (points 1..p) and line b (points 1..q, b's point 1 on a's last) as
    // the control points 順路9_合印作成 takes, with Aux_Count 1 and 2.
    void Load_Joint(const float* axs, const float* ays, int p, const float* bxs, const float* bys, int q);
    // The 15 mm match mark at the loaded joint, its ring towards (Mouse_X, Mouse_Y), into Ctrl
    // 1..Mark_Npts. More than 33 loaded points, or a line of fewer than 2, throws.
    void 順路9_合印作成();
    void 順路9_文字作成();
    // The linings of both pieces in sections 49 and 50, drawn alone: false when a cut or a
    // notch failed (a message was shown; the window stays open).
    bool 順路9_袖裏作成();
    void Disp_全図形_Auto();
    void Disp_裏地_Auto();

    // ---- canvas buttons ----
    void Img_ZoomDown_MouseDown(int Button, int Shift, float X, float Y);
    void Img_ZoomUp_MouseDown(int Button, int Shift, float X, float Y);
    void Img_移動Up_MouseDown(int Button, int Shift, float X, float Y);
    void Img_移動Down_MouseDown(int Button, int Shift, float X, float Y);
    void Img_移動Right_MouseDown(int Button, int Shift, float X, float Y);
    void Img_移動Left_MouseDown(int Button, int Shift, float X, float Y);

    // ---- window ----
    void Com山_Click();
    void Com袖_Click();
    void Com裏地_Click();
    void Com設定_Click();
    // The body and lining chains and the hand-over, then the drafting canvas places the piece.
    // Stops at the first failed chain or a refused hand-over: nothing stored, window stays.
    void ComBrellinへ_Click();
    void Com身頃へ_Click();
    void ComEnd2_Click();
    // Brings `page` (the cap page when null) into view and the other pages out of it.
    void Show_Page(platform::Frame* page);

    // ---- settings and adjustments ----
    void Options_Restore();
    void Options_Store() const;
    void Show_Rate_Sum();
    void Show_Pleat_Label();
    // The total ease split over the four cap sections by the rates the last cap chain read.
    void Split_Ease();
    void c山高センチ_01_Click();
    void c山高パーセント_01_Click();
    void Com_高精度_01_Click();

    // ---- hand-over ----
    // The parts extracted; the armhole written back when Check0 is checked; the checked parts
    // in the piece buffer with Sel_Count, Sel_List and the grip. False when the picked lines
    // changed or the drawing or the buffer has no room (a message was shown, nothing changed).
    // The outline of each part handed over is named in `outlines` (Named_Outlines).
    bool 順路8_データ登録(Named_Outlines* outlines = nullptr);

protected:
    void Form_Load() override;
    void Form_Open() override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;
    void Close_Generator_Window() override;

private:
    // Gives every control its member name (the screen map names the controls by it).
    void Name_Controls();
    void Wire();
    void Wire_Window();
    void Wire_Settings();
    void Page_Layout();
    void Reset_Notch_Heights();
    std::array<platform::CheckBox*, 6> Part_Checks() const;
    int Piece_Line_Count() const;
    bool Hand_Over_Fits() const;
    // The part's lines as piece lines n + 1.., n counted on; its outline lines named in
    // `outlines` as one outline.
    void Piece_Append(const Sleeve_Part& part, float dx, float dy, bool mirrored, float group, int& n,
                      Named_Outlines& outlines);
    void Write_Back_Armhole();
    void Text1(const std::string&) override {}
    void Text2(const std::string&) override {}
    // The armhole message; the window closes.
    void Armhole_Failure();
    // Registration of a line in section `sec` named `name` with the points given; a refused
    // registration throws.
    void Register_Line(int sec, const char* name, const float* xs, const float* ys, int n);
    // The match mark of 順路9_合印作成 registered as a notch line of section `sec`.
    void Register_Notch(int sec, const char* name);
    // The registration inputs at their defaults: a curve in colour 15, line style 0, no text.
    void Reset_Registration();
    // Register_Line in colour `colour` (line style 0).
    void Register_Coloured(int sec, const char* name, std::int16_t colour, const float* xs, const float* ys, int n);
    // The vent of one back seam (steps 5 and 6).
    void Vent_Of(bool top_sleeve);
    // Points of the last registered line of section Store2_Part.
    void Put_Points(const float* xs, const float* ys, int n);
    // Crossing of work path 1 with work path 2 by Tip_Align "切取 / 延長1"; false when none.
    bool Cross_Paths();
    // Length search of step 2 on work path 0: X of the moving points scaled about the pivot
    // until the spline is as long as `target` (at or below it when shrinking, at or above it
    // when growing). 0 when reached; -1 (shrinking) or 1 (growing) after 999 steps.
    int Fit_Length(float target, float step, int pivot, int first, int last, float& length);
    // Crossing of the segment (x1, y1)-(x2, y2) with the polyline cx/cy[0..count - 1].
    bool Cross_Curve_At(float x1, float y1, float x2, float y2, const float* cx, const float* cy, int count, float& x,
                        float& y);
    // Crossing of the circle about (cx, cy) with the horizontal at `level`, the one with the
    // larger or the smaller X; false when the level misses the circle.
    bool Circle_Level(float cx, float cy, float radius, float level, bool larger_x, float& x, float& y);
    // Sections first..last fitted into Pic1 and drawn; the whole draft adds the guide lines,
    // the zoom margin and the shifts.
    void Draw_Store(int first, int last, bool whole_draft);
    void Canvas_Button(platform::Image& image, float& value, float step);
};

// The places of the pages' controls (twips inside their pages).
void Sleeve2_Control_Layout(class F二枚袖& w);

// A length in cm as the cap page shows it: "3.01Cm", "-0.01Cm".
std::string Sleeve2_Cm_Text(double value);
// The ease obtained by the cap (`e`, model units, the cap sections' lengths over the armhole
// sections') and its error against the ease asked for (cm), as the cap page shows them.
struct Sleeve2_Ease_Texts {
    std::string obtained, error;
};
Sleeve2_Ease_Texts Sleeve2_Ease_Obtained(float e, double asked);

// The curve of the shared spline through points 1..n of a list, left in the curve buffer; its
// length (the sum of the distances between its points) is returned. Throws Toolkit_Error for a
// curve the kernel refuses.
float Sleeve2_Curve_Length(const float* xs, const float* ys, int n);

// The general number format of a list item or label: "65.5", "-1.9", "0.05", "0".
std::string Sleeve2_General(double value);
// The same for a single-precision value (seven significant digits): "0.85", "1.2", "-0.3".
std::string Sleeve2_General(float value);
