// The printers the system knows: the default one and every installed one, by device name.
// Tests inject the list instead of asking the printer system; under the offscreen platform
// without an injected list there is no printer, so no test ever waits on a print service.
// With DRIMOSA_PRINT_PDF set the only printer, and the default, is the PDF writer "PDF"
// (platform/printer.h).
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace platform {

struct Printer_Names {
    std::string default_name;           // device name of the default printer
    std::vector<std::string> installed; // every installed printer, in the system's order
};

// The system's printers; nullopt when it has no default printer (none installed, or the
// printer system cannot be reached).
std::optional<Printer_Names> Installed_Printers();

// Tests: Installed_Printers answers `names` from now on (nullopt: no printer) until the
// shared state is reset.
void Inject_Printers(std::optional<Printer_Names> names);

}  // namespace platform
