// Every file the program reads, fed seeded damage: each reader starts from a valid file its own
// writer made and reads thousands of damaged copies of it (cut short, bytes flipped, counts
// made huge, numbers made NaN or infinite, stray CP932 lead bytes, text numbers swapped for
// absurd ones). No read may crash, hang, or leave the tables with counts they cannot hold, and
// a damaged backup is never lost to the next save. Built with the sanitizers (scripts/test.sh
// --sanitize) the same table also catches out-of-bounds reads and undefined behaviour.
//
// DRIMOSA_FUZZ_ROUNDS sets the damaged copies per reader (default 1,000); DRIMOSA_FUZZ_SEED
// changes the seed. A failure names the reader, the round and the seed that replays it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "app/calibration.h"
#include "app/options.h"
#include "core/basic/basic.h"
#include "core/basic/binary_io.h"
#include "core/basic/paths.h"
#include "core/files/backup_file.h"
#include "core/files/damaged_file.h"
#include "core/files/drawing_file.h"
#include "core/files/drawing_layout.h"
#include "core/files/dxf_import.h"
#include "core/files/history_file.h"
#include "core/files/text_exchange.h"
#include "core/model/tables.h"
#include "finishing/finish_data.h"
#include "garment/grading.h"
#include "garment/grading_table.h"
#include "generators/autopanel/template_library.h"
#include "generators/autopanel/template_store.h"
#include "library/F履歴.h"
#include "library/store_file.h"
#include "app/file_menu.h"
#include "core/model/registers.h"
#include "dxf/statements.h"
#include "platform/cursor_file.h"
#include "platform/picture.h"
#include "render/font.h"
#include "render/font_file.h"
#include "render/phrases.h"
#include "app/app_dir_fixture.h"

namespace {

int Rounds() {
    const char* text = std::getenv("DRIMOSA_FUZZ_ROUNDS");
    const int n = text ? std::atoi(text) : 0;
    return n > 0 ? n : 1000;
}

std::uint32_t Seed() {
    const char* text = std::getenv("DRIMOSA_FUZZ_SEED");
    return text ? static_cast<std::uint32_t>(std::strtoul(text, nullptr, 10)) : 20261212u;
}

// ---- damage ----------------------------------------------------------------------------------

void Put(std::string& bytes, std::size_t at, const void* value, std::size_t size) {
    if (bytes.size() < size) return;
    at = std::min(at, bytes.size() - size);
    std::memcpy(bytes.data() + at, value, size);
}

// One to eight damages of the kinds a disk, a cut transfer or a foreign program leaves.
std::string Damage(std::string bytes, std::mt19937& random) {
    static const std::int16_t counts[] = {-1, -32768, 32767, 0, 501, 3001, 34, 2};
    static const std::int32_t longs[] = {-1, 0x7FFFFFFF, static_cast<std::int32_t>(0x80000000u)};
    static const float specials[] = {NAN, INFINITY, -INFINITY, 3.4e38f, -3.4e38f, 1e-45f};
    static const char* words[] = {"NaN", "1E+38", "-1E+38", "Inf", "99999999", "-32769", "1E+309",
                                  "-1", "", "EOF", "----------", "\x81", "\x82\xA0\x9F", "\xFF\xFE"};
    const int damages = 1 + static_cast<int>(random() % 8);
    for (int d = 0; d < damages && !bytes.empty(); ++d) {
        const std::size_t at = random() % bytes.size();
        switch (random() % 10) {
        case 0: bytes[at] = static_cast<char>(random()); break;
        case 1: bytes[at] = static_cast<char>(bytes[at] ^ (1 << (random() % 8))); break;
        case 2: bytes.resize(at); break;
        case 3: bytes.erase(at, 1 + random() % 64); break;
        case 4: bytes.insert(at, bytes.substr(random() % bytes.size(), 1 + random() % 128)); break;
        case 5: Put(bytes, at, &counts[random() % std::size(counts)], 2); break;
        case 6: Put(bytes, at & ~std::size_t{3}, &specials[random() % std::size(specials)], 4); break;
        case 7: Put(bytes, at, &longs[random() % std::size(longs)], 4); break;
        case 8: {
            // Text files: a whole line swapped for an absurd value.
            const std::size_t start = bytes.rfind('\n', at);
            const std::size_t from = start == std::string::npos ? 0 : start + 1;
            const std::size_t end = bytes.find('\r', from);
            const std::size_t to = end == std::string::npos ? bytes.size() : end;
            bytes.replace(from, to - from, words[random() % std::size(words)]);
            break;
        }
        default: bytes.insert(at, 1, static_cast<char>(0x81 + random() % 0x1F)); break;   // a lone lead byte
        }
    }
    return bytes;
}

// ---- the tables stay within what they can hold ---------------------------------------------

::testing::AssertionResult Tables_Hold() {
    if (Layer_Count < 0 || Layer_Count > 2) return ::testing::AssertionFailure() << "Layer_Count " << Layer_Count;
    for (int l = 0; l < Layer_Capacity; ++l) {
        if (Line_Count[l] < 0 || Line_Count[l] > Line_Capacity)
            return ::testing::AssertionFailure() << "Line_Count(" << l << ") " << Line_Count[l];
        if (Item_Count[l] < 0 || Item_Count[l] > Item_Capacity)
            return ::testing::AssertionFailure() << "Item_Count(" << l << ") " << Item_Count[l];
        // A point that is no finite number would be saved into the drawing and its backup, and
        // the drawing reader refuses such a file: a damaged read must not carry one in.
        for (int i = 1; i <= Line_Count[l]; ++i) {
            if (Line_Npts[l][i] < 0 || Line_Npts[l][i] > Point_Capacity)
                return ::testing::AssertionFailure() << "Line_Npts(" << l << ", " << i << ") " << Line_Npts[l][i];
            for (int p = 1; p <= Line_Npts[l][i]; ++p)
                if (!std::isfinite(Line_X[l][i][p]) || !std::isfinite(Line_Y[l][i][p]))
                    return ::testing::AssertionFailure() << "line (" << l << ", " << i << ") point " << p << " not finite";
        }
        for (int i = 1; i <= Item_Count[l]; ++i) {
            if (Item_Npts[l][i] < 0 || Item_Npts[l][i] > Point_Capacity)
                return ::testing::AssertionFailure() << "Item_Npts(" << l << ", " << i << ") " << Item_Npts[l][i];
            for (int p = 1; p <= Item_Npts[l][i]; ++p)
                if (!std::isfinite(Item_X[l][i][p]) || !std::isfinite(Item_Y[l][i][p]))
                    return ::testing::AssertionFailure() << "item (" << l << ", " << i << ") point " << p << " not finite";
        }
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult Body_Holds(const Drawing_Body& body) {
    if (body.Layer_Count < 0 || body.Layer_Count > 2)
        return ::testing::AssertionFailure() << "stored layer count " << body.Layer_Count;
    for (const Body_Layer& layer : body.Layers) {
        if (layer.Items.size() > Item_Capacity || layer.Lines.size() > Line_Capacity)
            return ::testing::AssertionFailure() << "layer of " << layer.Items.size() << " items, " << layer.Lines.size() << " lines";
        for (const Body_Item& item : layer.Items)
            if (item.Npts < 0 || item.Npts > Point_Capacity) return ::testing::AssertionFailure() << "item of " << item.Npts;
        for (const Body_Line& line : layer.Lines)
            if (line.Npts < 0 || line.Npts > Point_Capacity) return ::testing::AssertionFailure() << "line of " << line.Npts;
    }
    return ::testing::AssertionSuccess();
}

template <class Count, class Lines, class Npts>
::testing::AssertionResult Box_Holds(const char* box, Count count, int entries, const Lines& lines, int line_capacity,
                                     const Npts& npts) {
    if (count < 0 || count > entries) return ::testing::AssertionFailure() << box << " count " << count;
    for (int e = 0; e <= count; ++e) {
        if (lines[e] < 0 || lines[e] > line_capacity)
            return ::testing::AssertionFailure() << box << " entry " << e << " of " << lines[e] << " lines";
        for (int k = 1; k <= lines[e]; ++k)
            if (npts[e][k] < 0 || npts[e][k] > Store_Point_Capacity)
                return ::testing::AssertionFailure() << box << " entry " << e << " line " << k << " of " << npts[e][k];
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult Library_Holds(const Template_Library& library) {
    for (int page = 0; page <= Template_Last_Page; ++page)
        for (int slot = 1; slot <= Template_Last_Slot; ++slot) {
            const Template_Slot& s = library.Slot(page, slot);
            if (s.Lines < 0 || s.Lines > Template_Line_Capacity || static_cast<std::size_t>(s.Lines) > s.Line.size())
                return ::testing::AssertionFailure() << "page " << page << " slot " << slot << " of " << s.Lines;
            for (int i = 1; i <= s.Lines; ++i) {
                if (s.At(i).Npts < 0 || s.At(i).Npts > Template_Point_Capacity)
                    return ::testing::AssertionFailure() << "page " << page << " slot " << slot << " line " << i;
                // A template is taken into the drawing: its points are finite as a drawing's are.
                for (int p = 1; p <= s.At(i).Npts; ++p)
                    if (!std::isfinite(s.At(i).X[p]) || !std::isfinite(s.At(i).Y[p]))
                        return ::testing::AssertionFailure() << "page " << page << " slot " << slot << " line " << i
                                                             << " point " << p << " not finite";
            }
        }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult Both(const ::testing::AssertionResult& first, const ::testing::AssertionResult& second) {
    return first ? second : first;
}

// ---- a drawing with something of everything ------------------------------------------------

void Sample_Drawing() {
    New_Drawing_Reset();
    Layer_Count = 1;
    const int n = 12;
    for (int i = 1; i <= n; ++i) {
        Line_Npts[1][i] = static_cast<std::int16_t>(2 + (i * 5) % 30);
        for (int p = 1; p <= Line_Npts[1][i]; ++p) {
            Line_X[1][i][p] = 1000.0f * p + 37.5f * i;
            Line_Y[1][i][p] = -2500.0f * i + 11.0f * p;
        }
        Line_Attr[1][i][0] = static_cast<std::int16_t>(i % 16);
        Line_Attr[1][i][3] = static_cast<std::int16_t>(i % 2);
        Line_Attr[1][i][2] = static_cast<std::int16_t>(i == 5 ? 98 : 0);
        Line_Group[1][i] = 123456700.0f + i;
        Line_Name[1][i] = i == 5 ? "前身頃　縫い代１cm" : "";
    }
    Line_Count[1] = n;
    File_Header[0] = "C:\\作図\\見本.tca";
    File_Header[60] = "前身頃";
}

std::string Drawing_Bytes(int version) {
    Sample_Drawing();
    return Drawing_File_Bytes("C:\\作図\\見本.tca", version);
}

std::string Dxf_Text() {
    std::string s = "  0\r\nSECTION\r\n  2\r\nENTITIES\r\n";
    for (int i = 0; i < 6; ++i)
        s += "  0\r\nLINE\r\n  8\r\n0\r\n 10\r\n" + std::to_string(i * 10) + ".5\r\n 20\r\n0.0\r\n 11\r\n" +
             std::to_string(i * 10 + 5) + "\r\n 21\r\n12.25\r\n";
    s += "  0\r\nPOLYLINE\r\n  8\r\n0\r\n 66\r\n1\r\n";
    for (int i = 0; i < 5; ++i) s += "  0\r\nVERTEX\r\n  8\r\n0\r\n 10\r\n" + std::to_string(i * 3) + "\r\n 20\r\n" + std::to_string(i * i) + "\r\n";
    s += "  0\r\nSEQEND\r\n";
    s += "  0\r\nTEXT\r\n  8\r\n0\r\n 10\r\n5\r\n 20\r\n5\r\n 40\r\n2.5\r\n  1\r\nFRONT\r\n 50\r\n30\r\n";
    s += "  0\r\nMTEXT\r\n  8\r\n0\r\n 10\r\n7\r\n 20\r\n8\r\n 40\r\n3\r\n  1\r\nA\\PB\r\n 11\r\n1\r\n 21\r\n1\r\n";
    s += "  0\r\nENDSEC\r\n  0\r\nEOF\r\n";
    return s;
}

// What one read gave: whether the reader was reached at all (the file it reads could be put
// in place), whether it read the whole file, and what the tables hold after it.
struct Outcome {
    bool reached = true;
    bool whole = false;
    ::testing::AssertionResult held = ::testing::AssertionSuccess();
};

Outcome Read(bool whole, ::testing::AssertionResult held = ::testing::AssertionSuccess()) {
    return {true, whole, std::move(held)};
}

// Puts the bytes where the reader reads them; a row whose file cannot be put there never
// reaches its reader, and says so.
bool Put_File(const std::string& path, const std::string& bytes) { return basic::Write_File_Atomic(path, bytes); }
Outcome Not_Reached(const std::string& path) {
    return {false, false, ::testing::AssertionFailure() << path << " could not be written: the reader was not reached"};
}

// One reader of the table: a valid file of its own writer, and the read of a (damaged) copy.
struct Reader_Case {
    const char* name;
    std::string (*seed)();
    // Reads the bytes (through the file the program reads, where it reads a file).
    std::function<Outcome(const std::string& bytes)> read;
};

class Reader_Fuzz : public App_Dir_Test {};

constexpr int Sample_Lines = 12;   // the lines of Sample_Drawing

std::string Backup_Seed() {
    Sample_Drawing();
    EXPECT_TRUE(Backup_Save());
    std::string bytes;
    EXPECT_TRUE(basic::Read_File(Backup_Path(""), bytes));
    return bytes;
}

std::string History_Seed() {
    Sample_Drawing();
    basic::Binary_Writer out;
    Write_Record(out, "C:\\作図\\見本.tca");
    for (int r = 0; r <= Header_Capacity; ++r) Write_Record(out, File_Header[r]);
    Write_Layer1_Body(out, Body_Format{});
    return out.Bytes();
}

std::string Store_Seed() {
    Sample_Drawing();
    Store_Count = 2;
    for (int e = 1; e <= 2; ++e) {
        Store_Colour[e] = static_cast<std::int16_t>(e + 3);
        Store_Name[e] = Store_Name_Fit(e == 1 ? "身頃" : "袖");
        Store_Lines[e] = 3;
        for (int k = 1; k <= 3; ++k) {
            Store_Npts[e][k] = static_cast<std::int16_t>(k + 1);
            for (int p = 1; p <= k + 1; ++p) {
                Store_X[e][k][p] = 100.0f * p - 50.0f * k;
                Store_Y[e][k][p] = -30.5f * p;
            }
            Store_Group[e][k] = 12345601.0f;
            Store_Text[e][k] = k == 2 ? "ポケット" : "";
        }
    }
    return Store_File_Bytes();
}

std::string Collar_Seed() {
    Collar_Count = 1;
    Collar_Colour[1] = 7;
    Collar_Name[1] = Store_Name_Fit("シャツ衿");
    Collar_Lines[1] = 2;
    for (int k = 1; k <= 2; ++k) {
        Collar_Npts[1][k] = 3;
        for (int p = 1; p <= 3; ++p) {
            Collar_X[1][k][p] = 10.0f * p;
            Collar_Y[1][k][p] = 20.0f * k;
        }
    }
    return Collar_File_Bytes();
}

std::string Template_Seed_Library(bool text) {
    Template_Library library;
    for (int page = 1; page <= 2; ++page)
        for (int slot = 1; slot <= 3; ++slot) {
            Template_Slot& s = library.Slot(page, slot);
            s.Lines = static_cast<std::int16_t>(slot);
            for (int i = 1; i <= slot; ++i) {
                Template_Line& line = s.At(i);
                line.Npts = static_cast<std::int16_t>(2 + i);
                for (int p = 1; p <= line.Npts; ++p) {
                    line.X[p] = 1000.0f * p;
                    line.Y[p] = -500.0f * i;
                }
                line.Group = 98765401.0f;
                line.Name = i == 2 ? "見返し" : "";
            }
        }
    return text ? basic::To_CP932(Template_Text_Bytes(library)) : Template_Store_Bytes(library);
}

// Whether a library read holds the seed's last slot whole.
bool Library_Whole(const Template_Library& library) { return library.Slot(2, 3).Lines == 3 && library.Slot(2, 3).At(3).Npts == 5; }

// A snapshot file of the finishing window: the size texts, two sizes of two graded lines, the
// outline items, the increments, two slash lines and the graded copies.
std::string Finish_Snapshot_Seed() {
    basic::Binary_Writer out;
    for (int i = 0; i < 15; ++i) out.Text(i % 2 ? "M" : "x", 10);
    out.I16(3);   // sizes 3..4
    out.I16(4);
    out.I16(2);   // lines
    out.I16(2);   // outline items
    for (int i = 1; i <= 2; ++i) {
        out.I16(3);
        for (int p = 1; p <= 3; ++p) {
            out.F32(1000.0f * p);
            out.F32(500.0f * i);
        }
        for (int a = 0; a < 4; ++a) out.I16(static_cast<std::int16_t>(a));
    }
    for (int size = 3; size <= 4; ++size)
        for (int k = 1; k <= 2; ++k) {
            out.I16(3);
            for (int p = 1; p <= 3; ++p) {
                out.F32(100.0f * p * size);
                out.F32(-50.0f * k);
            }
        }
    for (int k = 1; k <= 2; ++k) {
        for (int p = 1; p <= 3; ++p) {
            out.F32(100.0f * p);
            out.F32(-50.0f * k);
        }
        for (int a = 0; a < 7; ++a) out.I16(0);
    }
    for (int p = 0; p <= GR_Count_Capacity; ++p)
        for (int d = 0; d < 5; ++d)
            for (int size = 0; size < Size_Slots; ++size) out.F32(p == 1 ? 0.5f * size : 0.0f);
    out.I16(2);   // slash lines 0..2
    for (int i = 0; i <= 2; ++i)
        for (int k = 0; k < Slash_Slots; ++k) {
            out.F32(10.0f * i);
            out.F32(20.0f * k);
        }
    out.I16(2);   // graded copies of two lines in sizes 0..9
    for (int size = 0; size <= 9; ++size)
        for (int k = 1; k <= 2; ++k) {
            out.I16(2);
            for (int p = 1; p <= 2; ++p) {
                out.F32(1.0f * size);
                out.F32(2.0f * p);
            }
        }
    return out.Bytes();
}

float Grade_Seed_Cell(int cell) { return cell % 11 ? 0.9375f + 0.03125f * (cell % 5) : 96.0f; }

// A file of the ready program folder the build wrote (the stroke font, the cursors).
std::string Program_File(const char* relative) {
    const char* app_dir = std::getenv("DRIMOSA_APP_DIR");
    std::string bytes;
    EXPECT_TRUE(app_dir && basic::Read_File((std::filesystem::path(app_dir) / relative).string(), bytes)) << relative;
    return bytes;
}

// The stroke font is addressed by character code and spans 16 MB; the seed holds the records
// of a few real glyphs of the built font laid out as the first records, so the damage falls on
// lengths and stroke texts, not on the unused tail.
constexpr int Font_Seed_Glyphs = 8;

std::string Font_Seed() {
    const std::string font = Program_File("temp/mf-08");
    std::string seed;
    for (const std::int16_t code : Text_To_Codes("前身頃Ａa縫い代", Font_Seed_Glyphs)) {
        const auto at = static_cast<std::size_t>(font_file::Offset_Of(code));
        seed += at + font_file::Record_Size <= font.size() ? font.substr(at, font_file::Record_Size)
                                                           : std::string(font_file::Record_Size, '\0');
    }
    return seed;
}

// The open of a drawing: read apart from the tables, taken into them when read whole.
Outcome Open_Drawing_Bytes(const std::string& bytes) {
    auto data = std::make_unique<Drawing_File>();
    if (Parse_Drawing_File(bytes, *data) != Read_Status::Done) return Read(false, Tables_Hold());
    Commit_Open(*data);
    Fix_Opened_Lines();
    return Read(Line_Count[1] == Sample_Lines, Both(Body_Holds(data->Body), Tables_Hold()));
}

std::size_t Line_Ends(std::string_view text) {
    std::size_t n = 0;
    for (std::size_t at = text.find("\r\n"); at != std::string_view::npos; at = text.find("\r\n", at + 2)) ++n;
    return n;
}

const std::vector<Reader_Case>& Cases() {
    static const std::vector<Reader_Case> cases = {
        {"drawing version 5", [] { return Drawing_Bytes(5); }, Open_Drawing_Bytes},
        {"drawing version 2", [] { return Drawing_Bytes(2); },
         [](const std::string& bytes) {
             auto data = std::make_unique<Drawing_File>();
             if (Parse_Drawing_File(bytes, *data) != Read_Status::Done) return Read(false, Tables_Hold());
             Commit_Open(*data);
             return Read(Line_Count[1] == Sample_Lines, Both(Body_Holds(data->Body), Tables_Hold()));
         }},
        {"drawing imported as layer 2", [] { return Drawing_Bytes(5); },
         [](const std::string& bytes) {
             Sample_Drawing();
             if (!Put_File("User\\import.tca", bytes)) return Not_Reached("User\\import.tca");
             const Read_Status status = Import_Into_Layer2("User\\import.tca");
             return Read(status == Read_Status::Done && Line_Count[2] == Sample_Lines, Tables_Hold());
         }},
        {"User/BackUp", Backup_Seed,
         [](const std::string& bytes) {
             if (!Put_File(Backup_Path(""), bytes)) return Not_Reached(Backup_Path(""));
             const Backup_Status status = Backup_Restore();
             const bool whole = status == Backup_Status::Restored && Line_Count[1] == Sample_Lines;
             if (!Tables_Hold()) return Read(whole, Tables_Hold());
             if (Layer_Count < 1) return Read(whole, ::testing::AssertionFailure() << "no layer after the restore");
             // A damaged backup is parked beside the new one before the next save replaces it.
             if (status == Backup_Status::Partial || status == Backup_Status::Damaged) {
                 if (!Backup_Save()) return Read(whole, ::testing::AssertionFailure() << "the backup could not be written");
                 // Each damaged backup is parked under a name of its own: the copy of this one is
                 // taken away after the check, so that the next one takes the first name again.
                 std::string parked;
                 const std::string aside = Damaged_File_Aside_Name(Backup_Path(""));
                 basic::Read_File(aside, parked);
                 std::filesystem::remove(aside);
                 if (parked != bytes) return Read(whole, ::testing::AssertionFailure() << "the damaged backup was lost");
             }
             return Read(whole);
         }},
        {"User/BackUp2", [] {
             Sample_Drawing();
             Backup_Name = "BackUp2";
             EXPECT_TRUE(Backup_Save());
             std::string bytes;
             basic::Read_File(Backup_Path("BackUp2"), bytes);
             return bytes;
         },
         [](const std::string& bytes) {
             if (!Put_File(Backup_Path("BackUp2"), bytes)) return Not_Reached(Backup_Path("BackUp2"));
             Backup_Name = "BackUp2";
             const Backup_Status status = Backup_Restore();
             const bool whole = Backup_Whole_Lines("BackUp2") == Sample_Lines && status == Backup_Status::Restored;
             return Read(whole, Tables_Hold());
         }},
        {"history copy", History_Seed,
         [](const std::string& bytes) {
             // The history folder is made by the first history copy of a run.
             basic::Folder_Create("User\\履歴");
             if (!Put_File(History_Path(1), bytes)) return Not_Reached(History_Path(1));
             auto snapshot = std::make_unique<History_Snapshot>();
             const bool read = History_Snapshot_Read(1, *snapshot);
             Drawing_Body body;
             body.Layers[0] = snapshot->Layer;
             return Read(read && snapshot->Layer.Lines.size() == Sample_Lines, Body_Holds(body));
         }},
        {"User/Option", [] { return Option_File_Bytes(); },
         [](const std::string& bytes) { return Read(Option_File_Parse(bytes).whole); }},
        {"temp/Zazeru", [] {
             Calibration_Defaults();
             return Calibration_Bytes();
         },
         [](const std::string& bytes) { return Read(Calibration_Parse(bytes)); }},
        {"User/k.txt (parts box)", Store_Seed,
         [](const std::string& bytes) {
             Store_File_Parse(bytes);
             const bool whole = Store_Count == 2 && Store_Lines[2] == 3 && Store_Npts[2][3] == 4 && Store_Text[2][2] == "ポケット";
             return Read(whole, Box_Holds("parts box", Store_Count, Store_Entry_Capacity + 1, Store_Lines,
                                          Store_Line_Capacity, Store_Npts));
         }},
        {"Eri.txt (collar box)", Collar_Seed,
         [](const std::string& bytes) {
             Collar_File_Parse(bytes);
             const bool whole = Collar_Count == 1 && Collar_Lines[1] == 2 && Collar_Npts[1][2] == 3;
             return Read(whole, Box_Holds("collar box", Collar_Count, Collar_Entry_Capacity + 1, Collar_Lines,
                                          Collar_Line_Capacity, Collar_Npts));
         }},
        {"template store", [] { return Template_Seed_Library(false); },
         [](const std::string& bytes) {
             auto library = std::make_unique<Template_Library>();
             const bool read = Template_Store_Read(bytes, *library);
             return Read(read && Library_Whole(*library), Library_Holds(*library));
         }},
        {"template exchange text", [] { return Template_Seed_Library(true); },
         [](const std::string& bytes) {
             auto library = std::make_unique<Template_Library>();
             const bool read = Template_Text_Read(bytes, *library);
             return Read(read && Library_Whole(*library), Library_Holds(*library));
         }},
        {"User/TextData (phrases)", [] { return Phrase_File_Bytes({"前身頃", "後ろ身頃", "sleeve"}); },
         [](const std::string& bytes) {
             const auto phrases = Phrase_File_Parse(bytes);
             if (phrases.size() > Phrase_Capacity) return Read(false, ::testing::AssertionFailure() << phrases.size() << " phrases");
             return Read(phrases.size() == 3 && basic::Trim(phrases[2]) == "sleeve");
         }},
        {"phrase text file", [] { return basic::To_CP932(Phrase_Text_Of({"前身頃", "後ろ身頃", "sleeve"})); },
         [](const std::string& bytes) {
             std::vector<std::string> phrases;
             const bool read = Phrase_Text_Parse(basic::From_CP932(bytes), phrases);
             if (phrases.size() > Phrase_Capacity) return Read(false, ::testing::AssertionFailure() << phrases.size() << " phrases");
             return Read(read && phrases.size() == 3 && basic::Trim(phrases[2]) == "sleeve");
         }},
        {"text exchange", [] {
             Sample_Drawing();
             return basic::To_CP932(Net_Text_Of_Layer1());
         },
         [](const std::string& bytes) {
             const Net_Text_Status status = Net_Read_Layer1(bytes);
             return Read(status == Net_Text_Status::Done && Line_Count[1] == Sample_Lines, Tables_Hold());
         }},
        {"finishing window snapshot (temp/<n>.und)", Finish_Snapshot_Seed,
         [](const std::string& bytes) {
             if (!Put_File("temp\\1.und", bytes)) return Not_Reached("temp\\1.und");
             auto data = std::make_unique<Finish_Data>();
             std::array<std::string, 15> texts;
             const bool whole = data->Undo_File_Read(basic::Resolve_Path("temp\\1.und").string(), texts);
             return Read(whole, Tables_Hold());
         }},
        {"grading text file", [] {
             for (int cell = 0; cell < 121; ++cell) Grade_Table[cell] = Grade_Seed_Cell(cell);
             return basic::To_CP932(Grade_File_Bytes());
         },
         [](const std::string& bytes) {
             constexpr float Unread = -7;
             for (float& cell : Grade_Table) cell = Unread;
             Grade_File_Read(basic::From_CP932(bytes));
             // The file holds 110 of the 121 cells (rows 1..10 of every column).
             int read_back = 0;
             bool whole = true;
             for (int cell = 0; cell < 121; ++cell) {
                 if (Grade_Table[cell] == Grade_Seed_Cell(cell))
                     ++read_back;
                 else if (Grade_Table[cell] != Unread)
                     whole = false;
             }
             whole = whole && read_back == 110;
             // Every cell holds what a Single can; a later grading multiplies by them.
             for (float cell : Grade_Table)
                 if (std::isnan(cell)) return Read(whole, ::testing::AssertionFailure() << "a grading factor read as NaN");
             return Read(whole);
         }},
        {"DXF import", [] { return Dxf_Text(); },
         [](const std::string& bytes) {
             Sample_Drawing();
             if (!Put_File("User\\fuzz.dxf", bytes)) return Not_Reached("User\\fuzz.dxf");
             Modified = 0;   // no unsaved work: the import asks nothing first
             const DXF_Status status = DXF_Import_File(basic::Resolve_Path("User\\fuzz.dxf").string());
             return Read(status == DXF_Status::Done, Tables_Hold());
         }},
        {"drawing version 1", [] { return Drawing_Bytes(1); }, Open_Drawing_Bytes},
        {"stroke font temp/mf-08", Font_Seed,
         [](const std::string& bytes) {
             if (!Put_File(font_file::Path, bytes)) return Not_Reached(font_file::Path);
             Font_Cache_Clear();
             bool whole = true;
             for (int c = 1; c <= Font_Seed_Glyphs; ++c) {
                 Text_Codes[c] = static_cast<std::int16_t>(-32768 + c - 1);   // record c
                 Work_Idx = static_cast<std::int16_t>(c);
                 if (!Pattern_Parse()) {
                     whole = false;
                     continue;
                 }
                 if (Char_Strokes[c] < 0 || Char_Strokes[c] > Glyph_Stroke_Capacity)
                     return Read(false, ::testing::AssertionFailure() << "glyph " << c << " of " << Char_Strokes[c] << " strokes");
                 for (int s = 1; s <= Char_Strokes[c]; ++s)
                     if (Stroke_Npts[c][s] < 0 || Stroke_Npts[c][s] > Glyph_Point_Capacity)
                         return Read(false, ::testing::AssertionFailure()
                                                << "glyph " << c << " stroke " << s << " of " << Stroke_Npts[c][s]);
             }
             return Read(whole);
         }},
        {"DXF header and footer extractor", [] { return Dxf_Text(); },
         [](const std::string& bytes) {
             const std::string text = dxf::Statement_Text(bytes);
             if (!text.empty() && !text.ends_with("\"\r\n")) return Read(false, ::testing::AssertionFailure() << "an unended statement");
             // One statement per line of the file.
             return Read(Line_Ends(text) == Line_Ends(bytes) && Line_Ends(text) > 0);
         }},
    };
    return cases;
}

TEST_F(Reader_Fuzz, EveryReaderSurvivesDamagedFilesAndLeavesThemAsTheyWere) {
    const int rounds = Rounds();
    for (const Reader_Case& c : Cases()) {
        basic::Reset_Shared_State();
        const std::string seed = c.seed();
        ASSERT_FALSE(seed.empty()) << c.name;
        // The undamaged file reads back whole.
        const Outcome valid = c.read(seed);
        EXPECT_TRUE(valid.reached && valid.whole) << c.name << ": the valid file does not read back whole";
        EXPECT_TRUE(valid.held) << c.name << ": the valid file";
        std::mt19937 random(Seed() ^ static_cast<std::uint32_t>(std::hash<std::string>{}(c.name)));
        for (int round = 1; round <= rounds; ++round) {
            const std::string damaged = Damage(seed, random);
            const Outcome read = c.read(damaged);
            ASSERT_TRUE(read.reached) << c.name << ", round " << round << ": the damaged file never reached its reader";
            ASSERT_TRUE(read.held) << c.name << ", round " << round << " of seed " << Seed();
        }
    }
}

// The picture files of the library's shelves and the program's own pictures go through the
// platform's image I/O: damaged BMP and JPEG files give an empty picture and a failure, never a
// crash.
TEST_F(Reader_Fuzz, DamagedPicturesLoadAsEmptyOrWholePictures) {
    const char* source_dir = std::getenv("DRIMOSA_SOURCE_DIR");
    ASSERT_NE(source_dir, nullptr);
    const platform::Picture source =
        platform::LoadPicture((std::filesystem::path(source_dir) / "docs" / "drafting_1366x768_tool.png").string());
    ASSERT_FALSE(platform::Load_Failed());
    ASSERT_TRUE(platform::SavePicture(source, "temp\\seed.bmp"));
    ASSERT_TRUE(platform::SavePicture(source, "temp\\seed.jpg"));
    const int rounds = std::max(1, Rounds() / 10);
    for (const char* name : {"temp\\seed.bmp", "temp\\seed.jpg"}) {
        std::string seed;
        ASSERT_TRUE(basic::Read_File(name, seed));
        std::mt19937 random(Seed());
        const std::string target = std::string(name).replace(5, 4, "fuzz");
        for (int round = 1; round <= rounds; ++round) {
            const std::string damaged = Damage(seed, random);
            ASSERT_TRUE(basic::Write_File_Atomic(target, damaged));
            const platform::Picture picture = platform::LoadPicture(target);
            if (platform::Load_Failed()) EXPECT_EQ(picture.Width(), 0) << name << ", round " << round;
            std::string after;
            basic::Read_File(target, after);
            ASSERT_EQ(after, damaged) << "loading changed the file";
        }
    }
}

// The pointer files the canvas takes as its cursor (temp\moov.cur, temp\zoom.cur): a damaged
// one reads as no pointer or as a picture, never a crash.
TEST_F(Reader_Fuzz, DamagedCursorFilesAreRefusedOrRead) {
    const std::string seed = Program_File("temp/moov.cur");
    ASSERT_FALSE(seed.empty());
    ASSERT_TRUE(basic::Write_File_Atomic("temp\\fuzz.cur", seed));
    EXPECT_TRUE(platform::Cursor_Readable("temp\\fuzz.cur"));
    std::mt19937 random(Seed());
    for (int round = 1; round <= Rounds(); ++round) {
        ASSERT_TRUE(basic::Write_File_Atomic("temp\\fuzz.cur", Damage(seed, random)));
        platform::Cursor_Readable("temp\\fuzz.cur");
    }
}

}  // namespace
