/*
 * Keeps the program's settings as numbered text entries in Options and moves them between the
 * settings file, the working tables and the drafting window. Option_Load parses the file, replaces
 * unsound entries with factory values, copies the sewing and label ranges into Sewing_Texts and
 * Label_Table, then calls Option_Apply. Option_Save goes the other way: the tables overwrite their
 * entries before the file is written, so an edit made only in Options is lost there.
 * Settings_Apply works from the settings holder, not from Options, and sets the unit factor that
 * Unit_To_Cm later needs.
 */
#include "app/options.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "app/drafting_link.h"
#include "app/option_fields.h"
#include "app/settings_holder.h"
#include "core/basic/basic.h"
#include "core/basic/code_page.h"
#include "core/basic/paths.h"
#include "core/basic/shared_state.h"
#include "core/files/damaged_file.h"
#include "core/geometry/offset.h"
#include "core/model/registers.h"
#include "core/model/tables.h"

std::string Options[Option_Last + 1];
// Rows 1..20 are exchanged with Options; row 0 has no entry in the file.
std::string Sewing_Texts[Sewing_Text_Pages][2][21];
std::string Label_Table[3][21];

std::string Paper_Name;
// Centimetres per user unit, 0 until Settings_Apply has run.
float Unit_Factor;
std::string Unit_Name;
std::string Unit_Label;
float Arrow_Len;
float Decimal_Scale;
float Dash_Step1;
float Dash_Step2;
std::int16_t Opt_Flags;
float Real_Scale = Real_Scale_Default;
double Input_Raw;
double Input_Model;

namespace {

constexpr const char* Option_Path = "User\\Option";
constexpr int Sewing_First = 184;
constexpr int Label_First = 424;

void Reset_Options() {
    for (auto& entry : Options) entry.clear();
    for (auto& page : Sewing_Texts)
        for (auto& column : page)
            for (auto& text : column) text.clear();
    for (auto& column : Label_Table)
        for (auto& text : column) text.clear();
    Paper_Name.clear();
    Unit_Factor = 0;
    Unit_Name.clear();
    Unit_Label.clear();
    Arrow_Len = 0;
    Decimal_Scale = 0;
    Dash_Step1 = 0;
    Dash_Step2 = 0;
    Opt_Flags = 0;
    Real_Scale = Real_Scale_Default;
    Input_Raw = 0;
    Input_Model = 0;
}

const basic::Shared_State_Reset options_reset{&Reset_Options};

// Rows run fastest, then the two columns, then pages, so page 1, column 1, row 20 is 184 + 40 + 20
// + 19 = 263. Load and save share this mapping; changing it makes existing files read into the
// wrong rows.
int Sewing_Entry(int page, int column, int row) {
    return Sewing_First + 40 * page + 20 * column + (row - 1);
}

// Column 2, row 20 is 424 + 40 + 19 = 483, the last label entry.
int Label_Entry(int column, int row) { return Label_First + 20 * column + (row - 1); }

// Bytes of the UTF-8 character that starts with `lead`.
std::size_t Char_Bytes(unsigned char lead) {
    // Expects a lead byte, not a continuation byte: 0xE3, which starts a kana, gives 3.
    return lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
}

// The first `count` characters of a UTF-8 text.
std::string Left_Chars(const std::string& text, int count) {
    std::size_t pos = 0;
    for (int n = 0; n < count && pos < text.size(); ++n)
        pos += Char_Bytes(static_cast<unsigned char>(text[pos]));
    // A text ending in an incomplete character can carry pos past its end, hence the clamp.
    return text.substr(0, std::min(pos, text.size()));
}

// A text cut or blank-padded to exactly `count` characters (a fixed-length text).
std::string Fixed_Chars(const std::string& text, int count) {
    std::string fixed = Left_Chars(text, count);
    int chars = 0;
    for (std::size_t pos = 0; pos < fixed.size(); pos += Char_Bytes(static_cast<unsigned char>(fixed[pos])))
        ++chars;
    // Left_Chars has already limited the text to `count` characters, so the difference cannot be
    // negative: "Cm" at 4 gets two blanks.
    fixed.append(static_cast<std::size_t>(count - chars), ' ');
    return fixed;
}

// The text of a check box or number entry, for a numeric test.
bool Entry_Set(int entry) { return basic::Val_Or(Options[entry], 0) != 0; }

}  // namespace

bool Option_File_Present() {
    std::filesystem::path path = basic::Resolve_Path(Option_Path);
    std::error_code error;
    // The error_code overload makes a failed lookup count as an absent file instead of throwing.
    return path.filename() == "Option" && std::filesystem::is_regular_file(path, error);
}

// Writes straight into Options and leaves the sewing and label tables alone; Option_Load copies
// those after repair. Entries beyond the end of a short file are emptied and listed as damaged,
// while surplus lines only clear `whole`.
Option_Read Option_File_Parse(std::string_view bytes) {
    Option_Read read;
    const std::vector<std::string> lines = basic::Text_Lines(basic::From_CP932(bytes));
    read.lines = static_cast<int>(lines.size());
    read.whole = lines.size() == static_cast<std::size_t>(Option_File_Last + 1);
    for (int n = 0; n <= Option_File_Last; ++n) {
        if (n >= static_cast<int>(lines.size())) {
            read.damaged.push_back(n);
            Options[n].clear();
            continue;
        }
        // The current file's path is kept whole: cut, it would name another file, which the
        // next save would write.
        Options[n] = basic::Trim(n == Option_Current_File ? lines[n] : Left_Chars(lines[n], Option_Line_Chars));
        if (!Option_Entry_Sound(n, Options[n])) read.damaged.push_back(n);
    }
    if (!read.damaged.empty()) read.whole = false;
    return read;
}

std::string Option_File_Bytes() {
    std::string bytes;
    for (int n = 0; n <= Option_File_Last; ++n) {
        // An entry's number is its line position, so a line break inside one text would shift
        // every later entry on the next read.
        bytes += basic::To_CP932(Options[n]);
        bytes += "\r\n";
    }
    return bytes;
}

Option_Read Option_Load() {
    Option_Read read;
    if (Real_Scale == 0) Real_Scale = Real_Scale_Default;
    Str_Slots[0] = Option_File_Present() ? "Option" : "";
    if (Str_Slots[0] == "Option") {
        std::string bytes;
        // The load ends here with Options unchanged and Option_Apply not run.
        if (!basic::Read_File(Option_Path, bytes)) {
            read.whole = false;
            read.unreadable = true;
            return read;
        }
        read = Option_File_Parse(bytes);
        // A damaged file's entries that no owner could have written take their factory value, and
        // the file is kept aside before the close replaces it (Option_Save). An entry missing at
        // the end whose factory value is empty lost nothing.
        if (!read.whole) {
            const std::vector<std::string> factory = Option_Factory_Entries();
            // A file of 1000 lines lacks only entry 1000; if that entry's factory value is empty,
            // the list becomes empty and the file counts as whole again.
            std::erase_if(read.damaged, [&](int n) { return n >= read.lines && factory[static_cast<std::size_t>(n)].empty(); });
            for (const int n : read.damaged) Options[n] = factory[static_cast<std::size_t>(n)];
            // Surplus lines keep the file marked as damaged even when no entry needed repair.
            read.whole = read.damaged.empty() && read.lines <= Option_File_Last + 1;
            if (!read.whole) Damaged_File_Mark(Option_Path);
        }
        Drawing_Identity_Settings_Name(Options[Option_Current_File]);
        // Entry 2 is fixed: load and save both set it, whatever the file held.
        Options[2] = "5";
        for (int page = 0; page < Sewing_Text_Pages; ++page)
            for (int column = 0; column < 2; ++column)
                for (int row = 1; row <= 20; ++row)
                    Sewing_Texts[page][column][row] = Options[Sewing_Entry(page, column, row)];
        for (int column = 0; column < 3; ++column)
            for (int row = 1; row <= 20; ++row)
                Label_Table[column][row] = Options[Label_Entry(column, row)];
    }
    if (Drafting().Text("Text5").empty()) Drafting().Set_Text("Text5", "5");
    Option_Apply();
    return read;
}

// Meant for a read that is not whole. Unreadable is tested first because its damaged list is empty
// too and would otherwise be reported as surplus lines.
std::string Option_Damaged_Message(const Option_Read& read) {
    const std::string file = basic::Resolve_Path(Option_Path).string();
    const std::string what = read.unreadable ? "設定ファイルを読めなかったため、設定は出荷時の値で始めます。"
                             : read.damaged.empty()
                                 ? "設定ファイルの終わりに余分な行がありました。設定はすべて読み込みました。"
                                 : "設定ファイルが壊れていたため、読めなかった " + std::to_string(read.damaged.size()) +
                                       " 項目を出荷時の値に戻しました。";
    return file + "\n\n" + what + "\n元のファイルは、次に書き込むときに " + Damaged_File_Aside_Name(Option_Path) + " として残します。";
}

bool Path_Fits_Settings(const std::string& path) {
    return path.find_first_of("\r\n") == std::string::npos && basic::CP932_Holds(path);
}

void Option_Entries_From_Tables() {
    // A path the file cannot hold is stored as no current file, rather than as an altered name.
    Options[Option_Current_File] = Path_Fits_Settings(Cur_File) ? Cur_File : std::string();
    Options[2] = "5";
    for (int n = 3; n <= 9; ++n) Options[n].clear();
    for (int page = 0; page < Sewing_Text_Pages; ++page)
        for (int column = 0; column < 2; ++column)
            for (int row = 1; row <= 20; ++row)
                Options[Sewing_Entry(page, column, row)] = Sewing_Texts[page][column][row];
    for (int column = 0; column < 3; ++column)
        for (int row = 1; row <= 20; ++row)
            Options[Label_Entry(column, row)] = Label_Table[column][row];
}

bool Option_Save() {
    Option_Entries_From_Tables();
    if (!basic::Folder_Exists("User")) basic::Folder_Create("User");
    // The damaged original must be set aside before the write replaces it; if that fails, nothing
    // is written.
    if (!Damaged_File_Keep_Aside(Option_Path)) return false;
    return basic::Write_File_Atomic(Option_Path, Option_File_Bytes());
}

void Option_Apply() {
    Settings_Controls& dialog = Settings_Holder();
    dialog.cehc_01 = Check_Value(Options[31]);
    dialog.cehc_02 = Check_Value(Options[32]);
    dialog.cehc_03 = Check_Value(Options[33]);
    dialog.cehc_04 = Check_Value(Options[34]);
    Opt_Flags = Entry_Set(32) ? -1 : 0;
    // With entry 34 unset, the frame is moved far to the left, out of view.
    Drafting().Set_Left("Frm画面戻る", Entry_Set(34) ? 0.0 : -100000000.0);
}

namespace {

// Items 1..4 of layer 1: the four sides of the paper frame, two points each.
void Paper_Frame_Build() {
    // The fifth corner repeats the first, so item 4 closes the frame from (width, 0) back to (0,
    // 0).
    const float corner_x[5] = {0, 0, Frame_Width, Frame_Width, 0};
    const float corner_y[5] = {0, Frame_Height, Frame_Height, 0, 0};
    Item_Count[1] = 4;
    for (int item = 1; item <= 4; ++item) {
        Item_Npts[1][item] = 2;
        Item_X[1][item][1] = corner_x[item - 1];
        Item_Y[1][item][1] = corner_y[item - 1];
        Item_X[1][item][2] = corner_x[item];
        Item_Y[1][item][2] = corner_y[item];
    }
}

}  // namespace

void Settings_Apply() {
    const Settings_Controls& dialog = Settings_Holder();
    Paper_Name = dialog.Cmb用紙;
    Str_Slots[1] = dialog.Cmb用紙;
    Str_Slots[2] = dialog.Cmb用紙方向;

    Box_X1 = 0;
    Box_Y1 = 0;
    Box_X2 = Frame_Width;
    Box_Y2 = Frame_Height;
    Paper_Frame_Build();
    Cur_Layer = 1;
    Item_Curves_Rebuild();

    const std::string& unit = dialog.Cmb単位;
    if (unit == "m") {
        Unit_Factor = 100;
        Unit_Name = "m";
    } else if (unit == "Cm") {
        Unit_Factor = 1;
        Unit_Name = "Cm";
    } else if (unit == "mm") {
        Unit_Factor = 0.1f;
        Unit_Name = "mm";
    } else if (unit == "inc") {
        Unit_Factor = 2.54f;
        Unit_Name = "inc";
    } else {
        // Any other text ("cm" typed into the box, a damaged file) would leave the factor
        // at 0 on a first start and every length caption infinite: centimetres stand in.
        Unit_Factor = 1;
        Unit_Name = "Cm";
    }
    Unit_Label = Fixed_Chars(Unit_Name, 4);

    Arrow_Len = basic::Sng(basic::Val_Or(dialog.Cmb矢長, 0) * 1000);

    static const char* const places[] = {"0", "1", "2", "3", "4"};
    static const float scales[] = {1, 10, 100, 1000, 10000};
    // Only an exact "0" to "4" matches, "2" giving 100; other texts keep the previous scale.
    for (int n = 0; n < 5; ++n)
        if (dialog.Cmb桁 == places[n]) Decimal_Scale = scales[n];

    // Dash steps are parts of 1200 of the paper's span: a setting of 3 on a span of 120000 gives
    // 300.
    float span = dialog.Cmb用紙方向 == "横" ? Frame_Width : Frame_Height;
    Dash_Step1 = basic::Sng(span * basic::Val_Or(dialog.Cmb点線, 0) / 1200);
    Dash_Step2 = basic::Sng(span * basic::Val_Or(dialog.Cmb鎖線, 0) / 1200);
}

float Typed_Model_Length(std::string_view text) {
    // Val can raise Overflow on a huge number, which passes to the caller. With millimetres
    // chosen, "25" becomes the model length of 2.5 cm.
    Input_Raw = basic::Val(text) * Units_Per_Cm;
    Unit_To_Cm();
    return static_cast<float>(Input_Model);
}

void Unit_To_Cm() {
    // These exact comparisons work because Settings_Apply assigns the same float constants; a new
    // unit must be added in both places. With any other factor, such as the initial 0, Input_Model
    // keeps its earlier value.
    if (Unit_Factor == 100.0f)
        Input_Model = Input_Raw * 100;
    else if (Unit_Factor == 1.0f)
        Input_Model = Input_Raw;
    else if (Unit_Factor == 0.1f)
        Input_Model = Input_Raw * 0.1;
    else if (Unit_Factor == 2.54f)
        Input_Model = Input_Raw * 2.54;
}
