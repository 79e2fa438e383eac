// The picture box: a control with the drawing model (drawing.h), used as canvas, palette and
// thumbnail. Mouse events give X/Y in the box's scale.
#pragma once

#include "platform/control.h"
#include "platform/drawing.h"

namespace platform {

class PictureBox : public Control, public Container, public Drawing_Surface {
public:
    explicit PictureBox(Container* container);
    ~PictureBox() override;

    long BackColor() const override;
    void BackColor(long value) override;
    long ForeColor() const override;
    void ForeColor(long value) override;
    // 0 none, 1 fixed single (a sunken border of 2 pixels).
    int BorderStyle() const;
    void BorderStyle(int value);
    // The box takes the size of its picture.
    bool AutoSize() const;
    void AutoSize(bool value);
    using Drawing_Surface::Picture;
    void Picture(const platform::Picture& value);

    Event<> Paint;
    Event<> Resize;

    QWidget* Child_Host() override;
    Form& Owner_Form() override;
    double Child_X_To_Pixels(double x) const override;
    double Child_Y_To_Pixels(double y) const override;
    double Child_Width_To_Pixels(double w) const override;
    double Child_Height_To_Pixels(double h) const override;
    float Pixel_To_Event_X(double px) const override;
    float Pixel_To_Event_Y(double py) const override;
    double Event_X_To_Pixel(float x) const override;
    double Event_Y_To_Pixel(float y) const override;

    // The layer's own: the drawing area follows the box's size. A resized box keeps the unit
    // of its user scale; with keep_unit false the scale's extents stay instead.
    void Area_Resized(bool keep_unit = true);

protected:
    void Surface_Font(std::string& name, float& size, bool& bold, bool& italic,
                      bool& underline) const override;
    void Scale_Changed() override;
    void Geometry_Changed() override { Area_Resized(); }
    bool Area_Width_Given() const override;
    bool Area_Height_Given() const override;

private:
    void Fit_Picture();
    bool auto_size_ = false;
};

}  // namespace platform
