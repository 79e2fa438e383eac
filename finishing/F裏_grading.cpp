// End-point grading in the finishing window: the increment boxes, the preset palette, the
// registration of graded points on the canvas and the grading run with its redraw.
#include <string>

#include "app/tool_state.h"
#include "core/basic/basic.h"
#include "core/model/box_number.h"
#include "core/model/registers.h"
#include "finishing/F裏.h"
#include "finishing/F裏_table.h"
#include "render/canvas.h"

namespace {

constexpr int White = 15;

}  // namespace

// End points are graded first and the slashes after them; the second step also redraws the screen.
void F裏::グレーデイング_端点() {
    End_Grade(Sizes());
    グレーデイング_切り開き();
}

// Enough by itself when only the slash lines have changed.
void F裏::グレーデイング_切り開き() {
    Slash_Grade(Sizes());
    Disp_GR画面();
}

// The directions index the array, so Dir_Right to Dir_Down must lie within 1 to 4; entry 0 is no
// direction and stays 0.
void F裏::Increments(float (&inc)[5]) const {
    inc[0] = 0;
    inc[Dir_Right] = Box_Value(Text右);
    inc[Dir_Up] = Box_Value(Text上);
    inc[Dir_Left] = Box_Value(Text左);
    inc[Dir_Down] = Box_Value(Text下);
}

void F裏::Grade_Click() {
    float inc[5];
    Increments(inc);
    bool new_count = false;
    // A false return means the point table is full: nothing is graded again and the message stays
    // in view.
    if (!Register_Point(Mouse_X, Mouse_Y, inc, new_count)) {
        Refuse("    グレーディングポイントの上限（ 100 ）を超えるため処理は中断されました。");
        return;
    }
    if (new_count) Text_N.Text(std::to_string(GR_Count));
    グレーデイング_端点();
}

// Empties the clicked box and its opposite, so one axis never keeps two amounts. The order of the
// two boxes makes no difference.
void F裏::Increment_Box_Click(platform::TextBox& box, platform::TextBox& opposite, int field) {
    box.Text("");
    opposite.Text("");
    Input_Field = static_cast<std::int16_t>(field);
    Tool_Mode = Fin_GR_Kind == "切開グレーディング" ? Finish_Mode_Slash_Grade : Finish_Mode_End_Grade;
}

void F裏::Text右_Click() { Increment_Box_Click(Text右, Text左, Dir_Right); }
void F裏::Text上_Click() { Increment_Box_Click(Text上, Text下, Dir_Up); }
void F裏::Text左_Click() { Increment_Box_Click(Text右, Text左, Dir_Left); }
void F裏::Text下_Click() { Increment_Box_Click(Text上, Text下, Dir_Down); }

void F裏::c相似線_Click() { グレーデイング_端点(); }

void F裏::GR_テキスト_Cls() {
    Tool_Mode = Fin_GR_Kind == "切開グレーディング" ? Finish_Mode_Slash_Grade : Finish_Mode_End_Grade;
    Text右.Text("");
    Text上.Text("");
    Text左.Text("");
    Text下.Text("");
}

void F裏::Pic_L1_MouseDown(int, int, float X, float Y) {
    Tool_Mode = Finish_Mode_End_Grade;
    const int column = static_cast<int>(basic::Int(X)), row = static_cast<int>(basic::Int(Y));
    Pic_L1.DrawWidth(2);
    Pic_L1.Line(column + 0.03f, row + 0.03f, column + 0.95f, row + 0.95f, Palette_Colour(White), platform::Box);
    Text右.Text("");
    Text上.Text("");
    Text左.Text("");
    Text下.Text("");
    const std::string value = finish_window::Preset_Value(row);
    // The four boxes are already empty here, so a row without a preset leaves them cleared.
    if (value.empty()) return;
    // The place of the cell in its 3 x 3 block says which directions receive the value.
    const int place = row % 4;   // 0 top, 1 middle, 2 bottom
    // A corner cell fills two boxes: row 6, column 2 has place 2, so the value goes into both the
    // lower and the right box. The centre cell fills none.
    if (place == 0) Text上.Text(value);
    if (place == 2) Text下.Text(value);
    if (place == 1 && column == 1) return;
    if (column == 0) Text左.Text(value);
    if (column == 2) Text右.Text(value);
}

// Removes the frame that the press drew round the cell.
void F裏::Pic_L1_MouseUp(int, int, float, float) { Pic_L1.Cls(); }
