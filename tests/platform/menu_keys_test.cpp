// Menu arrays, the shortcut keys of menu entries and the keys a pressed picture box receives.
#include <QAction>
#include <array>
#include <string>
#include <vector>

#include "platform/keys.h"
#include "platform/simulate.h"
#include "platform_fixture.h"

namespace {

using namespace platform;

constexpr std::array<int, 3> View_Indices = {10, 30, 450};

// A window with an entry box, a canvas and a view menu whose entries carry shortcut keys.
class F_Keys : public Form {
public:
    F_Keys() {
        ScaleMode(vbPixels);
        Move(0, 0, 400 * 15.0f, 300 * 15.0f);
        Text1.Move(10, 10, 120, 24);
        pic9.Move(10, 50, 200, 150);
        Sub表示.Caption("表示");
        表示(10).Caption("元に戻す");
        表示(10).Shortcut("Ctrl+Z");
        表示(30).Caption("直交");
        表示(30).Shortcut("F1");
        表示(450).Caption("-");
        表示.On(&Menu::Click, [this](int Index) { events.push_back("表示_Click " + std::to_string(Index)); });
        pic9.KeyDown = [this](int& KeyCode, int Shift) {
            events.push_back("pic9_KeyDown " + std::to_string(KeyCode) + " " + std::to_string(Shift));
        };
        Text1.KeyDown = [this](int& KeyCode, int Shift) {
            events.push_back("Text1_KeyDown " + std::to_string(KeyCode) + " " + std::to_string(Shift));
        };
    }
    TextBox Text1{this};
    PictureBox pic9{this};
    Menu Sub表示{this};
    Control_Array<Menu> 表示{&Sub表示, View_Indices};
    std::vector<std::string> events;
};

class Menu_Keys_Test : public Platform_Test {
protected:
    void SetUp() override {
        Platform_Test::SetUp();
        f = &Forms::Get<F_Keys>();
        f->Show();
        f->events.clear();
    }
    void TearDown() override {
        Forms::Unload_All();
        DoEvents();
        Platform_Test::TearDown();
    }
    F_Keys* f = nullptr;
};

TEST_F(Menu_Keys_Test, AMenuArrayHoldsTheListedIndicesInOrder) {
    EXPECT_EQ(f->表示.Count(), 3);
    EXPECT_FALSE(f->表示.Exists(20));
    ASSERT_EQ(f->Sub表示.Items().size(), 3u);
    EXPECT_EQ(f->Sub表示.Items()[2], &f->表示(450));
    EXPECT_EQ(f->表示(30).Index(), 30);
    EXPECT_EQ(f->表示(30).Shortcut(), "F1");
    EXPECT_EQ(f->表示(450).Shortcut(), "");
    Simulate::Choose(f->表示(30));
    f->表示(10).Enabled(false);
    Simulate::Choose(f->表示(10));
    EXPECT_EQ(f->events, std::vector<std::string>{"表示_Click 30"});
}

TEST_F(Menu_Keys_Test, ASeparatorShowsNoDash) {
    const QAction* separator = f->表示(450).Action();
    EXPECT_TRUE(separator->isSeparator());
    EXPECT_TRUE(separator->text().isEmpty());
    EXPECT_EQ(f->表示(450).Caption(), "-");
}

// The menu's keys win over the focused box's own editing keys; a disabled entry leaves the key
// to the box.
TEST_F(Menu_Keys_Test, ShortcutKeysChooseTheEntryBeforeTheFocusedBox) {
    f->Text1.SetFocus();
    Simulate::Type(f->Text1, "12");
    f->events.clear();
    Simulate::Key(*f, vbKeyA + ('Z' - 'A'), vbCtrlMask);
    Simulate::Key(*f, vbKeyF1);
    EXPECT_EQ(f->Text1.Text(), "12");
    EXPECT_EQ(f->events, (std::vector<std::string>{"表示_Click 10", "表示_Click 30"}));

    f->events.clear();
    f->表示(10).Enabled(false);
    Simulate::Key(*f, vbKeyA + ('Z' - 'A'), vbCtrlMask);
    EXPECT_EQ(f->events, std::vector<std::string>{"Text1_KeyDown 90 2"});
    EXPECT_NE(f->Text1.Text(), "12") << "the box's own undo ran";
}

// A press on the canvas takes the keyboard focus from the box; its keys then arrive as the
// original's virtual-key codes, the symbol keys of the Japanese keyboard included.
TEST_F(Menu_Keys_Test, APressedPictureBoxTakesTheFocusAndGetsVirtualKeyCodes) {
    f->Text1.SetFocus();
    Simulate::Mouse_Down(f->pic9, 20, 20);
    Simulate::Mouse_Up(f->pic9, 20, 20);
    EXPECT_TRUE(f->pic9.Has_Focus());
    f->events.clear();
    for (int code : {vbKeyColon, vbKeySemicolon, vbKeyMinus, vbKeyDelete, vbKeyLeft, vbKeyA + ('Q' - 'A')})
        Simulate::Key(*f, code);
    Simulate::Key(*f, vbKeyControl, vbCtrlMask);
    EXPECT_EQ(f->events, (std::vector<std::string>{"pic9_KeyDown 186 0", "pic9_KeyDown 187 0",
                                                   "pic9_KeyDown 189 0", "pic9_KeyDown 46 0",
                                                   "pic9_KeyDown 37 0", "pic9_KeyDown 81 0",
                                                   "pic9_KeyDown 17 2"}));
}

}  // namespace
