// The line records of the program's text files (the parts and collar boxes, the text exchange,
// the template exchange), one value a text line: the point count, X and Y of each point, the
// seven attributes, the group value and the name. Every field must be what its writer prints
// (line_record.h: a number field that is not a number is damage) and the record must pass the
// line check.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "core/files/drawing_layout.h"

// The record that begins at text line `at` (lines before `end`): how many text lines it takes,
// 0 when it is not whole or fails the check. `line` then holds it, its name the text line as it
// is (the caller fits it to its table).
std::size_t Read_Text_Line_Record(const std::vector<std::string>& lines, std::size_t at, std::size_t end, Body_Line& line);

// Line records one after the other, from text line `at`, as many as `stated` says (-1: as many as
// there are, up to `most`).
struct Text_Records {
    std::vector<Body_Line> lines;   // the records kept, in order (at most `most`)
    int skipped = 0;                // damaged records passed over: `stated` less the records found,
                                    // or the runs of damage where nothing states a count
    int left_out = 0;               // whole records found past `most`
    int past = 0;                   // whole records found after all `stated` ones, not read
    bool whole = false;             // all `stated` read straight, ending where `boundary` says
    std::size_t end = 0;            // the text line after what was read
};
// Reads `stated` records straight; where one fails, or the records do not end on a line where
// `boundary` holds (the next entry, the end mark), the records between the last one read but
// one and the first boundary line after the damage are found again (record_resync.h), never more
// than `stated`; `end` is then that boundary line.
Text_Records Read_Text_Line_Records(const std::vector<std::string>& lines, std::size_t at, int stated, std::size_t most,
                                    const std::function<bool(std::size_t)>& boundary);
