#include <QCoreApplication>
#include <filesystem>
#include <fstream>

#include "demo_window.h"
#include "platform/simulate.h"
#include "platform/qt_internal.h"
#include "platform_fixture.h"
#include "support/temp_dir.h"

namespace {

using namespace platform;

using Dialogs_Test = Platform_Test;

TEST_F(Dialogs_Test, ScriptedMessageBoxAnswersComeBackAndAreRecorded) {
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
    Dialog_Script::Answer_Message(vbOK);
    MsgBox("x");
    EXPECT_EQ(Dialog_Script::Shown().back().title, "Drimosa");
}

TEST_F(Dialogs_Test, UnscriptedOrMismatchedDialogsFailAtOnce) {
    EXPECT_THROW(MsgBox("予定外"), Unscripted_Dialog);
    Dialog_Script::Answer_Message(vbYes);
    EXPECT_THROW(MsgBox("OK だけ", vbOKOnly), Unscripted_Dialog);
    Dialog_Script::Answer_Message(vbOK);
    CommonDialog d;
    EXPECT_THROW(d.ShowOpen(), Unscripted_Dialog);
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
    Dialog_Script::Answer_File("/data/型紙/身頃.jcc", 2);
    Dialog_Script::Cancel_File();
    ASSERT_TRUE(d.ShowOpen());
    EXPECT_EQ(d.FileName(), "/data/型紙/身頃.jcc");
    EXPECT_EQ(d.FileTitle(), "身頃.jcc");
    EXPECT_EQ(d.FilterIndex(), 2);
    EXPECT_FALSE(d.ShowSave());
    EXPECT_TRUE(d.Cancelled());
    EXPECT_EQ(d.FileName(), "/data/型紙/身頃.jcc");
    const Shown_Dialog& first = Dialog_Script::Shown()[0];
    EXPECT_EQ(first.kind, Shown_Dialog::Open_File);
    EXPECT_EQ(first.prompt, "新規.tca");
    EXPECT_EQ(first.filter, "Drimosa(*.tca)|*.tca|仕様書(*.jcc)|*.jcc");
    EXPECT_EQ(first.style, cdlOFNHideReadOnly);
    EXPECT_EQ(Dialog_Script::Shown()[1].kind, Shown_Dialog::Save_File);

    d.CancelError(true);
    Dialog_Script::Cancel_File();
    EXPECT_THROW(d.ShowSave(), Dialog_Cancelled);
    d.CancelError(false);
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
    const QStringList filters = qt::Name_Filters("Drimosa(*.tca)|*.tca|仕様書|*.jcc|図(*.dxf)|*.dxf;*.DXF");
    EXPECT_EQ(filters, (QStringList{"Drimosa(*.tca)", "仕様書 (*.jcc)", "図(*.dxf) (*.dxf *.DXF)"}));
}

TEST_F(Dialogs_Test, ModalWindowsAreDrivenByTheScript) {
    F_Demo& f = Demo();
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

TEST_F(Dialogs_Test, HelpAddressesAreRecordedNotLaunched) {
    EXPECT_TRUE(Open_URL("https://example.invalid/help"));
    EXPECT_EQ(Opened_URLs(), (std::vector<std::string>{"https://example.invalid/help"}));
}

TEST_F(Dialogs_Test, ProgramsAreCheckedAndRecordedNotStarted) {
    const auto dir = Test_Temp_Dir("drimosa_start_program");
    std::filesystem::create_directories(dir);
    const auto program = dir / "Quisel-TS";
    { std::ofstream(program) << "#!/bin/sh\n"; }
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    const auto plain = dir / "notes.txt";
    { std::ofstream(plain) << "x"; }
    EXPECT_TRUE(Start_Program(program.string()));
    EXPECT_FALSE(Start_Program(plain.string()));
    EXPECT_FALSE(Start_Program((dir / "Tavenor").string()));
    EXPECT_EQ(Started_Programs(),
              (std::vector<std::string>{program.string(), plain.string(), (dir / "Tavenor").string()}));
    std::filesystem::remove_all(dir);
}

}  // namespace
