// The text panel Frm_text: the fourteen buttons of Pic11 (stamp modes, handle position and the
// upkeep of the registered texts), the registered-text list L3 and the size list L1. The panel
// only prepares a stamp (Cmd_Name, Stamp_Align, the text in Text3); the canvas places it in
// mode 9200. Every change of the list rewrites User\TextData at once.
#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "app/messages.h"
#include "app/run_state.h"
#include "app/tool_state.h"
#include "core/basic/basic.h"
#include "core/model/registers.h"
#include "drafting/Form2.h"
#include "drafting/pad_press.h"
#include "platform/dialogs.h"
#include "render/phrases.h"
#include "render/view.h"

namespace {

constexpr int Button_Columns = 7;
constexpr int Frame_Colour = 0;   // black
constexpr int Button_Rows = 2;
constexpr int First_Tip_Entry = 360;       // the tip of button b is guidance entry 360 + b
constexpr float Size_List_Height = 5900;   // twips

// The commands that take a list entry into Text3 for stamping.
constexpr std::array<std::string_view, 4> Stamp_Commands = {"スタンプ+傾斜", "text_回転", "スタンプ+磁石", "スタンプ"};
constexpr std::string_view Cmd_Insert = "登録文字の割り込み";
constexpr std::string_view Cmd_Swap = "登録文字の入替";
constexpr std::string_view Cmd_Delete = "登録文字の削除";

constexpr std::string_view Full_Message = "         最大登録数に達しました。";

constexpr std::array<std::string_view, 50> Factory_Texts = {
    "CB", "CF", "BNP", "FNP", "SNP", "BP", "衿 2枚", "表衿 1枚", "地衿 1枚", "地衿 2枚",
    "------------(前)", "前身頃", "左前身頃", "右前身頃", "前見返し", "左前見返し", "右前見返し",
    "前細腹", "左前細腹", "右前細腹", "前身裏地", "左前身裏地", "右前身裏地", "------------(後)",
    "後身頃", "左後身頃", "右後身頃", "後見返し", "左後見返し", "右後見返し", "後細腹", "左後細腹",
    "右後細腹", "後身裏地", "左後身裏地", "右後身裏地", "----------", "全面芯", "端打ちテープ",
    "平伸び止めテープ", "バイアステープ", "ハーフバイアステープ", "----------", "0.7  ロック片倒し",
    "1.0  片倒し", "1.0  ロック片倒し", "1.5  割り", "1.5  ロック割り", "4.0  ロック・ルイス",
    "----------",
};

// Button 1..14 of a position on the grid (7 x 2 units): the top row holds 1..7.
int Button_At(float X, float Y) {
    return static_cast<int>(basic::Int(X)) + 1 + (basic::Int(Y) == 1 ? Button_Columns : 0);
}

// The register counts: "           現在登録件数 = 12（残 488）".
std::string Count_And_Room() {
    return "           現在登録件数 =" + basic::Str(static_cast<int>(Phrase_Count)) + "（残" +
           basic::Str(Phrase_Capacity - Phrase_Count) + "）";
}

void Write_And_List() {
    TextData_List();
    TextData_Write();
}

}  // namespace

void Form2::Wire_Text_Panel() {
    Pic11.MouseDown.Connect(this, &Form2::Pic11_MouseDown);
    Pic11.MouseMove.Connect(this, &Form2::Pic11_MouseMove);
    Pic11.MouseUp.Connect(this, &Form2::Pic11_MouseUp);
    L3.MouseDown.Connect(this, &Form2::L3_MouseDown);
    L1.Click = [this] { L1_Click(); };
    Btn変更決定.Click = [this] { Btn変更決定_Click(); };
    Btn総替え.Click = [this] { Btn総替え_Click(); };
    Btn変更登録.Click = [this] { Btn変更登録_Click(); };
    // The panel covers the panel column: its own button puts it away, as a right click on the
    // canvas does.
    Com_text閉じる.Caption("閉じる");
    Com_text閉じる.Click = [this] { Botton_2(); };
}

void Form2::Disp_Box_Text() {
    Pic11.Cls();
    Pad_Press_Mark(Pic11, {static_cast<int>(Geo_X0), static_cast<int>(Geo_Y0)}, Frame_Colour);
}

void Form2::List_Scroll_To_New(platform::ListBox& list) {
    if (list.Vertical_Scroll_Bar()) list.TopIndex(list.NewIndex());
}

void Form2::Pic11_MouseDown(int, int, float X, float Y) {
    Geo_X0 = basic::Int(X);
    Geo_Y0 = basic::Int(Y);
    Disp_Box_Text();
    switch (Button_At(X, Y)) {
    case 1:
        Stamp_Align = 0;
        Cmd_Name = "text_回転";
        break;
    case 2:
        Stamp_Align = -1;
        Cmd_Name = "スタンプ+傾斜";
        Text_Panel_Refresh();
        break;
    case 3:
        Stamp_Align = -1;
        Cmd_Name = "スタンプ+磁石";
        Text_Panel_Refresh();
        break;
    case 4:
        Cmd_Name = "スタンプ";
        Text_Panel_Refresh();
        break;
    case 5: Stamp_Align = Stamp_Align == -1 ? 0 : -1; break;
    case 6:
        if (platform::MsgBox("     < 全テキストを削除します。よろしいですか？ >", platform::vbYesNo, "") != platform::vbYes)
            break;
        Phrase_Count = 0;
        Write_And_List();
        break;
    case 7:
        if (platform::MsgBox("     < 現在のテキストを削除して、出荷時の状態に戻します。 >",
                             platform::vbYesNo + platform::vbInformation, "     < 出荷時の状態に戻す >") != platform::vbYes)
            break;
        // Entries above the factory list keep their texts, outside the count.
        for (std::size_t k = 0; k < Factory_Texts.size(); ++k) Phrase_List[k + 1] = Phrase_Fit(Factory_Texts[k]);
        Phrase_Count = static_cast<std::int16_t>(Factory_Texts.size());
        Write_And_List();
        break;
    case 8:
        if (Phrase_List_Full()) {
            // the guidance box already says the list is full
        } else if (Text3.Text().empty()) {
            info.Text("       < 最後尾へ登録 >    文章を入力の後に当ボタンを押して下さい。");
        } else {
            Phrase_Append(Text3.Text());
            Text3.Text("");
            info.Text("       最後尾へ登録しました。");
            Lbl_txt.Caption(Count_And_Room());
            List_Scroll_To_New(L3);
        }
        Text3.SetFocus();
        break;
    case 9:
        if (Phrase_Count > Phrase_Capacity - 1) {
            info.Text("         最大登録件数に達しました。");
            break;
        }
        Cmd_Name = Cmd_Insert;
        info.Text("       < 割り込み登録 >    リスト内の文字列をクリックして下さい。");
        break;
    case 10:
        // A count left by a canvas tool would make the first list click the second one.
        Click_Step = 0;
        Cmd_Name = Cmd_Swap;
        info.Text("       < 入れ替え >    リスト内の文字列、二ヶ所をクリックして下さい。");
        break;
    case 11:
        Cmd_Name = Cmd_Delete;
        info.Text("       < 削除 >    リスト内の文字列をクリックして下さい。");
        break;
    case 12: Phrase_Edit(); break;
    case 13: TextData_Export(); break;
    case 14: TextData_Import(); break;
    default: break;
    }
}

void Form2::Pic11_MouseMove(int, int, float X, float Y) {
    const int button = Button_At(X, Y);
    if (button >= 1 && button <= Button_Columns * Button_Rows) Pic11.ToolTipText(Msg_Table[First_Tip_Entry + button]);
}

// The release cell is numbered with 5 for the bottom row: 5 is the handle button, whose state
// the highlight keeps showing; 6 and 10 (delete all, register, edit) leave no highlight.
void Form2::Pic11_MouseUp(int, int, float X, float Y) {
    const int cell = static_cast<int>(basic::Int(X)) + 1 + (basic::Int(Y) == 1 ? 5 : 0);
    if (cell == 5) {
        Geo_X0 = basic::Int(X);
        Geo_Y0 = basic::Int(Y);
        Disp_Box_Text();
    } else if (cell == 6 || cell == 10) {
        Pic11.Cls();
    }
}

// Buttons 2..4: the panel back in view, the stamp box forgotten, the count shown.
void Form2::Text_Panel_Refresh() {
    Frm_text.Left(0);
    Box_X1 = Box_X2 = Box_X3 = Box_X4 = 0;
    Box_Y1 = Box_Y2 = Box_Y3 = Box_Y4 = 0;
    Lbl_txt.Caption("  < 現在登録件数 =" + basic::Str(static_cast<int>(Phrase_Count)) + " >");
}

bool Form2::Phrase_List_Full() {
    if (Phrase_Count <= Phrase_Capacity - 1) return false;
    info.Text(Full_Message);
    return true;
}

void Form2::Phrase_Append(const std::string& text) {
    ++Phrase_Count;
    Phrase_List[Phrase_Count] = Phrase_Fit(text);
    TextData_Write();
    L3.AddItem(basic::RTrim(Phrase_List[Phrase_Count]));
}

// Button 12: the chosen entry takes the text of Text3; afterwards a list click takes an entry
// into Text3 again, to be edited there.
void Form2::Phrase_Edit() {
    Cmd_Name = "登録文の変更";
    info.Text("   < 登録文の変更 >");
    const int p = L3.ListIndex();
    if (p >= 0) {
        Phrase_List[p + 1] = Phrase_Fit(Text3.Text());
        L3.RemoveItem(p);
        L3.AddItem(basic::RTrim(Text3.Text()), p);
        TextData_Write();
        Text3.Text("");
        info.Text("       登録文を変更しました。");
    }
    Stamp_Align = -1;
    Cmd_Name = "スタンプ+傾斜";
}

void Form2::L3_MouseDown(int, int, float, float) {
    if (!L3.Text().empty()) {
        const int p = L3.ListIndex();
        if (Cmd_Name == Cmd_Swap) Phrase_Swap_Click(p);
        if (Phrase_Count < Phrase_Capacity) {
            if (std::find(Stamp_Commands.begin(), Stamp_Commands.end(), Cmd_Name) != Stamp_Commands.end()) {
                Text3.Text(L3.Text());
                info.Text(Cmd_Name);
            } else if (Cmd_Name == Cmd_Insert && !Text3.Text().empty()) {
                Phrase_Insert(p);
            }
        }
        if (Phrase_Count > 0 && Cmd_Name == Cmd_Delete) Phrase_Delete(p);
    }
    Text3.SetFocus();
}

// The first click remembers its entry, the second exchanges the two.
void Form2::Phrase_Swap_Click(int position) {
    ++Click_Step;
    if (Click_Step == 1) {
        Swap_First_Position = position;
        Swap_First_Text = Phrase_List[position + 1];
    }
    if (Click_Step != 2) return;
    const int first = Swap_First_Position;
    Phrase_List[first + 1] = Phrase_List[position + 1];
    Phrase_List[position + 1] = Swap_First_Text;
    for (int p : {first, position}) {
        L3.RemoveItem(p);
        L3.AddItem(basic::RTrim(Phrase_List[p + 1]), p);
    }
    TextData_Write();
    Text3.Text("");
    Click_Step = 0;
}

// Text3 goes in above the clicked entry; the list item shows it as typed.
void Form2::Phrase_Insert(int position) {
    const std::string text = Text3.Text();
    L3.AddItem(text, position);
    ++Phrase_Count;
    for (int k = Phrase_Count; k > position + 1; --k) Phrase_List[k] = Phrase_List[k - 1];
    Phrase_List[position + 1] = Phrase_Fit(text);
    TextData_Write();
    Text3.Text("");
    info.Text("指定文字列の上段へ登録しました。");
}

void Form2::Phrase_Delete(int position) {
    L3.RemoveItem(position);
    Text3.Text("");
    for (int k = position + 1; k < Phrase_Count; ++k) Phrase_List[k] = Phrase_List[k + 1];
    --Phrase_Count;
    TextData_Write();
}

void Form2::L1_Click() {
    Text4.Text(L1.Text());
    Text5.Text(L1.Text());
    Focus_Canvas();
    L1.Height(Size_List_Height);
}

void Form2::Text_Size_Apply() {
    Text5.Text(L1.Text());
    Text3.SetFocus();
    pic9.FontSize(basic::Val_Single(Text5.Text()) * Text_Size_Scale);
}
