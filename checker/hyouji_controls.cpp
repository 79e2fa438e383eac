// The tab "コントロール": one instance of each visible control kind, with nothing behind
// them but Command1, which ends the program.
#include "checker/hyouji.h"
#include "checker/layout.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFileSystemModel>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QStyle>
#include <QTableWidget>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>

namespace halvex {

namespace {

// Names the control and puts it at its place.
template <typename Control>
Control* Place(Control* control, const std::vector<Control_Place>& places, const char* name) {
    // One string serves as object name and as lookup key, so a control without an entry in
    // `places` makes Place_Of throw instead of appearing with a default geometry.
    control->setObjectName(QString::fromUtf8(name));
    // The rectangle counts from the parent's top-left corner, so the table must suit the parent:
    // Control_Tab_Places for children of the page, Frame1_Places for children of Frame1. Drive1,
    // {120, 240, 1575, 315} in twips, lands at (8, 16) in Frame1 with 105 x 21 pixels.
    control->setGeometry(To_Pixels(Place_Of(places, name)));
    return control;
}

// A 16 x 16 picture filled in `colour` on a transparent ground.
template <typename Draw>
QIcon Small_Picture(const QColor& colour, Draw draw) {
    QPixmap picture(16, 16);
    // A new pixmap's contents are undefined until filled; without this the ground around the shape
    // would be arbitrary.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // Without a pen only the brush paints, so a shape gets no outline and keeps its stated size.
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    draw(painter);
    // Painting ends before the pixmap is copied into the icon, so the copy is not taken from a
    // pixmap still being painted on.
    painter.end();
    return QIcon(picture);
}

// The pictures of the two buttons that have no picture among the style's media icons.
QIcon Record_Icon() {
    return Small_Picture(QColor(192, 0, 0),
                         [](QPainter& p) { p.drawEllipse(QRectF(3, 3, 10, 10)); });
}

// The triangle and the bar both span x = 2 to 14; the roof ends at y = 9 and the bar starts at y =
// 11, which leaves a 2-pixel gap.
QIcon Eject_Icon() {
    return Small_Picture(Qt::black, [](QPainter& p) {
        const QPointF roof[] = {{8, 2}, {14, 9}, {2, 9}};
        p.drawPolygon(roof, 3);
        p.drawRect(QRectF(2, 11, 12, 3));
    });
}

// The multimedia control: its row of nine buttons, disabled while no device is open.
QWidget* Multimedia_Control(QWidget* parent) {
    auto* control = new QWidget(parent);
    auto* row = new QHBoxLayout(control);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    // Prev, Next, Play, Pause, Back, Step, Stop, Record, Eject.
    QList<QIcon> pictures;
    // The list order is the button order. These seven standard icons come first, so the two drawn
    // ones appended after the loop become buttons eight and nine.
    for (QStyle::StandardPixmap picture :
         {QStyle::SP_MediaSkipBackward, QStyle::SP_MediaSkipForward, QStyle::SP_MediaPlay,
          QStyle::SP_MediaPause, QStyle::SP_MediaSeekBackward, QStyle::SP_MediaSeekForward,
          QStyle::SP_MediaStop})
        pictures.append(parent->style()->standardIcon(picture));
    pictures.append(Record_Icon());
    pictures.append(Eject_Icon());
    for (const QIcon& picture : pictures) {
        auto* button = new QToolButton(control);
        button->setIcon(picture);
        button->setEnabled(false);
        // Expanding both ways lets the buttons fill the height and share the width that Place
        // gives the control later.
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        row->addWidget(button);
    }
    return control;
}

// The cool bar: a raised strip holding one empty band with its gripper.
QFrame* Cool_Bar(QWidget* parent) {
    auto* bar = new QFrame(parent);
    bar->setFrameStyle(QFrame::Panel | QFrame::Raised);
    auto* bands = new QHBoxLayout(bar);
    bands->setContentsMargins(2, 2, 2, 2);
    auto* band = new QToolBar(bar);
    band->setMovable(true);
    bands->addWidget(band);
    return bar;
}

}  // namespace

// Each control is owned by its Qt parent, the page or Frame1; the members only point to them and
// must not delete them.
void hyouji::Build_Control_Tab(QWidget* page) {
    const auto& places = Control_Tab_Places;
    DBList1 = Place(new QListWidget(page), places, "DBList1");
    DBCombo1 = Place(new QComboBox(page), places, "DBCombo1");
    DBCombo1->setEditable(true);
    MaskEdBox1 = Place(new QLineEdit(page), places, "MaskEdBox1");
    // The date is read once, while the tab is built, and does not follow the clock afterwards.
    DTPicker1 = Place(new QDateEdit(QDate::currentDate(), page), places, "DTPicker1");
    DTPicker1->setDisplayFormat(QStringLiteral("yyyy/MM/dd"));
    DTPicker1->setCalendarPopup(true);
    RichTextBox1 = Place(new QTextEdit(page), places, "RichTextBox1");
    MonthView1 = Place(new QCalendarWidget(page), places, "MonthView1");
    MonthView1->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    MMControl1 = Place(Multimedia_Control(page), places, "MMControl1");
    CoolBar1 = Place(Cool_Bar(page), places, "CoolBar1");
    MSFlexGrid1 = Place(new QTableWidget(1, 1, page), places, "MSFlexGrid1");
    // 975 twips / 15 = 65 pixels per column.
    MSFlexGrid1->horizontalHeader()->setDefaultSectionSize(To_Pixels(975));
    Animation1 = Place(new QLabel(page), places, "Animation1");
    UpDown1 = Place(new QSpinBox(page), places, "UpDown1");
    FlatScrollBar1 = Place(new QScrollBar(Qt::Horizontal, page), places, "FlatScrollBar1");

    // Frame1 has to exist before the controls below, which take it as parent and are placed
    // relative to it.
    Frame1 = Place(new QGroupBox(QStringLiteral("Frame1"), page), places, "Frame1");
    const auto& inside = Frame1_Places;
    Drive1 = Place(new QComboBox(Frame1), inside, "Drive1");
    // One entry per drive root; on a Unix-like system that is the single entry "/".
    for (const QFileInfo& drive : QDir::drives())
        Drive1->addItem(QDir::toNativeSeparators(drive.absoluteFilePath()));

    // The folder and file lists show the current folder, as the list controls do at start.
    const QString current = QDir::currentPath();
    // The filter and the root path belong to a model, not to a view, so the folder tree and the
    // file list each need their own. The window owns both models, because setModel does not take
    // ownership.
    auto* folders = new QFileSystemModel(this);
    folders->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    // This makes the model load and watch the current folder, but does not make it the top of the
    // tree. Dir1 gets no root index and starts at the top of the file system, which is why the
    // current folder is selected and scrolled to below.
    folders->setRootPath(current);
    Dir1 = Place(new QTreeView(Frame1), inside, "Dir1");
    Dir1->setModel(folders);
    Dir1->setHeaderHidden(true);
    // Column 0 holds the folder name; the model's further columns (size, type, date) are hidden.
    for (int column = 1; column < folders->columnCount(); ++column)
        Dir1->hideColumn(column);
    Dir1->setCurrentIndex(folders->index(current));
    Dir1->scrollTo(folders->index(current));

    auto* files = new QFileSystemModel(this);
    files->setFilter(QDir::Files);
    File1 = Place(new QListView(Frame1), inside, "File1");
    File1->setModel(files);
    // setRootPath returns the folder's index, and using it as the view's root limits the list to
    // that folder's files. The model must be set first, since a view rejects an index from another
    // model.
    File1->setRootIndex(files->setRootPath(current));

    List1 = Place(new QListWidget(Frame1), inside, "List1");
    Combo1 = Place(new QComboBox(Frame1), inside, "Combo1");
    // setEditText works only on an editable box, so this comes first. The text stands in the edit
    // field alone; the drop-down list stays empty.
    Combo1->setEditable(true);
    Combo1->setEditText(QStringLiteral("Combo1"));
    VScroll1 = Place(new QScrollBar(Qt::Vertical, Frame1), inside, "VScroll1");
    HScroll1 = Place(new QScrollBar(Qt::Horizontal, Frame1), inside, "HScroll1");
    Option1 = Place(new QRadioButton(QStringLiteral("Option1"), Frame1), inside, "Option1");
    Check1 = Place(new QCheckBox(QStringLiteral("Check1"), Frame1), inside, "Check1");
    Picture1 = Place(new QLabel(Frame1), inside, "Picture1");
    Picture1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Command1 = Place(new QPushButton(QStringLiteral("終了"), Frame1), inside, "Command1");
    // With the window as context object, the connection ends when the window is destroyed, so the
    // captured `this` is not used after that.
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
}

}  // namespace halvex
