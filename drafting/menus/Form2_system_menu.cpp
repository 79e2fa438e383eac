// The menu bar's system menu "ファイル" (the menu array Subシステム): the drawing-level
// operations of the file menu in a window menu. Opening the menu bar already ended the running
// command; the entries move no pointer at the end. The hidden entries (8, 11, 12, 14, 20, 21,
// 25, 28, 30) cannot be chosen; their actions are here all the same.
#include <string>

#include "app/file_menu.h"
#include "app/tool_state.h"
#include "app/messages.h"
#include "app/modes.h"
#include "drafting/Form2.h"
#include "drafting/menus/file_commands.h"
#include "drafting/menus/system_menu_table.h"
#include "dxf/FormDXF_Out.h"
#include "garment/F生地.h"

namespace {

struct System_Menu_Action {
    int index;
    void (*action)();
};

// Entries 6 and 24 (separators) do nothing.
const System_Menu_Action System_Actions[] = {
    {0, [] { Menu_Settings(Menu_Source::System_Menu); }},
    {1, [] { Menu_New_Drawing(Menu_Source::System_Menu); }},
    {2, [] { Menu_Open_Drawing(Menu_Source::System_Menu); }},
    {3, [] { Menu_Save("保存_New"); }},
    {5, [] { Menu_Save("保存_Old"); }},
    // The print range as the file menu's row asks for it, the logos placed before kept.
    {7, [] {
         Form2().info.Text(Msg_Table[183]);
         Tool_Mode = Mode_Print_Layout;
     }},
    {8, [] { Roll_Print_Start("Velk"); }},
    {9, &Menu_Import_Drawing},
    {11, &Menu_Plotter_Paper},
    {12, &Menu_Plotter_Frame_Print},
    {14, &Menu_Serial_Plot_Entry},
    {20, [] { Net_Save_Text(); }},
    {21, [] { Net_Open_Text(); }},
    {25, [] { DXF_Import(); }},
    {28, &DXF_Export_Show},
    {30, &Menu_DXF_Palette},
    {280, &Menu_Help},
};

}  // namespace

void Form2::Design_System_Menu() {
    for (const System_Menu_Entry& e : System_Menu_Entries) {
        platform::Menu& entry = Subシステム(e.index);
        entry.Caption(e.caption);
        entry.Visible(e.shown);
        entry.Enabled(e.shown);
    }
}

void Form2::Subシステム_Click(int Index) {
    for (const System_Menu_Action& a : System_Actions) {
        if (a.index == Index) File_Command_Run(a.action);
    }
}
