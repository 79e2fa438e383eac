// The pleat window's data: its copy of the picked part (the pleat lines), the part's slash lines
// (lines of colour 12) in sort order with a setting per slash line, and the registers of the
// slash line being built. Coordinates are model units (10,000 per cm); lines, points and slash
// entries are numbered from 1 (entry 0 is not used).
//
// Pleat_View is the narrow window onto such data that the spreads, the slash-line search and
// the point-along routine work through, so that the same routines run on any window's tables
// of the same shape (lines of up to 34 points, seven attribute slots, optional size slots).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

constexpr int Pleat_Line_Capacity = 500;
constexpr int Pleat_Point_Capacity = 34;
constexpr int Pleat_Slash_Capacity = 100;
constexpr int Pleat_Attr_Slots = 7;
// The colour that marks a slash line, and the colour a slash line and the result lines take.
constexpr std::int16_t Slash_Colour = 12;
constexpr std::int16_t Result_Colour = 15;

// The settings of one slash line, entered by the window. Lengths in model units.
struct Slash_Setting {
    std::int16_t Set_Type = 0;   // 1..5, 0 = not set
    float Set_Top_Ext = 0.0f;    // how far the fold lines reach above the insert's top
    float Set_Fold_Len = 0.0f;   // fold-line length from the top point of its edge
    float Set_Top = 0.0f;        // pleat amount at point 1 (end A)
    float Set_Bottom = 0.0f;     // pleat amount at point 2 (end B)
};

// The settings of a slash line `slash_len` long from the window's choices: the type (1..5, 0 =
// none) and the texts of the top-extension, fold-length, top and bottom boxes, in cm (the
// number a text starts with). The fold length "裾まで" is the slash line's length, "裾+1" ..
// "裾+6" that length plus 1 .. 6 cm; a plain spread (type 1) always gets that length and no
// top extension, a tuck (type 5) equal amounts.
Slash_Setting Pleat_Setting_Of(int type, std::string_view top_ext, std::string_view fold_len, std::string_view top,
                               std::string_view bottom, float slash_len);

// The type text of a setting's type 1..5; "" for another value.
const char* Pleat_Type_Text(int set_type);

// Pleat lines and the slash-line registers of one window. The tables may hold several size
// slots of lines ([slot][line][point]); the slot worked on is *size_slot, slot 0 when the
// window has no size slots (size_slot null).
struct Pleat_View {
    int line_capacity = 0;              // highest line index the tables hold
    std::int16_t* count = nullptr;      // lines held: 1..*count
    std::int16_t* npts = nullptr;       // point count per line
    float* x = nullptr;                 // [slot][line 0..line_capacity][point 0..34]
    float* y = nullptr;
    std::int16_t* attr = nullptr;       // [slot][line 0..line_capacity][7]
    std::int16_t* size_slot = nullptr;
    std::int16_t* slash_list = nullptr; // line index of slash line 1..*slash_count
    std::int16_t* slash_count = nullptr;
    std::int16_t* slash_no = nullptr;   // number of the slash line being spread
    std::string* type = nullptr;        // its pleat type text
    float* top = nullptr;               // its amounts
    float* bottom = nullptr;
    std::int16_t* found = nullptr;      // line found by the slash-line search (0 = none)
    float* hit_x = nullptr;             // point of the search and of the point-along routine
    float* hit_y = nullptr;

    float& X(int line, int point) const { return x[Point_Index(line, point)]; }
    float& Y(int line, int point) const { return y[Point_Index(line, point)]; }
    std::int16_t& Attr(int line, int slot) const {
        return attr[(Slot_Base() + line) * Pleat_Attr_Slots + slot];
    }
    // The point count of a line, kept within the tables.
    int Points(int line) const;

private:
    int Slot_Base() const { return size_slot ? *size_slot * (line_capacity + 1) : 0; }
    int Point_Index(int line, int point) const {
        return (Slot_Base() + line) * (Pleat_Point_Capacity + 1) + point;
    }
};

class Pleat_Data {
public:
    // Pleat lines: the part as set up, and after a build the result.
    float Pleat_X[Pleat_Line_Capacity + 1][Pleat_Point_Capacity + 1]{};
    float Pleat_Y[Pleat_Line_Capacity + 1][Pleat_Point_Capacity + 1]{};
    std::int16_t Pleat_Npts[Pleat_Line_Capacity + 1]{};
    std::int16_t Pleat_Attr[Pleat_Line_Capacity + 1][Pleat_Attr_Slots]{};
    std::int16_t Pleat_Count = 0;

    // Slash lines in sort order and their settings.
    std::int16_t Slash_List[Pleat_Slash_Capacity + 1]{};
    std::int16_t Slash_Count = 0;
    Slash_Setting Slash_Settings[Pleat_Slash_Capacity + 1]{};

    // Which way the slash lines run, from the middle one: 1 (along X, class of 0 degrees),
    // 90, 180, 270; a reference exactly on a diagonal keeps the earlier value (0 at first).
    std::int16_t Slash_Dir_Class = 0;

    // Registers of the slash line being built.
    std::int16_t Slash_No = 0;
    std::int16_t Pleat_Line = 0;
    std::string Pleat_Dir;   // "横切り開き", "縦切り開き" or "斜線"
    std::string Pleat_Type;  // "切り開き", "右高", "左高", "拝み", "表ピンタック"
    float Pleat_Top = 0.0f, Pleat_Bottom = 0.0f;
    float Pleat_Top_Ext = 0.0f, Pleat_Fold_Len = 0.0f;
    float Pleat_Hit_X = 0.0f, Pleat_Hit_Y = 0.0f;

    Pleat_View View();
    // The length of slash line i: points 1 and 2 of line Slash_List(i) as they are held now.
    float Slash_Length(int i) const;
};
