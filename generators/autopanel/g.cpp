/*
 * Runs the window in which the block is measured, drafted and previewed. The constructor lays out
 * the controls from the tables and wires the events; opening the window fills the lists once and
 * drafts. A draft gathers the box texts, hands them to Block and, if it succeeds, fits the part
 * tables and guides into Pic1. The texts of the last successful draft stay in shown_, so a refusal
 * can put the boxes back in step with the picture. The preview borrows the shared control and
 * curve registers, so their former contents are lost.
 */
#include "generators/autopanel/g.h"

#include <cmath>

#include "app/run_state.h"
#include "core/model/registers.h"
#include "drafting/Form2.h"
#include "generators/autopanel/g_table.h"
#include "render/canvas.h"
#include "render/spline_curve.h"

namespace {

namespace table = block_window;

// Starting bound for the preview's extent, meant to lie beyond every coordinate. With no points
// the minima stay above the maxima, and the extent test then ends the preview.
constexpr float Box_Start = 100000000.0f;
constexpr float Top_Row = 300;         // picture row the preview's box hangs from
constexpr std::int16_t Guide_Colour = 9;

}  // namespace

// The word class is needed because this function has the same name as the type and hides it.
class g& g() { return platform::Forms::Get<class g>(); }

g::g() {
    Name_Controls();
    Caption("Form1");
    for (const table::Place& p : table::Places) {
        platform::Control* c = nullptr;
        if (p.control == "Frame1") c = &Frame1;
        else if (p.control == "Image1") c = &Image1;
        else if (p.control == "Pic1") c = &Pic1;
        else if (p.control == "Command5") c = &Command5;
        else if (p.control == "Com_袖実行") c = &Com_袖実行;
        else if (p.control == "Com_BrellinへGO") c = &Com_BrellinへGO;
        else if (p.control == "Command1") c = &Command1;
        else if (p.control == "Com_End") c = &Com_End;
        else if (p.control == "Img_B肘の調整Left") c = &Img_B肘の調整Left;
        else if (p.control == "Img_B肘の調整Right") c = &Img_B肘の調整Right;
        else if (p.control == "Img_F肘の調整_Left") c = &Img_F肘の調整_Left;
        else if (p.control == "Img_F肘の調整_Right") c = &Img_F肘の調整_Right;
        else if (p.control == "Lbl_袖巾_01") c = &Lbl_袖巾_01;
        else c = &Box(p.control);
        c->Name(p.control);
        c->Move(p.left, p.top, p.width, p.height);
        // Captions are taken from the table for command buttons only; the cast gives null for
        // other controls.
        if (auto* button = dynamic_cast<platform::CommandButton*>(c)) button->Caption(p.caption);
    }
    Lbl_袖巾_01.Caption("--------");
    // A button without an action is not shown.
    Com_袖実行.Visible(false);
    for (std::size_t i = 0; i < table::Names.size(); ++i) {
        const table::Name_Place& n = table::Names[i];
        platform::Label& label = Lbl_名.Load(int(i));
        label.Name("Lbl_名");
        label.Move(n.left, n.top, n.width, table::Name_Height);
        label.Caption(n.caption);
        label.Alignment(n.right ? 1 : 0);
        label.BackColor(platform::vbWhite);
    }
    Show_Texts(Block_Texts{});
    // A choice from a list redrafts, also of the entry already shown; typing does not.
    for (const table::Box_List& list : table::Lists) Box(list.box).Click = [this] { Draft_Bodice(); };
    Command1.Click.Connect(this, &g::Command1_Click);
    Com_BrellinへGO.Click.Connect(this, &g::Com_BrellinへGO_Click);
    Com_End.Click.Connect(this, &g::Com_End_Click);
    for (platform::Image* image : {&Img_B肘の調整Left, &Img_B肘の調整Right, &Img_F肘の調整_Left, &Img_F肘の調整_Right}) {
        // The pointer is captured by value because the loop variable is gone by the time the mouse
        // event arrives.
        image->MouseDown = [image](int, int, float, float) { image->BorderStyle(1); };
        image->MouseUp = [image](int, int, float, float) { image->BorderStyle(0); };
    }
}

platform::ComboBox& g::Box(std::string_view name) {
    struct Named {
        std::string_view name;
        platform::ComboBox* box;
    };
    const Named boxes[] = {
        {"c_基寸_01", &c_基寸_01},   {"cB天巾_01", &cB天巾_01},       {"cB衿下_01", &cB衿下_01},
        {"cF衿下_01", &cF衿下_01},   {"cB肩角_01", &cB肩角_01},       {"c肩巾_01", &c肩巾_01},
        {"cAH基準線_01", &cAH基準線_01}, {"c着丈_01", &c着丈_01},     {"c_Bイセ_01", &c_Bイセ_01},
        {"c_Fイセ_01", &c_Fイセ_01}, {"c山高_01", &c山高_01},         {"c袖丈_01", &c袖丈_01},
        {"c袖口囲_01", &c袖口囲_01}, {"c脇調整_01", &c脇調整_01},
    };
    for (const Named& b : boxes)
        if (b.name == name) return *b.box;
    // An unknown name falls back to the base width box without an error, so the names in the
    // tables must match this list exactly.
    return c_基寸_01;
}

// Each list entry pairs a box name with a member of Block_Texts. A measurement without an entry
// keeps its initial text.
Block_Texts g::Texts() {
    Block_Texts texts;
    for (const table::Box_List& list : table::Lists) texts.*list.text = Box(list.box).Text();
    return texts;
}

void g::Show_Texts(const Block_Texts& texts) {
    for (const table::Box_List& list : table::Lists) Box(list.box).Text(texts.*list.text);
}

void g::Form_Load() {
    Move(table::Window_Left, table::Window_Top, table::Window_Width, table::Window_Height);
    Image1.Picture(platform::LoadPicture(table::Diagram_Picture));
    // The block's colours are the drafting canvas's, drawn on its black.
    Pic1.AutoRedraw(true);
    Pic1.BackColor(platform::vbBlack);
    for (platform::Image* image : {&Img_B肘の調整Left, &Img_F肘の調整_Left})
        image->Picture(platform::LoadPicture(table::Elbow_Left_Picture));
    for (platform::Image* image : {&Img_B肘の調整Right, &Img_F肘の調整_Right})
        image->Picture(platform::LoadPicture(table::Elbow_Right_Picture));
}

void g::Form_Open() {
    Frame1.Move(0, 0, 5700, 10300);
    Image1.Move(0, 0, 5700, 10300);
    Pic1.Move(5750, 300, 9700, 9700);
    // Sets the picture's own units, which the preview reads back through ScaleWidth, so this must
    // come before the draft below.
    Pic1.Scale(0, 0, table::Pic1_Scale, table::Pic1_Scale);
    // The lists are filled once: filling them again would list every value twice.
    if (!lists_filled_) {
        for (const table::Box_List& list : table::Lists) {
            platform::ComboBox& box = Box(list.box);
            for (int i = 0; i < table::List_Count(list); ++i) box.AddItem(table::List_Entry(list, i));
        }
        lists_filled_ = true;
    }
    Draft_Bodice();
}

void g::Form_QueryUnload(int&, int) { Form2().Enabled(true); }

// Reads all the listed boxes at once, so a number typed earlier takes effect with the next choice
// from a list.
void g::Draft_Bodice() {
    const Block_Texts texts = Texts();
    const Draft_Outcome outcome = Block.Block_Draft(texts);
    if (!outcome.drafted) {
        // The boxes go back before the message appears, and the preview is left alone because
        // Block still holds the former draft.
        Show_Texts(shown_);
        platform::MsgBox(outcome.box_refused ? std::string_view(outcome.reason) : table::Refused_Text,
                         platform::vbInformation, "");
        return;
    }
    shown_ = texts;
    Block_Preview();
}

void g::Block_Preview() { Block_Preview(Block.Parts(), Block.Guides()); }

// Fits parts 1 to 50 into the picture and draws them. Guides are drawn too but do not count
// towards the extent, and part 0 is left out.
void g::Block_Preview(const Block_Parts& t, const Guide_List& guides) {
    Pic1.Cls();
    float min_x = Box_Start, min_y = Box_Start, max_x = -Box_Start, max_y = -Box_Start;
    for (int p = 1; p <= Block_Parts::Part_Max; ++p) {
        for (int l = 1; l <= t.Part_Lines[p]; ++l) {
            for (int i = 1; i <= t.Part_Npts[p][l]; ++i) {
                min_x = std::fmin(min_x, t.Part_X[p][l][i]);
                max_x = std::fmax(max_x, t.Part_X[p][l][i]);
                min_y = std::fmin(min_y, t.Part_Y[p][l][i]);
                max_y = std::fmax(max_y, t.Part_Y[p][l][i]);
            }
        }
    }
    // Set here as well as at the end, so the early return also leaves the register at 15.
    Draw_Colour = 15;
    // A block without extent has nothing to fit.
    if (!(max_x > min_x || max_y > min_y)) return;
    float fill;
    // The shorter side is widened about its middle to make the box square: a block 60 wide with Y
    // from 0 to 40 gets Y from -10 to 50. The small addend avoids a division by zero for a block
    // of no height.
    if ((max_x - min_x) / (max_y - min_y + 0.00001f) >= 1) {
        min_y = (min_y + max_y) / 2 - (max_x - min_x) / 2;
        max_y = min_y + (max_x - min_x);
        fill = 0.8f;
    } else {
        min_x = (min_x + max_x) / 2 - (max_y - min_y) / 2;
        max_x = min_x + (max_y - min_y);
        fill = 0.9f;
    }
    Block_View_Scale = Pic1.ScaleWidth() / (max_x - min_x) * fill;
    // Offsets are in centimetres, added before scaling. This one puts the middle of the box at
    // picture column 1600; the next puts its top at Top_Row less a fifteenth of its drawn height.
    Block_View_OffX = 1600 / Block_View_Scale - min_x - (max_x - min_x) / 2;
    Block_View_OffY = Top_Row / Block_View_Scale - min_y - (max_y - min_y) / 15;
    const auto segment = [this](float x1, float y1, float x2, float y2, long colour) {
        Pic1.Line((x1 + Block_View_OffX) * Block_View_Scale, (y1 + Block_View_OffY) * Block_View_Scale,
                  (x2 + Block_View_OffX) * Block_View_Scale, (y2 + Block_View_OffY) * Block_View_Scale, colour);
    };
    // Guides come first so that the block's lines are drawn over them.
    for (int k = 1; k <= guides.Guide_Count; ++k)
        segment(guides.Guide_X1[k], guides.Guide_Y1[k], guides.Guide_X2[k], guides.Guide_Y2[k],
                Palette_Colour(Guide_Colour));
    for (int p = 1; p <= Block_Parts::Part_Max; ++p) {
        for (int l = 1; l <= t.Part_Lines[p]; ++l) {
            const int n = t.Part_Npts[p][l];
            const float* xs = t.Part_X[p][l];
            const float* ys = t.Part_Y[p][l];
            const long colour = Palette_Colour(t.Part_Attr[p][l][0]);
            if (t.Part_Attr[p][l][3] != 0) {
                if (n < 3) continue;
                // Table points count from 1 but the spline's control points from 0, and Ctrl_Count
                // is the last index: 8 points fill 0 to 7 and give 7.
                for (int i = 1; i <= n; ++i) Ctrl_X[i - 1] = xs[i], Ctrl_Y[i - 1] = ys[i];
                Ctrl_Count = std::int16_t(n - 1);
                Draw_Target = "プリンター";
                Spline_Curve();
                Draw_Target = "";
                // The curve is drawn from the points left in Curve_X/Y, through the same scale and
                // offsets as the straight lines.
                for (int k = 2; k <= Curve_Count; ++k)
                    segment(Curve_X[k - 1], Curve_Y[k - 1], Curve_X[k], Curve_Y[k], colour);
                continue;
            }
            for (int k = 2; k <= n; ++k) segment(xs[k - 1], ys[k - 1], xs[k], ys[k], colour);
        }
    }
    Draw_Colour = 15;
}

// Shared by the end button and the file hand-over; an answer other than Yes leaves the program
// running.
bool g::Ending_Confirmed(std::string_view question) {
    return platform::MsgBox(question, platform::vbYesNo + platform::vbQuestion, "") == platform::vbYes;
}

void g::Com_End_Click() {
    if (Ending_Confirmed(table::End_Question)) Program_End()();
}
