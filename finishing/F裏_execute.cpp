// The seam panel's buttons: "実 行" writes the seam allowance into the drawing (or, in grading,
// every size with its seam allowance and size label), "中 止" closes without writing and "ALL"
// gives every outline line one width.
#include <algorithm>
#include <string>

#include "app/messages.h"
#include "app/modes.h"
#include "app/tool_state.h"
#include "app/undo_steps.h"
#include "commands/line_append.h"
#include "core/basic/basic.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "drafting/Form2.h"
#include "drafting/pad_press.h"
#include "finishing/F裏.h"
#include "garment/group_seam.h"
#include "garment/seam_allowance.h"
#include "garment/sub_line_table.h"
#include "generators/toolkit/piece_door.h"
#include "render/draw_state.h"
#include "render/line_render.h"
#include "render/view.h"

namespace {

constexpr int Colour_Slot = 0, Width_Slot = 1, Kind_Slot = 2, Curve_Slot = 3;
constexpr int Seam_Colour = 14, Label_Colour = 7, Text_Kept_Colour = 11;
constexpr int Kind_Text = 98, Kind_Label = 99, Kind_Size_Label = 98;
// The guidance of the seam allowance's menu rows: the outline clicked round, a part clicked.
constexpr int Msg_Seam_Outline = 270, Msg_Seam_Part = 271;

// Slots 4 and 6 = 2 mark a seam line: the next opening of the part removes it.
void Seam_Attributes(int line, int colour, int curve) {
    for (int s = 0; s < 7; ++s) Line_Attr[1][line][s] = 0;
    Line_Attr[1][line][Colour_Slot] = static_cast<std::int16_t>(colour);
    Line_Attr[1][line][Curve_Slot] = static_cast<std::int16_t>(curve);
    Line_Attr[1][line][4] = 2;
    Line_Attr[1][line][6] = 2;
    Line_Group[1][line] = Group_Value;
    Line_Name[1][line] = std::string(Line_Name_Width, ' ');
}

std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

void Append_Seam_Lines(int items) {
    for (int i = 1; i <= items; ++i) {
        const int line = Line_Append_Keep_Current(1, SA_X[0][i], SA_Y[0][i], std::clamp<int>(SA_Npts[0][i], 0, Point_Capacity));
        if (line != 0) Seam_Attributes(line, Seam_Colour, Item_Attr[2][i][Curve_Slot]);
    }
    for (int j = 1; j <= std::clamp<int>(Seam_Count, 0, Seam_Line_Capacity); ++j) {
        const int line = Line_Append_Keep_Current(1, Seam_X[j], Seam_Y[j], std::clamp<int>(Seam_Npts[j], 0, Point_Capacity));
        if (line != 0) Seam_Attributes(line, Seam_Attr[j][0], 0);
    }
}

void Seam_Tool_Again() {
    const bool outline = Mode_Name == "縫い代_Velk";
    Tool_Mode = outline ? Mode_Seam_Allowance_Outline : Mode_Part_For_Finish;
    Form2().info.Text(Msg_Table[outline ? Msg_Seam_Outline : Msg_Seam_Part]);
}

void F裏::Com_実行_Click() {
    if (Mode_Name == "グレーディング")
        Grading_Execute();
    else
        Seam_Execute();
}

void F裏::Seam_Execute() {
    n_初期化();
    const int items = std::clamp<int>(Item_Count[2], 0, Item_Capacity);
    // All or nothing: the seam outlines and the corner lines go in together or not at all, and
    // only when they pass the door as one piece.
    const int first = Line_Count[1] + 1;
    const bool room = Line_Count[1] + items + Seam_Count <= Line_Capacity;
    if (room) {
        Cur_Layer = 1;
        Undo_Push();
        Append_Seam_Lines(items);
    }
    if (room && Piece_Door_Admits_Written(first)) {
        Cur_Layer = 1;
        Undo_Push();
        found_drawing_.Commit();
        Layer_Count = 1;
        Parts_View = 0;
        終了();
        Redraw_All();
        const std::string mode_name = Mode_Name;
        Cmd_Reset();
        Mode_Name = mode_name;
        Seam_Tool_Again();
    } else {
        Layer_Count = 1;
        終了();
        Redraw_All();
    }
    Pointer_Return();
}

void F裏::Grading_Execute() {
    Pu.Refresh();
    const int kept = std::clamp<int>(Item_Count[2], 0, GR_Line_Capacity);
    for (int i = 0; i <= kept; ++i)
        for (int s = 0; s < 3; ++s) Kept_Item_Attr[i][s] = Item_Attr[2][i][s];
    Cur_Layer = 1;
    Undo_Push();
    const Size_Texts sizes = Sizes();
    const auto size_name = [&](int s) { return Trimmed(s <= 9 ? sizes[s] : std::string()); };
    const int lines = std::min<int>(Fin_Line_Count, GR_Line_Capacity);
    auto points_of = [](int k) { return std::clamp<int>(Sub_Npts[k], 0, GR_Point_Capacity - 1); };
    // Only whole sizes go in: a size whose lines, seam lines and label do not all fit is left
    // out with every size after it, and the guidance says how many.
    const int first_size = std::max<int>(Size_First, 0), last_size = std::min<int>(Size_Last, Size_Slots - 1);
    int left_out = 0;
    for (int s = first_size; s <= last_size; ++s) {
        for (int k = 1; k <= lines; ++k)
            for (int p = 1; p <= points_of(k); ++p) {
                Sub_X[k][p] = GR_X[s][k][p];
                Sub_Y[k][p] = GR_Y[s][k][p];
            }
        Sel_Count = Fin_Line_Count;
        if (!Group_SA()) Item_Count[2] = 0;
        for (int i = 0; i <= std::min<int>(Item_Count[2], GR_Line_Capacity); ++i)
            for (int a = 0; a < 3; ++a) Item_Attr[2][i][a] = Kept_Item_Attr[i][a];
        SA_Dispatch();
        const auto written = [&](int m) {
            const int kind = Sub_Attr[m][Kind_Slot];
            return !((kind == Kind_Text || kind == Kind_Label) && s != Base_Slot &&
                     Sub_Attr[m][Colour_Slot] != Text_Kept_Colour && c文字挿入.Value() != platform::vbChecked);
        };
        const int seams = std::clamp<int>(SA_Count[0], 0, Seam_Outline_Capacity);
        int needed = seams + std::clamp<int>(Seam_Count, 0, Seam_Line_Capacity) + 1;
        for (int m = 1; m <= lines; ++m) needed += written(m) ? 1 : 0;
        if (Line_Count[1] + needed > Line_Capacity) {
            left_out = last_size - s + 1;
            break;
        }
        New_Group_Value();
        const int size_first = Line_Count[1] + 1;
        for (int m = 1; m <= lines; ++m) {
            if (!written(m)) continue;
            const int line = Line_Append_Keep_Current(1, GR_X[s][m], GR_Y[s][m], std::min(points_of(m), Point_Capacity));
            if (line == 0) continue;
            for (int a = 0; a < 7; ++a) Line_Attr[1][line][a] = Sub_Attr[m][a];
            Line_Group[1][line] = Group_Value;
            Line_Name[1][line] = Sub_Name[m].substr(0, Line_Name_Width);
        }
        Append_Seam_Lines(seams);
        // A size whose lines are not a sound piece is refused at the door and left out.
        if (!Piece_Door_Admits_Written(size_first)) continue;
        const int label = Line_Append_Keep_Current(1, Aux_X[0], Aux_Y[0], 5);
        if (label == 0) continue;
        for (int a = 0; a < 7; ++a) Line_Attr[1][label][a] = 0;
        Line_Attr[1][label][Colour_Slot] = Label_Colour;
        Line_Attr[1][label][Kind_Slot] = Kind_Size_Label;
        Line_Group[1][label] = Group_Value;
        std::string text = "< Size " + size_name(s) + " >";
        text.resize(std::max<std::size_t>(text.size(), Line_Name_Width), ' ');
        Line_Name[1][label] = text;
    }
    Cur_Layer = 1;
    Undo_Push();
    found_drawing_.Commit();
    終了();
    Zoom_All();
    Cmd_Reset();
    Mode_Name = "グレーディング";
    Tool_Mode = Mode_Part_For_Finish;
    Form2().info.Text(Grading_Part_Guidance);
    if (left_out > 0) {
        const int from = last_size - left_out + 1;
        const std::string names = size_name(from) + (from < last_size ? "～" + size_name(last_size) : "");
        Form2().info.Text("    < グレーディング >    一層に入る " + std::to_string(Line_Capacity) + " 本を超えるため、" +
                          std::to_string(left_out) + " サイズ（" + names + "）は書き込んでいません。");
    }
}

void F裏::Com_中止_Click() {
    n_初期化();
    終了();
}

void Seam_Window::Com_ALL_Click() {
    Layer_Count = 2;
    double mm = 0;
    if (!Typed_Width(false, mm)) return;
    const int items = std::clamp<int>(Item_Count[2], 0, Item_Capacity);
    for (int i = 1; i <= items; ++i) Item_Attr[2][i][Width_Slot] = Seam_Width_Rounded(mm);
    SA_Dispatch();
    Disp_縫い代画面();
}
