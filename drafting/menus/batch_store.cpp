// The batch menu's " 格納1" and " 格納2" rows: the selection into the parts storage box.
#include "drafting/menus/batch_store.h"

#include <algorithm>

#include "app/menus.h"
#include "app/messages.h"
#include "app/tool_state.h"
#include "app/undo_steps.h"
#include "commands/line_edit.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "drafting/Form2.h"
#include "app/startup.h"
#include "library/store_file.h"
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
    form.Frmk_Box.Visible(true);
    Store_Draw();
    Store_Mode = Store_Open_Mode;
}

void Entry_Write(bool remove) {
    Selection_BBox2();
    const int n = ++Store_Count;
    Store_Lines[n] = Sel_Count;
    for (int c = 1; c <= Sel_Count; ++c) {
        const int line = Sel_List[c];
        for (int s = 0; s < Store_Attr_Slots; ++s) Store_Attr[n][c][s] = Line_Attr[1][line][s];
        Store_Group[n][c] = Line_Group[1][line];
        Store_Text[n][c] = Line_Name[1][line];
        // A stored line holds at most Store_Point_Capacity points; longer lines are cut there
        // rather than written past the entry.
        const int points = std::min<int>(Line_Npts[1][line], Store_Point_Capacity);
        Store_Npts[n][c] = static_cast<std::int16_t>(points);
        for (int p = 0; p <= points; ++p) {
            Store_X[n][c][p] = Line_X[1][line][p] - Pt_X0;
            Store_Y[n][c][p] = Line_Y[1][line][p] - Pt_Y0;
        }
    }
    Store_Colour[n] = remove ? 15 : 7;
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
    Entry_Write(remove);
    Store_File_Write();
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
    // Storing into the collar box comes with the collar box's own window.
    Not_Ready_Notice(Menu_Text[33]);
}
