// Keys on the drafting canvas pic9: Delete removes the selection, the letters of the main
// menu's captions choose tools, and while lines are moved the transform keys act on the moving
// copy (Form2_moving_copy.cpp).
#include <string_view>

#include "app/menu_registers.h"
#include "app/messages.h"
#include "app/modes.h"
#include "app/piece_placing.h"
#include "app/run_state.h"
#include "app/tool_state.h"
#include "core/model/registers.h"
#include "core/model/selection_owner.h"
#include "drafting/Form2.h"
#include "drafting/layout.h"
#include "drafting/menus/batch_parts.h"
#include "drafting/menus/main_menu_rows.h"
#include "platform/keys.h"
#include "render/line_render.h"
#include "render/view.h"

namespace {

// How a tool letter arms its row.
enum class Letter_Kind {
    Reset,       // Cmd_Reset and a redraw first, Key_Command := -1 at the end
    Switch,      // the tool only changes; Key_Command unchanged
    Clear_Boxes, // as Switch, the upper and lower entry boxes emptied first
};

struct Tool_Letter {
    int key;
    int row;
    Letter_Kind kind;
};

constexpr int Key_Plus = platform::vbKeySemicolon;   // 187: the ";" / "+" key
constexpr int Key_Minus = platform::vbKeyMinus;      // 189
constexpr int Key_Rotate = platform::vbKeyA + ('K' - 'A');

constexpr int Letter(char c) { return platform::vbKeyA + (c - 'A'); }

constexpr Tool_Letter Tool_Letters[] = {
    {Letter('B'), 37, Letter_Kind::Reset},  {Letter('C'), 24, Letter_Kind::Reset},
    {Letter('I'), 23, Letter_Kind::Reset},  {Letter('J'), 11, Letter_Kind::Reset},
    {Letter('L'), 13, Letter_Kind::Reset},  {Key_Plus, 14, Letter_Kind::Reset},
    {platform::vbKeyColon, 15, Letter_Kind::Reset},
    {Letter('N'), 17, Letter_Kind::Reset},  {Letter('V'), 21, Letter_Kind::Reset},
    {Letter('O'), 25, Letter_Kind::Reset},  {Letter('R'), 30, Letter_Kind::Reset},
    {Letter('S'), 26, Letter_Kind::Reset},  {Letter('T'), 28, Letter_Kind::Reset},
    {Letter('E'), 7, Letter_Kind::Reset},   {Letter('Y'), 8, Letter_Kind::Reset},
    {Letter('U'), 9, Letter_Kind::Reset},   {Letter('P'), 32, Letter_Kind::Reset},
    {Letter('D'), 34, Letter_Kind::Clear_Boxes}, {Letter('F'), 35, Letter_Kind::Clear_Boxes},
    {Letter('G'), 36, Letter_Kind::Switch}, {Letter('H'), 37, Letter_Kind::Switch},
    {Letter('M'), 38, Letter_Kind::Reset},
};

const Tool_Letter* Tool_Letter_Of(int key) {
    for (const Tool_Letter& t : Tool_Letters)
        if (t.key == key) return &t;
    return nullptr;
}


// The commands whose moving copy the mirror and rotation keys act on.
bool Moving_Lines() {
    for (std::string_view name : {"移動", "色移動", "Grup移動", "Copy1"})
        if (Cmd_Name == name) return true;
    return false;
}

// The keys that start a command on the selection or choose a tool: Delete and Backspace, the
// rotation key and the tool letters (plus is a letter only while nothing is selected).
bool Starts_Command(int key) {
    if (key == platform::vbKeyBack || key == platform::vbKeyDelete || key == Key_Rotate) return true;
    return Tool_Letter_Of(key) && !(key == Key_Plus && Sel_Count > 0);
}

}  // namespace

std::vector<int> Canvas_Tool_Keys() {
    std::vector<int> keys{Key_Rotate};
    for (const Tool_Letter& t : Tool_Letters) keys.push_back(t.key);
    return keys;
}

void Form2::pic9_KeyDown(int& KeyCode, int Shift) {
    // A generator's piece or pick in the selection registers is no line of the drawing: a key
    // that starts a command drops it first, so that Delete never deletes what nobody selected.
    if (Sel_Of_Command && Starts_Command(KeyCode)) Piece_Drop();

    // Delete or Backspace removes the selected lines, with a snapshot on either side.
    if (KeyCode == platform::vbKeyBack || KeyCode == platform::vbKeyDelete) Batch_Delete();

    // Tool letters, while the text panel (where letters are typing) is out of view.
    if (Frm_text.Left() < 0) {
        if (KeyCode == Key_Rotate) {
            if (!Selection_Is_Users() || Sel_Count == 0) {
                Cmd_Reset();
                Redraw_All();
                info.Text(Msg_Table[60]);
                Tool_Mode = Mode_Rotate;
            } else {
                info.Text(Msg_Table[66]);
                Tool_Mode = Mode_Group_Rotate;
            }
            Copy_Mode = 0;
            Input_Field = 2;
            Focus_Canvas2();
            Key_Command = -1;
        } else if (const Tool_Letter* t = Tool_Letter_Of(KeyCode);
                   t && !(KeyCode == Key_Plus && Sel_Count > 0)) {
            if (t->kind == Letter_Kind::Reset) {
                Cmd_Reset();
                Redraw_All();
            }
            if (t->kind == Letter_Kind::Clear_Boxes) {
                Text1.Text("");
                Text2.Text("");
            }
            Main_Menu_Arm(*Main_Menu_Row_Of(t->row));
            if (t->kind == Letter_Kind::Reset) Key_Command = -1;
        }
    }

    // Scaling of the moving lines: Q and W across, plus and minus (with a selection) both ways.
    constexpr float Grow = 1.005f, Shrink = 0.995f;
    if (KeyCode == Letter('W')) Scale_Moving_Copy(Grow, 1);
    if (KeyCode == Letter('Q')) Scale_Moving_Copy(Shrink, 1);
    if (KeyCode == Key_Plus && Sel_Count > 0) Scale_Moving_Copy(Grow, Grow);
    if (KeyCode == Key_Minus && Sel_Count > 0) Scale_Moving_Copy(Shrink, Shrink);

    // Mirror and rotation while lines are moved or copied.
    if (!Moving_Lines()) return;
    if (KeyCode >= platform::vbKeyLeft && KeyCode <= platform::vbKeyDown) Mirror_Moving_Copy(KeyCode);
    constexpr float One_Degree = 3.1415927f / 180;
    float A = 0;
    if (KeyCode == Letter('Z')) A = -One_Degree;
    if (KeyCode == Letter('X')) A = One_Degree;
    if (Shift & platform::vbCtrlMask) A = -45 * One_Degree;
    if (A != 0) Turn_Moving_Copy(A);
}
