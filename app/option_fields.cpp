// The kinds of the settings entries and the factory settings.
#include "app/option_fields.h"

#include <algorithm>
#include <optional>

#include "app/options.h"
#include "app/settings_holder.h"
#include "app/sewing_texts.h"
#include "app/sleeve_factory.h"
#include "core/files/line_record.h"
#include "core/model/tables.h"
#include "output/plot_settings.h"
#include "output/print_frame.h"

namespace {

enum class Kind {
    Text,     // any text
    Check,    // a check box value 0..2, stored as a whole number
    Number,   // a number a Single holds
    Places,   // the settings dialog's decimal places, 0..4
};

// The entries that hold numbers, by their owners (the settings dialog, the print panel and its
// insets, the sleeve windows, the serial plotter); every other entry holds text.
struct Field {
    int first, last;
    Kind kind;
};
constexpr Field Fields[] = {
    {13, 13, Kind::Places},    {14, 17, Kind::Number},    {31, 34, Kind::Check},   {40, 41, Kind::Number},
    {42, 46, Kind::Check},     {58, 89, Kind::Number},    {103, 107, Kind::Number}, {114, 121, Kind::Number},
    {133, 134, Kind::Number},  {153, 160, Kind::Number},  {173, 178, Kind::Check},
    {plot_window::Entry_Ticks, plot_window::Entry_Boxes - 1, Kind::Check},
};

Kind Kind_Of(int entry) {
    for (const Field& f : Fields)
        if (entry >= f.first && entry <= f.last) return f.kind;
    return Kind::Text;
}

}  // namespace

bool Option_Entry_Sound(int entry, std::string_view text) {
    if (!Name_Is_Text(text)) return false;
    if (text.empty()) return true;
    switch (Kind_Of(entry)) {
    case Kind::Text: return true;
    case Kind::Number: return Single_Field(text).has_value();
    case Kind::Check: {
        const auto value = Integer_Field(text);
        return value && *value >= 0 && *value <= 2;
    }
    case Kind::Places: {
        const auto value = Integer_Field(text);
        return value && *value >= 0 && *value <= 4;
    }
    }
    return false;
}

void Option_Factory_Fill() {
    Settings_Holder_Store();
    Factory_Sewing_Texts();
    Print_Options_Factory();
    Sleeve_Factory_Options(Options);
    Plotter_Factory_Options();
    Two_Piece_Factory_Options(Options);
}

std::vector<std::string> Option_Factory_Entries() {
    // The factory routines work on the program's tables: they run on them, and the tables are put
    // back as they were.
    const std::vector<std::string> options(std::begin(Options), std::end(Options));
    std::vector<std::string> sewing, labels;
    for (const auto& page : Sewing_Texts)
        for (const auto& column : page) sewing.insert(sewing.end(), std::begin(column), std::end(column));
    for (const auto& column : Label_Table) labels.insert(labels.end(), std::begin(column), std::end(column));
    const Mark_Offset_Set mark1 = Mark1, mark2 = Mark2;
    const std::optional<Settings_Controls> holder =
        Settings_Holder_Loaded() ? std::optional<Settings_Controls>(Settings_Holder()) : std::nullopt;

    for (auto& entry : Options) entry.clear();
    for (auto& column : Label_Table)
        for (auto& text : column) text.clear();
    Settings_Holder_Unload();
    Option_Factory_Fill();
    Option_Entries_From_Tables();
    // The factory's settings name no drawing.
    Options[Option_Current_File].clear();
    std::vector<std::string> factory(Options, Options + Option_File_Last + 1);

    std::copy(options.begin(), options.end(), Options);
    auto next = sewing.begin();
    for (auto& page : Sewing_Texts)
        for (auto& column : page)
            for (auto& text : column) text = *next++;
    next = labels.begin();
    for (auto& column : Label_Table)
        for (auto& text : column) text = *next++;
    Mark1 = mark1;
    Mark2 = mark2;
    Settings_Holder_Unload();
    if (holder) Settings_Holder() = *holder;
    return factory;
}
