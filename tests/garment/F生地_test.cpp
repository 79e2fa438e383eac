// The fabric marking window driven through its controls over the shown drafting window:
// opening it from the menus, its pictures, the width buttons, the runs in both directions with
// the fabric frame and length, the undo history and pointer they leave, the runs that find
// nothing to frame, cancel and the close box.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "app/layout_screen.h"
#include "app/messages.h"
#include "app/modes.h"
#include "app/options.h"
#include "app/tool_state.h"
#include "commands/canvas_registers.h"
#include "core/files/backup_file.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "core/model/undo.h"
#include "core/model/working_states.h"
#include "app/undo_steps.h"
#include "drafting/menus/submenu_fixture.h"
#include "garment/F生地.h"
#include "garment/F生地_table.h"
#include "garment/fabric.h"
#include "garment/marker_fixture.h"
#include "output/print_state.h"
#include "render/draw_state.h"
#include "render/font.h"

namespace {

using marker::Add_Rect;
using marker::Cm;

using marker::Lining;
using marker::Outer_A;
using marker::Outer_B;
using marker::Outer_C;
using Points = std::vector<std::pair<float, float>>;

// What a line of layer 1 holds, for comparing whole drawings.
using Line_State = std::tuple<int, Points, std::vector<int>, float, std::string>;
std::vector<Line_State> Layer_1() {
    std::vector<Line_State> lines;
    for (int line = 1; line <= Line_Count[1]; ++line) {
        Points points;
        for (int k = 1; k <= Line_Npts[1][line]; ++k) points.emplace_back(Line_X[1][line][k], Line_Y[1][line][k]);
        std::vector<int> attributes(Line_Attr[1][line], Line_Attr[1][line] + 7);
        // Names are blank-padded in the tables and trimmed in the backup file.
        std::string name = Line_Name[1][line];
        name.erase(name.find_last_not_of(' ') + 1);
        lines.emplace_back(Line_Npts[1][line], points, attributes, Line_Group[1][line], name);
    }
    return lines;
}

Points Line_Points(int line) { return std::get<1>(Layer_1()[line - 1]); }

// The points of the line of `group` (the layout may reorder the lines it keeps).
Points Part_Points(float group) {
    for (int line = 1; line <= Line_Count[1]; ++line)
        if (Line_Group[1][line] == group) return Line_Points(line);
    return {};
}

// Within one unit: the turned layout rounds in single precision.
void Expect_Near(const Points& actual, const Points& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t k = 0; k < expected.size(); ++k) {
        EXPECT_NEAR(actual[k].first, expected[k].first, 1) << "point " << k + 1;
        EXPECT_NEAR(actual[k].second, expected[k].second, 1) << "point " << k + 1;
    }
}

class F生地_Test : public Submenu_Test {
protected:
    // The worked example alone on layer 1, its names blank-padded as the tables keep them.
    static void Worked_Example() {
        Layer_Count = 1;
        Line_Count[1] = 0;
        marker::Worked_Example();
        for (int line = 1; line <= Line_Count[1]; ++line) Line_Name[1][line] = std::string(Line_Name_Width, ' ');
    }
    // The parts menu out from main-menu row 6, then a row of it.
    void Parts_Row(int row) {
        Hover(5.5f);
        ASSERT_EQ(f->PicMenu6.Left(), 0);
        Click_Row(f->PicMenu6, row);
    }
    static void Press(platform::Control& c) { platform::Simulate::Mouse_Down(c, 2, 2); }
    static void Release(platform::Control& c) { platform::Simulate::Mouse_Up(c, 2, 2); }
    static void Push(platform::Control& c) {
        Press(c);
        Release(c);
    }
    // The drawing read back from user\BackUp2 (it replaces the tables).
    static std::vector<Line_State> BackUp2() {
        Backup_Name = "BackUp2";
        Backup_Restore();
        return Layer_1();
    }
    // The drafting window took the laid-out drawing over: buttons, boxes and mode.
    void Expect_Handed_Over(const std::string& length) {
        EXPECT_FALSE(F生地().Visible());
        EXPECT_TRUE(f->Enabled());
        EXPECT_EQ(f->Text1.Text(), length);
        EXPECT_EQ(f->Text2.Text(), "");
        EXPECT_TRUE(f->Frm突合せ.Visible());
        EXPECT_FALSE(f->Com繋がり解除.Visible());
        EXPECT_FALSE(f->Com線入替.Visible());
        EXPECT_TRUE(f->Com現状復帰.Visible());
        EXPECT_EQ(f->info.Text(), Msg_Table[280]);
        EXPECT_EQ(Tool_Mode, Mode_Marking_Move);
        EXPECT_EQ(Fabric_Mode, 1);
        EXPECT_EQ(Colour_Mode, "");
    }
};

TEST_F(F生地_Test, MenusStartRollPrintingInTheirDirection) {
    struct Case {
        const char* name;
        int parts_row;   // 0: the system menu's entry 8
        const char* kind;
        int capture;     // point capture before
    };
    // Turning point capture off shows its own message over the guidance.
    const Case cases[] = {
        {"system entry 8", 0, "Velk", 0},
        {"parts row 20", 20, "Velk", 0},
        {"parts row 21", 21, "Zarn", 0},
        {"parts row 20 after 21", 20, "Velk", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Roll_Print = 0;
        Fabric_Mode = 0;
        Parts_View = -1;
        Fabric_Left = 0;
        f->Chec点捕.Value(c.capture);
        f->Enabled(true);
        if (platform::Forms::Loaded<class F生地>()) F生地().Hide();
        platform::Simulate::Activate(*f);
        if (c.parts_row == 0)
            f->Subシステム_Click(8);
        else
            Parts_Row(c.parts_row);
        const bool zarn = std::string(c.kind) == "Zarn";
        class F生地& w = F生地();
        EXPECT_EQ(Layout_Kind, c.kind);
        EXPECT_TRUE(w.Visible());
        EXPECT_EQ(w.Img_実行Zarn.Visible(), zarn);
        EXPECT_EQ(w.Img_実行Velk.Visible(), !zarn);
        EXPECT_EQ(w.Check縫い代.Value(), zarn ? 1 : 0);
        EXPECT_FALSE(f->Enabled());
        EXPECT_EQ(Roll_Print, -1);
        EXPECT_EQ(Fabric_Mode, 1);
        EXPECT_EQ(Parts_View, 0);
        EXPECT_EQ(Colour_Mode, "生地区分");
        EXPECT_EQ(Cmd_Name, "Grup移動");
        if (c.capture == 0) EXPECT_EQ(f->info.Text(), " < マーキング > " + Msg_Table[6]);
        EXPECT_EQ(f->Chec点捕.Value(), 0);
        EXPECT_EQ(Fabric_Left, 2000000);
        EXPECT_EQ(f->Com印刷へ進む.Left(), 140);
    }
}

TEST_F(F生地_Test, LoadScalesThePlacesAndSetsTheDefaults) {
    Twip_Ratio = 2;
    f->Subシステム_Click(8);
    class F生地& w = F生地();
    EXPECT_EQ(w.Caption(), "生地設定");
    // The window's geometry is kept in whole pixels of 15 twips.
    EXPECT_NEAR(w.Left(), f->Frm基地.Left() * 15 - 100, 15);
    EXPECT_NEAR(w.Top(), 5000, 15);
    EXPECT_NEAR(w.Width(), 3400, 15);
    EXPECT_NEAR(w.Height(), 12800, 15);
    EXPECT_EQ(w.Img_中止.Left(), 1060);
    EXPECT_EQ(w.Img_中止.Top(), 10900);
    EXPECT_EQ(w.Img_中止.Width(), 1200);
    EXPECT_EQ(w.Img_中止.Height(), 600);
    EXPECT_EQ(w.Opその他.Top(), 4080);
    EXPECT_EQ(w.Check縫い代.FontSize(), 16);
    EXPECT_EQ(w.Opスレキ.Caption(), " スレキ");
    EXPECT_EQ(w.Text_幅.Text(), "86");
    EXPECT_TRUE(w.Op表地.Value());
    EXPECT_EQ(w.Check大きい順.Value(), 1);
    EXPECT_EQ(w.Check二つ折り.Value(), 0);
}

// Every fabric class's option reads on its colour: the contrast of its caption's ink on its
// background (the ratio of their relative luminances, sRGB) is at least 4.5 to 1.
TEST_F(F生地_Test, EveryFabricClassCaptionReadsOnItsColour) {
    f->Subシステム_Click(8);
    class F生地& w = F生地();
    const auto luminance = [](long colour) {
        // A system colour is the window text's black.
        if (colour & 0x80000000L) colour = 0;
        double sum = 0;
        const double weights[] = {0.2126, 0.7152, 0.0722};
        for (int k = 0; k < 3; ++k) {
            const double c = ((colour >> (8 * k)) & 0xFF) / 255.0;
            sum += weights[k] * (c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4));
        }
        return sum;
    };
    for (const fabric_window::Fabric_Kind& k : fabric_window::Fabric_Kinds(w)) {
        SCOPED_TRACE(k.caption);
        const double ink = luminance(k.option->ForeColor()), back = luminance(k.option->BackColor());
        EXPECT_GE((std::max(ink, back) + 0.05) / (std::min(ink, back) + 0.05), 4.5);
    }
}

// The background and the image buttons show the pictures the build draws, each at the size of
// its control on a 96-dpi screen.
TEST_F(F生地_Test, LoadShowsTheBuiltPictures) {
    const char* built = std::getenv("DRIMOSA_APP_DIR");
    if (!built) GTEST_SKIP() << "DRIMOSA_APP_DIR is not set";
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(built) / "temp"))
        if (entry.path().filename().string().starts_with("fabric_"))
            std::filesystem::copy_file(entry.path(), Path("temp") / entry.path().filename());
    f->Subシステム_Click(8);
    class F生地& w = F生地();
    const auto places = fabric_window::Places(w);
    const auto pictures = fabric_window::Pictures(w);
    EXPECT_EQ(pictures.size(), 10u);
    for (const fabric_window::Picture_File& p : pictures) {
        SCOPED_TRACE(p.file);
        const auto place = std::find_if(places.begin(), places.end(), [&p](const auto& q) { return q.control == p.image; });
        ASSERT_NE(place, places.end());
        const platform::Picture shown = p.image->Picture();
        ASSERT_FALSE(shown.Empty());
        EXPECT_EQ(shown.Width_Pixels(), std::lround(place->width / 15));
        EXPECT_EQ(shown.Height_Pixels(), std::lround(place->height / 15));
    }
}

TEST_F(F生地_Test, WidthButtonsEnterTheWidthAndSinkWhilePressed) {
    f->Subシステム_Click(8);
    class F生地& w = F生地();
    struct Case {
        const char* name;
        platform::Image* button;
        const char* before;
        const char* after;
        int fold_after;   // with the fold checked before
    };
    const Case cases[] = {
        {"145", &w.Img_145, "86", "145", 1},
        {"110", &w.Img_110, "86", "110", 1},
        {"90", &w.Img_90, "86", "90", 1},
        {"80 enters 86 unfolded", &w.Img_80, "145", "86", 0},
        {"up", &w.Img_上矢印, "86", "87", 1},
        {"down", &w.Img_下矢印, "86", "85", 1},
        {"up past trailing letters", &w.Img_上矢印, "90cm", "91", 1},
        {"down without a number", &w.Img_下矢印, "幅", "-1", 1},
        {"up keeps a fraction", &w.Img_上矢印, "86.5", "87.5", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        w.Text_幅.Text(c.before);
        w.Check二つ折り.Value(1);
        Press(*c.button);
        EXPECT_EQ(c.button->BorderStyle(), 1);
        EXPECT_EQ(w.Text_幅.Text(), c.after);
        EXPECT_EQ(w.Check二つ折り.Value(), c.fold_after);
        Release(*c.button);
        EXPECT_EQ(c.button->BorderStyle(), 0);
    }
    Press(w.Text_幅);
    EXPECT_EQ(w.Text_幅.Text(), "");
}

TEST_F(F生地_Test, RunReadsTheWidthFoldAndFabricKind) {
    struct Case {
        const char* name;
        const char* width;
        int fold;
        platform::OptionButton F生地::*option;
        float fabric_width;
        const char* code;
    };
    const Case cases[] = {
        {"86 folded outer", "86", 1, &F生地::Op表地, 430000, "15"},
        {"90 lining", "90", 0, &F生地::Op裏地, 900000, "11"},
        {"interlining", "145", 0, &F生地::Op芯地, 1450000, "13"},
        {"pocketing", "110", 0, &F生地::Opスレキ, 1100000, "10"},
        {"contrast A", "90", 0, &F生地::Op別布A, 900000, "09"},
        {"contrast B", "90", 0, &F生地::Op別布B, 900000, "07"},
        {"other with letters", "90cm", 0, &F生地::Opその他, 900000, "06"},
        {"no option on", "90", 0, nullptr, 900000, "15"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Worked_Example();
        // A refused run keeps the window up over the disabled drafting window: its cancel first,
        // as a user would before the parts menu.
        if (platform::Forms::Loaded<class F生地>() && F生地().Visible()) Push(F生地().Img_中止);
        Parts_Row(20);
        class F生地& w = F生地();
        w.Text_幅.Text(c.width);
        w.Check二つ折り.Value(c.fold);
        if (c.option) {
            (w.*c.option).Value(true);
        } else {
            for (auto* option : {&w.Op表地, &w.Op裏地, &w.Op芯地, &w.Opスレキ, &w.Op別布A, &w.Op別布B, &w.Opその他})
                option->Value(false);
        }
        // A kind the drawing holds no part of is refused in a box.
        platform::Dialog_Script::Clear();
        platform::Dialog_Script::Answer_Message(platform::vbOK);
        Push(w.Img_実行Velk);
        EXPECT_EQ(Fabric_Width, c.fabric_width);
        EXPECT_EQ(Fabric_Code, c.code);
        platform::Dialog_Script::Clear();
    }
}

// A width no drawing can use is refused by the name the window's picture writes over the box.
TEST_F(F生地_Test, AnUnreadableWidthIsRefusedByTheBoxsName) {
    Worked_Example();
    Parts_Row(20);
    class F生地& w = F生地();
    w.Text_幅.Text("abc");
    platform::Dialog_Script::Clear();
    platform::Dialog_Script::Answer_Message(platform::vbOK);
    Push(w.Img_実行Velk);
    ASSERT_EQ(platform::Dialog_Script::Shown().size(), 1u);
    EXPECT_EQ(platform::Dialog_Script::Shown()[0].prompt, "        生地幅 には数値を入力して下さい。");
    platform::Dialog_Script::Clear();
}

TEST_F(F生地_Test, VerticalRunOfTheWorkedExampleFramesAndMeasuresTheLayout) {
    Worked_Example();
    const auto before = Layer_1();
    Parts_Row(20);
    class F生地& w = F生地();
    Cur_Style = 2;
    Point_Disp = 1;
    Push(w.Img_90);
    Press(w.Img_実行Velk);
    EXPECT_EQ(Line_Count[1], 4) << "the run waits for the release";
    Release(w.Img_実行Velk);

    ASSERT_EQ(Line_Count[1], 4);
    EXPECT_EQ(Part_Points(Outer_A), (Points{{2000000, 20000}, {2400000, 20000}, {2400000, 320000}, {2000000, 320000}, {2000000, 20000}}));
    EXPECT_EQ(Part_Points(Outer_C), (Points{{2410000, 20000}, {2810000, 20000}, {2810000, 220000}, {2410000, 220000}, {2410000, 20000}}));
    EXPECT_EQ(Part_Points(Outer_B), (Points{{2000000, 330000}, {2400000, 330000}, {2400000, 430000}, {2000000, 430000}, {2000000, 330000}}));
    EXPECT_EQ(Line_Points(4),
              (Points{{1985000, 0}, {1985000, 430000}, {2885000, 430000}, {2885000, 0}, {1985000, 0}}));
    EXPECT_EQ(std::vector<int>(Line_Attr[1][4], Line_Attr[1][4] + 7), (std::vector<int>{3, 2, 11, 0, 1, 0, 0}));
    EXPECT_EQ(Line_Group[1][4], 123456712);
    EXPECT_EQ(Line_Name[1][4], std::string(Line_Name_Width, ' '));
    Expect_Handed_Over(" 生地要尺 = 43Cm");
    EXPECT_EQ(BackUp2(), before);
}

TEST_F(F生地_Test, HorizontalRunFramesFromTheOriginAndRunsOnThePress) {
    Worked_Example();
    const auto before = Layer_1();
    Parts_Row(21);
    class F生地& w = F生地();
    Push(w.Check縫い代);
    ASSERT_EQ(w.Check縫い代.Value(), 0);
    Push(w.Img_90);
    Press(w.Img_実行Zarn);

    ASSERT_EQ(Line_Count[1], 4);
    Expect_Near(Line_Points(4), {{0, 2400000}, {410000, 2400000}, {410000, 1500000}, {0, 1500000}, {0, 2400000}});
    EXPECT_EQ(Line_Attr[1][4][0], 15);
    EXPECT_EQ(Fabric_Top, Line_Y[1][4][1]);
    EXPECT_NEAR(Fabric_Top, 2400000, 1);
    Expect_Handed_Over(" 生地要尺 = 41Cm");
    Release(w.Img_実行Zarn);
    EXPECT_EQ(w.Img_実行Zarn.BorderStyle(), 0);
    EXPECT_EQ(BackUp2(), before);
}

// The undo history a run leaves (line counts of the newest snapshots first) and the pointer
// put back to the last canvas click, which only the horizontal run does.
TEST_F(F生地_Test, RunSnapshotsAndPointerByDirection) {
    struct Case {
        const char* name;
        int parts_row;
        platform::Image F生地::*run;
        std::vector<int> snapshot_lines;   // slots 121 down to the drawing before the run
        bool pointer_back;
    };
    // Horizontal: the layout's own snapshot, the two of the quarter turn and one before the
    // frame come between the framed layout and the drawing before.
    const Case cases[] = {
        {"vertical", 20, &F生地::Img_実行Velk, {4, 5}, false},
        {"horizontal", 21, &F生地::Img_実行Zarn, {4, 3, 3, 3, 3, 5}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Worked_Example();
        Add_Rect(Lining, 1000000, 1000000, 10 * Cm, 10 * Cm);
        Cur_Layer = 1;
        Opt_Flags = -1;
        Parts_Row(c.parts_row);
        class F生地& w = F生地();
        Push(w.Img_90);
        Cursor_X = 380;
        Cursor_Y = 200;
        platform::SetCursorPos(5, 6);
        Push(w.*c.run);
        ASSERT_EQ(Line_Count[1], 4);
        for (std::size_t k = 0; k < c.snapshot_lines.size(); ++k)
            EXPECT_EQ(Undo_Slot_Line_Count(Undo_Slots - static_cast<int>(k)), c.snapshot_lines[k]) << "slot " << Undo_Slots - k;
        const platform::Cursor_Point pointer = platform::GetCursorPos();
        EXPECT_EQ(pointer.x, c.pointer_back ? 380 : 5);
        EXPECT_EQ(pointer.y, c.pointer_back ? 200 : 6);
    }
}

// A run that leaves nothing to frame, or no slot for the frame, puts the drawing back, says why
// (a drawing with lines but none of the kind is no empty drawing) and keeps the window open for
// another choice; the backup a start restores holds the drawing all along.
TEST_F(F生地_Test, RunWithoutRoomOrPartsRestoresTheDrawing) {
    const std::string nothing_drawn = Msg_Table[10];
    const std::string no_line_of_kind = "    選んだ生地区分の線（縫代のみのときは裁ち線）がないため、図入れできません。";
    struct Case {
        const char* name;
        void (*drawing)();
        std::string told;
    };
    const Case cases[] = {
        {"no part of the kind",
         [] {
             Worked_Example();
             for (int line = 1; line <= Line_Count[1]; ++line) Line_Group[1][line] = Lining;
         },
         no_line_of_kind},
        {"an empty drawing", [] { Line_Count[1] = 0; }, nothing_drawn},
        {"layer full of the kind",
         [] {
             Worked_Example();
             Line_Group[1][2] = Outer_A;
             for (int line = Line_Count[1] + 1; line <= Line_Capacity; ++line) {
                 Add_Rect(Outer_A, 0, 0, Cm, Cm);
                 Line_Name[1][line] = std::string(Line_Name_Width, ' ');
             }
         },
         Msg_Table[9]},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.drawing();
        Cur_Layer = 1;
        Undo_Push();
        const auto before = Layer_1();
        Parts_Row(20);
        class F生地& w = F生地();
        platform::Dialog_Script::Clear();
        platform::Dialog_Script::Answer_Message(platform::vbOK);
        Push(w.Img_実行Velk);
        EXPECT_EQ(Layer_1(), before);
        EXPECT_EQ(f->info.Text(), "        < 図入れ >" + c.told);
        Backup_Name.clear();
        Backup_Restore();
        EXPECT_EQ(Layer_1(), before) << "the backup a start restores";
        // The window covers the guidance line: the refusal shows in a box as well.
        ASSERT_EQ(platform::Dialog_Script::Shown().size(), 1u);
        EXPECT_EQ(platform::Dialog_Script::Shown()[0].prompt, f->info.Text());
        EXPECT_TRUE(w.Visible());
        EXPECT_FALSE(f->Enabled());
        EXPECT_FALSE(f->Frm突合せ.Visible());
        EXPECT_EQ(Tool_Mode, 0);
        EXPECT_EQ(Roll_Print, -1);
        w.Hide();
        f->Enabled(true);
    }
}

TEST_F(F生地_Test, RunStopsWhenTheBackupCannotBeWritten) {
    Worked_Example();
    const auto before = Layer_1();
    std::filesystem::create_directories(Path("User/BackUp2/blocked"));
    Parts_Row(20);
    class F生地& w = F生地();
    platform::Dialog_Script::Clear();
    platform::Dialog_Script::Answer_Message(platform::vbOK);
    Push(w.Img_実行Velk);
    EXPECT_EQ(Layer_1(), before);
    EXPECT_EQ(f->info.Text(), "        < 図入れ >    バックアップを書き込めないため処理は中断されました。");
    ASSERT_EQ(platform::Dialog_Script::Shown().size(), 1u);
    EXPECT_EQ(platform::Dialog_Script::Shown()[0].prompt, f->info.Text());
    EXPECT_TRUE(w.Visible());
    EXPECT_FALSE(f->Frm突合せ.Visible());
}

TEST_F(F生地_Test, CancelEndsRollPrintingAndKeepsTheDrawing) {
    Worked_Example();
    Parts_Row(20);
    Push(F生地().Img_実行Velk);
    const auto laid_out = Layer_1();
    // Shown again as after a cut, with a typed width kept for the next show.
    f->Enabled(false);
    F生地().Text_幅.Text("150");
    F生地().Show();
    Sel_Count = 3;
    class F生地& w = F生地();
    Press(w.Img_中止);
    EXPECT_EQ(w.Img_中止.BorderStyle(), 1);
    EXPECT_EQ(f->Chec点捕.Value(), 1);
    f->Chec点捕.Value(0);
    Release(w.Img_中止);
    EXPECT_EQ(w.Img_中止.BorderStyle(), 0);
    EXPECT_EQ(f->Chec点捕.Value(), 1);
    EXPECT_FALSE(w.Visible());
    EXPECT_TRUE(f->Enabled());
    EXPECT_EQ(Roll_Print, 0);
    EXPECT_EQ(f->Com印刷へ進む.Left(), -100000000);
    EXPECT_EQ(Fabric_Mode, 0);
    EXPECT_EQ(Sel_Count, 0);
    EXPECT_EQ(Tool_Mode, 0);
    EXPECT_EQ(Layer_1(), laid_out);

    Parts_Row(20);
    EXPECT_EQ(F生地().Text_幅.Text(), "150");
}

// The fabric length the run shows covers every laid-out point. The rows start 2 cm down the
// vertical frame and at its start in the turned one, and each case fits one row, so the length
// is the tallest part's height (plus the 2 cm) in whole centimetres cut down: computed here from
// the parts' own points, in double precision.
TEST_F(F生地_Test, FabricLengthCoversEveryLaidOutPoint) {
    using Outline = std::vector<Points>;  // the lines of one part
    // A closed rectangle w x h (cm) turned by `degrees` about its first corner, at (x, y).
    const auto rectangle = [](double x, double y, double w, double h, double degrees = 0) {
        const double a = degrees * std::acos(-1.0) / 180, c = std::cos(a), s = std::sin(a);
        Points points;
        for (const auto& [u, v] : {std::pair{0.0, 0.0}, {w, 0.0}, {w, h}, {0.0, h}, {0.0, 0.0}})
            points.emplace_back(static_cast<float>(x + (u * c - v * s) * Cm), static_cast<float>(y + (u * s + v * c) * Cm));
        return Outline{points};
    };
    // A sleeve of generated points: a cap curve of 9 points over a width of 36 cm rising 15.3 cm,
    // the two underarm seams and the hem, `length` cm from the cap's top to the hem.
    const auto sleeve = [](double x, double y, double length) {
        const double pi = std::acos(-1.0);
        Points cap;
        for (int k = 0; k <= 8; ++k) {
            const double t = k / 8.0;
            cap.emplace_back(static_cast<float>(x + 36 * t * Cm), static_cast<float>(y + 15.3 * (1 - std::sin(pi * t)) * Cm));
        }
        const float left = static_cast<float>(x), right = static_cast<float>(x + 36 * Cm);
        const float under = static_cast<float>(y + 15.3 * Cm), hem = static_cast<float>(y + length * Cm);
        const float hem_left = static_cast<float>(x + 6.2 * Cm), hem_right = static_cast<float>(x + 29.8 * Cm);
        return Outline{cap, {{right, under}, {hem_right, hem}}, {{hem_right, hem}, {hem_left, hem}}, {{hem_left, hem}, {left, under}}};
    };
    // A collar: a curved neck edge and a straight outer edge, 8.35 cm deep at the back.
    const auto collar = [](double x, double y) {
        Points neck;
        for (int k = 0; k <= 6; ++k) {
            const double t = k / 6.0;
            neck.emplace_back(static_cast<float>(x + 45 * t * Cm), static_cast<float>(y + (8.35 - 3.1 * t * t) * Cm));
        }
        const float x0 = static_cast<float>(x), x1 = static_cast<float>(x + 45 * Cm), y0 = static_cast<float>(y);
        return Outline{neck, {{x1, neck.back().second}, {x1, y0}, {x0, y0}, {x0, neck.front().second}}};
    };
    struct Case {
        const char* name;
        std::vector<Outline> parts;
        bool curved;
    };
    const Case cases[] = {
        {"rectangle of a fractional height", {rectangle(500000, 700000, 20, 30.000025)}, false},
        {"rectangle of a whole height", {rectangle(500000, 700000, 20, 30)}, false},
        {"rectangle turned by 30 degrees", {rectangle(812345.6, 456789.1, 20, 30, 30)}, false},
        {"sleeve with a curved cap", {sleeve(300000, 250000, 50.3712345)}, true},
        {"sleeve and collar", {sleeve(300000, 250000, 50.3712345), collar(1200000, 900000)}, true},
    };
    for (const Case& c : cases) {
        for (const bool turned : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (turned ? ", Zarn" : ", Velk"));
            // The layout of the case before is ended first, as 戻 る ends it: a new run over a
            // layout still standing puts back the drawing that layout was made from.
            Working_States_End();
            Layer_Count = 1;
            Line_Count[1] = 0;
            double tallest = 0;
            for (std::size_t part = 0; part < c.parts.size(); ++part) {
                double top = HUGE_VAL, bottom = -HUGE_VAL;
                for (const Points& points : c.parts[part]) {
                    const int line = marker::Add_Line(marker::Outer_Group(static_cast<int>(part)), static_cast<int>(points.size()), 14);
                    Line_Attr[1][line][3] = c.curved && points.size() > 2 ? 1 : 0;
                    Line_Name[1][line] = std::string(Line_Name_Width, ' ');
                    for (std::size_t k = 0; k < points.size(); ++k) {
                        Line_X[1][line][k + 1] = points[k].first;
                        Line_Y[1][line][k + 1] = points[k].second;
                        top = std::min<double>(top, points[k].second);
                        bottom = std::max<double>(bottom, points[k].second);
                    }
                }
                tallest = std::max(tallest, bottom - top);
            }
            const double length = (turned ? 0 : 2 * Cm) + tallest;
            const std::string expected = " 生地要尺 = " + std::to_string(static_cast<int>(std::floor(length / Cm))) + "Cm";

            Parts_Row(turned ? 21 : 20);
            class F生地& w = F生地();
            Push(w.Img_145);
            w.Check二つ折り.Value(platform::vbUnchecked);
            Push(turned ? w.Img_実行Zarn : w.Img_実行Velk);
            EXPECT_EQ(f->Text1.Text(), expected);
        }
    }
}

TEST_F(F生地_Test, CloseBoxUnloadsAndLeavesRollPrintingOn) {
    Parts_Row(20);
    F生地().Text_幅.Text("150");
    F生地().Check大きい順.Value(0);
    platform::Simulate::Close(F生地());
    platform::DoEvents();
    EXPECT_FALSE(platform::Forms::Loaded<class F生地>());
    EXPECT_TRUE(f->Enabled());
    EXPECT_EQ(Roll_Print, -1);
    EXPECT_EQ(Fabric_Mode, 1);

    Parts_Row(20);
    EXPECT_EQ(F生地().Text_幅.Text(), "86");
    EXPECT_EQ(F生地().Check大きい順.Value(), 1);
}

}  // namespace
