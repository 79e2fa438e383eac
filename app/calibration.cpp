#include "app/calibration.h"

#include <algorithm>
#include <cmath>

#include "app/drafting_link.h"
#include "app/layout_screen.h"
#include "app/layout_table.h"
#include "core/basic/basic.h"
#include "core/basic/binary_io.h"
#include "core/basic/paths.h"
#include "core/basic/shared_state.h"
#include "core/files/damaged_file.h"

Res_Cell Res_Table[Res_Last_Row + 1][Res_Last_Col + 1];
float Screen_Cal[5];
std::int16_t Res_Known;
std::int16_t Res_Shown_Row;

namespace {

constexpr const char* Calibration_Path = "temp\\Zazeru";

enum Variant_Type : std::int16_t {
    Var_Empty = 0,
    Var_Null = 1,
    Var_Integer = 2,
    Var_Long = 3,
    Var_Single = 4,
    Var_Double = 5,
    Var_Text = 8,
    Var_Boolean = 11,
    Var_Byte = 17,
};

void Reset_Calibration() {
    for (auto& row : Res_Table)
        for (auto& cell : row) cell = Res_Cell{};
    for (auto& value : Screen_Cal) value = 0;
    Res_Known = 0;
    Res_Shown_Row = 0;
}

const basic::Shared_State_Reset calibration_reset{&Reset_Calibration};

// Reads one variant; false (and an empty cell) when the bytes end or the type is unknown,
// after which nothing more can be read.
bool Read_Cell(basic::Binary_Reader& in, Res_Cell& cell) {
    cell = Res_Cell{};
    if (in.Remaining() < 2) return false;
    std::int16_t type = in.I16();
    switch (type) {
        case Var_Empty:
        case Var_Null: break;
        case Var_Integer:
        case Var_Boolean: cell.value = in.I16(); break;
        case Var_Long: cell.value = in.I32(); break;
        case Var_Single: cell.value = in.F32(); break;
        case Var_Double: cell.value = in.F64(); break;
        case Var_Byte: {
            std::string_view byte = in.Raw(1);
            cell.value = byte.empty() ? 0 : static_cast<unsigned char>(byte[0]);
            break;
        }
        case Var_Text: {
            std::uint16_t length = static_cast<std::uint16_t>(in.I16());
            cell.text = std::string(in.Raw(length));
            break;
        }
        default: return false;
    }
    if (in.Failed()) return false;
    cell.type = type;
    return true;
}

void Write_Cell(basic::Binary_Writer& out, const Res_Cell& cell) {
    out.I16(cell.type);
    switch (cell.type) {
        case Var_Integer:
        case Var_Boolean: out.I16(static_cast<std::int16_t>(cell.value)); break;
        case Var_Long: out.I32(static_cast<std::int32_t>(cell.value)); break;
        case Var_Single: out.F32(static_cast<float>(cell.value)); break;
        case Var_Double: out.F64(cell.value); break;
        case Var_Byte: out.Raw(std::string(1, static_cast<char>(cell.value))); break;
        case Var_Text:
            out.I16(static_cast<std::int16_t>(cell.text.size()));
            out.Raw(cell.text);
            break;
        default: break;
    }
}

bool Cell_Equals(const Res_Cell& cell, int value) { return cell.Numeric() && cell.value == value; }

bool Row_Is_Screen(int row) {
    return Cell_Equals(Res_Table[row][1], Screen_W) && Cell_Equals(Res_Table[row][2], Screen_H);
}

// A zoom multiplies and divides by every one of the five values: a row with a value that is
// not a positive finite number would give a view with nothing on the canvas.
bool Row_Values_Usable(int row) {
    for (int k = 0; k < 5; ++k) {
        const Res_Cell& cell = Res_Table[row][3 + k];
        const float value = static_cast<float>(cell.value);
        if (!cell.Numeric() || !std::isfinite(value) || !(value > 0)) return false;
    }
    return true;
}

// Values by aspect-ratio class (width / height x 10, integer part) 12 .. 17.
struct Ratio_Values {
    int ratio;
    float cal[5];
};
const Ratio_Values Ratio_Defaults[] = {
    {12, {0.0055f, 1.32f, 3.6f, 0.505f, 0.52f}},
    {13, {0.003f, 0.99f, 3.15f, 0.509f, 0.57f}},
    {14, {0.0043f, 1.1f, 3.1f, 0.506f, 0.532f}},
    {15, {0.0048f, 1.23f, 3.1f, 0.506f, 0.532f}},
    {16, {0.0048f, 1.23f, 3.1f, 0.506f, 0.532f}},
    {17, {0.0048f, 0.92f, 2.0f, 0.522f, 0.586f}},
};

}  // namespace

bool Res_Cell::Numeric() const {
    return type == Var_Integer || type == Var_Long || type == Var_Single || type == Var_Double ||
           type == Var_Boolean || type == Var_Byte;
}

bool Calibration_Parse(std::string_view bytes) {
    basic::Binary_Reader in(bytes);
    bool readable = true;
    for (auto& row : Res_Table)
        for (auto& cell : row) {
            if (readable) readable = Read_Cell(in, cell);
            else cell = Res_Cell{};
        }
    return readable;
}

std::string Calibration_Bytes() {
    basic::Binary_Writer out;
    for (const auto& row : Res_Table)
        for (const auto& cell : row) Write_Cell(out, cell);
    return out.Bytes();
}

int Calibration_Row_Of_Screen() {
    int found = 0;
    for (int row = 1; row <= Res_Last_Row; ++row)
        if (Row_Is_Screen(row)) found = row;
    return found;
}

namespace {

// The class of a screen's aspect ratio (width / height x 10, integer part); ratios below the
// first class take its values.
const Ratio_Values& Ratio_Class(int width, int height) {
    const int ratio = static_cast<int>(basic::Int(static_cast<double>(width) / height * 10));
    const Ratio_Values* chosen = &Ratio_Defaults[0];
    for (const auto& entry : Ratio_Defaults)
        if (ratio >= entry.ratio) chosen = &entry;
    return *chosen;
}

}  // namespace

void Calibration_Defaults() {
    if (Screen_H <= 0) return;
    const Ratio_Values& chosen = Ratio_Class(Screen_W, Screen_H);
    for (int k = 0; k < 5; ++k) Screen_Cal[k] = chosen.cal[k];
}

// A fit makes a box Frame_Right x cal[0] canvas units wide whose left edge lies
// box width / cal[1] left of canvas x 5,000 and whose top lies box height / cal[2] above
// canvas y 2,000 (Zoom_Tool). The box is 0.75 of its width high for the fit with margins and
// 1 / Win_Aspect of it for the fit to the lines: the taller of the two is placed, the other
// lies inside it as both share the point (5,000, 2,000). The box fills all but a margin of
// the free canvas and is centred in it; the wheel factors stay those of the aspect class.
void Calibration_For_Screen(int width, int height, float (&cal)[5]) {
    constexpr float Anchor_X = 5000;
    constexpr float Anchor_Y = 2000;
    constexpr float Fill = 0.96f;
    constexpr float Frame_Width_Units = 1169000;
    const Canvas_Rect free = Calibration_Free_Canvas(width, height);
    const float free_w = free.right - free.left;
    const float free_h = free.bottom - free.top;
    const float aspect = static_cast<float>(width) / height;
    const float height_factor = std::max(0.75f, 1 / aspect);
    const float box_w = Fill * std::min(free_w, free_h / height_factor);
    const float box_h = box_w * height_factor;
    const float left = free.left + (free_w - box_w) / 2;
    const float top = free.top + (free_h - box_h) / 2;
    const Ratio_Values& ratio = Ratio_Class(width, height);
    cal[0] = box_w / Frame_Width_Units;
    cal[1] = box_w / (Anchor_X - left);
    cal[2] = box_h / (Anchor_Y - top);
    cal[3] = ratio.cal[3];
    cal[4] = ratio.cal[4];
}

Canvas_Rect Calibration_Free_Canvas(int width, int height) {
    // The canvas keeps the unit of its design size: 792 units across 1,935 twips (129 px).
    constexpr float Units_Per_Pixel = 792.0f / 129.0f;
    // The view strip (83 px, over the guidance line) may show at the top; a title bar and a
    // task bar may take the bottom of a maximised window.
    constexpr float Strip_Pixels = 83;
    constexpr float Window_Chrome_Pixels = 64;
    const layout::Screen_Layout& l = height <= Small_Screen_Max_H ? layout::Small_Layout
                                                                  : layout::Large_Layout;
    const float panel_left = static_cast<float>(width - l.panel_width - l.panel_margin);
    return {0, Strip_Pixels * Units_Per_Pixel, panel_left * Units_Per_Pixel,
            (height - Window_Chrome_Pixels) * Units_Per_Pixel};
}

bool Calibration_Load() {
    if (!basic::Folder_Exists("temp")) basic::Folder_Create("temp");
    std::string bytes;
    if (!basic::File_Exists(Calibration_Path)) basic::Write_File_Atomic(Calibration_Path, "");
    if (!basic::Read_File(Calibration_Path, bytes)) bytes.clear();
    // The next save replaces the table with the rows read: a damaged one is kept aside first.
    const bool whole = Calibration_Parse(bytes) || bytes.empty();
    if (!whole) Damaged_File_Mark(Calibration_Path);

    bool matched = false;
    for (int row = 1; row <= Res_Last_Row; ++row) {
        if (!Row_Is_Screen(row) || !Row_Values_Usable(row)) continue;
        matched = true;
        Screen_Res = basic::Str(static_cast<int>(Screen_W)) + "x" +
                     basic::Trim(basic::Str(static_cast<int>(Screen_H)));
        Drafting().Set_Text("T_Kai", Screen_Res);
        Drafting().Set_Text("T_Kai", basic::Str(row) + Screen_Res);
        for (int k = 0; k < 5; ++k) {
            const Res_Cell& cell = Res_Table[row][3 + k];
            Screen_Cal[k] = cell.Numeric() ? static_cast<float>(cell.value) : 0.0f;
        }
    }
    if (!matched) Calibration_Defaults();
    return whole;
}

bool Calibration_Save() {
    int matched = -1;
    for (int row = 0; row <= Res_Last_Row && matched < 0; ++row)
        if (Row_Is_Screen(row)) matched = row;
    if (matched >= 0) Store_Screen_Row(matched);
    if (matched <= 0) {
        int free_row = 0;
        for (int row = 1; row <= Res_Last_Row && free_row == 0; ++row)
            if (Row_Is_Free(row)) free_row = row;
        Store_Screen_Row(free_row);
    }
    if (!basic::Folder_Exists("temp")) basic::Folder_Create("temp");
    if (!Damaged_File_Keep_Aside(Calibration_Path)) return false;
    return basic::Write_File_Atomic(Calibration_Path, Calibration_Bytes());
}

bool Calibration_Common_Rows_Save() {
    const std::int16_t screen_w = Screen_W;
    const std::int16_t screen_h = Screen_H;
    bool written = true;
    for (const Screen_Size& screen : Common_Screens) {
        Screen_W = static_cast<std::int16_t>(screen.width);
        Screen_H = static_cast<std::int16_t>(screen.height);
        Calibration_For_Screen(screen.width, screen.height, Screen_Cal);
        written = Calibration_Save() && written;
    }
    Screen_W = screen_w;
    Screen_H = screen_h;
    return written;
}

std::string Calibration_Damaged_Message() {
    const std::string file = basic::Resolve_Path(Calibration_Path).string();
    return file + "\n\n画面の表示調整の表が壊れていたため、読めた行だけを読み込みました（この画面の行が読めないときは、画面の縦横比による値を使います）。\n"
                  "元のファイルは、次に書き込むときに " + Damaged_File_Aside_Name(Calibration_Path) + " として残します。";
}
