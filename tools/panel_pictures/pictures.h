// The pictures of the drafting window's picture panels, each drawn on a fresh picture box of
// its size (pixels, origin top left).
#pragma once

#include <string_view>

#include "app/panel_pictures.h"
#include "tools/panel_pictures/sketch.h"

namespace pictures {

// The left toolbar: 4 x 8 cells over width x height pixels.
void Draw_Toolbar(platform::PictureBox& pic, int width, int height);

// The parts palette: 13 cells in one column over the window box's inside of width x height
// pixels; the picture itself may be larger (the rest is plain face).
void Draw_Parts_Palette(platform::PictureBox& pic, int width, int height);

// The sewing-marks palette: 26 x 2 cells over width x height pixels.
void Draw_Marks_Palette(platform::PictureBox& pic, int width, int height);

// The auto-drafting buttons: the picture's height in pixels for a button (0 for a name that is
// not one), and its drawing on a picture 88 pixels wide.
inline constexpr int Button_Width = 88;
int Button_Height(std::string_view control);
void Draw_Auto_Button(platform::PictureBox& pic, std::string_view control);

// The sewing-text panel's six action buttons side by side over width x height pixels.
void Draw_Sewing_Buttons(platform::PictureBox& pic, int width, int height);

// The text panel's fourteen buttons, 7 x 2 cells over width x height pixels.
void Draw_Text_Buttons(platform::PictureBox& pic, int width, int height);

// The face of a gridded picture box over its inside of width x height pixels; false when no
// drawing is known for the face's control.
bool Draw_Grid_Face(platform::PictureBox& pic, const Grid_Face& face, int width, int height);
// The print panel: the paper buttons (5 x 2 cells), a nudge pad (3 x 3 cells), the
// side-change button, the explanation pictures of page 1 and page 3, and one size word.
void Draw_Paper_Buttons(platform::PictureBox& pic, int width, int height);
void Draw_Nudge_Pad(platform::PictureBox& pic, int width, int height);
void Draw_Side_Button(platform::PictureBox& pic, int width, int height);
void Draw_Print_Explanation(platform::PictureBox& pic, int width, int height);
void Draw_Skip_Explanation(platform::PictureBox& pic, int width, int height);
// The serial plotter dialog's picture Image1.
void Draw_Plotter(platform::PictureBox& pic, int width, int height);
void Draw_Size_Word(platform::PictureBox& pic, int width, int height, std::string_view word);
// The parts box's picture button `control` (Img_記号割込 .. Img_コメント) over width x height
// pixels; false for a name that is not one of them.
bool Draw_Store_Button(platform::PictureBox& pic, std::string_view control, int width, int height);
// The collar box's six buttons side by side over width x height pixels.
void Draw_Collar_Buttons(platform::PictureBox& pic, int width, int height);
// The collar box's palette: 3 x 2 colour cells over width x height pixels.
void Draw_Collar_Palette(platform::PictureBox& pic, int width, int height);
// The size table's row labels over width x height pixels, each row's label left of its cell.
void Draw_Size_Labels(platform::PictureBox& pic, int width, int height, const Size_Row* rows, int count,
                      const Backdrop_Label* words, int word_count);
// The measuring strip: 11 buttons in one column over width x height pixels.
void Draw_Size_Strip(platform::PictureBox& pic, int width, int height);
// The label panel's backdrop with its words.
void Draw_Label_Backdrop(platform::PictureBox& pic, int width, int height, const Backdrop_Label* labels, int count);
// The label panel's button pad: buttons 1.. in columns x rows cells over width x height pixels.
void Draw_Label_Buttons(platform::PictureBox& pic, int width, int height, int columns, int rows);
// The archive selector: the numbers 1 to 10 in 2 x 5 cells.
void Draw_Archive_Selector(platform::PictureBox& pic, int width, int height);
// A button bar of the picture library: one button per caption, side by side.
void Draw_Library_Bar(platform::PictureBox& pic, int width, int height, const std::string_view* captions, int count);
// The library's size-table captions: 31 rows of 240 twips from 210 twips down.
void Draw_Library_Size_Captions(platform::PictureBox& pic, int width, int height);
// The collar window's frill picture: the fan with its edges named, and the box names.
void Draw_Frill_Diagram(platform::PictureBox& pic, int width, int height);
// The collar window's picture or image button `control` (Collar_Pictures) over width x height
// pixels; false for a name that is not one of them.
bool Draw_Collar_Picture(platform::PictureBox& pic, std::string_view control, int width, int height);
// A picture of one centred line of text (the blank thumbnail, the swap marker, the instruction).
void Draw_Notice(platform::PictureBox& pic, int width, int height, std::string_view text, long colour);
// The automatic tool panel's template page menu: 4 x 7 cells numbered 1 to 28.
void Draw_Template_Pages(platform::PictureBox& pic, int width, int height);
// The template slot menu's load picture: pocket outlines in the 4 x 7 cells.
void Draw_Template_Slots(platform::PictureBox& pic, int width, int height);
// A white heart outline.
void Draw_Heart(platform::PictureBox& pic, int width, int height);
// A button face reading `word`.
void Draw_Word_Face(platform::PictureBox& pic, int width, int height, std::string_view word);
// The grading-table dialog's background picture (grading_dialog::Picture_Width x Picture_Height).
void Draw_Grading_Table(platform::PictureBox& pic);

// An arrow face of the automatic collar window over width x height pixels: 'U', 'D', 'L' or
// 'R' the arrow's direction, 'P' the point-angle preset image.
void Draw_Eri_Arrow(platform::PictureBox& pic, int width, int height, char direction);

}  // namespace pictures

namespace pictures {

// The automatic tool panel's page pictures: the button-hole table, the waistband page and the
// flare page.
void Draw_Hole_Table(platform::PictureBox& pic, int width, int height);
void Draw_Belt_Page(platform::PictureBox& pic, int width, int height);
void Draw_Flare_Page(platform::PictureBox& pic, int width, int height);
// The two-piece sleeve window's arrows.
enum class Arrow_Direction { Up, Down, Left, Right };
void Draw_Arrow(platform::PictureBox& pic, int width, int height, Arrow_Direction direction);

}  // namespace pictures
