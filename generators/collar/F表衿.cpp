#include "generators/collar/F表衿.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/tool_state.h"
#include "app/undo_steps.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "drafting/Form2.h"
#include "garment/sub_line_table.h"
#include "generators/collar/F表衿_table.h"
#include "platform/dialogs.h"
#include "render/canvas.h"

namespace {

constexpr float Far_Away = 100000000.0f;    // Left of a parked frame
constexpr float Frame_In = 9300;            // Left of the mode's frame, right of the canvas
constexpr float Help_In = 60;               // Left of the help page over the parameters
constexpr float Negative_Shift = 50000000;  // added to every X of a copy reaching below 0
constexpr float Axis_Tolerance = 200;       // |dX| of a two-point line taken as vertical
constexpr float Mirror_Distance = 100000;   // parts farther than this from the axis are mirrored
constexpr int Black = 0;
const char* const Frill_Overlaps_Title = "     < フリルの値をご確認ください。>";
const char* const Frill_Overlaps_Text =
    "この値ではフリルが一周を超えて重なるため、作図できません。値を変えて作図し直してください。";

}  // namespace

class F表衿& F表衿() { return platform::Forms::Get<class F表衿>(); }

F表衿::F表衿() : Piece_Registration(Registration_Copy::F表衿) {
    Name_Controls();
    Img_Help1.MouseDown.Connect(this, &F表衿::Img_Help1_MouseDown);
    Img_Help1.MouseUp.Connect(this, &F表衿::Img_Help1_MouseUp);
    Img_Help戻る.MouseDown.Connect(this, &F表衿::Img_Help戻る_MouseDown);
    Img_Help戻る.MouseUp.Connect(this, &F表衿::Img_Help戻る_MouseUp);
    Com2Cm.Click.Connect(this, &F表衿::Com2Cm_Click);
    Com1Cm.Click.Connect(this, &F表衿::Com1Cm_Click);
    Com5mm.Click.Connect(this, &F表衿::Com5mm_Click);
    Com1mm.Click.Connect(this, &F表衿::Com1mm_Click);
    ComTri2Cm.Click.Connect(this, &F表衿::ComTri2Cm_Click);
    ComTri1Cm.Click.Connect(this, &F表衿::ComTri1Cm_Click);
    ComTri5mm.Click.Connect(this, &F表衿::ComTri5mm_Click);
    ComTri1mm.Click.Connect(this, &F表衿::ComTri1mm_Click);
    Command5.Click.Connect(this, &F表衿::Command5_Click);
    Command4.Click.Connect(this, &F表衿::Command4_Click);
    Command6.Click.Connect(this, &F表衿::Command6_Click);
    Command7.Click.Connect(this, &F表衿::Command7_Click);
    cフリル高さ.Click.Connect(this, &F表衿::cフリル高さ_Click);
    Command1.Click.Connect(this, &F表衿::Command1_Click);
    Mouse_Handlers();
    Tailored_Handlers();
    Top_Collar_Handlers();
    Facing_Handlers();
    Collar_Design(*this);
}

void F表衿::Form_Load() {
    for (const Collar_List& list : Collar_Lists()) {
        platform::ComboBox* box = Collar_Combo(*this, list.box);
        if (box == nullptr) continue;
        for (const std::string& item : list.items) box->AddItem(item);
        box->Text(list.load_text);
    }
    Text上.Text("20");
    Lbl下.Caption("20");
    Imgフリル.Picture(platform::LoadPicture(std::string(Frill_Picture)));
    for (const Collar_Picture& p : Collar_Pictures)
        if (platform::Image* image = Collar_Image(*this, p.control)) image->Picture(platform::LoadPicture(std::string(p.file)));
}

void F表衿::Form_Open() {
    Move(0, 0, 16000, 11000);
    Collar_Layout(*this);
    frill_drafted_ = false;

    // The picked lines of layer 1 into the working copy (its first 500 of a larger selection).
    Collar_Values& v = values;
    v.Col_Line_Count = std::int16_t(std::clamp<int>(Sel_Count, 0, Sub_Line_Capacity));
    for (int k = 1; k <= v.Col_Line_Count; ++k) {
        const int line = Sel_List[k];
        const int n = std::clamp<int>(Line_Npts[1][line], 0, Point_Capacity);
        Sub_Npts[k] = std::int16_t(n);
        for (int j = 1; j <= n; ++j) {
            Sub_X[k][j] = Line_X[1][line][j];
            Sub_Y[k][j] = Line_Y[1][line][j];
        }
        for (int s = 0; s < 7; ++s) Sub_Attr[k][s] = Line_Attr[1][line][s];
        Sub_Group[k] = Line_Group[1][line];
        Sub_Name[k] = Line_Name[1][line];
    }
    // A copy reaching below X = 0 is shifted right; the drawing stays as it is.
    float min_x = Far_Away;
    for (int k = 1; k <= v.Col_Line_Count; ++k)
        for (int j = 1; j <= Sub_Npts[k]; ++j) min_x = std::min(min_x, Sub_X[k][j]);
    v.Col_Shift_X = min_x < 0 ? Negative_Shift : 0;
    if (min_x < 0)
        for (int k = 1; k <= v.Col_Line_Count; ++k)
            for (int j = 1; j <= Sub_Npts[k]; ++j) Sub_X[k][j] += Negative_Shift;

    if (Cmd_Name == "表衿") {
        Cur_Line = 0;
        for (int k = 1; k <= v.Col_Line_Count; ++k)
            if (Sub_Npts[k] == 2 && std::abs(Sub_X[k][1] - Sub_X[k][2]) < Axis_Tolerance) v.Col_Axis_X = Sub_X[k][1];
        float lo = Far_Away;
        for (int k = 1; k <= v.Col_Line_Count; ++k)
            for (int j = 1; j <= Sub_Npts[k]; ++j) lo = std::min(lo, Sub_X[k][j]);
        v.Col_Mirrored = 0;
        if (std::abs(lo - v.Col_Axis_X) > Mirror_Distance) {
            v.Col_Mirrored = -1;
            for (int k = 1; k <= v.Col_Line_Count; ++k)
                for (int j = 1; j <= Sub_Npts[k]; ++j) Sub_X[k][j] = 2 * v.Col_Axis_X - Sub_X[k][j];
        }
        Frm表衿.Left(Frame_In);
        Top_Collar_Activate();
    } else if (Cmd_Name == "テーラー衿") {
        // The snapshot is of the drawing's layer, whatever a canvas search left in Cur_Layer.
        Cur_Layer = 1;
        Undo_Push();
        Cmd_Reset();
        Frmテーラー衿.Left(Frame_In);
        v.Col_Draft_Count = 0;
        v.Col_Picks_Done = false;
        Tool_Mode = Collar_Mode_Tailored;
        Click_Step = 0;
    } else if (Cmd_Name == "見返し") {
        Frm見返し.Left(Frame_In);
    } else if (Cmd_Name == "フリル") {
        Frmフリル.Left(Frame_In);
        const std::string length = basic::Str(float(std::floor(Len_Result / 100) / 100));
        Text上.Text(length);
        Lbl下.Caption(length);
        v.Col_Line_Count = 4;
        Frill_Band(float(Len_Result), 50000);
    }
    Disp_初期画面();
}

void F表衿::Form_QueryUnload(int&, int UnloadMode) {
    Form2().Enabled(true);
    // The close box drops the picked lines; the drawing stays as it is.
    if (UnloadMode == platform::vbFormControlMenu) Sel_Count = 0;
}

void F表衿::Close_Generator_Window() { Hide(); }

void F表衿::Img_Help1_MouseDown(int, int, float, float) { Img_Help1.BorderStyle(1); }
void F表衿::Img_Help1_MouseUp(int, int, float, float) {
    Img_Help1.BorderStyle(0);
    Frm3.Left(Help_In);
}
void F表衿::Img_Help戻る_MouseDown(int, int, float, float) { Img_Help戻る.BorderStyle(1); }
void F表衿::Img_Help戻る_MouseUp(int, int, float, float) {
    Img_Help戻る.BorderStyle(0);
    Frm3.Left(-Far_Away);
}

// ---- frill ----

Frill_Texts F表衿::Frill_Texts_Of() const {
    return {Text上.Text(), Lbl下.Caption(), cフリル高さ.Text(), Lblフリル量.Caption()};
}

void F表衿::Frill_Texts_Back(const Frill_Texts& texts) {
    if (Text上.Text() != texts.top) Text上.Text(texts.top);
    Lbl下.Caption(texts.bottom);
    if (cフリル高さ.Text() != texts.height) cフリル高さ.Text(texts.height);
    Lblフリル量.Caption(texts.amount);
}

void F表衿::フリル実行_寸法() {
    Frill_Texts texts = Frill_Texts_Of();
    const bool drafted = ::フリル実行_寸法(values, *this, texts);
    Frill_Texts_Back(texts);
    // A fan past a full circle is refused; the canvas keeps the last frill it showed.
    if (!drafted && Frill_Fan_Overlaps(texts))
        platform::MsgBox(Frill_Overlaps_Text, platform::vbInformation | platform::vbOKOnly, Frill_Overlaps_Title);
    if (!drafted) return;
    frill_drafted_ = true;
    Disp_初期画面();
}

void F表衿::フリル実行_角度() {
    Frill_Texts texts = Frill_Texts_Of();
    const bool drafted = ::フリル実行_角度(values, texts);
    Frill_Texts_Back(texts);
    if (!drafted) return;
    frill_drafted_ = true;
    Disp_初期画面();
}

void F表衿::Frill_Step(float amount) {
    Frill_Texts texts = Frill_Texts_Of();
    Frill_Bottom_Step(texts, amount);
    Lbl下.Caption(texts.bottom);
    フリル実行_寸法();
}

void F表衿::Com2Cm_Click() { Frill_Step(Frill_Step_2Cm); }
void F表衿::Com1Cm_Click() { Frill_Step(Frill_Step_1Cm); }
void F表衿::Com5mm_Click() { Frill_Step(Frill_Step_5mm); }
void F表衿::Com1mm_Click() { Frill_Step(Frill_Step_1mm); }
void F表衿::ComTri2Cm_Click() { Frill_Step(-Frill_Step_2Cm); }
void F表衿::ComTri1Cm_Click() { Frill_Step(-Frill_Step_1Cm); }
void F表衿::ComTri5mm_Click() { Frill_Step(-Frill_Step_5mm); }
void F表衿::ComTri1mm_Click() { Frill_Step(-Frill_Step_1mm); }

void F表衿::Frill_By_Angle(const char* angle) {
    Cmd_Name = angle;
    フリル実行_角度();
}

void F表衿::Command5_Click() { Frill_By_Angle("90度"); }
void F表衿::Command4_Click() { Frill_By_Angle("180度"); }
void F表衿::Command6_Click() { Frill_By_Angle("270度"); }
void F表衿::Command7_Click() { Frill_By_Angle("360度"); }

void F表衿::cフリル高さ_Click() {
    Frill_Texts texts = Frill_Texts_Of();
    Frill_Band_Preview(texts);
    // The band shown is what 決定 hands over now, not a fan drafted before it.
    frill_drafted_ = false;
    Lbl下.Caption(texts.bottom);
    Disp_初期画面();
}

void F表衿::Command1_Click() {
    // Hidden, the window gives the activation back to the drafting window, so that the next
    // opening activates it again on the new line.
    Frill_Hand_Over(values, *this, frill_drafted_, [this] {
        Hide();
        Form2().Show();
    });
    Form2().pic9.SetFocus();
}
