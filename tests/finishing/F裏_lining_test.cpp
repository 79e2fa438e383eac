// The lining: the parts menu's lining row opens the finishing window on a clicked part with
// sizes 3 and 4 only; its button writes the lining piece below the part, the base outline on it
// and the arrow, as one undo step. And the new group value the window gives what it writes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "app/undo_steps.h"
#include "core/basic/basic.h"
#include "finishing/finish_data.h"
#include "finishing/finish_window_fixture.h"

namespace {

using Segment = std::pair<std::pair<float, float>, std::pair<float, float>>;

class F裏_Lining : public F裏_Test {
protected:
    // The 20 x 30 cm rectangle (100000, 100000)-(300000, 400000) of four white lines.
    static void Part() {
        Layer_Count = 1;
        Put({{100000, 100000}, {300000, 100000}});
        Put({{300000, 100000}, {300000, 400000}});
        Put({{300000, 400000}, {100000, 400000}});
        Put({{100000, 400000}, {100000, 100000}});
    }
    // Parts row 27, then a click on the part's top side.
    class F裏& Open_Lining() {
        Hover(5.5f);
        Click_Row(f->PicMenu6, 27);
        gestures->Click(200000, 100000);
        return F裏();
    }
    // Line `line` of layer 1 as an undirected segment between its ends.
    static Segment Ends(int line) {
        const int n = Line_Npts[1][line];
        std::pair<float, float> a{Line_X[1][line][1], Line_Y[1][line][1]}, b{Line_X[1][line][n], Line_Y[1][line][n]};
        return a < b ? Segment{a, b} : Segment{b, a};
    }
    static std::set<Segment> Rectangle_Sides(float x1, float y1, float x2, float y2) {
        std::set<Segment> sides;
        for (Segment s : {Segment{{x1, y1}, {x2, y1}}, Segment{{x2, y1}, {x2, y2}}, Segment{{x1, y2}, {x2, y2}},
                          Segment{{x1, y1}, {x1, y2}}})
            sides.insert(s);
        return sides;
    }
    static std::string Class_Of(float group) {
        const std::string text = basic::Str(group);
        return text.substr(text.size() - 2);
    }
};

TEST_F(F裏_Lining, LiningRowThenButtonWritesTheLiningBelowThePartAsOneUndoStep) {
    Part();
    class F裏& w = Open_Lining();
    ASSERT_TRUE(platform::Forms::Loaded<class F裏>());
    EXPECT_TRUE(w.Button_裏地_実行.Visible());
    EXPECT_FALSE(w.Pic_GR_Menu.Visible());
    EXPECT_FALSE(w.Frm_Size.Visible());
    EXPECT_EQ(w.Size_First, 3);
    EXPECT_EQ(w.Size_Last, 4);

    platform::Simulate::Click(w.Button_裏地_実行);
    platform::DoEvents();
    EXPECT_FALSE(platform::Forms::Loaded<class F裏>());
    EXPECT_TRUE(f->Enabled());
    EXPECT_EQ(Layer_Count, 1);
    EXPECT_EQ(Tool_Mode, Mode_Part_For_Finish);
    EXPECT_EQ(Mode_Name, "裏地作成");
    ASSERT_EQ(Line_Count[1], 4 + 9);

    // The lining piece: the four sides 600,000 lower, with the part's attributes, in a new group
    // of the part's fabric class.
    const float g = Line_Group[1][5];
    EXPECT_NE(g, Part_Group);
    EXPECT_EQ(Class_Of(g), "15");
    std::set<Segment> piece, outline;
    for (int line = 5; line <= 8; ++line) {
        EXPECT_EQ(Line_Group[1][line], g);
        EXPECT_EQ(Line_Attr[1][line][0], 15);
        EXPECT_EQ(Line_Attr[1][line][5], 1);
        piece.insert(Ends(line));
    }
    EXPECT_EQ(piece, Rectangle_Sides(100000, 700000, 300000, 1000000));
    // The base outline on it in grey.
    for (int line = 9; line <= 12; ++line) {
        EXPECT_EQ(Line_Group[1][line], g);
        const std::vector<int> attr(Line_Attr[1][line], Line_Attr[1][line] + 7);
        EXPECT_EQ(attr, (std::vector<int>{8, 0, 0, 0, 2, 0, 0}));
        outline.insert(Ends(line));
    }
    EXPECT_EQ(outline, Rectangle_Sides(100000, 700000, 300000, 1000000));
    // The red arrow from the part down to the lining, in the group 100 above.
    const Points arrow = {{175000, 500000}, {175000, 550000}, {150000, 550000}, {200000, 600000},
                          {250000, 550000}, {225000, 550000}, {225000, 500000}, {175000, 500000}};
    ASSERT_EQ(Line_Npts[1][13], 8);
    for (int p = 1; p <= 8; ++p) {
        EXPECT_EQ(Line_X[1][13][p], arrow[p - 1].first) << p;
        EXPECT_EQ(Line_Y[1][13][p], arrow[p - 1].second) << p;
    }
    const std::vector<int> arrow_attr(Line_Attr[1][13], Line_Attr[1][13] + 7);
    EXPECT_EQ(arrow_attr, (std::vector<int>{12, 0, 0, 0, 2, 3, 0}));
    EXPECT_EQ(Line_Group[1][13], g + 100);

    // One step back removes the whole lining.
    Undo_Back();
    EXPECT_EQ(Line_Count[1], 4);
}

// The lining piece is the part in size 4, the outline on it the part as drafted.
TEST_F(F裏_Lining, LiningIsSizeFourAndItsOutlineTheBaseSize) {
    Part();
    class F裏& w = Open_Lining();
    platform::Simulate::Click(w.Text下);
    w.Text下.Text("1");
    Pu_Click_Model(w, 300000, 400000);
    ASSERT_EQ(w.GR_Count, 1);
    ASSERT_FLOAT_EQ(w.GR_Y[4][2][2], 410000);
    platform::Simulate::Click(w.Button_裏地_実行);
    platform::DoEvents();
    ASSERT_EQ(Line_Count[1], 13);
    // D = (410,000 - 100,000) + 300,000.
    float piece_bottom = 0, outline_bottom = 0;
    for (int line = 5; line <= 8; ++line)
        for (int p = 1; p <= Line_Npts[1][line]; ++p) piece_bottom = std::max(piece_bottom, Line_Y[1][line][p]);
    for (int line = 9; line <= 12; ++line)
        for (int p = 1; p <= Line_Npts[1][line]; ++p) outline_bottom = std::max(outline_bottom, Line_Y[1][line][p]);
    EXPECT_FLOAT_EQ(piece_bottom, 1020000);
    EXPECT_FLOAT_EQ(outline_bottom, 1010000);
    EXPECT_FLOAT_EQ(Line_Y[1][13][1], 510000);
    EXPECT_FLOAT_EQ(Line_Y[1][13][4], 610000);
}

TEST_F(F裏_Lining, TextsGoAlongUnlessTheyArePositiveNumbers) {
    struct Case {
        const char* text;
        int colour;
        bool insert_texts;
        bool copied;
    };
    const Case cases[] = {
        {"< Size M >", 7, false, true}, {"12", 7, false, false}, {"-3", 7, false, true},
        {"12", 11, false, true},        {"12", 7, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " colour " + std::to_string(c.colour));
        Line_Count[1] = 0;
        Part();
        const int text = Put({{150000, 200000}, {194000, 200000}, {194000, 192000}, {150000, 192000}, {150000, 200000}});
        Line_Attr[1][text][0] = static_cast<std::int16_t>(c.colour);
        Line_Attr[1][text][2] = 98;
        Line_Name[1][text] = c.text + std::string(50 - std::string(c.text).size(), ' ');
        class F裏& w = Open_Lining();
        if (c.insert_texts) w.c文字挿入.Value(platform::vbChecked);
        platform::Simulate::Click(w.Button_裏地_実行);
        platform::DoEvents();
        int copies = 0;
        for (int line = 6; line <= Line_Count[1]; ++line)
            if (Line_Attr[1][line][2] == 98) {
                ++copies;
                EXPECT_EQ(basic::Trim(Line_Name[1][line]), c.text);
            }
        EXPECT_EQ(copies, c.copied ? 1 : 0);
    }
}

// Near a full layer the piece's lines go in one by one, the outline and arrow all or none.
TEST_F(F裏_Lining, OutlineAndArrowNeedRoomForAll) {
    Part();
    while (Line_Count[1] < Line_Capacity - 8) Put({{0, 2000000}, {1000, 2000000}}, 1, 7654301);
    class F裏& w = Open_Lining();
    platform::Simulate::Click(w.Button_裏地_実行);
    platform::DoEvents();
    EXPECT_EQ(Line_Count[1], Line_Capacity - 4);
    for (int line = Line_Capacity - 7; line <= Line_Count[1]; ++line) EXPECT_EQ(Line_Attr[1][line][0], 15);
    EXPECT_EQ(Mode_Name, "裏地作成");
}

TEST_F(F裏_Lining, NewGroupValueKeepsTheFabricClassOfTheFirstLine) {
    struct Case {
        float group;
        int suffix;   // the last digits of the new value
        int digits;
    };
    const Case cases[] = {{1234515, 15, 7}, {123456712, 8, 7}, {1234517, 9, 7}, {1234503, 3, 7}, {0, 0, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.group);
        Sub_Group[1] = c.group;
        New_Group_Value();
        const long value = std::lround(Group_Value);
        EXPECT_EQ(value % (c.digits == 7 ? 100 : 10), c.suffix);
        EXPECT_EQ(std::to_string(value).size(), static_cast<std::size_t>(c.digits));
        // The five drawn digits lead, all different and none 0.
        const std::string lead = std::to_string(value).substr(0, 5);
        EXPECT_EQ(std::set<char>(lead.begin(), lead.end()).size(), 5u);
        EXPECT_EQ(lead.find('0'), std::string::npos);
    }
}

}  // namespace
