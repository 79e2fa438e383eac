// The batch menu's rows that work on the selection apart from the rest of the drawing:
// " New範囲" and " パーツ化・自動".
#include "drafting/menus/batch_parts.h"

#include <array>
#include <string>
#include <vector>

#include "app/run_state.h"
#include "app/tool_state.h"
#include "app/undo_steps.h"
#include "commands/groups.h"
#include "commands/line_edit.h"
#include "core/files/backup_file.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "core/model/working_states.h"
#include "drafting/Form2.h"
#include "render/line_render.h"
#include "render/view.h"
#include "render/draw_state.h"

namespace {

// One line of layer 1 held outside the tables.
struct Held_Line {
    std::int16_t npts = 0;
    std::array<float, Point_Capacity + 1> x{}, y{};
    std::array<std::int16_t, 7> attr{};
    float group = 0;
    std::string name;
};

Held_Line Hold(int line) {
    Held_Line h;
    h.npts = Line_Npts[1][line];
    for (int p = 0; p <= Point_Capacity; ++p) h.x[p] = Line_X[1][line][p], h.y[p] = Line_Y[1][line][p];
    for (int s = 0; s < 7; ++s) h.attr[s] = Line_Attr[1][line][s];
    h.group = Line_Group[1][line];
    h.name = Line_Name[1][line];
    return h;
}

void Put_Back(const Held_Line& h, int line) {
    Line_Npts[1][line] = h.npts;
    for (int p = 0; p <= Point_Capacity; ++p) Line_X[1][line][p] = h.x[p], Line_Y[1][line][p] = h.y[p];
    for (int s = 0; s < 7; ++s) Line_Attr[1][line][s] = h.attr[s];
    Line_Group[1][line] = h.group;
    Line_Name[1][line] = h.name;
}

std::vector<Held_Line> Layer1_Hold() {
    std::vector<Held_Line> held;
    for (int line = 1; line <= Line_Count[1]; ++line) held.push_back(Hold(line));
    return held;
}

void Layer1_Put_Back(const std::vector<Held_Line>& held) {
    Line_Count[1] = static_cast<std::int16_t>(held.size());
    for (std::size_t i = 0; i < held.size(); ++i) Put_Back(held[i], static_cast<int>(i) + 1);
}

}  // namespace

void Selection_To_Layer0() {
    Line_Count[0] = Sel_Count;
    for (int k = 1; k <= Sel_Count; ++k) Copy_Line(1, Sel_List[k], 0, k);
}

void Layer0_To_Layer1() {
    Line_Count[1] = Line_Count[0];
    for (int k = 1; k <= Line_Count[0]; ++k) Copy_Line(0, k, 1, k);
}

void Batch_New_Range() {
    if (Sel_Count <= 0) return;
    class Form2& form = Form2();
    if (form.Frm_New範囲.Visible()) {
        Msg_Text = "        < New範囲 >    解除ボタンで範囲を戻してから実行して下さい。";
        Info_Msg();
        return;
    }
    const std::vector<Held_Line> whole = Layer1_Hold();
    Selection_To_Layer0();
    Sel_Delete();
    Backup_Name = "BackUp3";
    if (!Backup_Save()) {
        Layer1_Put_Back(whole);
        Msg_Text = "        < New範囲 >    バックアップを書き込めないため処理は中断されました。";
        Info_Msg();
        return;
    }
    // The main backup holds the whole drawing while the range is worked on, the rest followed by
    // the range, as the release gives it: a kill loses no part.
    Backup_Set_Aside();
    Layer0_To_Layer1();
    Backup_Save();
    form.Frm_New範囲.Visible(true);
    // The drafting tools work on the range; a save or the program's close puts the rest back
    // first, so that no file gets the range alone.
    Working_State_Open(New_Range_View, [] { Form2().Com_Nwe範囲解除.Click(); }, View_Kind::Worked_On);
    Sel_Count = 0;
    Cmd_Reset();
    Zoom_All();
    Menu_Kind = 1;
    form.Menu_main();
    Undo_Pos = 0;
    Redraw_All();
}

void Batch_Parts_Auto() {
    if (Sel_Count <= 0) return;
    Selection_To_Layer0();
    Undo_Push();
    Sel_Delete();
    const std::vector<Held_Line> rest = Layer1_Hold();

    Layer0_To_Layer1();
    Parts_Auto_Group();
    Parts_View = -1;
    Line_Count[0] = Line_Count[1];
    const int parts_lines = Line_Count[1];
    for (int k = 1; k <= parts_lines; ++k) Copy_Line(1, k, 0, k);

    Layer1_Put_Back(rest);
    for (int k = 1; k <= parts_lines; ++k) Copy_Line(0, k, 1, ++Line_Count[1]);

    Sel_Count = 0;
    Cmd_Reset();
    Undo_Push();
    Redraw_All();
    Menu_Kind = 1;
    Form2().Menu_main();
}

void Batch_Delete() {
    // A piece waiting to be placed or a command's picks are no lines the user chose.
    if (!Selection_Is_Users() || Sel_Count <= 0) return;
    Undo_Push();
    Sel_Delete();
    Undo_Push();
    Cmd_Reset();
    Menu_Kind = 1;
    Form2().Menu_main();
}
