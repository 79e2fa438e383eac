#include <filesystem>
#include <fstream>

#include "demo_window.h"
#include "platform/simulate.h"
#include "platform_fixture.h"

namespace {

using namespace platform;

class Controls_Test : public Platform_Test {
protected:
    void SetUp() override {
        Platform_Test::SetUp();
        f = &Demo();
    }
    F_Demo* f = nullptr;
};

TEST_F(Controls_Test, KeyPressHandlerChangesOrCancelsTheTypedCharacter) {
    f->Show();
    f->Text1.SetFocus();
    f->events.clear();
    Simulate::Type(f->Text1, "1a.5");
    EXPECT_EQ(f->Text1.Text(), "105");
    EXPECT_EQ(f->events, (std::vector<std::string>{"Text1_Change 1", "Text1_Change 10", "Text1_Change 105"}));
    Simulate::Key(f->Text1, vbKeyBack);
    EXPECT_EQ(f->Text1.Text(), "10");
}

TEST_F(Controls_Test, TextSelectionReadsAndReplaces) {
    f->Text1.Text("寸法12.5");
    f->Text1.SelStart(2);
    f->Text1.SelLength(2);
    EXPECT_EQ(f->Text1.SelText(), "12");
    f->Text1.SelText("99");
    EXPECT_EQ(f->Text1.Text(), "寸法99.5");
    f->Text1.Locked(true);
    f->Text1.SelStart(0);
    f->Text1.SelLength(100);
    EXPECT_EQ(f->Text1.SelLength(), 6);
    f->Text1.MaxLength(3);
    EXPECT_EQ(f->Text1.MaxLength(), 3);
}

TEST_F(Controls_Test, KeyCodesAreTheOriginalVirtualKeys) {
    std::vector<int> downs, ups;
    f->Text1.KeyDown = [&](int& KeyCode, int Shift) { downs.push_back(KeyCode * 10 + Shift); };
    f->Text1.KeyUp = [&](int& KeyCode, int) { ups.push_back(KeyCode); };
    for (int code : {vbKeyColon, vbKeySemicolon, vbKeyMinus, vbKeyReturn, vbKeyF1 + 4, vbKeyNumpad0 + 7, vbKeyA})
        Simulate::Key(f->Text1, code);
    Simulate::Key(f->Text1, vbKeyMinus, vbShiftMask);
    EXPECT_EQ(downs, (std::vector<int>{1860, 1870, 1890, 130, 1160, 1030, 650, 1891}));
    EXPECT_EQ(ups.size(), downs.size());
}

TEST_F(Controls_Test, KeyPreviewGivesTheWindowTheKeyFirst) {
    struct Preview : Form {
        TextBox box{this};
        int seen = 0;
        void Form_KeyDown(int& KeyCode, int) override {
            seen = KeyCode;
            if (KeyCode == vbKeyEscape) KeyCode = 0;
        }
    } w;
    int box_seen = 0;
    w.box.KeyDown = [&](int& KeyCode, int) { box_seen = KeyCode; };
    Simulate::Key(w.box, vbKeyEscape);
    EXPECT_EQ(box_seen, vbKeyEscape);   // no preview yet
    box_seen = 0;
    w.KeyPreview(true);
    Simulate::Key(w.box, vbKeyEscape);
    EXPECT_EQ(w.seen, vbKeyEscape);
    EXPECT_EQ(box_seen, 0);
    Simulate::Key(w.box, vbKeyF1);
    EXPECT_EQ(box_seen, vbKeyF1);
}

TEST_F(Controls_Test, CheckBoxClickFromCodeAndFromTheUser) {
    f->events.clear();
    f->Chec直交.Value(1);
    f->Chec直交.Value(1);
    f->Chec直交.Value(2);
    Simulate::Click(f->Chec直交, 5, 5);
    Simulate::Click(f->Chec直交, 5, 5);
    EXPECT_EQ(f->events, (std::vector<std::string>{"Chec直交_Click 1", "Chec直交_Click 2", "Chec直交_Click 1",
                                                  "Chec直交_Click 0"}));
}

TEST_F(Controls_Test, ListIndexRaisesClickAndFollowsTheList) {
    ComboBox& c = f->Cmb単位;
    f->events.clear();
    c.ListIndex(1);
    EXPECT_EQ(f->events, (std::vector<std::string>{"Cmb単位_Click Cm"}));
    EXPECT_EQ(c.Text(), "Cm");
    c.AddItem("pt", 0);
    EXPECT_EQ(c.NewIndex(), 0);
    EXPECT_EQ(c.ListIndex(), 2);
    EXPECT_EQ(c.List(2), "Cm");
    c.RemoveItem(2);
    EXPECT_EQ(c.ListIndex(), -1);
    c.Text("5.5");
    EXPECT_EQ(c.Text(), "5.5");
    EXPECT_EQ(c.ListIndex(), -1);
    c.Text("inc");
    EXPECT_EQ(c.ListIndex(), 2);
    c.Clear();
    EXPECT_EQ(c.ListCount(), 0);
    EXPECT_EQ(c.ListIndex(), -1);
    EXPECT_EQ(c.List(5), "");

    ListBox list(f);
    int clicks = 0;
    list.Click = [&] { ++clicks; };
    for (const char* s : {"1", "1.5", " 4"}) list.AddItem(s);
    list.ListIndex(2);
    EXPECT_EQ(list.Text(), " 4");
    list.ListIndex(2);
    list.ListIndex(-1);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(list.Text(), "");
}

TEST_F(Controls_Test, OptionButtonsOfOneContainerExcludeEachOther) {
    OptionButton a(&f->Frm1), b(&f->Frm1), c(f);
    int clicks = 0;
    b.Click = [&] { ++clicks; };
    a.Value(true);
    c.Value(true);
    b.Value(true);
    EXPECT_FALSE(a.Value());
    EXPECT_TRUE(b.Value());
    EXPECT_TRUE(c.Value());
    EXPECT_EQ(clicks, 1);
}

TEST_F(Controls_Test, FileListFiltersByPattern) {
    auto dir = std::filesystem::temp_directory_path() / ("drimosa_files_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "sub");
    for (const char* name : {"b.tca", "A.TCA", "c.jcc", "d.txt"}) std::ofstream(dir / name) << "x";
    FileListBox files(f);
    files.Pattern("*.tca;*.jcc");
    files.Path(dir.string());
    EXPECT_EQ(files.ListCount(), 3);
    EXPECT_EQ(files.List(0), "A.TCA");
    files.FileName("c.jcc");
    EXPECT_EQ(files.ListIndex(), 2);
    DirListBox folders(f);
    folders.Path(dir.string());
    EXPECT_EQ(folders.ListCount(), 1);
    EXPECT_EQ(folders.List(-1), dir.string());
    std::filesystem::remove_all(dir);
}

}  // namespace
