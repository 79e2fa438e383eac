// The drafting window: the canvas pic9 and every panel, palette, drawn menu and entry box
// around it. The window is designed once with all its controls; the start-up layouts
// (drafting/layout.h) place, size, show and hide them for the screen at hand.
//
// Containers and units: controls placed on the window itself are in pixels (the window's
// scale mode), controls inside a frame in twips, controls inside a picture box in that
// picture's own scale units.
//
// The program-wide instance is Form2(), created (and loaded) on first use. Its load installs
// the wheel hook and points the render routines at its canvas and palettes; each activation
// brings the main menu back; its close request ends the program through Quit_Program. Inside
// Form2's own member functions the name Form2 means the class, so they use the members
// directly.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "drafting/menus/menu_bar_table.h"
#include "drafting/menus/system_menu_table.h"
#include "platform/platform.h"

class Form2_Link;

class Form2 : public platform::Form {
public:
    Form2();
    ~Form2() override;

    // The control of that name ("Frm_A", "txt7"), or null. Control arrays are not listed.
    platform::Control* Control_Named(std::string_view name) const;
    // The specification fields txt1 .. txt31 by number.
    platform::TextBox& txt(int number);

    // ---- window level (pixels) ----
    platform::Frame Frm1{this};                      // canvas frame
    platform::PictureBox pic9{&Frm1};                // drafting canvas
    platform::Image Img_書庫画{&pic9};
    platform::Image Img下絵{&pic9};                  // background picture of the canvas
    // The guidance line lies in front of the view strip that shares its top left corner.
    platform::Frame Frm画面戻る{this};               // view strip
    platform::Control_Array<platform::PictureBox> Pic_B{&Frm画面戻る, 0, 24};
    platform::TextBox info{this};                    // one-line guidance box
    platform::Frame FrM_Scoop{this};                 // overview navigator
    platform::PictureBox Pic0{&FrM_Scoop};
    platform::OptionButton OpZm1{&FrM_Scoop};
    platform::OptionButton OpZm2{&FrM_Scoop};
    platform::OptionButton OpZm3{&FrM_Scoop};
    platform::OptionButton OpZm4{&FrM_Scoop};
    platform::Image Img_Rogo{this};                  // logo for the print output
    platform::PictureBox Pic_Rogo{this};

    // ---- right-hand panel column (twips) ----
    platform::Frame Frm基地{this};
    platform::PictureBox Pic5{&Frm基地};             // pen-width palette
    platform::PictureBox Pic4{&Frm基地};             // point-marker palette
    platform::PictureBox Pic3{&Frm基地};             // line-style palette
    platform::Label Lbl_ファイル名{&Frm基地};
    platform::Frame Frm_A{&Frm基地};
    platform::Label Shape1{&Frm_A};                  // rectangle around the two check boxes
    platform::CheckBox Chec直交{&Frm_A};
    platform::CheckBox Chec点捕{&Frm_A};
    platform::CheckBox Che_Grid1{&Frm_A};
    platform::PictureBox Pic_書庫画{&Frm_A};          // library thumbnail
    platform::Label Lbl_書庫No表示{&Frm_A};
    platform::Frame Frm_B{&Frm基地};
    platform::PictureBox Pic2{&Frm_B};               // colour palette
    platform::PictureBox Pic7{&Frm_B};               // tool palette

    platform::Frame Frm_入力Box{&Frm基地};           // input panel
    platform::TextBox Text1{&Frm_入力Box};           // upper (length) entry box
    platform::TextBox Text2{&Frm_入力Box};           // lower (angle) entry box
    platform::TextBox Text度分秒{&Frm_入力Box};
    platform::TextBox Text送る{&Frm_入力Box};
    platform::PictureBox Pic18{&Frm_入力Box};        // key strip, small screens
    platform::PictureBox Pic18_2{&Frm_入力Box};      // key strip, large screens

    platform::PictureBox Pic1{&Frm基地};             // toolbars, small screens
    platform::PictureBox Pic13{&Frm基地};
    platform::PictureBox Pic12{&Frm基地};
    platform::PictureBox Pic1_2{&Frm基地};           // toolbars, large screens
    platform::PictureBox Pic13_2{&Frm基地};
    platform::PictureBox Pic12_2{&Frm基地};
    platform::PictureBox Pic_Moov{&Frm基地};         // move pad, small screens
    platform::PictureBox Pic_Moov_2{&Frm基地};       // move pad, large screens
    platform::Frame 電卓2{&Frm基地};                 // calculator
    platform::Label 電卓ラベル{&電卓2};
    platform::PictureBox Pic_電卓Key1{&電卓2};
    platform::PictureBox Pic_電卓Key2{&電卓2};
    platform::PictureBox Pic_電卓Key11{&電卓2};
    platform::PictureBox Pic_電卓Key22{&電卓2};

    platform::Frame Frm_New範囲{&Frm基地};           // range panel
    platform::Label Lbl_New範囲{&Frm_New範囲};
    platform::CommandButton Com_Nwe範囲解除{&Frm_New範囲};
    platform::Frame Frm突合せ{&Frm基地};             // butting panel
    platform::CommandButton Com繋がり解除{&Frm突合せ};
    platform::CommandButton Com線入替{&Frm突合せ};
    platform::CommandButton Com現状復帰{&Frm突合せ};
    platform::CommandButton Com印刷へ進む{&Frm突合せ};

    platform::Frame Frm_Txt変更{&Frm基地};           // text-change panel
    platform::TextBox Text4{&Frm_Txt変更};
    platform::TextBox Text_Txt変更{&Frm_Txt変更};
    platform::CommandButton Btn変更登録{&Frm_Txt変更};
    platform::CommandButton Btn変更決定{&Frm_Txt変更};
    platform::CommandButton Btn総替え{&Frm_Txt変更};
    platform::Label Lbl_txt変更{&Frm_Txt変更};

    platform::Frame Frm_解像度{&Frm基地};            // display calibration panel
    platform::PictureBox Pic_解像度{&Frm_解像度};
    platform::TextBox Text_画面比{&Frm_解像度};
    platform::Label Label_K{&Frm_解像度};
    platform::TextBox T_Kai{&Frm_解像度};
    platform::CommandButton 解像度_Save{&Frm_解像度};
    platform::CommandButton Command3{&Frm_解像度};
    platform::CommandButton Command4{&Frm_解像度};
    platform::CommandButton Command5{&Frm_解像度};
    platform::CommandButton Command6{&Frm_解像度};

    platform::PictureBox Pic_DXF{&Frm基地};          // DXF palette
    platform::PictureBox Pic_Pat{&Frm基地};

    platform::Frame Frm合印テキストのBase{&Frm基地};  // matching-mark text panel
    platform::PictureBox Pic14{&Frm合印テキストのBase};
    platform::PictureBox Pic17{&Frm合印テキストのBase};
    platform::TextBox Txt_合印用テキスト{&Frm合印テキストのBase};
    platform::ComboBox L1s{&Frm合印テキストのBase};
    platform::CommandButton Btn_初期化_2{&Frm合印テキストのBase};

    platform::Frame Frm_ブランド表{&Frm基地};        // product table
    platform::PictureBox Pic15{&Frm_ブランド表};

    platform::Frame Frm_Auto作図{&Frm基地};          // automatic-drafting pictures
    platform::Image ImgB衿1{&Frm_Auto作図};
    platform::Image ImgB衿2{&Frm_Auto作図};
    platform::Image ImgBA_0{&Frm_Auto作図};
    platform::Image ImgBAH_02{&Frm_Auto作図};
    platform::Image Img裾カーブ{&Frm_Auto作図};
    platform::Image Img袖山{&Frm_Auto作図};
    platform::Image Imgシャツ衿{&Frm_Auto作図};
    platform::Image ImgF衿1{&Frm_Auto作図};
    platform::Image ImgF衿2{&Frm_Auto作図};
    platform::Image ImgFAH_0{&Frm_Auto作図};
    platform::Image ImgFAH_02{&Frm_Auto作図};
    platform::Image Imgフレアー上{&Frm_Auto作図};
    platform::Image Imgフレアー下{&Frm_Auto作図};
    platform::Image Imgダーツ{&Frm_Auto作図};
    platform::Image Imgパネルライン{&Frm_Auto作図};
    platform::ComboBox cダーツ{&Frm_Auto作図};

    platform::Frame Frm_DataBase{this};              // size-table panel
    platform::Image Img_Data{&Frm_DataBase};
    platform::TextBox Text_線長{&Frm_DataBase};
    platform::TextBox Text_角度{&Frm_DataBase};
    platform::PictureBox Picサイズ測定{&Frm_DataBase};
    platform::TextBox txt1{&Frm_DataBase}, txt2{&Frm_DataBase}, txt3{&Frm_DataBase},
        txt4{&Frm_DataBase}, txt5{&Frm_DataBase}, txt6{&Frm_DataBase}, txt7{&Frm_DataBase},
        txt8{&Frm_DataBase}, txt9{&Frm_DataBase}, txt10{&Frm_DataBase}, txt11{&Frm_DataBase},
        txt12{&Frm_DataBase}, txt13{&Frm_DataBase}, txt14{&Frm_DataBase},
        txt15{&Frm_DataBase}, txt16{&Frm_DataBase}, txt17{&Frm_DataBase},
        txt18{&Frm_DataBase}, txt19{&Frm_DataBase}, txt20{&Frm_DataBase},
        txt21{&Frm_DataBase}, txt22{&Frm_DataBase}, txt23{&Frm_DataBase},
        txt24{&Frm_DataBase}, txt25{&Frm_DataBase}, txt26{&Frm_DataBase},
        txt27{&Frm_DataBase}, txt28{&Frm_DataBase}, txt29{&Frm_DataBase},
        txt30{&Frm_DataBase}, txt31{&Frm_DataBase};

    platform::Frame Frm_生地区分{&Frm基地};          // fabric class picker
    platform::PictureBox Pic生地区分{&Frm_生地区分};

    platform::Frame Frm_text{&Frm基地};              // text panel
    platform::Label Lbl_txt{&Frm_text};
    platform::PictureBox Pic6{&Frm_text};            // text colour palette
    platform::PictureBox Pic19{&Frm_text};           // text width palette
    platform::PictureBox Pic11{&Frm_text};           // registered-text buttons
    platform::ListBox L3{&Frm_text};                 // registered phrases
    platform::ListBox L1{&Frm_text};                 // text sizes
    platform::TextBox Text3{&Frm_text};              // the text to stamp
    platform::TextBox Text5{&Frm_text};              // text size
    platform::CommandButton Com_text閉じる{&Frm_text};  // puts the panel away, as a right click does

    platform::CommandButton Com_PLOT用LOAD{&Frm基地};
    platform::CommandButton Com_PLOT用パーツ移動{&Frm基地};
    platform::CommandButton Com_RS232C{&Frm基地};

    // Drawn menus: one unit of the picture's scale per row. The main and batch menus are the
    // window's own and come up just left of the panel column, over the canvas's edge, so they
    // cover none of the column's keys and boxes; their submenus open at the column's left edge.
    platform::PictureBox PicMenu1{this};             // main menu
    platform::PictureBox PicMenu2{&Frm基地};         // file menu
    platform::PictureBox PicMenu3{&Frm基地};         // measuring menu
    platform::PictureBox PicMenu4{&Frm基地};         // toolbox menu
    platform::PictureBox PicMenu5{&Frm基地};         // sewing-box menu
    platform::PictureBox PicMenu6{&Frm基地};         // parts menu
    platform::PictureBox Pic一括Menu{this};          // batch menu
    platform::PictureBox Pic一括Sub1{&Frm基地};      // text-alignment submenu

    // ---- print panel (window pixels; its controls in twips) ----
    platform::Frame Frm_印刷1{this};
    platform::Image Img_印刷説明1{&Frm_印刷1};
    platform::ComboBox Combプリンタ一覧{&Frm_印刷1};
    platform::ComboBox Cmb印刷倍率{&Frm_印刷1};
    platform::CheckBox Che_カラー印刷{&Frm_印刷1};
    platform::CheckBox Che_縫代色{&Frm_印刷1};
    platform::CheckBox Che_トンボ{&Frm_印刷1};
    platform::CheckBox Che_点線枠{&Frm_印刷1};
    platform::CheckBox Che_縦順{&Frm_印刷1};
    platform::CommandButton Comロゴ配置{&Frm_印刷1};
    platform::CommandButton Com順番表{&Frm_印刷1};
    platform::CommandButton Comトンボ範囲{&Frm_印刷1};
    platform::CommandButton Com印刷止1{&Frm_印刷1};
    platform::CommandButton Com印刷_次1{&Frm_印刷1};
    platform::Image Img_印刷位置左右変更{&Frm_印刷1};  // moves the panel to the other side
    platform::ComboBox Cmb印刷用紙{&Frm_印刷1};
    platform::Frame Frmユーザー定義{&Frm_印刷1};     // user-defined paper size
    platform::Image img_用紙_横寸{&Frmユーザー定義};
    platform::Image img_用紙_縦寸{&Frmユーザー定義};
    platform::TextBox Text横寸法1{&Frmユーザー定義};
    platform::TextBox Text縦寸法1{&Frmユーザー定義};
    platform::CommandButton Comユーザー定義実行{&Frmユーザー定義};
    platform::Frame Frm_トンボ調整{&Frm_印刷1};      // registration-mark adjustment
    platform::PictureBox Pic_トンボ調整{&Frm_トンボ調整};  // pixel scale
    platform::PictureBox Pic21{&Pic_トンボ調整};
    platform::PictureBox Pic22{&Pic_トンボ調整};
    platform::Label Lbl用紙Size{&Pic_トンボ調整};
    platform::Label Lbl印刷枠xy{&Pic_トンボ調整};
    platform::PictureBox Pic20{&Frm_トンボ調整};
    platform::CommandButton Comトンボ登録{&Frm_トンボ調整};
    platform::CommandButton Btn_出荷時{&Frm_トンボ調整};
    platform::Frame Frm_印刷3{this};                 // page skip panel
    platform::Image Img_スキップ説明{&Frm_印刷3};
    platform::CommandButton Com印刷戻3{&Frm_印刷3};
    platform::CommandButton Com印刷止3{&Frm_印刷3};
    platform::CommandButton Com印刷_並{&Frm_印刷3};
    platform::CommandButton Com印刷_細{&Frm_印刷3};

    // ---- strips and panels across the top (window pixels) ----
    platform::Frame Frm_8{this};
    platform::PictureBox Pic8{&Frm_8};
    platform::Frame Frmk_Box{this};                  // symbol storage box
    platform::PictureBox PicK{&Frmk_Box};
    platform::Frame FrmSK{&Frmk_Box};
    platform::PictureBox Pic_KCol{&FrmSK};
    platform::Image Img_本取り出し{&FrmSK};
    platform::Image Img_記号入替{&FrmSK};
    platform::Image Img_記号削除{&FrmSK};
    platform::Image Img_k表示{&FrmSK};
    platform::Image Img_記号割込{&FrmSK};
    platform::Image Img_コメント{&FrmSK};
    platform::TextBox TextK_Info{&FrmSK};
    platform::Frame Frm_衿1{this};                   // collar storage strip
    platform::PictureBox Pic衿{&Frm_衿1};
    platform::PictureBox E_色パレット{&Frm_衿1};
    platform::TextBox E_Info{&Frm_衿1};
    platform::TextBox E_info2{&Frm_衿1};
    platform::PictureBox Pic_eri{&Frm_衿1};
    platform::Frame Frm_品番{this};                  // product-label panel
    platform::PictureBox Pic10{&Frm_品番};
    platform::Image 文字版{&Frm_品番};
    platform::TextBox Txt_No{&Frm_品番};
    platform::TextBox Txt_名称{&Frm_品番};
    platform::PictureBox Pic16{&Frm_品番};
    platform::ComboBox c表地{&Frm_品番};
    platform::ComboBox c裏地{&Frm_品番};
    platform::ComboBox c芯{&Frm_品番};
    platform::ComboBox cCut{&Frm_品番};
    platform::ComboBox cスレキ{&Frm_品番};
    platform::CheckBox Check5{&Frm_品番};
    platform::OptionButton Option1{&Frm_品番};
    platform::OptionButton Option2{&Frm_品番};
    platform::OptionButton Option3{&Frm_品番};
    platform::OptionButton Option4{&Frm_品番};

    // ---- dialogs and menus ----
    platform::CommonDialog CommonDialog1;            // open and save
    platform::CommonDialog CommonDialog2;            // import

    // ---- menu bar (drafting/menus/) ----
    // Tool entries repeat the main menu's rows; the view menu carries the function and Ctrl
    // keys. Captions and keys: drafting/menus/menu_bar_table.h.
    platform::Menu aaaaa{this};
    platform::Menu Menu1{this};
    platform::Control_Array<platform::Menu> m1{&Menu1, M1_Indices};
    platform::Control_Array<platform::Menu> pm2{&m1(M1_Points), Pm2_Indices};
    platform::Control_Array<platform::Menu> Subシステム{&m1(M1_System), System_Menu_Indices};   // system menu
    platform::Menu Menu_ショートカット処理{this};
    platform::Control_Array<platform::Menu> ショートカット{&Menu_ショートカット処理, View_Menu_Indices};

private:
    // Choosing tools: the drawn main menu, the menu bar, the canvas keys. Each handler reads
    // and writes the registers of the tool it arms (drafting/menus/).
    void Design_Menus();
    void Wire_Menus();
    void PicMenu1_MouseDown(int Button, int Shift, float X, float Y);
    void PicMenu1_MouseMove(int Button, int Shift, float X, float Y);
    void m1_Click(int Index);
    void pm2_Click(int Index);
    void ショートカット_Click(int Index);
    void pic9_KeyDown(int& KeyCode, int Shift);
    // Row 12 of the main menu: fabric colouring off, a redraw and the main menu back.
    void Screen_Clean();
    // The canvas keys that transform the moving copy of the selected lines.
    void Scale_Moving_Copy(float fx, float fy);
    void Mirror_Moving_Copy(int KeyCode);
    void Turn_Moving_Copy(float A);

public:

    // ---- public procedures ----
    // Lays the button-hole group shown under the mouse along the picked line (layer 1): turned
    // to run from the captured end towards the far end, its mouse point on the captured end or
    // at Button_Drop from it; a group that does not fit places nothing (message 9).
    // Reads Mouse_X/Y, Cur_Line, Sel_Count, Aux_Count/X/Y, Piece_Attr, Piece_Group,
    // Piece_Name, Group_Value, Button_Drop, Unit_Factor; writes Aux_X/Y, layer 1, Cur_Layer (1),
    // Cur_Line, Sel_Count (0), Input_Raw, Input_Model, Geo_X0/Y0, the angle registers; two
    // undo snapshots (drafting/Form2_button_holes.cpp).
    void ボタン穴の配置_線へ吸着();
    // Redraws the sewing-text table Pic14 for page Page_Base (drafting/Form2_sewing_texts.cpp);
    // a page outside 0..5 (a picture-library offset) shows the empty grid.
    // Reads Page_Base, Sewing_Texts; writes Draw_Colour (8).
    void Disp_合印用テキスト表();
    // Clears the drawing on the action buttons Pic17 and frames Sewing_Button in red.
    void Disp_Box_合印();
    // The sewing-text panel's state: the highlighted action button (0..5) and, during a swap,
    // the first cell (page, column, row; row 0 = none) and its text.
    std::int16_t Sewing_Button = 0;
    std::int16_t Table_Swap_Page = 0, Table_Swap_Column = 0, Table_Swap_Row = 0;
    std::string Table_Swap_Text;
    // Brings the main menu (Menu_Kind 1) or the batch menu (any other kind) back into view and
    // writes the status line. Reads Menu_Kind, Menu_Edit, Menu_Items, Menu_Text, Options 31,
    // Screen_W, Screen_H, Line_Count(1); writes Draw_Colour (0), Menu_State, the menu, info.
    // While a handed-over piece follows the mouse (a placing mode) it only keeps the menus away.
    void Menu_main();
    // The right-click finisher (drafting/canvas/finisher.cpp): removes what the running
    // command left on the canvas, empties the selection and returns to the idle state with
    // the main menu; the polyline or curve (mode 5), the join (35) and the continuous
    // extend/cut/split (3046) stay armed at their first click; after Shift-click picks the
    // batch menu comes for them. Reads and writes the registers its rows name (Cmd_Name,
    // Tool_Mode, Click_Step, the rubber-band flags, Sel_Count, the re-arm flags ...).
    void Botton_2();
    // One wheel zoom step each (away from the user: factor 0.22; toward: 0.6) around the
    // model point last under the mouse. Reads the view, Wheel_X, Wheel_Y, Screen_Cal,
    // Screen_W, Screen_H, Screen_Res; writes Geo_X0..Geo_Y2, the view, info, the mouse cursor.
    void Mouseホイール減算();
    void Mouseホイール加算();

    // ---- entry boxes, on-screen calculator, keypads and input-strip keys ----
    // The calculator's state, one set per window; nothing saves it. The display is the
    // caption of 電卓ラベル: while a number is entered it always carries a point ("789.").
    // An operand is the display text when taken and a number after a computation.
    using Calc_Value = std::variant<std::string, double>;
    // Kind of the last input: "NUMS" (a number is being entered), "NEG" (a minus came before
    // the number), "OPS" (an operator key), "Ops" (the percent key), "NONE" (after a clear);
    // "" at start.
    std::string Calc_Entry_State;
    // -1 after a colour pick (mode 46): the canvas release shows the batch menu.
    std::int16_t Menu_After_Release = 0;
    std::int16_t Calc_Point_Typed = 0;    // -1 once the point (or percent) was entered
    std::int16_t Calc_Operand_Count = 0;  // operands since the last clear (percent raises it)
    Calc_Value Calc_Op1 = 0.0;            // first operand and running result
    Calc_Value Calc_Op2 = 0.0;
    std::string Calc_Pending_Op;          // operator waiting for its second operand
    std::string Calc_Readout_Copy;        // the display when the operator key was pressed
    std::string Calc_Key_Op;              // operator key handed to 電卓8888
    // Completes the pending operation with the key Calc_Key_Op ("+", "-", "X", "/", "="),
    // strictly left to right. Reads and writes the state above and 電卓ラベル; a division by
    // zero shows a message box and keeps the first operand. An unreadable display stops it.
    void 電卓8888();

    // ---- file, ruler, toolbox, sewing-box and parts menus, system menu (drafting/menus/) ----
    // A click hides the drawn menus and runs or arms its row. Each row reads and writes the
    // registers of what it runs. The system menu's hidden entries are reached only through
    // Subシステム_Click.
    void Subシステム_Click(int Index);

private:
    void Design_System_Menu();
    void Wire_Submenus();
    void PicMenu2_MouseDown(int Button, int Shift, float X, float Y);
    void PicMenu2_MouseMove(int Button, int Shift, float X, float Y);
    void PicMenu3_MouseDown(int Button, int Shift, float X, float Y);
    void PicMenu3_MouseMove(int Button, int Shift, float X, float Y);
    void PicMenu4_MouseDown(int Button, int Shift, float X, float Y);
    void PicMenu4_MouseMove(int Button, int Shift, float X, float Y);
    void PicMenu5_MouseDown(int Button, int Shift, float X, float Y);
    void PicMenu5_MouseMove(int Button, int Shift, float X, float Y);
    void PicMenu6_MouseDown(int Button, int Shift, float X, float Y);
    void PicMenu6_MouseMove(int Button, int Shift, float X, float Y);

private:
    // The batch menu and its text-alignment submenu (drafting/menus/Form2_batch_menu.cpp).
    void Wire_Batch_Menu();
    void Pic一括Menu_MouseDown(int Button, int Shift, float X, float Y);
    void Pic一括Menu_MouseMove(int Button, int Shift, float X, float Y);
    void Pic一括Sub1_MouseDown(int Button, int Shift, float X, float Y);
    void Pic一括Sub1_MouseMove(int Button, int Shift, float X, float Y);
    // The sewing-marks palette (drafting/Form2_marks_palette.cpp): a press arms the mark of
    // its cell and opens the sewing-text table at the mark's page. Reads X, Y, Line_Count(1);
    // writes the tool registers, Page_Base, Text_Column, Stamp_Align, Shape_Kind, Msg_Table(0),
    // info, Text1, Text5, Txt_合印用テキスト, the panels' positions and, for cells 1..14, the
    // piece hand-over (piece line 1, Aux_Count(1), Sel_List, Sel_Count, Grip_X/Y, Placing).
    void Wire_Marks_Palette();
    void Pic8_MouseDown(int Button, int Shift, float X, float Y);
    // The parts palette (drafting/menus/Form2_parts_menu.cpp).
    void Pic_Pat_MouseDown(int Button, int Shift, float X, float Y);
    void Pic_Pat_MouseUp(int Button, int Shift, float X, float Y);
    // The sewing-text table, its action buttons, entry box and reset button
    // (Form2_sewing_texts.cpp). A click in the table reads Page_Base, Text_Column and writes
    // Sewing_Texts, Placing, Text_Pending, Line_Colour, Cmd_Name, Tool_Mode, Click_Step, Text3;
    // the buttons write Cmd_Name, Stamp_Align, Text_Column, Click_Step; the reset writes
    // Sewing_Texts and Page_Base.
    void Wire_Sewing_Texts();
    void Design_Sewing_Texts();
    void Pic14_MouseDown(int Button, int Shift, float X, float Y);
    void Pic14_MouseUp(int Button, int Shift, float X, float Y);
    void Pic17_MouseDown(int Button, int Shift, float X, float Y);
    void Pic17_MouseMove(int Button, int Shift, float X, float Y);
    void Pic17_MouseUp(int Button, int Shift, float X, float Y);
    void Txt_合印用テキスト_MouseDown(int Button, int Shift, float X, float Y);
    void Btn_初期化_2_Click();

public:
    // ---- text panel Frm_text and text-change panel Frm_Txt変更 ----
    // Clears Pic11's drawing and frames the button at column Geo_X0, row Geo_Y0 in black.
    // Reads Geo_X0, Geo_Y0; writes Pic11.
    void Disp_Box_Text();
    // Scrolls the list so that its entry added last is the top one, when the list shows its
    // vertical scroll bar.
    void List_Scroll_To_New(platform::ListBox& list);
    // Bound to no control and called by nothing: L1's size into Text5, the focus to Text3, and
    // the canvas font size Text5 x Text_Size_Scale, which nothing sets (a size of 0 leaves the
    // font as it is).
    void Text_Size_Apply();

public:
    // ---- the storage-box panels Frmk_Box and Frm_衿1 (Form2_store_panels.cpp) ----
    // Writes the whole collar box to Eri.txt: every change made in the collar panel is saved
    // through it. Reads the Collar_* tables; writes the file.
    void System_E_Save();
    // Reads Eri.txt into the collar box as start-up does; nothing in the program calls it.
    void System_E_load();

private:
    // The parts box: the grid PicK, its six buttons and the palette Pic_KCol; the collar box:
    // the grid Pic衿, the buttons Pic_eri, the palette E_色パレット and the name box E_info2.
    // They read and write Store_Mode, Collar_Mode, Store_Sel, Click_Step, Cmd_Name,
    // Draw_Colour, Store_Take_Delete, the boxes' tables and files, and for a take-out Tool_Mode,
    // Drag_Count, Placing, Sel_Count, the piece buffer, Grip_X/Y, Calc_X/Y, Str_Slots(1).
    void Wire_Store_Panels();
    void PicK_MouseDown(int Button, int Shift, float X, float Y);
    void PicK_MouseMove(int Button, int Shift, float X, float Y);
    void Img_記号割込_MouseDown(int Button, int Shift, float X, float Y);
    void Img_本取り出し_MouseDown(int Button, int Shift, float X, float Y);
    void Img_k表示_MouseDown(int Button, int Shift, float X, float Y);
    void Img_コメント_MouseDown(int Button, int Shift, float X, float Y);
    void Img_記号削除_MouseDown(int Button, int Shift, float X, float Y);
    void Img_記号入替_MouseDown(int Button, int Shift, float X, float Y);
    void Pic_KCol_MouseDown(int Button, int Shift, float X, float Y);
    void Pic_eri_MouseDown(int Button, int Shift, float X, float Y);
    void Pic_eri_MouseUp(int Button, int Shift, float X, float Y);
    void E_色パレット_MouseDown(int Button, int Shift, float X, float Y);
    void E_色パレット_MouseUp(int Button, int Shift, float X, float Y);
    void E_info2_MouseDown(int Button, int Shift, float X, float Y);
    void Pic衿_MouseDown(int Button, int Shift, float X, float Y);
    void Pic衿_MouseMove(int Button, int Shift, float X, float Y);
    // A take-out click on entry k of either grid: refused with message 9 when layer 1 cannot
    // take `lines` more lines; else the entry goes into the piece buffer and follows the mouse
    // until canvas tool `mode` (126 parts, 124 collars) places it. True when armed.
    bool Store_Arm_Take_Out(int k, int lines, int mode);

private:
    // drafting/Form2_text_panel.cpp: the buttons Pic11, the registered-text
    // list L3 and the size list L1. Each reads and writes the registers its button names
    // (Cmd_Name, Stamp_Align, Click_Step, Phrase_List, Phrase_Count, Box_X1..Box_Y4, and
    // Geo_X0, Geo_Y0 for the highlight), the boxes Text3, Text4, Text5, info and Lbl_txt, and
    // rewrites User\TextData after every change of the list.
    void Wire_Text_Panel();
    void Pic11_MouseDown(int Button, int Shift, float X, float Y);
    void Pic11_MouseMove(int Button, int Shift, float X, float Y);
    void Pic11_MouseUp(int Button, int Shift, float X, float Y);
    void L3_MouseDown(int Button, int Shift, float X, float Y);
    void L1_Click();
    void Text_Panel_Refresh();
    // Whether the registered list holds 500 texts, which the guidance box then says.
    // Reads Phrase_Count; writes info.
    bool Phrase_List_Full();
    // One more registered text at the end of the list, the file and L3.
    void Phrase_Append(const std::string& text);
    void Phrase_Edit();
    void Phrase_Swap_Click(int position);
    void Phrase_Insert(int position);
    void Phrase_Delete(int position);
    // drafting/Form2_text_edit.cpp: the picked text element Arg_Line1 of layer 1 changed,
    // renamed everywhere, or registered.
    void Btn変更決定_Click();
    void Btn総替え_Click();
    void Btn変更登録_Click();

    // A swap of two registered texts: the list position of its first click and that entry's
    // text (50 characters).
    int Swap_First_Position = 0;
    std::string Swap_First_Text;
    float Text_Size_Scale = 0;

public:
    // ---- size table, product label panel, fabric class picker, tool pad and archive panels ----
    // Places the size table beside the storage box: whichever of the two opens calls it
    // (drafting/Form2_toolbar.cpp).
    void Size_Table_Place();
    // Shows the storage box, the open size table placed beside it.
    void Storage_Box_Show();
    // Composes the product label from the label panel's boxes, combos, check box and options
    // into piece lines 1..n (n <= 4: product number, part name, cut counts, full interlining)
    // and arms the label-placing tool. Reads Txt_No, Txt_名称, the combos, Check5, Option1..4,
    // Line_Count(1); writes Prod_No, Piece_Attr, Aux_Count, Piece_Name, Piece_X/Y, Sel_Count,
    // Sel_List, Grip_X/Y (30,000, 10,000), Drag_Count (0), Cmd_Name ("Grup移動"), Placing (-1),
    // Tool_Mode (102), the focus (canvas).
    void 品番記入();
    // Redraws the item table Pic10 from Label_Table. Writes Draw_Colour (8).
    void 品番名目を表示();
    // Brings the label panel into view with the pad picture of the layout's grid and the table.
    void Product_Label_Show();
    // Brings the fabric class picker into view.
    void Fabric_Picker_Show();
    // What a click on the item table does (0 frame only, 1 pick, 2 clear, 3 close, 4 store,
    // 5 swap); set by the button pad.
    std::int16_t Label_Click_Mode = 0;

private:
    // drafting/Form2_size_table.cpp: the cells' presses and the measuring strip. A press on a
    // cell reads Text_線長, Text_角度 and writes the cell, Len_Result, Measure_Total, the
    // transfer boxes, Tool_Mode; the strip writes Cmd_Name, Menu_State, Len_Result,
    // Measure_Total, the transfer boxes, Tool_Mode, info, File_Header 51..81 (save), the cells.
    void Design_Size_Table();
    void Wire_Size_Table();
    void Size_Cell_MouseDown(int number);
    void Picサイズ測定_MouseDown(int Button, int Shift, float X, float Y);
    void Picサイズ測定_MouseUp(int Button, int Shift, float X, float Y);
    void Txt_名称_MouseDown(int Button, int Shift, float X, float Y);
    // drafting/Form2_product_label.cpp: the label panel's handlers and the fabric class picker
    // (writes Cmd_Name, Menu_State, Fabric_Code).
    void Design_Product_Label();
    void Wire_Product_Label();
    void Product_Label_Close();
    void Txt_No_MouseDown(int Button, int Shift, float X, float Y);
    void Txt_No_MouseUp(int Button, int Shift, float X, float Y);
    void Pic16_MouseDown(int Button, int Shift, float X, float Y);
    void Pic16_MouseUp(int Button, int Shift, float X, float Y);
    void Pic10_MouseDown(int Button, int Shift, float X, float Y);
    void Pic生地区分_MouseDown(int Button, int Shift, float X, float Y);
    void Pic生地区分_MouseUp(int Button, int Shift, float X, float Y);
    // drafting/Form2_tool_pad.cpp: the tool pads Pic1 / Pic1_2, the archive selector Pic15, the
    // archive thumbnail Pic_書庫画 and the underlay Img下絵. They write Placing, Input_Field,
    // Text2, Sel_Count, Cmd_Name, Menu_State, the size table (cell 12), the panels' positions.
    void Design_Tool_Pad();
    void Wire_Tool_Pad();
    void Tool_Pad_Press(platform::PictureBox& pad, float X, float Y);
    void Size_Table_Show();
    void Pic15_MouseDown(int Button, int Shift, float X, float Y);
    void Pic15_MouseUp(int Button, int Shift, float X, float Y);
    void Pic_書庫画_MouseDown(int Button, int Shift, float X, float Y);
    void Pic_書庫画_MouseMove(int Button, int Shift, float X, float Y);
    void Pic_書庫画_MouseUp(int Button, int Shift, float X, float Y);
    void Pic_書庫画_OLEDragDrop(const std::vector<std::string>& files, int Button, int Shift, float X, float Y);
    void Img下絵_Click();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;
    // A control dragged onto the window lands with its top-left corner at the drop point.
    void Form_DragDrop(platform::Control& Source, float X, float Y) override;

private:
    void Name_Controls();
    void Design();
    void Wire_Handlers();
    void Wheel_Step(float factor);

    void pic9_Paint();
    // ---- drafting canvas (drafting/canvas/) ----
    void pic9_MouseDown(int Button, int Shift, float X, float Y);
    void pic9_MouseMove(int Button, int Shift, float X, float Y);
    void pic9_MouseUp(int Button, int Shift, float X, float Y);
    void Canvas_Press(int Button, int Shift, float X, float Y);
    void Frm基地_DblClick();
    void Frm基地_DragOver(platform::Control& Source, float X, float Y, int State);
    void Che_Grid1_Click();
    void Chec直交_Click();
    void Chec点捕_Click();
    void Pic2_MouseDown(int Button, int Shift, float X, float Y);
    void Pic3_MouseDown(int Button, int Shift, float X, float Y);
    void Pic4_MouseDown(int Button, int Shift, float X, float Y);
    void Pic5_MouseDown(int Button, int Shift, float X, float Y);
    void Pic19_MouseDown(int Button, int Shift, float X, float Y);
    void Pic6_MouseDown(int Button, int Shift, float X, float Y);
    void Pic6_MouseUp(int Button, int Shift, float X, float Y);
    // Cells 15 (canvas colours for a screen capture), 16 (overview navigator), 17 and 18
    // (undo and redo steps).
    void Pic7_MouseDown(int Button, int Shift, float X, float Y);
    void Pic7_MouseUp(int Button, int Shift, float X, float Y);
    void Pic7_MouseMove(int Button, int Shift, float X, float Y);
    // The auto-drafting panel: MouseDown and MouseUp of its fifteen picture buttons, wired by
    // their row of the button table, and the dart-size combo.
    void Wire_Auto_Buttons();
    void Auto_Button_MouseDown(int Index);
    void Auto_Button_MouseUp(int Index);
    void cダーツ_Click();
    // Cells of the left toolbar with more than a few steps (drafting/Form2_toolbar.cpp).
    void Toolbar_Storage_Box();
    void Toolbar_Stamps();
    void Toolbar_Range(int method, int entry);
    void Toolbar_Clear_Boxes();
    void Toolbar_Text_Panel();
    void Pic_B_MouseDown(int Index, int Button, int Shift, float X, float Y);
    void Pic_B_MouseMove(int Index, int Button, int Shift, float X, float Y);
    void Pic_B_MouseUp(int Index, int Button, int Shift, float X, float Y);
    void Pic_DXF_MouseDown(int Button, int Shift, float X, float Y);
    void Pic_DXF_MouseUp(int Button, int Shift, float X, float Y);
    void 解像度_Save_Click();
    // Butting panel and range panel (Form2_panels.cpp).
    void Wire_Panels();
    // The roll print of a marker: the fabric frame (the last kind-11 line) is stretched to the
    // pattern's length plus 6 cm (at most 300 cm), the print panel's user paper takes the
    // fabric width and that length, and the lines inside the frame open the cutter window.
    // A horizontal layout's frame is refused with a word in info; no frame only redraws.
    void Com印刷へ進む_Click();
    void Com線入替_Click();
    void Com繋がり解除_Click();
    void Com_Nwe範囲解除_Click();
    // The plotter buttons: open a drawing with the storage box ready to take parts out, arm
    // the part move, start the serial plot's range.
    void Com_PLOT用LOAD_Click();
    void Com_PLOT用パーツ移動_Click();
    void Com_RS232C_Click();

    // Entry boxes (Form2_entry.cpp): the Enter cycle upper -> lower -> degrees-minutes-
    // seconds -> send box, with Input_Field following the keypads' target box.
    void Design_Entry_Boxes();
    void Wire_Entry_Boxes();
    void Text1_MouseDown(int Button, int Shift, float X, float Y);
    void Text1_KeyPress(int& KeyAscii);
    void Text1_KeyUp(int& KeyCode, int Shift);
    void Text2_MouseDown(int Button, int Shift, float X, float Y);
    void Text2_KeyPress(int& KeyAscii);
    void Text2_KeyUp(int& KeyCode, int Shift);
    void Text度分秒_MouseDown(int Button, int Shift, float X, float Y);
    void Text度分秒_KeyPress(int& KeyAscii);
    void Text度分秒_KeyUp(int& KeyCode, int Shift);
    void Text送る_MouseDown(int Button, int Shift, float X, float Y);
    void Text_角度_MouseDown(int Button, int Shift, float X, float Y);
    void Text_線長_MouseDown(int Button, int Shift, float X, float Y);
    void Text4_KeyPress(int& KeyAscii);
    // Calculator (Form2_calculator.cpp): digit pads Pic_電卓Key1 / Key11, operator pads
    // Pic_電卓Key2 / Key22, a press on the display clears.
    void Wire_Calculator();
    void Calc_Digit_Press(platform::PictureBox& pad, float X, float Y);
    void Calc_Operator_Press(platform::PictureBox& pad, float X, float Y);
    void Calc_Clear();
    void Pic_電卓Key1_MouseDown(int Button, int Shift, float X, float Y);
    void Pic_電卓Key11_MouseDown(int Button, int Shift, float X, float Y);
    void Pic_電卓Key2_MouseDown(int Button, int Shift, float X, float Y);
    void Pic_電卓Key22_MouseDown(int Button, int Shift, float X, float Y);
    void 電卓ラベル_MouseDown(int Button, int Shift, float X, float Y);
    // Keypads (Form2_keypads.cpp): fraction keypad Pic12 / Pic12_2, numeric keypad Pic13 /
    // Pic13_2, input-strip keys Pic18 / Pic18_2; each release clears the press mark.
    void Wire_Keypads();
    void Fraction_Key_Press(platform::PictureBox& pad, float X, float Y);
    void Numeric_Key_Press(platform::PictureBox& pad, float X, float Y);
    void Strip_Key_Press(platform::PictureBox& pad, float X, float Y);
    void Pic12_MouseDown(int Button, int Shift, float X, float Y);
    void Pic12_2_MouseDown(int Button, int Shift, float X, float Y);
    void Pic13_MouseDown(int Button, int Shift, float X, float Y);
    void Pic13_2_MouseDown(int Button, int Shift, float X, float Y);
    void Pic18_MouseDown(int Button, int Shift, float X, float Y);
    void Pic18_2_MouseDown(int Button, int Shift, float X, float Y);

    // ---- print panel procedures, zoom and pan controls, display calibration panel ----
public:
    // Sets the printer combo's text to the default printer and lists every installed one;
    // without a printer the text "プリンタを接続して下さい" stays. Asks the printer system once,
    // when the print panel first opens: its libraries (the print service's client with its
    // encryption and network ones, some 4 MB) stay out of a session that never prints.
    // Writes Combプリンタ一覧.
    void 使用プリンターを検出();
    // The stored insets of the paper shown in Cmb印刷用紙 become the current ones; any other
    // text leaves them. Reads Cmb印刷用紙; reads and writes Mark1, Mark2.
    void Plinter_用紙決定();
    // Writes the panel to settings entries 37..89: scale, paper, user size, the five boxes
    // (Str of their values) and the stored insets of every paper.
    void 印刷設定_Put();

private:
    // Whether 使用プリンターを検出 has asked the printer system this session.
    bool printers_detected_ = false;
    // The print panel's handlers (Form2_print.cpp).
    void Design_Print_Panel();
    void Wire_Print_Panel();
    void Print_Panel_End(bool keep_logos);
    void Print_Panel_Print(bool normal);

public:
    void Combプリンタ一覧_Click();
    void Cmb印刷倍率_Click();
    void Cmb印刷用紙_Click();
    void Che_縦順_MouseUp(int Button, int Shift, float X, float Y);
    void Text横寸法1_MouseDown(int Button, int Shift, float X, float Y);
    void Text縦寸法1_MouseDown(int Button, int Shift, float X, float Y);
    void Comユーザー定義実行_Click();
    void Pic20_MouseDown(int Button, int Shift, float X, float Y);
    void Pic21_MouseDown(int Button, int Shift, float X, float Y);
    void Pic22_MouseDown(int Button, int Shift, float X, float Y);
    void Comトンボ範囲_Click();
    void Comトンボ登録_Click();
    void Btn_出荷時_Click();
    void Img_印刷位置左右変更_MouseDown(int Button, int Shift, float X, float Y);
    void Com印刷_次1_Click();
    void Com印刷戻3_Click();
    void Com印刷止1_Click();
    void Com印刷止3_Click();
    // 戻 る of the marker layout: the drawing it was made from back, the layout's panel gone.
    void Com現状復帰_Click();
    void Com印刷_並_Click();
    void Com印刷_細_Click();
    void Com順番表_Click();
    void Comロゴ配置_Click();

private:
    // Zoom and pan controls (Form2_view.cpp, with the previous-view strip): the presets, the
    // pan handles and the overview navigator.
    void Wire_View_Controls();
    void OpZm1_MouseDown(int Button, int Shift, float X, float Y);
    void OpZm2_MouseDown(int Button, int Shift, float X, float Y);
    void OpZm3_MouseDown(int Button, int Shift, float X, float Y);
    void OpZm4_MouseDown(int Button, int Shift, float X, float Y);
    void Pic_Moov_MouseDown(int Button, int Shift, float X, float Y);
    void Pic_Moov_MouseMove(int Button, int Shift, float X, float Y);
    void Pic_Moov_MouseUp(int Button, int Shift, float X, float Y);
    void Pic_Moov_2_MouseDown(int Button, int Shift, float X, float Y);
    void Pic_Moov_2_MouseMove(int Button, int Shift, float X, float Y);
    void Pic_Moov_2_MouseUp(int Button, int Shift, float X, float Y);
    void Pic0_MouseMove(int Button, int Shift, float X, float Y);
    void Pic0_MouseUp(int Button, int Shift, float X, float Y);
    // Display calibration panel (Form2_calibration.cpp, with 解像度_Save_Click).
    void Wire_Calibration_Panel();
    void Pic_解像度_Paint();
    void Pic_解像度_MouseDown(int Button, int Shift, float X, float Y);
    void Pic_解像度_MouseUp(int Button, int Shift, float X, float Y);
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Command6_Click();
    // Shows row Res_Shown_Row in T_Kai and, for a registered size, its ratio in Text_画面比.
    // Reads Res_Shown_Row, Res_Table.
    void Calibration_Row_Show();

    std::map<std::string, platform::Control*, std::less<>> named_;
    platform::TextBox* txt_[32] = {};
    std::unique_ptr<Form2_Link> link_;
};

// The drafting window, created and loaded on first use.
class Form2& Form2();
