// Message boxes and the file dialog, with the original's styles and return codes, and the
// queue of scripted answers that tests use instead of a person:
//     platform::Dialog_Script::Answer_Message(platform::vbYes);
//     platform::Dialog_Script::Answer_File("/tmp/x.tca");     // or Cancel_File()
//     ... code under test shows the dialogs ...
//     EXPECT_TRUE(platform::Dialog_Script::Empty());
// Under the offscreen platform (tests) dialogs are always scripted: a dialog with no scripted
// answer throws Unscripted_Dialog at once, which fails the test instead of hanging it.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Form;

// Buttons.
constexpr int vbOKOnly = 0;
constexpr int vbOKCancel = 1;
constexpr int vbAbortRetryIgnore = 2;
constexpr int vbYesNoCancel = 3;
constexpr int vbYesNo = 4;
constexpr int vbRetryCancel = 5;
constexpr int vbCancelTryContinue = 6;
// Every set of buttons a message box may have.
constexpr int Message_Box_Buttons[] = {vbOKOnly, vbOKCancel,    vbAbortRetryIgnore, vbYesNoCancel,
                                       vbYesNo,  vbRetryCancel, vbCancelTryContinue};
// Icons.
constexpr int vbCritical = 16;
constexpr int vbQuestion = 32;
constexpr int vbExclamation = 48;
constexpr int vbInformation = 64;
// Default button and modality.
constexpr int vbDefaultButton1 = 0;
constexpr int vbDefaultButton2 = 256;
constexpr int vbDefaultButton3 = 512;
constexpr int vbApplicationModal = 0;
constexpr int vbSystemModal = 4096;

// Answers.
constexpr int vbOK = 1;
constexpr int vbCancel = 2;
constexpr int vbAbort = 3;
constexpr int vbRetry = 4;
constexpr int vbIgnore = 5;
constexpr int vbYes = 6;
constexpr int vbNo = 7;
constexpr int vbTryAgain = 10;
constexpr int vbContinue = 11;

// The title of a message box whose title is omitted.
constexpr std::string_view App_Title = "Drimosa";

// Shows a modal message box and returns the button pressed. Closing the box with Escape or
// its close button answers vbCancel where there is a Cancel button (vbOK for vbOKOnly).
int MsgBox(std::string_view prompt, int buttons = vbOKOnly, std::string_view title = App_Title);
// The answers of the buttons a message box with `buttons` shows, in their order.
std::vector<int> Message_Box_Answers(int buttons);

// CommonDialog Flags.
constexpr long cdlOFNReadOnly = 0x1;
constexpr long cdlOFNOverwritePrompt = 0x2;
constexpr long cdlOFNHideReadOnly = 0x4;
constexpr long cdlOFNNoChangeDir = 0x8;
constexpr long cdlOFNPathMustExist = 0x800;
constexpr long cdlOFNFileMustExist = 0x1000;
constexpr long cdlOFNCreatePrompt = 0x2000;
constexpr long cdlOFNExplorer = 0x80000;

// The file dialog of the original's common dialog control.
class CommonDialog {
public:
    // The proposed name before showing, the chosen full path after. A cancelled dialog leaves
    // FileName as it was and sets Cancelled(); with CancelError it also throws Dialog_Cancelled.
    std::string FileName() const { return file_name_; }
    void FileName(std::string_view value) { file_name_ = value; }
    // Bare name of the chosen file.
    std::string FileTitle() const { return file_title_; }
    // "Drimosa(*.tca)|*.tca|仕様書(*.jcc)|*.jcc": description and pattern pairs.
    std::string Filter() const { return filter_; }
    void Filter(std::string_view value) { filter_ = value; }
    // 1-based index of the filter chosen (and proposed).
    int FilterIndex() const { return filter_index_; }
    void FilterIndex(int value) { filter_index_ = value; }
    std::string DialogTitle() const { return title_; }
    void DialogTitle(std::string_view value) { title_ = value; }
    std::string InitDir() const { return init_dir_; }
    void InitDir(std::string_view value) { init_dir_ = value; }
    std::string DefaultExt() const { return default_ext_; }
    void DefaultExt(std::string_view value) { default_ext_ = value; }
    long Flags() const { return flags_; }
    void Flags(long value) { flags_ = value; }
    int MaxFileSize() const { return max_file_size_; }
    void MaxFileSize(int value) { max_file_size_ = value; }
    bool CancelError() const { return cancel_error_; }
    void CancelError(bool value) { cancel_error_ = value; }
    // The file the document was read from, for the next showing only: a save that chooses it
    // replaces it without the question every other existing file gets.
    void OwnFile(std::string_view path) { own_file_ = path; }

    // Modal; true when the user chose a file. A save adds the suffix of the chosen filter entry
    // to a name that ends in none of the filter's suffixes (case-blind; DefaultExt when the
    // filter has none) and asks (Replace_Title, yes/no) before it names an existing file;
    // "no" shows the dialog again.
    bool ShowOpen();
    bool ShowSave();
    bool Cancelled() const { return cancelled_; }

private:
    bool Show(bool save);
    std::string file_name_;
    std::string file_title_;
    std::string filter_;
    int filter_index_ = 1;
    std::string title_;
    std::string init_dir_;
    std::string default_ext_;
    long flags_ = 0;
    int max_file_size_ = 0;   // 0: any length
    bool cancel_error_ = false;
    bool cancelled_ = false;
    std::string own_file_;
};

// The folder the program's file dialogs open in when the dialog names none that exists: a
// dialog opens in its InitDir, else in the folder of the name it proposes when that name has one,
// else in the folder `folder` gives (the program's rule: the drawing's folder), else in the
// program folder; never where the toolkit last left a dialog. Set once by the program.
void File_Dialog_Folder(std::function<std::string()> folder);

// The title of the question a save asks before it replaces an existing file.
constexpr std::string_view Replace_Title = "上書きの確認";

struct Dialog_Cancelled : std::runtime_error {
    Dialog_Cancelled() : std::runtime_error("file dialog cancelled") {}
};

struct Unscripted_Dialog : std::logic_error {
    explicit Unscripted_Dialog(const std::string& what) : std::logic_error(what) {}
};

// What a shown dialog looked like, for tests to assert.
struct Shown_Dialog {
    enum Kind { Message, Open_File, Save_File };
    Kind kind = Message;
    std::string prompt;    // message text, or the proposed file name
    std::string title;
    int style = 0;         // message box style, or the file dialog's Flags
    std::string filter;
    int filter_index = 0;
    int answer = 0;        // message box answer; 1 chosen / 0 cancelled for file dialogs
    std::string file;      // the chosen file
    std::string folder;    // the folder a file dialog opened in
};

class Dialog_Script {
public:
    static void Answer_Message(int answer);
    // The chosen file, optionally with the filter index the user picked (0 = keep).
    static void Answer_File(std::string_view path, int filter_index = 0);
    static void Cancel_File();
    static bool Empty();
    static void Clear();
    // Every dialog shown since the last Clear, in order.
    static const std::vector<Shown_Dialog>& Shown();
    // A window shown modal (Form::Show(vbModal)) in scripted mode runs the next queued driver,
    // which acts as the user (clicks its buttons); the window must be hidden or unloaded
    // when the driver returns.
    static void Drive_Modal(std::function<void(Form&)> driver);
    // A popup menu (PopupMenu) in scripted mode clicks the item with this caption; an empty
    // caption dismisses the menu.
    static void Choose_Popup(std::string_view caption);
    // Scripted mode is on under the offscreen platform; tests of real dialogs may turn it off.
    static bool Enabled();
    static void Enable(bool on);
    // Tests of the real dialogs (scripted mode off): the next modal dialog that comes up is
    // answered from the event loop as a user answers it, in turn: a message box by its button of
    // `answer`, a file dialog by choosing `path` (an empty path cancels it).
    static void Answer_Shown_Message(int answer);
    static void Answer_Shown_File(std::string_view path);

    // The layer's own: the next scripted answer for a dialog being shown.
    static void Run_Modal(Form& form);
    static std::string Next_Popup_Choice();
};

}  // namespace platform
