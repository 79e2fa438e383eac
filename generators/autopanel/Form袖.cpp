#include "generators/autopanel/Form袖.h"

#include <string_view>

#include "app/tool_state.h"
#include "core/basic/shared_state.h"
#include "drafting/Form2.h"
#include "platform/screen.h"

float Button_Drop;

namespace {

void Reset_Button_Drop() { Button_Drop = 0; }
const basic::Shared_State_Reset button_drop_reset{&Reset_Button_Drop};

constexpr float Far_Away = 100000000.0f;
constexpr float Panel_Top = 500;  // twips below the top of the screen

struct Panel_Layout {
    std::string_view tool_name;
    int width, height;  // pixels, outer size
};

constexpr Panel_Layout Layouts[] = {
    {"ボタン穴", 170, 674}, {"ベルト", 338, 600}, {"フレアー", 338, 600}, {"ダーツ処理", 214, 667},
    {"タック山", 214, 667}, {"temp", 380, 705},   {"品番記入", 260, 674},
};

}  // namespace

bool Panel_Size_Of(std::string_view tool_name, int& width, int& height) {
    for (const auto& l : Layouts) {
        if (l.tool_name == tool_name) {
            width = l.width;
            height = l.height;
            return true;
        }
    }
    return false;
}

Form袖::Form袖() : Piece_Registration(Registration_Copy::Form袖), Mark_Members(*this, true) {
    Frm_ダーツ山.Name("Frm_ダーツ山");
    Img_ダーツ山.Name("Img_ダーツ山");
    Textダーツ角度.Name("Textダーツ角度");
    Textダーツ角度.MouseDown.Connect(this, &Form袖::Textダーツ角度_MouseDown);
    Textダーツ角度.Text("0");
}

void Form袖::Form_Load() {
    Left(Far_Away);
    // The page is 271 x 831 pixels; the window's own units are twips.
    Frm_ダーツ山.Move(-Far_Away, 0, 271 * platform::Screen::TwipsPerPixelX(), 831 * platform::Screen::TwipsPerPixelY());
    Img_ダーツ山.Move(0, 0, 3075, 9720);
    Img_ダーツ山.Picture(platform::LoadPicture(Dart_Help_Picture));
    Textダーツ角度.Move(1580, 8860, 600, 270);
    Textダーツ角度.FontSize(9);
    Textダーツ角度.Text("0");
}

void Form袖::Form_Activate() {
    int w = 0, h = 0;
    if (Panel_Size_Of(Tool_Name, w, h)) {
        Width(w * platform::Screen::TwipsPerPixelX());
        Height(h * platform::Screen::TwipsPerPixelY());
    }
    class Form2& drafting = Form2();
    Move(15 * (drafting.Frm基地.Left() + drafting.Frm基地.Width()) - Width(), Panel_Top);
    Frm_ダーツ山.Left(-Far_Away);
    if (Tool_Name == "ダーツ処理" || Tool_Name == "タック山") Frm_ダーツ山.Left(0);
}

void Form袖::Textダーツ角度_MouseDown(int, int, float, float) { Textダーツ角度.Text(""); }

void Form袖::終了() {
    Unload();
    Form2().Enabled(true);
}

void Form袖::パーツ名_Load() {}

void Form袖::Close_Generator_Window() { 終了(); }

class Form袖& Form袖() { return platform::Forms::Get<class Form袖>(); }
