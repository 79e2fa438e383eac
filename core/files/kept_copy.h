// Every copy the program keeps for the user (the dated copies, the history, the old versions of
// overwritten files, the damaged files kept aside) is written by Keep_Copy. A copy never
// replaces a file: a second copy within the same minute, or of a file kept aside before, takes a
// name of its own. A copy that cannot be written is told to the user, through the teller the
// program installs, before anything the copy was to protect is replaced; the caller replaces it
// only when Keep_Copy says so.
#pragma once

#include <string>
#include <string_view>

// The roads by which the program keeps a copy for the user.
enum class Copy_Road {
    Dated,              // the toolbar's 日時で保管: "User\日時で保管\<date>：<label>.tca"
    Dated_Named,        // the save button of the file browser: the folder and the name it shows
    History,            // the rotating history, whose newest copy is "User\履歴\200.tca"
    Overwrite_History,  // the old version of a file a save replaces: "User\上書き履歴\<date> ： <name>.tca"
    Damaged_Aside,      // a program data file that read damaged: "<file>.damaged" before it is rewritten
};

struct Copy_Road_Row {
    Copy_Road road;
    const char* name;
    // A copy the program makes on its own rather than at the user's command: its failure is told
    // once, and again only after a copy of that road and name was kept in between.
    bool on_its_own;
    // Its copies have one fixed name (the history's newest): when that name is taken, the copy
    // fails rather than take another.
    bool fixed_name;
};

// The roads, one row each: what every road's test is made from.
inline constexpr Copy_Road_Row Copy_Roads[] = {
    {Copy_Road::Dated, "日時で保管", false, false},
    {Copy_Road::Dated_Named, "日時で保管（一覧の保存）", false, false},
    {Copy_Road::History, "履歴", true, true},
    {Copy_Road::Overwrite_History, "上書き履歴", false, false},
    {Copy_Road::Damaged_Aside, "壊れたファイルの退避", true, false},
};

const Copy_Road_Row& Copy_Road_Of(Copy_Road road);

// A copy that could not be kept, as the teller hears it.
struct Copy_Failure {
    Copy_Road road;
    std::string copy;       // the full path the copy was to take
    std::string protects;   // the full path of the file it was to keep before that is replaced ("" for none)
};
// Tells the user of a copy that could not be kept; returns whether what the copy protects may be
// replaced all the same (the user's answer where the road asks; false where it does not).
using Copy_Teller = bool (*)(const Copy_Failure& failure);
// Installs the teller (the program does at its start). Without one a failure is not told and
// nothing it protects is replaced.
void Kept_Copy_Teller(Copy_Teller teller);

// What Keep_Copy did.
struct Kept_Copy {
    std::string path;   // the full path of the copy written; empty when it could not be
    bool go_on;         // true: the copy was kept, or the user chose to go on without it
};

// Writes `bytes` as a copy named `stem` + `suffix` in the existing `folder` (program paths). When that name is taken, the copy is named `stem` (n) `suffix` with the first n
// from 2 that is free (a road with a fixed name fails instead). `protects` is the file the copy
// keeps before a caller replaces it (or ""). A failure is told before Keep_Copy returns.
Kept_Copy Keep_Copy(Copy_Road road, std::string_view folder, std::string_view stem, std::string_view suffix,
                    std::string_view bytes, std::string_view protects = {});
// The same for a copy of the file `from` (a program path); a file that cannot be read is a copy
// that cannot be kept.
Kept_Copy Keep_Copy_Of_File(Copy_Road road, std::string_view from, std::string_view folder, std::string_view stem,
                            std::string_view suffix);

// The full path the next copy named `stem` + `suffix` in `folder` takes, as Keep_Copy names it.
std::string Kept_Copy_Name(std::string_view folder, std::string_view stem, std::string_view suffix);
