// Shows the drafting window laid out for the screen it runs on, as start-up leaves it, so
// that a screenshot shows the canvas, the panels and (with --menu) the main menu.
// Usage: show_form2 [--menu]; it stays open until the window is closed.
#include <string_view>

#include "app/layout.h"
#include "app/menus.h"
#include "drafting/Form2.h"
#include "platform/platform.h"

int main(int argc, char** argv) {
    platform::Init_Application(argc, argv);
    Screen_W = static_cast<std::int16_t>(platform::Screen::Width_Pixels());
    Screen_H = static_cast<std::int16_t>(platform::Screen::Height_Pixels());
    Menu_Rows_Build();
    class Form2& form = Form2();
    form.Width(Screen_W * 15.0f);
    form.Height(Screen_H * 15.0f);
    form.WindowState(platform::vbMaximized);
    form.Show();
    if (Small_Screen())
        Layout_Small();
    else
        Layout_Large();
    form.info.Text("        < 直 線 >    始点をクリックして下さい。");
    form.Text1.Text(" 12.50");
    form.Text2.Text(" 45.00");
    if (argc > 1 && std::string_view(argv[1]) == "--menu") {
        form.PicMenu1.Left(0);
        for (int row = 1; row <= Menu_Items[0]; ++row) {
            form.PicMenu1.CurrentX(0.03f);
            form.PicMenu1.CurrentY(row - 1 + 0.15f);
            form.PicMenu1.Print(Menu_Edit[row]);
        }
    }
    return platform::Run_Event_Loop();
}
