// The storage-box panels: the parts box Frmk_Box (grid PicK, six picture buttons, palette
// Pic_KCol, info box TextK_Info) and the collar box Frm_衿1 (grid Pic衿, button strip Pic_eri,
// palette E_色パレット, info boxes E_Info and E_info2). A click in a grid acts on the clicked
// entry by the box's mode; every change of a box is written to its file at once. Taking a
// figure out loads it into the piece buffer and leaves the placing to the canvas.
#include <array>
#include <functional>
#include <string>

#include "app/layout_table.h"
#include "app/modes.h"
#include "app/piece_placing.h"
#include "app/tool_state.h"
#include "commands/line_append.h"
#include "core/basic/basic.h"
#include "core/model/registers.h"
#include "drafting/Form2.h"
#include "drafting/layout.h"
#include "library/collar_box.h"
#include "library/parts_box.h"
#include "library/store_box.h"
#include "library/store_file.h"
#include "platform/dialogs.h"
#include "render/canvas.h"
#include "render/draw_state.h"
#include "render/view.h"

namespace {

using layout::Off_Screen;

// Store_Mode and Collar_Mode values: what a click on a filled cell does.
constexpr std::int16_t Box_Insert = 5, Box_Delete_Mode = 10, Box_Swap_Mode = 20, Box_Take_Out = 30,
                       Box_Comment = 40, Box_Colour = 50, Box_Idle = 0;
constexpr int Mark_Colour = 14;     // yellow: the chosen cell
constexpr int Unmark_Colour = 0;    // black
constexpr int Parts_Cells = 75;
constexpr int Button_Frame_Colour = 12;   // light red

// The colour each cell of a palette gives the drawing colour.
constexpr std::array<std::int16_t, 13> Parts_Palette = {9, 10, 11, 12, 13, 14, 15, 2, 3, 4, 5, 6, 8};
constexpr std::array<std::int16_t, 6> Collar_Palette = {10, 11, 15, 13, 14, 7};

constexpr std::string_view Comment_Command = "コメント";

void Black_Box(platform::TextBox& box) {
    box.BackColor(platform::RGB(0, 0, 0));
    box.ForeColor(platform::RGB(255, 255, 255));
}

void White_Box(platform::TextBox& box) {
    box.BackColor(Palette_Colour(15));
    box.ForeColor(Palette_Colour(0));
}

// The Yes/No question of a delete, with the pointer moved near the middle of the screen.
bool Delete_Confirmed(std::string_view question) {
    View_Reset_Cursor();
    return platform::MsgBox(question, platform::vbYesNo + platform::vbExclamation, "") == platform::vbYes;
}

// What a grid click needs of its box besides the tables: how a cell is framed, how the box is
// saved and redrawn, and the question before a delete.
struct Grid_Actions {
    platform::PictureBox& grid;
    void (*frame)(platform::PictureBox& grid, int k, int colour);
    std::function<void()> save;
    void (*draw)(platform::PictureBox& grid);
    std::string_view delete_question;
};

// The modes both grids share: insert the last entry at k, delete k after a Yes, swap through
// two clicks (Click_Step counts them, Store_Sel keeps the first), recolour k with Draw_Colour.
// False for the other modes. Reads and writes the box, Ref_Layer, Click_Step, Store_Sel.
template <class B>
bool Rearrange_Click(B box, int k, int mode, const Grid_Actions& act) {
    Ref_Layer = static_cast<std::int16_t>(k);
    switch (mode) {
    case Box_Insert: Box_Reorder(box, k); break;
    case Box_Delete_Mode:
        act.frame(act.grid, k, Mark_Colour);
        if (!Delete_Confirmed(act.delete_question)) {
            act.frame(act.grid, k, Unmark_Colour);
            return true;
        }
        Box_Delete(box, k);
        break;
    case Box_Swap_Mode:
        ++Click_Step;
        if (Click_Step == 1) {
            Store_Sel = static_cast<std::int16_t>(k);
            act.frame(act.grid, k, Mark_Colour);
            return true;
        }
        if (Click_Step != 2) return true;
        Box_Swap(box, Store_Sel, k);
        Click_Step = 0;
        break;
    case Box_Colour: box.Colour[k] = Draw_Colour; break;
    default: return false;
    }
    act.save();
    act.draw(act.grid);
    return true;
}

// The delete and swap buttons: pressed look, the running command reset, the info box black.
void Store_Button_Arm(class Form2& form, platform::Image& button, std::string_view guidance, std::int16_t mode) {
    button.BorderStyle(1);
    Cmd_Reset();
    Cmd_Name = "・・・";
    Black_Box(form.TextK_Info);
    form.info.Text(guidance);
    Store_Mode = mode;
}

}  // namespace

void Form2::Wire_Store_Panels() {
    PicK.MouseDown.Connect(this, &Form2::PicK_MouseDown);
    PicK.MouseMove.Connect(this, &Form2::PicK_MouseMove);
    Img_記号割込.MouseDown.Connect(this, &Form2::Img_記号割込_MouseDown);
    Img_本取り出し.MouseDown.Connect(this, &Form2::Img_本取り出し_MouseDown);
    Img_k表示.MouseDown.Connect(this, &Form2::Img_k表示_MouseDown);
    Img_コメント.MouseDown.Connect(this, &Form2::Img_コメント_MouseDown);
    Img_記号削除.MouseDown.Connect(this, &Form2::Img_記号削除_MouseDown);
    Img_記号入替.MouseDown.Connect(this, &Form2::Img_記号入替_MouseDown);
    Pic_KCol.MouseDown.Connect(this, &Form2::Pic_KCol_MouseDown);
    // The pressed buttons and the palette lose their border when the button is released.
    for (platform::Image* image : {&Img_記号割込, &Img_本取り出し, &Img_コメント, &Img_記号削除, &Img_記号入替})
        image->MouseUp = [image](int, int, float, float) { image->BorderStyle(0); };
    Pic_KCol.MouseUp = [this](int, int, float, float) { Pic_KCol.BorderStyle(0); };
    Img_記号割込.ToolTipText("  < 割り込み >  最後尾を指定位置へ配置します。　");
    Img_本取り出し.ToolTipText("  < 本取り出し > 　保管図形を残さずに取り出します。　");

    Pic_eri.MouseDown.Connect(this, &Form2::Pic_eri_MouseDown);
    Pic_eri.MouseUp.Connect(this, &Form2::Pic_eri_MouseUp);
    E_色パレット.MouseDown.Connect(this, &Form2::E_色パレット_MouseDown);
    E_色パレット.MouseUp.Connect(this, &Form2::E_色パレット_MouseUp);
    E_info2.MouseDown.Connect(this, &Form2::E_info2_MouseDown);
    Pic衿.MouseDown.Connect(this, &Form2::Pic衿_MouseDown);
    Pic衿.MouseMove.Connect(this, &Form2::Pic衿_MouseMove);
}

void Form2::System_E_Save() { Collar_File_Write_Behind(); }
void Form2::System_E_load() { Collar_File_Read(); }

// ---- the parts box ----

bool Form2::Store_Arm_Take_Out(int k, int lines, int mode) {
    if (!Layer_Room_Or_Refuse(1, lines)) return false;
    Store_Sel = static_cast<std::int16_t>(k);
    Drag_Count = 0;
    Sel_Count = static_cast<std::int16_t>(lines);
    if (mode == Mode_Symbol_Store_Place)
        Box_Load_Piece(Parts_Box(), k);
    else
        Box_Load_Piece(Collar_Box(), k);
    pic9.SetFocus();
    Cmd_Name = "Grup移動";
    Placing = -1;
    Piece_Placing_Start(static_cast<Tool_Mode_Id>(mode));
    return true;
}

void Form2::PicK_MouseDown(int, int, float X, float Y) {
    Menu_Panels_Hide();
    const int k = Store_Entry_At(X, Y);
    if (k < 1 || k > Store_Count) return;
    if (Rearrange_Click(Parts_Box(), k, Store_Mode,
                        {PicK, Store_Frame, &Store_File_Write_Behind, Store_Draw, "    選択された記号を削除します。"}))
        return;
    switch (Store_Mode) {
    case Box_Take_Out: {
        if (!Store_Arm_Take_Out(k, Store_Lines[k], Mode_Symbol_Store_Place)) break;
        Str_Slots[1] = "";
        const int r = (k - 1) / 25 + 1;
        Calc_X = static_cast<float>(k - 25 * (r - 1) - 1);
        Calc_Y = static_cast<float>(r - 1);
        for (int cell = 1; cell <= Parts_Cells; ++cell) Store_Frame(PicK, cell, Unmark_Colour);
        Store_Frame(PicK, k, Mark_Colour);
        break;
    }
    case Box_Comment:
        Box_Name(Parts_Box(), k, TextK_Info.Text());
        Store_File_Write_Behind();
        Cmd_Name = "";
        Black_Box(TextK_Info);
        info.Text("");
        break;
    default: break;
    }
}

void Form2::PicK_MouseMove(int, int, float X, float Y) {
    if (Cmd_Name == Comment_Command) return;
    const int k = Store_Entry_At(X, Y);
    const std::string name = k >= 1 && k <= Store_Count ? Store_Name[k] : std::string();
    TextK_Info.Text(name);
    PicK.ToolTipText(basic::Trim(name));
}

void Form2::Img_記号割込_MouseDown(int, int, float, float) {
    Img_記号割込.BorderStyle(1);
    Store_Mode = Box_Insert;
}

void Form2::Img_本取り出し_MouseDown(int, int, float, float) {
    Img_本取り出し.BorderStyle(1);
    Cmd_Name = "取り出し後に削除";
    Store_Mode = Box_Take_Out;
    Store_Take_Delete = -1;
}

void Form2::Img_k表示_MouseDown(int, int, float, float) { Frmk_Box.Visible(false); }

void Form2::Img_コメント_MouseDown(int, int, float, float) {
    Img_コメント.BorderStyle(1);
    Cmd_Reset();
    Cmd_Name = std::string(Comment_Command);
    White_Box(TextK_Info);
    TextK_Info.Text("");
    TextK_Info.SetFocus();
    info.Text("        < コメントを付ける >    コメントを入力の後、保管箱をクリックして下さい。");
    Store_Mode = Box_Comment;
}

void Form2::Img_記号削除_MouseDown(int, int, float, float) {
    Store_Button_Arm(*this, Img_記号削除, "        < 削除 >     保管箱を選択して下さい。", Box_Delete_Mode);
}

// The reset puts Click_Step to 0, so the next grid click always starts a new pair.
void Form2::Img_記号入替_MouseDown(int, int, float, float) {
    Store_Button_Arm(*this, Img_記号入替, "        < 入替え >     保管箱をクリックして場所を入替えます。", Box_Swap_Mode);
}


void Form2::Pic_KCol_MouseDown(int, int, float X, float) {
    Pic_KCol.BorderStyle(1);
    const int cell = static_cast<int>(basic::Int(X)) + 1;
    if (cell >= 1 && cell <= static_cast<int>(Parts_Palette.size()))
        Draw_Colour = Parts_Palette[static_cast<std::size_t>(cell - 1)];
    Store_Mode = Box_Colour;
    info.Text("     < 表示色を変更 >      保管箱をクリックして下さい。");
}

// ---- the collar box ----

void Form2::Pic_eri_MouseDown(int, int, float X, float) {
    const int button = static_cast<int>(basic::Int(X)) + 1;
    const int pen = Pic_eri.DrawWidth();
    Pic_eri.DrawWidth(2);
    Pic_eri.Line(static_cast<float>(button - 1) + 0.03f, 0.03f, static_cast<float>(button - 1) + 0.95f, 0.95f,
                 Palette_Colour(Button_Frame_Colour), platform::Box);
    Pic_eri.DrawWidth(pen);
    switch (button) {
    case 1:
        E_Info.Text("    < 取り出し >    後衿ぐり線をクリックしてください。");
        Tool_Mode = Mode_Collar_Take_Out;
        Collar_Mode = Box_Idle;
        break;
    case 2:
        E_Info.Text("     < 入れ替え >   対象とする二つの保管箱を選択して下さい。");
        Collar_Mode = Box_Swap_Mode;
        Click_Step = 0;
        break;
    case 3:
        E_Info.Text(" <割り込み> 最後尾と指定欄の図を入れ替えます。希望欄を選択して下さい。");
        Collar_Mode = Box_Insert;
        break;
    case 4:
        E_Info.Text("    < コメント >    コメントを入力の後に保管箱を選択してください。");
        White_Box(E_info2);
        E_info2.Text("");
        E_info2.SetFocus();
        Collar_Mode = Box_Comment;
        break;
    case 5:
        E_Info.Text("     < 削除 >   対象とする保管箱を選択して下さい。");
        Collar_Mode = Box_Delete_Mode;
        break;
    case 6:
        Frm_衿1.Left(Off_Screen);
        Cmd_Reset();
        Menu_main();
        break;
    default: break;
    }
}

// The red frame marks a button only while it is pressed.
void Form2::Pic_eri_MouseUp(int, int, float, float) { Pic_eri.Cls(); }

void Form2::E_色パレット_MouseDown(int, int, float X, float Y) {
    E_色パレット.BorderStyle(1);
    const int cell = static_cast<int>(basic::Int(X)) + 1 + (Y >= 1 ? 3 : 0);
    if (cell >= 1 && cell <= static_cast<int>(Collar_Palette.size()))
        Draw_Colour = Collar_Palette[static_cast<std::size_t>(cell - 1)];
    Collar_Mode = Box_Colour;
    E_Info.Text("     < 表示色を変更 >      対象とする欄をクリックして下さい。");
}

void Form2::E_色パレット_MouseUp(int, int, float, float) { E_色パレット.BorderStyle(0); }

void Form2::E_info2_MouseDown(int, int, float, float) { E_info2.Text(""); }

void Form2::Pic衿_MouseDown(int, int, float X, float Y) {
    const int k = Collar_Entry_At(X, Y);
    if (k < 1 || k > Collar_Count) return;
    Collar_Store_Draw(Pic衿);
    Collar_Frame(Pic衿, k, Mark_Colour);
    if (Rearrange_Click(Collar_Box(), k, Collar_Mode,
                        {Pic衿, Collar_Frame, [this] { System_E_Save(); }, Collar_Store_Draw, "    選択された衿を削除します。"}))
        return;
    switch (Collar_Mode) {
    case Box_Take_Out: Store_Arm_Take_Out(k, Collar_Lines[k], Mode_Collar_Store_Place); break;
    case Box_Comment:
        Box_Name(Collar_Box(), k, E_info2.Text());
        System_E_Save();
        E_info2.Text("");
        Cmd_Name = "";
        break;
    default: break;
    }
}

void Form2::Pic衿_MouseMove(int, int, float X, float Y) {
    if (Cmd_Name != Comment_Command) {
        const int n = Collar_Entry_At(X, Y);
        const std::string name = n >= 1 && n <= Collar_Count ? basic::Trim(Collar_Name[n]) : std::string();
        E_Info.Text("  <" + std::to_string(n) + ">  " + name + "  ");
    }
    Pic衿.ToolTipText(E_Info.Text());
}
