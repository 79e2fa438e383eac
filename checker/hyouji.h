// Halvex's main window: menus, toolbar, the five tabs (explanation, controls, three runtime tabs
// with one row per checked file) and a status bar with the date and the time.
#pragma once

#include "checker/runtime_check.h"

#include <QIcon>
#include <QList>
#include <QMainWindow>

#include <array>
#include <functional>
#include <string>
#include <vector>

class QAction;
class QCalendarWidget;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListView;
class QListWidget;
class QMenu;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QSpinBox;
class QStatusBar;
class QTableWidget;
class QTextEdit;
class QTimer;
class QToolBar;
class QTreeView;

namespace halvex {

class Tab_Control;

// Captions of the tabs of SSTab1, left to right; tabs 2..4 are the runtime tabs 1..3.
inline constexpr std::array<const char*, 5> Tab_Captions = {
    "説明", "コントロール", "ランタイム１", "ランタイム２", "ランタイム３"};
inline constexpr int First_Runtime_Tab = 2;

class hyouji : public QMainWindow {
    Q_OBJECT

public:
    // `folders` are the library folders the check searches, in order.
    explicit hyouji(std::vector<std::string> folders = System_Folders(),
                    QWidget* parent = nullptr);

    // Ends the program at once; the handlers that end the program call it.
    std::function<void()> End_Program;

    // Event handlers.
    void Form_Load();
    void endme_Click();
    void Command1_Click();
    void Toolbar1_ButtonClick(int button);  // buttons count from 1
    void verme_Click();

    // Shows the current date and time in the status bar's second and third panels.
    void Update_Clock();

    QMenu* failme = nullptr;
    QAction* endme = nullptr;
    QMenu* help1me = nullptr;
    QAction* verme = nullptr;
    QToolBar* Toolbar1 = nullptr;
    QList<QIcon> ImageList1;
    Tab_Control* SSTab1 = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    std::array<QLabel*, 3> Panels{};

    // The rows of the runtime tabs: row r is Text[r - 1] and Label[r - 1].
    std::vector<QLineEdit*> Text;
    std::vector<QLabel*> Label;

    // Tab "説明".
    QLabel* Label46 = nullptr;
    QLabel* Label47 = nullptr;
    QFrame* Line1 = nullptr;
    QLabel* Label44 = nullptr;
    QLabel* Label41 = nullptr;

    // Tab "コントロール".
    QListWidget* DBList1 = nullptr;
    QComboBox* DBCombo1 = nullptr;
    QLineEdit* MaskEdBox1 = nullptr;
    QTextEdit* RichTextBox1 = nullptr;
    QDateEdit* DTPicker1 = nullptr;
    QWidget* MMControl1 = nullptr;
    QFrame* CoolBar1 = nullptr;
    QScrollBar* FlatScrollBar1 = nullptr;
    QCalendarWidget* MonthView1 = nullptr;
    QSpinBox* UpDown1 = nullptr;
    QLabel* Animation1 = nullptr;
    QTableWidget* MSFlexGrid1 = nullptr;
    QGroupBox* Frame1 = nullptr;
    QComboBox* Drive1 = nullptr;
    QTreeView* Dir1 = nullptr;
    QListView* File1 = nullptr;
    QScrollBar* VScroll1 = nullptr;
    QScrollBar* HScroll1 = nullptr;
    QListWidget* List1 = nullptr;
    QComboBox* Combo1 = nullptr;
    QRadioButton* Option1 = nullptr;
    QCheckBox* Check1 = nullptr;
    QLabel* Picture1 = nullptr;
    QPushButton* Command1 = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Build_Menus();
    void Build_Toolbar(QWidget* client);
    void Build_Status_Bar(QWidget* client);
    void Build_Explanation_Tab(QWidget* page);
    void Build_Control_Tab(QWidget* page);
    void Build_Runtime_Tabs();
    void Dock_Bars(QWidget* client);

    std::vector<std::string> folders_;
    QTimer* clock_ = nullptr;
};

// The program's own icon.
QIcon Program_Icon();

// Moves a top-level window to the centre of its screen.
void Center_On_Screen(QWidget* window);

}  // namespace halvex
