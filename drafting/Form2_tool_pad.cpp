// The tool pad (Pic1 on small screens, Pic1_2 on large ones) and the archive panels: nine
// direction keys that put an angle into the angle box and six buttons that open the image
// stores, the size table, the single archive, the archive selector Pic15 and the history; the
// archive thumbnail Pic_書庫画 (save back over the library entry, show its detail picture as the
// underlay Img下絵, take a dropped picture as the thumbnail bitmap).
#include <array>
#include <string>
#include <vector>

#include "app/file_menu.h"
#include "app/file_ui.h"
#include "app/layout_table.h"
#include "app/modes.h"
#include "app/piece_placing.h"
#include "app/run_state.h"
#include "app/tool_state.h"
#include "core/basic/basic.h"
#include "core/basic/paths.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "drafting/Form2.h"
#include "drafting/pad_press.h"
#include "library/F履歴.h"
#include "library/Form1.h"
#include "platform/dialogs.h"
#include "render/line_render.h"
#include "render/view.h"

namespace {

constexpr int Pad_Columns = 3;
constexpr int Selector_Columns = 2;
constexpr int Pad_Frame_Colour = 0;
constexpr int Selector_Frame_Colour = 12;
constexpr float Selector_Left = 100;
constexpr int Lib_Number_Field = 50;
constexpr int Length_Field = 99;
constexpr float Thumbnail_Width = 50;   // units of the thumbnail's scale

// The angle each direction key writes into the angle box (cells 1..9).
constexpr std::array<const char*, 9> Key_Angles = {"135", "90", "45", "180", "", "0", "225", "270", "315"};

enum Pad_Cell_Number {
    Cell_Image_Store1 = 10, Cell_Image_Store2, Cell_Size_Table, Cell_Archive, Cell_Archives, Cell_History,
};

// The tooltips of cells 10..15.
constexpr std::array<const char*, 6> Pad_Tips = {
    "     < 画像保管庫１：画像(JPEG)を保管＆サムネイル表示 >     ",
    "     < 画像保管庫：画像(JPEG)を保管＆サムネイル表示 >     ",
    "     < サイズ表：寸法の記入と表示 >     ",
    "     < 画像・作図・仕様書の入出力管理　(1件x1,200ファイル) >     ",
    "     < 画像・作図・仕様書の入出力管理  (10件x1,200ファイル) >     ",
    "     < 履歴と復元 >     ",
};

int Pad_Cell_Number_At(float X, float Y, int columns) {
    const Pad_Cell cell = Pad_Cell_At(X, Y);
    return cell.column + 1 + columns * cell.row;
}

// The library entry's file: its folder under the program folder, then `part` + n + `ending`
// with n the entry number of header field 50.
std::string Entry_File(const std::string& part, const char* ending) {
    return Lib_Folder + part + File_Header[Lib_Number_Field] + ending;
}

}  // namespace

void Form2::Design_Tool_Pad() {
    // The thumbnail keeps what is painted on it, in pixels, and takes files dropped on it.
    Pic_書庫画.ScaleMode(platform::vbPixels);
    Pic_書庫画.AutoRedraw(true);
    Pic_書庫画.OLEDropMode(1);
}

void Form2::Wire_Tool_Pad() {
    for (platform::PictureBox* pad : {&Pic1, &Pic1_2}) {
        pad->MouseDown = [this, pad](int, int, float X, float Y) { Tool_Pad_Press(*pad, X, Y); };
        pad->MouseMove = [pad](int, int, float X, float Y) {
            const int cell = Pad_Cell_Number_At(X, Y, Pad_Columns);
            if (cell >= Cell_Image_Store1 && cell <= Cell_History) pad->ToolTipText(Pad_Tips[cell - Cell_Image_Store1]);
        };
        pad->MouseUp = [pad](int, int, float, float) { pad->Cls(); };
    }
    Pic15.MouseDown.Connect(this, &Form2::Pic15_MouseDown);
    Pic15.MouseUp.Connect(this, &Form2::Pic15_MouseUp);
    Pic_書庫画.MouseDown.Connect(this, &Form2::Pic_書庫画_MouseDown);
    Pic_書庫画.MouseMove.Connect(this, &Form2::Pic_書庫画_MouseMove);
    Pic_書庫画.MouseUp.Connect(this, &Form2::Pic_書庫画_MouseUp);
    Pic_書庫画.OLEDragDrop.Connect(this, &Form2::Pic_書庫画_OLEDragDrop);
    Img下絵.Click.Connect(this, &Form2::Img下絵_Click);
}

void Form2::Tool_Pad_Press(platform::PictureBox& pad, float X, float Y) {
    const int k = Pad_Cell_Number_At(X, Y, Pad_Columns);
    Pad_Press_Mark(pad, Pad_Cell_At(X, Y), Pad_Frame_Colour);
    Placing = 0;
    if (k >= 1 && k <= 9) {
        Input_Field = 2;
        Focus_Canvas2();
        Text2.Text(Key_Angles[k - 1]);
        return;
    }
    if (k < Cell_Image_Store1 || k > Cell_History) return;
    Sel_Count = 0;
    Cmd_Reset();
    Redraw_All();
    Cmd_Name = "測定グループ";
    Menu_State = "Menu出てません";
    // The picture library cells open the library named here, the last cell the history browser.
    switch (k) {
    case Cell_Image_Store1:
        Library_Show("書庫\\画像1\\");
        break;
    case Cell_Image_Store2:
        Library_Show("書庫\\画像2\\");
        break;
    case Cell_Size_Table: Size_Table_Show(); break;
    case Cell_Archive:
        Library_Show("書庫1");
        break;
    case Cell_Archives:
        if (basic::File_Exists("User\\brand.jpg")) {
            const platform::Picture brand = platform::LoadPicture("User\\brand.jpg");
            // An unreadable picture ends the press: the selector keeps its own picture and stays hidden.
            if (platform::Load_Failed()) return;
            Pic15.Picture(brand);
        }
        Frm_ブランド表.Left(Selector_Left);
        break;
    case Cell_History: History_Browser_Show(); break;
    default: break;
    }
}

void Form2::Size_Table_Show() {
    Info_Hilite();
    Tool_Mode = Mode_Idle;
    Len_Result = 0;
    Measure_Total = 0;
    Text_線長.Text("");
    Text_角度.Text("");
    Size_Table_Place();
    Text_線長.Text(File_Header[Length_Field]);
    Txt_No.Text(Prod_No);
    file_ui::Show_Spec_Fields();
}

void Form2::Pic15_MouseDown(int, int, float X, float Y) {
    Pad_Press_Mark(Pic15, Pad_Cell_At(X, Y), Selector_Frame_Colour);
}

void Form2::Pic15_MouseUp(int, int, float X, float Y) {
    const int k = Pad_Cell_Number_At(X, Y, Selector_Columns);
    Pic15.Cls();
    // The archive takes the canvas: a piece that follows the mouse ends unplaced, and says so.
    if (k >= 1 && k <= 10 && Piece_Waiting()) Piece_Drop();
    Placing = 0;
    info.Text("");
    if (k >= 1 && k <= 10) Cmd_Name = "書庫\\書庫" + std::to_string(k);
    Frm_ブランド表.Left(layout::Off_Screen);
    if (k >= 1 && k <= 10) Library_Show(Cmd_Name);
}

void Form2::Pic_書庫画_MouseDown(int Button, int, float, float) {
    Pic_書庫画.BorderStyle(1);
    if (Button == 1) {
        if (Lib_Slot > 0) {
            const std::string entry = file_ui::Doc_Kind() == "図面" ? Entry_File("\\図面\\", ".tca")
                                                                     : Entry_File("\\書類\\", ".jcc");
            file_ui::CommonDialog1().FileName(basic::Resolve_Path(entry).string());
        }
        Cmd_Name = "保存_New";
        File_Save();
        Redraw_All();
        Call_Botton_2();
        return;
    }
    const std::string detail = Entry_File("\\v", ".jpg");
    if (!basic::File_Exists(detail)) return;
    Img下絵.Picture(platform::LoadPicture(detail));
    Img下絵.Visible(true);
}

void Form2::Pic_書庫画_MouseMove(int, int, float, float) {
    Pic_書庫画.ToolTipText(Lib_Slot < 1 ? Cur_File : "  < 書庫No " + File_Header[Lib_Number_Field] + " >");
}

void Form2::Pic_書庫画_MouseUp(int, int, float, float) { Pic_書庫画.BorderStyle(0); }

void Form2::Pic_書庫画_OLEDragDrop(const std::vector<std::string>& files, int, int, float, float) {
    if (files.empty()) return;
    const platform::Picture dropped = platform::LoadPicture(files.front());
    if (platform::Load_Failed() || dropped.Empty()) return;
    Img_書庫画.Picture(dropped);
    const float aspect = static_cast<float>(dropped.Height_Pixels()) / static_cast<float>(dropped.Width_Pixels());
    Pic_書庫画.Picture(platform::Picture());
    Pic_書庫画.Cls();
    Pic_書庫画.PaintPicture(dropped, 0, 0, Thumbnail_Width, Thumbnail_Width * aspect);
    if (!basic::Folder_Exists("書庫1")) return;
    if (!platform::SavePicture(Pic_書庫画.Image(), basic::Resolve_Path("書庫1\\0.bmp").string())) return;
    platform::MsgBox("保存が完了しました。", platform::vbInformation, "Bmp 保存");
}

void Form2::Img下絵_Click() {
    Img下絵.Visible(false);
    Menu_Kind = 1;
    Menu_main();
}
