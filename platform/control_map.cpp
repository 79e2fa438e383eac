#include "platform/control_map.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSaveFile>
#include <QScreen>
#include <QTextEdit>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/control.h"
#include "platform/form.h"
#include "platform/qt_internal.h"
#include "platform/text_edit.h"

namespace platform {
namespace {

void Rewrite_Now();

// A driver's marker: an X client message of format 32 whose first word is this, sent to the
// map's own window after the driver's input events (see the header).
constexpr std::uint32_t Sync_Mark = 0x44524D53;   // "DRMS"

// The X server hands a client its events in the order they were made, so the program has taken
// every key and click a driver sent before its marker once the marker arrives.
class Sync_Filter : public QAbstractNativeEventFilter {
public:
    std::uint32_t window = 0;
    long synced = 0;

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t" || !message || window == 0) return false;
        // An X client message: response type 33, format, sequence, window, message type, and
        // five 32-bit words.
        const auto* bytes = static_cast<const unsigned char*>(message);
        if ((bytes[0] & 0x7f) != 33 || bytes[1] != 32) return false;
        std::uint32_t to = 0, words[5] = {};
        std::memcpy(&to, bytes + 4, sizeof to);
        std::memcpy(words, bytes + 12, sizeof words);
        if (to != window || words[0] != Sync_Mark) return false;
        synced = static_cast<long>(words[1]);
        // Rewritten on the next turn of the event loop rather than at the next quarter second,
        // and the quarter second counted from there: the rewrite after this one is a later
        // turn of the loop, which has handed the events before the marker to their windows.
        QTimer::singleShot(0, [] { Rewrite_Now(); });
        return true;
    }
};

struct Map_State {
    QString path;
    std::function<std::string()> note;
    QTimer* timer = nullptr;
    long tick = 0;
    // An unmapped window of the map's own, the address of the drivers' markers.
    QWindow* sync_window = nullptr;
    Sync_Filter sync;
};

Map_State& State() {
    static Map_State state;
    return state;
}

QRect Global_Rect(const QWidget* w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); }

// "x<TAB>y<TAB>width<TAB>height", as every line of the map gives a place.
QString Rect_Fields(const QRect& r) {
    return QStringLiteral("%1\t%2\t%3\t%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// The part of a widget in sight: inside each container and the screen.
QRect Seen(const QWidget* widget, const QRect& screen) {
    QRect seen = Global_Rect(widget);
    const QWidget* window = widget->window();
    for (const QWidget* p = widget->parentWidget(); p && p != window; p = p->parentWidget()) seen &= Global_Rect(p);
    if (window != widget) seen &= Global_Rect(window);
    return seen & screen;
}

const char* Kind_Of(QWidget* w) {
    if (qobject_cast<QLineEdit*>(w) || qobject_cast<QTextEdit*>(w) || qobject_cast<QPlainTextEdit*>(w)) return "text";
    if (qobject_cast<QComboBox*>(w)) return "combo";
    if (qobject_cast<QCheckBox*>(w)) return "check";
    if (qobject_cast<QRadioButton*>(w)) return "option";
    if (qobject_cast<QAbstractButton*>(w)) return "button";
    if (qobject_cast<QAbstractItemView*>(w)) return "list";
    if (qobject_cast<QGroupBox*>(w)) return "frame";
    if (qobject_cast<QLabel*>(w)) return "label";
    return "picture";
}

QString Clean(QString text) {
    text.replace('\t', ' ');
    text.replace('\n', ' ');
    text.replace('\r', ' ');
    return text;
}

// "<TAB>text" of a text or combo box (what a driver reads back after typing), "" for others.
QString Box_Text(QWidget* w) {
    if (auto* box = dynamic_cast<Text_Edit*>(w)) return '\t' + Clean(box->Current());
    if (const auto* line = qobject_cast<QLineEdit*>(w)) return '\t' + Clean(line->text());
    if (const auto* combo = qobject_cast<QComboBox*>(w)) return '\t' + Clean(combo->currentText());
    return {};
}

// A control of a window a user can reach: shown, enabled, in sight and not wholly covered; `seen`
// the largest part of it a click reaches.
struct Listed {
    QWidget* widget = nullptr;
    QString name;
    int index = -1;
    QRect seen;
    const char* kind = nullptr;   // a menu entry's "menu"; otherwise the widget's kind
};

// The largest rectangle of the part in sight that a click reaches the widget in, not a control
// that covers it (a panel laid over part of it, the frames a window stacks at one place that show
// one at a time); empty when every point of it is covered. Only a sibling of the widget or of one
// of its containers can lie over it, so their edges cut the part in sight into cells each wholly
// reached or wholly covered; the middle of each cell is tried. A window not on the screen has
// nothing to cover.
QRect Reached_Part(QWidget* window, QWidget* widget, const QRect& seen) {
    if (!window->isVisible()) return seen;
    std::vector<int> xs{seen.left(), seen.left() + seen.width()};
    std::vector<int> ys{seen.top(), seen.top() + seen.height()};
    for (QWidget* a = widget; a != window && a->parentWidget(); a = a->parentWidget()) {
        for (QObject* o : a->parentWidget()->children()) {
            auto* sibling = qobject_cast<QWidget*>(o);
            if (!sibling || sibling == a || sibling->isWindow() || sibling->isHidden()) continue;
            const QRect over = Global_Rect(sibling) & seen;
            if (over.isEmpty()) continue;
            xs.insert(xs.end(), {over.left(), over.left() + over.width()});
            ys.insert(ys.end(), {over.top(), over.top() + over.height()});
        }
    }
    for (std::vector<int>* edges : {&xs, &ys}) {
        std::sort(edges->begin(), edges->end());
        edges->erase(std::unique(edges->begin(), edges->end()), edges->end());
    }
    const std::size_t columns = xs.size() - 1, rows = ys.size() - 1;
    std::vector<char> reached(columns * rows);
    for (std::size_t r = 0; r < rows; ++r)
        for (std::size_t c = 0; c < columns; ++c) {
            const QPoint middle((xs[c] + xs[c + 1] - 1) / 2, (ys[r] + ys[r + 1] - 1) / 2);
            QWidget* hit = window->childAt(window->mapFromGlobal(middle));
            reached[r * columns + c] = hit == widget || (hit && widget->isAncestorOf(hit));
        }
    // The largest block of reached cells: for each band of rows, the widest run of columns
    // reached in every row of the band.
    QRect best;
    long best_area = 0;
    for (std::size_t top = 0; top < rows; ++top) {
        std::vector<char> open(columns, 1);
        for (std::size_t bottom = top; bottom < rows; ++bottom) {
            const int height = ys[bottom + 1] - ys[top];
            for (std::size_t c = 0; c < columns; ++c) open[c] = open[c] && reached[bottom * columns + c];
            for (std::size_t c = 0; c < columns;) {
                if (!open[c]) {
                    ++c;
                    continue;
                }
                std::size_t end = c;
                while (end < columns && open[end]) ++end;
                const long area = static_cast<long>(xs[end] - xs[c]) * height;
                if (area > best_area) {
                    best_area = area;
                    best = QRect(xs[c], ys[top], xs[end] - xs[c], height);
                }
                c = end;
            }
        }
    }
    return best;
}

// The entries of a menu bar or a popup menu a click can choose: shown, enabled, in sight.
void List_Entries(QWidget* menu, const QRect& in_sight, std::vector<Listed>& listed) {
    for (QAction* action : menu->actions()) {
        if (!action->isVisible() || !action->isEnabled() || action->isSeparator()) continue;
        const auto* bar = qobject_cast<QMenuBar*>(menu);
        const auto* popup = qobject_cast<QMenu*>(menu);
        const QRect at = bar ? bar->actionGeometry(action) : popup ? popup->actionGeometry(action) : QRect();
        Listed c;
        c.widget = menu;
        c.name = action->text().remove(QRegularExpression(QStringLiteral("&(?!&)")));
        c.seen = QRect(menu->mapToGlobal(at.topLeft()), at.size()) & in_sight;
        c.kind = "menu";
        if (!c.seen.isEmpty()) listed.push_back(c);
    }
}

// The reachable controls of a window: the program's own, named by their member names (a button
// made without a name by its caption), and the buttons, boxes and lists of the dialogs.
std::vector<Listed> Listed_Controls(QWidget* window, const QRect& screen) {
    std::vector<Listed> listed;
    if (qobject_cast<QMenu*>(window)) List_Entries(window, Seen(window, screen), listed);
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(window) || !w->isEnabled()) continue;
        if (qobject_cast<QMenuBar*>(w)) {
            List_Entries(w, Seen(w, screen), listed);
            continue;
        }
        Control* control = Control::Of_Widget(w);
        const auto* button = qobject_cast<QAbstractButton*>(w);
        Listed c;
        c.widget = w;
        if (control && control->Widget() == w) {
            c.name = QString::fromStdString(control->Name());
            c.index = control->Index();
            if (c.name.isEmpty() && button) c.name = button->text();
        } else if (button) {
            // A button of a message box or a file dialog: its caption, or for a picture button
            // without one its object name (a file dialog's way to the parent folder).
            c.name = button->text().isEmpty() ? w->objectName() : button->text();
        } else if (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractItemView*>(w)) {
            if (control) continue;   // a part of one of the program's own controls
            c.name = w->objectName();
        } else {
            continue;
        }
        const QRect seen = Seen(w, screen);
        if (seen.isEmpty()) continue;
        c.seen = Reached_Part(window, w, seen);
        if (!c.seen.isEmpty()) listed.push_back(c);
    }
    return listed;
}

void Write_Map(bool end) {
    Map_State& s = State();
    if (s.path.isEmpty()) return;
    QString out;
    out += QStringLiteral("tick\t%1\n").arg(++s.tick);
    if (s.sync.window) out += QStringLiteral("sync\t%1\t%2\n").arg(s.sync.synced).arg(s.sync.window);
    if (s.note) out += QStringLiteral("note\t%1\n").arg(Clean(QString::fromStdString(s.note())));
    const QScreen* primary = QGuiApplication::primaryScreen();
    const QRect screen = primary ? primary->geometry() : QRect(0, 0, 1 << 16, 1 << 16);
    int id = 0;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible() || window->isMinimized()) continue;
        ++id;
        const QRect r = Global_Rect(window) & screen;
        if (r.isEmpty()) continue;
        out += QStringLiteral("window\t%1\t%2\t%3\t%4\t%5\n")
                   .arg(id)
                   .arg(Rect_Fields(r))
                   .arg(window->isActiveWindow() ? 1 : 0)
                   .arg(window->isModal() ? 1 : 0)
                   .arg(Clean(window->windowTitle()));
        // A message box's text, by which a driver tells what it reports.
        if (const auto* box = qobject_cast<QMessageBox*>(window))
            out += QStringLiteral("text\t%1\t%2\n").arg(id).arg(Clean(box->text()));
        // A file dialog's folder, by which a driver tells where a press there would write.
        if (const auto* files = qobject_cast<QFileDialog*>(window))
            out += QStringLiteral("folder\t%1\t%2\n").arg(id).arg(Clean(files->directory().absolutePath()));
        for (const Listed& c : Listed_Controls(window, screen))
            out += QStringLiteral("control\t%1\t%2\t%3\t%4\t%5%6\n")
                       .arg(id)
                       .arg(Rect_Fields(c.seen))
                       .arg(QString::fromLatin1(c.kind ? c.kind : Kind_Of(c.widget)))
                       .arg(c.index)
                       .arg(Clean(c.name))
                       .arg(Box_Text(c.widget));
    }
    if (end) out += QStringLiteral("end\n");
    QSaveFile file(s.path);
    if (!file.open(QIODevice::WriteOnly)) return;
    file.write(out.toUtf8());
    file.commit();
}

void Rewrite_Now() {
    Map_State& s = State();
    if (!s.timer || !s.timer->isActive()) return;
    Write_Map(false);
    s.timer->start(250);
}

}  // namespace

void Control_Map_Start(std::function<std::string()> note) {
    const char* path = std::getenv("DRIMOSA_CONTROL_MAP");
    if (!path || !*path) return;
    qt::Ensure_App();
    Map_State& s = State();
    s.path = QString::fromLocal8Bit(path);
    s.note = std::move(note);
    if (!s.sync_window && QGuiApplication::platformName() == QLatin1String("xcb")) {
        s.sync_window = new QWindow;
        s.sync_window->create();
        s.sync.window = static_cast<std::uint32_t>(s.sync_window->winId());
        QCoreApplication::instance()->installNativeEventFilter(&s.sync);
    }
    if (!s.timer) {
        s.timer = new QTimer(QCoreApplication::instance());
        QObject::connect(s.timer, &QTimer::timeout, [] { Write_Map(false); });
    }
    s.timer->start(250);
}

std::vector<Unnamed_Control> Unnamed_Controls(Form& form) {
    qt::Ensure_App();
    std::vector<Unnamed_Control> unnamed;
    QWidget* window = form.Window_Widget();
    const QRect everywhere(-(1 << 20), -(1 << 20), 1 << 21, 1 << 21);
    for (const Listed& c : Listed_Controls(window, everywhere)) {
        // A menu entry is named by its caption: a blank one leaves the entry without a name.
        if (c.kind) {
            if (c.name.trimmed().isEmpty())
                unnamed.push_back({c.kind, static_cast<float>(c.seen.x()), static_cast<float>(c.seen.y())});
            continue;
        }
        Control* control = Control::Of_Widget(c.widget);
        if (!control || control->Widget() != c.widget || !control->Name().empty()) continue;
        unnamed.push_back({Kind_Of(c.widget), control->Left(), control->Top()});
    }
    return unnamed;
}

void Control_Map_End() {
    Map_State& s = State();
    if (s.timer) s.timer->stop();
    Write_Map(true);
}

}  // namespace platform
