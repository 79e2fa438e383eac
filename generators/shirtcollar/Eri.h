// The automatic collar window Eri: derives the neck measure and a size class from the two
// picked neckline lengths, drafts collar 1 on its own canvas (a staged line store in
// centimetres), lets the user measure the staged lines there, and hands the collar to the
// drafting window for placement. Its two-piece frame holds the boxes, option buttons and tip
// picker of the two-piece collar with stand.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "core/model/box_number.h"
#include "generators/toolkit/circle_members.h"
#include "generators/toolkit/length_members.h"
#include "generators/toolkit/piece_registration.h"
#include "generators/toolkit/seam_offset_members.h"
#include "platform/platform.h"

class Eri;

// What the toolkit's routines show through the window: Text1..Text3 and the search's disc.
class Eri_Link final : public Eri_Text_Link, public Eri_Search_Link {
public:
    explicit Eri_Link(Eri& window) : window_(window) {}
    void Text1(const std::string& text) override;
    void Text2(const std::string& text) override;
    void Text3(const std::string& text) override;
    void Disp_円() override;

private:
    Eri& window_;
};

class Eri : public platform::Form,
            public Piece_Registration,
            public Length_Members,
            public Line_Search_Members,
            public Seam_Offset_Members,
            public Circle_Members {
public:
    Eri();

    // ---- the collar-type menu ----
    platform::Frame Frm_衿_00{this};
    platform::PictureBox Pic0{&Frm_衿_00};
    // ---- collar 1 ----
    platform::Frame Frm_衿_01{this};
    platform::Image Img_Eri_01{&Frm_衿_01}, Img_Eri_01_2{&Frm_衿_01};
    platform::ComboBox c1_BC巾{&Frm_衿_01}, c1_羽巾{&Frm_衿_01}, c1_開き巾{&Frm_衿_01}, c1_付け根角度{&Frm_衿_01};
    platform::Label Lbl_首囲{&Frm_衿_01}, Lbl_Job{&Frm_衿_01};
    platform::Label Lbl_01_切り開き量{&Frm_衿_01}, Lbl_01_切り開き角{&Frm_衿_01};
    platform::Image Img01_衿付け根角度Up{&Frm_衿_01}, Img01_衿付け根角度Down{&Frm_衿_01};
    platform::Image Img01_垂線1調整Up{&Frm_衿_01}, Img01_垂線1調整Left{&Frm_衿_01}, Img01_垂線1調整Down{&Frm_衿_01},
        Img01_垂線1調整Right{&Frm_衿_01};
    platform::Image Img01_垂線2調整Up{&Frm_衿_01}, Img01_垂線2調整Left{&Frm_衿_01}, Img01_垂線2調整Down{&Frm_衿_01},
        Img01_垂線2調整Right{&Frm_衿_01};
    platform::Image Img01_垂線3調整Up{&Frm_衿_01}, Img01_垂線3調整Down{&Frm_衿_01};
    platform::Image Img01_角丸めUp{&Frm_衿_01}, Img01_角丸めDown{&Frm_衿_01};
    platform::Image Img01_羽下3調整Up{&Frm_衿_01}, Img01_羽下3調整Left{&Frm_衿_01}, Img01_羽下3調整Down{&Frm_衿_01},
        Img01_羽下3調整Right{&Frm_衿_01};
    platform::Image Img01_羽下2調整Up{&Frm_衿_01}, Img01_羽下2調整Left{&Frm_衿_01}, Img01_羽下2調整Down{&Frm_衿_01},
        Img01_羽下2調整Right{&Frm_衿_01};
    platform::Image Img01_羽下1調整Up{&Frm_衿_01}, Img01_羽下1調整Left{&Frm_衿_01}, Img01_羽下1調整Down{&Frm_衿_01},
        Img01_羽下1調整Right{&Frm_衿_01};
    platform::TextBox Text6{&Frm_衿_01};
    platform::CommandButton Command5{&Frm_衿_01}, Command6{&Frm_衿_01}, Command2{&Frm_衿_01}, Com戻る1{&Frm_衿_01};
    // ---- the two-piece collar ----
    platform::Frame Frm_衿_02{this};
    platform::Image Img_Eri_02{&Frm_衿_02};
    platform::OptionButton Option1{&Frm_衿_02}, Option2{&Frm_衿_02};
    platform::Image Img_台衿の角丸{&Frm_衿_02};  // under the tip picker: never clicked
    platform::PictureBox Pic_台衿先形状{&Frm_衿_02};
    platform::TextBox Text後衿みつ{&Frm_衿_02}, Text前衿みつ{&Frm_衿_02}, Text1{&Frm_衿_02}, Text2{&Frm_衿_02};
    platform::ComboBox c台衿BC巾{&Frm_衿_02}, c上衿BC巾{&Frm_衿_02}, c上衿開き巾{&Frm_衿_02}, c上衿前巾{&Frm_衿_02},
        c衿先角度{&Frm_衿_02}, c付け根角度{&Frm_衿_02};
    platform::ComboBox cハマ上衿BC巾{&Frm_衿_02}, cハマ上衿開き巾{&Frm_衿_02}, cハマ衿先角度{&Frm_衿_02},
        cハマ付け根角度{&Frm_衿_02};
    platform::Image Img_垂線1調整Up{&Frm_衿_02}, Img_垂線1調整Down{&Frm_衿_02};
    platform::Image Img_垂線2調整Up{&Frm_衿_02}, Img_垂線2調整Down{&Frm_衿_02};
    platform::Image Img_垂線3調整Up{&Frm_衿_02}, Img_垂線3調整Down{&Frm_衿_02};
    platform::Image Img_衿先角度Up{&Frm_衿_02}, Img_衿先角度Down{&Frm_衿_02};
    platform::Image Img_衿付け根角度Up{&Frm_衿_02}, Img_衿付け根角度Down{&Frm_衿_02};
    platform::Image Img_羽下1調整Up{&Frm_衿_02}, Img_羽下1調整Down{&Frm_衿_02};
    platform::Image Img_台衿上カーブ調整Up{&Frm_衿_02}, Img_台衿上カーブ調整Down{&Frm_衿_02};
    platform::Image Img_カーブ始点Up{&Frm_衿_02}, Img_カーブ始点Down{&Frm_衿_02};
    platform::Image Img_台衿先端Up{&Frm_衿_02}, Img_台衿先端Down{&Frm_衿_02};
    platform::Image Img_カーブ終点Left{&Frm_衿_02}, Img_カーブ終点Right{&Frm_衿_02};
    platform::Image Img_衿付け根Up{&Frm_衿_02}, Img_衿付け根Down{&Frm_衿_02}, Img_衿付け根Left{&Frm_衿_02},
        Img_衿付け根Right{&Frm_衿_02};
    platform::Image Img_持ち出し角Up{&Frm_衿_02}, Img_持ち出し角Down{&Frm_衿_02}, Img_持ち出し角Left{&Frm_衿_02},
        Img_持ち出し角Right{&Frm_衿_02};
    platform::Image Img_羽下2調整Up{&Frm_衿_02}, Img_羽下2調整Down{&Frm_衿_02};
    platform::Image Img02_羽下3調整Up{&Frm_衿_02}, Img02_羽下3調整Down{&Frm_衿_02};
    platform::Image Img_衿先選択{&Frm_衿_02};
    platform::CommandButton Com_実行2{&Frm_衿_02}, Com戻る2{&Frm_衿_02};
    // ---- the canvas ----
    platform::PictureBox Pic1{this};
    platform::TextBox Text3{&Pic1};
    platform::PictureBox Scratch{this};  // draws the window's pictures at load; never shown
    // The two-piece frame's background without (0) and with (1) the stand's caption.
    platform::Picture Two_Piece_Face[2];

    // ---- values (cm, degrees) ----
    float Neck_Back_Cm = 0, Neck_Front_Cm = 0;
    float Neck_Front_Adj = 0;  // 前衿↑/↓: added to the front neckline of collar 1
    float Front_Ext = 0;
    float Neck_Girth_Cm = 0;
    float C1_BC_Width = 0, C1_Wing_Width = 0, C1_Open_Width = 0;
    double C1_Root_Angle = 0;
    float Body_Front_X = 0, Body_Front_Y = 0;
    // Fine adjustments of collar 1.
    float C1_Round_Adj = 0;
    float C1_NeckPt1_DX = 0, C1_NeckPt1_DY = 0, C1_NeckPt2_DX = 0, C1_NeckPt2_DY = 0;
    float C1_NeckPt3_DX = 0, C1_NeckPt3_DY = 0;
    float C1_EdgePt1_DX = 0, C1_EdgePt1_DY = 0, C1_EdgePt2_DX = 0, C1_EdgePt2_DY = 0;
    float C1_EdgePt3_DX = 0, C1_EdgePt3_DY = 0;
    // Measures of the collar with stand, read at activation.
    float Stand_Back_Cm = 0, Stand_Width = 0, Upper_BC_Width = 0, Upper_Open_Width = 0, Upper_Front_Width = 0;
    float Tip_Angle = 0, Root_Angle2 = 0;
    // ---- stand collar ----
    // Read from their boxes by each drafting of the collar with stand (cm, degrees).
    float Stand_CB_Width = 0;
    double Point_Angle = 0;
    // Nudged by the two-piece frame's arrows (cm, degrees): 0 at load, kept across draftings.
    float Root_Rise = 0, Root_Tilt = 0, Stand_Top_Curve = 0, Stand_Tip_Rise = 0;
    float Ext_Rise = 0, Ext_Tilt = 0, Corner_Start_Adj = 0, Corner_End_Adj = 0;
    // The top corner of the front extension and the length of the stand's top edge, kept for
    // the collar fall.
    float Ext_Top_X = 0, Ext_Top_Y = 0, Stand_Top_Len = 0;
    // The collar fall on the stand just drafted: its four lines follow the stand's; Text1 gets
    // the length of its neck edge. Run by 実行_台衿 only.
    void 実行_羽衿();
    // ---- end of stand collar ----

    // ---- the staged store's registration inputs and names ----
    std::vector<std::vector<std::string>> Stage_Name;  // [group][line]
    std::int16_t Stage_Group = 0, Stage_Next_Npts = 0, Stage_Next_Style = 0, Stage_Curve = -1;
    std::int16_t Stage_Next_Attr4 = 0, Stage_Next_Attr6 = 0;
    std::string Stage_Next_Label;

    // ---- the converted collar (cm) ----
    static constexpr int Conv_Lines = 26, Conv_Points = 65;
    std::int16_t Conv_Count = 0;
    std::int16_t Conv_Npts[Conv_Lines + 1] = {};
    float Conv_X[Conv_Lines + 1][Conv_Points + 1] = {}, Conv_Y[Conv_Lines + 1][Conv_Points + 1] = {};
    std::int16_t Conv_Attr[Conv_Lines + 1][7] = {};
    std::string Conv_Name[Conv_Lines + 1];
    // The converted collar's outlines (Named_Outlines), named by the drafting that converted it.
    Named_Outlines Conv_Outlines;
    // Collar 1's outline as its drafting stages it: the staged lines (group, line) of the collar.
    std::vector<std::pair<int, int>> Collar1_Outline;

    // Points of the next straight line of Line_Register_Eri.
    float Reg_X[1001] = {}, Reg_Y[1001] = {};

    // ---- construction guides (cm) ----
    static constexpr int Guide_Capacity = 25;
    std::int16_t Guide_Count = 0;
    std::int16_t Guide_Npts[Guide_Capacity + 1] = {};
    float Guide_X[Guide_Capacity + 1][3] = {}, Guide_Y[Guide_Capacity + 1][3] = {};

    // ---- the canvas's own transforms (the drafting view is left alone) ----
    float Sub_Scale = 0;                        // staged display, canvas units per cm
    float View_OffX = 0, View_OffY = 0;         // staged display's origin (minimum X, Y)
    float Canvas_Margin_X = 0, Canvas_Margin_Y = 0;
    float Fit_Scale = 0, Fit_OffX = 0, Fit_OffY = 0;  // fitted display
    double Measure_Total = 0;                   // running total of the lengths measured here

    // ---- the boxes each drafting reads ----
    // A box a drafting reads, typed or with a list, and the values it takes. Each is read
    // within the drawing's world, not within its list (the angle arrows step past the lists'
    // ends and an opening of 0 drafts), but a width, a neckline or an angle that leaves the
    // collar no size or no turn (an emptied box reads 0) is refused by the box.
    using Box_Ref = std::variant<platform::TextBox*, platform::ComboBox*>;
    struct Read_Box {
        Box_Ref box;
        Box_Range range = World_Range;
    };
    // A name a frame's background writes just above boxes (twips in the frame): the name the
    // user knows the box by, which its refusal gives (the box's Tag); a name over two boxes
    // ("後衿みつ・前衿みつ") gives each its part, left to right. Collar 1's; the two-piece frame's,
    // the stand's own last (written only with the stand).
    struct Box_Label {
        float left, top;
        std::string_view text;
        std::vector<Box_Ref> boxes;
    };
    std::vector<Box_Label> Collar1_Labels();
    std::vector<Box_Label> Two_Piece_Labels();
    // Those of collar 1, of the collar with stand and of the collar without stand.
    std::vector<Read_Box> Collar1_Boxes();
    std::vector<Read_Box> Stand_Boxes();
    std::vector<Read_Box> Flat_Boxes();
    // Reads every one of `boxes` within its range before anything of a drafting changes, so
    // that a refusal (basic::Box_Refused, naming the box) leaves the last sound collar shown;
    // their texts.
    std::vector<std::string> Read_Boxes(const std::vector<Read_Box>& boxes) const;
    // The texts of the boxes each collar was last drafted from (collar 1, with stand, without
    // stand): 実行 hands the collar over only while its boxes still hold them, and drafts and
    // shows it from the boxes otherwise.
    std::vector<std::string> Drafted_Collar1, Drafted_Stand, Drafted_Flat;

    // ---- procedures ----
    // Neck measure, size class, lists and class defaults of collar 1; places its controls.
    void 衿1_Set();
    // Drafts collar 1 into groups 70, 73 and 74 of the staged store and shows it.
    void 衿_1();
    // Collar type 4: the collar with stand.
    void 衿_4();
    void 実行_台衿();
    void 実行_ハマ衿();
    // Appends a line to group Stage_Group from the registration inputs and resets them.
    void 順路10_zoku登録();
    // Appends the point list as the next piece line (cm), the counter in Eri_Store_Count[2].
    void Line_Register_Eri();
    // The canvas.
    void DISP2();
    void Disp_全図形_Auto();
    void Disp_lin_S();
    void Disp_円();
    // Moves the first control point 0.01 cm a pass toward smaller X, splining again, until the
    // curve is at least `target` long; the passes count in Work_Idx, which stops them above 500.
    void Lengthen(float target);
    // Unloads the window and gives the drafting window back.
    void 終了();

    // ---- handlers ----
    void Pic0_MouseDown(int Button, int Shift, float X, float Y);
    void Option1_Click();
    void Option2_Click();
    void Pic_台衿先形状_MouseDown(int Button, int Shift, float X, float Y);
    void Pic_台衿先形状_MouseUp(int Button, int Shift, float X, float Y);
    void Pic1_MouseDown(int Button, int Shift, float X, float Y);
    void Command2_Click();
    // Writes collar 1's staged lines into the piece buffer as they are handed over; their count.
    // `outlines`, when given, receives Collar1_Outline by the lines' numbers there.
    int Collar1_To_Piece_Buffer(Named_Outlines* outlines = nullptr);
    void Com_実行2_Click();
    void Command5_Click();
    void Command6_Click();
    void Com戻る1_Click();
    void Com戻る2_Click();
    void c上衿前巾_Click();
    void Text後衿みつ_Click();
    void Text前衿みつ_Click();

    // ---- collar without stand and adjusters ----
    std::int16_t Tip_Preset = 0;  // the point-angle preset last chosen (0, 2, 3, 4)
    int Adjuster_Redrafts = 0;    // redraftings run by arrow presses since the load
    // Turns the five lines and seam offsets of the collar without stand into Conv_Buffer,
    // with the 15 mm notch at the shoulder point.
    void Data変換_ハマ衿();
    // The notch shape named by Tool_Name at point 2 of trace 0, turned by Angle_Work + pi,
    // into Ctrl 1..Mark_Npts.
    void Auto_ノッチ作成();
    // One press and one release of an arrow or preset image (the row of the adjusters table).
    void Adjuster_MouseDown(const struct Eri_Adjuster& row);
    void Adjuster_MouseUp(const struct Eri_Adjuster& row);
    // Runs `redraft`; when it leaves a point that is not a finite number in Conv_Buffer or
    // in the piece lines it registered, or converted lines that are not sound, the
    // adjuster-limit message shows and the converted collar, those piece lines and the canvas
    // are put back as they were.
    void Keep_Finite_Drafting(const std::function<void()>& redraft);
    // The converted collar, the piece lines, the piece-line counter and Text1 as a drafting left
    // them, for putting back when a later drafting is refused.
    struct Kept_Conversion {
        std::int16_t conv_count, piece_count;
        std::vector<std::int16_t> conv_npts, conv_attr, piece_npts;
        std::vector<float> conv_x, conv_y, piece_x, piece_y;
        std::vector<std::string> conv_name;
        std::string text1;
    };
    Kept_Conversion Keep_Conversion() const;
    void Put_Back(const Kept_Conversion& kept);
    // Whether converted lines 1..Conv_Count make a sound piece (core/geometry/outline_crossing.h),
    // each of `outlines` (converted line numbers) closed and not crossing itself.
    bool Conversion_Sound(const std::vector<std::vector<int>>& outlines) const;

protected:
    void Form_Load() override;
    void Form_Open() override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;
    void Close_Generator_Window() override;

private:
    // Gives every control its member name (the screen map names the controls by it).
    void Name_Controls();
    friend class Eri_Link;
    // Runs a drafting step; a toolkit failure ends the run with the range message.
    template <class F>
    void Guarded(F&& step);
    void Draw_Pictures();
    void Place_Two_Piece_Arrows();
    void Read_Stand_Measures();
    // The piece buffer's lines handed over for placing with the outlines `outlines`.
    void Hand_Over_Finish(Named_Outlines outlines);
    // Piece-buffer line n := points (cm) xs/ys 1..count, re-spaced to 33 points when longer.
    static void Piece_Line_From(int n, const float* xs, const float* ys, int count);
    void Register_Stage(std::int16_t group, std::int16_t npts, const char* label, const float* xs, const float* ys);
    bool Collar1_Body();
    // The refusal of a collar the values cannot draft: at the opening it names the picked
    // necklines (their lengths made it), later the values typed.
    void Collar1_Failure();
    bool Drafting_From_Picks = false;   // the drafting the opening runs on the picked necklines

    Eri_Link link_{*this};
};

// The program-wide automatic collar window, created on first use.
class Eri& Eri();
