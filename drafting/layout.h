// The start-up layouts of the drafting window for small and large screens, and the routines
// that rearrange its panel column afterwards: the text panel, the drawn menus and the view
// anchor. The positions themselves are data (app/layout_table.h).
#pragma once

#include <cstdint>

#include "app/layout_screen.h"
#include "core/model/registers.h"

namespace platform {
class Control;
class PictureBox;
}

// Width in pixels of the right-hand panel column Frm基地: 235 small, 300 large.
extern std::int16_t Panel_Width;
// Pick_Base, the capture constant, is a shared register (core/model/registers.h).

// Places, sizes, shows and hides the drafting window's controls for a screen up to 800 pixels
// high (small) or higher (large), fills the print lists, sets Panel_Width and Pick_Base and
// lays out the text panel.
// Reads Screen_W, Menu_Items, Form2's width, Cmb印刷用紙, (small) the zoom-scope setting;
// writes Panel_Width, Pick_Base and the controls of Form2.
void Layout_Small();
void Layout_Large();

// Fits the three toolbar panels that open at the window's left edge, the storage box Frmk_Box,
// the stamp palette Frm_8 and the collar box Frm_衿1, left of the strip where the drawn menus come
// up beside the panel column: where that strip starts nearer than their width, each narrows its
// grid (PicK, Pic8, Pic衿: the same cells, narrower); the storage box's buttons FrmSK move left
// with its edge, and under the collar grid the info box E_Info narrows while the palette, the
// button strip and the count box move left. The palette shows the marks face the build drew, its
// keys brought to the palette's cells. Reads Frm基地's Left and the menus' widths; writes those
// panels and controls (width, left, scale, picture).
void Toolbar_Panels_Fit();
// Puts the text panel Frm_text back into its full, hidden arrangement, with its close button.
// Reads Screen_H, Frm基地's Width, L3's Top and Height; writes Frm_text, L1, Text5 (Text_Size_Box_Place),
// Com_text閉じる (large: L3, Text3).
void Menu_Panel_Top();
// The text size box Text5 at the panel's right edge, starting right of the buttons Pic11 it is
// level with. Reads Screen_H, Frm基地's Width, Pic11; writes Text5's Left and Width.
void Text_Size_Box_Place();
// Shows the text panel narrowed to the text-size list L1.
// Reads Screen_H; writes Frm_text and L1.
void Menu_Panel_Height();
// Brings a palette of the panel column (the DXF palette, the parts palette) into view over the
// column's lower block, which it covers whole: over the plot buttons when it fits beside the pan
// pad, otherwise over the pan pad and the calculator. Every road that shows the palette passes
// here. Reads the lower block's places; writes the palette's Left, Top, Width and stacking.
void Lower_Block_Palette_Show(platform::PictureBox& palette);
// Parks the eight drawn menus off-screen. Writes the menus' Left.
void Menu_Panels_Hide();
// The width of the widest drawn menu that comes up just left of the panel column (the main and
// the batch menu; the submenus come up inside the column): that strip of the window (pixels).
float Menus_Width();
// Brings a drawn menu of the window (the main or the batch menu) up just left of the panel
// column, in front of the canvas, so that it covers none of the column's keys and boxes.
// Reads Frm基地's place; writes the menu's Left and stacking.
void Menu_Beside_Column(platform::Control& menu);
// The screen column at which a menu brought up takes the mouse pointer: its middle.
int Menu_Pointer_X(const platform::Control& menu);
// The canvas point at which a recentred model point is to appear, for the screen resolution.
// Reads Screen_Res, pic9's ScaleWidth; writes Tmp_A, Tmp_E (unchanged for an unknown screen).
void Screen_Res_List();
