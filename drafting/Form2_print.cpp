// The print panel's procedures that the drafting window's load and activation call: the
// printer list and the print-frame insets of the chosen paper.
#include "drafting/Form2.h"
#include "output/print_frame.h"
#include "platform/printers.h"

void Form2::使用プリンターを検出() {
    // Without a printer the combo keeps its text asking for one.
    const std::optional<platform::Printer_Names> printers = platform::Installed_Printers();
    if (!printers) return;
    Combプリンタ一覧.Text(printers->default_name);
    for (const std::string& name : printers->installed) Combプリンタ一覧.AddItem(name);
}

void Form2::Plinter_用紙決定() { Mark_Offset_Choose(Cmb印刷用紙.Text()); }
