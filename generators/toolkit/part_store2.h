// The part store of the two-piece sleeve window: up to 52 parts (0..51) of up to 251 elements
// each, lines of up to 31 points and text elements, kept in model units until the window
// copies its finished parts into the piece buffer. A window derives from Part_Store2 to carry
// the store, the description of the next element (Store2_Part, Next_*) and its registration.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class Part_Store2 {
public:
    static constexpr int Store2_Parts = 52;      // parts 0..51
    static constexpr int Store2_Elements = 251;  // elements 1..251 of a part
    static constexpr int Store2_Points = 31;     // points 1..31 of an element

    template <class T>
    using Per_Element = std::vector<std::array<T, Store2_Elements + 1>>;
    template <class T>
    using Per_Point = std::vector<std::array<std::array<T, Store2_Points + 1>, Store2_Elements + 1>>;

    std::vector<std::int16_t> Store2_Count;  // elements of each part
    Per_Element<std::int16_t> Store2_Npts;
    Per_Point<float> Store2_X, Store2_Y;
    Per_Element<std::array<std::int16_t, 7>> Store2_Attr;  // Line_Attr's meaning
    Per_Element<std::string> Store2_Text;  // text of a text element, empty for a line
    Per_Element<std::string> Store2_Name;  // element name ("山と外袖・F山頭")

    // The next element: the part it goes to, its name, text (a text element when not empty),
    // point count, curve flag (-1 = curve) and slots 4 and 6.
    std::int16_t Store2_Part = 0;
    std::string Next_Name;
    std::string Next_Text;
    std::int16_t Next_Npts = 0;
    std::int16_t Next_Curve = -1;
    std::int16_t Next_Attr4 = 0;
    std::int16_t Next_Attr6 = 0;
    float Store2_Text_Height = 0;  // height (cm) of the texts the window writes on its parts

    // Adds element Store2_Count(Store2_Part) + 1 to the part. A text element (Next_Text not
    // empty) gets colour 7 for 0 or 15, kind 98 and the 1 cm x 0.5 cm frame above
    // (Marker_X, Marker_Y); a line element gets its slots from Draw_Colour, Cur_Style and the
    // Next_* members (colour 8 marks slot 4 = 2; slot 6 = 3 makes it straight, colour 11, slot
    // 4 = 2; fewer than 3 points make it a straight 2-point line) and the caller writes its
    // points. Then the next element starts as a curve in colour 15 with slots 0 and no text.
    // Refused (false, nothing written) for a part outside 0..51, a full part or a line of more
    // than 31 points.
    // Reads Draw_Colour, Cur_Style, Marker_X/Y; writes the element, Draw_Colour, Cur_Style.
    bool 順路10_zoku登録();

    // The mark named by Tool_Name ("合印_15mm", "合印_7.5mm", "ファスナー止まり", "行って来い始末";
    // another name keeps Mark_Npts and collapses every point) in model units at point Cur_Point
    // of trace 0, kept in Box_X1/Y1, turned by Angle_Work + pi into Ctrl 1..Mark_Npts; nothing
    // is stored. Writes Box_X1/Y1, Mark_Npts, Ctrl, Angle_Arg, Geo_X0/Y0.
    void Auto_ノッチ作成();
    // A vertical grain line from (Box_X1, Box_Y1) to (Box_X2, Box_Y2) with its two barbs, a
    // twentieth of its length long, at a quarter and three quarters of the way down: three
    // straight colour-8 elements of the part Store2_Part named Next_Name.
    // Reads Box_X1..Box_Y2; writes the store and what 順路10_zoku登録 writes.
    void Auto_地ノ目作成1();
    // The text element Next_Text beside the end (Geo_X2, Geo_Y2) of the segment from
    // (Geo_X1, Geo_Y1): a frame 2 cm wide and Store2_Text_Height high (outside 0.3 .. 2.0 it
    // becomes 0.5) centred 0.07, 0.1 or 0.2 cm from the segment by the height, turned to run
    // along the segment from left to right. Colour Draw_Colour (0 and 15 become 7), kind 98;
    // Next_Text is emptied. Refused (false) like 順路10_zoku登録 for a full or unknown part.
    // Reads Geo_X1..Geo_Y2, Draw_Colour; writes the store, Store2_Text_Height, Dist_Arg,
    // Work_Flag, Geo_X0/Y0, Geo_RX/RY, the angle registers.
    bool Auto_テキスト配置_傾き取得タイプ();

    // Closes the two-piece sleeve window and fits the view to the whole drawing.
    void 終了();

protected:
    Part_Store2();
    // Whether part Store2_Part can take one more element.
    bool Part_Has_Room() const;
    virtual ~Part_Store2() = default;

    // Closes the generator window: unloads it, forgets its instance and enables the drafting
    // window.
    virtual void Close_Generator_Window() = 0;
};
