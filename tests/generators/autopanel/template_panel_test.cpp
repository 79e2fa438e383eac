// The automatic tool panel in the drafting window: the layout of every tool name, the load
// values and lists, the small handlers, the closing, and the template library's flows.
#include <gtest/gtest.h>

#include <filesystem>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <string>

#include "app/file_menu.h"
#include "app/menu_registers.h"
#include "platform/simulate.h"
#include "app/messages.h"
#include "app/piece_placing.h"
#include "app/modes.h"
#include "app/run_state.h"
#include "app/tool_state.h"
#include "app/undo_steps.h"
#include "core/basic/basic.h"
#include "core/basic/box_refused.h"
#include "core/files/backup_file.h"
#include "core/files/drawing_file.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "core/model/working_states.h"
#include "drafting/Form2.h"
#include "drafting/canvas/hand_drafting_fixture.h"
#include "drafting/menus/file_commands.h"
#include "drafting/print_layout.h"
#include "generators/autopanel/Form袖.h"
#include "generators/autopanel/template_library.h"
#include "generators/autopanel/template_store.h"
#include "platform/dialogs.h"
#include "platform/screen.h"

namespace {

using platform::Dialog_Script;

constexpr float Far = -100000000.0f;

class Template_Panel : public Hand_Drafting_Test {
protected:
    void SetUp() override {
        Hand_Drafting_Test::SetUp();
        gestures->Set_Up(0.002f, -100000, -50000);
        Cur_Layer = 1;  // as the settings leave it at start-up
        std::filesystem::create_directories(Path("temp/template"));
        Dialog_Script::Clear();
    }
    void TearDown() override {
        Dialog_Script::Clear();
        Hand_Drafting_Test::TearDown();
    }
    static void Two_Lines() {
        Line_Count[1] = 0;
        Put_Line(1, {{100000, 100000}, {300000, 100000}});
        Put_Line(2, {{100000, 200000}, {300000, 200000}});
        Line_Group[1][1] = Line_Group[1][2] = 1234501;
    }
    static void One_Line() {
        Line_Count[1] = 0;
        Put_Line(1, {{100000, 700000}, {300000, 700000}});
    }
    class Form袖& Open_Templates() {
        Menu_Row(form->PicMenu5, 10);
        return Form袖();
    }
    static bool Shown(const std::string& text) {
        for (const auto& d : Dialog_Script::Shown())
            if (d.prompt == text && d.title.empty()) return true;
        return false;
    }
    static void Save_Into_Slot_1(class Form袖& panel) {
        panel.Pic_AutoMenu_MouseDown(1, 0, 0.5f, 0.5f);
        Dialog_Script::Answer_Message(platform::vbYes);
        panel.Com_保存_Click();
        Dialog_Script::Answer_Message(platform::vbCancel);
        Dialog_Script::Answer_Message(platform::vbCancel);
        panel.Pic_SubMenu_MouseDown(1, 0, 0.5f, 0.5f);
    }
};

TEST_F(Template_Panel, EveryToolNameHasItsLayout) {
    struct Case {
        const char* tool;
        int w, h;
        platform::Frame Form袖::*page;
        bool disabled;
    };
    const Case cases[] = {
        {"ボタン穴", 170, 674, &Form袖::Frm_ボタン穴, false}, {"ベルト", 338, 600, &Form袖::Frm_ベルト, true},
        {"フレアー", 338, 600, &Form袖::Frm_フレアー, true},   {"ダーツ処理", 214, 667, &Form袖::Frm_ダーツ山, false},
        {"タック山", 214, 667, &Form袖::Frm_ダーツ山, false},  {"temp", 380, 705, nullptr, false},
        {"品番記入", 260, 674, nullptr, false},                {"シャツ衿1", 485, 710, nullptr, true},
    };
    const float tx = platform::Screen::TwipsPerPixelX(), ty = platform::Screen::TwipsPerPixelY();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tool);
        Tool_Name = c.tool;
        Ctrl_Count = 7;
        Drag_Count = 3;
        form->Enabled(true);
        class Form袖& p = Form袖();
        p.Gen_Attr[4] = 9;
        p.Show();
        p.Raise_Activate();
        EXPECT_EQ(p.Width(), c.w * tx);
        EXPECT_EQ(p.Height(), c.h * ty);
        EXPECT_EQ(p.Left(), 15 * (form->Frm基地.Left() + form->Frm基地.Width()) - p.Width());
        EXPECT_EQ(p.Top(), 500);
        EXPECT_EQ(form->Enabled(), !c.disabled);
        EXPECT_EQ(form->MousePointer(), 99);
        EXPECT_EQ(p.Gen_Attr[4], 0);
        EXPECT_EQ(Ctrl_Count, 2);
        EXPECT_EQ(Drag_Count, 0);
        // At the foot of the page menu's bottom row (scale 7 rows), 975 twips high: the row's pages
        // keep their numbers in sight above it.
        EXPECT_FLOAT_EQ(p.Frm入替え.Top() + p.Frm入替え.Height(), 7);
        EXPECT_GT(p.Frm入替え.Top(), 6);
        EXPECT_EQ(p.Check配置.ToolTipText(), "  < チェックを入れると線へ、チェックを外すと点へ配置します >  ");
        EXPECT_EQ(p.c穴Size.Left(), 1080);
        EXPECT_EQ(p.Text丈.Top(), 4900);
        for (auto page : {&Form袖::Frm_ボタン穴, &Form袖::Frm_ベルト, &Form袖::Frm_フレアー, &Form袖::Frm_ダーツ山})
            EXPECT_EQ((p.*page).Left(), page == c.page ? 0 : Far);
        p.終了();
        EXPECT_FALSE(platform::Forms::Loaded<class Form袖>());
        EXPECT_TRUE(form->Enabled());
    }
    // A name without a layout (a template page number) keeps the size and shows no page.
    Tool_Name = "ボタン穴";
    class Form袖& p = Form袖();
    p.Show();
    // The drafting window's menu opens the panel again for the new name.
    platform::Simulate::Activate(*form);
    Tool_Name = "7";
    p.Show();
    EXPECT_EQ(p.Width(), 170 * tx);
    EXPECT_EQ(p.Frm_ボタン穴.Left(), Far);
    p.終了();
}

TEST_F(Template_Panel, ANewPanelShowsTheLoadValuesAndLists) {
    Form袖().c間隔.Text("99");
    Form袖().Text上.Text("1");
    Form袖().終了();
    class Form袖& p = Form袖();
    EXPECT_EQ(p.Left(), 100000000.0f);
    EXPECT_EQ(p.Frm_ベルト.Left(), Far);
    EXPECT_EQ(p.Frm_ボタン穴.Width(), 161 * platform::Screen::TwipsPerPixelX());
    EXPECT_EQ(p.Frm_ダーツ山.Height(), 831 * platform::Screen::TwipsPerPixelY());
    EXPECT_EQ(p.Textダーツ角度.Text(), "0");
    struct Case {
        platform::ComboBox* box;
        const char* text;
        int count;
        const char* first;
        const char* second;
        const char* last;
    };
    const Case cases[] = {
        {&p.c間隔, "8.5", 19, "5", "5.5", "14"},        {&p.cベルト幅, "3.0", 19, "1.0", "1.5", "10"},
        {&p.Com下がり, "0", 117, "0", "0.5", "12.0"},    {&p.c穴Size, "15", 14, "10", "11", "40"},
        {&p.c点数, "4", 12, "3", "4", "14"},             {&p.c個数, "1", 10, "1", "2", "10"},
        {&p.c穴切替, "穴と釦", 3, "穴と釦", "穴のみ", "釦のみ"}, {&p.cループ位置_Y, "0.5", 12, "0", "0.3", "4.0"},
        {&p.cステッチ幅, "0.15", 8, "0.1", "0.15", "0.8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.box->Text(), c.text);
        EXPECT_EQ(c.box->ListIndex(), -1);
        ASSERT_EQ(c.box->ListCount(), c.count);
        EXPECT_EQ(c.box->List(0), c.first);
        EXPECT_EQ(c.box->List(1), c.second);
        EXPECT_EQ(c.box->List(c.count - 1), c.last);
    }
    EXPECT_EQ(p.c間隔.List(2), "6");
    EXPECT_EQ(p.Com下がり.List(2), "0.6");
    EXPECT_EQ(p.Text上.Text(), "16");
    EXPECT_TRUE(p.Option1_2.Value());
    EXPECT_TRUE(p.Option2_3.Value());
    EXPECT_TRUE(p.Option_前明き.Value());
    EXPECT_EQ(p.Checkボタン.Value(), platform::vbChecked);
    EXPECT_EQ(p.Check芯.Value(), platform::vbUnchecked);
    EXPECT_TRUE(p.Opt閲覧.Value());
}

TEST_F(Template_Panel, SmallHandlers) {
    class Form袖& p = Form袖();
    for (auto box : {&Form袖::Textダーツ角度, &Form袖::Text上, &Form袖::Text下, &Form袖::Text丈}) {
        (p.*box).Text("12");
        for (int button : {1, 2}) {
            (p.*box).Text("12");
            (p.*box).MouseDown(button, 0, 1, 1);
            EXPECT_EQ((p.*box).Text(), "");
        }
    }
    for (auto [option, takes] : {std::pair{&Form袖::Option1_3, true}, {&Form袖::Option1_4, true},
                                 {&Form袖::Option1_1, false}, {&Form袖::Option1_2, false},
                                 {&Form袖::Option1_5, false}, {&Form袖::Option1_6, false}}) {
        p.Option2_4.Value(true);
        (p.*option).MouseDown(1, 0, 1, 1);
        EXPECT_EQ(p.Option2_2.Value(), takes);
    }
    Tool_Name = "ベルト";
    p.Show();
    EXPECT_FALSE(form->Enabled());
    p.Img_キャンセル_MouseDown(1, 0, 0, 0);
    EXPECT_EQ(p.Img_キャンセル.BorderStyle(), 1);
    p.Img_キャンセル_MouseUp(1, 0, 0, 0);
    EXPECT_FALSE(platform::Forms::Loaded<class Form袖>());
    EXPECT_TRUE(form->Enabled());
}

// A template preview is never the user's drawing: whatever ran while it was on screen (a
// drafting command, the right click that brings the main menu back, a save, the page menu's
// back button, another preview), every road out ends with the drawing as it was before the
// preview, and what was drawn after the right click ended the preview stays.
TEST_F(Template_Panel, EveryRoadOutOfAPreviewEndsWithTheDrawing) {
    struct Case {
        const char* name;
        std::function<void(class Form袖&)> road;
        int lines;   // of the drawing after the panel closed
    };
    const std::string saved = Path("saved.tca").string();
    const Case cases[] = {
        {"a drafting command, then the close box",
         [](class Form袖&) {
             Cmd_Name = "直線";
             Put_Line(3, {{0, 0}, {100000, 0}});
         },
         1},
        {"right click, a line drawn, then the close box",
         [this](class Form袖&) {
             gestures->Click(500000, 500000, Canvas_Gestures::Right);
             EXPECT_EQ(Line_Count[1], 1);
             Put_Line(2, {{0, 0}, {100000, 0}});
         },
         2},
        {"save",
         [&saved](class Form袖&) {
             Dialog_Script::Answer_File(saved);
             Menu_Save("保存_New");
             Drawing_File file;
             ASSERT_EQ(Read_Drawing_File(saved, file), Read_Status::Done);
             EXPECT_EQ(file.Body.Layers[0].Lines.size(), 1u);
         },
         1},
        {"back to the pages", [](class Form袖& p) { p.Com_Temp戻る_Click(); }, 1},
        {"another preview", [](class Form袖& p) { p.Pic_SubMenu_MouseDown(1, 0, 1.5f, 0.5f); }, 1},
    };
    Two_Lines();
    Slot_From_Drawing(Templates().Slot(0, 1));
    Slot_From_Drawing(Templates().Slot(0, 2));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Dialog_Script::Clear();
        One_Line();
        Modified = 0;
        class Form袖& p = Open_Templates();
        p.Pic_AutoMenu_MouseDown(1, 0, 0.5f, 0.5f);
        p.Pic_SubMenu_MouseDown(1, 0, 0.5f, 0.5f);
        ASSERT_EQ(Line_Count[1], 2);
        c.road(p);
        if (platform::Forms::Loaded<class Form袖>()) Form袖().Unload();
        ASSERT_EQ(Line_Count[1], c.lines);
        Expect_Points(1, {{100000, 700000}, {300000, 700000}});
        EXPECT_FALSE(Working_State_Standing("テンプレート閲覧"));
    }
}

TEST_F(Template_Panel, SaveBrowseAdoptAndTakeOut) {
    Two_Lines();
    class Form袖& p = Open_Templates();
    EXPECT_TRUE(p.Visible());
    EXPECT_TRUE(form->Enabled());
    EXPECT_EQ(p.Width(), 380 * platform::Screen::TwipsPerPixelX());
    p.Pic_AutoMenu_MouseDown(1, 0, 0.5f, 0.5f);
    EXPECT_EQ(Tool_Name, "1");
    EXPECT_EQ(p.Template_Page, 0);
    EXPECT_FALSE(p.Pic_AutoMenu.Visible());
    EXPECT_EQ(form->info.Text(), Msg_Table[215]);
    Dialog_Script::Answer_Message(platform::vbYes);
    p.Com_保存_Click();
    EXPECT_EQ(Cmd_Name, "保存");
    Dialog_Script::Answer_Message(platform::vbCancel);
    Dialog_Script::Answer_Message(platform::vbCancel);
    p.Pic_SubMenu_MouseDown(1, 0, 0.5f, 0.5f);
    EXPECT_TRUE(Shown("     この項目はまだ作成されていません。 "));
    EXPECT_TRUE(Shown("     作図領域のデータをNo. 1 へ保存しました。"));
    EXPECT_EQ(std::filesystem::file_size(Path("temp/template/Auto")), 1798u);
    EXPECT_EQ(Cmd_Name, "閲覧");
    p.Unload();
    ASSERT_EQ(Line_Count[1], 2);
    Expect_Points(2, {{100000, 200000}, {300000, 200000}});

    // Browse, then adopt: one undo step returns the drawing of the opening. The unsaved line
    // drawn is asked about first, as every road that replaces the drawing asks (not saved).
    One_Line();
    Undo_Push();
    class Form袖& q = Open_Templates();
    q.Pic_AutoMenu_MouseDown(1, 0, 0.5f, 0.5f);
    q.Pic_SubMenu_MouseDown(1, 0, 0.5f, 0.5f);
    EXPECT_EQ(Line_Count[1], 2);
    Dialog_Script::Answer_Message(platform::vbNo);
    q.Com_Temp確定_Click();
    EXPECT_TRUE(Dialog_Script::Empty());
    EXPECT_FALSE(platform::Forms::Loaded<class Form袖>());
    ASSERT_EQ(Line_Count[1], 2);
    Expect_Points(1, {{100000, 100000}, {300000, 100000}});
    Undo_Back();
    ASSERT_EQ(Line_Count[1], 1);
    Expect_Points(1, {{100000, 700000}, {300000, 700000}});

    // Take out: the drawing of the opening comes back and the piece follows the mouse, the
    // user's own lines, placed as drawn (no drafted piece's rule).
    class Form袖& r = Open_Templates();
    r.Pic_AutoMenu_MouseDown(1, 0, 0.5f, 0.5f);
    r.Opt取出し.Value(true);
    r.Pic_SubMenu_MouseDown(1, 0, 0.5f, 0.5f);
    EXPECT_EQ(Tool_Mode, Mode_Place_Piece);
    EXPECT_EQ(Piece_Handed(), Piece_Origin::Drawn);
    EXPECT_FALSE(platform::Forms::Loaded<class Form袖>());
    EXPECT_EQ(Line_Count[1], 1);
    for (int k = 0; k < 4; ++k) gestures->Move(500000, 500000, 0);
    gestures->Click(500000, 500000);
    ASSERT_EQ(Line_Count[1], 3);
    Expect_Points(2, {{400000, 450000}, {600000, 450000}}, 1);
    Expect_Points(3, {{400000, 550000}, {600000, 550000}}, 1);
    EXPECT_EQ(Line_Group[1][2], 1234501);
    Undo_Back();
    EXPECT_EQ(Line_Count[1], 1);
}

TEST_F(Template_Panel, FaultsAreRefusedAndReported) {
    // Adopt with nothing previewed only closes, bringing back the drawing of the opening.
    Two_Lines();
    class Form袖& p = Open_Templates();
    p.Pic_AutoMenu_MouseDown(1, 0, 2.5f, 1.5f);
    EXPECT_EQ(p.Template_Page, 6);
    const int snapshots = Snapshots();
    p.Com_Temp確定_Click();
    EXPECT_EQ(Line_Count[1], 2);
    EXPECT_EQ(Snapshots(), snapshots);
    EXPECT_FALSE(platform::Forms::Loaded<class Form袖>());

    // More lines than a slot holds: refused, nothing stored.
    Line_Count[1] = 0;
    for (int i = 1; i <= 1101; ++i) Put_Line(i, {{0, 0}, {1000, float(i)}});
    Save_Into_Slot_1(Open_Templates());
    EXPECT_TRUE(Shown("     作図領域の線が 1100本 を超えるため保存できません。 "));
    EXPECT_EQ(Templates().Slot(0, 1).Lines, 0);
    EXPECT_FALSE(std::filesystem::exists(Path("temp/template/Auto")));
    EXPECT_EQ(Cmd_Name, "閲覧");
    Form袖().Unload();

    // A store that cannot be written is not announced as saved; the slot stays in memory.
    std::filesystem::remove_all(Path("temp/template"));
    Write("temp/template", "not a folder");
    Two_Lines();
    Dialog_Script::Clear();
    Save_Into_Slot_1(Open_Templates());
    EXPECT_TRUE(Shown("     作図領域のデータをNo. 1 へ保存できませんでした。"));
    EXPECT_FALSE(Shown("     作図領域のデータをNo. 1 へ保存しました。"));
    EXPECT_EQ(Templates().Slot(0, 1).Lines, 2);

    // Swap numbers outside the pages are refused by the box's name and change nothing.
    class Form袖& q = Form袖();
    for (const char* text : {"-1", "29", "70000", "abc", "1e39"}) {
        q.Text入替え1.Text(text);
        q.Text入替え2.Text("0");
        EXPECT_THROW(q.Com入替え実行_Click(), basic::Box_Refused) << text;
        EXPECT_EQ(Templates().Slot(0, 1).Lines, 2) << text;
    }
    q.Text入替え1.Text("0");
    q.Text入替え2.Text("5");
    q.Com入替え実行_Click();
    EXPECT_EQ(Templates().Slot(5, 1).Lines, 2);
    EXPECT_EQ(Templates().Slot(0, 1).Lines, 0);

    // Export that cannot write its file says so.
    Dialog_Script::Answer_File((Path("none") / "x.txt").string());
    Dialog_Script::Answer_Message(platform::vbOK);
    q.Com_Export_Click();
    EXPECT_TRUE(Shown("     " + (Path("none") / "x.txt").string() + " へ書き出せませんでした。 "));
    q.Unload();
}

// A store that read damaged is rewritten from the slots read before the damage: the first save
// keeps the damaged store aside as "Auto.damaged", so the slots after it are not lost for good.
TEST_F(Template_Panel, ADamagedStoreIsKeptAsideBeforeTheNextSave) {
    const auto library = std::make_unique<Template_Library>();
    const std::string whole = Template_Store_Bytes(*library);
    const std::string damaged = whole.substr(0, whole.size() / 2);
    Write("temp/template/Auto", damaged);
    Two_Lines();
    // The damaged store is told as the panel reads it.
    Dialog_Script::Answer_Message(platform::vbOK);
    class Form袖& panel = Open_Templates();
    ASSERT_EQ(Dialog_Script::Shown().size(), 1u);
    EXPECT_EQ(Dialog_Script::Shown().front().title, "読込エラー");
    Save_Into_Slot_1(panel);
    EXPECT_TRUE(Shown("     作図領域のデータをNo. 1 へ保存しました。"));
    EXPECT_EQ(Read("temp/template/Auto.damaged"), damaged);
    EXPECT_EQ(Read("temp/template/Auto").size(), 1798u);
    Form袖().Unload();
}

// A damaged store (random bytes, cut short, a count of 32767, a point that is not a number, each
// in the second slot of page 0 but the random one) reads as far as it can, and says so: browsing
// a slot it could not give says that the store cannot be read, not that the slot was never made;
// a slot whose lines read whole around the damage is browsed with them; and the store is kept
// aside at once.
TEST_F(Template_Panel, ADamagedStoreSaysItCannotBeRead) {
    const auto library = std::make_unique<Template_Library>();
    Two_Lines();
    Slot_From_Drawing(library->Slot(0, 1));
    Slot_From_Drawing(library->Slot(0, 2));
    const std::string whole = Template_Store_Bytes(*library);
    const std::size_t second = 2 + 2 + 2 * (14 + 2 + 2 * 8 + 4 + 50);   // header, slot 1 of two lines
    const auto with = [&](std::size_t at, const std::string& bytes) {
        std::string damaged = whole;
        damaged.replace(at, bytes.size(), bytes);
        return damaged;
    };
    std::string random_bytes;
    std::uint32_t seed = 12345;
    for (int k = 0; k < 4000; ++k) random_bytes += static_cast<char>((seed = seed * 1103515245u + 12345u) >> 24);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    std::string nan_bytes(4, '\0');
    std::memcpy(nan_bytes.data(), &nan, 4);
    struct Case {
        const char* name;
        std::string bytes;
        bool first_read;
        int second_lines;   // the lines of the second slot that read whole
    };
    const Case cases[] = {
        {"random bytes", random_bytes, false, 0},
        {"cut short", whole.substr(0, second + 40), true, 0},
        {"a count of 32767", with(second, std::string("\xff\x7f", 2)), true, 2},
        {"a point not a number", with(second + 2 + 14 + 2, nan_bytes), true, 1},
    };
    const std::string store = Path("temp/template/Auto").string();
    const std::string unreadable = store + "\n\nテンプレートの保管ファイルが壊れているため、この項目を読み込めませんでした。\n元のファイルは " +
                                   store + ".damaged として残します。";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Templates() = Template_Library{};
        std::filesystem::remove(Path("temp/template/Auto.damaged"));
        Write("temp/template/Auto", c.bytes);
        Two_Lines();
        Dialog_Script::Clear();
        Dialog_Script::Answer_Message(platform::vbOK);
        class Form袖& p = Open_Templates();
        ASSERT_EQ(Dialog_Script::Shown().size(), 1u) << "the damaged store was read without a word";
        EXPECT_EQ(Read("temp/template/Auto.damaged"), c.bytes);
        EXPECT_EQ(Templates().Slot(0, 2).Lines, c.second_lines);
        p.Pic_AutoMenu_MouseDown(1, 0, 0.5f, 0.5f);
        Dialog_Script::Clear();
        if (c.second_lines == 0) {
            Dialog_Script::Answer_Message(platform::vbOK);
            p.Pic_SubMenu_MouseDown(1, 0, 1.5f, 0.5f);
            ASSERT_EQ(Dialog_Script::Shown().size(), 1u);
            EXPECT_EQ(Dialog_Script::Shown().front().prompt, unreadable);
            EXPECT_EQ(Dialog_Script::Shown().front().title, "読込エラー");
            EXPECT_EQ(Line_Count[1], 2);
        }
        // The slot read before the damage is browsed as ever.
        Dialog_Script::Clear();
        if (!c.first_read) Dialog_Script::Answer_Message(platform::vbOK);
        p.Pic_SubMenu_MouseDown(1, 0, 0.5f, 0.5f);
        EXPECT_EQ(Dialog_Script::Shown().size(), c.first_read ? 0u : 1u);
        p.Unload();
        EXPECT_EQ(Line_Count[1], 2);
    }
}

TEST_F(Template_Panel, ExportAndImportThroughTheFileDialog) {
    Two_Lines();
    Slot_From_Drawing(Templates().Slot(3, 4));
    Slot_From_Drawing(Templates().Slot(0, 2));
    class Form袖& p = Open_Templates();
    const std::string file = Path("export.txt").string();
    Dialog_Script::Answer_File(file);
    p.Com_Export_Click();
    ASSERT_TRUE(std::filesystem::exists(file));
    EXPECT_EQ(Dialog_Script::Shown().back().prompt, "AUTO_Export");
    EXPECT_EQ(Dialog_Script::Shown().back().filter, "TXT (*.txt)|*.txt");
    Templates().Slot(3, 4).Lines = 0;
    Templates().Slot(0, 2).Lines = 0;
    Dialog_Script::Answer_File(file);
    p.Com_InPort_Click();
    EXPECT_EQ(Templates().Slot(3, 4).Lines, 2);
    EXPECT_EQ(Templates().Slot(3, 4).At(2).Y[1], 200000);
    EXPECT_EQ(Templates().Slot(0, 2).Lines, 0);  // page 0 is not exchanged
    p.Unload();
}

// A preview on screen when the program ends goes back before the backup is written.
// 保存 into slot 1 while a view is shown over the drawing (the reduced print at 1/2, or the
// panel's own preview of slot 2), pressed as a user presses: the slot holds the user's three
// lines at full size, the store file is byte for byte what the same 保存 with no view wrote, the
// view is gone and User/BackUp holds the user's drawing.
TEST_F(Template_Panel, SaveWithAViewShownStoresTheUsersDrawing) {
    auto press = [](platform::PictureBox& box, float x, float y) {
        const int px = static_cast<int>(box.Event_X_To_Pixel(x)), py = static_cast<int>(box.Event_Y_To_Pixel(y));
        platform::Simulate::Mouse_Down(box, px, py);
        platform::Simulate::Mouse_Up(box, px, py);
    };
    struct Case {
        const char* name;
        std::function<void(class Form袖&)> view;
        const char* view_name;
    };
    const Case cases[] = {
        {"no view", [](class Form袖&) {}, nullptr},
        {"the reduced print at 1/2",
         [this](class Form袖&) {
             Batch_Count = Line_Count[1];
             for (int k = 1; k <= Batch_Count; ++k) Sel_List2[k] = static_cast<std::int16_t>(k);
             Print_Range_Open();
             form->Cmb印刷倍率.Text("1/2");
             form->Cmb印刷倍率_Click();
         },
         "縮小印刷"},
        {"the panel's preview of slot 2", [&press](class Form袖& p) { press(p.Pic_SubMenu, 1.5f, 0.5f); },
         "テンプレート閲覧"},
    };
    const Pairs users[] = {{{100000, 100000}, {400000, 100000}},
                           {{100000, 200000}, {400000, 250000}},
                           {{150000, 300000}, {350000, 300000}}};
    Two_Lines();
    Slot_From_Drawing(Templates().Slot(0, 2));
    std::string no_view;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Dialog_Script::Clear();
        Templates().Slot(0, 1).Lines = 0;
        std::filesystem::remove(Path("temp/template/Auto"));
        Line_Count[1] = 0;
        Put_Line(1, {users[0][0], users[0][1]});
        Put_Line(2, {users[1][0], users[1][1]});
        Put_Line(3, {users[2][0], users[2][1]});
        Undo_Push();
        class Form袖& p = Open_Templates();
        press(p.Pic_AutoMenu, 0.5f, 0.5f);
        c.view(p);
        if (c.view_name) ASSERT_TRUE(Working_State_Standing(c.view_name));
        Dialog_Script::Answer_Message(platform::vbYes);
        platform::Simulate::Click(p.Com_保存, 2, 2);
        Dialog_Script::Answer_Message(platform::vbCancel);
        Dialog_Script::Answer_Message(platform::vbCancel);
        press(p.Pic_SubMenu, 0.5f, 0.5f);
        EXPECT_TRUE(Shown("     作図領域のデータをNo. 1 へ保存しました。"));
        if (c.view_name) EXPECT_FALSE(Working_State_Standing(c.view_name));

        Template_Library stored;
        std::string bytes;
        ASSERT_TRUE(basic::Read_File(Template_Store_File, bytes));
        ASSERT_TRUE(Template_Store_Read(bytes, stored));
        const Template_Slot& slot = stored.Slot(0, 1);
        ASSERT_EQ(slot.Lines, 3);
        for (int i = 1; i <= 3; ++i) {
            ASSERT_EQ(slot.At(i).Npts, 2);
            for (int k = 1; k <= 2; ++k) {
                EXPECT_EQ(slot.At(i).X[k], users[i - 1][k - 1].first) << "line " << i;
                EXPECT_EQ(slot.At(i).Y[k], users[i - 1][k - 1].second) << "line " << i;
            }
        }
        if (c.view_name == nullptr) no_view = bytes;
        EXPECT_TRUE(bytes == no_view) << "the store differs from the one the same 保存 wrote with no view";

        p.Unload();
        Working_States_End();
        Line_Count[1] = 0;
        ASSERT_EQ(Backup_Restore(), Backup_Status::Restored);
        ASSERT_EQ(Line_Count[1], 3);
        for (int i = 1; i <= 3; ++i) Expect_Points(i, users[i - 1]);
        Dialog_Script::Clear();
    }
}

TEST_F(Template_Panel, QuittingWithAPreviewBacksUpTheOpeningDrawing) {
    One_Line();
    Slot_From_Drawing(Templates().Slot(0, 1));
    Two_Lines();
    class Form袖& p = Open_Templates();
    p.Pic_AutoMenu_MouseDown(1, 0, 0.5f, 0.5f);
    p.Pic_SubMenu_MouseDown(1, 0, 0.5f, 0.5f);
    EXPECT_EQ(Line_Count[1], 1);
    Program_End() = [] {};
    Quit_Program();
    EXPECT_EQ(Line_Count[1], 2);
    Line_Count[1] = 0;
    Backup_Load();
    EXPECT_EQ(Line_Count[1], 2);
}

}  // namespace
