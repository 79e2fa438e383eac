// The template library's page of the automatic tool panel: the page menu, the slot menu with
// its three modes (browse, take out, save), adopt, back, the page swap, the store and the
// exchange text file.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/drawing_replace.h"
#include "app/file_menu.h"
#include "app/file_ui.h"
#include "app/messages.h"
#include "app/save_dialogs.h"
#include "app/tool_state.h"
#include "app/undo_steps.h"
#include "core/basic/basic.h"
#include "core/basic/paths.h"
#include "core/basic/shared_state.h"
#include "core/files/backup_file.h"
#include "core/files/damaged_file.h"
#include "core/files/file_paths.h"
#include "core/model/box_number.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "core/model/working_states.h"
#include "drafting/Form2.h"
#include "generators/autopanel/Form袖.h"
#include "generators/autopanel/autopanel_pictures.h"
#include "generators/autopanel/template_library.h"
#include "generators/autopanel/template_store.h"
#include "render/view.h"

namespace {

constexpr int Guidance_Entry = 215;

bool Program_File_Exists(const std::string& path) {
    Path_Query = path;
    Path_Exists();
    return Path_Found != 0;
}

// Loads a picture into the box; a file that is missing or does not load leaves the picture
// shown before.
void Load_If_Readable(platform::PictureBox& box, const std::string& path) {
    if (!Program_File_Exists(path)) return;
    const platform::Picture picture = platform::LoadPicture(path);
    if (platform::Load_Failed()) return;
    box.Picture(picture);
}

int Info_Box(const std::string& text) {
    return platform::MsgBox(text, platform::vbInformation + platform::vbCancelTryContinue, "");
}

void Prepare_Text_Dialog(platform::CommonDialog& dialog) {
    dialog.Filter(save_dialogs::Sleeve_Templates);
    dialog.MaxFileSize(256);
    dialog.Flags(platform::cdlOFNHideReadOnly);
    dialog.FileName("AUTO_Export");
}

}  // namespace

namespace {
// The first slot, in store order, that the store read at the panel's opening could not give
// (a damaged store: this slot and every later one were not read); none when it read whole.
// The slots of a damaged store that could not be read, in store order.
std::vector<int> unread_slots;
const basic::Shared_State_Reset unread_reset{[] { unread_slots.clear(); }};

bool Slot_Unread(int page, int slot) {
    return std::find(unread_slots.begin(), unread_slots.end(), page * Template_Last_Slot + slot - 1) != unread_slots.end();
}

// Says that a slot of a damaged store could not be read and where the store is kept.
void Tell_Unread_Slot() {
    const std::string file = basic::Resolve_Path(Template_Store_File).string();
    platform::MsgBox(file + "\n\nテンプレートの保管ファイルが壊れているため、この項目を読み込めませんでした。\n元のファイルは " +
                         Damaged_File_Aside_Name(Template_Store_File) + " として残します。",
                     platform::vbExclamation, "読込エラー");
}
}  // namespace

int Template_Cell(float x, float y) {
    return static_cast<int>(basic::Int(x)) + 4 * static_cast<int>(basic::Int(y)) + 1;
}

void Form袖::Template_Open() {
    const std::string menu(Template_Pages_Picture);
    if (Program_File_Exists(menu)) Pic_AutoMenu.Picture(platform::LoadPicture(menu));
    if (Templates().Slot(0, 1).Lines == 0 && Program_File_Exists(Template_Store_File)) System_T_Load();
}

void Form袖::Pic_AutoMenu_MouseDown(int, int, float X, float Y) {
    const int c = static_cast<int>(basic::Int(X)), r = static_cast<int>(basic::Int(Y));
    const int n = Template_Cell(X, Y);
    if (n < 1 || n > Template_Last_Slot || c < 0 || c > 3) return;
    Pic_AutoMenu.DrawWidth(2);
    Pic_AutoMenu.Line(c, r, c + 1, r + 1, platform::QBColor(14), platform::Box);
    Template_Page = static_cast<std::int16_t>(n - 1);
    Tool_Name = std::to_string(n);
    Pic_AutoMenu.Visible(false);
    Form2().info.Text(Msg_Table[Guidance_Entry]);
    Rubber_On = 0;
    Load_If_Readable(Pic_SubMenu, "temp\\template\\" + std::to_string(n) + ".jpg");
}

void Form袖::Pic_SubMenu_MouseDown(int, int, float X, float Y) {
    const int c = static_cast<int>(basic::Int(X));
    const int s = Template_Cell(X, Y);
    if (s < 1 || s > Template_Last_Slot || c < 0 || c > 3) return;
    const int p = Template_Page;
    if (Cmd_Name != "保存") {
        if (Opt取出し.Value()) Cmd_Name = "取り出し";
        if (Opt閲覧.Value()) Cmd_Name = "閲覧";
    }
    Template_Slot& slot = Templates().Slot(p, s);
    // The first preview keeps the drawing and the user's selection (its end gives both back);
    // the next ones replace only the preview. The drafting canvas's pan and zoom only look at the
    // preview, 確定 adopts it and 戻る goes back to the pages beside it: they leave it shown. Any
    // other input (another slot, 保存, the options) ends it first, so that a store keeps the
    // user's drawing.
    if (Cmd_Name == "閲覧" && slot.Lines != 0 && !Working_State_Standing(Template_View)) {
        Working_State_Open(Template_View, [] { ::Form袖().Template_Preview_End(); }, View_Kind::In_Tables,
                            {{&Form2().pic9, Input_Middle_Press | Input_Wheel},
                             {&Com_Temp確定, Input_Left_Press | Input_Key},
                             {&Com_Temp戻る, Input_Left_Press | Input_Key}});
    }
    Sel_Count = 0;
    if (slot.Lines == 0 && Slot_Unread(p, s) && Cmd_Name != "保存") {
        Tell_Unread_Slot();
    } else if (slot.Lines == 0) {
        Info_Box("     この項目はまだ作成されていません。 ");
    } else if (Cmd_Name == "閲覧") {
        Template_Preview_Page = static_cast<std::int16_t>(p);
        Template_Preview_Slot = static_cast<std::int16_t>(s);
        Slot_To_Drawing(slot);
        Zoom_All();
    } else if (Cmd_Name == "取り出し") {
        Slot_To_Piece(slot);
        Gen_Piece_Count = slot.Lines;
        PackとOUT処理(Piece_Origin::Drawn);
        return;  // the hand-over closed the panel
    }
    if (Cmd_Name == "保存") {
        if (!Slot_From_Drawing(slot)) {
            Info_Box("     作図領域の線が 1100本 を超えるため保存できません。 ");
        } else if (System_T_Save()) {
            Info_Box("     作図領域のデータをNo." + basic::Str(s) + " へ保存しました。");
        } else {
            Info_Box("     作図領域のデータをNo. " + std::to_string(s) + " へ保存できませんでした。");
        }
        Cmd_Name = "閲覧";
    }
}

void Form袖::Com_保存_Click() {
    const int answer = platform::MsgBox(
        "     画面の作図データを保存します。表の中から保存を希望する項目をクリックしてください。    ",
        platform::vbInformation + platform::vbYesNo, "");
    if (answer == platform::vbYes) Cmd_Name = "保存";
}

void Form袖::Com_Temp戻る_Click() {
    Pic_AutoMenu.Visible(true);
    Form2().info.Text(Msg_Table[Guidance_Entry]);
    Cmd_Name = "閲覧";
}

void Form袖::Com_Temp確定_Click() {
    // With no preview on screen there is nothing to adopt: the panel only closes, which brings
    // back the drawing of the opening.
    if (Template_Preview_Slot == 0) {
        Cmd_Name = "閲覧";
        終了();
        return;
    }
    const Template_Slot& slot = Templates().Slot(Template_Preview_Page, Template_Preview_Slot);
    Cmd_Name = "確定";
    Template_Preview_End();
    // The drawing is replaced by the template: nothing of it is selected. It is replaced as every
    // road replaces it (the question about unsaved work, asked of the drawing the preview gave
    // back), and the template is no file: the drawing keeps its name but no own file, so a save
    // asks before it replaces one.
    Selection_Drop();
    Drawing_Replace(Replace_Road::Template, [&slot](std::string&) {
        Cmd_Name = "確定";   // again after a save the question made
        Undo_Push();
        Slot_To_Drawing(slot);
        return true;
    }, true);
    Zoom_All();
    終了();
}

void Form袖::Template_Preview_End() {
    // The tables exactly as the preview found them, the name and the header with them: the
    // registry's keep, whether the registry ends the preview or the panel's own road does.
    const Drawing_Kept* kept = Working_State_Kept(Template_View);
    const bool shown = kept && kept->Restore();
    Working_State_Closed(Template_View);
    Template_Preview_Slot = 0;
    if (shown) {
        Backup_Show();
        Zoom_All();
    }
}

// The two pages by their numbers, read as every box is: a number that names no page is refused
// by the box's name, and nothing is swapped.
void Form袖::Com入替え実行_Click() {
    constexpr Box_Range pages{0, Template_Last_Page};
    const float first = Box_Value(Text入替え1, pages), second = Box_Value(Text入替え2, pages);
    Templates().Swap_Pages(static_cast<int>(std::nearbyint(first)), static_cast<int>(std::nearbyint(second)));
}

bool Form袖::System_T_Save() {
    Layer_Count = 1;
    if (!basic::Folder_Exists("temp\\template")) basic::Folder_Create("temp\\template");
    if (!Damaged_File_Keep_Aside(Template_Store_File)) return false;
    return basic::Write_File_Atomic(Template_Store_File, Template_Store_Bytes(Templates()));
}

void Form袖::System_T_Load() {
    Layer_Count = 1;
    std::string bytes;
    unread_slots.clear();
    // The next save replaces the store with the slots read: a damaged one is kept aside at once.
    if (basic::Read_File(Template_Store_File, bytes) && !Template_Store_Read(bytes, Templates(), &unread_slots) &&
        !bytes.empty()) {
        Damaged_File_Mark(Template_Store_File);
        const std::string file = basic::Resolve_Path(Template_Store_File).string();
        platform::MsgBox(file + "\n\nテンプレートの保管ファイルが壊れていたため、読めた項目と線だけを読み込みました。" +
                             (unread_slots.empty() ? std::string() : "読めなかった項目 " + std::to_string(unread_slots.size()) + " 件は空のままです。") +
                             "\n元のファイルは " + Damaged_File_Aside_Name(Template_Store_File) + " として残します。",
                         platform::vbExclamation, "読込エラー");
        // Told after the damage: a copy that cannot be made says so itself, and the store is then
        // not rewritten (System_T_Save).
        Damaged_File_Keep_Aside(Template_Store_File);
    } else {
        unread_slots.clear();
    }
}

void Form袖::Com_Export_Click() {
    auto& dialog = file_ui::CommonDialog1();
    Prepare_Text_Dialog(dialog);
    if (!dialog.ShowSave()) return;
    const std::string path = dialog.FileName();
    if (path.empty()) return;
    if (!basic::Write_File_Atomic(path, Template_Text_Bytes(Templates())))
        platform::MsgBox("     " + path + " へ書き出せませんでした。 ", platform::vbOKOnly, "");
}

void Form袖::Com_InPort_Click() {
    auto& dialog = file_ui::CommonDialog1();
    Prepare_Text_Dialog(dialog);
    if (!dialog.ShowOpen()) return;
    const std::string path = dialog.FileName();
    if (path.empty()) return;
    std::string text;
    if (basic::Read_File(path, text) && !Template_Text_Read(text, Templates()))
        platform::MsgBox(path + "\n\nこのファイルは壊れていたため、読めた項目と線だけを読み込みました。", platform::vbExclamation,
                         "読込エラー");
}
