// Branches of the canvas for generated pieces: the two base lines that open a generator
// (mode 100), the drop of a handed-over piece (101), of the product label (102) and of a
// button-hole group onto a line (103), and the launchers of the facing (190) and the frill
// (195), which hand the picked lines to the collar drafting window.
#include <string_view>

#include "app/messages.h"
#include "app/modes.h"
#include "app/piece_placing.h"
#include "app/run_state.h"
#include "app/tool_state.h"
#include "commands/canvas_registers.h"
#include "commands/line_pick.h"
#include "commands/measure_along.h"
#include "commands/placing.h"
#include "core/geometry/capture.h"
#include "core/geometry/picking.h"
#include "core/model/registers.h"
#include "core/model/selection_owner.h"
#include "core/model/tables.h"
#include "drafting/Form2.h"
#include "drafting/canvas/branches.h"
#include "drafting/canvas/canvas_move.h"
#include "drafting/canvas/moving_copy.h"
#include "garment/collar_fit.h"
#include "garment/facing.h"
#include "generators/autopanel/Form袖.h"
#include "generators/collar/F表衿.h"
#include "generators/shirtcollar/Eri.h"
#include "generators/shirtcollar/F衿1.h"
#include "generators/sleeve/F袖.h"
#include "generators/toolkit/piece_door.h"
#include "generators/toolkit/piece_place.h"
#include "generators/toolkit/toolkit_registers.h"
#include "render/canvas.h"
#include "render/caption.h"
#include "render/draw_state.h"
#include "render/line_render.h"

namespace {

constexpr int Kind_Slot = 2;
constexpr std::int16_t Button_Symbol_Kind = 10;
constexpr int Msg_Next_Line = 16;
constexpr std::int16_t Main_Menu = 1;
const char* const Eight_Blanks = "        ";

// The generator window each tool name of mode 100 opens; the drafting window waits disabled.
struct Generator_Opener {
    std::string_view tool_name;
    void (*open)();
};

constexpr Generator_Opener Openers[] = {
    {"New袖メニュー",
     [] {
         F袖().Show(platform::vbModeless);
         Form2().Enabled(false);
     }},
    {"シャツ衿1",
     [] {
         F衿1().Show(platform::vbModeless);
         Form2().Enabled(false);
     }},
    {"シャツ衿2",
     [] {
         Eri().Show(platform::vbModeless);
         Form2().Enabled(false);
     }},
    {"ベルト",
     [] {
         Form袖().Show(platform::vbModeless);
         Form2().Enabled(false);
     }},
};

bool Is_Base_Line() { return Cur_Line >= 1 && Line_Attr[Cur_Layer][Cur_Line][Kind_Slot] != Button_Symbol_Kind; }

// The base line under the click: the nearest drawn line (Pick_Line4), taken only when a line lies
// within the pick distance of the click. The nearest line however far would open the generator on
// lines the user never pointed at (a click beside the drawing after the row was chosen).
bool Pick_Base_Line() {
    Pick_Line();
    if (Cur_Line < 1) return false;
    Pick_Line4();
    return Is_Base_Line();
}

// The end of a placement: the command is over, the canvas redrawn, the main menu back.
void End_Placement(class Form2& form) {
    Cmd_Reset();
    Tool_Mode = Mode_Idle;
    Redraw_All();
    Menu_Kind = Main_Menu;
    form.Menu_main();
}

// The start of a placing click: the click captured to a nearby point, the group of the line
// of the nearest point taken, the copy stopped. False when layer 1 has no room for the piece.
// A click before any move since the hand-over finds no copy computed for this piece: the click
// computes it where a move would have.
bool Drop_Start(int Shift, float X, float Y) {
    Snap_Point();
    Group_Value = Line_Group[Cur_Layer][Cur_Line];
    Placing = 0;
    Canvas_Copy_Pen();
    if (Line_Count[1] + Sel_Count > Line_Capacity) return false;
    if (!Piece_Copy_Moved) Moving_Copy_At(Shift, X, Y);
    Piece_Copy_Moved = false;
    return true;
}

// The door every placing click passes (generators/toolkit/piece_door.h): a piece that is not
// sound is refused (the door says why), it is not placed and the placement ends.
bool Door_Refuses(class Form2& form) {
    if (Piece_Door_Admits_Buffer(Sel_Count)) return false;
    Piece_Not_Placed(true);
    Sel_Count = 0;
    Placing = 0;
    End_Placement(form);
    return true;
}

}  // namespace

// Mode 100: the first click measures the first base line and highlights it, the second
// measures the second one and opens the generator named by Tool_Name. A click on nothing (no line
// within the pick distance) or on a button symbol changes nothing but the command name (first
// click only).
bool Press_Auto_Generator(class Form2& form, int, float X, float Y) {
    if (Click_Step == 1) {
        Grip_X2 = X;
        Grip_Y2 = Y;
        if (!Pick_Base_Line()) return true;
        Ref_Line = Cur_Line;
        Measure_Tool();
        Gen_Len2 = static_cast<float>(Len_Result);
        Gen_Line2 = Cur_Line;
        Cur_Line = Sel_List[1];
        Draw_Line();
        Click_Step = 2;
        for (const Generator_Opener& o : Openers)
            if (Tool_Name == o.tool_name) o.open();
        return true;
    }
    if (Click_Step == 0) {
        Grip_X = X;
        Grip_Y = Y;
        const bool picked = Pick_Base_Line();
        Cmd_Name = "測定グループ";
        if (!picked) return true;
        Draw_Line_Hilite();
        Gen_Line1 = Cur_Line;
        Ref_Line = Cur_Line;
        Measure_Tool();
        Gen_Len1 = static_cast<float>(Len_Result);
        Click_Step = 1;
        Info_Hilite();
        form.info.Text(Eight_Blanks + Msg_Table[Msg_Next_Line]);
        Sel_Count = 1;
        Sel_List[1] = Cur_Line;
        Sel_Of_Command = true;
    }
    return true;
}

// Mode 101: the piece that follows the mouse is dropped into layer 1, captured to a nearby
// point, as one undo step. Without room for all its lines nothing is placed and nothing is
// said. A piece that is not sound, whichever window drafted it, is refused at the door
// (Door_Refuses). The product label sends the user back to its panel.
bool Press_Place_Piece(class Form2& form, int Shift, float X, float Y) {
    Cmd_Name.clear();
    if (Door_Refuses(form)) return true;
    if (!Drop_Start(Shift, X, Y)) return true;
    Piece_Place();
    if (Tool_Name == "品番記入") {
        Parts_View = 0;
        Form袖().Show(platform::vbModeless);
        form.Enabled(false);
        return true;
    }
    End_Placement(form);
    return true;
}

// Mode 102: the product label is dropped; every label line joins the part under the click.
// The label fields are emptied and the mode stays for the next label. Without room nothing is
// placed; a click after the label was placed finds nothing to place and takes no undo step. A
// label that is not sound is refused at the door.
bool Press_Item_No_Label(class Form2& form, int Shift, float X, float Y) {
    if (Sel_Count < 1) return true;
    if (Door_Refuses(form)) return true;
    if (!Drop_Start(Shift, X, Y)) return true;
    Label_Place();
    Placing = 0;
    form.Txt_名称.Text("");
    for (platform::ComboBox* combo : {&form.c表地, &form.c裏地, &form.c芯, &form.cスレキ, &form.cCut}) combo->Text("0");
    Redraw_All();
    return true;
}

// Mode 103: the button-hole group is laid onto the picked line and the command ends; a group
// that is not sound is refused at the door.
bool Press_Place_Piece2(class Form2& form, int, float X, float Y) {
    if (Door_Refuses(form)) return true;
    Grip_X = X;
    Grip_Y = Y;
    Pick_Line4();
    Group_Value = Line_Group[Cur_Layer][Cur_Line];
    Placing = 0;
    Canvas_Copy_Pen();
    Cmd_Name.clear();
    form.ボタン穴の配置_線へ吸着();
    End_Placement(form);
    return true;
}

// Mode 190: the roll line nearest the click starts the facing chain for the collar window.
bool Press_Facing(class Form2&, int, float, float) {
    Pick_Nearest_Line();
    if (Cur_Layer < 1 || Cur_Line < 1) return true;
    Cmd_Name = "見返し";
    if (Facing_Tool()) F表衿().Show(platform::vbModeless);
    return true;
}

// Mode 195: the picked line's length is the frill's base for the collar window.
bool Press_Frill(class Form2&, int, float, float) {
    Pick_Line3();
    if (Cur_Line < 1) return true;
    Ref_Line = Cur_Line;
    Measure_Tool();
    Cmd_Name = "フリル";
    F表衿().Show(platform::vbModeless);
    return true;
}
