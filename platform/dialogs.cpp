#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <cctype>
#include <cstdio>
#include <deque>
#include <filesystem>

#include "core/basic/box_refused.h"
#include "core/basic/paths.h"
#include "core/basic/shared_state.h"
#include "platform/dialogs.h"
#include "platform/form.h"
#include "platform/qt_internal.h"

namespace platform {

namespace {

struct Script_Entry {
    enum Kind { Message, File, Modal, Popup };
    Kind kind = Message;
    int answer = 0;
    std::string text;
    int filter_index = 0;
    bool cancel = false;
    std::function<void(Form&)> driver;
};

struct Script_State {
    std::deque<Script_Entry> queue;
    std::vector<Shown_Dialog> shown;
    int enabled = -1;   // -1: follow the platform
};

Script_State& State() {
    static Script_State state;
    return state;
}

// The answers tests give real dialogs (Dialog_Script::Answer_Shown_Message), the next first.
struct Shown_Answer {
    bool file = false;
    int answer = 0;
    std::string path;
};
std::deque<Shown_Answer>& Shown_Answers() {
    static std::deque<Shown_Answer> answers;
    return answers;
}

void Reset_Script() {
    Script_State& s = State();
    s.queue.clear();
    s.shown.clear();
    Shown_Answers().clear();
}

const basic::Shared_State_Reset reset_script{&Reset_Script};

const char* Kind_Name(Script_Entry::Kind kind) {
    switch (kind) {
        case Script_Entry::Message: return "message box";
        case Script_Entry::File: return "file dialog";
        case Script_Entry::Modal: return "modal window";
        default: return "popup menu";
    }
}

// The next scripted answer of the kind wanted; anything else fails the test at once.
Script_Entry Take(Script_Entry::Kind kind, const std::string& what) {
    Script_State& s = State();
    if (s.queue.empty() || s.queue.front().kind != kind) {
        std::string message = std::string("unscripted ") + Kind_Name(kind) + ": " + what;
        if (!s.queue.empty())
            message += std::string(" (the next scripted answer is for a ") + Kind_Name(s.queue.front().kind) + ")";
        std::fprintf(stderr, "%s\n", message.c_str());
        throw Unscripted_Dialog(message);
    }
    Script_Entry e = std::move(s.queue.front());
    s.queue.pop_front();
    return e;
}

// Buttons of a style, in the order the original shows them, with their answers.
std::vector<std::pair<int, const char*>> Buttons_Of(int style) {
    switch (style & 0xF) {
        case vbOKCancel: return {{vbOK, "OK"}, {vbCancel, "キャンセル"}};
        case vbAbortRetryIgnore: return {{vbAbort, "中止(&A)"}, {vbRetry, "再試行(&R)"}, {vbIgnore, "無視(&I)"}};
        case vbYesNoCancel: return {{vbYes, "はい(&Y)"}, {vbNo, "いいえ(&N)"}, {vbCancel, "キャンセル"}};
        case vbYesNo: return {{vbYes, "はい(&Y)"}, {vbNo, "いいえ(&N)"}};
        case vbRetryCancel: return {{vbRetry, "再試行(&R)"}, {vbCancel, "キャンセル"}};
        case vbCancelTryContinue: return {{vbCancel, "キャンセル"}, {vbTryAgain, "再実行(&T)"}, {vbContinue, "続行(&C)"}};
        default: return {{vbOK, "OK"}};
    }
}

// The answer when the box is closed without a button: Cancel where there is one.
int Escape_Answer(int style) {
    switch (style & 0xF) {
        case vbOKOnly: return vbOK;
        case vbYesNo: return vbNo;
        case vbAbortRetryIgnore: return vbAbort;
        default: return vbCancel;
    }
}

bool Answer_Fits(int style, int answer) {
    for (auto& [code, text] : Buttons_Of(style))
        if (code == answer) return true;
    return false;
}

}  // namespace

namespace qt {

Nested_Loop::Nested_Loop() {
    ++depth_;
    // A dialog that just closed may still count as active until the window system's word comes:
    // the program's active window opened this one then.
    opener_ = QApplication::activeWindow();
    if ((!opener_ || !opener_->isVisible()) && Forms::Active()) opener_ = Forms::Active()->Window_Widget();
}

Nested_Loop::~Nested_Loop() {
    --depth_;
    QWidget* opener = opener_;
    if (!opener || !opener->isVisible() || !opener->isEnabled()) return;
    // The window active now, when it is shown (a dialog just closed may still count as active
    // until the window system's word comes), is one the loop's road opened: it keeps the
    // activation.
    const QWidget* now = QApplication::activeWindow();
    if (now == opener || (now && now->isVisible())) return;
    Activate_Window(opener);
}

QStringList Name_Filters(const std::string& filter) {
    QStringList parts = Q(filter).split('|');
    QStringList result;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(';', ' ');
        // A description that already ends in its patterns ("Drimosa(*.tca)") is shown once.
        const QString& description = parts[i];
        if (description.endsWith("(" + patterns + ")"))
            result << description;
        else
            result << description + " (" + patterns + ")";
    }
    return result;
}

}  // namespace qt

int MsgBox(std::string_view prompt, int buttons, std::string_view title) {
    Shown_Dialog shown;
    shown.kind = Shown_Dialog::Message;
    shown.prompt = prompt;
    shown.title = title;
    shown.style = buttons;
    if (Dialog_Script::Enabled()) {
        Script_Entry e = Take(Script_Entry::Message, std::string(prompt));
        if (!Answer_Fits(buttons, e.answer))
            throw Unscripted_Dialog("scripted answer " + std::to_string(e.answer) +
                                    " is not a button of the message box: " + std::string(prompt));
        shown.answer = e.answer;
        State().shown.push_back(shown);
        return e.answer;
    }
    qt::Ensure_App();
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(qt::Window_Title(title));
    box.setText(qt::Q(prompt));
    switch (buttons & 0x70) {
        case vbCritical: box.setIcon(QMessageBox::Critical); break;
        case vbQuestion: box.setIcon(QMessageBox::Question); break;
        case vbExclamation: box.setIcon(QMessageBox::Warning); break;
        case vbInformation: box.setIcon(QMessageBox::Information); break;
        default: break;
    }
    std::vector<std::pair<QPushButton*, int>> made;
    auto list = Buttons_Of(buttons);
    // One role for every button keeps them in the original's order (Qt sorts by role).
    for (auto& [code, text] : list) made.emplace_back(box.addButton(QString::fromUtf8(text), QMessageBox::AcceptRole), code);
    int default_index = (buttons & vbDefaultButton3) ? 2 : (buttons & vbDefaultButton2) ? 1 : 0;
    if (default_index < static_cast<int>(made.size())) box.setDefaultButton(made[default_index].first);
    int escape = Escape_Answer(buttons);
    for (auto& [button, code] : made)
        if (code == escape) box.setEscapeButton(button);
    {
        qt::Nested_Loop nested;
        box.exec();
    }
    int answer = escape;
    for (auto& [button, code] : made)
        if (box.clickedButton() == button) answer = code;
    shown.answer = answer;
    State().shown.push_back(shown);
    return answer;
}

std::vector<int> Message_Box_Answers(int buttons) {
    std::vector<int> answers;
    for (const auto& [code, text] : Buttons_Of(buttons)) answers.push_back(code);
    return answers;
}

bool CommonDialog::ShowOpen() { return Show(false); }
bool CommonDialog::ShowSave() { return Show(true); }

namespace {

// The suffixes ("tca") of every "*.suffix" pattern of the filter's entries, the entry `index`
// (1-based) first; patterns with a wildcard in the suffix ("*.*") give none.
std::vector<std::string> Filter_Suffixes(const std::string& filter, int index) {
    std::vector<std::string> parts;
    for (std::size_t start = 0;;) {
        const std::size_t bar = filter.find('|', start);
        parts.push_back(filter.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    std::vector<std::string> chosen, others;
    for (std::size_t i = 1; i < parts.size(); i += 2) {
        std::vector<std::string>& into = static_cast<int>(i / 2) + 1 == index ? chosen : others;
        for (std::size_t start = 0;;) {
            const std::size_t semi = parts[i].find(';', start);
            std::string pattern = parts[i].substr(start, semi == std::string::npos ? std::string::npos : semi - start);
            pattern.erase(0, pattern.find_first_not_of(' '));
            if (pattern.rfind("*.", 0) == 0 && pattern.size() > 2 && pattern.find_first_of("*?", 2) == std::string::npos)
                into.push_back(pattern.substr(2));
            if (semi == std::string::npos) break;
            start = semi + 1;
        }
    }
    chosen.insert(chosen.end(), others.begin(), others.end());
    return chosen;
}

// The chosen name with the suffix of the chosen filter entry when its name ends in no suffix of
// the dialog's filter (compared case-blind, so "UPPER.TCA" stays): "first" and "first.tca" in
// a DXF dialog become "first.dxf" and "first.tca.dxf", never the drawing "first.tca".
std::string With_Filter_Suffix(const std::string& path, const std::string& filter, int index,
                               const std::string& default_ext) {
    std::vector<std::string> suffixes = Filter_Suffixes(filter, index);
    if (suffixes.empty() && !default_ext.empty()) suffixes.push_back(default_ext);
    const auto cut = path.find_last_of("\\/");
    const std::string name = cut == std::string::npos ? path : path.substr(cut + 1);
    if (suffixes.empty() || name.empty()) return path;
    for (const std::string& suffix : suffixes)
        if (name.size() > suffix.size() + 1 && basic::Has_Suffix(name, "." + suffix)) return path;
    return path + "." + suffixes.front();
}

// A proposed name whose suffix is of another kind of file ("first.tca", left in the shared dialog
// by the drawing's save, shown in a DXF dialog) with the chosen filter entry's suffix instead, so
// that accepting the proposal names no file of that kind. Only a suffix with a letter counts:
// "kleid 1.5" has none.
std::string Proposal_For_Filter(const std::string& path, const std::string& filter, int index) {
    const std::vector<std::string> suffixes = Filter_Suffixes(filter, index);
    const auto cut = path.find_last_of("\\/");
    const std::size_t name_start = cut == std::string::npos ? 0 : cut + 1;
    const auto dot = path.find_last_of('.');
    if (suffixes.empty() || dot == std::string::npos || dot <= name_start) return path;
    const std::string suffix = path.substr(dot + 1);
    bool letter = false;
    for (const char c : suffix) {
        if (!std::isalnum(static_cast<unsigned char>(c))) return path;
        letter = letter || std::isalpha(static_cast<unsigned char>(c));
    }
    if (!letter || suffix.size() > 4) return path;
    for (const std::string& own : suffixes)
        if (basic::Has_Suffix(path, "." + own)) return path;
    return path.substr(0, dot + 1) + suffixes.front();
}

std::function<std::string()>& Folder_Rule() {
    static std::function<std::string()> rule;
    return rule;
}

bool Is_Folder(const std::filesystem::path& path) {
    std::error_code error;
    return !path.empty() && std::filesystem::is_directory(path, error);
}

// The folder a file dialog opens in (File_Dialog_Folder): the first of InitDir, the proposed
// name's own folder and the program's rule that exists, else the program folder. A bare name
// ("新しい名前") has no folder of its own.
std::filesystem::path Opening_Folder(const std::string& init_dir, const std::string& file_name) {
    if (!init_dir.empty() && Is_Folder(basic::Resolve_Path(init_dir))) return basic::Resolve_Path(init_dir);
    if (file_name.find_first_of("\\/") != std::string::npos) {
        const std::filesystem::path folder = basic::Resolve_Path(file_name).parent_path();
        if (Is_Folder(folder)) return folder;
    }
    if (Folder_Rule()) {
        const std::string folder = Folder_Rule()();
        if (!folder.empty() && Is_Folder(basic::Resolve_Path(folder))) return basic::Resolve_Path(folder);
    }
    return basic::App_Dir();
}

bool Same_File(const std::filesystem::path& a, const std::string& b) {
    if (b.empty()) return false;
    std::error_code error;
    return std::filesystem::equivalent(a, basic::Resolve_Path(b), error);
}

}  // namespace

bool CommonDialog::Show(bool save) {
    const std::string own_file = own_file_;
    own_file_.clear();
    const std::string callers_name = file_name_;
    if (save) file_name_ = Proposal_For_Filter(file_name_, filter_, filter_index_);
    for (;;) {
        Shown_Dialog shown;
        shown.kind = save ? Shown_Dialog::Save_File : Shown_Dialog::Open_File;
        shown.prompt = file_name_;
        shown.title = title_;
        shown.style = static_cast<int>(flags_);
        shown.filter = filter_;
        shown.filter_index = filter_index_;
        const std::filesystem::path folder = Opening_Folder(init_dir_, file_name_);
        shown.folder = folder.string();
        cancelled_ = false;
        std::string chosen;
        int chosen_filter = filter_index_;
        if (Dialog_Script::Enabled()) {
            Script_Entry e = Take(Script_Entry::File, (save ? "save " : "open ") + title_ + " " + filter_);
            cancelled_ = e.cancel;
            chosen = e.text;
            if (e.filter_index > 0) chosen_filter = e.filter_index;
        } else {
            qt::Ensure_App();
            QFileDialog dialog(QApplication::activeWindow(), qt::Q(title_));
            dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
            dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
            dialog.setOption(QFileDialog::DontUseNativeDialog, true);
            // The question before a file is replaced is asked below, after the suffix is added.
            dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
            QStringList filters = qt::Name_Filters(filter_);
            if (!filters.isEmpty()) {
                dialog.setNameFilters(filters);
                if (filter_index_ >= 1 && filter_index_ <= filters.size()) dialog.selectNameFilter(filters[filter_index_ - 1]);
            }
            dialog.setDirectory(QString::fromStdString(folder.string()));
            if (!file_name_.empty())
                dialog.selectFile(QString::fromStdString(basic::Resolve_Path(file_name_).filename().string()));
            int result;
            {
                qt::Nested_Loop nested;
                result = dialog.exec();
            }
            if (result == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
                chosen = qt::S(dialog.selectedFiles().front());
                // A name of the file system that is no UTF-8 (a drawing an older program named in
                // the system code page's bytes) comes back with U+FFFD for those bytes: the
                // proposed file, taken unchanged, is the file as the file system spells it.
                if (!file_name_.empty()) {
                    const std::string proposed = basic::Resolve_Path(file_name_).string();
                    if (chosen != proposed && chosen == qt::S(QString::fromStdString(proposed))) chosen = proposed;
                }
                chosen_filter = static_cast<int>(filters.indexOf(dialog.selectedNameFilter())) + 1;
                if (chosen_filter <= 0) chosen_filter = filter_index_;
            } else {
                cancelled_ = true;
            }
        }
        if (!cancelled_ && save) chosen = With_Filter_Suffix(chosen, filter_, chosen_filter, default_ext_);
        // A name longer than the buffer the caller allowed is refused like a cancel.
        if (!cancelled_ && max_file_size_ > 0 && static_cast<int>(chosen.size()) >= max_file_size_) cancelled_ = true;
        if (cancelled_) {
            file_name_ = callers_name;
            shown.answer = 0;
            State().shown.push_back(shown);
            if (cancel_error_) throw Dialog_Cancelled();
            return false;
        }
        shown.file = chosen;
        shown.answer = 1;
        State().shown.push_back(shown);
        // A save asks before it replaces a file, unless that file is the document's own; "no"
        // shows the dialog again with the name chosen, as the system's file dialog does.
        const std::filesystem::path target = basic::Resolve_Path(chosen);
        std::error_code error;
        if (save && std::filesystem::exists(target, error) && !Same_File(target, own_file) &&
            MsgBox(chosen + "\n\nこのファイルは既にあります。置き換えますか？", vbYesNo + vbExclamation + vbDefaultButton2,
                   Replace_Title) != vbYes) {
            file_name_ = chosen;
            filter_index_ = chosen_filter;
            continue;
        }
        file_name_ = chosen;
        file_title_ = std::filesystem::path(chosen).filename().string();
        filter_index_ = chosen_filter;
        return true;
    }
}

void File_Dialog_Folder(std::function<std::string()> folder) { Folder_Rule() = std::move(folder); }

void Dialog_Script::Answer_Message(int answer) {
    Script_Entry e;
    e.kind = Script_Entry::Message;
    e.answer = answer;
    State().queue.push_back(std::move(e));
}

void Dialog_Script::Answer_File(std::string_view path, int filter_index) {
    Script_Entry e;
    e.kind = Script_Entry::File;
    e.text = path;
    e.filter_index = filter_index;
    State().queue.push_back(std::move(e));
}

void Dialog_Script::Cancel_File() {
    Script_Entry e;
    e.kind = Script_Entry::File;
    e.cancel = true;
    State().queue.push_back(std::move(e));
}

void Dialog_Script::Drive_Modal(std::function<void(Form&)> driver) {
    Script_Entry e;
    e.kind = Script_Entry::Modal;
    e.driver = std::move(driver);
    State().queue.push_back(std::move(e));
}

void Dialog_Script::Choose_Popup(std::string_view caption) {
    Script_Entry e;
    e.kind = Script_Entry::Popup;
    e.text = caption;
    State().queue.push_back(std::move(e));
}

bool Dialog_Script::Empty() { return State().queue.empty(); }
void Dialog_Script::Clear() { Reset_Script(); }
const std::vector<Shown_Dialog>& Dialog_Script::Shown() { return State().shown; }

bool Dialog_Script::Enabled() {
    int e = State().enabled;
    if (e >= 0) return e == 1;
    qt::Ensure_App();
    return QGuiApplication::platformName() == QStringLiteral("offscreen");
}

void Dialog_Script::Enable(bool on) { State().enabled = on ? 1 : 0; }

namespace {

QPointer<QWidget> g_answered;   // the dialog answered last, until it has gone
QElapsedTimer g_unexpected;     // how long a dialog no answer fits has been up

// Answers the modal dialog that is up with the next answer, as a user does: a press of the
// message box's button, or the file dialog's name chosen and accepted (or the dialog cancelled).
void Answer_Shown_Dialog() {
    auto& answers = Shown_Answers();
    QWidget* dialog = QApplication::activeModalWidget();
    // A file dialog that refused the name it was given (an open dialog given no existing file)
    // is cancelled rather than left waiting.
    if (auto* refused = qobject_cast<QFileDialog*>(dialog); refused && refused == g_answered && refused->isVisible()) {
        std::fprintf(stderr, "a file dialog refused the name it was given\n");
        refused->reject();
        return;
    }
    if (answers.empty() || !dialog || !dialog->isVisible() || dialog == g_answered) return;
    const Shown_Answer next = answers.front();
    // A dialog of another kind than the answer waiting (or without the button answered) is
    // closed after a while, so that the test fails instead of waiting for ever.
    if (!g_unexpected.isValid()) g_unexpected.start();
    if (g_unexpected.elapsed() > 5000) {
        std::fprintf(stderr, "the dialog that came up is not the one answered: %s\n", qPrintable(dialog->windowTitle()));
        g_unexpected.invalidate();
        dialog->close();
        return;
    }
    if (auto* box = qobject_cast<QMessageBox*>(dialog); box && !next.file) {
        for (const int buttons : Message_Box_Buttons)
            for (const auto& [code, text] : Buttons_Of(buttons))
                for (QAbstractButton* button : box->buttons())
                    if (code == next.answer && button->text() == QString::fromUtf8(text)) {
                        g_unexpected.invalidate();
                        answers.pop_front();
                        g_answered = box;
                        button->click();
                        return;
                    }
        return;
    }
    if (auto* files = qobject_cast<QFileDialog*>(dialog); files && next.file) {
        g_unexpected.invalidate();
        answers.pop_front();
        g_answered = files;
        if (next.path.empty()) {
            files->reject();
        } else {
            files->selectFile(qt::Q(next.path));
            QMetaObject::invokeMethod(files, "accept");
        }
    }
}

void Answer_When_Shown(Shown_Answer answer) {
    qt::Ensure_App();
    Shown_Answers().push_back(std::move(answer));
    static QTimer* timer = nullptr;
    if (!timer) {
        timer = new QTimer(qApp);
        timer->setInterval(5);
        QObject::connect(timer, &QTimer::timeout, [] {
            Answer_Shown_Dialog();
            if (Shown_Answers().empty() && (!g_answered || !g_answered->isVisible())) timer->stop();
        });
    }
    if (!timer->isActive()) timer->start();
}

}  // namespace

void Dialog_Script::Answer_Shown_Message(int answer) { Answer_When_Shown({false, answer, {}}); }
void Dialog_Script::Answer_Shown_File(std::string_view path) { Answer_When_Shown({true, 0, std::string(path)}); }

void Dialog_Script::Run_Modal(Form& form) {
    Script_Entry e = Take(Script_Entry::Modal, form.Caption());
    e.driver(form);
    if (form.Is_Loaded() && form.Visible())
        throw Unscripted_Dialog("modal window still shown after its scripted driver: " + form.Caption());
}

std::string Dialog_Script::Next_Popup_Choice() { return Take(Script_Entry::Popup, "popup menu").text; }

void Report_Handler_Error(const std::exception& error) {
    // A box's number the drafting cannot use is no error of the program: its refusal, as the
    // reader wrote it, names the box, under the title every refusal of a typed value has.
    if (const auto* refused = dynamic_cast<const basic::Box_Refused*>(&error)) {
        MsgBox(refused->what(), vbExclamation, "入力値エラー");
        return;
    }
    MsgBox(std::string("     < 処理中にエラーが発生しました（") + error.what() + "）。この操作は中止されました。 >",
           vbExclamation);
}

}  // namespace platform
