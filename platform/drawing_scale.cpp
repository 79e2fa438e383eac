// The scale of a drawing surface: user coordinates, twips or pixels, and the conversions
// between them and the pixels of the drawing area.
#include "platform/screen.h"
#include "platform/surface_impl.h"

namespace platform {

// Keeps a drawing surface's coordinate scale and converts between its units and pixels. The scale
// mode decides how everything is read: twips and pixels follow the drawing area's pixel size
// directly, while a user scale has its own origin and extent, measured against a pixel basis.
// Setters change the stored scale, re-fix the pixel size it was set at where the extent changes,
// and finish with Scale_Changed. Setting a single edge or extent first turns the current scale
// into a user scale.
double Drawing_Surface::Surface_Impl::Scale_W() const {
    switch (scale_mode) {
        // The stored width belongs to the basis, so the result grows with the area: a width of 100
        // over a basis of 200 pixels reads 150 once the area is 300 pixels wide. Without a basis
        // the stored width is returned as it is, which avoids dividing by zero.
        case vbUser: return Basis_W() > 0 ? scale_width * static_cast<double>(Width_Px()) / Basis_W() : scale_width;
        case vbPixels: return Width_Px();
        default: return Width_Px() * Screen::TwipsPerPixelX();
    }
}

double Drawing_Surface::Surface_Impl::Scale_H() const {
    switch (scale_mode) {
        case vbUser:
            return Basis_H() > 0 ? scale_height * static_cast<double>(Height_Px()) / Basis_H() : scale_height;
        case vbPixels: return Height_Px();
        default: return Height_Px() * Screen::TwipsPerPixelY();
    }
}

// ---- scale ----

void Drawing_Surface::Fix_Unit(bool x, bool y) {
    Surface_Impl& s = *surface_;
    // Each axis is fixed separately, and 0 is stored when the area has no given size on that axis.
    if (x) s.unit_px_w = Area_Width_Given() ? s.Width_Px() : 0;
    if (y) s.unit_px_h = Area_Height_Given() ? s.Height_Px() : 0;
}

void Drawing_Surface::Scale(float x1, float y1, float x2, float y2) {
    Surface_Impl& s = *surface_;
    s.scale_mode = vbUser;
    s.scale_left = x1;
    s.scale_top = y1;
    s.scale_width = x2 - x1;
    // The extent is signed: Scale(0, 100, 200, 0) stores a top of 100 and a height of -100, so y
    // falls as pixels go down.
    s.scale_height = y2 - y1;
    Fix_Unit(true, true);
    Scale_Changed();
}

void Drawing_Surface::Scale() {
    surface_->scale_mode = vbTwips;
    Scale_Changed();
}

int Drawing_Surface::ScaleMode() const { return surface_->scale_mode; }
void Drawing_Surface::ScaleMode(int value) {
    Surface_Impl& s = *surface_;
    if (value == vbUser) {
        // These reads must come before scale_mode changes, because Scale_W and Scale_H answer in
        // the units of the current mode.
        s.scale_left = static_cast<float>(s.Left());
        s.scale_top = static_cast<float>(s.Top());
        s.scale_width = static_cast<float>(s.Scale_W());
        s.scale_height = static_cast<float>(s.Scale_H());
        Fix_Unit(true, true);
    }
    // Modes other than user and pixels are stored as twips, so ScaleMode() may return a different
    // value from the one set.
    s.scale_mode = value == vbPixels || value == vbUser ? value : vbTwips;
    Scale_Changed();
}

float Drawing_Surface::ScaleLeft() const { return static_cast<float>(surface_->Left()); }
float Drawing_Surface::ScaleTop() const { return static_cast<float>(surface_->Top()); }
float Drawing_Surface::ScaleWidth() const { return static_cast<float>(surface_->Scale_W()); }
float Drawing_Surface::ScaleHeight() const { return static_cast<float>(surface_->Scale_H()); }

void Drawing_Surface::ScaleLeft(float value) {
    // Switching first fills all four user values from the current scale; the new left then
    // replaces only its own.
    if (surface_->scale_mode != vbUser) ScaleMode(vbUser);
    surface_->scale_left = value;
    Scale_Changed();
}
void Drawing_Surface::ScaleTop(float value) {
    if (surface_->scale_mode != vbUser) ScaleMode(vbUser);
    surface_->scale_top = value;
    Scale_Changed();
}
void Drawing_Surface::ScaleWidth(float value) {
    if (surface_->scale_mode != vbUser) ScaleMode(vbUser);
    surface_->scale_width = value;
    // Only the horizontal unit is fixed anew; the vertical one keeps its earlier pixel size.
    Fix_Unit(true, false);
    Scale_Changed();
}
void Drawing_Surface::ScaleHeight(float value) {
    if (surface_->scale_mode != vbUser) ScaleMode(vbUser);
    surface_->scale_height = value;
    Fix_Unit(false, true);
    Scale_Changed();
}

double Drawing_Surface::X_To_Pixels(double x) const { return surface_->X_Px(x); }
double Drawing_Surface::Y_To_Pixels(double y) const { return surface_->Y_Px(y); }

double Drawing_Surface::Pixels_To_X(double px) const {
    const Surface_Impl& s = *surface_;
    if (s.scale_mode == vbPixels) return px;
    if (s.scale_mode == vbTwips) return px * Screen::TwipsPerPixelX();
    if (s.Basis_W() == 0) return s.scale_left;
    // With a left of 10, a width of 200 and a basis of 400, pixel 100 gives 10 + 100 * 200 / 400 =
    // 60.
    return s.scale_left + px * s.scale_width / s.Basis_W();
}

double Drawing_Surface::Pixels_To_Y(double py) const {
    const Surface_Impl& s = *surface_;
    if (s.scale_mode == vbPixels) return py;
    if (s.scale_mode == vbTwips) return py * Screen::TwipsPerPixelY();
    if (s.Basis_H() == 0) return s.scale_top;
    return s.scale_top + py * s.scale_height / s.Basis_H();
}

namespace {

// Pixels per unit of a scale mode along one axis (user: the surface's own scale).
double Pixels_Per_Unit(int mode, double user_pixels_per_unit, float twips_per_pixel) {
    switch (mode) {
        case vbUser: return user_pixels_per_unit;
        case vbPixels: return 1.0;
        case 2: return 20.0 / twips_per_pixel;            // points
        case 4: return 1440.0 / 12.0 / twips_per_pixel;   // characters (120 twips)
        case 5: return 1440.0 / twips_per_pixel;          // inches
        case 6: return 1440.0 / 25.4 / twips_per_pixel;   // millimetres
        case 7: return 1440.0 / 2.54 / twips_per_pixel;   // centimetres
        case 8: return 1440.0 / 2540.0 / twips_per_pixel; // HiMetric
        default: return 1.0 / twips_per_pixel;            // twips
    }
}

}  // namespace

float Drawing_Surface::ScaleX(float width, int from_mode, int to_mode) const {
    // Subtracting two positions cancels the origin, leaving the pixels per unit that a length
    // needs.
    double user = X_To_Pixels(1.0) - X_To_Pixels(0.0);
    float tpp = Screen::TwipsPerPixelX();
    // Pixels are the common step: at 15 twips per pixel, 2 inches become 192 pixels, then 144
    // points.
    double px = width * Pixels_Per_Unit(from_mode, user, tpp);
    double to = Pixels_Per_Unit(to_mode, user, tpp);
    return to != 0 ? static_cast<float>(px / to) : 0.0f;
}

float Drawing_Surface::ScaleY(float height, int from_mode, int to_mode) const {
    double user = Y_To_Pixels(1.0) - Y_To_Pixels(0.0);
    float tpp = Screen::TwipsPerPixelY();
    double px = height * Pixels_Per_Unit(from_mode, user, tpp);
    double to = Pixels_Per_Unit(to_mode, user, tpp);
    // A target unit of zero pixels gives 0 instead of a division by zero; a negative one still
    // converts.
    return to != 0 ? static_cast<float>(px / to) : 0.0f;
}

}  // namespace platform
