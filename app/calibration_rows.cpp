// The rows of the calibration table as the calibration panel stores, deletes and shows them.
#include "app/calibration.h"

#include "app/layout_screen.h"
#include "core/basic/basic.h"

namespace {

void Free_Row(int row) {
    for (Res_Cell& cell : Res_Table[row]) cell = Res_Cell{};
}

// An empty or text cell counts as 0, so the browse text shows a number for it.
double Cell_Number(const Res_Cell& cell) { return cell.Numeric() ? cell.value : 0; }

constexpr std::int16_t Integer_Cell = 2;
constexpr std::int16_t Single_Cell = 4;

}  // namespace

bool Row_Is_Free(int row) {
    const Res_Cell& width = Res_Table[row][1];
    // A width cell that is neither empty nor numeric counts as taken, so the row is not free.
    return width.Empty() || (width.Numeric() && width.value == 0);
}

// The row is not range-checked, so callers must pass 0..100. Columns 0 and 8..10 keep what they
// held.
void Store_Screen_Row(int row) {
    Res_Table[row][1] = Res_Cell{Integer_Cell, static_cast<double>(Screen_W), {}};
    Res_Table[row][2] = Res_Cell{Integer_Cell, static_cast<double>(Screen_H), {}};
    for (int k = 0; k < 5; ++k) Res_Table[row][3 + k] = Res_Cell{Single_Cell, Screen_Cal[k], {}};
}

void Calibration_Delete(int row) {
    if (row < 0 || row > Res_Last_Row) return;
    // Copying upward reads each row before it is overwritten: deleting row 98 moves 99 to 98 and
    // 100 to 99, then frees row 100. For row 100 the loop does nothing.
    if (row > 0)
        for (int r = row; r < Res_Last_Row; ++r)
            for (int c = 0; c <= Res_Last_Col; ++c) Res_Table[r][c] = Res_Table[r + 1][c];
    Free_Row(row == 0 ? 0 : Res_Last_Row);
}

std::string Calibration_Row_Text(int row) {
    const double width = Cell_Number(Res_Table[row][1]);
    const double height = Cell_Number(Res_Table[row][2]);
    return basic::Str(row) + basic::Str(width) + "x" + basic::Trim(basic::Str(height));
}

std::string Aspect_Ratio_Text(double width, double height) {
    const double ratio = height > 0 ? width / height : 0.0;
    // Int cuts the ratio to three decimals instead of rounding: 1920 x 1080 gives 1777.7..., then
    // 1777, shown as 1.777.
    return "1：" + basic::CStr(basic::Int(ratio * 1000) / 1000);
}

std::string Calibration_Figures_Text() {
    return "  Big =" + basic::CStr(Screen_Cal[0]) + "     Zoom_x =" + basic::CStr(Screen_Cal[1]) +
           "  /  Zoom_y =" + basic::CStr(Screen_Cal[2]) + "    ホイールx = " + basic::CStr(Screen_Cal[3]) +
           " :  ホイールy =" + basic::CStr(Screen_Cal[4]);
}
