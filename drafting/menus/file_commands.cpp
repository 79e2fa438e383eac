// The drawing-level commands shared by the drawn file menu and the system menu.
#include "drafting/menus/file_commands.h"

#include <string>

#include "app/F_設定.h"
#include "app/drawing_replace.h"
#include "app/file_menu.h"
#include "app/file_ui.h"
#include "app/layout_screen.h"
#include "app/messages.h"
#include "app/options.h"
#include "app/run_state.h"
#include "app/tool_state.h"
#include "app/undo_steps.h"
#include "core/basic/paths.h"
#include "core/files/file_paths.h"
#include "core/files/history_file.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "core/model/working_states.h"
#include "drafting/Form2.h"
#include "drafting/layout.h"
#include "platform/dialogs.h"
#include "platform/picture.h"
#include "platform/system.h"
#include "render/canvas.h"
#include "render/line_render.h"
#include "render/view.h"

namespace {

constexpr float Settings_OffX = 15000;
constexpr float Settings_OffY = 195000;
constexpr const char* New_Drawing_Name = "新規作成";
// The thumbnail of library slot 0, shown after a new or opened drawing when it exists.
constexpr const char* Empty_Slot_Thumbnail = "書庫\\書庫1\\t0.jpg";

void Show_Empty_Slot_Thumbnail() {
    Path_Query = (basic::App_Dir() / Empty_Slot_Thumbnail).string();
    Path_Exists();
    if (Path_Found == 0) return;
    Form2().Pic_書庫画.Picture(platform::LoadPicture(basic::Resolve_Path(Path_Query).string()));
}

// True when a line point of the layers in use lies right of the paper frame's right side or
// above its top side (the second points of outline items 2 and 1 of layer 1).
bool Lines_Beyond_Frame() {
    const float right = Item_X[1][2][2];
    const float top = Item_Y[1][1][2];
    for (int layer = 1; layer <= Layer_Count && layer < Layer_Capacity; ++layer)
        for (int line = 1; line <= Line_Count[layer]; ++line)
            for (int p = 1; p <= Line_Npts[layer][line]; ++p)
                if (Line_X[layer][line][p] > right || Line_Y[layer][line][p] > top) return true;
    return false;
}

}  // namespace

void Pointer_To(float a, float b) {
    Geo_X0 = a * static_cast<float>(Screen_W);
    Geo_Y0 = b * static_cast<float>(Screen_H);
    Cursor_To_Canvas();
}

void Menu_Settings(Menu_Source source) {
    class Form2& form = Form2();
    form.pic9.Cls();
    View_Scale = Real_Scale;
    View_OffX = Settings_OffX;
    View_OffY = Settings_OffY;
    F_設定().Show(platform::vbModeless);
    if (source == Menu_Source::File_Menu) Redraw_All();
    form.Enabled(false);
}

void Menu_New_Drawing(Menu_Source source) {
    class Form2& form = Form2();
    const bool snapshots = source == Menu_Source::File_Menu;
    View_Reset_Cursor();
    if (source == Menu_Source::System_Menu) form.pic9.Picture(platform::Picture());
    const bool made = Drawing_Replace(Replace_Road::New_Drawing, [&](std::string& source_name) {
        Msg_Text = "新規図面を作成します。";
        if (platform::MsgBox(Msg_Text, platform::vbYesNo + platform::vbInformation, "     新規図面作成") != platform::vbYes)
            return false;
        // A preview on screen ends first: its window's close would bring back the old drawing.
        Working_States_End();
        Modified = 0;
        form.pic9.Picture(platform::Picture());
        if (snapshots) Undo_Push();
        New_Drawing_Reset();
        Lib_Slot = 0;
        Zoom_All_Plain();
        Extents_Fit_Check();
        View_History_Reset();
        Show_Empty_Slot_Thumbnail();
        form.Txt_No.Text("");
        form.Lbl_書庫No表示.Caption("");
        File_Header[2].clear();
        Prod_No.clear();
        for (int i = 50; i <= 81; ++i) File_Header[i].clear();
        for (int i = 1; i <= 31; ++i) form.txt(i).Text("");
        source_name = New_Drawing_Name;
        return true;
    });
    if (made && snapshots) {
        Undo_Push();
        // The snapshot writes the backup, which marks the drawing as changed.
        Modified = 0;
    }
    Menu_Kind = 1;
    form.Menu_main();
}

void Menu_Open_Drawing(Menu_Source source) {
    Working_States_End();
    class Form2& form = Form2();
    const bool snapshots = source == Menu_Source::File_Menu;
    // A cancelled or failed open must not pass the drawing off as saved.
    std::int16_t modified_before = Modified;
    const bool opened = File_Open_Dialog([&] {
        Pointer_To(0.5f, 0.5f);
        modified_before = Modified;
        if (snapshots) Undo_Push();
    });
    // The step's backup marks the drawing as changed; an opened drawing keeps the mark its open gave.
    const std::int16_t named = Modified;
    if (snapshots) Undo_Push();
    form.Frm突合せ.Visible(false);
    Lib_Slot = 0;
    form.Lbl_書庫No表示.Caption("");
    Show_Empty_Slot_Thumbnail();
    if (Lines_Beyond_Frame())
        Zoom_All();
    else
        Zoom_All_Plain();
    Call_Botton_2();
    View_History_Reset();
    Modified = opened ? named : modified_before;
}

void Menu_Save(std::string_view cmd_name) {
    Pointer_To(0.3f, 0.25f);
    Cmd_Name = cmd_name;
    if (cmd_name == "保存_New") Mode_Name = "通常保存";
    // Cur_File stays the file the drawing came from: the save proposes it, folder and suffix.
    File_Save();
    Redraw_All();
    Call_Botton_2();
}

void Menu_Import_Drawing() {
    Pointer_To(0.3f, 0.25f);
    Mode_Name = "他図取り込み";
    Cmd_Name = "ダイアログを表示して他図取り込み";
    Form2().info.Text(Msg_Table[197]);
    Str_Slots[0] = Cur_File;
    Import_Other_Drawing();
    Form2().info.Text(Msg_Table[198]);
}

void Menu_Help() { platform::Open_URL(Help_Address); }

void Menu_DXF_Palette() { Lower_Block_Palette_Show(Form2().Pic_DXF); }

void Hand_Over(std::string_view code, std::string_view program) {
    if (!code.empty() && File_Header[99] == code) Template_Save();
    const std::string path = basic::Resolve_Path(program).string();
    if (!platform::Start_Program(path)) {
        platform::MsgBox("「" + std::string(program) + "」を起動できません。",
                         platform::vbExclamation, "起動エラー");
        return;
    }
    Form2().SetFocus();
    Quit_Program();
}
