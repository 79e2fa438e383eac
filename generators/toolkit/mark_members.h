// The sewing marks that the generator windows put on their pieces: match notches, buttons,
// button holes and the collar wing's end. Each mark is built at its fixed size in centimetres,
// turned to its direction and moved to its point in the Ctrl buffer; the notches, buttons and
// holes are then registered as one more line of the piece by the window's 線登録.
//
// A window derives from Mark_Members beside Piece_Registration and hands its registration to
// the constructor; the button's direction is Gen_Mark_Angle in the tool panel and
// Gen_Button_Angle in the collar-type window.
#pragma once

#include <cstdint>
#include <functional>

class Piece_Registration;

class Mark_Members {
public:
    Mark_Members(const Mark_Members&) = delete;
    Mark_Members& operator=(const Mark_Members&) = delete;

    float Gen_Mark_X = 0, Gen_Mark_Y = 0;  // button or button-hole point (cm)
    float Gen_Mark_Angle = 0;              // button-hole (and the panel's button) direction, degrees
    float Gen_Button_Angle = 0;            // the collar-type window's button direction, degrees
    float Gen_Notch_X = 0, Gen_Notch_Y = 0;  // automatic notch point; start of the collar wing
    float Gen_Wing_Angle = 0;              // collar wing direction, degrees (0 = up)
    float Gen_Wing_Len = 0;                // collar wing length (cm)

    // The collar stand of the collar-type window (cm): the stand curve through Stand_X/Y
    // 0..Stand_Last, the second stand line Stand2_X/Y 0..Stand2_Last, and where the stand is
    // split (its length along the stand and the split point).
    static constexpr int Stand_Capacity = 120;
    std::int16_t Stand_Last = 0, Stand2_Last = 0;
    float Stand_X[Stand_Capacity + 1] = {}, Stand_Y[Stand_Capacity + 1] = {};
    float Stand2_X[Stand_Capacity + 1] = {}, Stand2_Y[Stand_Capacity + 1] = {};
    float Stand_Split_Len = 0, Stand_Split_X = 0, Stand_Split_Y = 0;

    // A 13-point notch: a stroke from 1 cm on one side of the point to 0.3 cm on the other,
    // ending in a ring 0.12 cm across, turned by Angle_Arg (degrees, left in radians) and moved
    // by (Delta_X, Delta_Y); registered with the notch attributes (colour 11, slot 4 = 2,
    // slot 6 = 3). Writes Ctrl, Angle_Arg, Gen_Attr and what 線登録 writes.
    void 記号_合印();
    // The same notch with the ring 0.5 cm further out, unless Tool_Name is "合印_5mm".
    void 合印_角度と移動先を指定();
    // The notch shape named by Tool_Name ("合印_15mm", "合印_10mm"; another name keeps
    // Mark_Npts and collapses every point onto the notch point) at point 2 of trace 0, kept in
    // Gen_Notch_X/Y, turned by Angle_Work + pi (left in Angle_Arg) into Ctrl 1..Mark_Npts;
    // nothing is registered.
    void Auto_ノッチ作成();
    // The 10 mm notch at point 2 of trace 0 (the ring 0.5 cm further out when Tool_Name is
    // "合印_10mm"), turned by Angle_Work + pi into Ctrl 1..13; Mark_Npts 13; nothing registered.
    void 合印_2線の接続点へ合印();
    // A 33-point button of radius 0.5 cm with its two diameters at (Gen_Mark_X, Gen_Mark_Y),
    // turned by the window's button direction; registered with the button attributes
    // (colour 8, kind 10, slot 4 = 2).
    void 記号_ボタン();
    // A 12-point button hole at (Gen_Mark_X, Gen_Mark_Y), turned by Gen_Mark_Angle; registered
    // with the button attributes.
    void 記号_ネムリ穴();
    // The end of the collar wing: Gen_Wing_Len from the notch point, upwards turned by
    // Gen_Wing_Angle (left in Angle_Arg in radians), into Geo_RX/RY. Nothing is registered.
    void 記号_羽衿();
    // The stand split at Stand_Split_Len into two curves, each registered, then the second
    // stand line, then the "SNPの合印" notch at the split: the 10 mm notch with its ring 0.8 cm
    // out, across the joint of the two stand pieces (Tool_Name stays "合印_10mm").
    // Writes the buffer lines, Stand_Split_X/Y, aux polyline 0, trace 0, the curve buffer,
    // Len_Result, Mouse_X/Y, Cur_Point, Tool_Name, Gen_Part_Name and what Notch_Make writes.
    void Stand_Notches_Add();
    // The same with the second stand line's last point `outer_last` and the notch built by
    // `notch` (the collar-type window's neckline variants: Auto_ノッチ作成, whose ring sits at
    // the joint). A path length past the stand's end is taken at its end.
    void Stand_Notches_Add(int outer_last, void (Mark_Members::*notch)());
    // Where the stand was split: the split point and the curve points on either side of it.
    struct Stand_Joint {
        double before_x, before_y, at_x, at_y, after_x, after_y;
    };
    // The stand curve (Stand_X/Y 0..Stand_Last, evaluated into auxiliary polyline 0) split at
    // Stand_Split_Len: the first piece from (0, 0) through the points at 0.25, 0.6, 0.85 and 1
    // of that length, registered (Stand_Split_X/Y its end), then `between` (when given), then
    // the second piece from the split through the points at `front_at` of the remaining length
    // to (end_x, end_y), registered. A path length past the stand's end is taken at its end.
    Stand_Joint Stand_Split(const float (&front_at)[3], float end_x, float end_y, const std::function<void()>& between);

protected:
    // `button_by_mark_angle`: the tool panel's button turns by Gen_Mark_Angle.
    Mark_Members(Piece_Registration& registration, bool button_by_mark_angle);
    virtual ~Mark_Members() = default;

private:
    Piece_Registration& registration_;
    bool button_by_mark_angle_;
};

// The notch shape named by Tool_Name, as Mark_Members::Auto_ノッチ作成 builds it, at the notch
// point (x, y): turned about it by Angle_Work + pi (left in Angle_Arg) into Ctrl 1..Mark_Npts.
void Notch_Shape_At(float x, float y);
