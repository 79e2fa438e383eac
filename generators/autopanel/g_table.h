// Design of the block window g: positions of its controls (twips), captions, the measurement
// boxes' value lists and the texts it shows.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "generators/autopanel/block_drafting.h"

namespace block_window {

struct Place {
    std::string_view control;
    float left, top, width, height;
    std::string_view caption;  // buttons and the label
};

// The window; Frame1 (with the diagram Image1 and everything on it) on the left, the preview
// Pic1 on the right.
constexpr float Window_Left = 0, Window_Top = 0, Window_Width = 15650, Window_Height = 10900;
extern const std::vector<Place> Places;

// The name of a box, of the sleeve-width value or of a pair of elbow arrows, written beside it
// on the diagram (twips; right-aligned when `right`, so that it ends at the control).
struct Name_Place {
    std::string_view caption;
    float left, top, width;
    bool right;
};
constexpr float Name_Height = 210;
extern const std::vector<Name_Place> Names;
// The user scale of Pic1: (0, 0)-(Pic1_Scale, Pic1_Scale).
constexpr float Pic1_Scale = 3200;

// A measurement box: its list runs counter from .. to in steps, each entry counter / divisor in
// the shortest decimal form.
struct Box_List {
    std::string_view box;
    std::string Block_Texts::*text;
    int from, to, step, divisor;
};
// In the order the lists are filled.
extern const std::vector<Box_List> Lists;
// Entry `index` of a list ("10", "10.5", "-0.9", "0.5").
std::string List_Entry(const Box_List& list, int index);
int List_Count(const Box_List& list);

// The diagram under the boxes and the elbow arrows, drawn by the build (tools/help_pictures).
constexpr const char* Diagram_Picture = "temp\\block_diagram.bmp";
constexpr const char* Elbow_Left_Picture = "temp\\block_elbow_left.bmp";
constexpr const char* Elbow_Right_Picture = "temp\\block_elbow_right.bmp";

// Shown when a redraft is refused; the boxes go back to the block shown.
constexpr std::string_view Refused_Text = "     この寸法では作図できません。 ";

// The hand-over file of the template collection, in the program folder: header records
// 0..100 of 100 bytes (51..72 zero bytes, the others texts), then the version-3 body.
constexpr const char* Handover_File = "Quisel-data.tca";
constexpr int Handover_Last_Record = 100;
constexpr int Handover_Zero_First = 51, Handover_Zero_Last = 72;
// The text of header record r ("" for a blank one).
std::string_view Handover_Record(int r);
// Asked before a button ends the program: the hand-over (Com_BrellinへGO) and END.
constexpr std::string_view Handover_Question =
    "ブロックを Quisel-data.tca に書き出して、プログラムを終了します。よろしいですか？";
constexpr std::string_view End_Question = "プログラムを終了します。よろしいですか？";
constexpr std::string_view Handover_Failed_Text = "     Quisel-data.tca を書き込めませんでした。 ";

}  // namespace block_window
