// The automatic tool panel Form袖: a modeless panel beside the drafting canvas whose page
// depends on the tool that opened it. This part holds the dart page: the help picture and the
// dart-angle box, read by the canvas when a dart is clicked.
#pragma once

#include "generators/toolkit/mark_members.h"
#include "generators/toolkit/piece_registration.h"
#include "platform/platform.h"

class Form袖 : public platform::Form, public Piece_Registration, public Mark_Members {
public:
    Form袖();

    platform::Frame Frm_ダーツ山{this};              // dart page
    platform::Image Img_ダーツ山{&Frm_ダーツ山};     // the page's help picture
    platform::TextBox Textダーツ角度{&Frm_ダーツ山};  // dart angle, degrees ("0" at load)

    // A press empties the box, whatever the button.
    void Textダーツ角度_MouseDown(int Button, int Shift, float X, float Y);

    // Closes the panel: unloads it, forgets its instance and enables the drafting window.
    void 終了();
    // The part-name page's load; it has nothing to do.
    void パーツ名_Load();

protected:
    void Close_Generator_Window() override;
    void Form_Load() override;
    void Form_Activate() override;
};

// The dart page's help picture in the program folder, drawn by the build
// (tools/help_pictures).
inline constexpr const char* Dart_Help_Picture = "temp\\dart_help.bmp";

// The drop of a button-hole group laid along a picked line, in the display's length unit (the
// button-hole page's drop box); 0 or less lays the group's mouse point on the captured end.
extern float Button_Drop;

// The panel, created (loaded and hidden) on first use.
class Form袖& Form袖();

// The panel's outer size in pixels for the tool name Tool_Name; false for a name without a
// layout (the size then stays).
bool Panel_Size_Of(std::string_view tool_name, int& width, int& height);
