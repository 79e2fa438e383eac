// The automatic tool panel Form袖: a modeless panel beside the drafting canvas whose page
// depends on the tool that opened it (Tool_Name): the button-hole, waistband, flare and dart
// pages, and the template library's page menu over its slot menu.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "generators/toolkit/circle_members.h"
#include "generators/toolkit/mark_members.h"
#include "generators/toolkit/piece_registration.h"
#include "platform/line.h"
#include "platform/platform.h"

class Form袖 : public platform::Form, public Piece_Registration, public Mark_Members, public Circle_Members {
public:
    Form袖();

    // ---- button-hole page ----
    platform::Frame Frm_ボタン穴{this};
    platform::Frame Frm_穴{&Frm_ボタン穴};
    platform::Image Img_穴{&Frm_穴};
    platform::ComboBox c穴Size{&Frm_穴};
    platform::ComboBox c個数{&Frm_穴};
    platform::ComboBox c間隔{&Frm_穴};
    platform::ComboBox c穴切替{&Frm_穴};
    platform::OptionButton Option1_1{&Frm_穴}, Option1_2{&Frm_穴}, Option1_3{&Frm_穴},
        Option1_4{&Frm_穴}, Option1_5{&Frm_穴}, Option1_6{&Frm_穴};
    platform::Frame Frm_穴名{&Frm_ボタン穴};
    platform::OptionButton Option2_1{&Frm_穴名}, Option2_2{&Frm_穴名}, Option2_3{&Frm_穴名},
        Option2_4{&Frm_穴名}, Option2_5{&Frm_穴名};
    platform::Frame Frm_配置{&Frm_ボタン穴};
    platform::CheckBox Check配置{&Frm_配置};
    platform::Line Line1{&Frm_配置};
    platform::Label Lbl_下がり{&Frm_配置};
    platform::ComboBox Com下がり{&Frm_配置};
    platform::Image Img_ボタン実行{&Frm_ボタン穴};
    platform::Image Img_キャンセル{&Frm_ボタン穴};

    // ---- waistband page ----
    platform::Frame Frm_ベルト{this};
    platform::Image img_ベルト{&Frm_ベルト};
    platform::OptionButton Option_前明き{&Frm_ベルト}, Option_脇明き{&Frm_ベルト}, Option_後明き{&Frm_ベルト};
    platform::CheckBox Checkボタン{&Frm_ベルト}, Check芯{&Frm_ベルト}, Check縫い代{&Frm_ベルト},
        Checkループ{&Frm_ベルト}, Checkステッチ{&Frm_ベルト};
    platform::ComboBox cベルト幅{&Frm_ベルト}, c釦{&Frm_ベルト}, cステッチ幅{&Frm_ベルト},
        cベルト持ち出し{&Frm_ベルト}, cループ位置_FX{&Frm_ベルト}, cループ位置_BX{&Frm_ベルト},
        cループ位置_Y{&Frm_ベルト}, cループ幅{&Frm_ベルト}, c縫代_上{&Frm_ベルト}, c縫代_下{&Frm_ベルト};
    platform::Image Img_ベルト実行1{&Frm_ベルト}, Img_ベルト実行2{&Frm_ベルト};

    // Run buttons 1 (band cut double, "ベルト1") and 2 (cut single, "ベルト2"): pressed look on
    // the press; the release sets the tool name and runs the chosen opening's procedure.
    void Img_ベルト実行1_MouseDown(int Button, int Shift, float X, float Y);
    void Img_ベルト実行1_MouseUp(int Button, int Shift, float X, float Y);
    void Img_ベルト実行2_MouseDown(int Button, int Shift, float X, float Y);
    void Img_ベルト実行2_MouseUp(int Button, int Shift, float X, float Y);
    // The band opening at the centre front, a side seam or the centre back: reads the page,
    // converts Gen_Len1 (back) and Gen_Len2 (front) to centimetres in place, registers the band
    // and hands it over; the panel closes.
    void 実行_前明きベルト();
    void 実行_脇明きベルト();
    void 実行_後明きベルト();
    // A run button's release: the tool name, then the selected opening's procedure.
    void Waistband_Run_Button(const char* tool_name);
    // Connects the run buttons' events (the constructor calls it).
    void Connect_Waistband_Page();

    // ---- flare page ----
    platform::Frame Frm_フレアー{this};
    platform::Image Imgフレアー{&Frm_フレアー};
    platform::TextBox Text上{&Frm_フレアー}, Text下{&Frm_フレアー}, Text丈{&Frm_フレアー};
    platform::ComboBox c点数{&Frm_フレアー};
    platform::Image Img_フレアー実行{&Frm_フレアー};

    // ---- dart page ----
    platform::Frame Frm_ダーツ山{this};
    platform::Image Img_ダーツ山{&Frm_ダーツ山};     // the page's help picture
    platform::TextBox Textダーツ角度{&Frm_ダーツ山};  // dart angle, degrees ("0" at load)

    // ---- template library: the slot menu under the page menu ----
    platform::PictureBox Pic_SubMenu{this};
    platform::OptionButton Opt取出し{&Pic_SubMenu}, Opt閲覧{&Pic_SubMenu};
    platform::CommandButton Com_Temp確定{&Pic_SubMenu}, Com_Temp戻る{&Pic_SubMenu}, Com_保存{&Pic_SubMenu},
        Com_Export{&Pic_SubMenu}, Com_InPort{&Pic_SubMenu};
    platform::PictureBox Pic_AutoMenu{this};
    platform::Frame Frm入替え{&Pic_AutoMenu};
    platform::TextBox Text入替え1{&Frm入替え};
    platform::Label Lbl_と{&Frm入替え};
    platform::TextBox Text入替え2{&Frm入替え};
    platform::Label Lbl_を入替え{&Frm入替え};
    platform::CommandButton Com入替え実行{&Frm入替え};

    // The page chosen last in the page menu and the page and slot of the preview on screen
    // (0 until chosen; forgotten with the instance).
    std::int16_t Template_Page = 0;
    std::int16_t Template_Preview_Page = 0;
    std::int16_t Template_Preview_Slot = 0;

    // A press empties the box, whatever the button.
    void Textダーツ角度_MouseDown(int Button, int Shift, float X, float Y);
    void Text下_MouseDown(int Button, int Shift, float X, float Y);
    void Text上_MouseDown(int Button, int Shift, float X, float Y);
    void Text丈_MouseDown(int Button, int Shift, float X, float Y);
    // The cancel image: bordered while pressed; the release ends the tool.
    void Img_キャンセル_MouseDown(int Button, int Shift, float X, float Y);
    void Img_キャンセル_MouseUp(int Button, int Shift, float X, float Y);
    // Directions 3 and 4 take the label kind "ネムリ穴".
    void Option1_3_MouseDown(int Button, int Shift, float X, float Y);
    void Option1_4_MouseDown(int Button, int Shift, float X, float Y);

    // Template library.
    void Pic_AutoMenu_MouseDown(int Button, int Shift, float X, float Y);
    void Pic_SubMenu_MouseDown(int Button, int Shift, float X, float Y);
    void Com_保存_Click();
    void Com_Temp戻る_Click();
    void Com_Temp確定_Click();
    void Com入替え実行_Click();
    void Com_Export_Click();
    void Com_InPort_Click();
    // Writes the whole library to the store (atomically); false when it could not be written.
    bool System_T_Save();
    // Reads the store into the library; the drawing's Layer_Count stays 1.
    void System_T_Load();

    // The flare page's run image: the press drafts the sector and hands it over (values no
    // sector can take are refused with a message), the release ends the pressed look.
    void Img_フレアー実行_MouseDown(int Button, int Shift, float X, float Y);
    void Img_フレアー実行_MouseUp(int Button, int Shift, float X, float Y);
    // The button-hole page's run image: builds the group and hands it over for placing.
    void Img_ボタン実行_MouseDown(int Button, int Shift, float X, float Y);

    // Closes the panel: unloads it, forgets its instance and enables the drafting window.
    void 終了();
    // The part-name page's load; it has nothing to do.
    void パーツ名_Load();

    // Whether the template menus are laid out.
    bool Template_Layout_In_Place() const;

    // The drawing as it was before the template preview on screen, back in the tables and
    // shown; the preview is forgotten. Nothing happens without a preview.
    void Template_Preview_End();

    // Places every control of the four pages at its load position, font and tooltip.
    void Place_Controls();

protected:
    void Close_Generator_Window() override;
    void Form_Load() override;
    void Form_Open() override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;

private:
    // Gives every control its member name (the screen map names the controls by it).
    void Name_Controls();
    void Template_Open();
    void Box_Emptied(platform::TextBox& box) { box.Text(""); }
    bool closing_ = false;
};

// The dart page's help picture in the program folder, drawn by the build
// (tools/help_pictures).
inline constexpr const char* Dart_Help_Picture = "temp\\dart_help.bmp";

// The drop of a button-hole group laid along a picked line, in the display's length unit (the
// button-hole page's drop box); 0 or less lays the group's mouse point on the captured end.
extern float Button_Drop;

// The panel, created (loaded and hidden) on first use.
class Form袖& Form袖();

// The panel's layout for a tool name: outer size in pixels, the page brought into view (none
// for the template, label and collar layouts) and whether the activation disables the drafting
// window. False for a name without a layout (the size then stays).
struct Panel_Layout {
    std::string_view tool_name;
    int width, height;
    platform::Frame Form袖::*page;
    bool disables_drafting;
};
const Panel_Layout* Panel_Layout_Of(std::string_view tool_name);
// Every layout the panel takes, one a tool.
std::span<const Panel_Layout> Panel_Layouts();
bool Panel_Size_Of(std::string_view tool_name, int& width, int& height);

// The template grid's cell (1..28) of a point in the (0,0)-(4,7) scale.
int Template_Cell(float x, float y);
