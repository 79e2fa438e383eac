/*
 * Checks message boxes, file dialogs, modal windows, and the opening of addresses and programs,
 * mostly without showing anything to a user. A test queues answers in Dialog_Script, calls the
 * dialog as a program would, then reads the result and the record kept in Shown(). Answers have to
 * be queued before the call that uses them, since a dialog without a fitting answer throws. The
 * tests that need Qt's real dialogs or modal loop switch the script off and arm a timer first,
 * because the call blocks until that timer closes the window.
 */
#include <QApplication>
#include <QCoreApplication>
#include <QFileDialog>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "core/basic/paths.h"
#include "demo_window.h"
#include "platform/simulate.h"
#include "platform/qt_internal.h"
#include "platform_fixture.h"
#include "support/temp_dir.h"

namespace {

using namespace platform;

using Dialogs_Test = Platform_Test;

TEST_F(Dialogs_Test, ScriptedMessageBoxAnswersComeBackAndAreRecorded) {
    // Both answers are queued ahead and used in order: the first box gets vbNo, the second
    // vbTryAgain.
    Dialog_Script::Answer_Message(vbNo);
    Dialog_Script::Answer_Message(vbTryAgain);
    EXPECT_EQ(MsgBox("< すべての履歴を削除します。よろしいですか？ >", vbYesNo + vbInformation, "     < 履歴の削除 >"), vbNo);
    EXPECT_EQ(MsgBox("本ソフトはフォルダーの外では起動できません。", 70, ""), vbTryAgain);
    EXPECT_TRUE(Dialog_Script::Empty());
    const auto& shown = Dialog_Script::Shown();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].title, "     < 履歴の削除 >");
    EXPECT_EQ(shown[0].style, vbYesNo + vbInformation);
    EXPECT_EQ(shown[1].title, "");
    EXPECT_EQ(shown[1].answer, vbTryAgain);
    // A box called without a title is recorded under the default one, unlike the empty title
    // above, which stays empty.
    Dialog_Script::Answer_Message(vbOK);
    MsgBox("x");
    EXPECT_EQ(Dialog_Script::Shown().back().title, "Drimosa");
}

// Three ways to fail: nothing queued, an answer whose button the box does not have (Yes on an
// OK-only box), and an answer meant for the other kind of dialog.
TEST_F(Dialogs_Test, UnscriptedOrMismatchedDialogsFailAtOnce) {
    EXPECT_THROW(MsgBox("予定外"), Unscripted_Dialog);
    Dialog_Script::Answer_Message(vbYes);
    EXPECT_THROW(MsgBox("OK だけ", vbOKOnly), Unscripted_Dialog);
    Dialog_Script::Answer_Message(vbOK);
    CommonDialog d;
    EXPECT_THROW(d.ShowOpen(), Unscripted_Dialog);
    // Drops what the failed calls may have left queued, so that the message box below meets the
    // file answer and not an earlier vbOK.
    Dialog_Script::Clear();
    Dialog_Script::Answer_File("/tmp/a.tca");
    EXPECT_THROW(MsgBox("x"), Unscripted_Dialog);
}

TEST_F(Dialogs_Test, FileDialogTakesTheScriptedFileOrCancel) {
    CommonDialog d;
    d.Filter("Drimosa(*.tca)|*.tca|仕様書(*.jcc)|*.jcc");
    d.FilterIndex(1);
    d.DialogTitle("開く");
    d.Flags(cdlOFNHideReadOnly);
    d.MaxFileSize(256);
    d.FileName("新規.tca");
    // The second argument is the file type picked in the dialog: FilterIndex goes in as 1 and
    // reads back as 2.
    Dialog_Script::Answer_File("/data/型紙/身頃.jcc", 2);
    Dialog_Script::Cancel_File();
    ASSERT_TRUE(d.ShowOpen());
    EXPECT_EQ(d.FileName(), "/data/型紙/身頃.jcc");
    EXPECT_EQ(d.FileTitle(), "身頃.jcc");
    EXPECT_EQ(d.FilterIndex(), 2);
    // The cancelled save returns false and leaves the name from the open before it in place.
    EXPECT_FALSE(d.ShowSave());
    EXPECT_TRUE(d.Cancelled());
    EXPECT_EQ(d.FileName(), "/data/型紙/身頃.jcc");
    const Shown_Dialog& first = Dialog_Script::Shown()[0];
    EXPECT_EQ(first.kind, Shown_Dialog::Open_File);
    // The record holds the name as proposed before the answer replaced it.
    EXPECT_EQ(first.prompt, "新規.tca");
    EXPECT_EQ(first.filter, "Drimosa(*.tca)|*.tca|仕様書(*.jcc)|*.jcc");
    EXPECT_EQ(first.style, cdlOFNHideReadOnly);
    EXPECT_EQ(Dialog_Script::Shown()[1].kind, Shown_Dialog::Save_File);

    d.CancelError(true);
    Dialog_Script::Cancel_File();
    EXPECT_THROW(d.ShowSave(), Dialog_Cancelled);
    d.CancelError(false);
    // The scripted name has 21 characters and the limit is 8, so ShowOpen returns false although a
    // file was answered.
    d.MaxFileSize(8);
    Dialog_Script::Answer_File("/a/very/long/name.tca");
    EXPECT_FALSE(d.ShowOpen());
}

TEST_F(Dialogs_Test, QtsOwnTextsAreJapanese) {
    // The entry boxes' right-click menu.
    qt::Ensure_App();
    EXPECT_EQ(QCoreApplication::translate("QLineEdit", "&Copy").contains("コピー"), true);
}

TEST_F(Dialogs_Test, FileTypesShowEachDescriptionOnce) {
    // A pattern is added only where the description does not already show it. The third
    // description names *.dxf alone, so its full list is added, with the semicolon turned into a
    // space.
    const QStringList filters = qt::Name_Filters("Drimosa(*.tca)|*.tca|仕様書|*.jcc|図(*.dxf)|*.dxf;*.DXF");
    EXPECT_EQ(filters, (QStringList{"Drimosa(*.tca)", "仕様書 (*.jcc)", "図(*.dxf) (*.dxf *.DXF)"}));
}

TEST_F(Dialogs_Test, ModalWindowsAreDrivenByTheScript) {
    F_Demo& f = Demo();
    // The callback stands in for the user while Show(vbModal) runs. It has to hide the form; the
    // empty callback further down leaves it open, and Show throws.
    Dialog_Script::Drive_Modal([](Form& form) {
        auto& demo = static_cast<F_Demo&>(form);
        Simulate::Click(demo.Com登録);
        demo.Hide();
    });
    f.Show(vbModal);
    // The click, then the window hidden while it was the active one is deactivated.
    ASSERT_GE(f.events.size(), 2u);
    EXPECT_EQ(f.events[f.events.size() - 2], "Com登録_Click");
    EXPECT_EQ(f.events.back(), "Deactivate");
    EXPECT_FALSE(f.Visible());
    Dialog_Script::Drive_Modal([](Form&) {});
    EXPECT_THROW(f.Show(vbModal), Unscripted_Dialog);
    f.Hide();
    EXPECT_THROW(f.Show(vbModal), Unscripted_Dialog);
}

// A file dialog opens in a folder the program chooses: its InitDir, the folder of the name it
// proposes, the program's rule (the drawing's folder), the program folder; each only where it
// exists. Then a real dialog: Qt remembers where its last dialog was (and keeps that in the
// user's settings), and a dialog that names no folder still opens in the program's.
class Dialog_Folder_Test : public Dialogs_Test {
protected:
    // The folder "gone" is deliberately not created, as the cases use it for a path that does not
    // exist. Clearing first removes what an interrupted run left behind.
    void SetUp() override {
        Dialogs_Test::SetUp();
        dir_ = Test_Temp_Dir("drimosa_dialog_folder");
        std::filesystem::remove_all(dir_);
        for (const char* folder : {"program/User", "init", "proposed", "drawings", "remembered"})
            std::filesystem::create_directories(dir_ / folder);
        kept_app_dir_ = basic::App_Dir();
        basic::Set_App_Dir(dir_ / "program");
    }
    // Runs after a failed ASSERT too, so the folder rule, the script switch and the program folder
    // do not leak into later tests. The rule goes first because it may hold a lambda that captured
    // this fixture.
    void TearDown() override {
        File_Dialog_Folder(nullptr);
        Dialog_Script::Enable(true);
        basic::Set_App_Dir(kept_app_dir_);
        std::filesystem::remove_all(dir_);
        Dialogs_Test::TearDown();
    }
    std::string At(const char* folder) const { return (dir_ / folder).string(); }
    std::filesystem::path dir_, kept_app_dir_;
};

TEST_F(Dialog_Folder_Test, ADialogOpensInTheFolderTheProgramChooses) {
    struct Case {
        const char* what;
        std::string init_dir, file_name, rule;
        std::string folder;
    };
    // Each row takes away an earlier choice to show the next one. In the last row the relative
    // name has a folder part, so it resolves to program/User ahead of the drawing's folder,
    // whereas a bare name falls through to the rule.
    const Case cases[] = {
        {"its InitDir", At("init"), At("proposed") + "/a.tca", At("drawings"), At("init")},
        {"the proposed name's folder", "", At("proposed") + "/a.tca", At("drawings"), At("proposed")},
        {"InitDir gone: the proposed name's folder", At("gone"), At("proposed") + "/a.tca", At("drawings"), At("proposed")},
        {"the proposed name's folder gone: the drawing's", "", At("gone") + "/a.tca", At("drawings"), At("drawings")},
        {"a bare name: the drawing's folder", "", "新しい名前", At("drawings"), At("drawings")},
        {"no name: the drawing's folder", "", "", At("drawings"), At("drawings")},
        {"no drawing: the program folder", "", "", "", At("program")},
        {"the drawing's folder gone: the program folder", "", "", At("gone"), At("program")},
        {"a name in a folder of the program's", "", "User\\a.txt", At("drawings"), At("program") + "/User"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The rule is copied into the lambda, which stays registered after the cases are
        // destroyed, until TearDown.
        File_Dialog_Folder([rule = c.rule] { return rule; });
        for (const bool save : {false, true}) {
            CommonDialog dialog;
            dialog.InitDir(c.init_dir);
            dialog.FileName(c.file_name);
            // Also empties the record, so the size check below counts this dialog alone.
            Dialog_Script::Clear();
            Dialog_Script::Cancel_File();
            EXPECT_FALSE(save ? dialog.ShowSave() : dialog.ShowOpen());
            ASSERT_EQ(Dialog_Script::Shown().size(), 1u);
            EXPECT_EQ(Dialog_Script::Shown()[0].folder, c.folder) << (save ? "save" : "open");
        }
    }
}

TEST_F(Dialog_Folder_Test, ARealDialogNeverOpensWhereQtLastLeftOne) {
    // Qt's memory of the last folder: in its settings file, and from a dialog shown before in
    // this run.
    const char* config = std::getenv("XDG_CONFIG_HOME");
    ASSERT_NE(config, nullptr);
    // The temporary stream closes at the end of this statement, so the settings are on disk before
    // the first real dialog.
    std::ofstream(std::filesystem::path(config) / "QtProject.conf")
        << "[FileDialog]\nlastVisited=file://" << At("remembered") << "\n";
    Dialog_Script::Enable(false);
    qt::Ensure_App();
    // The timer fires inside the dialog's own event loop, notes the folder and rejects. Capturing
    // the local by reference works because the Show call does not return before that.
    const auto shown_in = [](CommonDialog& dialog, bool save) {
        std::string folder;
        QTimer::singleShot(50, [&folder] {
            if (auto* shown = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
                folder = qt::S(shown->directory().absolutePath());
                shown->reject();
            }
        });
        save ? dialog.ShowSave() : dialog.ShowOpen();
        return folder;
    };
    // Leaves "remembered" as the last folder used in this run, which the dialogs below must not
    // pick up.
    CommonDialog before;
    before.InitDir(At("remembered"));
    EXPECT_EQ(shown_in(before, false), At("remembered"));
    for (const bool save : {false, true}) {
        CommonDialog dialog;
        EXPECT_EQ(shown_in(dialog, save), At("program")) << (save ? "save" : "open");
        File_Dialog_Folder([this] { return At("drawings"); });
        EXPECT_EQ(shown_in(dialog, save), At("drawings")) << (save ? "save" : "open");
        // Removes the rule again, so the save pass also starts with the program folder.
        File_Dialog_Folder(nullptr);
    }
}

// A drawing named in the system code page's bytes (no UTF-8, as an older program named it) is
// saved to that very file when the real save dialog's proposal is taken.
TEST_F(Dialog_Folder_Test, ARealSaveDialogKeepsAFileNameThatIsNoUtf8) {
    // The first byte, 0x8c, cannot start a UTF-8 sequence, so a plain UTF-8 round trip would not
    // return the same bytes.
    const std::string path = At("drawings") + "/\x8c\x5e\x8e\x86.tca";   // 型紙.tca in CP932
    std::ofstream(path) << "old";
    Dialog_Script::Enable(false);
    qt::Ensure_App();
    CommonDialog dialog;
    dialog.Filter("図面 (*.tca)|*.tca");
    dialog.FileName(path);
    dialog.OwnFile(path);
    QTimer::singleShot(50, [] {
        // QFileDialog::accept is protected; calling through QDialog, where it is public, still
        // reaches the override.
        if (auto* shown = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) static_cast<QDialog*>(shown)->accept();
    });
    ASSERT_TRUE(dialog.ShowSave());
    EXPECT_EQ(dialog.FileName(), path);
}

// A window shown modal for real hands the activation back when it hides: the window that opened
// it is active again, Activate raised, and a key typed reaches it.
TEST_F(Dialogs_Test, AModalWindowHandsTheActivationBackToTheWindowThatOpenedIt) {
    Dialog_Script::Enable(false);
    Canvas opener;
    int keys = 0;
    opener.pic.KeyDown = [&keys](int&, int) { ++keys; };
    opener.Show();
    Simulate::Activate(opener);
    opener.pic.SetFocus();
    F_Demo& modal = Demo();
    // Armed before Show, which blocks; hiding the window from within its loop is what lets Show
    // return.
    QTimer::singleShot(50, [&modal] { modal.Hide(); });
    modal.Show(vbModal);
    // Switched back here because the TearDown of Dialog_Folder_Test does not run for this fixture.
    Dialog_Script::Enable(true);
    EXPECT_EQ(QApplication::activeWindow(), opener.Window_Widget());
    EXPECT_TRUE(opener.Is_Active());
    EXPECT_TRUE(Simulate::Key_Typed(vbKeyA));
    EXPECT_EQ(keys, 1);
}

TEST_F(Dialogs_Test, HelpAddressesAreRecordedNotLaunched) {
    EXPECT_TRUE(Open_URL("https://example.invalid/help"));
    EXPECT_EQ(Opened_URLs(), (std::vector<std::string>{"https://example.invalid/help"}));
}

TEST_F(Dialogs_Test, ProgramsAreCheckedAndRecordedNotStarted) {
    const auto dir = Test_Temp_Dir("drimosa_start_program");
    std::filesystem::create_directories(dir);
    const auto program = dir / "Quisel-TS";
    { std::ofstream(program) << "#!/bin/sh\n"; }
    // The execute permission is what separates this file from notes.txt, which is created without
    // it.
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    const auto plain = dir / "notes.txt";
    { std::ofstream(plain) << "x"; }
    EXPECT_TRUE(Start_Program(program.string()));
    EXPECT_FALSE(Start_Program(plain.string()));
    EXPECT_FALSE(Start_Program((dir / "Tavenor").string()));
    // Failed starts are recorded as well, in call order: the plain file and the missing one follow
    // the program.
    EXPECT_EQ(Started_Programs(),
              (std::vector<std::string>{program.string(), plain.string(), (dir / "Tavenor").string()}));
    std::filesystem::remove_all(dir);
}

}  // namespace
