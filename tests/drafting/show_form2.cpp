// Shows the drafting window laid out for the screen it runs on, as start-up leaves it, so
// that a screenshot shows the canvas, the panels and (with --menu) the main menu; with
// --panels the tool pad's size table, the parts menu's label panel and fabric class picker are
// opened by presses on them, with --selector the tool pad's archive selector, with --library the
// picture library's single shelf (pictures from the program folder DRIMOSA_APP_DIR names).
// Usage: show_form2 [--menu | --panels | --selector | --library]; it stays open until the window
// is closed.
#include <cstdlib>
#include <string_view>

#include "app/layout_screen.h"
#include "app/menus.h"
#include "app/run_state.h"
#include "core/basic/paths.h"
#include "drafting/Form2.h"
#include "drafting/layout.h"
#include "platform/platform.h"
#include "platform/simulate.h"

int main(int argc, char** argv) {
    platform::Init_Application(argc, argv);
    if (const char* app_dir = std::getenv("DRIMOSA_APP_DIR")) basic::Set_App_Dir(app_dir);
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
        // The main menu as the window brings it up, with the entry boxes beside it.
        Menu_Kind = 1;
        form.Menu_main();
        form.info.Text("        < 直 線 >    始点をクリックして下さい。");
    }
    const std::string_view option = argc > 1 ? std::string_view(argv[1]) : std::string_view();
    platform::PictureBox& pad = form.Pic1.Visible() ? form.Pic1 : form.Pic1_2;
    // A press and release on a cell of the pad (1..15, three to a row) or a row of the parts menu.
    const auto pad_cell = [&pad](int k) {
        const int x = static_cast<int>(pad.Event_X_To_Pixel(static_cast<float>((k - 1) % 3) + 0.5f));
        const int y = static_cast<int>(pad.Event_Y_To_Pixel(static_cast<float>((k - 1) / 3) + 0.5f));
        platform::Simulate::Mouse_Down(pad, x, y);
        platform::Simulate::Mouse_Up(pad, x, y);
    };
    const auto parts_row = [&form](int row) {
        const int y = static_cast<int>(form.PicMenu6.Event_Y_To_Pixel(static_cast<float>(row) - 0.5f));
        platform::Simulate::Mouse_Down(form.PicMenu6, 5, y);
        platform::Simulate::Mouse_Up(form.PicMenu6, 5, y);
    };
    if (option == "--panels") {
        pad_cell(12);
        parts_row(23);
        parts_row(19);
    } else if (option == "--selector") {
        pad_cell(14);
    } else if (option == "--library") {
        Twip_Ratio = platform::Screen::TwipsPerPixelX() / 15;   // as start-up sets it
        pad_cell(13);
    }
    return platform::Run_Event_Loop();
}
