#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTimer>
#include <functional>
#include <algorithm>
#include <filesystem>

#include "core/basic/basic.h"
#include "core/basic/paths.h"
#include "platform/control_impl.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/qt_internal.h"

namespace platform {

namespace {

// A choice from a drop-down list (a press in the list's own popup, which no control watches)
// passes the program's door; false when the door took the control or its window away.
bool Chosen_Through_Door(Control& control) {
    QPointer<QWidget> alive = control.Widget();
    control.Parent().Pass_Input_Door({Window_Input::Press, &control, 1});
    return alive && !control.Parent().Events_Suppressed();
}

}  // namespace

// ---- List_Control ----

List_Control::List_Control(Container* container, QWidget* widget) : Control(container, widget) {}

int List_Control::ListCount() const { return static_cast<int>(items_.size()); }

std::string List_Control::List(int index) const {
    if (index < 0 || index >= ListCount()) return {};
    return items_[index];
}

void List_Control::List(int index, std::string_view value) {
    if (index < 0 || index >= ListCount()) return;
    items_[index] = value;
    Items_Changed();
}

int List_Control::ListIndex() const { return list_index_; }
void List_Control::ListIndex(int value) { Select(value, true); }

void List_Control::Select(int value, bool raise_click) {
    if (value < -1 || value >= ListCount()) value = -1;
    if (value == list_index_) return;
    list_index_ = value;
    syncing_ = true;
    Selection_Changed();
    syncing_ = false;
    if (raise_click) Click();
}

void List_Control::AddItem(std::string_view item) {
    int at = ListCount();
    if (sorted_) {
        auto it = std::upper_bound(items_.begin(), items_.end(), std::string(item));
        at = static_cast<int>(it - items_.begin());
    }
    AddItem(item, at);
}

void List_Control::AddItem(std::string_view item, int index) {
    index = std::clamp(index, 0, ListCount());
    items_.insert(items_.begin() + index, std::string(item));
    item_data_.insert(item_data_.begin() + index, 0);
    new_index_ = index;
    if (list_index_ >= index) ++list_index_;
    Items_Changed();
}

void List_Control::RemoveItem(int index) {
    if (index < 0 || index >= ListCount()) return;
    items_.erase(items_.begin() + index);
    item_data_.erase(item_data_.begin() + index);
    if (list_index_ == index)
        list_index_ = -1;
    else if (list_index_ > index)
        --list_index_;
    Items_Changed();
}

void List_Control::Clear() {
    items_.clear();
    item_data_.clear();
    list_index_ = -1;
    new_index_ = -1;
    Items_Changed();
}

long List_Control::ItemData(int index) const {
    return index >= 0 && index < ListCount() ? item_data_[index] : 0;
}
void List_Control::ItemData(int index, long value) {
    if (index >= 0 && index < ListCount()) item_data_[index] = value;
}
int List_Control::NewIndex() const { return new_index_; }
int List_Control::TopIndex() const {
    auto* list = qobject_cast<QListWidget*>(Widget());
    if (!list) return top_index_;
    // Scrolled by whole entries: the bar's value is the top entry.
    return list->verticalScrollBar()->value();
}

void List_Control::TopIndex(int value) {
    top_index_ = std::max(value, 0);
    auto* list = qobject_cast<QListWidget*>(Widget());
    if (!list) return;
    list->doItemsLayout();
    list->verticalScrollBar()->setValue(top_index_);
}
bool List_Control::Sorted() const { return sorted_; }
void List_Control::Sorted(bool value) { sorted_ = value; }

// ---- ComboBox ----

namespace {

QComboBox* Combo(const Control* c) { return static_cast<QComboBox*>(c->Widget()); }
QListWidget* List_Widget(const Control* c) { return static_cast<QListWidget*>(c->Widget()); }

// Shows the entries in a list widget (or a combo box) with the chosen one current.
void Fill(QListWidget* list, const std::vector<std::string>& items, int current,
          QString (*shown)(const std::string&) = nullptr) {
    list->clear();
    for (const auto& item : items) list->addItem(shown ? shown(item) : qt::Q(item));
    list->setCurrentRow(current);
}

void Fill(QComboBox* box, const std::vector<std::string>& items, int current) {
    box->clear();
    for (const auto& item : items) box->addItem(qt::Q(item));
    box->setCurrentIndex(current);
}

}  // namespace

namespace {

// Typing into an editable combo box is the user's own, as in the original's combo box: no
// inline completion from the list, and leaving the box after typing an entry of the list does
// not choose that entry (Qt would announce it as a choice, which raises Click).
void Keep_Typing_Typed(QComboBox* box) {
    QLineEdit* edit = box->lineEdit();
    if (!edit) return;
    box->setCompleter(nullptr);
    QObject::disconnect(edit, SIGNAL(editingFinished()), box, nullptr);
}

// A text the program puts in the box (set or chosen) is read from its first character: the caret
// goes to its start, as a box too narrow for the text shows the caret's end.
void Show_From_Start(QComboBox* box) {
    if (QLineEdit* edit = box->lineEdit()) edit->setCursorPosition(0);
}

// A combo box that tells when its list drops down.
class Combo_Widget : public QComboBox {
public:
    std::function<void()> dropping;

protected:
    void showPopup() override {
        if (dropping) dropping();
        QComboBox::showPopup();
    }
};

}  // namespace

ComboBox::ComboBox(Container* container) : List_Control(container, new Combo_Widget) {
    static_cast<Combo_Widget*>(Widget())->dropping = [this] { DropDown(); };
    QComboBox* box = Combo(this);
    box->setEditable(true);
    Keep_Typing_Typed(box);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setMaxVisibleItems(16);
    Watch_Widget(*this, box->lineEdit());
    // Colours set by the window: the edit field and the list take BackColor, their text ForeColor.
    impl().apply_colors = [this, box] {
        QPalette pal = box->palette();
        const QColor back = qt::To_QColor(impl().back_color), fore = qt::To_QColor(impl().fore_color);
        for (QPalette::ColorRole role : {QPalette::Base, QPalette::Button, QPalette::Window}) pal.setColor(role, back);
        for (QPalette::ColorRole role : {QPalette::Text, QPalette::ButtonText, QPalette::WindowText})
            pal.setColor(role, fore);
        box->setPalette(pal);
        if (box->lineEdit()) box->lineEdit()->setPalette(pal);
    };
    QObject::connect(box, &QComboBox::activated, box, [this](int index) {
        if (syncing_ || !Chosen_Through_Door(*this)) return;
        // A choice from the list, even of the entry already chosen, raises Click.
        list_index_ = -2;
        Select(index, true);
    });
    QObject::connect(box, &QComboBox::currentTextChanged, box, [this, box](const QString&) {
        if (syncing_ || !box->isEditable()) return;
        if (box->lineEdit() && box->lineEdit()->isModified()) {
            // Typing leaves no list entry chosen.
            box->lineEdit()->setModified(false);
            list_index_ = -1;
            Change();
        }
    });
}

std::string ComboBox::Text() const { return qt::S(Combo(this)->currentText()); }

void ComboBox::Text(std::string_view value) {
    QComboBox* box = Combo(this);
    QString q = qt::Q(value);
    auto it = std::find(items_.begin(), items_.end(), std::string(value));
    int match = it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
    if (!box->isEditable()) {
        // A list-only combo shows only entries of its list.
        if (match >= 0) Select(match, true);
        return;
    }
    bool changed = box->currentText() != q;
    syncing_ = true;
    list_index_ = match;
    box->setCurrentIndex(match);
    box->setEditText(q);
    Show_From_Start(box);
    syncing_ = false;
    if (changed) Change();
}

int ComboBox::Style() const { return Combo(this)->isEditable() ? vbComboDropdown : vbComboDropdownList; }
void ComboBox::Style(int value) {
    QComboBox* box = Combo(this);
    box->setEditable(value != vbComboDropdownList);
    Keep_Typing_Typed(box);
    if (box->lineEdit()) Watch_Widget(*this, box->lineEdit());
}

int ComboBox::SelStart() const {
    QLineEdit* e = Combo(this)->lineEdit();
    if (!e) return 0;
    return e->hasSelectedText() ? e->selectionStart() : e->cursorPosition();
}
void ComboBox::SelStart(int value) {
    if (QLineEdit* e = Combo(this)->lineEdit()) {
        e->deselect();
        e->setCursorPosition(value);
    }
}
int ComboBox::SelLength() const {
    QLineEdit* e = Combo(this)->lineEdit();
    return e ? static_cast<int>(e->selectedText().size()) : 0;
}
void ComboBox::SelLength(int value) {
    if (QLineEdit* e = Combo(this)->lineEdit()) e->setSelection(SelStart(), value);
}
bool ComboBox::Locked() const { return locked_; }
void ComboBox::Locked(bool value) {
    locked_ = value;
    if (QLineEdit* e = Combo(this)->lineEdit()) e->setReadOnly(value);
}

void ComboBox::Items_Changed() {
    QComboBox* box = Combo(this);
    syncing_ = true;
    QString text = box->currentText();
    Fill(box, items_, list_index_);
    if (box->isEditable() && list_index_ < 0) box->setEditText(text);
    Show_From_Start(box);
    syncing_ = false;
}

void ComboBox::Selection_Changed() {
    QComboBox* box = Combo(this);
    box->setCurrentIndex(list_index_);
    if (list_index_ < 0 && box->isEditable()) box->setEditText({});
    Show_From_Start(box);
}

// ---- ListBox ----

namespace {

// A left press chooses the entry under the pointer before the control's MouseDown is raised,
// so that MouseDown reads the entry just pressed, as the original list box does. Installed
// after the control's own watcher, it sees the press first. A disabled list, or a list of a
// disabled window, chooses nothing.
class Press_Chooses : public QObject {
public:
    Press_Chooses(QListWidget* list, std::function<void(int)> choose)
        : QObject(list), list_(list), choose_(std::move(choose)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::MouseButtonPress || qt::Input_Of_Disabled(list_, event)) return false;
        auto* e = static_cast<QMouseEvent*>(event);
        if (e->button() != Qt::LeftButton) return false;
        const QPoint at = list_->viewport()->mapFrom(static_cast<QWidget*>(watched), e->position().toPoint());
        const int row = list_->indexAt(at).row();
        if (row < 0) return false;
        // The press passes the program's door before it chooses (the control's own watcher,
        // which would pass it, sees the press after this one).
        if (Control* control = Control::Of_Widget(list_)) {
            QPointer<QListWidget> alive = list_;
            control->Parent().Pass_Input_Door({Window_Input::Press, control, 1});
            if (!alive || control->Parent().Events_Suppressed()) return true;
        }
        choose_(row);
        return false;
    }

private:
    QListWidget* list_;
    std::function<void(int)> choose_;
};

}  // namespace

ListBox::ListBox(Container* container) : List_Control(container, new QListWidget) {
    QListWidget* list = List_Widget(this);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    Watch_Widget(*this, list->viewport());
    auto* chooser = new Press_Chooses(list, [this](int row) { Select(row, true); });
    list->installEventFilter(chooser);
    list->viewport()->installEventFilter(chooser);
    QObject::connect(list, &QListWidget::currentRowChanged, list, [this, list](int row) {
        // A list of single choice that takes the keyboard with no entry chosen gets a current
        // entry from Qt without a choice: the user has chosen nothing, so nothing is raised.
        if (syncing_) return;
        if (row >= 0 && list->selectionMode() == QAbstractItemView::SingleSelection && !list->item(row)->isSelected())
            return;
        Select(row, true);
    });
}

std::string ListBox::Text() const { return List(list_index_); }

bool ListBox::Selected(int index) const {
    QListWidgetItem* item = List_Widget(this)->item(index);
    return item && item->isSelected();
}
void ListBox::Selected(int index, bool value) {
    if (QListWidgetItem* item = List_Widget(this)->item(index)) item->setSelected(value);
}
int ListBox::MultiSelect() const { return multi_select_; }
void ListBox::MultiSelect(int value) {
    multi_select_ = value;
    List_Widget(this)->setSelectionMode(value == 1   ? QAbstractItemView::MultiSelection
                                        : value == 2 ? QAbstractItemView::ExtendedSelection
                                                     : QAbstractItemView::SingleSelection);
}
int ListBox::SelCount() const { return static_cast<int>(List_Widget(this)->selectedItems().size()); }

bool ListBox::Vertical_Scroll_Bar() const {
    QListWidget* list = List_Widget(this);
    list->doItemsLayout();
    const QScrollBar* bar = list->verticalScrollBar();
    return bar->maximum() > bar->minimum();
}

void ListBox::Items_Changed() {
    syncing_ = true;
    Fill(List_Widget(this), items_, list_index_);
    syncing_ = false;
}

void ListBox::Selection_Changed() { List_Widget(this)->setCurrentRow(list_index_); }

// ---- DriveListBox ----

DriveListBox::DriveListBox(Container* container) : List_Control(container, new QComboBox) {
    items_ = {"/"};
    item_data_ = {0};
    list_index_ = 0;
    Items_Changed();
    QObject::connect(Combo(this), &QComboBox::activated, Combo(this), [this](int index) {
        if (syncing_ || !Chosen_Through_Door(*this)) return;
        Select(index, false);
        Change();
    });
}
std::string DriveListBox::Drive() const { return List(list_index_); }
void DriveListBox::Drive(std::string_view value) {
    // One drive: any drive name selects it.
    Select(0, false);
}
void DriveListBox::Items_Changed() {
    syncing_ = true;
    Fill(Combo(this), items_, list_index_);
    syncing_ = false;
}
void DriveListBox::Selection_Changed() { Combo(this)->setCurrentIndex(list_index_); }

// ---- DirListBox ----

namespace {

// A folder list's path and the folders above it up to the root: List(-1), List(-2), ..., which
// the list shows above the path's sub-folders as the Windows folder list does.
std::vector<std::string> Ancestors(const std::string& path) {
    std::vector<std::string> folders;
    if (path.empty()) return folders;
    for (std::filesystem::path a(path);; a = a.parent_path()) {
        folders.push_back(a.string());
        if (a == a.parent_path() || a.parent_path().empty()) break;
    }
    return folders;
}

}  // namespace

DirListBox::DirListBox(Container* container) : List_Control(container, new QListWidget) {
    QListWidget* list = List_Widget(this);
    Watch_Widget(*this, list->viewport());
    QObject::connect(list, &QListWidget::currentRowChanged, list, [this, list](int row) {
        if (syncing_ || row < 0) return;
        const int index = row - static_cast<int>(Ancestors(path_).size());
        if (index >= 0) return Select(index, true);
        // A folder above the current one: the list goes there, as a click on an open folder of
        // the Windows folder list does (after the click's own handling, which the new list ends).
        const std::string target = List(index);
        QTimer::singleShot(0, list, [this, target] { Path(target); });
    });
    QObject::connect(list, &QListWidget::itemDoubleClicked, list, [this](QListWidgetItem*) {
        if (list_index_ >= 0) Path(List(list_index_));
    });
    Path(basic::App_Dir().string());
}

std::string DirListBox::Path() const { return path_; }

void DirListBox::Path(std::string_view value) {
    std::filesystem::path p = basic::Resolve_Path(value);
    std::error_code ec;
    if (!std::filesystem::is_directory(p, ec)) return;
    std::string resolved = p.lexically_normal().string();
    if (resolved.size() > 1 && resolved.back() == '/') resolved.pop_back();
    bool changed = resolved != path_;
    path_ = resolved;
    std::vector<std::string> folders;
    for (const auto& entry : std::filesystem::directory_iterator(p, ec))
        if (entry.is_directory(ec)) folders.push_back(entry.path().string());
    std::sort(folders.begin(), folders.end());
    items_ = folders;
    item_data_.assign(items_.size(), 0);
    list_index_ = -1;
    Items_Changed();
    if (changed) Change();
}

std::string DirListBox::List(int index) const {
    const std::vector<std::string> ancestors = Ancestors(path_);
    if (index < 0 && -index <= static_cast<int>(ancestors.size())) return ancestors[-index - 1];
    return List_Control::List(index);
}

void DirListBox::Items_Changed() {
    syncing_ = true;
    // The rows: the path's folders from the root down to the current one, each indented one
    // step more, then the current folder's sub-folders (the entries, full paths) one step below.
    QListWidget* list = List_Widget(this);
    list->clear();
    const auto name = [](const std::string& path) {
        const std::string leaf = std::filesystem::path(path).filename().string();
        return QString::fromStdString(leaf.empty() ? path : leaf);
    };
    const std::vector<std::string> ancestors = Ancestors(path_);
    const int depth = static_cast<int>(ancestors.size());
    for (int k = depth - 1; k >= 0; --k) list->addItem(QString(2 * (depth - 1 - k), ' ') + name(ancestors[k]));
    for (const std::string& item : items_) list->addItem(QString(2 * depth, ' ') + name(item));
    list->setCurrentRow(list_index_ + depth);
    syncing_ = false;
}
void DirListBox::Selection_Changed() {
    List_Widget(this)->setCurrentRow(list_index_ + static_cast<int>(Ancestors(path_).size()));
}

// ---- FileListBox ----

namespace {

// Case-insensitive match of a name against a pattern with * and ?.
bool Wildcard_Match(std::string_view name, std::string_view pattern) {
    auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; };
    std::size_t n = 0, p = 0, star = std::string_view::npos, mark = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || lower(pattern[p]) == lower(name[n]))) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            mark = n;
        } else if (star != std::string_view::npos) {
            p = star + 1;
            n = ++mark;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

bool Matches_Any(const std::string& name, const std::string& patterns) {
    std::size_t start = 0;
    while (start <= patterns.size()) {
        std::size_t end = patterns.find(';', start);
        if (end == std::string::npos) end = patterns.size();
        std::string one = basic::Trim(patterns.substr(start, end - start));
        // "*.*" takes names without a dot too, as the original does.
        if (one == "*.*" || one == "*" || Wildcard_Match(name, one)) return true;
        start = end + 1;
    }
    return false;
}

}  // namespace

FileListBox::FileListBox(Container* container) : List_Control(container, new QListWidget) {
    QListWidget* list = List_Widget(this);
    Watch_Widget(*this, list->viewport());
    QObject::connect(list, &QListWidget::currentRowChanged, list, [this](int row) {
        if (!syncing_) Select(row, true);
    });
    path_ = basic::App_Dir().string();
    Refresh_List();
}

std::string FileListBox::Path() const { return path_; }
void FileListBox::Path(std::string_view value) {
    std::string resolved = basic::Resolve_Path(value).lexically_normal().string();
    if (resolved.size() > 1 && resolved.back() == '/') resolved.pop_back();
    bool changed = resolved != path_;
    path_ = resolved;
    Refresh_List();
    if (changed) PathChange();
}
std::string FileListBox::Pattern() const { return pattern_; }
void FileListBox::Pattern(std::string_view value) {
    bool changed = pattern_ != value;
    pattern_ = value;
    Refresh_List();
    if (changed) PatternChange();
}
std::string FileListBox::FileName() const { return List(list_index_); }
void FileListBox::FileName(std::string_view value) {
    if (value.find_first_of("*?") != std::string_view::npos) {
        Pattern(value);
        return;
    }
    auto it = std::find(items_.begin(), items_.end(), std::string(value));
    Select(it == items_.end() ? -1 : static_cast<int>(it - items_.begin()), true);
}

void FileListBox::Refresh_List() {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(path_), ec)) {
        if (!entry.is_regular_file(ec)) continue;
        std::string name = entry.path().filename().string();
        if (Matches_Any(name, pattern_)) names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    items_ = names;
    item_data_.assign(items_.size(), 0);
    list_index_ = -1;
    Items_Changed();
}

void FileListBox::Items_Changed() {
    syncing_ = true;
    Fill(List_Widget(this), items_, list_index_);
    syncing_ = false;
}
void FileListBox::Selection_Changed() { List_Widget(this)->setCurrentRow(list_index_); }

}  // namespace platform
