#include "app/calibration.h"

#include "app/drafting_link.h"
#include "app/layout_screen.h"
#include "core/basic/basic.h"
#include "core/basic/binary_io.h"
#include "core/basic/paths.h"
#include "core/basic/shared_state.h"

Res_Cell Res_Table[Res_Last_Row + 1][Res_Last_Col + 1];
float Screen_Cal[5];
std::int16_t Res_Known;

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

void Calibration_Parse(std::string_view bytes) {
    basic::Binary_Reader in(bytes);
    bool readable = true;
    for (auto& row : Res_Table)
        for (auto& cell : row) {
            if (readable) readable = Read_Cell(in, cell);
            else cell = Res_Cell{};
        }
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

void Calibration_Defaults() {
    if (Screen_H <= 0) return;
    const int ratio = static_cast<int>(basic::Int(static_cast<double>(Screen_W) / Screen_H * 10));
    const Ratio_Values* chosen = &Ratio_Defaults[0];
    for (const auto& entry : Ratio_Defaults)
        if (ratio >= entry.ratio) chosen = &entry;
    for (int k = 0; k < 5; ++k) Screen_Cal[k] = chosen->cal[k];
}

void Calibration_Load() {
    if (!basic::Folder_Exists("temp")) basic::Folder_Create("temp");
    std::string bytes;
    if (!basic::File_Exists(Calibration_Path)) basic::Write_File_Atomic(Calibration_Path, "");
    if (!basic::Read_File(Calibration_Path, bytes)) bytes.clear();
    Calibration_Parse(bytes);

    bool matched = false;
    for (int row = 1; row <= Res_Last_Row; ++row) {
        if (!Row_Is_Screen(row)) continue;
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
}

bool Calibration_Save() {
    int row = Calibration_Row_Of_Screen();
    if (row == 0) {
        for (int free = 1; free <= Res_Last_Row && row == 0; ++free) {
            const Res_Cell& width = Res_Table[free][1];
            if (width.Empty() || (width.Numeric() && width.value == 0)) row = free;
        }
    }
    Res_Table[row][1] = Res_Cell{Var_Integer, static_cast<double>(Screen_W), {}};
    Res_Table[row][2] = Res_Cell{Var_Integer, static_cast<double>(Screen_H), {}};
    for (int k = 0; k < 5; ++k) Res_Table[row][3 + k] = Res_Cell{Var_Single, Screen_Cal[k], {}};
    if (!basic::Folder_Exists("temp")) basic::Folder_Create("temp");
    return basic::Write_File_Atomic(Calibration_Path, Calibration_Bytes());
}
