// The drafting-window hooks of the drawing-file procedures and their guarded calls.
#include "core/files/file_ui.h"

#include "core/model/tables.h"
#include "platform/dialogs.h"

File_UI& File_UI_Hooks() {
    // Built on the first call and handed out by reference, so a hook set through it is seen by
    // every later call.
    static File_UI hooks;
    return hooks;
}

namespace file_ui {
namespace {
// The file label while no drafting window holds one.
std::string& Held_File_Label() {
    static std::string caption;
    return caption;
}
}  // namespace

platform::CommonDialog& CommonDialog1() {
    static platform::CommonDialog held;
    // The pointer is read anew on each call, so a dialog set later takes over at once. Until then
    // callers share the one held instance, and what one leaves in it the next finds.
    auto* dialog = File_UI_Hooks().CommonDialog1;
    return dialog ? *dialog : held;
}

platform::CommonDialog& CommonDialog2() {
    static platform::CommonDialog held;
    auto* dialog = File_UI_Hooks().CommonDialog2;
    return dialog ? *dialog : held;
}

std::string File_Label() {
    auto& hook = File_UI_Hooks().File_Label;
    // Without hooks this returns what Set_File_Label last stored. The two hooks belong together:
    // with just one set, reading and writing would go to different places.
    return hook ? hook() : Held_File_Label();
}

void Set_File_Label(const std::string& caption) {
    auto& hook = File_UI_Hooks().Set_File_Label;
    if (hook)
        hook(caption);
    else
        Held_File_Label() = caption;
}

void Show_Prod_No(const std::string& text) {
    if (auto& hook = File_UI_Hooks().Show_Prod_No) hook(text);
}

void Show_Lib_Number(const std::string& text) {
    if (auto& hook = File_UI_Hooks().Show_Lib_Number) hook(text);
}

void Show_Spec_Fields() {
    auto& hook = File_UI_Hooks().Show_Spec_Fields;
    if (!hook) return;
    std::string fields[31];
    // Shifts the header entries to a zero base: fields[0] is entry 51 and fields[30] is entry 81.
    for (int i = 0; i < 31; ++i) fields[i] = File_Header[51 + i];
    hook(fields);
}

void Window_Title() {
    if (auto& hook = File_UI_Hooks().Window_Title) hook();
}

std::string Doc_Kind() {
    auto& hook = File_UI_Hooks().Doc_Kind;
    return hook ? hook() : std::string("図面");
}

std::tm Now() {
    if (auto& hook = File_UI_Hooks().Now) return hook();
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}
}  // namespace file_ui
