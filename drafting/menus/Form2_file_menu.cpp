// The drawn file menu PicMenu2: the drawing-level operations. A click hides the drawn menus
// and runs its row; the running command is left alone (rows that end it say so), and file
// rows do not count towards the automatic history copy.
#include <string>

#include "app/drawing_replace.h"
#include "app/file_menu.h"
#include "app/menus.h"
#include "app/options.h"
#include "app/tool_state.h"
#include "app/undo_steps.h"
#include "core/basic/paths.h"
#include "core/files/backup_file.h"
#include "app/messages.h"
#include "app/modes.h"
#include "app/run_state.h"
#include "drafting/Form2.h"
#include "drafting/layout.h"
#include "generators/autopanel/g.h"
#include "output/out_line.h"
#include "render/line_render.h"
#include "drafting/menus/drawn_menus.h"
#include "drafting/menus/file_commands.h"
#include "dxf/FormDXF_Out.h"
#include "library/F日時.h"
#include "render/view.h"

namespace {

// " 仕 様 書": the specification-sheet drawing parked in backup slot "BackUp4". The drawing
// on screen is kept in the undo ring first; without a parked sheet nothing changes.
void Spec_Sheet_Load() {
    if (!basic::File_Exists(Backup_Path("BackUp4"))) {
        Form2().info.Text("        < 仕 様 書 >    保管された仕様書がありません。");
        return;
    }
    Drawing_Replace(Replace_Road::Spec_Sheet, [](std::string& source) {
        Undo_Push();
        Doc_Kind = "仕様書";
        Backup_Name = "BackUp4";
        const bool read = Backup_Load() != Backup_Status::Damaged;
        source = Cur_File;
        return read;
    });
    Zoom_All();
}

// " 印　　刷": the print range is taken by two canvas clicks; placed logos are removed.
void Print_Range_Start() {
    Form2().info.Text(Msg_Table[183]);
    Tool_Mode = Mode_Print_Layout;
    Logo_Count = 0;
    Redraw_All();
}

struct File_Menu_Row {
    int row;
    void (*action)();
};

// Rows 1, 12, 16 and 24 (blank and separators) do nothing.
const File_Menu_Row File_Rows[] = {
    {2, &Menu_Help},
    {3, [] { Menu_Settings(Menu_Source::File_Menu); }},
    {4, [] { Menu_New_Drawing(Menu_Source::File_Menu); }},
    {5, [] { Menu_Open_Drawing(Menu_Source::File_Menu); }},
    {6, [] { Dated_Browser_Show("開くⅡ"); }},
    {7, [] { Menu_Save("保存_New"); }},
    {8, [] {
         // The browser opens to save the drawing under the date name.
         Mode_Name = "日時で保管";
         Dated_Browser_Show("保存_New");
     }},
    {9, [] { Dated_Browser_Show("上書き履歴"); }},
    {10, &Print_Range_Start},
    {11, &Menu_Import_Drawing},
    {13, [] { DXF_Import(); }},
    {14, &DXF_Export_Show},
    {15, &Menu_DXF_Palette},
    {17, &Spec_Sheet_Load},
    {18, [] { Hand_Over("TS", "Quisel-TS"); }},
    {19, [] { Hand_Over("DS", "Quisel-DS"); }},
    {20, [] { Hand_Over("PT", "Quisel-PT"); }},
    {21, [] { g().Show(); }},  // the block window; the drafting window stays usable
    {22, [] { Hand_Over("Dn", "Quisel-Dn"); }},
    {23, [] { Hand_Over("", "Tavenor"); }},
    {25, &Menu_Serial_Plot},
    {26, &Menu_Plotter_Range_Print},
    {27, [] { Net_Open_Text(); }},
    {28, [] { Net_Save_Text(); }},
};

}  // namespace

void File_Command_Run(void (*command)()) {
    Menu_Panels_Hide();
    command();
}

void Form2::PicMenu2_MouseDown(int, int, float, float Y) {
    const int row = Drawn_Menu_Row(Y);
    bool ran = false;
    for (const File_Menu_Row& r : File_Rows) {
        if (r.row != row) continue;
        File_Command_Run(r.action);
        ran = true;
    }
    if (!ran) Menu_Panels_Hide();
    if (Opt_Flags != 0) View_Reset_Cursor();
}

void Form2::PicMenu2_MouseMove(int, int, float, float Y) { Drawn_Menu_Highlight(PicMenu2, Menu_File, Menu_Items[1], Drawn_Menu_Row(Y)); }
