// The settings table and its file User\Option, and the working values made from the
// settings: display unit, decimal places, arrow length, dash steps and the paper frame.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

constexpr int Option_Last = 1010;        // entries 0..1010
constexpr int Option_File_Last = 1000;   // entries 0..1000 are kept in the file, one a line
constexpr int Option_Line_Chars = 100;   // characters of a file line that are used
constexpr int Option_Current_File = 1;   // the entry of the current file's path, used whole

// Option_Table: numbered texts; the windows that own settings read and write their entries.
extern std::string Options[Option_Last + 1];

// Sewing-text table: page 0..5, column 0 (left) / 1 (right), row 1..20 (row 0 unused);
// kept in entries 184 + 40 page + 20 column + (row - 1).
constexpr int Sewing_Text_Pages = 6;
extern std::string Sewing_Texts[Sewing_Text_Pages][2][21];
// Part names of the product label: column 0..2, row 1..20; entries 424 + 20 column + (row - 1).
extern std::string Label_Table[3][21];

// ---- working values made by Settings_Apply ----
extern std::string Paper_Name;
extern float Unit_Factor;        // centimetres per display unit: 100, 1, 0.1, 2.54 (1 for an unknown unit)
extern std::string Unit_Name;    // "m", "Cm", "mm", "inc"
extern std::string Unit_Label;   // Unit_Name blank-padded to 4 characters
extern float Arrow_Len;          // arrowhead length, model units
extern float Decimal_Scale;      // 10 to the power of the decimal places
extern float Dash_Step1;         // dotted-line step, model units
extern float Dash_Step2;         // chain-line step, model units
extern std::int16_t Opt_Flags;   // -1: menus and palettes put the mouse cursor back
// View scale that shows the drawing at real size on this screen (never left at 0).
extern float Real_Scale;
constexpr float Real_Scale_Default = 0.0214f;
// A typed value times Units_Per_Cm, in the display unit, and the same in model units.
extern double Input_Raw;
extern double Input_Model;

// True when User\Option exists under exactly the name "Option" (the name is compared with
// its case, as the directory gives it back). Reads the program folder only.
bool Option_File_Present();
// What a read of the settings file found.
struct Option_Read {
    bool whole = true;          // 1,001 lines, every entry one its owner could have written
    bool unreadable = false;    // the file is there but could not be read
    int lines = 0;              // the lines the file holds
    std::vector<int> damaged;   // the entries that were not (missing lines included)
};
// Reads User\Option into Options, Cur_File, Sewing_Texts and Label_Table, then Option_Apply.
// An entry of a damaged file that its owner could not have written (Option_Entry_Sound), or that
// the file lacks, takes its factory value (Option_Factory_Entries); the file is then noted to be
// kept aside as "<file>.damaged" before the next save replaces it. The caller tells the user
// (Option_Damaged_Message). Lines missing at the end whose factory value is empty lose nothing
// (an editor dropped the file's last empty lines): no damage. Reads the file; writes Options, Cur_File, the two tables,
// Real_Scale, Form2.Text5.
Option_Read Option_Load();
// What the user is told of a settings file that read damaged.
std::string Option_Damaged_Message(const Option_Read& read);
// Whether the settings file can hold `path` as it is: its CP932 form reads back the same and it
// has no line break (each entry is one line).
bool Path_Fits_Settings(const std::string& path);

// Puts Cur_File, "5", the two tables into their entries as the file keeps them. A Cur_File the
// file cannot hold (Path_Fits_Settings) is kept as no file rather than as another path.
// Reads Cur_File, Sewing_Texts, Label_Table; writes Options 1..9, 184..483.
void Option_Entries_From_Tables();
// Writes Options 0..1000 to User\Option (after Option_Entries_From_Tables); false when the file
// could not be written, in which case the old file is left as it was. A file that read damaged
// is kept aside first. Writes Options 1..9, 184..483 and the file.
bool Option_Save();
// Entries 31..34 to the settings check boxes, Opt_Flags and the view-return frame.
// Reads Options 31..34; writes the holder's check boxes, Opt_Flags, Form2.Frm画面戻る.
void Option_Apply();
// The settings dialog's choices to the working values, and the paper frame of layer 1.
// Reads the holder; writes the working values, Box_X1..Box_Y2, items 1..4 of layer 1,
// Item_Count(1), Cur_Layer.
void Settings_Apply();
// Input_Model = Input_Raw in model units, converted from the display unit.
// Reads Input_Raw, Unit_Factor; writes Input_Model.
void Unit_To_Cm();
// The number at the start of a typed text (an entry box) in model units, through Unit_To_Cm.
// Reads Unit_Factor; writes Input_Raw, Input_Model.
float Typed_Model_Length(std::string_view text);

// The file's bytes for the current table (CP932, CRLF lines), and the table from such bytes:
// what the parser found, the entries it lists damaged left as read (empty where missing).
std::string Option_File_Bytes();
Option_Read Option_File_Parse(std::string_view bytes);
