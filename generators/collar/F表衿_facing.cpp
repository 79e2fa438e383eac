// The collar window's facing frame: the run image drafts the facing straight into the drawing,
// redrawn behind the window, which stays open and in front.
#include "app/messages.h"
#include "app/tool_state.h"
#include "app/undo_steps.h"
#include "core/model/registers.h"
#include "drafting/Form2.h"
#include "generators/collar/F表衿.h"
#include "generators/collar/facing.h"
#include "platform/dialogs.h"
#include "render/line_render.h"
#include "render/view.h"

namespace {

constexpr int Facing_Refused = 291;

}  // namespace

void F表衿::Facing_Handlers() {
    Img見返し実行.MouseDown.Connect(this, &F表衿::Img見返し実行_MouseDown);
    Img見返し実行.MouseUp.Connect(this, &F表衿::Img見返し実行_MouseUp);
}

void F表衿::Img見返し実行_MouseDown(int, int, float, float) { Img見返し実行.BorderStyle(1); }

void F表衿::Img見返し実行_MouseUp(int, int, float, float) {
    Img見返し実行.BorderStyle(0);
    const Facing_Choice choice{c控え分量.Text(), c折り返り線切り開き量.Text(), OptionA.Value(),
                               見返し元線を残す.Value() == platform::vbChecked};
    const Facing_Drafted drafted = Facing_Draft(choice);
    if (drafted == Facing_Drafted::Done) {
        Undo_Push();
    } else {
        // The drawing is as the facing tool left it: its snapshot steps back to before the facing.
        // A facing the door refused has had the door's message.
        View_Reset_Cursor();
        if (drafted == Facing_Drafted::Unfit)
            platform::MsgBox(Msg_Table[Facing_Refused], platform::vbCancelTryContinue + platform::vbInformation);
    }
    // The selection goes before the redraw, so the roll line is drawn in its own colour.
    Sel_Count = 0;
    Redraw_All();
    Form2().Show();
    Cmd_Reset();
    // The window stays open for the next facing or another collar: it comes to the front.
    SetFocus();
}
