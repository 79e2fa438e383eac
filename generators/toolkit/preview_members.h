// The preview of a drafted piece in a generator window's picture box: the collar-type window
// copies its registered lines into the preview arrays and draws them fitted into its picture,
// curves smoothed and the inner points of colour-15 lines marked; the one-piece sleeve window
// carries two small drawing procedures for its picture. A window derives from Preview_Members
// and passes its picture box.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace platform {
class PictureBox;
}

class Preview_Members {
public:
    static constexpr int Preview_Points = 330;

    std::int16_t Preview_Count = 0;           // preview lines
    std::vector<std::int16_t> Preview_Npts;   // points of line i, lines 1..3,000
    std::vector<std::array<float, Preview_Points + 1>> Preview_X, Preview_Y;  // model units
    std::vector<std::array<std::int16_t, 7>> Preview_Attr;  // slot 0 colour, slot 3 curve flag
    std::vector<std::string> Preview_Group;   // group value as text
    std::vector<std::string> Preview_Name;    // text of the line

    // The preview's own view of its picture: picture = (model + offset) x scale. The drafting
    // canvas's view stays as it is.
    float Preview_Scale = 0, Preview_OffX = 0, Preview_OffY = 0;

    // Clears `pic` and draws the preview lines fitted into it: the bounding box made square by
    // its longer side fills 0.9 (taller than wide) or 0.8 of the picture width, centred across,
    // its top 300 picture units down raised by a twelfth of its height. A curve line of more
    // than 2 points is drawn along its curve, one of 2 points not at all; inner points of
    // colour-15 lines get discs of radius 2 in colour 12. A preview with no extent (no line, or
    // every point the same) draws nothing. Writes Gen_Factor (0), Radius (1), the curve buffer.
    void Preview_Draw(platform::PictureBox& pic);
    // The fit of the preview lines into a picture `width` units wide: their bounding box made
    // square by its longer side fills 0.9 (taller than wide) or 0.8 of the width, centred
    // across, its top 300 picture units down raised by its height / `divisor`. False (the view
    // unchanged) for a preview with no extent.
    bool Preview_Fit(float width, float divisor);
    // The polyline OffSeg_X1/Y1 1..Work_Count2 on `pic` in colour Draw_Colour, through the
    // drafting view.
    void Disp_lin(platform::PictureBox& pic);
    // A circle of radius Radius (picture units) about (Marker_X, Marker_Y) on `pic` in colour
    // Draw_Colour, through the drafting view.
    void Disp_円(platform::PictureBox& pic);

protected:
    Preview_Members();
    virtual ~Preview_Members() = default;
};
