// The picture library window Form1: one shelf of numbered drawings (thumbnail, detail image,
// drawing, document) or one image store of pictures, shown as a grid of 100 cells with twelve
// page tabs. The button bars choose what a cell click does (open, save here, delete, swap,
// import, picture registration, the exchange folder); the entry files are library/entry_files.
// Opened modeless over the hidden drafting window; leaving reloads the working backup.
#pragma once

#include <cstdint>
#include <string>

#include "platform/control_array.h"
#include "platform/platform.h"

// What a cell click does.
enum Lib_Click_Mode : std::int16_t {
    Lib_Mode_Open = 0,
    Lib_Mode_Delete = 1,
    Lib_Mode_Swap = 2,
    Lib_Mode_Import = 3,
    Lib_Mode_Save = 4,
    Lib_Mode_Image_Reg = 10,
    Lib_Mode_Thumb_Reg = 11,
    Lib_Mode_Detail_Reg = 12,
    Lib_Mode_Clip_Export = 15,
    Lib_Mode_Clip_Import = 16,
};

class Form1 : public platform::Form {
public:
    Form1();

    platform::Frame Frame1{this};
    platform::Control_Array<platform::Image> pp{this, 0, 100};
    platform::Frame Frm_sum{this};
    platform::Control_Array<platform::Image> Img_sm{&Frm_sum, 1, 12};
    platform::PictureBox PicM{this};
    platform::Frame Frm_Data{this};
    platform::Image Image1{&Frm_Data};
    platform::Control_Array<platform::Label> Lbl{&Frm_Data, 1, 31};
    platform::Frame Frm_ボタン{this};
    platform::OptionButton Opt図面{&Frm_ボタン};
    platform::OptionButton Opt書類{&Frm_ボタン};
    platform::PictureBox Pic_m1{&Frm_ボタン};
    platform::PictureBox Pic_m2{&Frm_ボタン};
    platform::TextBox Txt_No{&Frm_ボタン};
    platform::Frame Frm_ボタン2{this};
    platform::PictureBox Pic_m3{&Frm_ボタン2};
    platform::TextBox Text2{&Frm_ボタン2};
    platform::Label info2{&Frm_ボタン2};
    platform::Image Img_画像読み込み説明{this};
    platform::CommonDialog CommonDialog1;

    // Window state.
    std::int16_t Size_Table_On = -1;
    std::int16_t Click_Mode = Lib_Mode_Open;
    std::int16_t Entry_No = 0;
    std::int16_t Swap_First = 0;
    std::int16_t Swap_Second = 0;
    std::string Entry_Path;
    float Preview_Factor = 0;   // paper factor of the last hover preview

    // Reads the drawing file at Entry_Path into layer 0 for the hover preview: its header into
    // a buffer of its own (records 51..81 into the size table), Cur_File from record 0 (the
    // drafting window's base frame shows the previous one). A file of a newer version is
    // refused with a message and nothing is read; a damaged one leaves layer 0 as it was.
    // False when nothing was read into layer 0.
    bool System_Load_MouseMove();

    // Shows the pictures of the page Page_Base (an image store: its one page).
    void ページ替え();
    // Leaves the library: unloads the window, shows the drafting window, reloads the working
    // backup and fits the view.
    void 終了();
    // Swaps the entries Swap_First and Swap_Second of the shelf, or of image store 1 or 2,
    // and redisplays their cells; a failed swap is undone and reported.
    void 書庫_入替え();
    void 画像1_入替え();
    void 画像2_入替え();
    // Writes the open drawing to the entry `path` as a version 5 drawing (its record 0 the path);
    // a failure keeps the old file and names the path in a message. The drawing keeps its name.
    void System_Save(const std::string& path);
    // Unloads the window without leaving through 終了 (the program is ending).
    void Close_Quietly();

    void Img_sm_MouseMove(int Index, int Button, int Shift, float X, float Y);
    void Img_sm_MouseDown(int Index, int Button, int Shift, float X, float Y);
    void Img_sm_MouseUp(int Index, int Button, int Shift, float X, float Y);
    void Opt図面_Click();
    void Opt書類_Click();
    void PicM_MouseDown(int Button, int Shift, float X, float Y);
    void pp_MouseDown(int Index, int Button, int Shift, float X, float Y);
    void pp_MouseMove(int Index, int Button, int Shift, float X, float Y);
    void Pic_m1_MouseDown(int Button, int Shift, float X, float Y);
    void Pic_m2_MouseDown(int Button, int Shift, float X, float Y);
    void Pic_m3_MouseDown(int Button, int Shift, float X, float Y);
    void Pic_m1_MouseUp(int Button, int Shift, float X, float Y);
    void Pic_m2_MouseUp(int Button, int Shift, float X, float Y);
    void Pic_m3_MouseUp(int Button, int Shift, float X, float Y);
    void Pic_m2_MouseMove(int Button, int Shift, float X, float Y);
    void Pic_m3_MouseMove(int Button, int Shift, float X, float Y);

protected:
    void Form_Load() override;
    void Form_Open() override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;

private:
    // Gives every control its member name (the screen map names the controls by it).
    void Name_Controls();
    void Show_Cell(int cell, const std::string& picture);
    void Entry_Swap_And_Show(bool page_test);
    void Picture_Dialog(bool shelf_bar);
    void Back_To_Drafting();
    bool leaving_ = false;
    int shown_base_ = -1;
    // The entry the hover last read (its file is read again only when the mouse enters
    // another cell, so a refusal shows once per cell entered).
    std::string hovered_file_;   // Page_Base of the page the cells show, -1 before the first tab
};

// The window, created (and loaded) on first use.
class Form1& Form1();
// Hides the drafting window and shows the library named by `folder` ("書庫\書庫1".."書庫\書庫10",
// "書庫1", "書庫\画像1\", "書庫\画像2\"), which goes into Cmd_Name. The drawing as it is
// now is kept (a temporary view, core/model/working_states.h): every way out of the library
// (its close, the back button, the program's close) gives it back, or the entry opened from it.
void Library_Show(const std::string& folder);
