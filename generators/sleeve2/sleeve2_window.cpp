// The two-piece sleeve window's activation, pages, finishing, back and close buttons.
#include "generators/sleeve2/F二枚袖.h"
#include "generators/sleeve2/sleeve2_steps.h"

#include <utility>

#include "app/modes.h"
#include "app/options.h"
#include "app/tool_state.h"
#include "core/basic/basic.h"
#include "core/model/registers.h"
#include "drafting/Form2.h"
#include "drafting/canvas/moving_copy.h"
#include "generators/sleeve/F袖.h"
#include "generators/toolkit/piece_registration.h"

namespace {

// Pages are put away by moving them far to the left, so switching pages leaves their Visible state
// alone.
constexpr float Out_Of_View = -100000000;
constexpr float Twips_Per_Pixel = 15;
constexpr float Button_Top = 9720, Button_Width = 770, Button_Height = 375;  // 780 apart
constexpr float Button_Lefts[] = {100, 880, 1660, 2440, 3220, 4000, 4780};

}  // namespace

void F二枚袖::Wire_Window() {
    Com山.Click = [this] { Com山_Click(); };
    Com袖.Click = [this] { Com袖_Click(); };
    Com裏地.Click = [this] { Com裏地_Click(); };
    Com設定.Click = [this] { Com設定_Click(); };
    ComBrellinへ.Click = [this] { ComBrellinへ_Click(); };
    Com身頃へ.Click = [this] { Com身頃へ_Click(); };
    ComEnd2.Click = [this] { ComEnd2_Click(); };
}

// The settings come back first because the rate sum and the pleat label are worked out from box
// texts. Curve_Len_Req is raised before the cap is run and dropped again when the window is
// closed.
void F二枚袖::Form_Open() {
    Frame5.Visible(false);
    Move(0, 0, 15500, 11200);
    Options_Restore();
    Page_Layout();
    Show_Rate_Sum();
    Show_Pleat_Label();
    Setup_Pending = -1;
    Curve_Len_Req = 1;
    Guide_Count = 0;
    Show_Page(nullptr);
    Sode01_山実行();
}

void F二枚袖::Page_Layout() {
    const float px = Twips_Per_Pixel;
    Frame1.Move(0, 0, 5700 / px, 10300 / px);
    Pic1.Move(5750 / px, 300 / px, 9700 / px, 9700 / px);
    platform::CommandButton* row[] = {&Com身頃へ, &Com山, &Com袖, &Com裏地, &Com設定, &ComBrellinへ, &ComEnd2};
    for (int k = 0; k < 7; ++k) row[k]->Move(Button_Lefts[k], Button_Top, Button_Width, Button_Height);
    for (platform::Frame* page : {&Frame2, &Frame3, &Frame4}) page->Move(Out_Of_View, 0, 5700 / px, 9700 / px);
    Sleeve2_Control_Layout(*this);
}

// A null page matches none of the three frames, so all of them move away.
void F二枚袖::Show_Page(platform::Frame* page) {
    for (platform::Frame* other : {&Frame2, &Frame3, &Frame4})
        other->Left(other == page ? 0 : Out_Of_View);
}

void F二枚袖::Com山_Click() {
    Show_Page(nullptr);
    Sode01_山実行();
}

void F二枚袖::Com袖_Click() {
    Show_Page(&Frame2);
    if (Sode01_山実行()) 順路4_Sode01_袖下を作る_New();
}

void F二枚袖::Com裏地_Click() {
    Show_Page(&Frame3);
    if (順路4_Sode01_袖下を作る_New()) 順路9_袖裏作成();
}

void F二枚袖::Com設定_Click() { Show_Page(&Frame4); }

void F二枚袖::ComBrellinへ_Click() {
    // A failed chain has shown its message: nothing is stored or handed over.
    if (!順路4_Sode01_袖下を作る_New() || !順路9_袖裏作成()) return;
    Named_Outlines outlines;
    // Registration comes before anything is hidden or stored, so a refusal here leaves the window
    // open and the kept settings as they were. Arming the placing comes last and takes the
    // outlines over by move.
    if (!順路8_データ登録(&outlines)) return;
    Hide();
    Form2().Visible(true);
    Options_Store();
    Option_Save();
    Arm_Piece_Placing(std::move(outlines));
}

void F二枚袖::Com身頃へ_Click() {
    Hide();
    F袖().Visible(true);
}

void F二枚袖::ComEnd2_Click() {
    Hide();
    // The keyword class is needed because a function of the same name hides the type. The window
    // is asked for only once it is known to be loaded.
    if (platform::Forms::Loaded<class F袖>()) F袖().Hide();
    class Form2& drafting = Form2();
    drafting.Enabled(true);
    Drag_Count = 0;
    Curve_Len_Req = 0;
    Zoom_All_For_Piece();
}

// The close box ends the window as 終了 does: the drafting window enabled and fitted.
void F二枚袖::Form_QueryUnload(int&, int UnloadMode) {
    Form2().Enabled(true);
    Curve_Len_Req = 0;
    // The fit is limited to a close from the window's own close box; other unload reasons only
    // enable the drafting window and drop Curve_Len_Req.
    if (UnloadMode == platform::vbFormControlMenu) Zoom_All_For_Piece();
}
