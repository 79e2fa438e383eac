/*
 * Draws the pleat window's screens onto a logging picture box and compares the recorded lines,
 * texts and circles with pixel values worked out by hand. SetUp builds the window first and then
 * the display on its PictureBox; Open_Part puts a part on layer 1 and runs the pleat setup on it,
 * and Log and Drawn read back what was drawn. Expected positions follow margin + (value - origin)
 * * scale, with the scale in Sub_Scale and the margins and origin in the display. Sub_Scale,
 * Work_Int, Work_Val and Draw_Colour are globals through which tests and routines exchange values.
 */
#include <memory>

#include "app/tool_state.h"
#include "garment/sub_line_table.h"
#include "platform/platform.h"
#include "pleats/pleat_display.h"
#include "pleats/pleat_fixture.h"
#include "render/canvas.h"
#include "render/draw_state.h"
#include "render/sheet.h"

namespace {

// A square canvas 700 pixels wide, drawn in pixels, logging what it draws.
class Canvas_Window : public platform::Form {
public:
    Canvas_Window() {
        Pu.BorderStyle(0);
        // At the 15 twips per pixel set in SetUp, 10500 twips make 700 pixels: 500 for the larger
        // extent of the drawing and 100 of margin on either side of it.
        Pu.Move(0, 0, 10500, 10500);
        Pu.ScaleMode(platform::vbPixels);
        Pu.Log_Drawing(true);
    }
    platform::PictureBox Pu{this};
};

class Pleat_Display_Test : public Pleat_Test {
protected:
    void SetUp() override {
        Pleat_Test::SetUp();
        platform::Screen::Set_Size_For_Test(1920, 1080, 15.0f);
        window = std::make_unique<Canvas_Window>();
        display = std::make_unique<Pleat_Display>(window->Pu);
    }

    // A 40 x 20 cm part cut by a vertical slash line at X 200000, set up as on activation.
    void Open_Part() {
        Part_Line({{0, 0}, {400000, 0}});
        Part_Line({{400000, 0}, {400000, 200000}});
        Part_Line({{400000, 200000}, {0, 200000}}, 3);
        Part_Line({{0, 200000}, {0, 0}});
        Slash({{200000, 0}, {200000, 200000}});
        Select_All();
        Copy_Selection_To_Sub();
        ASSERT_EQ(プリーツ_初期設定(*d), Pleat_Setup_Result::Done);
    }

    const std::vector<platform::Draw_Record>& Log() const { return window->Pu.Drawing_Log(); }

    // The records of a kind in a palette colour.
    std::vector<platform::Draw_Record> Drawn(platform::Draw_Record::Kind kind, int colour) const {
        std::vector<platform::Draw_Record> found;
        for (const auto& r : Log())
            if (r.kind == kind && r.color == Palette_Colour(colour)) found.push_back(r);
        return found;
    }

    std::unique_ptr<Canvas_Window> window;
    // Declared after window, so it is destroyed first, while the picture box it draws on still
    // exists.
    std::unique_ptr<Pleat_Display> display;
};

}  // namespace

TEST_F(Pleat_Display_Test, ViewFitCentresTheLargerExtentOn500Pixels) {
    struct Case {
        const char* name;
        float w, h;
        float scale, margin_x, margin_y;
    };
    // The larger extent sets the scale: 500 / 400000 = 0.00125. The 200000 side then takes 250
    // pixels, which leaves (700 - 250) / 2 = 225 on either side.
    const Case cases[] = {
        {"40 x 20 cm", 400000, 200000, 0.00125f, 100, 225},
        {"20 x 40 cm", 200000, 400000, 0.00125f, 225, 100},
        {"square: the height", 250000, 250000, 0.002f, 100, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Put(1, {{100000, 50000}, {100000 + c.w, 50000 + c.h}});
        d->Pleat_Count = 1;
        display->プリーツ表示拡大率を算出(*d);
        EXPECT_FLOAT_EQ(Sub_Scale, c.scale);
        EXPECT_EQ(display->Pleat_Org_X, 100000);
        EXPECT_EQ(display->Pleat_Org_Y, 50000);
        EXPECT_FLOAT_EQ(display->Pleat_Margin_X, c.margin_x);
        EXPECT_FLOAT_EQ(display->Pleat_Margin_Y, c.margin_y);
    }
    // A part without extent keeps the view instead of dividing by zero.
    Put(1, {{7, 7}, {7, 7}});
    display->プリーツ表示拡大率を算出(*d);
    // 0.002 is what the square case left behind, 500 / 250000, and the origin likewise stays at
    // 100000 instead of moving to 7.
    EXPECT_FLOAT_EQ(Sub_Scale, 0.002f);
    EXPECT_EQ(display->Pleat_Org_X, 100000);
}

TEST_F(Pleat_Display_Test, StartScreenShowsTheSlashLinesAndTheirAmounts) {
    Open_Part();
    d->Slash_Settings[1] = {3, 10000, 200000, 40000, 45000};
    display->Disp_GR初期画面(*d);

    EXPECT_EQ(Log().front().kind, platform::Draw_Record::Clear);
    EXPECT_EQ(Drawn(platform::Draw_Record::Line, 3).size(), 1u);  // a line in its own colour
    const auto slash = Drawn(platform::Draw_Record::Line, 12);
    ASSERT_EQ(slash.size(), 2u);  // as a part line, then over it as the slash line
    // X 200000 becomes 200000 * 0.00125 + 100 = 350; Y 0 and Y 200000 become 225 and 250 + 225 =
    // 475.
    EXPECT_EQ(slash[1].coords, (std::vector<float>{350, 225, 350, 475}));
    const auto top = Drawn(platform::Draw_Record::Text, 14);
    const auto bottom = Drawn(platform::Draw_Record::Text, 13);
    ASSERT_EQ(top.size(), 1u);
    ASSERT_EQ(bottom.size(), 1u);
    // Amounts appear in cm, 40000 model units being 4, and a positive number keeps a leading space
    // where a minus sign would stand.
    EXPECT_EQ(top[0].text, " 4");
    EXPECT_EQ(bottom[0].text, " 4.5");
    EXPECT_EQ(top[0].coords[0], 337.5f);  // (X1 - 10000, Y1 - 60000)
    EXPECT_EQ(top[0].coords[1], 150.0f);
    EXPECT_EQ(bottom[0].coords[1], 550.0f);  // (X2 - 10000, Y2 + 60000)
}

// The setting screen draws each slash line's fold line from its top extension to its fold
// length, in its type's colour, with a dot at each end; the pen is 2 wide for them only.
TEST_F(Pleat_Display_Test, SettingScreenFoldLineColourPerType) {
    struct Case {
        int type, colour;
    };
    for (const Case c : {Case{1, 11}, Case{2, 12}, Case{3, 14}, Case{4, 10}, Case{5, 13}, Case{0, 15}}) {
        SCOPED_TRACE("type " + std::to_string(c.type));
        // A new window starts with an empty log, so the counts below belong to this type alone.
        SetUp();
        Open_Part();
        d->Slash_Settings[1] = {static_cast<std::int16_t>(c.type), 20000, 100000, 40000, 80000};
        display->プリーツ_設定画面(*d);
        EXPECT_EQ(Mode_Name, "値と点を表示する");
        std::vector<platform::Draw_Record> fold;
        // Colour alone is not enough: type 2 shares 12 with the slash line and type 0 shares 15
        // with the outline, so the pen width picks out the fold line.
        for (const auto& r : Drawn(platform::Draw_Record::Line, c.colour))
            if (r.draw_width == 2) fold.push_back(r);
        ASSERT_EQ(fold.size(), 1u);
        // From 20000 above the top point, -25 + 225 = 200, down to the fold length of 100000, 125
        // + 225 = 350.
        EXPECT_EQ(fold[0].coords, (std::vector<float>{350, 200, 350, 350}));
        const auto dots = Drawn(platform::Draw_Record::Circle, c.colour);
        ASSERT_EQ(dots.size(), 2u);
        EXPECT_EQ(dots[0].coords[2], 2.0f);
        EXPECT_EQ(Drawn(platform::Draw_Record::Text, 10).size(), 1u);
        EXPECT_EQ(Drawn(platform::Draw_Record::Text, 11).size(), 1u);
        EXPECT_EQ(window->Pu.DrawWidth(), 1);
        EXPECT_EQ(Work_Int, 1);
    }
}

TEST_F(Pleat_Display_Test, ResultScreenShowsFoldLinesGreyAndNoValues) {
    Open_Part();
    Settings(1, 3, 80000, 80000, 10000, 200000);
    ASSERT_EQ(Build(), Pleat_Setup_Result::Done);
    // The build widens the part by the 80000 gap, so the view is fitted again before the result is
    // drawn.
    display->プリーツ表示拡大率を算出(*d);
    display->プリーツ_Disp_完成図形(*d);
    // Type 3 gives three fold lines and two slanting marks.
    EXPECT_EQ(Drawn(platform::Draw_Record::Line, 8).size(), 5u);
    EXPECT_GE(Drawn(platform::Draw_Record::Line, 15).size(), 2u);
    for (const auto& r : Log()) EXPECT_NE(r.kind, platform::Draw_Record::Text);
    for (const auto& r : Log()) EXPECT_NE(r.kind, platform::Draw_Record::Circle);
}

TEST_F(Pleat_Display_Test, SmallRoutines) {
    // A polyline of more than 330 points is not drawn.
    display->Pleat_Disp_Npts = 331;
    display->Disp_lin();
    EXPECT_TRUE(Log().empty());

    struct Case {
        int asked, width;
    };
    // The width asked for in Work_Int is held within 1 to 3 and written back there.
    for (const Case c : {Case{0, 1}, Case{2, 2}, Case{5, 3}}) {
        Work_Int = static_cast<std::int16_t>(c.asked);
        display->DrawWidth_Q();
        EXPECT_EQ(Work_Int, c.width);
        EXPECT_EQ(window->Pu.DrawWidth(), c.width);
    }

    Work_Val = -0.5f;
    Draw_Colour = 14;
    display->Disp_数値();
    ASSERT_FALSE(Log().empty());
    EXPECT_EQ(Log().back().text, "-.5");
}
