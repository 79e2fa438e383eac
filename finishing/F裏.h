// The finishing window F裏: a tool window over the disabled drafting window in which one picked
// part is graded to other sizes or turned into a lining (and, later, given seam allowances).
// Its canvas Pu shows the working copy of the part with its own view; the grading panel holds
// the size combos, the increment boxes with their two keypads, the preset palette, the grading
// menu and the lining button; the menu bar offers the canvas tools too; the zoom strip zooms,
// returns, pans, resets and restores. The window's data and the grading procedures that need no window
// are Finish_Data (finishing/finish_data.h).
//
// One instance per opening: the drafting canvas shows it (load, then activation), the close
// box drops it again and gives the drafting window back.
#pragma once

#include <array>
#include <string>

#include "finishing/F裏_table.h"
#include "finishing/finish_data.h"
#include "finishing/seam_window.h"
#include "platform/platform.h"

// The guidance while the parts menu's grading waits for the part to grade (again after a
// grading was written).
inline constexpr const char* Grading_Part_Guidance = "　    　< グレーディング >    対象とするパーツをクリックして下さい。";

class F裏 : public platform::Form, public Seam_Window {
public:
    F裏();

    // The canvas: 10,500 twips square, 700 x 700 canvas units.
    platform::PictureBox Pu{this};
    // Five cells: zoom, start view, pan, reset, restore.
    platform::PictureBox Pic_Zoom{this};
    platform::TextBox n_info{this};
    platform::Frame Frm基地{this};
    platform::Frame Pnl_縫い代{&Frm基地};
    platform::TextBox Text_N{&Pnl_縫い代};      // seam width; holds the graded-point count while grading
    platform::Label Lbl_N{&Pnl_縫い代};         // "縫い代巾", the width box's name
    // The seam widths (3 x 5 presets), the seam menu (six rows) and the corner palette (2 x 4).
    platform::PictureBox Pic_Key{&Pnl_縫い代};
    platform::PictureBox Pic_M{&Pnl_縫い代};
    platform::PictureBox Pic_kado{&Pnl_縫い代};
    platform::CommandButton Com_ALL{&Pnl_縫い代};
    platform::CommandButton Com_実行{&Pnl_縫い代};
    platform::CommandButton Com_中止{&Pnl_縫い代};
    platform::Image Img_Help{&Pnl_縫い代};
    // The seam help sheet, parked out of view until Img_Help is pressed.
    platform::Frame Frm縫い代Help{this};
    platform::Image Img縫い代Help{&Frm縫い代Help};
    platform::Frame Pnl_GR{&Frm基地};
    platform::Frame Frm_Size{&Pnl_GR};
    platform::ComboBox c0{&Frm_Size};
    platform::ComboBox c1{&Frm_Size};
    platform::ComboBox c2{&Frm_Size};
    platform::ComboBox c3{&Frm_Size};
    platform::ComboBox c4{&Frm_Size};
    platform::ComboBox c5{&Frm_Size};
    platform::ComboBox c6{&Frm_Size};
    platform::ComboBox c7{&Frm_Size};
    platform::ComboBox c8{&Frm_Size};
    platform::ComboBox c9{&Frm_Size};
    platform::ComboBox c_Size{&Pnl_GR};
    // Increments of the next graded point, centimetres.
    platform::TextBox Text上{&Pnl_GR};
    platform::TextBox Text左{&Pnl_GR};
    platform::TextBox Text右{&Pnl_GR};
    platform::TextBox Text下{&Pnl_GR};
    // The increment boxes' names: 上 and 右 above theirs, 左 and 下 left of theirs.
    platform::Label Lbl_上{&Pnl_GR};
    platform::Label Lbl_左{&Pnl_GR};
    platform::Label Lbl_右{&Pnl_GR};
    platform::Label Lbl_下{&Pnl_GR};
    platform::CheckBox c相似線{&Pnl_GR};       // "相似形": open graded lines drawn similar to the base
    platform::CheckBox c文字挿入{&Pnl_GR};
    // Preset increments: seven 3 x 3 compasses of one value, 3 x 27 cells.
    platform::PictureBox Pic_L1{&Pnl_GR};
    // The digit keypad (3 x 4 keys) and the preset keypad (2 x 5 keys) of the increment boxes.
    platform::PictureBox Key1{&Pnl_GR};
    platform::PictureBox Key2{&Pnl_GR};
    // The grading menu: ten captioned rows that arm the canvas tools.
    platform::PictureBox Pic_GR_Menu{&Pnl_GR};
    // "裏地・実行": writes the lining below the part (lining mode only).
    platform::CommandButton Button_裏地_実行{&Pnl_GR};
    // The menu bar's "Menu" and its entries.
    platform::Menu Menu1{this};
    platform::Control_Array<platform::Menu> m1{&Menu1, finish_window::Menu_Bar_Indices};

    // The size combos' texts, c0 .. c9.
    Size_Texts Sizes() const;
    // The combos c0..c9 in slot order.
    std::array<platform::ComboBox*, 10> Combos();

    // ---- tool reset and drawing ----
    void n_初期化() override;

    // ---- grading and the graded nest ----
    void グレーデイング_端点() override;
    void グレーデイング_切り開き();
    void Disp_GR初期画面();
    void Disp_GR画面();
    void Disp_円();
    void GR_テキスト_Cls();

    // ---- the older pleat pictures and routines, on the graded tables ----
    // They work on size slot 3 of GR_X/GR_Y/GR_Attr (プリーツ_横移動 on the slot in Fin_Size),
    // the slash lines GR_Slash_List / Slash_Count with their settings in Slash_X columns 0-3
    // (type, top extension, fold length, top amount) and Slash_Y column 3 (bottom amount), the
    // type text in Fin_GR_Kind, and leave found lines and points in Fin_Hit_Line and Pick_X/Y.
    // Beyond 100 lines or slash lines they do nothing.
    void Disp_プリーツ初期画面();
    void プリーツ_Disp_完成図形();
    void プリーツ_横移動();
    void プリーツ_縦移動();
    void プリーツ_横回転();
    void プリーツ_縦回転();
    void ミラー();
    void プリーツ線の検索();
    void DLX線上に点を追加();

    // ---- seam allowance ----
    void Seam_Panel_Show();

    // ---- reset, restore and closing ----
    void undo_S3();
    void undo_L3();
    void 終了();
    void Undo();
    void Undo_A();

    // ---- handlers ----
    void Pu_MouseDown(int Button, int Shift, float X, float Y);
    void Pu_MouseMove(int Button, int Shift, float X, float Y);
    void Pu_MouseUp(int Button, int Shift, float X, float Y);
    void Pic_Zoom_MouseDown(int Button, int Shift, float X, float Y);
    void Pic_Zoom_MouseMove(int Button, int Shift, float X, float Y);
    void Pic_Zoom_MouseUp(int Button, int Shift, float X, float Y);
    void Pic_L1_MouseDown(int Button, int Shift, float X, float Y);
    void Pic_L1_MouseUp(int Button, int Shift, float X, float Y);
    void Text右_Click();
    void Text上_Click();
    void Text左_Click();
    void Text下_Click();
    // "相似形" switched: every size is graded and drawn again.
    void c相似線_Click();
    // The size combos: "x" takes the slot and those beyond it out of use, another choice writes
    // the canonical names from the base out to the combo (base "M" or "9"); c3 rewrites the row.
    void c0_Click();
    void c1_Click();
    void c2_Click();
    void c3_Click();
    void c4_Click();
    void c5_Click();
    void c6_Click();
    void c7_Click();
    void c8_Click();
    void c9_Click();
    void c_Size_Click();
    void Key1_MouseDown(int Button, int Shift, float X, float Y);
    void Key1_MouseUp(int Button, int Shift, float X, float Y);
    void Key2_MouseDown(int Button, int Shift, float X, float Y);
    void Key2_MouseUp(int Button, int Shift, float X, float Y);
    void Pic_GR_Menu_MouseDown(int Button, int Shift, float X, float Y);
    void Pic_GR_Menu_MouseMove(int Button, int Shift, float X, float Y);
    void m1_Click(int Index);
    void Button_裏地_実行_Click();
    void Com_実行_Click();
    void Com_中止_Click();
    void Img_Help_MouseDown(int Button, int Shift, float X, float Y);
    void Img_Help_MouseUp(int Button, int Shift, float X, float Y);
    void Img縫い代Help_MouseDown(int Button, int Shift, float X, float Y);

protected:
    void Form_Load() override;
    void Form_Open() override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;

private:
    // Gives every control its member name (the screen map names the controls by it).
    void Name_Controls();
    void Measure_Click();
    void Box_Drag_Start();
    void Zoom_To(float left, float right, float top);
    // The screen of the sub-tool, and its start screen.
    void Sub_Tool_Screen();
    void Sub_Tool_Start_Screen();
    void Base_Point_Click(bool limited);
    void Grade_Click();
    void Increments(float (&inc)[5]) const;
    void Increment_Box_Click(platform::TextBox& box, platform::TextBox& opposite, int field);
    // The increment box Input_Field names (1 right, 2 up, 3 left, 4 down); null for any other.
    platform::TextBox* Input_Box();
    // The canvas shows one size (1, from L in c_Size) or all sizes (2).
    void Size_View(std::int16_t view);
    // Size combo k changed (k 0..9 but 3).
    void Size_Combo_Click(int k);
    // The pan pointer temp\moov.cur on the canvas, when the file is there and reads as a pointer.
    void Pan_Cursor_Load();
    // The lining's base outline and arrow, `drop` below the base size; all or none.
    void Lining_Outline_And_Arrow(float drop, float middle_x, float bottom_y);
    void Graded_Points_Text();
    // The seam-allowance side of the activation: "縫い代_Velk" takes the picked outline items.
    void Seam_Activate(bool picked_outline);
    void Seam_Execute();
    void Grading_Execute();
    // The slash line of state 12: press, rubber band (snapped to level or upright), release.
    void Slash_Press();
    void Slash_Band(float x2, float y2);
    void Slash_Rubber_Band();
    void Slash_Release();

    // The drafting window enabled (and, with `activate`, active) again, Layer_Count 1, Parts_View 0.
    void Give_Back(bool activate);

    friend class F裏_Pleat_Painter;
    bool Pleat_Members_Fit() const;
    // The pleat routines' view of the graded tables, on the size slot *slot.
    struct Pleat_View Pleat_Members(std::int16_t* slot);

    bool unloading_ = false;
};

// The window, created (and loaded) on first use.
class F裏& F裏();
