// The display calibration table temp\Zazeru: per screen size, five values that decide how
// far a zoom box or a wheel notch zooms and where the view lands afterwards.
//
// File layout: no header; the 101 x 11 cells of Res_Table row by row (row 0 columns 0..10,
// then row 1 ...), each a 16-bit little-endian type code followed by the value: 0 empty (no
// bytes), 2 16-bit integer, 4 single. A row in use (width, height, five values) takes 46
// bytes, a free row 22.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

constexpr int Res_Last_Row = 100;   // rows 0..100; 1..100 hold screens, 0 only when all are taken
constexpr int Res_Last_Col = 10;    // columns 0..10: 1 width, 2 height, 3..7 the five values

// A cell of the table: a variant of the file's binary record form.
struct Res_Cell {
    std::int16_t type = 0;   // 0 empty, 2 integer, 3 long, 4 single, 5 double, 8 text ...
    double value = 0;        // the number of a numeric cell
    std::string text;        // the bytes of a text cell
    bool Empty() const { return type == 0 || type == 1; }
    bool Numeric() const;
};

// Calibration_Row cells of every row.
extern Res_Cell Res_Table[Res_Last_Row + 1][Res_Last_Col + 1];

// The values in force: [0] scale factor of the zoom box, [1] and [2] divisors of the view
// offsets after a zoom, [3] and [4] wheel zoom factors across and down.
extern float Screen_Cal[5];
// -1 when the screen has a row of its own in the table (the settings dialog's check).
extern std::int16_t Res_Known;
// The row 0..100 the calibration panel shows, which its delete button deletes. The panel's own:
// the canvas tools' step register must not move it while the panel stays open.
extern std::int16_t Res_Shown_Row;

// Start-up: reads temp\Zazeru into Res_Table (a missing file and temp folder are created
// empty) and chooses Screen_Cal: the last row 1..100 for the screen whose five values are
// positive finite numbers, else by aspect ratio. False when the file read damaged (the cells
// read before the damage are kept, and the file is kept aside before the next save replaces
// it); the caller tells the user (Calibration_Damaged_Message).
// Reads Screen_W, Screen_H, the file; writes Res_Table, Screen_Cal, Screen_Res, Form2.T_Kai.
bool Calibration_Load();
// What the user is told of a calibration table that read damaged.
std::string Calibration_Damaged_Message();
// Stores the screen's size and Screen_Cal into the first row 0..100 that holds the screen;
// when none does, or only row 0, also into the first free row 1..100 (row 0 when all are
// taken). Then replaces temp\Zazeru with the whole table; false when it could not be written.
// Reads Screen_W, Screen_H, Screen_Cal; writes Res_Table and the file.
bool Calibration_Save();
// The last row 1..100 whose width and height are the screen's, 0 when there is none.
// Reads Screen_W, Screen_H, Res_Table.
int Calibration_Row_Of_Screen();
// Screen_Cal from the screen's aspect ratio (width / height x 10, integer part): ratios
// below the table's first class take its values. Reads Screen_W, Screen_H.
void Calibration_Defaults();

// The screen sizes the program folder ships a calibration row for.
struct Screen_Size {
    int width, height;
};
inline constexpr Screen_Size Common_Screens[] = {
    {800, 600},   {1024, 600},  {1024, 768},  {1280, 800},  {1280, 1024},
    {1366, 768},  {1440, 900},  {1600, 900},  {1680, 1050}, {1920, 1080},
    {1920, 1200}, {2560, 1440}, {3840, 2160},
};

// A rectangle of the drafting canvas, in its units.
struct Canvas_Rect {
    float left, top, right, bottom;
};
// The part of the canvas that a screen of this size shows free: left of the panel column,
// below the view strip, above the window's own bars. Reads nothing.
Canvas_Rect Calibration_Free_Canvas(int width, int height);
// Values for a screen of this size, computed from its layout so that both fits of the whole
// drawing lie inside its free canvas. Reads nothing.
void Calibration_For_Screen(int width, int height, float (&cal)[5]);
// Stores a computed row for each of the common screens and writes the table; false when it
// could not be written. Reads Res_Table; writes Res_Table, Screen_Cal and the file.
bool Calibration_Common_Rows_Save();

// The table as file bytes, and the table from file bytes (missing cells are empty; false when
// the bytes end or turn unreadable before the last cell).
std::string Calibration_Bytes();
bool Calibration_Parse(std::string_view bytes);

// A row is free when its width cell is empty or 0. Reads Res_Table.
bool Row_Is_Free(int row);
// Row `row` takes the screen's width and height (16-bit integers) and Screen_Cal (singles).
// Reads Screen_W, Screen_H, Screen_Cal; writes Res_Table.
void Store_Screen_Row(int row);
// Deletes row `row` of Res_Table (0..100): rows row+1..100 move up one and row 100 becomes
// free, so no row is held twice. Row 0 is only made free: moving row 1 into it would hide
// that screen from start-up, which reads rows 1..100 alone. The file is not written.
// Reads and writes Res_Table.
void Calibration_Delete(int row);
// The browse text of a row: its number, its width (number texts with a leading blank), "x"
// and its height without blanks (" 3 1024x768"; a free row shows " 0x0"). Reads Res_Table.
std::string Calibration_Row_Text(int row);
// The screen ratio as the panel shows it: "1：" and Int(1,000 x width / height) / 1,000
// without blanks ("1：1.333"); a height of 0 or less gives "1：0".
std::string Aspect_Ratio_Text(double width, double height);
// The five values as the guidance box shows them: "  Big =", C0, "     Zoom_x =", C1 ...
// Reads Screen_Cal.
std::string Calibration_Figures_Text();
