/*
 * Lays out and fills the automatic collar window from fixed tables whose rows point at members of
 * Eri, so one loop can move, fill or show many controls. Eri_Load_Design gives the boxes their
 * opening texts and colours, and the two-piece boxes their lists. 衿1_Set then places collar 1,
 * looks up the size class of the neck measure and refills the collar-1 lists, before it writes
 * that class's preset widths over the texts. Switching the two-piece collar between its forms
 * parks one set of boxes and puts the other in the same places, over a background that
 * Draw_Pictures must have stored already.
 */
#include "generators/shirtcollar/Eri_table.h"

#include <cmath>
#include <span>

#include "core/basic/basic.h"
#include "generators/shirtcollar/Eri.h"

namespace {

// The class kept when the neck measure is above the largest limit, 50. With preset false, 衿1_Set
// leaves the box texts alone and the empty strings are not read.
constexpr Eri_Size_Class Adult = {1e30f, "成人", false, "", "", "", 0};
// From the largest limit down: each limit the neck measure does not exceed replaces the class.
constexpr Eri_Size_Class Classes[] = {
    {50, "男子4L", false, "", "", "", 0},         {47, "男子3L", false, "", "", "", 0},
    {45, "男子2L", false, "", "", "", 0},         {43, "男子L", false, "", "", "", 0},
    {41, "男子M", false, "", "", "", 0},          {39, "婦人L", false, "", "", "", 0},
    {38, "婦人M", false, "", "", "", 0},          {37, "婦人S", false, "", "", "", 0},
    {36, "子供130", true, "6.5", "6.8", "0.8", -0.5f}, {35, "子供120", true, "5.7", "6.5", "0.7", -0.1f},
    {34, "子供110", true, "5.6", "6.3", "0.6", -0.2f}, {33, "子供100", true, "5.5", "6.0", "0.5", -0.2f},
    {32, "子供90", true, "5.4", "5.8", "0.5", -0.2f},  {28, "人形_L", true, "3.0", "3.2", "0.5", -0.1f},
    {26, "人形_M", true, "2.0", "2.2", "0.5", -0.1f},  {20, "人形_S", true, "1.5", "2.0", "0.35", 0.1f},
};

// Equal to the limit of 人形_L, so the three doll classes and the doll lists begin at the same
// measure. Change both together.
constexpr float Doll_Limit = 28;  // neck measures up to this take the doll lists

// No height here: Eri_Load_Design sets it for the collar-1 boxes, and placing them moves and
// widens only.
struct Box_Place {
    platform::ComboBox Eri::*box;
    float left, top, width;
};
// Collar-1 boxes (twips in Frm_衿_01; the tops include the frame's 500-twip offset).
constexpr Box_Place Collar1_Boxes[] = {
    {&Eri::c1_BC巾, 300, 3040, 855},
    {&Eri::c1_開き巾, 300, 3570, 855},
    {&Eri::c1_羽巾, 4560, 3260, 855},
    {&Eri::c1_付け根角度, 4540, 4130, 735},
};
constexpr float Box_Height = 300;
constexpr float Box_Font = 9;

struct Label_Place {
    platform::Label Eri::*label;
    float left, top, width, height;
};
constexpr Label_Place Collar1_Labels[] = {
    {&Eri::Lbl_01_切り開き量, 2400, 6450, 900, 255},
    {&Eri::Lbl_01_切り開き角, 3400, 6450, 800, 255},
    {&Eri::Lbl_首囲, 1980, 930, 800, 255},
    {&Eri::Lbl_Job, 3180, 930, 975, 255},
};

using Img = platform::Image Eri::*;
// A pair (up, down) or a cross (up, left, down, right) of arrows about (x, y).
struct Arrow_Group {
    // Left and right are both null for a pair. Place_Group tests left alone, so a row must give
    // both or neither.
    Img up, down, left, right;
    float x, y;
};
// 13 pixels at 15 twips each, the size of the face Arrow_Face_Of picks for the Img01_ names. The
// images stretch, so another size here would distort the picture.
constexpr float C1_Arrow = 195;
constexpr Arrow_Group Collar1_Arrows[] = {
    {&Eri::Img01_衿付け根角度Up, &Eri::Img01_衿付け根角度Down, nullptr, nullptr, 5350, 4050},
    {&Eri::Img01_垂線1調整Up, &Eri::Img01_垂線1調整Down, &Eri::Img01_垂線1調整Left, &Eri::Img01_垂線1調整Right, 3360, 1900},
    {&Eri::Img01_垂線2調整Up, &Eri::Img01_垂線2調整Down, &Eri::Img01_垂線2調整Left, &Eri::Img01_垂線2調整Right, 2360, 1900},
    {&Eri::Img01_垂線3調整Up, &Eri::Img01_垂線3調整Down, nullptr, nullptr, 1790, 2000},
    {&Eri::Img01_角丸めUp, &Eri::Img01_角丸めDown, nullptr, nullptr, 2480, 4220},
    {&Eri::Img01_羽下3調整Up, &Eri::Img01_羽下3調整Down, &Eri::Img01_羽下3調整Left, &Eri::Img01_羽下3調整Right, 2040, 4220},
    {&Eri::Img01_羽下2調整Up, &Eri::Img01_羽下2調整Down, &Eri::Img01_羽下2調整Left, &Eri::Img01_羽下2調整Right, 2850, 4220},
    {&Eri::Img01_羽下1調整Up, &Eri::Img01_羽下1調整Down, &Eri::Img01_羽下1調整Left, &Eri::Img01_羽下1調整Right, 3380, 4220},
};

// 17 x 13 pixels, matching the faces drawn for the two-piece pairs.
constexpr float Two_Arrow_W = 255, Two_Arrow_H = 195;
struct Pair_Place {
    Img up, down;
    float x, y;
};
constexpr Pair_Place Two_Piece_Pairs[] = {
    {&Eri::Img_垂線1調整Up, &Eri::Img_垂線1調整Down, 3320, 1550},
    {&Eri::Img_垂線2調整Up, &Eri::Img_垂線2調整Down, 2310, 1550},
    {&Eri::Img_垂線3調整Up, &Eri::Img_垂線3調整Down, 1750, 1550},
    {&Eri::Img_衿先角度Up, &Eri::Img_衿先角度Down, 5290, 1870},
    {&Eri::Img_衿付け根角度Up, &Eri::Img_衿付け根角度Down, 5290, 3575},
    {&Eri::Img_羽下1調整Up, &Eri::Img_羽下1調整Down, 3340, 3650},
};
// The stand's pairs, shown with the stand only.
constexpr Pair_Place Stand_Pairs[] = {
    {&Eri::Img_台衿上カーブ調整Up, &Eri::Img_台衿上カーブ調整Down, 1960, 6600},
    {&Eri::Img_カーブ始点Up, &Eri::Img_カーブ始点Down, 4500, 7670},
    {&Eri::Img_台衿先端Up, &Eri::Img_台衿先端Down, 4500, 8530},
};
// Here (x, y) is the corner of the empty middle square, not of the up arrow as in the collar-1
// table. These crosses are also shown with the stand only.
constexpr Arrow_Group Two_Piece_Crosses[] = {
    {&Eri::Img_衿付け根Up, &Eri::Img_衿付け根Down, &Eri::Img_衿付け根Left, &Eri::Img_衿付け根Right, 2985, 6375},
    {&Eri::Img_持ち出し角Up, &Eri::Img_持ち出し角Down, &Eri::Img_持ち出し角Left, &Eri::Img_持ち出し角Right, 4365, 6695},
};

// The two-piece boxes at load: font, left, top, width (twips in Frm_衿_02); the boxes of the
// collar without stand scale by the screen and wait out of sight.
struct Load_Place {
    platform::ComboBox Eri::*box;
    float left, top, width;
    bool scaled;
};
// Eri_Show_Two_Piece_Boxes also reads the unscaled rows, as the places both forms of the collar
// share. A box named there as with_stand needs a row here, or the lookup ends on a null pointer.
constexpr Load_Place Two_Piece_Boxes[] = {
    {&Eri::cハマ上衿BC巾, Eri_Parked, 6560, 735, true},  {&Eri::cハマ上衿開き巾, Eri_Parked, 7170, 735, true},
    {&Eri::cハマ衿先角度, Eri_Parked, 5180, 735, true},  {&Eri::cハマ付け根角度, Eri_Parked, 7040, 735, true},
    {&Eri::c上衿BC巾, 360, 2540, 855, false},            {&Eri::c上衿開き巾, 360, 3070, 855, false},
    {&Eri::c台衿BC巾, 480, 4480, 735, false},            {&Eri::c上衿前巾, 4560, 2760, 735, false},
    {&Eri::c衿先角度, 4540, 1950, 735, false},           {&Eri::c付け根角度, 4540, 3630, 735, false},
};

// Lists of the two-piece boxes in their filling order, design texts and text colours.
struct Box_List {
    platform::ComboBox Eri::*box;
    int from, to;        // tenths (cm) or whole degrees
    bool degrees;
    bool shortest;       // entries in their shortest form ("1", "1.1")
    const char* text;    // design text
    long colour;
};
// Row order matters: Eri_Load_Design recognises cハマ上衿開き巾 by its index, 7. Inserting or moving a
// row above it would give the extra "0" entry to another box.
constexpr Box_List Two_Piece_Lists[] = {
    {&Eri::c上衿BC巾, 35, 60, false, false, "4", platform::vbWhite},
    {&Eri::c上衿開き巾, 1, 120, false, false, "2", platform::vbCyan},
    {&Eri::c台衿BC巾, 10, 60, false, true, "3", platform::vbYellow},
    {&Eri::c上衿前巾, 60, 100, false, false, "7.0", platform::vbCyan},
    {&Eri::c衿先角度, 50, 90, true, false, "60", platform::vbWhite},
    {&Eri::c付け根角度, 80, 110, true, false, "90", platform::vbYellow},
    {&Eri::cハマ上衿BC巾, 60, 80, false, false, "6", platform::vbYellow},
    {&Eri::cハマ上衿開き巾, 5, 75, false, false, "2", platform::vbWhite},
    {&Eri::cハマ衿先角度, 60, 90, true, false, "90", platform::vbWhite},
    {&Eri::cハマ付け根角度, 80, 110, true, false, "90", platform::vbCyan},
};
constexpr long Menu_Bar_Colour = 0xC8D0D4;  // the system's menu-bar grey

struct Collar1_Design {
    platform::ComboBox Eri::*box;
    const char* text;
    long colour;
};
// A size class with a preset replaces the first three texts in 衿1_Set; the angle has no class
// value and keeps its 95.
constexpr Collar1_Design Collar1_Texts[] = {
    {&Eri::c1_BC巾, "7", Menu_Bar_Colour},
    {&Eri::c1_羽巾, "7.5", platform::vbWhite},
    {&Eri::c1_開き巾, "2", platform::vbWhite},
    {&Eri::c1_付け根角度, "95", platform::vbWhite},
};

// Images that the activation leaves where the load put them (twips in Frm_衿_02).
struct Image_Place {
    Img image;
    float left, top, width, height;
};
constexpr Image_Place Load_Images[] = {
    {&Eri::Img_羽下2調整Up, 2600, 3650, 255, 195},   {&Eri::Img_羽下2調整Down, 2600, 3845, 255, 195},
    {&Eri::Img02_羽下3調整Up, 1900, 3650, 255, 195}, {&Eri::Img02_羽下3調整Down, 1900, 3845, 255, 195},
    {&Eri::Img_衿先選択, 3900, 1550, 600, 300},       {&Eri::Img_台衿の角丸, 4680, 4440, 750, 300},
};

// Packs the arrows without gaps, with (x, y) as the top left corner of the up arrow. The left and
// right arrows share the second row.
void Place_Group(class Eri& w, const Arrow_Group& g, float size) {
    if (g.left == nullptr) {
        (w.*g.up).Move(g.x, g.y, size, size);
        (w.*g.down).Move(g.x, g.y + size, size, size);
        return;
    }
    // Half an arrow each way centres the middle row under the up arrow. For x 3360, y 1900 and
    // size 195, left starts at 3262.5 and right at 3457.5, both at y 2095, and down is at y 2290.
    const float half = size / 2;
    (w.*g.up).Move(g.x, g.y, size, size);
    (w.*g.left).Move(g.x - half, g.y + size, size, size);
    (w.*g.down).Move(g.x, g.y + 2 * size, size, size);
    (w.*g.right).Move(g.x + half, g.y + size, size, size);
}

}  // namespace

// The reference is to a constant table row, so callers may keep it. Limits are inclusive: exactly
// 36 is 子供130 with its preset, while 36.5 is 婦人S without one.
const Eri_Size_Class& Eri_Size_Class_Of(float neck_cm) {
    const Eri_Size_Class* found = &Adult;
    // There is no early exit: the last match wins, and with limits falling down the table that is
    // the smallest one that fits. For 40 the rows 50 to 41 match in turn and 男子M remains. A row
    // out of order would give the wrong class.
    for (const Eri_Size_Class& c : Classes)
        if (neck_cm <= c.upto) found = &c;
    return *found;
}

// Puts back the zero that CStr leaves off before the decimal point: ".5" becomes "0.5" and "-.5"
// becomes "-0.5".
std::string Eri_Number(float value) {
    std::string text = basic::CStr(value);
    if (text.starts_with(".")) return "0" + text;
    if (text.starts_with("-.")) return "-0" + text.substr(1);
    return text;
}

// A space stands where the minus sign would, so 12.5 gives " 12.5" and captions keep their width
// in front of the digits.
std::string Eri_Signed(float value) {
    const std::string text = Eri_Number(value);
    return text.starts_with("-") ? text : " " + text;
}

// Counts in whole tenths and divides each time, so no rounding error builds up along the list. 15
// to 50 gives "1.5" up to "5"; from above to gives an empty list.
std::vector<std::string> Eri_Tenths(int from, int to) {
    std::vector<std::string> out;
    for (int k = from; k <= to; ++k) out.push_back(Eri_Number(static_cast<float>(k) / 10.0f));
    return out;
}

// Uses fixed positions only, so it can run again at each set-up without the controls drifting.
void Eri_Place_Collar1(class Eri& w) {
    for (const Box_Place& b : Collar1_Boxes) {
        (w.*b.box).Move(b.left, b.top, b.width);
        (w.*b.box).FontSize(Box_Font);
    }
    for (const Label_Place& l : Collar1_Labels) (w.*l.label).Move(l.left, l.top, l.width, l.height);
    for (const Arrow_Group& g : Collar1_Arrows) Place_Group(w, g, C1_Arrow);
}

// Only the doll limit changes the ranges; the children's classes share the adult lists. The centre
// back width, for example, runs from 1.5 to 5 for dolls and from 3 to 15 otherwise.
void Eri_Fill_Collar1_Lists(class Eri& w, float neck_cm) {
    const bool doll = neck_cm <= Doll_Limit;
    struct Range {
        platform::ComboBox Eri::*box;
        int doll_from, doll_to, from, to;
    };
    constexpr Range Ranges[] = {
        {&Eri::c1_BC巾, 15, 50, 30, 150},
        {&Eri::c1_開き巾, 1, 20, 10, 120},
        {&Eri::c1_羽巾, 10, 50, 4, 150},
    };
    // The angles do not depend on the neck measure, but the list is rebuilt with the others, and
    // without the clearing each new set-up would append them again.
    w.c1_付け根角度.Clear();
    for (int a = 40; a <= 120; ++a) w.c1_付け根角度.AddItem(std::to_string(a));
    for (const Range& r : Ranges) {
        platform::ComboBox& box = w.*r.box;
        box.Clear();
        // Both branches build a new vector, which the range loop keeps alive until it ends.
        for (const std::string& s : doll ? Eri_Tenths(r.doll_from, r.doll_to) : Eri_Tenths(r.from, r.to)) box.AddItem(s);
    }
}

void Eri_Place_Two_Piece_Arrows(class Eri& w) {
    for (const auto& pairs : {std::span<const Pair_Place>(Two_Piece_Pairs), std::span<const Pair_Place>(Stand_Pairs)})
        for (const Pair_Place& p : pairs) {
            (w.*p.up).Move(p.x, p.y, Two_Arrow_W, Two_Arrow_H);
            (w.*p.down).Move(p.x, p.y + Two_Arrow_H, Two_Arrow_W, Two_Arrow_H);
        }
    // These two lie side by side and differ in width, so they fit neither table: the left one is
    // 195 wide and ends at 3505, where the right one starts.
    w.Img_カーブ終点Left.Move(3310, 6840, 195, 255);
    w.Img_カーブ終点Right.Move(3505, 6840, 255, 255);
    constexpr float S = 255;
    // Leaves a square of side S free in the middle. For the cross at 2985, 6375 the up arrow goes
    // to y 6120 and the left one to x 2730.
    for (const Arrow_Group& g : Two_Piece_Crosses) {
        (w.*g.up).Move(g.x, g.y - S, S, S);
        (w.*g.down).Move(g.x, g.y + S, S, S);
        (w.*g.left).Move(g.x - S, g.y, S, S);
        (w.*g.right).Move(g.x + S, g.y, S, S);
    }
}

// Only positions change for the swapped boxes, so each keeps its own list and text while it is
// parked.
void Eri_Show_Two_Piece_Boxes(class Eri& w, bool stand) {
    constexpr struct {
        platform::ComboBox Eri::*with_stand;
        platform::ComboBox Eri::*without;
    } pairs[] = {
        {&Eri::c上衿BC巾, &Eri::cハマ上衿BC巾},
        {&Eri::c上衿開き巾, &Eri::cハマ上衿開き巾},
        {&Eri::c衿先角度, &Eri::cハマ衿先角度},
        {&Eri::c付け根角度, &Eri::cハマ付け根角度},
    };
    for (const auto& p : pairs) {
        // The place comes from the table because the box itself may be parked at this moment, when
        // its own Left no longer tells where it belongs.
        const Load_Place* place = nullptr;
        for (const Load_Place& l : Two_Piece_Boxes)
            if (l.box == p.with_stand) place = &l;
        (w.*(stand ? p.with_stand : p.without)).Move(place->left, place->top);
        (w.*(stand ? p.without : p.with_stand)).Left(Eri_Parked);
    }
    w.c台衿BC巾.Visible(stand);
    // The stand's own arrows go with it.
    for (const Pair_Place& p : Stand_Pairs) {
        (w.*p.up).Visible(stand);
        (w.*p.down).Visible(stand);
    }
    for (Img image : {&Eri::Img_カーブ終点Left, &Eri::Img_カーブ終点Right}) (w.*image).Visible(stand);
    for (const Arrow_Group& g : Two_Piece_Crosses)
        for (Img image : {g.up, g.down, g.left, g.right}) (w.*image).Visible(stand);
    w.Img_Eri_02.Picture(w.Two_Piece_Face[stand ? 1 : 0]);
}

// Appends to the two-piece lists without clearing them, so a second run on the same window would
// double their entries. The collar-1 lists are left to Eri_Fill_Collar1_Lists.
void Eri_Load_Design(class Eri& w, float s) {
    for (const Load_Place& p : Two_Piece_Boxes) {
        platform::ComboBox& box = w.*p.box;
        // Left stays unscaled because the scaled boxes start at the parking position, which is not
        // a place on the frame.
        const float k = p.scaled ? s : 1.0f;
        box.FontSize(Box_Font * k);
        box.Move(p.left, p.top * k, p.width * k, Box_Height);
    }
    for (const Box_List& l : Two_Piece_Lists) {
        platform::ComboBox& box = w.*l.box;
        // Added before the loop so that it heads the list: 0, then 0.5 to 7.5. A range starting at
        // 0 would also bring in 0.1 to 0.4.
        if (&l.box == &Two_Piece_Lists[7].box) box.AddItem("0");  // cハマ上衿開き巾 starts at 0
        for (int k = l.from; k <= l.to; ++k) {
            if (l.degrees)
                box.AddItem(std::to_string(k));
            else if (l.shortest)
                box.AddItem(Eri_Number(static_cast<float>(k) / 10.0f));
            else
                box.AddItem(basic::Format(static_cast<double>(k) / 10.0, "0.0"));
        }
        box.Text(l.text);
        box.BackColor(0);
        box.ForeColor(l.colour);
    }
    for (const Collar1_Design& d : Collar1_Texts) {
        platform::ComboBox& box = w.*d.box;
        box.Height(Box_Height);
        box.Text(d.text);
        box.BackColor(0);
        box.ForeColor(d.colour);
    }
    for (const Image_Place& p : Load_Images) (w.*p.image).Move(p.left, p.top, p.width, p.height);
}
