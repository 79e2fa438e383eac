// The snapshot files of the finishing window (temp\<n>.und): reading one back into the window's
// tables, and rotating the numbered files.
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/basic/basic.h"
#include "core/basic/paths.h"
#include "core/model/tables.h"
#include "finishing/finish_data.h"
#include "garment/sub_line_table.h"

namespace {

constexpr int Text_Count = 15;
constexpr std::size_t Text_Width = 10;
constexpr int Undo_Files = 121;

// Little-endian 16-bit integers and 32-bit floats, in file order; every read checks the end.
class Reader {
public:
    explicit Reader(std::ifstream& in) : in_(in) {}
    bool Int(std::int16_t& v) {
        unsigned char b[2];
        if (!in_.read(reinterpret_cast<char*>(b), 2)) return false;
        v = static_cast<std::int16_t>(b[0] | (b[1] << 8));
        return true;
    }
    // Every single of a snapshot is a coordinate or an increment: one that is not a finite
    // number only comes from a damaged file and ends the reading, the table keeping its value
    // (a drawing that took it in could not be opened again).
    bool Single(float& v) {
        unsigned char b[4];
        if (!in_.read(reinterpret_cast<char*>(b), 4)) return false;
        const std::uint32_t bits = b[0] | (b[1] << 8) | (b[2] << 16) | (static_cast<std::uint32_t>(b[3]) << 24);
        float read;
        std::memcpy(&read, &bits, 4);
        if (!std::isfinite(read)) return false;
        v = read;
        return true;
    }
    bool Text(std::string& v) {
        std::string raw(Text_Width, ' ');
        if (!in_.read(raw.data(), Text_Width)) return false;
        v = basic::From_CP932(raw);
        return true;
    }

private:
    std::ifstream& in_;
};

bool In(int value, int low, int high) { return value >= low && value <= high; }

}  // namespace

bool Finish_Data::Undo_File_Read(const std::string& path, std::array<std::string, 15>& texts) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    Reader r(in);
    for (int i = 0; i < Text_Count; ++i)
        if (!r.Text(texts[i])) return false;
    std::int16_t lines = 0;
    if (!r.Int(Size_First) || !r.Int(Size_Last) || !r.Int(lines)) return false;
    // Counts the tables cannot hold end the reading where they stand.
    if (!In(Size_First, 0, Size_Slots - 1) || !In(Size_Last, 0, Size_Slots - 1) || !In(lines, 0, GR_Line_Capacity))
        return false;
    const int layer = Layer_Count;
    std::int16_t items = 0;
    if (!r.Int(items) || !In(items, 0, Item_Capacity)) return false;
    Item_Count[layer] = items;
    for (int i = 1; i <= items; ++i) {
        std::int16_t n = 0;
        if (!r.Int(n) || !In(n, 0, Point_Capacity)) return false;
        Item_Npts[layer][i] = n;
        for (int p = 1; p <= n; ++p)
            if (!r.Single(Item_X[layer][i][p]) || !r.Single(Item_Y[layer][i][p])) return false;
        for (int a = 0; a < 4; ++a)
            if (!r.Int(Item_Attr[layer][i][a])) return false;
    }
    for (int s = Size_First; s <= Size_Last; ++s)
        for (int k = 1; k <= lines; ++k) {
            if (!r.Int(Sub_Npts[k]) || !In(Sub_Npts[k], 0, GR_Point_Capacity)) return false;
            for (int p = 1; p <= Sub_Npts[k]; ++p)
                if (!r.Single(GR_X[s][k][p]) || !r.Single(GR_Y[s][k][p])) return false;
        }
    for (int k = 1; k <= lines; ++k) {
        for (int p = 1; p <= Sub_Npts[k]; ++p)
            if (!r.Single(Sub_X[k][p]) || !r.Single(Sub_Y[k][p])) return false;
        for (int a = 0; a < 7; ++a)
            if (!r.Int(Sub_Attr[k][a])) return false;
    }
    for (int p = 0; p <= GR_Count_Capacity; ++p)
        for (int d = 0; d < 5; ++d)
            for (int s = 0; s < Size_Slots; ++s)
                if (!r.Single(GR_Inc[p][d][s])) return false;
    if (!r.Int(Slash_Count) || !In(Slash_Count, 0, Slash_Capacity)) return false;
    for (int i = 0; i <= Slash_Count; ++i)
        for (int k = 0; k < Slash_Slots; ++k)
            if (!r.Single(Slash_X[i][k]) || !r.Single(Slash_Y[i][k])) return false;
    std::int16_t graded_lines = 0;
    if (!r.Int(graded_lines) || !In(graded_lines, 0, GR_Line_Capacity)) return false;
    for (int s = 0; s <= 9; ++s)
        for (int k = 1; k <= graded_lines; ++k) {
            if (!r.Int(Sub_Npts[k]) || !In(Sub_Npts[k], 0, GR_Point_Capacity)) return false;
            for (int p = 1; p <= Sub_Npts[k]; ++p)
                if (!r.Single(GR_X0[s][k][p]) || !r.Single(GR_Y0[s][k][p])) return false;
        }
    return true;
}

void Finish_Undo_Rotate() {
    const std::filesystem::path folder = basic::App_Dir() / "temp";
    std::error_code error;
    std::filesystem::remove(folder / "0.und", error);
    for (int n = 1; n <= Undo_Files; ++n) {
        std::filesystem::rename(folder / (std::to_string(n) + ".und"), folder / (std::to_string(n - 1) + ".und"), error);
        if (error) return;
    }
}
