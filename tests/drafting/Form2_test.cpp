// The drafting window as designed: its controls, their kinds and containers, the lists its
// load fills, and the link through which the shell routines write to it.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/drafting_link.h"
#include "core/basic/shared_state.h"
#include "drafting/Form2.h"
#include "platform/platform.h"
#include "platform/system.h"

namespace {

// Checks the drafting window from its creation to its unloading. Each test starts from reset
// shared state and calls Form2(), which builds the window on first use and returns the same one
// afterwards; the checks then read its controls directly, by name or by number. The link tests go
// the other way: they write by control name through Drafting() and look for the result in the
// window's own members. Unloading after each test makes the next one start without a window.
class Form2_Test : public testing::Test {
protected:
    void SetUp() override { basic::Reset_Shared_State(); }
    void TearDown() override { platform::Forms::Unload_All(); }
};

// Takes the common list base, so list boxes and combo boxes can both be passed; entries are
// numbered from 0.
std::vector<std::string> Items(const platform::List_Control& list) {
    std::vector<std::string> items;
    for (int i = 0; i < list.ListCount(); ++i) items.push_back(list.List(i));
    return items;
}

TEST_F(Form2_Test, One_Instance_Created_On_First_Use) {
    // The function Form2 hides the class of the same name, so the type has to be written as "class
    // Form2" here and in the declarations below.
    EXPECT_FALSE(platform::Forms::Loaded<class Form2>());
    class Form2& a = Form2();
    EXPECT_TRUE(platform::Forms::Loaded<class Form2>());
    EXPECT_EQ(&a, &Form2());
    EXPECT_EQ(a.ScaleMode(), platform::vbPixels);
}

// Controls the shared module reaches by name: each exists with its kind and its container.
TEST_F(Form2_Test, Controls_By_Name_With_Kind_And_Container) {
    class Form2& f = Form2();
    struct Case {
        const char* name;
        const char* kind;
        platform::Container* container;
    };
    const Case cases[] = {
        {"pic9", "picture", &f.Frm1},        {"info", "text", &f},
        {"Text1", "text", &f.Frm_入力Box},   {"Text送る", "text", &f.Frm_入力Box},
        {"Text3", "text", &f.Frm_text},      {"L3", "list", &f.Frm_text},
        {"L1", "list", &f.Frm_text},         {"Txt_No", "text", &f.Frm_品番},
        {"Lbl_ファイル名", "label", &f.Frm基地}, {"Lbl_書庫No表示", "label", &f.Frm_A},
        {"Pic_書庫画", "picture", &f.Frm_A}, {"Chec直交", "check", &f.Frm_A},
        {"Chec点捕", "check", &f.Frm_A},     {"Che_Grid1", "check", &f.Frm_A},
        {"Pic7", "picture", &f.Frm_B},       {"Pic2", "picture", &f.Frm_B},
        {"Pic0", "picture", &f.FrM_Scoop},   {"Frm基地", "frame", &f},
        {"Frm_text", "frame", &f.Frm基地},   {"PicMenu1", "picture", &f},
        {"Cmb印刷用紙", "combo", &f.Frm_印刷1}, {"Pic21", "picture", &f.Pic_トンボ調整},
        {"txt31", "text", &f.Frm_DataBase},  {"T_Kai", "text", &f.Frm_解像度},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::Control* control = f.Control_Named(c.name);
        // An ASSERT, not an EXPECT, because the lines below dereference the pointer.
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->Name(), c.name);
        // Compares addresses, so the control must sit in that very container and not just in one
        // of the same kind.
        EXPECT_EQ(&control->Container_Of(), c.container);
        // The first cast that succeeds names the kind, so the order matters if one control class
        // derives from another.
        std::string kind = dynamic_cast<platform::PictureBox*>(control) ? "picture"
                           : dynamic_cast<platform::TextBox*>(control)  ? "text"
                           : dynamic_cast<platform::ListBox*>(control)  ? "list"
                           : dynamic_cast<platform::ComboBox*>(control) ? "combo"
                           : dynamic_cast<platform::CheckBox*>(control) ? "check"
                           : dynamic_cast<platform::Label*>(control)    ? "label"
                           : dynamic_cast<platform::Frame*>(control)    ? "frame"
                                                                        : "other";
        EXPECT_EQ(kind, c.kind);
    }
    EXPECT_EQ(f.Control_Named("NoSuchControl"), nullptr);
}

TEST_F(Form2_Test, Arrays_And_Numbered_Fields) {
    class Form2& f = Form2();
    EXPECT_EQ(f.Pic_B.LBound(), 0);
    EXPECT_EQ(f.Pic_B.UBound(), 24);
    EXPECT_EQ(f.Pic_B.Count(), 25);
    EXPECT_EQ(&f.Pic_B(3).Container_Of(), &f.Frm画面戻る);
    // Collects addresses: 31 distinct ones at the end prove that no two numbers lead to the same
    // text box.
    std::set<platform::TextBox*> fields;
    for (int i = 1; i <= 31; ++i) {
        fields.insert(&f.txt(i));
        EXPECT_EQ(f.txt(i).Name(), "txt" + std::to_string(i));
    }
    EXPECT_EQ(fields.size(), 31u);
    EXPECT_EQ(&f.txt(7), &f.txt7);
    // The numbers run from 1 to 31, so 0 and 32 are the nearest values outside on either side.
    EXPECT_THROW(f.txt(0), std::out_of_range);
    EXPECT_THROW(f.txt(32), std::out_of_range);
}

// The lists the load fills, exactly as the panels offer them.
TEST_F(Form2_Test, Load_Fills_The_Lists) {
    class Form2& f = Form2();
    std::vector<std::string> sizes = Items(f.L1);
    ASSERT_EQ(sizes.size(), 35u);
    EXPECT_EQ(sizes.front(), "1");
    // The seventh entry carries a leading blank, and the comparison is exact, so trimming the list
    // texts would fail here.
    EXPECT_EQ(sizes[6], " 4");
    EXPECT_EQ(sizes.back(), "300");
    std::vector<std::string> notch = Items(f.L1s);
    // The whole numbers 3 to 20 would make only 18 entries; the list has 19, so it can't be
    // replaced by a plain count from 3 to 20.
    ASSERT_EQ(notch.size(), 19u);
    EXPECT_EQ(notch.front(), "3");
    EXPECT_EQ(notch.back(), "20");
    std::vector<std::string> darts = Items(f.cダーツ);
    // Half steps from 1.0 to 8.0 would give 15 entries, not 17, so the steps are not all halves.
    ASSERT_EQ(darts.size(), 17u);
    EXPECT_EQ(darts.front(), "1.0");
    EXPECT_EQ(darts.back(), "8.0");
    for (platform::ComboBox* c : {&f.c表地, &f.c裏地, &f.cスレキ, &f.c芯}) {
        EXPECT_EQ(Items(*c), (std::vector<std::string>{"0", "1", "2", "3", "4", "5"}));
        // The load also has to leave "0" as the combo's current text, not only fill its list.
        EXPECT_EQ(c->Text(), "0");
    }
    EXPECT_EQ(f.cCut.ListCount(), 11);
    // Index 10 is the last of the 11 entries because the list counts from 0.
    EXPECT_EQ(f.cCut.List(10), "10");
    EXPECT_FLOAT_EQ(f.L3.FontSize(), 8);
    EXPECT_FALSE(f.Btn_初期化_2.Visible());
    EXPECT_TRUE(f.Option3.Value());
    // Panels parked to the right until the screen layout runs.
    for (platform::Control* c : std::initializer_list<platform::Control*>{
             &f.Frm1, &f.Frm基地, &f.Frmk_Box, &f.Frm_印刷1, &f.Frm_印刷3, &f.FrM_Scoop})
        EXPECT_FLOAT_EQ(c->Left(), 100000000.0f) << c->Name();
    EXPECT_FLOAT_EQ(f.OpZm4.Left(), 1800);
}

// The canvas keeps its design size until the start-up layout enlarges it.
TEST_F(Form2_Test, Canvas_Design_Size) {
    class Form2& f = Form2();
    EXPECT_FLOAT_EQ(f.pic9.Width(), 1935);
    EXPECT_FLOAT_EQ(f.pic9.Height(), 1575);
    EXPECT_EQ(f.pic9.BackColor(), platform::vbBlack);
}

// The shell routines' writes through the link land in the controls.
TEST_F(Form2_Test, Link_Writes_Reach_The_Controls) {
    // The window must exist before the writes: without one, Drafting() leads to the headless link,
    // as the unloading test shows.
    class Form2& f = Form2();
    Drafting_Link& link = Drafting();
    // The leading blanks are part of the text and have to arrive unchanged.
    link.Set_Text("info", "        < 直 線 >");
    EXPECT_EQ(f.info.Text(), "        < 直 線 >");
    EXPECT_EQ(link.Text("info"), "        < 直 線 >");
    // The same call sets a label's caption, where for the text box above it set the text.
    link.Set_Text("Lbl_ファイル名", "図面1");
    EXPECT_EQ(f.Lbl_ファイル名.Caption(), "図面1");
    link.Set_BackColor("info", Rgb{255, 192, 192});
    EXPECT_EQ(f.info.BackColor(), platform::RGB(255, 192, 192));
    link.Set_Left("Frm_Auto作図", -100000000.0);
    EXPECT_FLOAT_EQ(f.Frm_Auto作図.Left(), -100000000.0f);
    link.Set_Visible("Img下絵", false);
    EXPECT_FALSE(f.Img下絵.Visible());
    // Divides the picture into one column and 39 rows, so the print at (0.03, 0.15) falls at the
    // left of the first row.
    f.PicMenu1.Scale(0, 0, 1, 39);
    // Logging is turned on before the print so that the drawn text can be read back.
    f.PicMenu1.Log_Drawing(true);
    link.Print("PicMenu1", 0.03f, 0.15f, " 直　線");
    ASSERT_FALSE(f.PicMenu1.Drawing_Log().empty());
    EXPECT_EQ(f.PicMenu1.Drawing_Log().back().text, " 直　線");
    // An unknown name throws here, whereas Control_Named returns a null pointer for it.
    EXPECT_THROW(link.Set_Text("NoSuchControl", "x"), std::out_of_range);
    // The name exists this time, but info is a text box and can't be printed on, hence the
    // different exception.
    EXPECT_THROW(link.Print("info", 0, 0, "x"), std::invalid_argument);
}

TEST_F(Form2_Test, Unloading_Detaches_The_Link) {
    // Called only to create the window, so that there is something to unload.
    Form2();
    platform::Forms::Unload_All();
    platform::DoEvents();  // the unloaded window is destroyed once the events have run
    // Drafting() is asked again after the unload instead of keeping an earlier reference, and the
    // write must now land in the headless link.
    Drafting().Set_Text("info", "x");
    EXPECT_EQ(Headless_Drafting().Text("info"), "x");
}

}  // namespace
