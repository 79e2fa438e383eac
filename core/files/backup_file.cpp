// Backup file writer and reader.
#include "core/files/backup_file.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <memory>
#include <new>
#include <optional>
#include <string_view>
#include <system_error>
#include <vector>

#include "core/basic/basic.h"
#include "core/basic/binary_io.h"
#include "core/basic/code_page.h"
#include "core/basic/job_thread.h"
#include "core/basic/paths.h"
#include "core/basic/shared_state.h"
#include "core/basic/word_print.h"
#include "core/files/body_read.h"
#include "core/files/damaged_file.h"
#include "core/files/line_record.h"
#include "core/files/drawing_layout.h"
#include "core/model/tables.h"
#include "core/model/working_states.h"
#include "core/model/undo.h"

std::string Backup_Name;
std::string Backup_Damaged;
std::string Backup_Name_Lost;
Backup_Unread Backup_Not_Read = Backup_Unread::No;

namespace {

// Whether the last step's backup was written (Backup_Keeping_Told), and its news told once.
std::atomic<bool> Steps_Kept{true};
void Note_Step_Kept(bool kept, Backup_Keeping_Told told) {
    if (Steps_Kept.exchange(kept) != kept && told != nullptr) told(kept);
}

// A backup's body goes to its file in pieces of this size through a buffer kept from one write to
// the next, not made whole in memory first: no write holds a drawing's bytes (1.6 MB for 3,000
// curves) whole, nor keeps a buffer of that size between the steps. Each piece is a call to the
// system, which costs more under a hypervisor than copying the piece: pieces of 64 KB made a
// step's write of 3,000 curves some 0.4 ms longer, pieces of 128 KB some 0.2 ms.
constexpr std::size_t Piece_Bytes = 128 * 1024;
// A piece goes once a record has taken it to Piece_Bytes: its buffer has room for the longest
// record (a line of 33 points, 334 bytes) past that, so that it never grows.
constexpr std::size_t Piece_Room = Piece_Bytes + 1024;

// Writes `head`, then what `body` writes into the writer it is given, as the file `path` in place
// of the one there (Atomic_File: a failed write leaves the file as it was). The body goes to
// the file a piece at a time through `piece`, which keeps its size for the next write.
template <class Body>
bool Write_Through(const std::string& path, std::string_view head, std::string& piece, bool waited_for, const Body& body) {
    basic::Atomic_File file(path, waited_for);
    if (!file.Append(head)) return false;
    basic::Binary_Writer out;
    out.Bytes().swap(piece);
    out.Bytes().clear();
    out.Spill_To([&file](std::string_view bytes) { return file.Append(bytes); }, Piece_Bytes);
    struct Piece_Back {
        basic::Binary_Writer& out;
        std::string& piece;
        ~Piece_Back() { out.Bytes().swap(piece); }
    } back{out, piece};
    body(out);
    return out.Spill_Rest() && file.Commit(false);
}

// Writes the main backup of each step on a thread of its own: the step goes on (its redraw, the
// next event) while the system writes the file and renames it over the old one, which costs
// more than making the bytes. One write is under way at most; every other use of a backup file,
// the next step's included, waits for it to end first, and so does the program's end. A write
// ends a millisecond or two after its step, long before a user could act again.
class Step_Writer {
public:
    // Waits for the write under way to end.
    void Wait() { thread_.Wait(); }
    // Whether the last write made its file (true before the first); after Wait.
    bool Written() const { return written_; }

    // Hands `bytes` over to be written to `file` (a path of this file system; its folder is made
    // when missing), followed by the body of `body` when it is given. `told` hears whether steps
    // are kept. Bytes that are a header alone, a body to follow, are copied into the writer's own
    // buffer; whole bytes are swapped with it, and the caller makes its next bytes in the buffer
    // of the write before.
    void Hand_Over(std::string file, std::string& bytes, std::shared_ptr<const Undo_Snapshot> body,
                   Backup_Keeping_Told told) {
        thread_.Wait();
        file_ = std::move(file);
        if (body)
            bytes_.assign(bytes);
        else
            bytes_.swap(bytes);
        body_ = std::move(body);
        told_ = told;
        thread_.Hand_Over([this] { Write(); });
    }

    // Gives the writer's buffers their size before the first step, their pages taken: the copy
    // of `header`, and the piece the bodies go to the file through. A step then takes no fresh
    // memory for its write.
    void Keep_Room(const std::string& header) {
        thread_.Wait();
        bytes_.assign(header);
        if (piece_.capacity() < Piece_Room) {
            piece_.assign(Piece_Room, '\0');
            piece_.clear();
        }
    }

    // The piece the bodies go to the file through, for a write on the caller's thread while no
    // write is under way (after Wait): one write at a time uses it.
    std::string& Piece() { return piece_; }

private:
    void Write() {
        bool written = false;
        try {
            std::error_code ignored;
            std::filesystem::create_directories(std::filesystem::path(file_).parent_path(), ignored);
            if (body_)
                written = Write_Through(file_, bytes_, piece_, false,
                                        [this](basic::Binary_Writer& out) { Write_Snapshot_Body(out, Body_Format{}, *body_); });
            else
                written = basic::Write_File_Replace(file_, bytes_, false);
        } catch (const std::bad_alloc&) {
        }
        body_.reset();
        written_ = written;
        Note_Step_Kept(written, told_);
    }

    std::string file_, bytes_, piece_;
    std::shared_ptr<const Undo_Snapshot> body_;
    Backup_Keeping_Told told_ = nullptr;
    bool written_ = true;
    basic::Job_Thread thread_;   // last: it ends before the rest goes
};

Step_Writer& Step_Writes() {
    static Step_Writer writer;
    return writer;
}
bool Steps_Behind = false;

// The main backup as the last step had it written: its header's bytes and the snapshot its body
// was made from, or its whole bytes when the body was made from the tables. Not known when the
// file may hold anything else: no step written yet, the write failed, the file written or read
// otherwise since.
bool Step_Known = false;
std::string Step_Bytes;
std::shared_ptr<const Undo_Snapshot> Step_Body;
// Whether the writer's buffers and the header's copy have their size (Steps_Room).
bool Room_Taken = false;

std::uint64_t Layer1_Digests = 0;

// Layer 1's rows in the tables the backup's body is made from, whole (a point past a line's
// count changed makes a write that was not needed, never misses one); none when a count lies
// outside what a layer holds (such a drawing is always written).
std::optional<std::uint64_t> Layer1_Digest() {
    ++Layer1_Digests;
    const int items = Item_Count[1], lines = Line_Count[1];
    if (items < 0 || items > Item_Capacity || lines < 0 || lines > Line_Capacity) return std::nullopt;
    basic::Word_Print digest;
    digest.Add(static_cast<std::uint64_t>(items) << 32 | static_cast<std::uint32_t>(lines));
    // Rows 1..count of a table, one after the other in memory.
    const auto rows = [&digest](const auto& table, int count) { digest.Add_Bytes(&table[1], sizeof table[1] * static_cast<std::size_t>(count)); };
    rows(Item_Npts[1], items);
    rows(Item_Attr[1], items);
    rows(Item_X[1], items);
    rows(Item_Y[1], items);
    rows(Line_Npts[1], lines);
    rows(Line_Attr[1], lines);
    rows(Line_X[1], lines);
    rows(Line_Y[1], lines);
    rows(Line_Group[1], lines);
    for (int i = 1; i <= lines; ++i) digest.Add_Text(Line_Name[1][i]);
    return digest.Value();
}
// Layer1_Digest as the main backup's last whole write from the tables left it (an open, a
// history copy), kept until a step's backup or anything else touches the file. The first step
// after that write pushes the drawing before it changes it: when layer 1 still gives the digest
// the file already holds that drawing, and the push knows it without writing it again.
std::optional<std::uint64_t> Whole_Digest;
// A snapshot of layer 1 found to give Whole_Digest while the program waited after that write
// (Backup_First_Push_Prepare): a push whose snapshot makes the same body is of that drawing
// without the digest made again. Goes with Whole_Digest.
std::shared_ptr<const Undo_Snapshot> Whole_Body;
// Who hears of a whole write that left its digest (Backup_Whole_Written_Hear).
Backup_Whole_Written Whole_Written = nullptr;
// The size of the file that whole write made: a file of another size (or none) is no longer it.
std::uintmax_t Whole_Size = 0;

// The size of the backup file `path`, 0 when there is none.
std::uintmax_t File_Size(const std::string& path) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(basic::Resolve_Path(path), error);
    return error ? 0 : size;
}

// The main backup's bytes are known no more (the file written or read otherwise, or a write
// failed).
void Steps_Unknown() {
    Step_Known = false;
    Whole_Digest.reset();
    Whole_Body.reset();
}

// Layer 1's lines set aside while the drafting tools work on a range apart (Backup_Set_Aside).
std::vector<Body_Line> Set_Aside;
bool Setting_Aside = false;
// The lines set aside stand in layer 1 for a while (Backup_Set_Aside_Into_Tables): the main
// backup takes layer 1 alone meanwhile.
bool Aside_In_Tables = false;

// The backup file the system last refused to read (Backup_Unread::Unreadable), until it reads;
// whether that is the main backup (Backup_Kept_Unread, also asked on the step writer's thread).
std::string Refused_Read;
std::atomic<bool> Main_Refused{false};
void Refuse_Read(std::string path) {
    Refused_Read = std::move(path);
    Main_Refused = Refused_Read == Backup_Path("");
}

void Reset_Backup() {
    Step_Writes().Wait();
    Backup_Name.clear();
    Backup_Damaged.clear();
    Refuse_Read("");
    Backup_Name_Lost.clear();
    Backup_Not_Read = Backup_Unread::No;
    Steps_Kept = true;
    Steps_Unknown();
    Step_Body.reset();
    Room_Taken = false;
    Set_Aside.clear();
    Setting_Aside = false;
    Aside_In_Tables = false;
    Whole_Written = nullptr;
}
const basic::Shared_State_Reset backup_reset{&Reset_Backup};

// A backup as read, held apart from the tables until it is known how much of it is whole.
struct Backup_File {
    std::string File;
    std::string Records[Header_Capacity + 1];
    Drawing_Body Body;
};

enum class Parse_Result {
    Whole,        // every byte as the layout gives it
    Header_Only,  // damaged before the drawing began: nothing worth restoring
    Body_Cut,     // damaged inside the drawing: the layers hold what was read whole
};

// Lines outside the drawing's world are no drawing: passed over as a damaged line is.
void Drop_Outside_World(Body_Layer& layer) {
    const auto outside = std::remove_if(layer.Lines.begin(), layer.Lines.end(), [](const Body_Line& l) {
        return !Points_In_World(l.X, l.Y, l.Npts, l.Attr[2] == Kind_Fabric_Frame);
    });
    layer.Lines_Skipped += static_cast<int>(layer.Lines.end() - outside);
    layer.Lines.erase(outside, layer.Lines.end());
}

Parse_Result Parse_Backup(const std::string& bytes, Backup_File& data) {
    basic::Binary_Reader in(bytes);
    data.File = in.Text(Header_Width);
    for (auto& record : data.Records) record = in.Text(Header_Width);
    if (in.Failed() || in.At_End()) return Parse_Result::Header_Only;
    const Body_Read body = Read_Body(bytes, in.Pos(), Body_Format{}, Body_End::File_End, data.Body);
    // No line in it, and records that are no text: nothing of it is the program's (random bytes,
    // another program's file). Where the records are text, the file was cut or damaged after them.
    const auto text = [](const std::string& record) { return Name_Is_Text(record); };
    if (body == Body_Read::Nothing && !(text(data.File) && std::ranges::all_of(data.Records, text)))
        return Parse_Result::Header_Only;
    bool whole = body == Body_Read::Whole;
    for (int layer = 0; layer < data.Body.Layer_Count; ++layer) {
        Body_Layer& read = data.Body.Layers[layer];
        const int skipped = read.Lines_Skipped;
        Drop_Outside_World(read);
        whole = whole && read.Lines_Skipped == skipped;
    }
    // In a damaged file a record that is no text (a control character, bytes no character is
    // made of) is damage, not the user's label: it is taken as empty.
    if (!whole) {
        if (!Name_Is_Text(data.File)) data.File.clear();
        for (auto& record : data.Records)
            if (!Name_Is_Text(record)) record.clear();
    }
    return whole ? Parse_Result::Whole : Parse_Result::Body_Cut;
}

// The bytes of the backup file at `path` when they may be read: `found` false when there is
// none; Backup_Not_Read says why a file that is there was not read.
bool Backup_File_Bytes(const std::string& path, std::string& bytes, bool& found) {
    found = false;
    switch (basic::Path_Kind_Of(path)) {
    case basic::Path_Kind::None: return true;
    case basic::Path_Kind::Other: Backup_Not_Read = Backup_Unread::Not_A_File; return false;
    case basic::Path_Kind::Unknown: Backup_Not_Read = Backup_Unread::Unreadable; return false;
    case basic::Path_Kind::Regular: break;
    }
    if (basic::File_Length(path) > Backup_File_Most) {
        Backup_Not_Read = Backup_Unread::Too_Large;
        return false;
    }
    if (!basic::Read_File(path, bytes)) {
        Backup_Not_Read = Backup_Unread::Unreadable;
        return false;
    }
    found = true;
    return true;
}

// Integer value of header entry 50: the number rounded, 0 for an empty or unusable text.
std::int16_t Slot_Of(const std::string& text) {
    try {
        return basic::CInt(basic::Val(text));
    } catch (const basic::Overflow&) {
        return 0;
    }
}
}  // namespace

std::string Backup_Path(const std::string& selector) {
    if (selector == "BackUp2") return "user\\BackUp2";
    if (selector == "BackUp3" || selector == "BackUp4") return "user\\BackUp3";
    return "user\\BackUp";
}

namespace {
// The backup's records before the drawing: the current file, the header.
void Write_Backup_Header(basic::Binary_Writer& out) {
    // A name the record's code page cannot hold would come back as another name ("?" in place
    // of its characters): the next start then knows no file, as the settings do.
    Write_Record(out, basic::CP932_Holds(Cur_File) ? Cur_File : std::string());
    File_Header[1] = Lib_Folder;
    File_Header[2] = Prod_No;
    File_Header[50] = basic::Trim(basic::Str(static_cast<int>(Lib_Slot)));
    for (int r = 0; r <= Header_Capacity; ++r) Write_Record(out, File_Header[r]);
}
}  // namespace

std::string Backup_Bytes() {
    basic::Binary_Writer out;
    out.Bytes().reserve(64 * 1024);
    Write_Backup_Header(out);
    Write_Layer1_Body(out, Body_Format{});
    return std::move(out.Bytes());
}

Body_Line Layer1_Line(int line) {
    Body_Line l;
    std::copy_n(Line_Attr[1][line], 7, l.Attr);
    l.Npts = Line_Npts[1][line];
    std::copy_n(Line_X[1][line], Point_Capacity + 1, l.X);
    std::copy_n(Line_Y[1][line], Point_Capacity + 1, l.Y);
    l.Group = Line_Group[1][line];
    l.Name = Line_Name[1][line];
    return l;
}

namespace {
const std::string Main_Backup = Backup_Path("");

// What every backup does before its bytes are made: the file chosen (Backup_Name cleared),
// Modified set; empty when nothing is written: while a view is in the tables, for the main
// backup while a window works on a copy, and when the damaged file could not be kept aside
// (`refused`), when nothing may be written.
std::string Backup_Target(bool& refused) {
    refused = false;
    Step_Writes().Wait();
    if (!Step_Writes().Written()) Steps_Unknown();
    Modified = -1;
    std::string path = Backup_Path(Backup_Name);
    Backup_Name.clear();
    // A view in the tables is not the user's drawing: the backup keeps the drawing it holds,
    // the one shown before the view, until the view has ended.
    if (Working_State_In_Tables()) return std::string();
    // Nor is any other work in the tables the user has not committed (a window's copy, a marker
    // layout, a hand-over's cut armholes): the file a start restores keeps the drawing as last
    // committed, until the user commits or the state puts the drawing back. The files that park
    // drawings for a tool are written.
    if (path == Main_Backup && Working_State_Window_Copy()) return std::string();
    // A backup that failed to read is kept aside before anything replaces it: what the reader
    // could not restore may still be rescued from it. One the system refused to read cannot be
    // copied either: it stays as it is, and the user, told so at its read, is not told again,
    // until it reads.
    if (!Backup_Damaged.empty() && Backup_Damaged == path && Refused_Read == path) {
        std::string bytes;
        refused = !basic::Read_File(path, bytes);
        if (refused) return std::string();
        Refuse_Read("");
    }
    if (!Backup_Damaged.empty() && Backup_Damaged == path) {
        Damaged_File_Mark(path);
        refused = !Damaged_File_Keep_Aside(path);
        if (refused) return std::string();
        Backup_Damaged.clear();
    }
    return path;
}


// The bytes are made in a buffer kept from one backup to the next: once it has grown to the
// drawing's size, a backup neither grows nor copies it. The main backup's body holds the lines
// set aside, when there are, before layer 1's.
std::string Kept_Bytes;

// A backup's body from the tables: layer 1's lines, after the lines set aside when there are
// and the file is the main backup.
void Write_Tables_Body(basic::Binary_Writer& out, const std::string& path) {
    if (Setting_Aside && !Aside_In_Tables && path == Main_Backup) {
        std::vector<Body_Line> lines = Set_Aside;
        for (int line = 1; line <= Line_Count[1]; ++line) lines.push_back(Layer1_Line(line));
        Write_Layer1_Body(out, Body_Format{}, lines);
    } else {
        Write_Layer1_Body(out, Body_Format{});
    }
}

void Make_Kept_Bytes(bool body, const std::string& path) {
    basic::Binary_Writer out;
    out.Bytes().swap(Kept_Bytes);
    out.Bytes().clear();
    Write_Backup_Header(out);
    if (body) Write_Tables_Body(out, path);
    out.Bytes().swap(Kept_Bytes);
}

// The copy of the main backup's header in Kept_Bytes (Step_Bytes) and the writer's buffers,
// made once here with their pages taken, so that the first step after an open, a save or a
// start takes no fresh memory for them. The copy tells nothing until the next step is known.
void Steps_Room() {
    Step_Writes().Keep_Room(Kept_Bytes);
    Step_Bytes = Kept_Bytes;
    Steps_Unknown();
    Room_Taken = true;
}

template <class T>
bool Same_Bytes(const std::vector<T>& a, const std::vector<T>& b) {
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}
static_assert(sizeof(Undo_Item) == 10 && sizeof(Undo_Line) == 28, "snapshot records without padding, compared byte for byte");

// Whether two snapshots make the same body.
bool Same_Body(const Undo_Snapshot& a, const Undo_Snapshot& b) {
    if (!Same_Bytes(a.items, b.items) || !Same_Bytes(a.item_xs, b.item_xs) || !Same_Bytes(a.item_ys, b.item_ys) ||
        a.line_blocks.size() != b.line_blocks.size())
        return false;
    for (std::size_t k = 0; k < a.line_blocks.size(); ++k) {
        const Undo_Line_Block& x = *a.line_blocks[k];
        const Undo_Line_Block& y = *b.line_blocks[k];
        if (&x != &y && !(Same_Bytes(x.lines, y.lines) && Same_Bytes(x.xs, y.xs) && Same_Bytes(x.ys, y.ys) && x.names == y.names))
            return false;
    }
    return true;
}
// Whether the main backup holds what a whole write of the drawing would write now: the last
// whole write's header is the one just made (Kept_Bytes), layer 1 still gives that write's
// digest, nothing has touched the file since, and no lines are set aside. Reads Kept_Bytes.
bool Holds_Whole_Write() {
    return Whole_Digest && !Setting_Aside && Kept_Bytes == Step_Bytes && Layer1_Digest() == Whole_Digest &&
           File_Size(Main_Backup) == Whole_Size;
}
}  // namespace

bool Backup_Kept_Unread() { return Main_Refused; }

bool Backup_Save() {
    bool refused;
    const std::string path = Backup_Target(refused);
    if (path.empty()) return !refused;
    const bool main = path == Main_Backup;
    Make_Kept_Bytes(false, path);
    // The main backup that the last whole write left holding this very drawing is left alone: a
    // save names the drawing and writes the backup right after its history copy wrote the same.
    if (main && Holds_Whole_Write()) return true;
    if (main) Steps_Unknown();
    basic::Folder_Create("user");
    // The system keeps the file through the program's death without the wait for the disk that
    // the user's own saves make.
    const bool written = Write_Through(path, Kept_Bytes, Step_Writes().Piece(), true,
                                       [&path](basic::Binary_Writer& out) { Write_Tables_Body(out, path); });
    if (main) {
        Steps_Room();   // Kept_Bytes holds the header just written
        if (written && !Setting_Aside) {
            Whole_Digest = Layer1_Digest();
            Whole_Body.reset();
            Whole_Size = File_Size(path);
            if (Whole_Digest && Whole_Written) Whole_Written();
        }
    }
    return written;
}

bool Backup_Save_As_Is() {
    const std::int16_t modified = Modified;
    const bool written = Backup_Save();
    Modified = modified;
    return written;
}

void Backup_Save_Step(std::shared_ptr<const Undo_Snapshot> layer1, Backup_Keeping_Told told) {
    bool refused;
    const std::string path = Backup_Target(refused);
    if (refused) Note_Step_Kept(false, told);
    if (path.empty()) return;
    // The snapshot holds layer 1 alone, without the lines set aside.
    if (Setting_Aside) layer1.reset();
    Make_Kept_Bytes(layer1 == nullptr, path);
    // The push before a change finds the drawing the step before had written: one write a step.
    const bool main = path == Main_Backup;
    if (main && Step_Known && Kept_Bytes == Step_Bytes &&
        (layer1 ? Step_Body && Same_Body(*layer1, *Step_Body) : Step_Body == nullptr))
        return;
    // The first push after a whole write, of the drawing that write wrote (layer1 was taken from
    // the tables now): the file holds its bytes.
    if (main && !Step_Known && layer1 && Whole_Digest && Kept_Bytes == Step_Bytes &&
        ((Whole_Body && Same_Body(*layer1, *Whole_Body)) || Layer1_Digest() == Whole_Digest)) {
        Step_Known = true;
        Step_Body = std::move(layer1);
        Whole_Digest.reset();
        Whole_Body.reset();
        return;
    }
    Whole_Digest.reset();
    Whole_Body.reset();
    Step_Known = main;
    if (main) Step_Bytes = Kept_Bytes;
    Step_Body = main ? layer1 : nullptr;
    if (Steps_Behind) {
        Step_Writes().Hand_Over(basic::Resolve_Path(path).string(), Kept_Bytes, std::move(layer1), told);
        return;
    }
    basic::Folder_Create("user");
    const bool written =
        layer1 ? Write_Through(path, Kept_Bytes, Step_Writes().Piece(), true,
                               [&layer1](basic::Binary_Writer& out) { Write_Snapshot_Body(out, Body_Format{}, *layer1); })
               : basic::Write_File_Replace(path, Kept_Bytes);
    if (!written) Step_Known = false;
    Note_Step_Kept(written, told);
}

std::uint64_t Backup_Layer1_Digests() { return Layer1_Digests; }

void Backup_Whole_Written_Hear(Backup_Whole_Written hear) { Whole_Written = hear; }

void Backup_First_Push_Prepare() {
    if (!Whole_Digest || Whole_Body || Setting_Aside) return;
    std::shared_ptr<const Undo_Snapshot> now = Undo_Layer1_Now();
    if (Layer1_Digest() == Whole_Digest) Whole_Body = std::move(now);
}

void Backup_Set_Aside() {
    Set_Aside.clear();
    for (int line = 1; line <= Line_Count[1]; ++line) Set_Aside.push_back(Layer1_Line(line));
    Setting_Aside = true;
}

bool Backup_Set_Aside_Held() { return Setting_Aside && !Aside_In_Tables; }

void Backup_Set_Aside_Out_Of_Tables() { Aside_In_Tables = false; }

bool Backup_Set_Aside_Into_Tables() {
    const int aside = static_cast<int>(Set_Aside.size());
    const int own = Line_Count[1];
    if (!Setting_Aside || aside + own > Line_Capacity) return false;
    Aside_In_Tables = true;
    for (int line = own; line >= 1; --line) Copy_Line(1, line, 1, line + aside);
    for (int k = 0; k < aside; ++k) {
        const Body_Line& l = Set_Aside[static_cast<std::size_t>(k)];
        const int to = k + 1;
        Line_Npts[1][to] = l.Npts;
        std::copy_n(l.X, Point_Capacity + 1, Line_X[1][to]);
        std::copy_n(l.Y, Point_Capacity + 1, Line_Y[1][to]);
        std::copy_n(l.Attr, 7, Line_Attr[1][to]);
        Line_Group[1][to] = l.Group;
        Line_Name[1][to] = l.Name;
    }
    Line_Count[1] = static_cast<std::int16_t>(aside + own);
    return true;
}

bool Backup_Steps_Kept() { return Steps_Kept; }

void Backup_Steps_Behind(bool behind) {
    Steps_Behind = behind;
    if (!behind) Step_Writes().Wait();
    // A drawing the program starts on that no whole write made the buffers for (one restored
    // from the backup).
    if (behind && !Room_Taken) {
        Make_Kept_Bytes(false, Main_Backup);
        Steps_Room();
    }
}

void Backup_Writes_Wait() { Step_Writes().Wait(); }

namespace {
// The tables from a backup's bytes as read (`found`: whether there were any to read).
Backup_Status Restore_From(const std::string& bytes, bool found, const std::string& path, int* lines_skipped,
                           int* lines_past) {
    auto data = std::make_unique<Backup_File>();
    const Parse_Result read = found ? Parse_Backup(bytes, *data) : Parse_Result::Whole;
    // The body's own count of layers read (never more than it holds), not the file's.
    if (lines_skipped) *lines_skipped = data->Body.Lines_Skipped();
    if (lines_past) *lines_past = data->Body.Lines_Past_Count();
    if (read != Parse_Result::Whole && !path.empty()) Backup_Damaged = path;
    if (read == Parse_Result::Header_Only) {
        if (Layer_Count == 0) Layer_Count = 1;
        return Backup_Status::Damaged;
    }
    // A missing file restores the empty state: no name, empty header, no layer read.
    Drawing_Identity_Backup_Name(Record_Path(data->File, Cur_File));
    // A name dropped there is one the record could not hold whole: kept for the user to be told.
    Backup_Name_Lost = Cur_File.empty() ? data->File : std::string();
    for (int r = 0; r <= Header_Capacity; ++r) File_Header[r] = data->Records[r];
    Layer_Count = data->Body.Layer_Count;
    for (int layer = 1; layer <= data->Body.Layer_Count; ++layer)
        Commit_Body_Layer(data->Body.Layers[layer - 1], layer, Body_Format{});

    Lib_Folder = File_Header[1];
    Prod_No = File_Header[2];
    Lib_Slot = Slot_Of(File_Header[50]);
    if (Layer_Count == 0) Layer_Count = 1;
    if (read == Parse_Result::Body_Cut) return Backup_Status::Partial;
    return found ? Backup_Status::Restored : Backup_Status::Missing;
}
}  // namespace

Backup_Status Backup_Restore(int* lines_skipped, int* lines_past) {
    Step_Writes().Wait();
    const std::string path = Backup_Path(Backup_Name);
    Backup_Name.clear();
    if (path == Main_Backup) Steps_Unknown();
    // The lines set aside come back from their file: the main backup holds layer 1's alone again.
    if (path == Backup_Path("BackUp3")) {
        Set_Aside.clear();
        Setting_Aside = false;
    }
    Backup_Not_Read = Backup_Unread::No;
    std::string bytes;
    bool found = false;
    if (!Backup_File_Bytes(path, bytes, found)) {
        // Whatever is there stays as it is until it has been kept aside.
        if (lines_skipped) *lines_skipped = 0;
        if (lines_past) *lines_past = 0;
        Backup_Damaged = path;
        if (Backup_Not_Read == Backup_Unread::Unreadable) Refuse_Read(path);
        if (Layer_Count == 0) Layer_Count = 1;
        return Backup_Status::Damaged;
    }
    return Restore_From(bytes, found, path, lines_skipped, lines_past);
}

Backup_Status Backup_Restore_Bytes(const std::string& bytes, int* lines_skipped, int* lines_past) {
    return Restore_From(bytes, true, "", lines_skipped, lines_past);
}

int Backup_Whole_Lines(const std::string& selector) {
    Step_Writes().Wait();
    const std::string path = Backup_Path(selector);
    std::string bytes;
    bool found = false;
    const Backup_Unread unread = Backup_Not_Read;
    const bool read = Backup_File_Bytes(path, bytes, found);
    Backup_Not_Read = unread;
    if (!read || !found) return -1;
    auto data = std::make_unique<Backup_File>();
    if (Parse_Backup(bytes, *data) != Parse_Result::Whole) return -1;
    return data->Body.Layer_Count >= 1 ? static_cast<int>(data->Body.Layers[0].Lines.size()) : 0;
}
