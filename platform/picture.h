// A picture (the Picture property of picture boxes, images and forms): shared, immutable
// image data. An empty picture has no pixels.
#pragma once

#include <memory>
#include <string_view>

namespace platform {

class Picture {
public:
    Picture();
    ~Picture();
    Picture(const Picture&);
    Picture& operator=(const Picture&);

    bool Empty() const;
    int Width_Pixels() const;
    int Height_Pixels() const;
    // Size in HiMetric units (0.01 mm), as the original reports a picture's Width/Height.
    float Width() const;
    float Height() const;
    // Colour of one pixel (0x00BBGGRR), -1 outside.
    long Pixel(int x, int y) const;

    struct Data;
    explicit Picture(std::shared_ptr<const Data> data);
    const std::shared_ptr<const Data>& data() const { return data_; }

private:
    std::shared_ptr<const Data> data_;
};

// Loads a JPEG, BMP, PNG or GIF file (a program path such as "User\rogo.jpg" is resolved
// against the program folder). An empty name gives an empty picture (LoadPicture("")).
// A missing or unreadable file gives an empty picture and Load_Failed() is true.
Picture LoadPicture(std::string_view path);
bool Load_Failed();

// The picture of a grid of columns x rows cells brought to width x height pixels cell by cell:
// each cell (pixel p of n lies in cell Int(p * count / n), as a box scaled to the grid takes a
// press) fills the cell of the same grid over the new size, its first and last pixels kept at
// the new cell's edges, so that a face of keys keeps whole key borders where presses pick them.
// Where a cell shrinks, several pixels fall on one and the darkest of them shows: the thin lines
// drawn on a key stay. The picture itself where the size is its own; an empty one stays empty.
Picture Grid_Scaled(const Picture& picture, int width, int height, int columns, int rows);

// Writes the picture: JPEG when the name ends in .jpg/.jpeg, BMP otherwise. False on failure.
bool SavePicture(const Picture& picture, std::string_view path);

}  // namespace platform
