// The drawing-level commands that the drawn file menu (PicMenu2) and the menu bar's system
// menu (Subシステム) both offer: settings, new drawing, open, save, import of another drawing,
// the help page and the hand-over to the template-collection programs.
#pragma once

#include <string_view>

// How the two menus differ: the file menu takes undo snapshots around new and open and
// redraws after opening the settings; the system menu drops the background picture before
// asking about a new drawing.
enum class Menu_Source { File_Menu, System_Menu };

// The one opening routine of the commands both menus offer, whichever menu chose them: the
// drawn menus go away, then the command runs, so that the window or panel it opens looks and acts
// alike on either road.
void File_Command_Run(void (*command)());

// Moves the mouse pointer to (a W, b H) of the screen. Writes Geo_X0, Geo_Y0.
void Pointer_To(float a, float b);

// Real-size view, the settings dialog F_設定 shown modeless, the drafting window disabled
// until the dialog closes. Writes the view (View_Scale := Real_Scale, offsets 15000, 195000).
void Menu_Settings(Menu_Source source);

// The road " 新規作成" of Drawing_Replace: a changed drawing (Modified -1) is offered to be
// saved first, as the open offers it. Then asks whether to start a new drawing; on Yes empties
// the drawing, the file name ("新規作成", no file of its own),
// the library slot, the product number, the header entries 2 and 50..81 and the specification
// boxes and fits the view; Modified is 0 afterwards. Either answer brings the main menu back.
// Writes the drawing tables, Lib_Slot, Cur_File, Prod_No, File_Header, Modified, Msg_Text,
// Menu_Kind (1), the view and its history.
void Menu_New_Drawing(Menu_Source source);

// Offers to save a changed drawing (Modified -1) first, then opens a drawing or a background
// picture through the file dialog (File_Open_Dialog) and fits the view. Modified is what the
// open named when a drawing was opened (0 for the user's own file) and otherwise keeps its
// value from before the dialog. Writes Mode_Name and Cmd_Name (when
// saving first), Lib_Slot (0), the view and its history, Modified, and what File_Open_Dialog
// writes; ends with the right-click finisher.
void Menu_Open_Drawing(Menu_Source source);

// Saves through the save dialog: Cmd_Name "保存_New" writes format version 5 (Mode_Name
// "通常保存"), "保存_Old" version 2. Then redraws and runs the right-click finisher. Writes
// Cmd_Name, Mode_Name and what File_Save writes.
void Menu_Save(std::string_view cmd_name);

// Imports another drawing chosen in the import dialog into layer 2 and asks for the range to
// keep. Writes Mode_Name, Cmd_Name, Str_Slots(0), the guidance box and what
// Import_Other_Drawing writes.
void Menu_Import_Drawing();

// Opens the help page in the desktop's browser.
void Menu_Help();

// Brings the DXF edit palette Form2.Pic_DXF into view (x = 1500 twips in its panel).
void Menu_DXF_Palette();

// Hands the drawing over to a template-collection program: writes the hand-over file when the
// drawing came from that collection (File_Header 99 = `code`; empty code: never), starts
// `program` from the program folder and ends this program. A program that cannot be started
// is named in a message box, and this program keeps running unchanged.
void Hand_Over(std::string_view code, std::string_view program);

// The plotter paper frame (system menu): the paper of Form2.Cmb印刷用紙 laid landscape hangs on
// the mouse as a one-line piece, and each canvas click places a copy (mode 180). Writes
// Form2.info (message 268), Cmd_Name ("プロッタ用印刷用紙の配置"), Str_Slots(1), Box_X2/Box_Y2,
// the piece buffer, Tool_Mode.
void Menu_Plotter_Paper();
// The cutter through the printer over a placed paper frame (system menu): the next click picks
// the frame (mode 182). Writes Form2.info (message 269), Mode_Name, Tool_Mode.
void Menu_Plotter_Frame_Print();
// The cutter through the printer over a range (file menu): two canvas clicks take the range
// (mode 99). Writes Mode_Name, Tool_Mode.
void Menu_Plotter_Range_Print();
// The serial plotter over a range (file menu, the PLOT button): the storage box hidden, parts
// view off, the running command ended, then two canvas clicks take the range (mode 99).
// Writes Form2.Frmk_Box, Parts_View, Form2.info (message 189), Tool_Mode and what Cmd_Reset
// writes.
void Menu_Serial_Plot();
// The same from the system menu, whose opening ended the running command already: Form2.info
// (message 189), Tool_Mode.
void Menu_Serial_Plot_Entry();
