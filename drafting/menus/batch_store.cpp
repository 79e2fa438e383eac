// The batch menu's " 格納1", " 格納2" and " 衿登録" rows: the selection into the storage boxes.
#include "drafting/menus/batch_store.h"

#include "app/menus.h"
#include "app/messages.h"
#include "app/run_state.h"
#include "app/tool_state.h"
#include "app/undo_steps.h"
#include "commands/line_edit.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "drafting/Form2.h"
#include "library/collar_box.h"
#include "library/parts_box.h"
#include "library/store_box.h"
#include "platform/dialogs.h"
#include "render/canvas.h"
#include "render/line_render.h"
#include "render/view.h"

namespace {

constexpr int Store_Open_Mode = 30;  // the next click in the box takes an entry out

// The warning box of a refused store; its three buttons all lead on the same way.
void Warn(const std::string& message) {
    View_Reset_Cursor();
    platform::MsgBox(message, platform::vbCancelTryContinue + platform::vbExclamation, "");
}

void Refuse(const std::string& message) {
    Warn(message);
    Sel_Count = 0;
    Redraw_All();
}

// The box moves to x = 0 and is shown: a box hidden from the toolbar would otherwise take
// the lines out of sight with no sign of where they went.
void Box_Into_View(class Form2& form) {
    form.Frmk_Box.Left(0);
    form.Storage_Box_Show();
    Store_Draw(form.PicK);
    Store_Mode = Store_Open_Mode;
}

}  // namespace

void Batch_Store(bool remove) {
    class Form2& form = Form2();
    Cmd_Name = remove ? "格納2" : "格納1";
    form.info.Text("");
    form.Text1.Text("");
    if (Store_Count >= Store_Entry_Capacity) {
        Refuse(Msg_Table[230]);
        Box_Into_View(form);
        return;
    }
    if (Sel_Count > Store_Line_Capacity) {
        Refuse(Msg_Table[231]);
        return;
    }
    // A figure that could not be written to k.txt is not stored, and the lines stay.
    if (!Box_Store_Selection(Parts_Box(), remove ? 15 : 7, &Store_File_Write)) {
        Refuse(Msg_Text);
        return;
    }
    if (remove) {
        Undo_Push();
        Sel_Delete();
        Undo_Push();
    } else {
        Disp_Sel();
    }
    Sel_Count = 0;
    form.TextK_Info.BackColor(platform::RGB(0, 0, 0));
    form.TextK_Info.ForeColor(platform::RGB(255, 255, 255));
    Box_Into_View(form);
    Menu_Kind = 1;
    form.Menu_main();
    Cmd_Reset();
    Menu_State = "Menu出てます";
    // The new count stays in the guidance box: the main menu and the reset above clear it.
    form.info.Text(std::to_string(Store_Count));
}

void Batch_Collar_Store() {
    if (Collar_Count >= Collar_Entry_Capacity) {
        Warn(Msg_Table[230]);
        return;
    }
    if (Sel_Count > Collar_Line_Capacity) {
        Warn("線数が" + std::to_string(Collar_Line_Capacity) + "を超える図形は登録できません。");
        return;
    }
    class Form2& form = Form2();
    if (!Collar_Store_Add()) {
        Warn(Msg_Text);
        return;
    }
    form.Frm_衿1.Left(0);
    Collar_Store_Draw(form.Pic衿);
    Disp_Sel();
    Sel_Count = 0;
    Menu_State = "Menu出てます";
}
