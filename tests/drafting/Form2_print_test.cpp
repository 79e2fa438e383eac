// What the drafting window's load and activation take from the system and the settings for
// the print panel: the printer list, the check boxes and the print-frame insets.
#include <string>
#include <vector>

#include "app/options.h"
#include "drafting/form2_window_fixture.h"
#include "output/print_frame.h"
#include "platform/printers.h"

namespace {

class Form2_Print : public Form2_Window_Test {
protected:
    void Before_Load() override {
        if (printers_) platform::Inject_Printers(*printers_);
    }
    std::optional<std::optional<platform::Printer_Names>> printers_;
};

std::vector<std::string> Items(const platform::ComboBox& box) {
    std::vector<std::string> items;
    for (int i = 0; i < box.ListCount(); ++i) items.push_back(box.List(i));
    return items;
}

class Form2_Printers : public Form2_Print {
protected:
    void SetUp() override {
        printers_ = platform::Printer_Names{"Office", {"Draft", "Office", "Plotter"}};
        Form2_Print::SetUp();
    }
};

// The combo shows the default printer and lists every installed one in the system's order.
TEST_F(Form2_Printers, LoadListsTheInstalledPrinters) {
    EXPECT_EQ(f->Combプリンタ一覧.Text(), "Office");
    EXPECT_EQ(Items(f->Combプリンタ一覧), (std::vector<std::string>{"Draft", "Office", "Plotter"}));
}

class Form2_No_Printer : public Form2_Print {
protected:
    void SetUp() override {
        printers_ = std::optional<platform::Printer_Names>{};
        Form2_Print::SetUp();
    }
};

TEST_F(Form2_No_Printer, LoadLeavesTheRequestForAPrinter) {
    EXPECT_EQ(f->Combプリンタ一覧.Text(), "プリンタを接続して下さい");
    EXPECT_EQ(f->Combプリンタ一覧.ListCount(), 0);
}

// Every activation reloads the stored insets and makes the chosen paper's pair current.
TEST_F(Form2_Print, ActivationRestoresTheInsetsOfThePaper) {
    for (int entry = 58; entry <= 89; ++entry) Options[entry] = std::to_string(entry);
    Options[39] = "A3";
    f->Show();   // the first activation
    EXPECT_EQ(Mark1.slot[Mark_Current].X, 70);
    EXPECT_EQ(Mark1.slot[Mark_Current].Y, 71);
    EXPECT_EQ(Mark2.slot[Mark_Current].X, 72);
    EXPECT_EQ(Mark2.slot[Mark_Current].Y, 73);
    EXPECT_EQ(Mark1.slot[Mark_B3].X, 58);
    EXPECT_EQ(Mark2.slot[Mark_User].Y, 89);

    // A paper the panel does not offer shows A4 with A4's pair.
    Options[39] = "B5";
    Options[70] = "700";
    f->Raise_Activate();
    EXPECT_EQ(Mark1.slot[Mark_A3].X, 700);
    EXPECT_EQ(f->Cmb印刷用紙.Text(), "A4");
    EXPECT_EQ(Mark1.slot[Mark_Current].X, 66);
}

// Entries 42..46 tick the print check boxes by their leading number; what is no check-box
// value (beyond 0..2 after rounding, or too large for any number) unticks.
TEST_F(Form2_Print, ActivationReadsTheCheckBoxEntries) {
    struct Case {
        const char* entry;
        int value;
    };
    const Case cases[] = {{"1", 1}, {"2", 2}, {"1.6", 2}, {"2.5", 2}, {"3", 0},
                          {"-1", 0}, {"99999", 0}, {"1E400", 0}, {"abc", 0}, {"", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        for (int entry = 42; entry <= 46; ++entry) Options[entry] = c.entry;
        f->Raise_Activate();
        for (platform::CheckBox* box : {&f->Che_カラー印刷, &f->Che_縫代色, &f->Che_トンボ, &f->Che_点線枠, &f->Che_縦順})
            EXPECT_EQ(box->Value(), c.value) << box->Name();
    }
}

}  // namespace
