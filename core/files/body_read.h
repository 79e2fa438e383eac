// Reading a Drawing_Body whole or in part: the one reader of the bodies of drawings (every
// version), backups, history copies and the import. A body read whole is taken as it is; in a
// damaged one every line record that reads whole and passes the line check (line_record.h) is
// kept, never more lines than the file states for the layer, and what was passed over is
// counted, for the caller to tell.
#pragma once

#include <cstddef>
#include <string_view>

#include "core/files/drawing_layout.h"

// What may follow the body in its file.
enum class Body_End {
    File_End,   // nothing: the body ends the file (backups, history copies); a byte after it is damage
    Trailer,    // the drawing file's Integer trailer, or nothing; after a trailer of -1 (the value
                // the writers write) the bytes an older, longer file left where this one was written
};

enum class Body_Read {
    Whole,      // every byte as the layout gives it
    Partial,    // damaged: the layers hold what was read whole, Body_Layer counts what was not
    Nothing,    // damaged, and no whole line found (or the body is cut before its layer count)
};

// Reads the body that begins at byte `at` of `bytes`: the layer count and the layers. A layer
// count outside 1..2 (every writer writes 1) is damage, and one layer is read; a count of 0 is
// an empty body when nothing follows it. A damaged layer takes the bytes to the end of the file
// with it: the layers after it are not read (Drawing_Body::Layers_Lost). With `first_layer_only`
// the layer count is read past and the first layer alone is read (the import).
// The trailer (Body_End::Trailer) goes to `trailer`: -1 when there is none or the body is damaged.
Body_Read Read_Body(std::string_view bytes, std::size_t at, const Body_Format& format, Body_End end,
                    Drawing_Body& body, std::int16_t* trailer = nullptr, bool first_layer_only = false);
