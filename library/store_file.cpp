// The tables of the two storage boxes, and the reader and writer of their files.
#include "library/store_file.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <string_view>
#include <utility>
#include <vector>

#include "app/tool_state.h"
#include "core/basic/basic.h"
#include "core/basic/job_thread.h"
#include "core/basic/paths.h"
#include "core/basic/shared_state.h"
#include "core/files/damaged_file.h"
#include "core/files/line_record.h"
#include "core/files/text_records.h"
#include "core/model/registers.h"
#include "library/ordered_chunks.h"
#include "library/store_box.h"
#include "platform/timer.h"

std::int16_t Store_Count;
std::int16_t Store_Colour[Store_Entry_Capacity + 2];
std::string Store_Name[Store_Entry_Capacity + 2];
std::int16_t Store_Lines[Store_Entry_Capacity + 2];
std::int16_t Store_Npts[Store_Entry_Capacity + 2][Store_Line_Capacity + 1];
float Store_X[Store_Entry_Capacity + 2][Store_Line_Capacity + 1][Store_Point_Capacity + 1];
float Store_Y[Store_Entry_Capacity + 2][Store_Line_Capacity + 1][Store_Point_Capacity + 1];
float Store_Attr[Store_Entry_Capacity + 2][Store_Line_Capacity + 1][Store_Attr_Slots];
float Store_Group[Store_Entry_Capacity + 2][Store_Line_Capacity + 1];
constinit basic::Text_Table<Store_Entry_Capacity + 2, Store_Line_Capacity + 1> Store_Text;

std::int16_t Collar_Count;
std::int16_t Collar_Colour[Collar_Entry_Capacity + 2];
std::string Collar_Name[Collar_Entry_Capacity + 2];
std::int16_t Collar_Lines[Collar_Entry_Capacity + 2];
std::int16_t Collar_Npts[Collar_Entry_Capacity + 2][Collar_Line_Capacity + 1];
float Collar_X[Collar_Entry_Capacity + 2][Collar_Line_Capacity + 1][Store_Point_Capacity + 1];
float Collar_Y[Collar_Entry_Capacity + 2][Collar_Line_Capacity + 1][Store_Point_Capacity + 1];
float Collar_Attr[Collar_Entry_Capacity + 2][Collar_Line_Capacity + 1][Store_Attr_Slots];
float Collar_Group[Collar_Entry_Capacity + 2][Collar_Line_Capacity + 1];
constinit basic::Text_Table<Collar_Entry_Capacity + 2, Collar_Line_Capacity + 1> Collar_Text;

void (*Store_Run_Hook)(int run) = nullptr;

namespace {

constexpr const char* Parts_Box_File = "User\\k.txt";
constexpr const char* Collar_Box_File = "Eri.txt";
constexpr std::string_view Separator = "----------";
constexpr std::string_view End_Mark = "EOF";

std::string Failure_Message(std::string_view name) {
    return "        < 保管庫 >    " + std::string(name) + " を書き込めませんでした。";
}

// Writes the boxes' files on a thread of its own while the program runs its event loop: the user
// goes on while the texts are made and the file written, synced and renamed over the old one. One
// write is under way at most; the next write of either box, every read of their files and the
// program's end wait for it first. A write that fails keeps the old file, and the guidance box
// says so once the event loop comes round (or the next write or read, waiting, finds it).
class Behind_Writer {
public:
    void Wait() { thread_.Wait(); }
    // Says that the last write failed, once; on the event loop's thread.
    void Report() {
        std::string message;
        {
            const std::lock_guard lock(mutex_);
            message.swap(failure_);
        }
        if (message.empty()) return;
        Msg_Text = message;
        Info_Msg();
    }
    // Waits for the write under way; what the last write's failure, not yet said, says.
    std::string Take_Failure() {
        Wait();
        std::string message;
        const std::lock_guard lock(mutex_);
        message.swap(failure_);
        return message;
    }
    // Hands `write` over, with `failure` to say when it returns false.
    void Hand_Over(std::function<bool()> write, std::string failure) {
        thread_.Hand_Over([this, write = std::move(write), failure = std::move(failure)] {
            bool written = false;
            try {
                written = write();
            } catch (...) {
            }
            if (written) return;
            {
                const std::lock_guard lock(mutex_);
                failure_ = failure;
            }
            // Without the memory to post it, the report waits for the next write or read.
            try {
                platform::Run_On_Event_Loop([this] { Report(); });
            } catch (...) {
            }
        });
    }

private:
    std::mutex mutex_;   // guards failure_
    std::string failure_;
    basic::Job_Thread thread_;   // last: it ends before the rest goes
};

Behind_Writer& Box_Writes() {
    static Behind_Writer writer;
    return writer;
}
bool Writing_Behind = false;

template <class B>
void Clear_Box(B box) {
    box.Count = 0;
    basic::Zero_Table(box.Colour, sizeof box.Colour);
    basic::Zero_Table(box.Line_Total, sizeof box.Line_Total);
    basic::Zero_Table(box.Npts, sizeof box.Npts);
    basic::Zero_Table(box.X, sizeof box.X);
    basic::Zero_Table(box.Y, sizeof box.Y);
    basic::Zero_Table(box.Attr, sizeof box.Attr);
    basic::Zero_Table(box.Group, sizeof box.Group);
    for (auto& name : box.Name) name.clear();
    box.Text.Clear();
}

void Reset_Boxes() {
    // A write under way ends first, its failure left unsaid.
    Box_Writes().Take_Failure();
    Clear_Box(Parts_Box());
    Clear_Box(Collar_Box());
}
const basic::Shared_State_Reset boxes_reset{&Reset_Boxes};

// Bytes of the UTF-8 character that starts with `lead`.
std::size_t Char_Bytes(unsigned char lead) {
    return lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
}

// What a read of a box file found: the entries and lines read and the damaged lines passed over.
struct Box_Report {
    bool whole = true;
    int lines = 0;     // lines read into the entries
    int skipped = 0;   // damaged lines passed over
    int lost = 0;      // entries the box had no room for
    int left_out = 0;  // lines an entry had no room for
    int past = 0;      // whole lines after those an entry's count states (an entry whose separator is lost)
};
Box_Report Parts_Report, Collar_Report;
const basic::Shared_State_Reset reports_reset{[] { Parts_Report = Collar_Report = Box_Report{}; }};

// Reads the box from the file's bytes. An entry's lines are read as its count states, each one
// checked (text_records.h); a damaged line costs that line alone, and a damaged count, colour or
// name costs that field (the colour 15 and a blank name stand in) while the entry's lines are
// found where they lie. Entries begin at their separator, so that the damage of one never shifts
// the next; a separator damaged itself is known by the entry behind it.
template <class B>
Box_Report Parse_Box(B box, const std::string& bytes) {
    Box_Report report;
    box.Count = 0;
    const std::vector<std::string> lines = basic::Text_Lines(basic::From_CP932(bytes));
    // A damaged separator: a line that is no number, then a count, a colour and a name, and a
    // line record right after them (a line record's name is followed by a point count and
    // coordinates, never by a count and a colour of 0..15 and a record).
    Body_Line probe;
    const auto damaged_separator = [&lines, &probe](std::size_t a) {
        if (a + 4 >= lines.size() || Single_Field(lines[a])) return false;
        const auto count = Integer_Field(lines[a + 1]);
        const auto colour = Integer_Field(lines[a + 2]);
        // (A record of no points is too short a proof: a name, a point count and three
        // coordinates of 0..15 come before ten lines that read as one.)
        return count && *count >= 0 && colour && *colour >= 0 && *colour <= 15 &&
               Read_Text_Line_Record(lines, a + 4, lines.size(), probe) > 0 && probe.Npts >= 1;
    };
    const auto boundary = [&lines, &damaged_separator](std::size_t a) {
        return lines[a] == Separator || lines[a] == End_Mark || damaged_separator(a);
    };
    const auto next_boundary = [&](std::size_t a) {
        while (a < lines.size() && !boundary(a)) ++a;
        return a;
    };
    std::size_t pos = 0;
    int e = 0;
    for (;;) {
        if (pos >= lines.size()) {
            report.whole = false;   // no end mark: the file was cut
            break;
        }
        if (lines[pos] == End_Mark) {
            if (pos + 1 != lines.size()) report.whole = false;
            break;
        }
        if (lines[pos] != Separator && damaged_separator(pos)) {
            report.whole = false;
        } else if (lines[pos] != Separator) {
            // Lines before the first separator, or after an entry's end: no entry states them
            // (the separator of theirs was lost), but whole ones are counted, to be told.
            report.whole = false;
            const Text_Records stray = Read_Text_Line_Records(lines, pos, -1, 0, boundary);
            report.past += stray.left_out;
            pos = next_boundary(pos);
            continue;
        }
        ++pos;
        if (e >= B::Entry_Capacity) {
            report.whole = false;
            ++report.lost;
            pos = next_boundary(pos);
            continue;
        }
        box.Count = static_cast<std::int16_t>(++e);
        const auto field = [&](std::size_t k) { return pos + k < lines.size() && !boundary(pos + k) ? lines[pos + k] : std::string("\x01"); };
        const auto count = Integer_Field(field(0));
        const auto colour = Integer_Field(field(1));
        const std::string name = field(2);
        // The lines follow the three of the entry's own; where those are cut short, the lines
        // are looked for from the separator on.
        const bool header = pos + 2 < lines.size() && !boundary(pos) && !boundary(pos + 1) && !boundary(pos + 2);
        const bool count_sound = pos < lines.size() && !boundary(pos) && count && *count >= 0;
        const bool colour_sound = colour && *colour >= 0 && *colour <= 15;
        const bool name_sound = Name_Is_Text(name);
        box.Colour[e] = colour_sound ? *colour : 15;
        box.Name[e] = Store_Name_Fit(name_sound ? name : std::string());
        // A count that is no count (a number past 16 bits among them) leaves the lines to be found;
        // where the entry's three lines are there and a line record follows them, the lines begin
        // there (the three are no damaged line).
        const bool lines_after_header =
            header && (count_sound || Read_Text_Line_Record(lines, pos + 3, lines.size(), probe) > 0);
        const Text_Records read = Read_Text_Line_Records(lines, lines_after_header ? pos + 3 : pos,
                                                         count_sound ? *count : -1, B::Line_Capacity, boundary);
        box.Line_Total[e] = static_cast<std::int16_t>(read.lines.size());
        for (int l = 1; l <= box.Line_Total[e]; ++l) {
            const Body_Line& line = read.lines[static_cast<std::size_t>(l - 1)];
            box.Npts[e][l] = line.Npts;
            for (int p = 1; p <= line.Npts; ++p) {
                box.X[e][l][p] = line.X[p];
                box.Y[e][l][p] = line.Y[p];
            }
            for (int slot = 0; slot < Store_Attr_Slots; ++slot) box.Attr[e][l][slot] = line.Attr[slot];
            box.Group[e][l] = line.Group;
            box.Text[e][l] = line.Name;
        }
        report.lines += box.Line_Total[e];
        report.skipped += read.skipped;
        report.left_out += read.left_out;
        report.past += read.past;
        if (!read.whole || read.left_out > 0 || !count_sound || !colour_sound || !name_sound) report.whole = false;
        pos = read.end;
    }
    return report;
}

// A number's line at most: its text, the blank after it and the line end.
constexpr std::size_t Number_Line_Room = basic::Number_Text_Room + 3;

// The lines of a box file put straight into a buffer that grows as they come: a full box
// holds some three million numbers, and each costs less this way than a string append apiece.
// The buffer is kept from one Clear to the next, and grown without being filled first.
class Layout_Writer {
public:
    // A number as the file holds it: the sign place, the value, one blank (plain ASCII).
    void Number(float value) {
        Room(Number_Line_Room);
        at_ = basic::Str_To(at_, value);
        Line_End(" \r\n");
    }
    // A text line in the system code page.
    void Text(std::string_view line) {
        const std::string bytes = basic::To_CP932(line);
        Room(bytes.size() + 2);
        std::memcpy(at_, bytes.data(), bytes.size());
        at_ += bytes.size();
        Line_End("\r\n");
    }
    std::string_view Bytes() const { return {buffer_.get(), Used()}; }
    void Clear() { at_ = buffer_.get(); }

private:
    // The least room taken at a time: a run of lines (below) fits.
    static constexpr std::size_t Least_Room = 128 << 10;

    std::size_t Used() const { return static_cast<std::size_t>(at_ - buffer_.get()); }
    // The room is recorded only once it is had: an allocation that throws leaves the writer
    // as it was, never claiming room it has no buffer for.
    void Room(std::size_t bytes) {
        if (room_ - Used() >= bytes) return;
        const std::size_t used = Used();
        const std::size_t room = std::max({2 * room_, used + bytes, Least_Room});
        auto grown = std::make_unique_for_overwrite<char[]>(room);
        if (used > 0) std::memcpy(grown.get(), buffer_.get(), used);
        buffer_ = std::move(grown);
        room_ = room;
        at_ = buffer_.get() + used;
    }
    template <std::size_t N>
    void Line_End(const char (&end)[N]) {
        std::memcpy(at_, end, N - 1);
        at_ += N - 1;
    }

    std::unique_ptr<char[]> buffer_;
    std::size_t room_ = 0;
    char* at_ = nullptr;
};

// Lines first..last of an entry, the entry's own lines (separator, counts, name) before its
// first line; an entry without lines is a run of none. A run of 100 lines is some 90 KB.
struct Line_Run {
    int entry, first, last;
};
constexpr int Run_Lines = 100;

template <class B>
std::vector<Line_Run> Line_Runs(B box) {
    std::vector<Line_Run> runs;
    for (int e = 1; e <= box.Count; ++e) {
        const int lines = box.Line_Total[e];
        int first = 1;
        do {
            runs.push_back({e, first, std::min(first + Run_Lines - 1, lines)});
            first += Run_Lines;
        } while (first <= lines);
    }
    return runs;
}

template <class B>
void Run_Bytes(B box, const Line_Run& run, Layout_Writer& out) {
    // Counts print as Str of the whole number they are, the same text as a Single's.
    auto count = [&out](std::int16_t value) { out.Number(static_cast<float>(value)); };
    const int e = run.entry;
    if (run.first == 1) {
        out.Text(Separator);
        count(box.Line_Total[e]);
        count(box.Colour[e]);
        out.Text(Store_Name_Fit(box.Name[e]));
    }
    for (int l = run.first; l <= run.last; ++l) {
        count(box.Npts[e][l]);
        for (int p = 1; p <= box.Npts[e][l]; ++p) {
            out.Number(box.X[e][l][p]);
            out.Number(box.Y[e][l][p]);
        }
        for (int slot = 0; slot < Store_Attr_Slots; ++slot) out.Number(box.Attr[e][l][slot]);
        out.Number(box.Group[e][l]);
        out.Text(std::as_const(box.Text)[e][l]);
    }
}

// The bytes of a box, the runs made one after the other.
template <class B>
std::string Box_Bytes(B box) {
    Layout_Writer out;
    for (const Line_Run& run : Line_Runs(box)) Run_Bytes(box, run, out);
    out.Text(End_Mark);
    return std::string(out.Bytes());
}

// The text of a run, made on any thread; not made when making it failed. Each on a cache
// line of its own: the helper making it moves its writer's place after every number.
struct alignas(64) Run_Text {
    Layout_Writer out;
    bool made = false;
};

// Bytes handed to the file between two requests for the disk to start writing them.
constexpr std::size_t Write_Back_Bytes = 4 << 20;

// The bytes of a box appended to `file`, the same as Box_Bytes: the runs' texts are made on
// helper threads a few ahead, and each is written as soon as it and those before it are made,
// so that making the texts, the system's write and the disk's own work overlap. The whole box
// is never held in memory. False when a run could not be made or written. A write behind the
// event loop makes its texts alone (`helpers` false), leaving the other cores to what the user
// waits for meanwhile, the grid's draw most of all.
template <class B>
bool Append_Box(B box, basic::Atomic_File& file, bool helpers) {
    const std::vector<Line_Run> runs = Line_Runs(box);
    auto make = [box, &runs](int j, Run_Text& text) noexcept {
        // Whatever stops a run (memory, most likely) fails the write, on whichever thread.
        // A run that failed leaves its slot empty, and so does one the taking thread made
        // itself meanwhile: the next run made into the slot starts from nothing.
        try {
            if (Store_Run_Hook) Store_Run_Hook(j);
            text.out.Clear();
            Run_Bytes(box, runs[static_cast<std::size_t>(j)], text.out);
            text.made = true;
        } catch (...) {
            text.out = Layout_Writer{};
            text.made = false;
        }
    };
    Ordered_Chunks<Run_Text, decltype(make)> texts(static_cast<int>(runs.size()), make, helpers);
    std::size_t unsent = 0;
    for (int j = 0; j < static_cast<int>(runs.size()); ++j) {
        const Run_Text& text = texts.Take(j);
        if (!text.made || !file.Append(text.out.Bytes())) return false;
        texts.Done(j);
        unsent += text.out.Bytes().size();
        if (unsent >= Write_Back_Bytes) {
            file.Start_Write_Back();
            unsent = 0;
        }
    }
    Layout_Writer end;
    end.Text(End_Mark);
    return file.Append(end.Bytes());
}

template <class B>
bool Read_Box_File(B box, const char* path, Box_Report& report) {
    report = Box_Report{};
    box.Count = 0;
    std::string bytes;
    if (!basic::File_Exists(path)) return true;
    if (!basic::Read_File(path, bytes)) return false;
    // The next write replaces the file with the entries read: a damaged one is kept aside first.
    report = Parse_Box(box, bytes);
    if (report.whole || bytes.empty()) return true;
    Damaged_File_Mark(path);
    return false;
}

}  // namespace

Parts_Store Parts_Box() {
    return {Store_Count, Store_Colour, Store_Name, Store_Lines, Store_Npts, Store_X,
            Store_Y,     Store_Attr,   Store_Group, Store_Text};
}

Collar_Store Collar_Box() {
    return {Collar_Count, Collar_Colour, Collar_Name, Collar_Lines, Collar_Npts, Collar_X,
            Collar_Y,     Collar_Attr,   Collar_Group, Collar_Text};
}

std::string Store_Name_Fit(const std::string& text) {
    std::size_t pos = 0;
    int chars = 0;
    while (chars < Store_Name_Chars && pos < text.size()) {
        pos += Char_Bytes(static_cast<unsigned char>(text[pos]));
        ++chars;
    }
    std::string name = text.substr(0, std::min(pos, text.size()));
    name.append(static_cast<std::size_t>(Store_Name_Chars - chars), ' ');
    return name;
}

std::string Store_File_Bytes() { return Box_Bytes(Parts_Box()); }
bool Store_File_Parse(const std::string& bytes) {
    Parts_Report = Parse_Box(Parts_Box(), bytes);
    return Parts_Report.whole;
}
std::string Collar_File_Bytes() { return Box_Bytes(Collar_Box()); }
bool Collar_File_Parse(const std::string& bytes) {
    Collar_Report = Parse_Box(Collar_Box(), bytes);
    return Collar_Report.whole;
}

bool Store_File_Read() {
    Box_Writes_Wait();
    return Read_Box_File(Parts_Box(), Parts_Box_File, Parts_Report);
}
bool Collar_File_Read() {
    Box_Writes_Wait();
    return Read_Box_File(Collar_Box(), Collar_Box_File, Collar_Report);
}

std::string Box_File_Damaged_Message(bool parts_box) {
    const std::string file = basic::Resolve_Path(parts_box ? Parts_Box_File : Collar_Box_File).string();
    const std::string count = std::to_string(parts_box ? Store_Count : Collar_Count);
    const Box_Report& report = parts_box ? Parts_Report : Collar_Report;
    std::string read = "のファイルが壊れていたため、読めた " + count + " 件（線 " + std::to_string(report.lines) + " 本）を読み込みました。";
    if (report.skipped > 0) read += "壊れていた線 " + std::to_string(report.skipped) + " 本は読み込めませんでした。";
    if (report.lost > 0) read += "入りきらない " + std::to_string(report.lost) + " 件は読み込んでいません。";
    if (report.left_out > 0) read += "入りきらない線 " + std::to_string(report.left_out) + " 本は読み込んでいません。";
    if (report.past > 0)
        read += "線の数に入っていない線 " + std::to_string(report.past) + " 本（区切りの壊れた図形の線など）は読み込んでいません。";
    return file + "\n\n" + (parts_box ? "保管庫" : "衿の保管庫") + read + "\n元のファイルは、次に書き込むときに " +
           Damaged_File_Aside_Name(parts_box ? Parts_Box_File : Collar_Box_File) + " として残します。";
}

namespace {

// A copy of a box's tables that a write behind the event loop makes its file from while the box
// itself may change; kept from one write to the next.
template <int Entries, int Lines>
struct Box_Tables {
    std::int16_t Count;
    std::int16_t Colour[Entries + 2];
    std::string Name[Entries + 2];
    std::int16_t Line_Total[Entries + 2];
    std::int16_t Npts[Entries + 2][Lines + 1];
    float X[Entries + 2][Lines + 1][Store_Point_Capacity + 1];
    float Y[Entries + 2][Lines + 1][Store_Point_Capacity + 1];
    float Attr[Entries + 2][Lines + 1][Store_Attr_Slots];
    float Group[Entries + 2][Lines + 1];
    basic::Text_Table<Entries + 2, Lines + 1> Text;

    Store_Box<Entries, Lines> Box() { return {Count, Colour, Name, Line_Total, Npts, X, Y, Attr, Group, Text}; }
    // What the file holds of `box`: its entries and their lines, copied row by row.
    void Take(Store_Box<Entries, Lines> box) {
        Count = box.Count;
        for (int e = 1; e <= Count; ++e) {
            Colour[e] = box.Colour[e];
            Name[e] = box.Name[e];
            Line_Total[e] = box.Line_Total[e];
            const auto rows = static_cast<std::size_t>(std::clamp<int>(box.Line_Total[e], 0, Lines) + 1);
            std::memcpy(Npts[e], box.Npts[e], rows * sizeof Npts[e][0]);
            std::memcpy(X[e], box.X[e], rows * sizeof X[e][0]);
            std::memcpy(Y[e], box.Y[e], rows * sizeof Y[e][0]);
            std::memcpy(Attr[e], box.Attr[e], rows * sizeof Attr[e][0]);
            std::memcpy(Group[e], box.Group[e], rows * sizeof Group[e][0]);
            for (std::size_t l = 1; l < rows; ++l) Text[e][l] = std::as_const(box.Text)[e][l];
        }
    }
};

// A box file written anew by write-then-rename, synced before the rename.
template <class B>
bool Write_Box_File(const char* path, B box, bool helpers) {
    basic::Atomic_File file(path);
    return Append_Box(box, file, helpers) && file.Commit(true);
}

// A box file written anew, the user waiting; when the write fails the old file stays and the
// guidance box says so, because the box in memory has changed and the change would be lost at
// the next start.
template <class B>
bool Box_File_Write(const char* path, std::string_view name, B box) {
    Box_Writes_Wait();
    // A damaged file that could not be kept aside is not replaced (the user has been told).
    if (!Damaged_File_Keep_Aside(path)) return false;
    if (Write_Box_File(path, box, true)) return true;
    Msg_Text = Failure_Message(name);
    Info_Msg();
    return false;
}

// The same write behind the event loop while it runs: the box copied into `tables` at once.
template <int Entries, int Lines>
void Box_File_Write_Behind(const char* path, std::string_view name, Store_Box<Entries, Lines> box,
                           std::shared_ptr<Box_Tables<Entries, Lines>>& tables) {
    if (!Writing_Behind) {
        Box_File_Write(path, name, box);
        return;
    }
    Box_Writes_Wait();
    if (!Damaged_File_Keep_Aside(path)) return;
    // Default-initialised: only the rows of the entries taken are ever written.
    if (!tables) tables.reset(new Box_Tables<Entries, Lines>);
    tables->Take(box);
    Box_Writes().Hand_Over([path, copy = tables] { return Write_Box_File(path, copy->Box(), false); },
                           Failure_Message(name));
}

std::shared_ptr<Box_Tables<Store_Entry_Capacity, Store_Line_Capacity>> parts_tables;
std::shared_ptr<Box_Tables<Collar_Entry_Capacity, Collar_Line_Capacity>> collar_tables;

}  // namespace

bool Store_File_Write() {
    basic::Folder_Create("User");
    return Box_File_Write(Parts_Box_File, "k.txt", Parts_Box());
}

bool Collar_File_Write() { return Box_File_Write(Collar_Box_File, "Eri.txt", Collar_Box()); }

void Store_File_Write_Behind() {
    basic::Folder_Create("User");
    Box_File_Write_Behind(Parts_Box_File, "k.txt", Parts_Box(), parts_tables);
}

void Collar_File_Write_Behind() { Box_File_Write_Behind(Collar_Box_File, "Eri.txt", Collar_Box(), collar_tables); }

void Box_Writes_Behind(bool behind) {
    if (!behind) Box_Writes_End();
    Writing_Behind = behind;
}

void Box_Writes_Wait() {
    Box_Writes().Wait();
    Box_Writes().Report();
}

std::string Box_Writes_End() {
    std::string failure = Box_Writes().Take_Failure();
    Writing_Behind = false;
    return failure;
}
