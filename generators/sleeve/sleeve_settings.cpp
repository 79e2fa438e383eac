// The one-piece sleeve's settings in entries 90..124 of the settings table, its factory values
// and the presets of armholes under 10 cm (doll-size garments).
#include <array>

#include "app/options.h"
#include "core/basic/basic.h"
#include "core/model/box_number.h"
#include "core/model/registers.h"
#include "commands/measure_along.h"
#include "garment/collar_fit.h"
#include "generators/sleeve/F袖.h"
#include "app/sleeve_factory.h"
#include "generators/toolkit/toolkit_registers.h"

namespace {

// Moves the sleeve's settings between the page's boxes, the adjustment members and the settings
// table, and takes snapshots that can be put back. The methods go through the same ordered list of
// boxes, so a box's place in it fixes both its table entry and its snapshot slot. Armholes that
// count as small get sizes computed from their lengths, and these are not written to the table.
float Number(int entry) { return Stored_Value(Options[entry], World_Units_Range); }

// The boxes of entries 90..102 in order; 103 is the cuff circumference, read and written apart.
std::array<platform::ComboBox*, 13> Text_Boxes(class F袖& w) {
    // The order is the storage format: moving a box would make it read another box's saved entry,
    // and a fourteenth would run into entry 103.
    return {&w.c山高_01, &w.c_Bイセ_01, &w.c_Fイセ_01, &w.c袖丈_01, &w.c脇調整_01, &w.cケンボロ長, &w.cケンボロ巾,
            &w.cケン先, &w.cタック1, &w.cタック間, &w.c行って来い長, &w.cカフス巾, &w.cギャザー倍率};
}

}  // namespace

void F袖::Options_Restore() {
    int entry = 90;
    for (platform::ComboBox* box : Text_Boxes(*this)) box->Text(Options[entry++]);
    c袖口囲_01.Text(basic::Str(Number(103)));
    Cap_Adj_B_Low = Number(104);
    Cap_Adj_B_Up = Number(105);
    // The front pair is stored upper before lower, the reverse of the back pair; Options_Store
    // writes the same order.
    Cap_Adj_F_Up = Number(106);
    Cap_Adj_F_Low = Number(107);
    c山高_Paf.Text(Options[110]);
    c袖丈_Paf.Text(Options[111]);
    c袖口囲_paf.Text(Options[112]);
    cカフス巾_paf.Text(Options[113]);
    Puff_B_Size = Number(114);
    Puff_B_Pos = Number(115);
    Puff_M_Size = Number(116);
    Puff_Oval = Number(117);
    Puff_F_Size = Number(118);
    Puff_F_Pos = Number(119);
    // Options_Store writes this value to both 116 and 120; the one read last stays.
    Puff_M_Size = Number(120);
    Puff_Gather = Number(121);
}

void F袖::Options_Store() {
    // With a small armhole the boxes hold computed doll sizes, and saving them would replace the
    // user's normal settings.
    if (Small_Armhole()) return;
    int entry = 90;
    for (platform::ComboBox* box : Text_Boxes(*this)) Options[entry++] = box->Text();
    Options[103] = c袖口囲_01.Text();
    const float numbers[] = {Cap_Adj_B_Low, Cap_Adj_B_Up, Cap_Adj_F_Up, Cap_Adj_F_Low};
    for (int k = 0; k < 4; ++k) Options[104 + k] = basic::Str(numbers[k]);
    Options[108] = Options[109] = "";
    Options[110] = c山高_Paf.Text();
    Options[111] = c袖丈_Paf.Text();
    Options[112] = c袖口囲_paf.Text();
    Options[113] = cカフス巾_paf.Text();
    const float puff[] = {Puff_B_Size, Puff_B_Pos, Puff_M_Size, Puff_Oval, Puff_F_Size, Puff_F_Pos, Puff_M_Size, Puff_Gather};
    for (int k = 0; k < 8; ++k) Options[114 + k] = basic::Str(puff[k]);
    // Blanking these, like 108 and 109, leaves no old text in the sleeve's range of entries.
    Options[122] = Options[123] = Options[124] = "";
}

void F袖::初期化() {
    int entry = 90;
    for (platform::ComboBox* box : Text_Boxes(*this)) box->Text(Sleeve_Factory_Text(entry++));
    c袖口囲_01.Text(Sleeve_Factory_Text(103));
    Cap_Adj_B_Low = Cap_Adj_B_Up = Cap_Adj_F_Low = Cap_Adj_F_Up = 0;
    // Runs last so that its sizes replace the factory values when the armhole is small.
    人形対策();
}

void F袖::人形対策() {
    if (!Small_Armhole()) return;
    const double bah = static_cast<double>(Gen_Len1) / Units_Per_Cm;
    const double fah = static_cast<double>(Gen_Len2) / Units_Per_Cm;
    Cap_Adj_B_Low = Cap_Adj_B_Up = Cap_Adj_F_Low = Cap_Adj_F_Up = 0;
    c_Bイセ_01.Text("0");
    c_Fイセ_01.Text("0");
    // The height is cut down to whole centimetres: 8 cm gives 3.2 and so 3, and the length below
    // gives 18.72 and so 18.
    c山高_01.Text(basic::Str(basic::Int(bah * 0.4)));
    c袖丈_01.Text(basic::Str(basic::Int(bah * 2.34)));
    c脇調整_01.Text(basic::Str(basic::Int(bah * 0.035 * 10) / 10));
    c袖口囲_01.Text(basic::Str(basic::Int((fah + bah) * 0.8 * 10) / 10));
}

F袖::Sleeve_Values F袖::Sleeve_Now() {
    Sleeve_Values v{true, {}, Cap_Adj_B_Low, Cap_Adj_B_Up, Cap_Adj_F_Low, Cap_Adj_F_Up,
                    {Gusset_Width_Adj, Gusset_F2_Adj, Gusset_F3_Adj, Gusset_B2_Adj, Gusset_B3_Adj}, Gusset_F4_Adj,
                    Gusset_B4_Adj};
    int k = 0;
    for (platform::ComboBox* box : Text_Boxes(*this)) v.texts[k++] = box->Text();
    // After the loop k is 13, the slot behind the boxes, and Put_Sleeve reads the cuff
    // circumference from there.
    v.texts[k] = c袖口囲_01.Text();
    return v;
}

void F袖::Put_Sleeve(const Sleeve_Values& v) {
    int k = 0;
    for (platform::ComboBox* box : Text_Boxes(*this)) box->Text(v.texts[k++]);
    c袖口囲_01.Text(v.texts[k]);
    Cap_Adj_B_Low = v.b_low, Cap_Adj_B_Up = v.b_up, Cap_Adj_F_Low = v.f_low, Cap_Adj_F_Up = v.f_up;
    // The array positions follow the order in which Sleeve_Now packs them: width, F2, F3, B2, B3.
    Gusset_Width_Adj = v.gusset[0], Gusset_F2_Adj = v.gusset[1], Gusset_F3_Adj = v.gusset[2];
    Gusset_B2_Adj = v.gusset[3], Gusset_B3_Adj = v.gusset[4];
    Gusset_F4_Adj = v.gusset_f4, Gusset_B4_Adj = v.gusset_b4;
}
