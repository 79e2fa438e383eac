// The collar-type window F衿1: a picture menu of 18 collar cells on the left; a press drafts
// the cell's collar from its fixed template fitted to the two picked neckline lengths. Most
// types are previewed beside the menu with the measures the type lets the user change, and
// every change drafts the collar again; the execute button hands the collar to the drafting
// window, where it follows the mouse until a click places it. A few types go to the drafting
// window at once. The window is opened by the two neckline picks of tool mode 100
// ("シャツ衿1") and is created anew at every opening.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <utility>

#include "generators/toolkit/mark_members.h"
#include "generators/toolkit/piece_registration.h"
#include "generators/toolkit/preview_members.h"
#include "platform/platform.h"

class F衿1 : public platform::Form, public Piece_Registration, public Mark_Members, public Preview_Members {
public:
    F衿1();

    platform::PictureBox Pic衿{this};  // 3 x 6 cells of collar types
    platform::Label Label1{this};
    platform::Frame Panel1{this};
    platform::PictureBox Pic1{&Panel1};  // preview of the drafted collar
    platform::Image Img1{&Panel1};
    platform::Image Img4{&Panel1};
    platform::Image Img5{&Panel1};
    platform::Image Img7{&Panel1};
    platform::Image Img9{&Panel1};
    platform::Image Img10{&Panel1};
    platform::Image Img11{&Panel1};
    platform::Image Img12{&Panel1};
    platform::Image Img13_16{&Panel1};
    platform::ComboBox Cmb上衿CB{&Panel1};
    platform::ComboBox Cmb羽巾{&Panel1};
    platform::ComboBox Cmb台衿CB{&Panel1};
    platform::ComboBox Cmb一枚衿CB{&Panel1};
    platform::CommandButton Btn_上{&Panel1};
    platform::CommandButton Btn_下{&Panel1};
    platform::CommandButton Btn_羽角左{&Panel1};
    platform::CommandButton Btn_羽角右{&Panel1};
    platform::CommandButton Com_衿1実行{&Panel1};
    platform::CommandButton Com_衿1キャンセル{&Panel1};

    // ---- the measures (cm) ----
    // The collar-fall width and angle are Gen_Wing_Len and Gen_Wing_Angle (degrees).
    float Upper_CB = 0;      // upper collar width at the centre back
    float Stand_CB = 0;      // stand width at the centre back
    float One_Piece_CB = 0;  // one-piece collar width at the centre back
    float Curve_Shift = 0;   // vertical offset of one control point of the outer curve

    // ---- working points of a drafting (cm) ----
    // The shoulder-neck point (end of the back neckline) is Stand_Split_X/Y.
    float Front_End_X = 0, Front_End_Y = 0;  // centre front on the fitted neckline
    float Back_Tpl_Len = 0, Front_Tpl_Len = 0;  // control-polygon lengths of the templates
    float Key_X[3] = {}, Key_Y[3] = {};         // key points 1 and 2 of a construction
    float Fall_Tip_X = 0, Fall_Tip_Y = 0;
    float Top_Edge_Len = 0;

    // ---- events ----
    void Pic衿_MouseDown(int Button, int Shift, float X, float Y);
    void Pic衿_MouseUp(int Button, int Shift, float X, float Y);
    void Btn_上_Click();
    void Btn_下_Click();
    void Btn_羽角左_Click();
    void Btn_羽角右_Click();
    void Cmb台衿CB_Click();
    void Com_衿1実行_Click();
    void Com_衿1キャンセル_Click();

    // Drafts the chosen preview type again (Cmd_Name "1", "4", "5", "7", "9" .. "13", "16").
    void 実行();
    // Shows the four buttons and the upper-collar, fall and stand combos.
    void ボタン表示1();
    // Closes the window without a piece and enables the drafting window.
    void 終了();

    // ---- the collar types ----
    void 衿_1();
    void 衿_2();
    void 衿_4();
    void 衿_5();
    void 衿_6();
    void 衿_7();
    void 衿_8();
    void 衿_9();
    void 衿_10();
    void 衿_11();
    void 衿_12();
    void 衿_13();
    void 衿_14();
    void 衿_15();
    void 衿_16();
    void 衿_17();
    void 衿_18();
    // One neckline variant of a whole-collar template: the template neckline (Stand_X/Y
    // 0..Stand_Last) split at Stand_Split_Len into back and front curves, the outer edge
    // (Stand2_X/Y 0..7) and the 10 mm shoulder-neck notch, registered.
    void 衿8_18_Sub();

    // ---- the drafting frame ----
    // The measures read from the four combos.
    void Combo_Values_Read();
    // A new group for the lines registered from now on: five random digits and "15".
    void Group_Start();
    // The outlines of the last drafting (Named_Outlines), named line by line as the drafting
    // registers them and handed over with its collar. The helpers below name each edge line
    // they register in the outline begun last; the centre-front and fold lines, notches,
    // buttons and labels are in none. The upper collar of a stand collar is an outline of its
    // own (Upper_Collar begins it).
    Named_Outlines Drafted_Outlines;
    // A drafting starts: no line registered (Gen_Piece_Count 0) and no outline named.
    void Drafting_Start();
    // The outline lines named from now on make a new outline of the drafting.
    void Outline_Begin();
    // Piece line `line` (the line just registered, Gen_Piece_Count, when not given) is a line
    // of the outline begun last.
    void In_Outline();
    void In_Outline(int line);
    // Control points 0..n of a template curve scaled so that its control polygon measures
    // `length`, moved by (dx, dy), into Ctrl 0..n (Ctrl_Count n); the polygon length of the
    // template is returned, Gen_Factor left at the scale.
    float Template_Fit(const float (*points)[2], int n, float length, float dx, float dy);
    // The centre-back line of width `width` and the back and front neckline curves fitted to
    // the picked lengths, registered; Stand_Split_X/Y and Front_End_X/Y set.
    void Neckline_Lines(float width);
    // The start of a whole-collar drafting on a template neckline measuring `total` cm:
    // Curve_Len_Req 1, Gen_Factor and the template's back length Stand_Split_Len; no line.
    // False, with nothing changed, when the picked lengths add up to nothing.
    bool Whole_Collar_Start(float total);
    // Every registered point scaled by Gen_Factor, Curve_Len_Req 0, then the hand-over.
    void Whole_Collar_End();
    // The registered lines copied into the preview and drawn into Pic1.
    void Preview_Ending();
    // The stand's centre back `width` wide and its straight back neckline to (Gen_Len1, 0),
    // registered; Stand_Split_X/Y at that point.
    void Stand_Back_Lines(float width);
    // The front neckline template 0..last fitted to Gen_Len2 by its control polygon from the
    // shoulder-neck point, registered as a curve; Front_End_X/Y its end.
    void Fitted_Front_Neckline(const float (*points)[2], int last);
    // The stand's top edge "label": template points 0..last scaled by x / (its polygon length,
    // or its last point's X), lowered by Stand_CB, its last point replaced by (x, y);
    // Top_Edge_Len its control-polygon length or, `smooth`, the length of its curve; registered.
    void Stand_Top_Edge(const char* label, const float (*points)[2], int last, bool by_polygon, bool smooth, float x,
                        float y);
    // The straight stand front of types 16 and 9: the front neckline template fitted to
    // Gen_Len2 from the shoulder-neck point (Front_End_X/Y its end), the front end rising from
    // it and the short step back at the top, registered; Gen_Notch_X/Y at the step's end.
    void Straight_Stand_Front();
    // The 4-point centre-front line (colour 8) down from Gen_Notch_X/Y, registered;
    // Gen_Mark_X/Y at its second point, Key_X/Y[2] at its third.
    void Straight_CF_Line();
    // A buttonhole and a button turned 5 degrees at Gen_Mark_X/Y, then again at Key_X/Y[2].
    void Two_Button_Pairs();
    // The upper collar of a stand collar, drafted as a piece of its own above the stand.
    struct Upper_Collar_Plan {
        const float (*lower)[2];  // neck-edge template, points 0..lower_last
        int lower_last;
        float rise;                // cm above the stand's top front
        std::int16_t lower_colour; // 0: the default
        const float (*outer)[2];   // outer-edge template, points 0..3
        float outer_end_x;         // the X the collar point's X is scaled from
        bool shift_scaled;         // Curve_Shift moves P3 times the outer edge's scale
        const char* labels[4];     // neck edge, centre back, front edge, outer edge; null keeps
    };
    // A new group; the neck edge scaled to Top_Edge_Len starting `rise` cm above the stand's top
    // front (x, y), the centre back Upper_CB wide from its end, the front edge from that point
    // raised by `rise` to the collar point (Fall_Tip_X/Y) and the outer edge to it, registered.
    void Upper_Collar(float x, float y, const Upper_Collar_Plan& plan);
    // The front neckline template 0..last fitted to Gen_Len2 from the shoulder-neck point, its
    // length measured along the smooth curve or the control polygon, with the point 1.5 cm
    // inside its end (towards the point before) in place of control point last - 1; registered,
    // Front_End_X/Y its end, the inside point in Key_X/Y[2].
    void Front_With_Inside_Point(const float (*points)[2], int last, bool smooth);

protected:
    void Form_Load() override;
    void Form_Open() override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;
    void Close_Generator_Window() override;

private:
    // Gives every control its member name (the screen map names the controls by it).
    void Name_Controls();
    void Wire();
    void Place_Controls();
    void Fill_Lists();
    void Load_Pictures();
    // The set-up of menu cell n: command name, picture, controls, combo texts, measures and
    // the type's drafting.
    void Cell_Setup(int cell);

    bool lengths_in_cm_ = false;  // the picked lengths were converted by this window
    bool closing_ = false;        // the window's unload is under way
};

// The window, created (and loaded) on first use.
class F衿1& F衿1();

// The length of the control polygon through template points 0..last.
float Template_Polygon_Length(const float (*points)[2], int last);
// The length of the control polygon through Ctrl 0..Ctrl_Count.
float Ctrl_Polygon_Length();
// The points as Ctrl 1..n of a polyline, Ctrl_Count n.
void Ctrl_Polyline(std::initializer_list<std::pair<float, float>> points);

// The template class of a type-7 stand of width `stand_cb` (1..6).
int Stand_Class_7(float stand_cb);

