/*
 * Runs the life of the tool panel, from construction to closing, around the tool name. The
 * constructor connects the events and fills captions, colours and defaults from tables, and
 * Form_Load sizes the pages and parks them out of sight with the window. Form_Open then looks the
 * tool up in the layout table, sizes the window, brings in the one page that belongs to it or the
 * template menus, and puts every control in place. Closing goes through 終了 and Form_QueryUnload,
 * which call each other; a flag stops the loop, and the drafting window ends up enabled.
 */
#include "generators/autopanel/Form袖.h"

#include <string_view>

#include "app/file_menu.h"
#include "app/run_state.h"
#include "app/tool_state.h"
#include "core/basic/shared_state.h"
#include "core/files/backup_file.h"
#include "core/model/registers.h"
#include "drafting/Form2.h"
#include "generators/autopanel/Form袖_table.h"
#include "generators/autopanel/autopanel_pictures.h"
#include "platform/screen.h"
#include "render/view.h"

float Button_Drop;

namespace {

void Reset_Button_Drop() { Button_Drop = 0; }
const basic::Shared_State_Reset button_drop_reset{&Reset_Button_Drop};

// Used with either sign: the window waits far to the right until Form_Open places it, the pages
// far to the left.
constexpr float Far_Away = 100000000.0f;
constexpr float Panel_Top = 500;  // twips below the top of the screen
constexpr int Menu_Width = 380, Menu_Height = 670;  // pixels of each template menu
// Must stay above the width of every layout except "temp"; the widest of those is シャツ衿1 with 485
// pixels.
constexpr int Menus_Aside = 500;                     // pixels: left of the menus outside "temp"

// Names must match exactly. The dart and tuck tools share one page, and a null page leaves all
// four pages parked when the panel opens.
constexpr Panel_Layout Layouts[] = {
    {"ボタン穴", 170, 674, &Form袖::Frm_ボタン穴, false},
    {"ベルト", 338, 600, &Form袖::Frm_ベルト, true},
    {"フレアー", 338, 600, &Form袖::Frm_フレアー, true},
    {"ダーツ処理", 214, 667, &Form袖::Frm_ダーツ山, false},
    {"タック山", 214, 667, &Form袖::Frm_ダーツ山, false},
    {"temp", 380, 705, nullptr, false},
    {"品番記入", 260, 674, nullptr, false},
    {"シャツ衿1", 485, 710, nullptr, true},
};

// The four pages, hidden by moving them far to the left.
constexpr platform::Frame Form袖::*Pages[] = {&Form袖::Frm_ベルト, &Form袖::Frm_ボタン穴,
                                              &Form袖::Frm_フレアー, &Form袖::Frm_ダーツ山};

// Window and control positions are in twips, so pixel sizes are converted with the screen's own
// ratio: at 15 twips per pixel, 380 pixels become 5700.
float Px_X(float px) { return px * platform::Screen::TwipsPerPixelX(); }
float Px_Y(float px) { return px * platform::Screen::TwipsPerPixelY(); }

}  // namespace

// The result points into the constant table, so it stays valid for the whole run; callers must
// test it for null.
const Panel_Layout* Panel_Layout_Of(std::string_view tool_name) {
    for (const auto& l : Layouts)
        if (l.tool_name == tool_name) return &l;
    return nullptr;
}

std::span<const Panel_Layout> Panel_Layouts() { return Layouts; }

bool Panel_Size_Of(std::string_view tool_name, int& width, int& height) {
    const Panel_Layout* l = Panel_Layout_Of(tool_name);
    if (!l) return false;
    width = l->width;
    height = l->height;
    return true;
}

// The base classes are built before the control members, so Mark_Members receives a reference to a
// panel whose controls do not exist yet and must not use them during its own construction.
Form袖::Form袖()
    : Piece_Registration(Registration_Copy::Form袖),
      Mark_Members(*this, true),
      Circle_Members(Circle_Copy::Form袖, Gen_Notch_X, Gen_Notch_Y) {
    Name_Controls();
    Caption("Save to Opion");
    BackColor(platform::RGB(0xC0, 0xC0, 0xC0));
    FontName("ＭＳ ゴシック");
    Frm_ダーツ山.Name("Frm_ダーツ山");
    Img_ダーツ山.Name("Img_ダーツ山");
    Textダーツ角度.Name("Textダーツ角度");
    Textダーツ角度.MouseDown.Connect(this, &Form袖::Textダーツ角度_MouseDown);
    Text上.MouseDown.Connect(this, &Form袖::Text上_MouseDown);
    Text下.MouseDown.Connect(this, &Form袖::Text下_MouseDown);
    Text丈.MouseDown.Connect(this, &Form袖::Text丈_MouseDown);
    Img_キャンセル.MouseDown.Connect(this, &Form袖::Img_キャンセル_MouseDown);
    Img_キャンセル.MouseUp.Connect(this, &Form袖::Img_キャンセル_MouseUp);
    Option1_3.MouseDown.Connect(this, &Form袖::Option1_3_MouseDown);
    Option1_4.MouseDown.Connect(this, &Form袖::Option1_4_MouseDown);
    Img_フレアー実行.MouseDown.Connect(this, &Form袖::Img_フレアー実行_MouseDown);
    Img_フレアー実行.MouseUp.Connect(this, &Form袖::Img_フレアー実行_MouseUp);
    Img_ボタン実行.MouseDown.Connect(this, &Form袖::Img_ボタン実行_MouseDown);
    Pic_AutoMenu.MouseDown.Connect(this, &Form袖::Pic_AutoMenu_MouseDown);
    Pic_SubMenu.MouseDown.Connect(this, &Form袖::Pic_SubMenu_MouseDown);
    Com_保存.Click.Connect(this, &Form袖::Com_保存_Click);
    Com_Temp戻る.Click.Connect(this, &Form袖::Com_Temp戻る_Click);
    Com_Temp確定.Click.Connect(this, &Form袖::Com_Temp確定_Click);
    Com入替え実行.Click.Connect(this, &Form袖::Com入替え実行_Click);
    Com_Export.Click.Connect(this, &Form袖::Com_Export_Click);
    Com_InPort.Click.Connect(this, &Form袖::Com_InPort_Click);

    // Captions, load texts and colours of the pages.
    for (const Panel_Control& c : Panel_Controls(*this)) {
        // A row holds its control by the common base type, so the casts find out what it can take.
        // A control that is none of the types tried here gets only its colours.
        if (auto* x = dynamic_cast<platform::Label*>(c.control)) x->Caption(c.caption);
        if (auto* x = dynamic_cast<platform::CheckBox*>(c.control)) x->Caption(c.caption);
        if (auto* x = dynamic_cast<platform::OptionButton*>(c.control)) x->Caption(c.caption);
        if (auto* x = dynamic_cast<platform::Frame*>(c.control)) x->Caption(c.caption);
        if (c.load_text) {
            if (auto* x = dynamic_cast<platform::ComboBox*>(c.control)) x->Text(c.load_text);
            if (auto* x = dynamic_cast<platform::TextBox*>(c.control)) x->Text(c.load_text);
        }
        // A negative colour means the control keeps its own; 0 is a real colour, black, which is
        // why the test includes it.
        if (c.back >= 0) c.control->BackColor(c.back);
        if (c.fore >= 0) c.control->ForeColor(c.fore);
    }
    // A refusal names a box as its page does: by the label beside it, or the name the page's
    // picture writes by it.
    Com下がり.Tag(Lbl_下がり.Caption());
    c穴Size.Tag("Size");
    c釦.Tag("釦サイズ");
    Option1_2.Value(true);
    Option2_3.Value(true);
    Option_前明き.Value(true);
    Checkボタン.Value(platform::vbChecked);
    Check縫い代.Value(platform::vbChecked);
    Connect_Waistband_Page();
    Textダーツ角度.Text("0");
    Line1.BorderColor(platform::RGB(0x80, 0x80, 0x80));
    // Set after the table loop, so these colours win over any the table gives the angle box.
    Textダーツ角度.BackColor(platform::RGB(0x40, 0x40, 0x40));
    Textダーツ角度.ForeColor(platform::RGB(0, 0xFF, 0xFF));

    for (const Slot_Menu_Control& c : Slot_Menu_Controls()) {
        if (c.option) (this->*c.option).Caption(c.caption);
        if (c.button) (this->*c.button).Caption(c.caption);
    }
    Opt閲覧.Value(true);
    Pic_SubMenu.BackColor(platform::RGB(0, 0, 0));
    Pic_AutoMenu.BackColor(platform::RGB(0, 0, 0));
    Frm入替え.BackColor(platform::RGB(0x80, 0x80, 0xFF));
    Lbl_と.Caption("と");
    Lbl_を入替え.Caption("を入替え");
    Com入替え実行.Caption("実 行");
}

// The height of the slot menu serves as the mark: Form_Load gives it 600 pixels, Form_Open 670 for
// "temp", and closing 100. Changing the height in one of these places alone would break the test.
bool Form袖::Template_Layout_In_Place() const { return Pic_SubMenu.Height() == Px_Y(Menu_Height); }

void Form袖::Form_Load() {
    Left(Far_Away);
    for (const Panel_List& l : Panel_Lists(*this))
        for (const std::string& e : l.entries) l.box->AddItem(e);
    Frm_ベルト.Move(-Far_Away, 0, Px_X(331), Px_Y(568));
    Frm_ボタン穴.Move(-Far_Away, 0, Px_X(161), Px_Y(649));
    Frm_フレアー.Move(-Far_Away, 0, Px_X(331), Px_Y(568));
    Frm_ダーツ山.Move(-Far_Away, 0, Px_X(271), Px_Y(831));
    // The pictures have fixed twip sizes while the frames follow the screen ratio. At 15 twips per
    // pixel the waistband frame of 331 by 568 pixels is 4965 by 8520 twips, 30 more each way than
    // its picture.
    img_ベルト.Move(0, 0, 4935, 8490);
    Imgフレアー.Move(0, 0, 4935, 8490);
    Img_ダーツ山.Move(0, 0, 3075, 9720);
    Img_ダーツ山.Picture(platform::LoadPicture(Dart_Help_Picture));
    Img_穴.Picture(platform::LoadPicture(Hole_Table_Picture));
    img_ベルト.Picture(platform::LoadPicture(Belt_Page_Picture));
    Imgフレアー.Picture(platform::LoadPicture(Flare_Page_Picture));
    Img_ボタン実行.Picture(platform::LoadPicture(Panel_Run_Picture));
    Img_キャンセル.Picture(platform::LoadPicture(Panel_Cancel_Picture));
    Img_ベルト実行1.Picture(platform::LoadPicture(Panel_Run_Picture));
    Img_ベルト実行2.Picture(platform::LoadPicture(Panel_Run_Picture));
    Img_フレアー実行.Picture(platform::LoadPicture(Panel_Run_Picture));
    Pic_SubMenu.Picture(platform::LoadPicture(Template_Slots_Picture));
    Pic_AutoMenu.Picture(platform::LoadPicture(Template_Heart_Picture));
    Textダーツ角度.Move(1580, 8860, 600, 270);
    Textダーツ角度.FontSize(9);
    // The template menus wait right of the widest other layout, where the window's edge hides
    // them; the template layout brings them in at their full height.
    Pic_SubMenu.Move(Px_X(Menus_Aside), 0, Px_X(Menu_Width), Px_Y(Menu_Height - 70));
    Pic_AutoMenu.Move(Px_X(Menus_Aside), 0, Px_X(Menu_Width), Px_Y(Menu_Height - 70));
}

void Form袖::Place_Controls() {
    for (const Panel_Control& c : Panel_Controls(*this)) {
        c.control->Move(c.left, c.top, c.width, c.height);
        c.control->FontSize(c.font_size);
    }
    Line1.Ends(180, 500, 2000, 500);
    Check配置.ToolTipText("  < チェックを入れると線へ、チェックを外すと点へ配置します >  ");
    const char* drop_tip = "  < 端点や中点から、指定された寸法分下がった処へ配置します。 >  ";
    Lbl_下がり.ToolTipText(drop_tip);
    Com下がり.ToolTipText(drop_tip);
}

void Form袖::Form_Open() {
    for (std::int16_t& a : Gen_Attr) a = 0;
    Ctrl_Count = 2;
    Drag_Count = 0;
    // Form2 names both a class and the function returning its instance, so the type has to be
    // written with the word class.
    class Form2& drafting = Form2();
    if (const Panel_Layout* l = Panel_Layout_Of(Tool_Name)) {
        // 終了 enables the drafting window again, whichever tool opened the panel.
        if (l->disables_drafting) drafting.Enabled(false);
        Width(Px_X(l->width));
        Height(Px_Y(l->height));
    }
    if (Tool_Name == "temp") {
        Pic_SubMenu.Move(0, 0, Px_X(Menu_Width), Px_Y(Menu_Height));
        // With 4 by 7 units each cell is one unit square, the scale Template_Cell expects. It is
        // set before the buttons below are placed.
        Pic_SubMenu.Scale(0, 0, 4, 7);
        for (const Slot_Menu_Control& c : Slot_Menu_Controls()) {
            // A row without an option button must name a command button, as the second pointer is
            // used unchecked.
            platform::Control& control =
                c.option ? static_cast<platform::Control&>(this->*c.option) : this->*c.button;
            control.Move(c.left, c.top, c.width, c.height);
            control.Visible(true);
        }
        Pic_AutoMenu.Move(0, 0, Px_X(Menu_Width), Px_Y(Menu_Height));
        Pic_AutoMenu.Scale(0, 0, 4, 7);
        Template_Open();
        Pic_AutoMenu.Visible(true);
        // Order 0 is the front: the page menu covers the slot menu, which has the same place and
        // size.
        Pic_AutoMenu.ZOrder(0);
    }
    drafting.MousePointer(99);
    // Puts the panel's right edge on the right edge of Frm基地, so the width must already be set. If
    // that edge is at 1000, it becomes 15000 twips, and a panel 5070 twips wide gets its left at
    // 9930.
    Move(15 * (drafting.Frm基地.Left() + drafting.Frm基地.Width()) - Width(), Panel_Top);
    // The swap frame on the page menu's bottom row, 240 twips from its left edge, at the row's
    // foot: the pages of that row show their numbers at the top of their cells, and a press
    // there still chooses them.
    const float cell_w = 4.0f / Px_X(Menu_Width), cell_h = 7.0f / Px_Y(Menu_Height);
    constexpr float Swap_Height = 975;   // twips
    // The factors turn twips into units of the 4 by 7 scale. At 15 twips per pixel the menu is
    // 10050 twips high, so 975 twips are about 0.68 units and the frame starts near 6.32, inside
    // the seventh row.
    Frm入替え.Move(240 * cell_w, 7 - Swap_Height * cell_h, 2895 * cell_w, Swap_Height * cell_h);
    // Inside the frame the positions are plain twips again; the last label ends at 2655 of the
    // frame's 2895.
    Text入替え1.Move(240, 120, 495, 375);
    Lbl_と.Move(840, 240, 255, 255);
    Text入替え2.Move(1200, 120, 495, 375);
    Lbl_を入替え.Move(1800, 240, 855, 255);
    Com入替え実行.Move(600, 600, 855, 255);
    // All pages are parked before one is brought in, so the page of an earlier tool cannot stay in
    // view beside the new one.
    for (auto page : Pages) (this->*page).Left(-Far_Away);
    if (const Panel_Layout* l = Panel_Layout_Of(Tool_Name); l && l->page) (this->*(l->page)).Left(0);
    Place_Controls();
}

// The preview ends first, so that the zoom below works on the restored drawing and not on the
// template.
void Form袖::Form_QueryUnload(int&, int) {
    // Whatever ran since, the closing gives back the drawing a template preview replaced.
    Template_Preview_End();
    if (Template_Layout_In_Place()) {
        // Shrinking the menu clears the mark that Template_Layout_In_Place tests, so a repeated
        // closing check does not zoom again.
        Pic_SubMenu.Height(Px_Y(100));
        // A browse or a take-out ends with the whole drawing in view.
        if (Cmd_Name == "閲覧" || Cmd_Name == "取り出し") Zoom_All();
    }
    Template_Page = Template_Preview_Page = Template_Preview_Slot = 0;
    // When the closing did not start in 終了, this call still gets the drafting window enabled.
    終了();
}

void Form袖::Textダーツ角度_MouseDown(int, int, float, float) { Box_Emptied(Textダーツ角度); }
void Form袖::Text下_MouseDown(int, int, float, float) { Box_Emptied(Text下); }
void Form袖::Text上_MouseDown(int, int, float, float) { Box_Emptied(Text上); }
void Form袖::Text丈_MouseDown(int, int, float, float) { Box_Emptied(Text丈); }

void Form袖::Img_キャンセル_MouseDown(int, int, float, float) { Img_キャンセル.BorderStyle(1); }

// The border is taken off before 終了, because the panel is unloaded by then and its controls should
// not be touched afterwards.
void Form袖::Img_キャンセル_MouseUp(int, int, float, float) {
    Img_キャンセル.BorderStyle(0);
    終了();
}

void Form袖::Option1_3_MouseDown(int, int, float, float) { Option2_2.Value(true); }
void Form袖::Option1_4_MouseDown(int, int, float, float) { Option2_2.Value(true); }

// From the cancel image, the flag is set and Unload runs the closing check, which comes back here,
// skips the block and only enables the drafting window. No member is used after Unload, and the
// flag is not cleared here; keep it so, since the instance is given up.
void Form袖::終了() {
    // The closing check calls this again: a nested unload returns at once and the outer close
    // completes it.
    if (!closing_) {
        closing_ = true;
        Unload();
    }
    Form2().Enabled(true);
}

void Form袖::パーツ名_Load() {}

// Lets code that knows only the base class close the panel by the same path as the cancel image.
void Form袖::Close_Generator_Window() { 終了(); }

// The function shares its name with the class, so outside the class the type must be written with
// the word class.
class Form袖& Form袖() { return platform::Forms::Get<class Form袖>(); }
