/*
 * Builds the main window of the checker: menus, a tabbed client area, and a toolbar and status bar
 * laid over that area by hand. The constructor creates the client widget and its bars first, then
 * the tab pages, and runs Form_Load once all of them exist. A resize of the client reaches
 * eventFilter, which places the bars again, while a timer refreshes the date and time panels. The
 * menu, button and toolbar handlers that end the program share one replaceable callback,
 * End_Program. Two free functions supply the drawn window icon and the centring of a window.
 */
#include "checker/hyouji.h"

#include "checker/copy.h"
#include "checker/layout.h"
#include "checker/tab_control.h"

#include <QAction>
#include <QCoreApplication>
#include <QDateTime>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>

namespace halvex {

hyouji::hyouji(std::vector<std::string> folders, QWidget* parent)
    : QMainWindow(parent), folders_(std::move(folders)) {
    // The default ending leaves the Qt event loop with code 0, which has an effect only while that
    // loop runs.
    End_Program = [] { QCoreApplication::exit(0); };

    setWindowTitle(QStringLiteral("Halvex  for 95/98/Me/2000/XP/Vista/7"));
    setWindowIcon(Program_Icon());
    // A fixed single border: no maximize button and no resizing.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFont(QFont(QStringLiteral("ＭＳ Ｐゴシック"), 9));
    setFixedSize(To_Pixels(Form_Width), To_Pixels(Form_Height));

    Build_Menus();

    // The client area below the menu bar; places of its controls are in its own frame, the
    // docked toolbar and status bar lying over its top and bottom edges.
    auto* client = new QWidget(this);
    setCentralWidget(client);
    SSTab1 = new Tab_Control(client);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    SSTab1->setGeometry(To_Pixels(SSTab1_Rect));
    Build_Toolbar(client);
    Build_Status_Bar(client);
    // Installed only now because the filter calls Dock_Bars, which dereferences both bars, and
    // compares the watched object with the central widget.
    client->installEventFilter(this);

    // One page per caption, in caption order. The first two are filled by index, so Tab_Captions
    // needs at least two entries, with the explanation before the control page.
    std::array<QWidget*, Tab_Captions.size()> pages{};
    for (std::size_t i = 0; i < Tab_Captions.size(); ++i)
        pages[i] = SSTab1->Add_Tab(QString::fromUtf8(Tab_Captions[i]));
    Build_Explanation_Tab(pages[0]);
    Build_Control_Tab(pages[1]);
    Build_Runtime_Tabs();
    SSTab1->Set_Current_Tab(0);

    Form_Load();
    Center_On_Screen(this);
}

void hyouji::Build_Menus() {
    failme = menuBar()->addMenu(QStringLiteral("ﾌｧｲﾙ(&F)"));
    failme->setObjectName(QStringLiteral("failme"));
    endme = failme->addAction(QStringLiteral("終了(&X)"));
    endme->setObjectName(QStringLiteral("endme"));
    connect(endme, &QAction::triggered, this, [this] { endme_Click(); });

    help1me = menuBar()->addMenu(QStringLiteral("ﾍﾙﾌﾟ(&H)"));
    help1me->setObjectName(QStringLiteral("help1me"));
    verme = help1me->addAction(QStringLiteral("ﾊﾞｰｼﾞｮﾝ情報(&A)"));
    verme->setObjectName(QStringLiteral("verme"));
    connect(verme, &QAction::triggered, this, [this] { verme_Click(); });
}

void hyouji::Build_Toolbar(QWidget* client) {
    ImageList1 = {style()->standardIcon(QStyle::SP_DialogCloseButton)};
    Toolbar1 = new QToolBar(client);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setMovable(false);
    // Button 1 is a separator; button 2 ends the program.
    Toolbar1->addSeparator();
    QAction* button2 = Toolbar1->addAction(ImageList1[0], QString());
    button2->setToolTip(QStringLiteral("[ﾌｧｲﾙ]-[終了]"));
    connect(button2, &QAction::triggered, this, [this] { Toolbar1_ButtonClick(2); });
}

void hyouji::Build_Status_Bar(QWidget* client) {
    StatusBar1 = new QStatusBar(client);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    for (std::size_t i = 0; i < Panels.size(); ++i) {
        Panels[i] = new QLabel(StatusBar1);
        Panels[i]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        Panels[i]->setContentsMargins(4, 0, 4, 0);
    }
    // The stretch of 1 gives the first panel the width left over, which keeps the two permanent
    // panels at the right end.
    StatusBar1->addWidget(Panels[0], 1);
    StatusBar1->addPermanentWidget(Panels[1]);
    StatusBar1->addPermanentWidget(Panels[2]);
    clock_ = new QTimer(this);
    connect(clock_, &QTimer::timeout, this, &hyouji::Update_Clock);
    clock_->start(1000);
    // Fills the panels at once; the first timeout comes only after a second.
    Update_Clock();
}

void hyouji::Update_Clock() {
    // Both texts come from one reading, so date and time cannot fall on different sides of
    // midnight.
    const QDateTime now = QDateTime::currentDateTime();
    Panels[1]->setText(now.toString(QStringLiteral("yyyy/MM/dd")));
    Panels[2]->setText(now.toString(QStringLiteral("H:mm")));
}

// The bars are plain children of the client, outside the main window's own layout, so nothing else
// keeps them at its edges. With a client 400 high and a status bar hint of 22, the status bar
// starts at y = 378.
void hyouji::Dock_Bars(QWidget* client) {
    const int toolbar_height = Toolbar1->sizeHint().height();
    Toolbar1->setGeometry(0, 0, client->width(), toolbar_height);
    const int status_height = StatusBar1->sizeHint().height();
    StatusBar1->setGeometry(0, client->height() - status_height, client->width(), status_height);
    Toolbar1->raise();
    StatusBar1->raise();
}

bool hyouji::eventFilter(QObject* watched, QEvent* event) {
    if (watched == centralWidget() && event->type() == QEvent::Resize)
        Dock_Bars(centralWidget());
    // The event is passed on after docking, so the client still handles its own resize.
    return QMainWindow::eventFilter(watched, event);
}

void hyouji::endme_Click() {
    End_Program();
}

void hyouji::Command1_Click() {
    End_Program();
}

void hyouji::Toolbar1_ButtonClick(int button) {
    // Numbers count from 1 with the separator included; any number but 2 is ignored.
    if (button == 2)
        End_Program();
}

void hyouji::verme_Click() {
    copy about(this);
    // Modal: the call returns when the box closes, and the box on the stack is destroyed after it.
    about.exec();
}

QIcon Program_Icon() {
    // A green tick on a white sheet.
    QPixmap picture(32, 32);
    // A new pixmap has undefined contents, so the area around the sheet must be cleared first.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0, 0, 128), 2));
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(5, 2, 22, 28));
    QPainterPath tick;
    tick.moveTo(9, 16);
    tick.lineTo(14, 22);
    tick.lineTo(24, 8);
    painter.setPen(QPen(QColor(0, 160, 0), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(tick);
    painter.end();
    return QIcon(picture);
}

// Centres on the area free of task bars; without any screen the window stays where it is. An 800 x
// 600 frame in a free area of 1920 x 1040 at the origin lands at 560, 220.
void Center_On_Screen(QWidget* window) {
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}

}  // namespace halvex
