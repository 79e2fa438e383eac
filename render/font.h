// The program's two stroke fonts. Every text put into a drawing is drawn as polylines in model
// units, so that it scales, rotates, prints and plots like any other line:
// - the stroke font, read glyph by glyph from temp\mf-08 (eight glyphs built in), draws text
//   elements of kind 98 (stamps and labels typed by the user);
// - the digit font, a built-in table of one-stroke glyphs (digits, comma, period, a raised
//   circle), draws text elements of kind 99 and lays out length labels.
// Glyph coordinates: a stroke-font cell spans X 0..6400 and Y 0..6400 with Y downward (the
// lattice's row 1 at Y 6400); a digit-font cell has its baseline at Y 0, its top at Y -10000
// and advances 5600.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "render/text_elements.h"

// ---- Glyph_Buffer: valid until the next text is expanded ----
constexpr int Text_Code_Capacity = 60;   // Text_Codes 1..60
constexpr int Glyph_Char_Capacity = 50;  // stroke-font characters 1..50 (entry 0: digit font)
constexpr int Glyph_Stroke_Capacity = 30;
constexpr int Glyph_Point_Capacity = 30;

extern std::int16_t Text_Codes[Text_Code_Capacity + 1];  // signed code page 932 codes
extern std::int16_t Text_Len;
extern float Glyph_Code;          // code of the character being read from the font
extern std::string Glyph_Record;  // stroke text of the last glyph read
// The shared string register (the name of the next generated line, a measure's text ...). The
// font never writes it: a text drawn meanwhile must not leave its strokes there.
extern std::string Str_Buf;
extern std::int16_t Char_Strokes[Glyph_Char_Capacity + 1];
extern std::int16_t Stroke_Npts[Glyph_Char_Capacity + 1][Glyph_Stroke_Capacity + 1];
extern float Glyph_X[Glyph_Char_Capacity + 1][Glyph_Stroke_Capacity + 1][Glyph_Point_Capacity + 1];
extern float Glyph_Y[Glyph_Char_Capacity + 1][Glyph_Stroke_Capacity + 1][Glyph_Point_Capacity + 1];
extern float Text_Size;           // character size of a laid-out label: typed size x 0.1
extern float Text_Width;          // width of a laid-out label, model units

// The glyph drawn for a character whose record is empty: a full-width square and its diagonal.
inline constexpr const char* Default_Glyph = "65, 1, 4161, 4225, 65:1, 4225:W";
// Glyph advances in glyph units.
constexpr float Half_Advance = 3200;
constexpr float Full_Advance = 6400;
constexpr float Digit_Advance = 5600;
constexpr std::int16_t Code_Blank = 32;
constexpr std::int16_t Code_Wide_Blank = -32448;   // 0x8140
constexpr std::int16_t Code_Degree = -32444;       // 0x8144 "．", the digit font's raised circle

// The code page 932 codes of a UTF-8 text, one per character (a character without a form in
// that code page counts as "?"), at most `limit` of them.
std::vector<std::int16_t> Text_To_Codes(std::string_view utf8, std::size_t limit);
// Text_Codes(1..n) and Text_Len := the codes of the text's first characters (n <= 60).
// Reads nothing else; writes Text_Codes, Text_Len.
void Text_Codes_Set(std::string_view utf8);

// Stroke text of character Glyph_Code: its record of the font file (empty when the record
// cannot be read), replaced by the built-in text for the eight built-in characters.
// Reads Glyph_Code, App_Dir, the font file (each record once per run); writes Glyph_Record.
void Font_Glyph_Read();
// Forgets the records read so far (the font file is read again on the next use).
void Font_Cache_Clear();

// Expands stroke-font character c = Work_Idx into glyph coordinates. False when its stroke
// text cannot be expanded (over 30 strokes or points, a point number outside 0..4225).
// Reads Work_Idx, Text_Codes(c), the lattice; writes Glyph_Code, Glyph_Record, Char_Strokes(c),
// Stroke_Npts(c, *), Glyph_X/Glyph_Y(c, *, *).
bool Pattern_Parse();
// Expands the digit-font glyph of Text_Codes(k), k = Work_Idx (1..30), into stroke k of
// character entry 0. Reads Work_Idx, Text_Codes(k); writes Stroke_Npts(0, k),
// Glyph_X/Glyph_Y(0, k, *).
void Glyph_Strokes();

// Lays out Str_Slots(1) in the digit font at the typed character size.
// The size typed in the text panel's size box Form2.Text5 for a label of `digits` digit glyphs,
// in millimetres: its box, at most two and a half widths and two heights of line round (a
// leader's label), no longer than a line of the drawing can be (text_stamp::Typed_Size). Raises
// basic::Box_Refused naming the box otherwise. The layouts below lay a refused size out at no
// size, for the previews that follow the mouse; a command that stores a label reads it first.
double Label_Size(int digits);
// Reads Str_Slots(1), Form2.Text5, Units_Per_Cm; writes Text_Codes, Text_Len, the digit
// glyphs (0, 1..Text_Len), Work_Val, Text_Size, Text_Width.
void VText_Layout();
// Lays out the length Len_Result (model units) as a label in the display unit.
// Reads Len_Result, Unit_Factor, the decimals setting, Form2.Text5; writes Len_Result (display
// units), Str_Slots(1) and (2), Text_Codes, Text_Len, the digit glyphs, Work_Val, Text_Size,
// Text_Width.
void Text_Glyph_Prep();
