// The history browser: colours, the grid cells, the hover text and loading a copy.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/file_menu.h"
#include "app/undo_steps.h"
#include "core/basic/paths.h"
#include "core/files/files_fixture.h"
#include "core/files/history_file.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "core/model/undo.h"
#include "drafting/Form2.h"
#include "drafting/form2_window_fixture.h"
#include "library/F履歴.h"
#include "platform/simulate.h"
#include "support/drawing_name.h"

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
    // The date as the copy's label holds it, the year in two digits (as the title shows it).
    EXPECT_EQ(w.info.Text(), "<保存>     26年12月12  09時30分   ( 開くと保存は赤表示 )");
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

// A copy that does not read (a copy cut short) or holds no line is told when clicked and the
// drawing stays, with no undo step; a drawing file put in the history folder is read as a damaged
// copy (its lines that read whole loaded, the damage told, the old drawing one step back); a
// copy's line outside the drawing's world is skipped and told, the rest of the copy loaded and named.
TEST_F(History_Browser, ACopyThatCannotBeLoadedIsToldAndALineOutsideTheWorldIsSkipped) {
    Tca_Spec drawing;
    drawing.lines = {{{{0, 0}, {300000, 0}}}, {{{0, 0}, {0, 300000}}}};
    Copy(7, "自動26年12月12  09時30分", {{{{0, 0}, {10000, 0}}}, {{{0, 0}, {10000, 10000}}}});
    std::string cut = Read_Bytes(Path("User/履歴/7.tca"));
    cut.resize(cut.size() - 30);
    Copy(8, "自動26年12月12  09時31分", {});
    // A whole copy followed by bytes past the size of any copy: not read into memory.
    std::string huge = Read_Bytes(Path("User/履歴/7.tca"));
    huge.resize(Backup_File_Most + 1, '\0');
    const struct {
        const char* name;
        std::string bytes;
        const char* says;
    } cases[] = {
        {"a copy with no line", Read_Bytes(Path("User/履歴/8.tca")), "線がない"},
        {"larger than any copy", huge, "壊れているため開くことができません"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        platform::Dialog_Script::Clear();
        Write_Bytes(Path("User/履歴/3.tca"), c.bytes);
        Line_Count[1] = 0;
        Add_Line(1, {{1, 1}, {2, 2}});
        Name_Drawing("/home/user/mine.tca");
        const std::int16_t undo_pos = Undo_Pos;
        History_Browser_Show();
        platform::Dialog_Script::Answer_Message(platform::vbOK);
        F履歴().PicK_MouseDown(1, 0, 2.5f, 0.5f);
        ASSERT_EQ(platform::Dialog_Script::Shown().size(), 1u);
        EXPECT_EQ(platform::Dialog_Script::Shown()[0].title, "履歴");
        EXPECT_NE(platform::Dialog_Script::Shown()[0].prompt.find("3.tca"), std::string::npos);
        EXPECT_NE(platform::Dialog_Script::Shown()[0].prompt.find(c.says), std::string::npos);
        ASSERT_EQ(Line_Count[1], 1);
        EXPECT_FLOAT_EQ(Line_X[1][1][2], 2);
        EXPECT_EQ(Cur_File, "/home/user/mine.tca");
        EXPECT_EQ(Undo_Pos, undo_pos);
        platform::Forms::Unload<class F履歴>();
    }

    // Read in part: the lines that read whole replace the drawing, the damage is told with the
    // counts, and the old drawing is one step back.
    const struct {
        const char* name;
        std::string bytes;
        int lines;
        const char* says;
    } damaged[] = {
        {"a drawing file", Build_Tca(drawing), 2, "壊れていましたが、線 2 本"},
        {"a copy cut short", cut, 1, "読めた線 1 本"},
    };
    for (const auto& c : damaged) {
        SCOPED_TRACE(c.name);
        platform::Dialog_Script::Clear();
        Write_Bytes(Path("User/履歴/3.tca"), c.bytes);
        Line_Count[1] = 0;
        Add_Line(1, {{1, 1}, {2, 2}});
        Modified = 0;
        History_Browser_Show();
        platform::Dialog_Script::Answer_Message(platform::vbOK);
        F履歴().PicK_MouseDown(1, 0, 2.5f, 0.5f);
        ASSERT_EQ(platform::Dialog_Script::Shown().size(), 1u);
        EXPECT_NE(platform::Dialog_Script::Shown()[0].prompt.find(c.says), std::string::npos)
            << platform::Dialog_Script::Shown()[0].prompt;
        ASSERT_EQ(Line_Count[1], c.lines);
        EXPECT_FLOAT_EQ(Line_X[1][1][2] - Line_X[1][1][1], c.lines == 2 ? 300000 : 10000);
        Undo_Back();
        ASSERT_EQ(Line_Count[1], 1);
        EXPECT_FLOAT_EQ(Line_X[1][1][2], 2);
        Modified = 0;
        platform::Forms::Unload<class F履歴>();
    }

    platform::Dialog_Script::Clear();
    Copy(4, "前回26年12月12  09時30分", {{{{0, 0}, {10000, 0}}}, {{{0, 0}, {1.5e7f, 0}}}, {{{0, 0}, {0, 10000}}}});
    History_Browser_Show();
    platform::Dialog_Script::Answer_Message(platform::vbOK);
    F履歴().PicK_MouseDown(1, 0, 3.5f, 0.5f);
    ASSERT_EQ(platform::Dialog_Script::Shown().size(), 1u);
    EXPECT_EQ(platform::Dialog_Script::Shown()[0].title, "図面読込");
    EXPECT_NE(platform::Dialog_Script::Shown()[0].prompt.find(Outside_World_Text(1)), std::string::npos);
    EXPECT_EQ(Line_Count[1], 2);
    EXPECT_EQ(Cur_File, "前回26年12月12  09時30分");
    EXPECT_EQ(f->Lbl_ファイル名.Caption(), "前回26年12月12  09時30分");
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
