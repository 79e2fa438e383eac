// The drafting window's drawn menus printed again on every road that prints them show the pixels
// Qt's painter gives their rows, and every row printed again was given the pixels its print
// before left: the rows come from the window's own menu tables.
#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <string>

#include "app/menus.h"
#include "app/run_state.h"
#include "app/tool_state.h"
#include "drafting/layout.h"
#include "form2_window_fixture.h"
#include "platform/seen.h"

namespace {

class Form2_Menu_Faces_Test : public Form2_Window_Test {
protected:
    void TearDown() override {
        platform::Keep_Texts(true);
        Form2_Window_Test::TearDown();
    }
};

// The rows of a menu table that print a text.
int Printed_Rows(const std::string* rows, int first, int last) {
    int count = 0;
    for (int row = first; row <= last; ++row) count += !rows[row].empty();
    return count;
}

TEST_F(Form2_Menu_Faces_Test, EveryRoadPrintingAMenuAgainShowsThePaintersPixels) {
    Show_With_Paper(1920, 1080);
    struct Screen_Layout {
        const char* name;
        int width, height;
        void (*run)();
    };
    const Screen_Layout layouts[] = {{"the small layout at 1366x768", 1366, 768, &Layout_Small},
                                     {"the large layout at 1920x1080", 1920, 1080, &Layout_Large}};
    for (const Screen_Layout& layout : layouts) {
        SCOPED_TRACE(layout.name);
        Screen_W = static_cast<std::int16_t>(layout.width);
        Screen_H = static_cast<std::int16_t>(layout.height);
        f->Width(layout.width * 15.0f);
        f->Height(layout.height * 15.0f);
        layout.run();
        struct Road {
            const char* name;
            int menu_kind;
            std::function<void()> print;
            platform::PictureBox* box;
            int rows;   // the rows printed with a text, from the menu's table
        };
        const Road roads[] = {
            {"the main menu", 1, [&] { f->Menu_main(); }, &f->PicMenu1, Printed_Rows(Menu_Edit, 1, Menu_Items[0])},
            {"the batch menu", 2, [&] { f->Menu_main(); }, &f->Pic一括Menu,
             Printed_Rows(Menu_Text, 1, static_cast<int>(std::size(Menu_Text)) - 1)},
            {"a command's end", 1, [] { Cmd_Reset(); }, &f->PicMenu1, Printed_Rows(Menu_Edit, 1, Menu_Items[0])},
            // The rows in black, then the third row again in white over its band.
            {"a hover on the third row", 1, [&] { f->PicMenu1.MouseMove(0, 0, 0, 2.5f); }, &f->PicMenu1,
             Printed_Rows(Menu_Edit, 1, Menu_Items[0]) + 1},
        };
        for (const Road& road : roads) {
            SCOPED_TRACE(road.name);
            ASSERT_GT(road.rows, 5) << "the menu's table is empty";
            Menu_Kind = static_cast<std::int16_t>(road.menu_kind);
            platform::Keep_Texts(false);
            road.print();
            const platform::Picture own = road.box->Image();
            platform::Keep_Texts(true);
            for (int time = 1; time <= 3; ++time) {
                const std::size_t given = platform::Texts_Given();
                road.print();
                EXPECT_TRUE(Same_Pixels(road.box->Image(), own))
                    << "printed " << time << " times: not the painter's pixels";
                if (time == 3)
                    EXPECT_EQ(platform::Texts_Given() - given, static_cast<std::size_t>(road.rows))
                        << "rows given their kept pixels";
            }
        }
    }
}

}  // namespace
