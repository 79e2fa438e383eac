// The history browser: colours, the grid cells, the hover text and loading a copy.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/undo_steps.h"
#include "core/basic/paths.h"
#include "core/files/files_fixture.h"
#include "core/files/history_file.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "drafting/Form2.h"
#include "drafting/form2_window_fixture.h"
#include "library/F履歴.h"
#include "platform/simulate.h"

namespace {

namespace fs = std::filesystem;
using namespace files_test;

TEST(History_Colour, ReasonAndDayPickTheColour) {
    const struct {
        const char* record0;
        int colour;
    } cases[] = {
        {"自動26年12月10  09時30分", 7},  {"自動26年12月11  09時30分", 11}, {"自動26年12月12  09時30分", 14},
        {"自動26年12月14  09時30分", 14}, {"自動26年12月19  09時30分", 13}, {"自動26年12月18  09時30分", 6},
        {"保存26年12月18  09時30分", 12}, {"読込26年12月10  09時30分", 12}, {"自動", 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.record0);
        EXPECT_EQ(Snapshot_Colour(c.record0), c.colour);
    }
}

TEST(History_Grid, CellsRunAcrossThenDown) {
    EXPECT_EQ(History_Cell_At(24.5f, 7.5f), 200);
    EXPECT_EQ(History_Cell_At(0.5f, 1.5f), 26);
    EXPECT_EQ(History_Cell_At(0.1f, 0.1f), 1);
}

class History_Browser : public Form2_Window_Test {
protected:
    void SetUp() override {
        Form2_Window_Test::SetUp();
        f->Show();
        fs::create_directories(Path("User/履歴"));
        Cur_Layer = 1;
    }
    void TearDown() override {
        if (platform::Forms::Loaded<class F履歴>()) platform::Forms::Unload<class F履歴>();
        Form2_Window_Test::TearDown();
    }
    // History copy n as the program writes it: its path, 501 header records, one layer.
    void Copy(int n, const std::string& record0, std::vector<Test_Line> lines) const {
        Packer p;
        p.Text("path", 100);
        for (int r = 0; r <= 500; ++r) p.Text(r == 0 ? record0 : r == 51 ? "H51" : "", 100);
        p.I16(1);
        p.I16(0);
        p.I16(static_cast<std::int16_t>(lines.size()));
        for (const auto& line : lines) {
            for (std::int16_t a : {std::int16_t{15}, std::int16_t{0}, line.kind, std::int16_t{0}, std::int16_t{0},
                                   std::int16_t{1}, std::int16_t{0}})
                p.I16(a);
            p.I16(static_cast<std::int16_t>(line.points.size()));
            for (auto [x, y] : line.points) {
                p.F32(x);
                p.F32(y);
            }
            p.F32(line.group);
            p.Text(line.text, 50);
        }
        Write_Bytes(Path("User/履歴/" + std::to_string(n) + ".tca"), p.bytes);
    }
};

TEST_F(History_Browser, HoverTellsWhyAndWhenAndAClickLoadsTheCopy) {
    Copy(200, "保存26年12月12  09時30分", {{{{-100000, -50000}, {100000, 50000}}}});
    Layer_Count = 2;
    Line_Count[1] = 0;
    Add_Line(1, {{1, 1}, {2, 2}});
    History_Browser_Show();
    class F履歴& w = F履歴();
    EXPECT_FALSE(f->Enabled());
    w.PicK_MouseMove(0, 0, 24.5f, 7.5f);
    EXPECT_EQ(w.info.Text(), "<保存>     6年12月12  09時30分   ( 開くと保存は赤表示 )");
    EXPECT_EQ(Line_Count[0], 1);

    // A missing copy: its cell does nothing and no file appears.
    w.PicK_MouseDown(1, 0, 0.5f, 0.5f);
    EXPECT_TRUE(platform::Forms::Loaded<class F履歴>());
    EXPECT_FALSE(fs::exists(Path("User/履歴/1.tca")));

    w.PicK_MouseDown(1, 0, 24.5f, 7.5f);
    EXPECT_FALSE(platform::Forms::Loaded<class F履歴>());
    EXPECT_TRUE(f->Enabled());
    ASSERT_EQ(Line_Count[1], 1);
    EXPECT_FLOAT_EQ(Line_X[1][1][1], 50000);
    EXPECT_FLOAT_EQ(Line_Y[1][1][1], 50000);
    EXPECT_FLOAT_EQ(Line_X[1][1][2], 250000);
    EXPECT_FLOAT_EQ(Line_Y[1][1][2], 150000);
    EXPECT_EQ(File_Header[51], "H51");
    EXPECT_EQ(Layer_Count, 1);
    // One undo step back is the drawing before the load.
    Undo_Back();
    ASSERT_EQ(Line_Count[1], 1);
    EXPECT_FLOAT_EQ(Line_X[1][1][2], 2);
}

TEST_F(History_Browser, ClosingWithoutAClickKeepsTheLayerCount) {
    Copy(5, "自動26年12月12  09時30分", {{{{0, 0}, {10, 10}}}});
    fs::create_directories(Path("User/履歴"));
    Write_Bytes(Path("User/履歴/6.tca"), "");
    Layer_Count = 2;
    History_Browser_Show();
    class F履歴& w = F履歴();
    w.PicK_MouseMove(0, 0, 4.5f, 0.5f);
    EXPECT_EQ(Layer_Count, 2);
    w.PicK_MouseMove(0, 0, 5.5f, 0.5f);   // the empty copy: nothing to show
    EXPECT_EQ(w.info.Text(), "");
    platform::Simulate::Close(w);
    EXPECT_EQ(Layer_Count, 2);
    EXPECT_TRUE(f->Enabled());
}

}  // namespace
