/*
 * Builds the checker's main window over a small temporary set of library folders, then reads its
 * public widgets to check texts, geometry, tabs and commands. The fixture writes its files first
 * and constructs the window second, because the row results are worked out while the window loads
 * and stay as they are afterwards. Rows are tied to the table of checked files by index, so entry
 * i of the table, of the text boxes and of the labels belong together. The callback that ends the
 * program is replaced by a counter, which lets the menu, the button and the toolbar be triggered
 * without leaving the test run.
 */
#include "checker/copy.h"
#include "checker/hyouji.h"
#include "checker/layout.h"
#include "checker/tab_control.h"
#include "checker/temp_folder.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTabBar>
#include <QTimer>
#include <QToolBar>

namespace {

using halvex::hyouji;
using halvex::To_Pixels;

QString Q(const char* text) {
    return QString::fromUtf8(text);
}

// The index found here also serves for window->Text and window->Label. A name that is not in the
// table throws, so a renamed entry fails the test instead of quietly checking a wrong row.
std::size_t Row_Of(const std::string& name) {
    for (std::size_t i = 0; i < halvex::Checked_Files.size(); ++i) {
        if (name == halvex::Checked_Files[i].name)
            return i;
    }
    throw std::logic_error("not a checked file: " + name);
}

// The main window over three temporary library folders: the Qt core library only in the second,
// the CP932 module in the first and (larger) in the third, nothing else.
class Halvex_Main_Window : public ::testing::Test {
protected:
    // Widgets need a QApplication before the first one is constructed. It keeps references to argc
    // and argv for its whole life, hence the statics, and an instance that already exists in the
    // process is reused, since Qt allows only one.
    static void SetUpTestSuite() {
        static int argc = 1;
        static char name[] = "test_checker";
        static char* argv[] = {name, nullptr};
        if (!QApplication::instance())
            new QApplication(argc, argv);
    }

    // The three sizes 5, 12 and 99 differ so that a label's number tells which copy was measured.
    // The files must be in place before the window is constructed, or their rows would report them
    // as not installed.
    void SetUp() override {
        root.Write("second/libQt6Core.so.6", 5);
        root.Write("first/gconv/CP932.so", 12);
        root.Write("third/gconv/CP932.so", 99);
        const std::vector<std::string> folders = {(root.path() / "first/").string(),
                                                  (root.path() / "second/").string(),
                                                  (root.path() / "third/").string()};
        window = std::make_unique<hyouji>(folders);
        window->End_Program = [this] { ++ends; };
    }

    // Members are destroyed in reverse order, so the window goes before the folder it was built
    // over.
    halvex_test::Temp_Folder root;
    std::unique_ptr<hyouji> window;
    int ends = 0;
};

TEST_F(Halvex_Main_Window, Load_Writes_Each_Rows_Result) {
    ASSERT_EQ(window->Text.size(), halvex::Checked_Files.size());
    ASSERT_EQ(window->Label.size(), halvex::Checked_Files.size());
    const std::size_t core = Row_Of("libQt6Core.so.6");
    const std::size_t cp932 = Row_Of("gconv/CP932.so");
    // Object names count from 1 while the vectors count from 0, so index 0 is Text1 and Label1. A
    // row expects the "not installed" message unless it is one of the two files written by SetUp.
    // For CP932 the expected 12 rather than 99 shows that the earlier folder in the list wins.
    for (std::size_t i = 0; i < window->Label.size(); ++i) {
        const std::string name = halvex::Checked_Files[i].name;
        SCOPED_TRACE(name);
        EXPECT_EQ(window->Text[i]->objectName(), QString("Text%1").arg(i + 1));
        EXPECT_EQ(window->Label[i]->objectName(), QString("Label%1").arg(i + 1));
        EXPECT_EQ(window->Text[i]->text().toStdString(), name);
        EXPECT_TRUE(window->Text[i]->isReadOnly());
        std::string expected = name + "がインストールされていません。";
        if (i == core)
            expected = " ｻｲｽﾞは 5ﾊﾞｲﾄです。";
        if (i == cp932)
            expected = " ｻｲｽﾞは 12ﾊﾞｲﾄです。";
        EXPECT_EQ(window->Label[i]->text().toStdString(), expected);
    }
}

TEST_F(Halvex_Main_Window, Results_Are_Not_Refreshed_After_Load) {
    const std::size_t core = Row_Of("libQt6Core.so.6");
    std::filesystem::remove(root.path() / "second/libQt6Core.so.6");
    window->Text[0]->setText("libQt6Gui.so.6");
    window->Text[core]->setText("somethingelse");
    // Lets queued events run, so that a refresh waiting in the event loop would show up in the
    // label before it is compared.
    QApplication::processEvents();
    EXPECT_EQ(window->Label[core]->text(), Q(" ｻｲｽﾞは 5ﾊﾞｲﾄです。"));
}

TEST_F(Halvex_Main_Window, Rows_Follow_The_Layout_Rules_On_Their_Tabs) {
    std::array<int, 3> rows_in_tab{};
    for (std::size_t i = 0; i < halvex::Checked_Files.size(); ++i) {
        const int tab = halvex::Checked_Files[i].tab;
        SCOPED_TRACE(halvex::Checked_Files[i].name);
        // A row's slot is its rank among the entries of the same tab, not its index in the whole
        // table. Tabs count from 1 in the table, so tab 3 uses counter 2, and its first entry gets
        // slot 0.
        const int slot = rows_in_tab[static_cast<std::size_t>(tab - 1)]++;
        QWidget* page = window->SSTab1->Page(halvex::First_Runtime_Tab + tab - 1);
        EXPECT_EQ(window->Text[i]->parentWidget(), page);
        EXPECT_EQ(window->Label[i]->parentWidget(), page);
        // Places are in the tab control's own frame: the page covers the whole control.
        EXPECT_EQ(page->geometry(), window->SSTab1->rect());
        EXPECT_EQ(window->Text[i]->geometry(), To_Pixels(halvex::Row_Box_Rect(slot)));
        EXPECT_EQ(window->Label[i]->geometry(), To_Pixels(halvex::Row_Label_Rect(slot)));
        // Row 1 of a tab: box at (16, 40) 121 x 18 pixels, label at (136, 40) 289 x 17.
        if (slot == 0) {
            // Written as plain pixels so that a mistake in the shared layout functions cannot hide
            // on both sides of the comparison. At 15 twips to a pixel, top 600 gives 40, width
            // 1815 gives 121 and height 264 gives 17.6, rounded to 18.
            EXPECT_EQ(window->Text[i]->geometry(), QRect(16, 40, 121, 18));
            EXPECT_EQ(window->Label[i]->geometry(), QRect(136, 40, 289, 17));
        }
        EXPECT_EQ(window->Label[i]->frameShape(), QFrame::Box);
        EXPECT_EQ(window->Label[i]->backgroundRole(), QPalette::Base);
    }
}

TEST_F(Halvex_Main_Window, Has_Its_Caption_Size_Menus_Tabs_And_Status_Bar) {
    EXPECT_EQ(window->windowTitle(), Q("Halvex  for 95/98/Me/2000/XP/Vista/7"));
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    EXPECT_EQ(window->minimumSize(), QSize(483, 480));
    EXPECT_EQ(window->maximumSize(), QSize(483, 480));
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(window->windowIcon().isNull());

    EXPECT_EQ(window->failme->title(), Q("ﾌｧｲﾙ(&F)"));
    EXPECT_EQ(window->endme->text(), Q("終了(&X)"));
    EXPECT_EQ(window->help1me->title(), Q("ﾍﾙﾌﾟ(&H)"));
    EXPECT_EQ(window->verme->text(), Q("ﾊﾞｰｼﾞｮﾝ情報(&A)"));
    const QList<QAction*> menus = window->menuBar()->actions();
    ASSERT_EQ(menus.size(), 2);
    EXPECT_EQ(menus[0]->menu(), window->failme);
    EXPECT_EQ(menus[1]->menu(), window->help1me);

    const QList<QAction*> buttons = window->Toolbar1->actions();
    // The separator counts as an entry, so the button that ends the program has index 1 here.
    ASSERT_EQ(buttons.size(), 2);
    EXPECT_TRUE(buttons[0]->isSeparator());
    EXPECT_EQ(buttons[1]->toolTip(), Q("[ﾌｧｲﾙ]-[終了]"));

    EXPECT_EQ(window->SSTab1->geometry(), QRect(16, 48, 449, 393));
    ASSERT_EQ(window->SSTab1->Tab_Count(), 5);
    const char* captions[] = {"説明", "コントロール", "ランタイム１", "ランタイム２", "ランタイム３"};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(window->SSTab1->Tab_Caption(i), Q(captions[i]));
    EXPECT_EQ(window->SSTab1->Current_Tab(), 0);

    EXPECT_TRUE(window->Panels[0]->text().isEmpty());
    EXPECT_EQ(window->Panels[1]->text(), QDate::currentDate().toString("yyyy/MM/dd"));
    // The hour may have one or two digits but the minutes need two: 9:05 matches, 9:5 does not.
    EXPECT_TRUE(QRegularExpression("^\\d{1,2}:\\d\\d$").match(window->Panels[2]->text()).hasMatch())
        << window->Panels[2]->text().toStdString();
}

TEST_F(Halvex_Main_Window, Docks_The_Toolbar_Above_And_The_Status_Bar_Below_The_Tabs) {
    // Geometry is read only after the window is shown and its events have run, since Qt may put
    // off layout until then. QRect's bottom() is top + height - 1, which is why the status bar's
    // last row is compared with the client height less one.
    window->show();
    QApplication::processEvents();
    const QWidget* client = window->centralWidget();
    EXPECT_EQ(window->Toolbar1->geometry().top(), 0);
    EXPECT_EQ(window->Toolbar1->width(), client->width());
    EXPECT_LE(window->Toolbar1->geometry().bottom(), window->SSTab1->geometry().top());
    EXPECT_EQ(window->StatusBar1->geometry().bottom(), client->height() - 1);
    EXPECT_EQ(window->StatusBar1->width(), client->width());
}

TEST_F(Halvex_Main_Window, Explanation_Tab_Shows_Its_Texts_In_Blue) {
    EXPECT_EQ(window->Label46->text(), Q("Visual Basic 6.0(SP6)ランタイム インストール・テストプログラム"));
    EXPECT_EQ(window->Label47->text(), Q("95/98/Me/2000/XP/Vista/7 対応"));
    EXPECT_TRUE(window->Label44->text().startsWith(Q("VB6.0ランタイムファイルが正常に")));
    EXPECT_TRUE(window->Label44->text().endsWith(Q("エラーメッセージが表示されます。")));
    EXPECT_TRUE(window->Label41->text().endsWith(Q("コントロールパネルで行って下さい。")));
    for (const QLabel* label : {window->Label46, window->Label47, window->Label44, window->Label41}) {
        EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(Qt::blue));
        EXPECT_EQ(label->parentWidget(), window->SSTab1->Page(0));
    }
    EXPECT_DOUBLE_EQ(window->Label44->font().pointSizeF(), 11.25);
    EXPECT_DOUBLE_EQ(window->Label41->font().pointSizeF(), 11.25);
    // The one-line titles keep 11.25 points unless that is too wide for their place.
    for (const QLabel* title : {window->Label46, window->Label47}) {
        EXPECT_LE(title->font().pointSizeF(), 11.25);
        // Measures the text in the label's actual font against the contents rectangle, the space
        // left inside frame and margins. Label46 may therefore be set smaller to fit, while the
        // exact check below holds Label47 to 11.25 points.
        EXPECT_LE(QFontMetrics(title->font()).horizontalAdvance(title->text()),
                  title->contentsRect().width());
    }
    EXPECT_DOUBLE_EQ(window->Label47->font().pointSizeF(), 11.25);
    EXPECT_EQ(window->Label46->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(window->Line1->height(), 3);
    EXPECT_EQ(window->Line1->palette().color(QPalette::Window), QColor(255, 255, 128));
}

TEST_F(Halvex_Main_Window, Control_Tab_Holds_The_Visible_Control_Kinds_Inside_The_Tab) {
    QWidget* page = window->SSTab1->Page(1);
    const QRect inside = window->SSTab1->rect();
    for (const char* name : {"DBList1", "DBCombo1", "MaskEdBox1", "RichTextBox1", "DTPicker1",
                             "MMControl1", "CoolBar1", "FlatScrollBar1", "MonthView1", "UpDown1",
                             "Animation1", "MSFlexGrid1", "Frame1"}) {
        SCOPED_TRACE(name);
        // Searching direct children only keeps a control nested in Frame1 from passing as one
        // placed on the page. It also makes the geometry relative to the page, which covers the
        // tab control, so it can be compared with that control's own rectangle.
        const QWidget* control = page->findChild<QWidget*>(Q(name), Qt::FindDirectChildrenOnly);
        ASSERT_NE(control, nullptr);
        EXPECT_TRUE(inside.contains(control->geometry())) << name;
    }
    for (const char* name : {"Drive1", "Dir1", "File1", "List1", "Combo1", "VScroll1", "HScroll1",
                             "Option1", "Check1", "Picture1", "Command1"}) {
        SCOPED_TRACE(name);
        const QWidget* control = window->Frame1->findChild<QWidget*>(Q(name));
        ASSERT_NE(control, nullptr);
        EXPECT_TRUE(window->Frame1->rect().contains(control->geometry())) << name;
    }
    // Kinds that show nothing at run time are left out.
    for (const char* name : {"Winsock1", "SysInfo1", "PictureClip1", "MAPIMessages1",
                             "MAPISession1", "Inet1", "CommonDialog1"})
        EXPECT_EQ(window->findChild<QObject*>(Q(name)), nullptr) << name;
    EXPECT_EQ(window->Combo1->currentText(), Q("Combo1"));
    EXPECT_EQ(window->Option1->text(), Q("Option1"));
    EXPECT_EQ(window->Check1->text(), Q("Check1"));
    EXPECT_EQ(window->Command1->text(), Q("終了"));
}

TEST_F(Halvex_Main_Window, Menu_Button_And_Toolbar_Button_2_End_The_Program) {
    window->endme->trigger();
    EXPECT_EQ(ends, 1);
    window->Command1->click();
    EXPECT_EQ(ends, 2);
    window->Toolbar1->actions()[1]->trigger();
    EXPECT_EQ(ends, 3);
    // Toolbar buttons are numbered from 1 in this handler, so 1 is the separator and the count
    // must stay at 3.
    window->Toolbar1_ButtonClick(1);
    EXPECT_EQ(ends, 3);
}

TEST_F(Halvex_Main_Window, Version_Item_Shows_The_About_Box_Modally) {
    QString caption;
    bool modal = false;
    // Has to be queued before the trigger below, which does not return while the modal box is
    // open. The timer fires inside the box's own event loop, copies out what is to be checked and
    // clicks OK, which lets the trigger return.
    QTimer::singleShot(0, [&] {
        auto* about = qobject_cast<halvex::copy*>(QApplication::activeModalWidget());
        ASSERT_NE(about, nullptr);
        caption = about->windowTitle();
        modal = about->isModal();
        about->Command1->click();
    });
    window->verme->trigger();
    EXPECT_EQ(caption, Q("ﾊﾞｰｼﾞｮﾝ情報"));
    EXPECT_TRUE(modal);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(ends, 0);
}

TEST_F(Halvex_Main_Window, About_Box_Shows_Name_Version_And_Closes_With_Ok) {
    // Lives on the stack with the window as parent. It is destroyed at the end of the test, before
    // the fixture's window, and so is no longer a child when the window deletes its children.
    halvex::copy about(window.get());
    EXPECT_EQ(about.windowTitle(), Q("ﾊﾞｰｼﾞｮﾝ情報"));
    EXPECT_EQ(about.minimumSize(), QSize(225, 123));
    EXPECT_EQ(about.maximumSize(), QSize(225, 123));
    EXPECT_FALSE(about.windowFlags() &
                 (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(about.Label1->text(), Q("Halvex"));
    EXPECT_EQ(about.Label2->text(), Q("Ver.3.40"));
    EXPECT_EQ(about.Label1->alignment(), Qt::AlignCenter);
    EXPECT_EQ(about.Command1->text(), Q("OK"));
    // Opened with show(), which returns at once, so the click can follow directly without a timer.
    about.show();
    about.Command1->click();
    EXPECT_FALSE(about.isVisible());
    EXPECT_EQ(about.result(), QDialog::Accepted);
}

}  // namespace
