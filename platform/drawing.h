// The drawing model of picture boxes and windows: a backing image that keeps everything
// drawn (so a drawing persists and XOR drawing can erase itself), a user scale, the pen
// (DrawMode, DrawWidth, DrawStyle, ForeColor), the fill (FillStyle, FillColor) and the text
// position (CurrentX, CurrentY).
//
//     pic9.Scale(0, 1000, 1000, 0);                  // y grows upward
//     pic9.DrawMode(vbXorPen);
//     pic9.Line(10, 10, 500, 500, vbRed);            // Line (10,10)-(500,500), vbRed
//     pic9.Line(10, 10, 500, 500, vbRed, Box);       // ..., B
//     pic9.Line_To(700, 20);                         // Line -(700,20): from CurrentX/Y
//     pic9.Circle(500, 500, 100, vbBlue, -0.5, -2);  // arc with both radii drawn
//     pic9.CurrentX(10); pic9.CurrentY(990); pic9.Print("寸法");
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/color.h"
#include "platform/picture.h"

class QFont;
class QImage;
class QWidget;

namespace platform {

// DrawMode values (raster operations of the pen against what is drawn already).
constexpr int vbBlackness = 1;
constexpr int vbNotMergePen = 2;
constexpr int vbMaskNotPen = 3;
constexpr int vbNotCopyPen = 4;
constexpr int vbMaskPenNot = 5;
constexpr int vbInvert = 6;
constexpr int vbXorPen = 7;
constexpr int vbNotMaskPen = 8;
constexpr int vbMaskPen = 9;
constexpr int vbNotXorPen = 10;
constexpr int vbNop = 11;
constexpr int vbMergeNotPen = 12;
constexpr int vbCopyPen = 13;
constexpr int vbMergePenNot = 14;
constexpr int vbMergePen = 15;
constexpr int vbWhiteness = 16;

// DrawStyle values. Dashed and dotted styles apply to a DrawWidth of 1 only; wider pens
// draw solid.
constexpr int vbSolid = 0;
constexpr int vbDash = 1;
constexpr int vbDot = 2;
constexpr int vbDashDot = 3;
constexpr int vbDashDotDot = 4;
constexpr int vbInvisible = 5;
constexpr int vbInsideSolid = 6;

// FillStyle values.
constexpr int vbFSSolid = 0;
constexpr int vbFSTransparent = 1;
constexpr int vbHorizontalLine = 2;
constexpr int vbVerticalLine = 3;
constexpr int vbUpwardDiagonal = 4;
constexpr int vbDownwardDiagonal = 5;
constexpr int vbCross = 6;
constexpr int vbDiagonalCross = 7;

// ScaleMode values.
constexpr int vbUser = 0;
constexpr int vbTwips = 1;
constexpr int vbPixels = 3;

// PaintPicture raster operations.
constexpr long vbSrcCopy = 0x00CC0020L;
constexpr long vbSrcPaint = 0x00EE0086L;
constexpr long vbSrcAnd = 0x008800C6L;
constexpr long vbSrcInvert = 0x00660046L;

// Flags of Line: B (box outline) and BF (filled box in the line colour).
enum Line_Shape { Segment = 0, Box = 1, Box_Filled = 2 };

// Colour argument meaning "the ForeColor".
constexpr long Fore_Color = -1;

struct Text_Measure;

// One primitive as a picture box drew it, in the box's scale units.
struct Draw_Record {
    enum Kind { Line, Box, Box_Filled, Circle, Point, Text, Clear, Picture };
    Kind kind = Line;
    std::vector<float> coords;   // x1, y1[, x2, y2]; Circle: x, y, radius, start, end, aspect
    long color = 0;              // the pen colour as 0x00BBGGRR
    int draw_mode = vbCopyPen;
    int draw_width = 1;
    int draw_style = vbSolid;
    std::string text;            // Print
    bool operator==(const Draw_Record&) const = default;
};

// A polyline of the painter floor (Drawing_Surface::Painter_Floor), in the surface's scale.
struct Floor_Polyline {
    std::vector<float> xs, ys;
    long color = 0;
};

class Drawing_Surface {
public:
    virtual ~Drawing_Surface();

    // ---- scale ----
    // Scale (x1, y1)-(x2, y2): user coordinates; x2 < x1 or y2 < y1 inverts an axis. The
    // unit keeps its size when the box or window is resized afterwards: ScaleLeft and
    // ScaleTop stay, ScaleWidth and ScaleHeight follow the new size. Setting the scale (or
    // ScaleWidth, ScaleHeight) again defines the unit anew.
    void Scale(float x1, float y1, float x2, float y2);
    // Scale with no arguments: back to twips.
    void Scale();
    int ScaleMode() const;
    void ScaleMode(int value);
    float ScaleLeft() const;
    void ScaleLeft(float value);
    float ScaleTop() const;
    void ScaleTop(float value);
    float ScaleWidth() const;
    void ScaleWidth(float value);
    float ScaleHeight() const;
    void ScaleHeight(float value);
    // Conversions between the user scale and pixels of the drawing area.
    double X_To_Pixels(double x) const;
    double Y_To_Pixels(double y) const;
    double Pixels_To_X(double px) const;
    double Pixels_To_Y(double py) const;
    float ScaleX(float width, int from_mode, int to_mode) const;
    float ScaleY(float height, int from_mode, int to_mode) const;

    // ---- pen, fill and text position ----
    int DrawMode() const;
    void DrawMode(int value);
    int DrawWidth() const;
    void DrawWidth(int value);
    int DrawStyle() const;
    void DrawStyle(int value);
    int FillStyle() const;
    void FillStyle(int value);
    long FillColor() const;
    void FillColor(long value);
    long Surface_ForeColor() const;
    void Surface_ForeColor(long value);
    long Surface_BackColor() const;
    void Surface_BackColor(long value);
    float CurrentX() const;
    void CurrentX(float value);
    float CurrentY() const;
    void CurrentY(float value);
    bool AutoRedraw() const;
    void AutoRedraw(bool value);
    bool FontTransparent() const;
    void FontTransparent(bool value);

    // ---- drawing ----
    void Cls();
    void Line(float x1, float y1, float x2, float y2, long color = Fore_Color,
              Line_Shape shape = Segment);
    // Line -(x2, y2): from CurrentX/CurrentY.
    void Line_To(float x2, float y2, long color = Fore_Color, Line_Shape shape = Segment);
    // Line (xs[i], ys[i])-(xs[i + 1], ys[i + 1]) for i = 0..count - 2 in turn, with the same
    // pixels, log and CurrentX/CurrentY; each point is converted once, and a pen wider than
    // one pixel paints the whole polyline with one painter.
    void Polyline(const float* xs, const float* ys, int count, long color = Fore_Color);
    // Polylines converted to pixels ahead, on any thread, and drawn later by the drawing's
    // thread with the pixels Polyline gives the same points. The mapping is the present
    // scale's; a polyline must be drawn with the mapping it was converted with.
    struct Pixel_Map {
        double x_origin = 0, x_basis = 1, x_extent = 1, y_origin = 0, y_basis = 1, y_extent = 1;
    };
    struct Pixel_Polyline {
        int count = 0;   // the points given
        int kept = 0;    // the pixels kept: none under two points
        int low_x = 0, high_x = 0, low_y = 0, high_y = 0;
        float last_x = 0, last_y = 0;   // the last point given, CurrentX/CurrentY after it
    };
    Pixel_Map Pixel_Mapping() const;
    // The pixels of points 0..count - 1 into px/py (room for count), a point in the same pixel
    // as the one kept before it dropped (a one-pixel line from a pixel to itself draws
    // nothing), the last point kept. Reads the arrays only.
    static Pixel_Polyline To_Pixels(const Pixel_Map& map, const float* xs, const float* ys, int count, int* px,
                                    int* py);
    // Polyline of points converted by To_Pixels: the same pixels and CurrentX/CurrentY. False,
    // drawing nothing, where only Polyline draws them (a pen wider than a pixel, the log on).
    bool Polyline_Pixels(const int* px, const int* py, const Pixel_Polyline& line, long color = Fore_Color);
    // Angles in radians, counter-clockwise from 3 o'clock as seen on the screen; a negative
    // angle also draws the radius to that end. aspect = height / width of the ellipse.
    void Circle(float x, float y, float radius, long color = Fore_Color);
    void Circle(float x, float y, float radius, long color, float start, float end,
                float aspect = 1.0f);
    void Ellipse(float x, float y, float radius, long color, float aspect);
    void PSet(float x, float y, long color = Fore_Color);
    // Colour at a point (0x00BBGGRR), -1 outside the drawing area.
    long Point(float x, float y) const;
    // Prints at CurrentX/CurrentY. With new_line, CurrentX returns to ScaleLeft and CurrentY
    // moves one line down; without (the original's trailing ";"), CurrentX moves past the text.
    void Print(std::string_view text, bool new_line = true);
    float TextWidth(std::string_view text) const;
    float TextHeight(std::string_view text) const;
    void PaintPicture(const platform::Picture& picture, float x, float y);
    void PaintPicture(const platform::Picture& picture, float x, float y, float width,
                      float height, long opcode = vbSrcCopy);

    // The background picture; Cls clears to it. Setting it also shows it.
    platform::Picture Picture() const;
    void Picture(const platform::Picture& value);
    // What is drawn now (the backing image) as a picture.
    platform::Picture Image() const;

    // ---- drawing a part anew ----
    // While a region is set, drawing changes only the pixels of the drawing area inside the box
    // (left, top)-(right, bottom), each exactly as the same drawing without the region would, and
    // a clear fills only the region; Draw_Everywhere ends it.
    void Draw_Only_In(int left, int top, int right, int bottom);
    void Draw_Everywhere();
    // While on, the primitives change no pixel and log nothing; they only add their pixels' box
    // to the one Take_Drawn_Box gives.
    void Measure_Only(bool on);
    // The box (pixels, inside the drawing area) of every pixel the primitives drawn or measured
    // since the last call may have changed, clears included; false, leaving the values, when
    // there is none.
    bool Take_Drawn_Box(int& left, int& top, int& right, int& bottom);
    // The same kept as a few boxes apart where the drawing lay apart; a box added to them.
    struct Pixel_Box {
        int left = 0, top = 0, right = 0, bottom = 0;
    };
    std::vector<Pixel_Box> Take_Drawn_Boxes();
    void Add_Drawn_Box(const Pixel_Box& box);
    // The drawing area's size in pixels.
    int Pixel_Width() const;
    int Pixel_Height() const;
    // Keeps the pixels of the area's first `rows` rows alone (0: all of them): an area taller
    // than anything that can show it (the drafting canvas, a square as wide as the screen
    // reaching below its edge) draws nothing below them and takes no memory there. Its size,
    // scale and coordinates stay the area's; a pixel below the rows reads as outside it.
    void Kept_Rows(int rows);

    // Benchmark reference: clears to the background, then draws each polyline with one
    // painter, one drawPolyline each, a solid pen `width` pixels wide (round caps and joins),
    // no antialiasing: what the painter alone takes for the same lines.
    void Painter_Floor(const std::vector<Floor_Polyline>& polylines, int width);

    // ---- drawing log for tests ----
    void Log_Drawing(bool on);
    const std::vector<Draw_Record>& Drawing_Log() const;
    void Clear_Drawing_Log();
    // XOR-drawn primitives of the log that were not drawn an even number of times (rubber
    // bands left on the screen).
    std::vector<Draw_Record> Unerased_Xor() const;

    // The layer's own.
    const QImage& Backing() const;
    struct Surface_Impl;

protected:
    Drawing_Surface();
    Surface_Impl& surface() const { return *surface_; }
    // The scale changed: the owner places its children again.
    virtual void Scale_Changed() {}
    // The drawing area changed size (pixels). A user scale keeps its unit (ScaleWidth and
    // ScaleHeight change in proportion), or with keep_unit false keeps its extents.
    void Surface_Resized(int width, int height, bool keep_unit = true);
    // False while the drawing area's width (height) is a stand-in that code has not set yet:
    // a user scale set then spans the area and takes its unit from the first size given.
    virtual bool Area_Width_Given() const { return true; }
    virtual bool Area_Height_Given() const { return true; }
    // The font the surface draws text with.
    virtual void Surface_Font(std::string& name, float& size, bool& bold, bool& italic,
                              bool& underline) const = 0;

private:
    void Record(Draw_Record::Kind kind, std::initializer_list<float> coords, long color,
                std::string_view text = {});
    void Cls_Without_Log();
    void Resize_Image(int width, int height);
    // The unit of a user scale just set: from the area's present size, or pending while the
    // area has no size of its own.
    void Fix_Unit(bool x, bool y);
    void Draw_Arc(float x, float y, float radius, long color, float start, float end, float aspect,
                  bool whole);
    // The measures of `text` in the surface's font, kept from an earlier time where it has one.
    Text_Measure& Measured(std::string_view text) const;
    std::unique_ptr<Surface_Impl> surface_;
};

}  // namespace platform
