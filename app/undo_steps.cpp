#include "app/undo_steps.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>

#include "app/drafting_link.h"
#include "app/drawing_replace.h"
#include "app/file_ui.h"
#include "app/messages.h"
#include "core/basic/basic.h"
#include "core/basic/paths.h"
#include "core/files/backup_file.h"
#include "core/geometry/offset.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "core/model/working_states.h"
#include "platform/dialogs.h"
#include "platform/timer.h"
#include "render/cmd_state.h"
#include "render/line_render.h"
#include "render/sheet.h"
#include "render/view.h"

namespace {
// Tells the user, from the event loop, when the steps of the drawing stop being kept in the
// backup and when they are kept again: once each, whichever thread the write ended on.
void Tell_Keeping(bool kept) {
    const char* const not_kept = Backup_Kept_Unread() ? Steps_Not_Kept_Unread_Text : Steps_Not_Kept_Text;
    platform::Run_On_Event_Loop([kept, not_kept] {
        platform::MsgBox(basic::Resolve_Path("User").string() + "\n\n" + (kept ? Steps_Kept_Again_Text : not_kept),
                         kept ? platform::vbInformation : platform::vbExclamation, kept ? "作業の控え" : "書込エラー");
    });
}

// What a step does around the restored tables of `layer`: window title, outline-item curves,
// the redraw (of the region the step changed, when it can be told; otherwise of everything),
// backup, whose body is made behind the step from a snapshot of layer 1 as the step left it.
void After_Step(int layer, bool whole_redraw = true) {
    // A step back across an open brings back the drawing with its names.
    Drawing_Named(Replace_Road::Undo_Step, Cur_File);
    if (Item_Count[layer] > 0) {
        // The rebuild works on Cur_Layer; aim it at the restored layer for the call.
        const std::int16_t kept = Cur_Layer;
        Cur_Layer = static_cast<std::int16_t>(layer);
        Item_Curves_Rebuild();
        Cur_Layer = kept;
    }
    if (whole_redraw || !Redraw_Changed()) Redraw_All();
    Backup_Save_Step(Undo_Layer1_Now(), Tell_Keeping);
}

// The guard of Undo_Push: puts back every drawing layer that is not inside the drawing's world
// (a point that is not finite or lies far out, a line longer than a drawing keeps) and tells the
// user. Returns true when a layer went back to the snapshot shown (there is nothing new to take
// then).
bool Restored_Non_Finite() {
    bool refused = false, restored = false, finite = true;
    for (int layer = 1; layer <= 2; ++layer) {
        if (Layer_In_World(layer)) continue;
        refused = true;
        finite = finite && Layer_Finite(layer);
        if (Undo_Restore_Shown(layer))
            restored = true;
        // What the snapshot shown itself holds outside the world (a road past this guard left
        // it) would refuse every later step: it goes.
        Drop_Outside_World(layer);
        Cmd_State_Guard parked;
        After_Step(layer);
    }
    if (refused) platform::MsgBox(finite ? World_Refusal : Non_Finite_Refusal, platform::vbExclamation, "入力値エラー");
    return restored;
}

// The guidance after a step back or forward, `left` the figure of the steps left.
std::string Back_Text(std::string_view left) { return "        < 戻る >      あと" + std::string(left) + Msg_Table[104]; }
std::string Forward_Text(std::string_view left) { return "        < 進む >      あと" + std::string(left) + Msg_Table[105]; }
std::string Back_Refused_Text() { return "        < 戻る >" + Msg_Table[101]; }
std::string Forward_Refused_Text() { return "        < 進む >" + Msg_Table[102]; }
}  // namespace

void Undo_Push() {
    // A view in the tables is not a step of the user's drawing: neither the undo nor the backup
    // takes it.
    if (Working_State_In_Tables()) return;
    if (Restored_Non_Finite()) return;
    View_History_Record();
    Undo_Snapshot_Take();
    // The snapshot just taken holds the drawing as the backup keeps it when it is of layer 1:
    // the backup's body is made from it behind the step.
    std::shared_ptr<const Undo_Snapshot> taken = Undo_Slot_Snapshot(Undo_Slots);
    if (taken && taken->Undo_Layer != 1) taken.reset();
    Backup_Save_Step(std::move(taken), Tell_Keeping);
}

void Backup_Commit() { Backup_Save_Step(nullptr, Tell_Keeping); }

void Undo_Back() {
    if (!Undo_Can_Back()) {
        Drafting().Set_Text("info", Back_Refused_Text());
        return;
    }
    {
        // The running command rests while the drawing is restored and redrawn.
        Cmd_State_Guard parked;
        After_Step(Undo_Restore_Back(), false);
    }
    // Written after the command is back, which would otherwise put its own guidance back over
    // the count of steps left.
    Drafting().Set_Text("info", Undo_Pos < 1 ? Back_Refused_Text() : Back_Text(basic::Str(Undo_Pos / 2.0 - 1)));
}

void Undo_Forward() {
    if (!Undo_Can_Forward()) {
        Drafting().Set_Text("info", Forward_Refused_Text());
        return;
    }
    After_Step(Undo_Restore_Forward(), false);
    const double left = 60 - (Undo_Pos - 1) / 2.0;
    Drafting().Set_Text("info", left <= 0 ? Forward_Refused_Text() : Forward_Text(basic::Str(left)));
}

std::string Undo_Step_Characters() {
    constexpr std::string_view Figures = "-.0123456789";
    return Back_Text(Figures) + Forward_Text(Figures) + Back_Refused_Text() + Forward_Refused_Text();
}
