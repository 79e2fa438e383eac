// The grading-table dialog's layout (twips), texts, colours and lists, and its background
// picture, which the build draws (tools/panel_pictures) over the same places.
#pragma once

#include <array>
#include <string_view>

#include "app/save_dialogs.h"

namespace grading_dialog {

inline constexpr std::string_view Caption = "相似GR   ( Save to Option )";
inline constexpr float Client_Width = 11940, Client_Height = 5415;

// The background picture Img1 at the client's top left, at its own size (pixels of 15 twips).
inline constexpr const char* Picture_File = "temp\\grading_table.bmp";
inline constexpr int Picture_Width = 796, Picture_Height = 346;

// Colours 0x00BBGGRR.
inline constexpr long Dark_Grey = 0x404040, White = 0xFFFFFF, Light_Grey = 0xC0C0C0, Cyan = 0xFFFF00,
                      Light_Red = 0xC0C0FF, Light_Magenta = 0xFFC0FF;

// The six size columns 2S, 1S, base, 1L, 2L, 3L: the size-name boxes and the percentage combos.
inline constexpr std::array<float, 6> Name_Left = {1100, 2060, 3050, 4000, 5000, 6000};
inline constexpr float Name_Top = 720, Name_Width = 800, Name_Height = 240;
inline constexpr std::array<float, 6> Percent_Left = {1170, 2150, 3125, 4100, 5045, 6035};
inline constexpr float Percent_Top = 1150, Percent_Width = 735;
// The ratio combos of the rows 上, 下横, 下.
inline constexpr float Ratio_Left = 280, Ratio_Width = 735;   // "0.5" whole beside its drop-down button
inline constexpr std::array<float, 3> Ratio_Top = {2160, 2720, 3260};
// The factor boxes of the slots 2S, 1S, 1L, 2L, 3L in the rows 横, 上, 下横, 下.
inline constexpr std::array<float, 5> Factor_Left = {1200, 2150, 4100, 5050, 6000};
inline constexpr std::array<float, 4> Factor_Top = {1750, 2250, 2800, 3350};
// A factor's text shows whole in its box, in the design size of type or the largest smaller
// size it fits at; one too long even in the smallest shows from its first digit, whole in the
// box's tool tip.
inline constexpr float Factor_Width = 800, Factor_Height = 250;
inline constexpr float Factor_Font = 9, Factor_Smallest_Font = 5, Factor_Margin = 120;  // points, twips
// The individual input and the button (not scaled).
inline constexpr float Input_Left = 6000, Input_Top = 4320, Input_Width = 735, Input_Height = 270;
inline constexpr float Button_Left = 3720, Button_Top = 4200, Button_Width = 975, Button_Height = 375;

inline constexpr std::array<std::string_view, 6> Name_Texts = {"5", "7", "9", "11", "13", "15"};
// The letter codes a press cycles a size name through.
inline constexpr std::array<std::string_view, 6> Name_Letters = {"SS", "S", "M", "L", "LL", "3L"};
// The percentage combos' initial texts by column (2S, 1S, base, 1L, 2L, 3L); the ratio combos'
// for the rows 上, 下横, 下.
inline constexpr std::array<std::string_view, 6> Percent_Texts = {"90", "93", "96", "99", "102", "105"};
inline constexpr std::array<std::string_view, 3> Ratio_Texts = {"1", "1", "0.5"};
inline constexpr std::string_view Factor_Text = "--------";

inline constexpr std::string_view Button_Caption = "次  へ";
inline constexpr std::string_view Menu_Caption = "     Menu";
inline constexpr int Menu_Index = 10;
inline constexpr int Open_Item = 10, Save_Item = 20, Cancel_Item = 30;
inline constexpr std::array<int, 1> Grd_Menu_Indices = {Menu_Index};
inline constexpr std::array<int, 3> Grd_Item_Indices = {Open_Item, Save_Item, Cancel_Item};
inline constexpr std::array<std::string_view, 3> Item_Captions = {"開    く", "保    存", "キャンセル"};

inline constexpr std::string_view Tip_V_Above = "  < 基点より上の図形に対する縦拡大率 >  ";
inline constexpr std::string_view Tip_H_Below = "  < 基点より下の図形に対する横拡大率 > ";
inline constexpr std::string_view Tip_V_Below = "  < 基点より下の図形に対する縦拡大率 > ";
inline constexpr std::string_view Tip_Input = "  < 個別に調整するには、ここへ入力の後、数字欄をクリックします > ";

inline constexpr std::string_view File_Filter = save_dialogs::Grading;
inline constexpr int File_Name_Length = 256;

// The settings entries the activation reads the 29 fields from, in the field order.
inline constexpr int First_Option = 508;

}  // namespace grading_dialog
