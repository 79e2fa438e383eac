/*
 * Answers which printers exist from the first source that applies: a list injected by a test, the
 * PDF writer, then Qt's printer list. The shared-state reset drops the injected list.
 */
#include "platform/printers.h"

#include <QGuiApplication>
#include <QPrinterInfo>

#include "core/basic/shared_state.h"
#include "platform/printer.h"
#include "platform/qt_internal.h"

namespace platform {

namespace {

// The flag is kept apart from the names because nullopt is itself an injected answer: no printer.
struct Injected {
    bool set = false;
    std::optional<Printer_Names> names;
};
Injected injected;

void Reset_Injected() { injected = Injected{}; }
const basic::Shared_State_Reset printers_reset{&Reset_Injected};

}  // namespace

void Inject_Printers(std::optional<Printer_Names> names) {
    injected.set = true;
    injected.names = std::move(names);
}

std::optional<Printer_Names> Installed_Printers() {
    if (injected.set) return injected.names;
    // A PDF file standing for the printer is the only printer there is.
    if (!Print_Pdf_File().empty()) return Printer_Names{"PDF", {"PDF"}};
    // The application object must exist before platformName() can tell the offscreen platform
    // apart.
    qt::Ensure_App();
    if (QGuiApplication::platformName() == QStringLiteral("offscreen")) return std::nullopt;
    const QString default_name = QPrinterInfo::defaultPrinterName();
    if (default_name.isEmpty()) return std::nullopt;
    Printer_Names names;
    names.default_name = qt::S(default_name);
    for (const QString& name : QPrinterInfo::availablePrinterNames()) names.installed.push_back(qt::S(name));
    return names;
}

}  // namespace platform
