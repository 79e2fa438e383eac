// DXF import: a line scanner over the whole file held in memory (it looks ahead up to five
// lines), an entity buffer in DXF units, then the copy into layer 1 in model units.
#include "core/files/dxf_import.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string_view>
#include <vector>

#include "core/basic/basic.h"
#include "core/basic/paths.h"
#include "core/files/line_record.h"
#include "core/files/text_exchange.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "core/model/unique_id.h"

namespace {

// A value a Single holds without saturating: a coordinate past it is a damaged file's.
bool Fits_Single(double value) {
    return std::isfinite(value) && std::fabs(value) <= std::numeric_limits<float>::max();
}

constexpr int Entity_Capacity = 3000;
constexpr int Spline_Piece_Points = 4;
constexpr double Pi_Single = 3.1415927;

struct Entity {
    int npts = 0;
    bool unreadable = false;   // an entity the file names but does not give whole (no point)
    bool piece = false;        // a piece of a longer spline: not dropped for its own shortness
    float x[Point_Capacity + 1] = {};
    float y[Point_Capacity + 1] = {};
    std::int16_t curve = 0;
    float group = 0;
    std::string text;
};

// The file ended where a value or a look-ahead line was needed, or a value could not be
// converted: the scan stops and keeps what it has read.
struct Scan_Stop {};

enum class Kind { None, Line, Polyline, Spline, Text, MText };

// What an entity becomes: a line of the drawing (longer than 1 DXF unit, every point read and
// inside the drawing's world in model units), nothing (1 DXF unit or shorter), or an entity
// that cannot be read (a value missing, not a number or beyond single precision, a point
// outside the drawing's world), which is counted. Its model points go to xs/ys.
enum class Fate { Line, Too_Short, Unreadable };
Fate Model_Points(const Entity& e, float* xs, float* ys);

bool Plain_Number(std::string_view text);
constexpr float Not_Read = std::numeric_limits<float>::quiet_NaN();

// The group codes that the blocks of one file receive in turn: the 15,120 codes of five
// distinct digits 1..9, each as its nine digits (the other four after the five, ascending),
// in an order shuffled once per file from the clock (Unique_Id_Clock). Every block takes the
// next code, so blocks stay apart up to 15,120 of them and each costs the same.
class Block_Codes {
public:
    // The next code into Id_Digits, Group_Id (with the fabric class "01") and Group_Value.
    void Next();

private:
    std::vector<std::array<std::int8_t, 9>> codes_;
    std::size_t next_ = 0;
};

class Scanner {
public:
    explicit Scanner(std::vector<std::string> lines) : L_(std::move(lines)) { entities_.reserve(Entity_Capacity); }

    // Scans every line; returns false when the scan stopped early or the file lacks the end
    // of its last section (ENDSEC) or its end (EOF): a file cut short at an entity boundary.
    bool Run();
    std::vector<Entity>& Entities() { return entities_; }
    // Entities past the buffer that would have become lines.
    int Left_Out() const { return left_out_; }
    // Entities past the buffer that could not be read.
    int Unreadable_Left_Out() const { return unreadable_left_out_; }

private:
    // Once the buffer is full, entities are still read whole, one at a time into a spare
    // entity, only to count those that would have become lines.
    bool Full() const { return entities_.size() >= Entity_Capacity; }
    void Count_Spare();
    const std::string& Line(std::size_t i) const { return L_[i]; }
    // The line after i (a value); the file must hold it.
    const std::string& Value(std::size_t i) const {
        if (i + 1 >= L_.size()) throw Scan_Stop{};
        return L_[i + 1];
    }
    // A coordinate; one that is not a number as written in a file ("nan", "inf") or lies
    // beyond single precision is not read: the entity holding it is counted and passed over.
    float Number(std::size_t i) const {
        const std::string& text = Value(i);
        if (!Plain_Number(text)) return Not_Read;
        const double value = basic::Val_Or(text, Not_Read);
        return Fits_Single(value) ? basic::Sng(value) : Not_Read;
    }
    bool Is(std::size_t i, std::string_view text) const { return i < L_.size() && L_[i] == text; }
    Entity* New_Entity();
    void Block_Group();
    void Step(std::size_t& i);
    void Read_Spline(std::size_t& i);
    void Spline_Pieces(const std::vector<float>& xs, const std::vector<float>& ys, int per_piece);
    void Read_Polyline(std::size_t& i);
    Entity* Text_Entity(const std::string& text, float drop);
    void Rotate_Last(double angle);
    bool Placement(std::size_t i);
    void Height(std::size_t i);
    void Line_Value(std::size_t i);
    void Text_Value(std::size_t i);
    void MText_Value(std::size_t i);

    // Whether line i is an entity (or object, table, section) name: the value of a "  0" code.
    bool Entity_Name(std::size_t i) const { return i > 0 && L_[i - 1] == "  0"; }
    bool Section_Skipped(std::size_t i);

    std::vector<std::string> L_;
    std::vector<Entity> entities_;
    Entity spare_;
    bool spare_used_ = false;
    int left_out_ = 0;
    int unreadable_left_out_ = 0;
    bool skipping_ = false;      // inside the HEADER, TABLES or OBJECTS section
    bool sections_ = false;      // the file has sections
    bool section_open_ = false;  // a SECTION not yet closed by its ENDSEC
    bool eof_ = false;           // the EOF entity was read
    Block_Codes block_codes_;
    Kind kind_ = Kind::None;
    float ins_x_ = 0, ins_y_ = 0, dir_x_ = 0;
    std::int16_t height_ = 0;
    // The entity created last (texts rotate it) and the LINE being read. The buffer is
    // reserved for its whole capacity up front, so these stay valid (the spare too).
    Entity* last_ = nullptr;
    Entity* line_ = nullptr;
};

Entity* Scanner::New_Entity() {
    if (Full()) {
        Count_Spare();
        spare_ = Entity{};
        spare_.group = Group_Value;
        spare_used_ = true;
        last_ = &spare_;
        return last_;
    }
    entities_.emplace_back();
    entities_.back().group = Group_Value;
    last_ = &entities_.back();
    return last_;
}

// The spare entity is complete once the next one starts or the scan ends.
void Scanner::Count_Spare() {
    float xs[Point_Capacity + 1], ys[Point_Capacity + 1];
    const Fate fate = spare_used_ ? Model_Points(spare_, xs, ys) : Fate::Too_Short;
    if (fate == Fate::Line) ++left_out_;
    if (fate == Fate::Unreadable) ++unreadable_left_out_;
    spare_used_ = false;
}

void Block_Codes::Next() {
    if (codes_.empty()) {
        codes_.reserve(15120);
        std::array<std::int8_t, 9> code{};
        const auto add = [&](auto&& self, int slot, unsigned used) -> void {
            if (slot == 5) {
                int k = 5;
                for (int digit = 1; digit <= 9; ++digit)
                    if (!(used & (1u << digit))) code[k++] = static_cast<std::int8_t>(digit);
                codes_.push_back(code);
                return;
            }
            for (int digit = 1; digit <= 9; ++digit) {
                if (used & (1u << digit)) continue;
                code[slot] = static_cast<std::int8_t>(digit);
                self(self, slot + 1, used | (1u << digit));
            }
        };
        add(add, 0, 0);
        const auto reading = static_cast<std::uint64_t>(Unique_Id_Clock()());
        std::seed_seq seed{static_cast<std::uint32_t>(reading), static_cast<std::uint32_t>(reading >> 32)};
        std::mt19937 generator(seed);
        std::shuffle(codes_.begin(), codes_.end(), generator);
    }
    const std::array<std::int8_t, 9>& code = codes_[next_++ % codes_.size()];
    Group_Id.clear();
    for (int slot = 1; slot <= 9; ++slot) {
        Id_Digits[slot] = code[slot - 1];
        if (slot <= 5) Group_Id += static_cast<char>('0' + code[slot - 1]);
    }
    Group_Id += "01";
    Group_Value = basic::Sng(basic::Val(Group_Id));
}

// A new part for every block.
void Scanner::Block_Group() { block_codes_.Next(); }

bool Scanner::Run() {
    bool whole = true;
    try {
        for (std::size_t i = 0; i < L_.size(); ++i) Step(i);
    } catch (const Scan_Stop&) {
        whole = false;
    } catch (const basic::Overflow&) {
        whole = false;
    }
    Count_Spare();
    return whole && !(sections_ && (section_open_ || !eof_));
}

// Whether a text is a number as written in a file: blanks around it, an optional sign,
// digits with an optional point (or a point and digits), an optional exponent (E or D).
bool Plain_Number(std::string_view text) {
    std::size_t k = 0;
    const auto blanks = [&] {
        while (k < text.size() && std::isspace(static_cast<unsigned char>(text[k]))) ++k;
    };
    const auto digits = [&] {
        const std::size_t from = k;
        while (k < text.size() && std::isdigit(static_cast<unsigned char>(text[k]))) ++k;
        return k > from;
    };
    const auto sign = [&] {
        if (k < text.size() && (text[k] == '+' || text[k] == '-')) ++k;
    };
    blanks();
    sign();
    bool mantissa = digits();
    if (k < text.size() && text[k] == '.') {
        ++k;
        mantissa = digits() || mantissa;
    }
    if (!mantissa) return false;
    if (k < text.size() && std::string_view("EeDd").find(text[k]) != std::string_view::npos) {
        ++k;
        sign();
        if (!digits()) return false;
    }
    blanks();
    return k == text.size();
}

// Strict conversion of a text to a number (a direction component of a multi-line text).
float Strict_Number(const std::string& text) {
    if (!Plain_Number(text)) throw Scan_Stop{};
    return basic::Val_Single(text);
}

// Direction angle of (x, y) from +X towards +Y, 0 .. 2 pi.
double Direction_Angle(double x, double y) {
    const double alpha = (x == 0) ? Pi_Single / 2 : std::atan(std::fabs(y) / std::fabs(x));
    if (x > 0 && y >= 0) return alpha;
    if (x <= 0 && y > 0) return Pi_Single - alpha;
    if (x < 0 && y <= 0) return Pi_Single + alpha;
    if (x >= 0 && y < 0) return 2 * Pi_Single - alpha;
    return 0;   // the zero vector: no turn
}

std::string Mid(const std::string& utf8, int from) {   // characters from `from` (1-based) on
    std::size_t at = 0;
    for (int skipped = 1; skipped < from && at < utf8.size(); ++skipped) {
        ++at;
        while (at < utf8.size() && (static_cast<unsigned char>(utf8[at]) & 0xC0) == 0x80) ++at;
    }
    return utf8.substr(at);
}

bool Starts(const std::string& text, std::string_view prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

Entity* Scanner::Text_Entity(const std::string& text, float drop) {
    Entity* e = New_Entity();
    const float h = height_;
    const float w = basic::Sng(h * 0.5 * basic::LenB(text));
    const float xs[] = {ins_x_, ins_x_ + w, ins_x_ + w, ins_x_, ins_x_};
    const float ys[] = {ins_y_, ins_y_, ins_y_ + h, ins_y_ + h, ins_y_};
    e->npts = 5;
    for (int k = 0; k < 5; ++k) {
        e->x[k + 1] = xs[k];
        e->y[k + 1] = ys[k] - drop;
    }
    e->text = text;
    return e;
}

void Scanner::Rotate_Last(double angle) {
    if (!last_) return;
    const double c = std::cos(angle), s = std::sin(angle);
    for (int k = 1; k <= last_->npts; ++k) {
        const double dx = last_->x[k] - ins_x_, dy = last_->y[k] - ins_y_;
        last_->x[k] = basic::Sng(dx * c - dy * s + ins_x_);
        last_->y[k] = basic::Sng(dy * c + dx * s + ins_y_);
    }
}

// A height beyond 16 bits is passed over: the text keeps the height it had.
void Scanner::Height(std::size_t i) {
    try {
        height_ = basic::CInt(basic::Val(Value(i)));
    } catch (const basic::Overflow&) {
    }
}

// Insertion point (codes 10 and 20) and rounded height (code 40) of a text being read.
bool Scanner::Placement(std::size_t i) {
    const std::string& l = Line(i);
    if (l == " 10")
        ins_x_ = Number(i);
    else if (l == " 20")
        ins_y_ = Number(i);
    else if (l == " 40")
        Height(i);
    else
        return false;
    return true;
}

// The header, the tables and the objects hold no drawing, but their values may spell an entity
// name (a current layer named "LINE" or "TEXT"): their lines are passed over. Every other
// section, and a file without sections, is scanned.
bool Scanner::Section_Skipped(std::size_t i) {
    if (Entity_Name(i) && L_[i] == "ENDSEC") {
        skipping_ = false;
        section_open_ = false;
    }
    if (Entity_Name(i) && L_[i] == "EOF") eof_ = true;
    if (Entity_Name(i) && L_[i] == "SECTION") sections_ = section_open_ = true;
    if (Entity_Name(i) && L_[i] == "SECTION" && Is(i + 1, "  2") && i + 2 < L_.size()) {
        const std::string name = basic::Trim(L_[i + 2]);
        skipping_ = name == "HEADER" || name == "TABLES" || name == "OBJECTS";
    }
    return skipping_;
}

void Scanner::Step(std::size_t& i) {
    const std::string& l = Line(i);
    // The next DXF entity or object begins: what the previous one left unread (a text
    // without a rotation, a multi-line text without a direction) takes nothing from it.
    if (l == "  0") kind_ = Kind::None;
    if (Section_Skipped(i)) return;
    // Entity names count only as the value of a "  0" code, never as another value.
    const bool entity = Entity_Name(i);
    // With the buffer full no block makes a new group: the group value stays the last one given.
    if (entity && l == "BLOCK" && !Full()) Block_Group();
    if (entity && l == "LINE") {
        kind_ = Kind::Line;
        // A value the LINE does not give leaves its point unread.
        line_ = New_Entity();
        line_->npts = 2;
        for (int k = 1; k <= 2; ++k) line_->x[k] = line_->y[k] = Not_Read;
    }
    if (kind_ == Kind::Line) Line_Value(i);
    if (entity && l == "SPLINE") {
        kind_ = Kind::Spline;
        Read_Spline(i);
    }
    if (Entity_Name(i) && Line(i) == "POLYLINE") {
        kind_ = Kind::Polyline;
        Read_Polyline(i);
    }
    const std::string& t = Line(i);
    const bool text_entity = Entity_Name(i);
    if (text_entity && (t == "TEXT" || t == "MTEXT")) kind_ = Kind::Text;
    if (kind_ == Kind::Text && !Placement(i)) Text_Value(i);
    if (text_entity && t == "MTEXT") kind_ = Kind::MText;
    if (kind_ == Kind::MText && !Placement(i)) MText_Value(i);
}

// End points of a LINE (codes 10, 20, 11, 21); the Y of the end point completes it.
void Scanner::Line_Value(std::size_t i) {
    const std::string& l = Line(i);
    if (!line_) return;
    if (l == " 10") {
        line_->x[1] = Number(i);
    } else if (l == " 20") {
        line_->y[1] = Number(i);
    } else if (l == " 11") {
        line_->x[2] = Number(i);
    } else if (l == " 21") {
        line_->y[2] = Number(i);
        kind_ = Kind::None;
    }
}

// The text (code 1) and the rotation in degrees (code 50) of a single-line text.
void Scanner::Text_Value(std::size_t i) {
    const std::string& l = Line(i);
    if (l == "  1") {
        Text_Entity(basic::Trim(Value(i)), 0);
    } else if (l == " 50") {
        Rotate_Last(basic::Val(Value(i)) * (Pi_Single / 180));
        kind_ = Kind::None;
    }
}

// The text line after the 23-character font code, with the piece labels taken off, and the
// direction vector (codes 11 and 21) of a multi-line text.
void Scanner::MText_Value(std::size_t i) {
    const std::string& l = Line(i);
    if (Starts(l, "\\fMS")) {
        std::string text = Mid(l, 24);
        if (Starts(text, "COMMENT:")) text = Mid(text, 10);
        text = basic::Trim(text);
        Entity* e = Text_Entity(text, static_cast<float>(height_));
        if (Starts(text, "COMMENT:")) text = Mid(text, 10);
        if (Starts(text, "PIECE:")) text = Mid(text, 8);
        if (Starts(text, "FABRIC:")) text = Mid(text, 9);
        if (Starts(text, "QUANTITY:")) text = Mid(text, 11) + "枚";
        e->text = text;
    } else if (l == " 11") {
        dir_x_ = Strict_Number(Value(i));
    } else if (l == " 21") {
        Rotate_Last(Direction_Angle(dir_x_, Strict_Number(Value(i))));
        kind_ = Kind::None;
    }
}

// Fit points closer than 0.01 DXF units (10 model units) to the one kept before are dropped,
// the last one taking the place of the one kept before it: the drawing thins every line so (the
// clean-up at the close), and so a dense spline keeps its shape in fewer curve lines.
void Thin_Fit_Points(std::vector<float>& xs, std::vector<float>& ys) {
    constexpr double Closest = 0.01;
    std::size_t kept = 0;
    for (std::size_t k = 1; k < xs.size(); ++k) {
        const bool last = k + 1 == xs.size();
        const bool apart = !(std::hypot(double(xs[k]) - xs[kept], double(ys[k]) - ys[kept]) <= Closest);
        if (apart || (last && kept == 0)) ++kept;
        if (apart || last) {
            xs[kept] = xs[k];
            ys[kept] = ys[k];
        }
    }
    xs.resize(std::min(xs.size(), kept + 1));
    ys.resize(xs.size());
}

// Control points (codes 10 and 20) in pieces of at most four points, consecutive pieces
// sharing an end point. A spline given by fit points alone (codes 11 and 21) is the curve
// through them: pieces of at most Point_Capacity points, each a curve line through its fit
// points (thinned as Thin_Fit_Points says), sharing their ends. The spline ends at the next
// "  0" code; group codes stand on every other line from the one after the name.
void Scanner::Read_Spline(std::size_t& i) {
    std::vector<float> control_x, control_y, fit_x, fit_y;
    const auto point = [&](std::vector<float>& xs, std::vector<float>& ys, float x) {
        xs.push_back(x);
        ys.push_back(Not_Read);
    };
    const auto y_of = [&](std::vector<float>& ys, std::size_t at) {
        if (!ys.empty()) ys.back() = Number(at);
    };
    bool stopped = false;
    const std::size_t first_code = i + 1;
    try {
        for (++i; i < L_.size(); ++i) {
            if ((i - first_code) % 2 != 0) continue;
            const std::string& l = Line(i);
            if (l == "  0") break;
            if (l == " 10") point(control_x, control_y, Number(i));
            if (l == " 20") y_of(control_y, i);
            if (l == " 11") point(fit_x, fit_y, Number(i));
            if (l == " 21") y_of(fit_y, i);
        }
    } catch (const Scan_Stop&) {
        stopped = true;
    }
    if (i >= L_.size()) i = L_.size() - 1;
    if (!control_x.empty()) {
        Spline_Pieces(control_x, control_y, Spline_Piece_Points);
    } else if (!fit_x.empty()) {
        Thin_Fit_Points(fit_x, fit_y);
        Spline_Pieces(fit_x, fit_y, Point_Capacity);
    } else {
        New_Entity()->unreadable = true;
    }
    if (stopped) throw Scan_Stop{};
}

// Pieces of at most `per_piece` points sharing their ends, in as few pieces as that takes and
// of spans as even as they go (so that no piece is a short tail). The control points of the
// old reading keep their pieces of four from the start.
void Scanner::Spline_Pieces(const std::vector<float>& xs, const std::vector<float>& ys, int per_piece) {
    const std::size_t spans = xs.size() > 1 ? xs.size() - 1 : 0;
    const std::size_t room = static_cast<std::size_t>(per_piece - 1);
    const std::size_t pieces = std::max<std::size_t>((spans + room - 1) / room, 1);
    const bool even = per_piece == Point_Capacity;
    double total = 0;
    for (std::size_t k = 1; k < xs.size(); ++k) total += std::hypot(double(xs[k]) - xs[k - 1], double(ys[k]) - ys[k - 1]);
    std::size_t from = 0;
    for (std::size_t n = 0; n < pieces; ++n) {
        const std::size_t length = even ? spans / pieces + (n < spans % pieces ? 1 : 0) : std::min(room, spans - from);
        Entity* e = New_Entity();
        e->curve = 2;
        e->piece = pieces > 1 && total > 1;
        for (std::size_t k = from; k <= from + length && k < xs.size(); ++k) {
            e->x[++e->npts] = xs[k];
            e->y[e->npts] = ys[k];
        }
        from += length;   // the next piece starts at this one's end
    }
}

// Vertices (codes 10 and 20 after the first VERTEX)// Vertices (codes 10 and 20 after the first VERTEX) in entities of at most 33 points that
// share their end points. The polyline ends with its vertex sequence: at the first "  0"
// entity line that does not start another VERTEX (SEQEND, or the next entity of a file that
// lacks it), or at the end of the file. Closed flags and bulges are not read.
void Scanner::Read_Polyline(std::size_t& i) {
    Entity* e = New_Entity();
    bool vertices = false;
    // Group codes stand on every other line from the one after the name; a value that reads
    // like a code (the flags "  0", a coordinate " 10") is never taken for one.
    const std::size_t first_code = i + 1;
    for (++i; i < L_.size(); ++i) {
        if ((i - first_code) % 2 != 0) continue;
        const std::string& l = Line(i);
        if (l == "  0" && !Is(i + 1, "VERTEX")) break;
        if (l == "  0") vertices = true;
        if (!vertices) continue;
        if (l == " 10") {
            const float x = Number(i);
            if (e->npts == Point_Capacity) {
                // The full entity may be the spare, which the next one reuses.
                const float end_x = e->x[e->npts], end_y = e->y[e->npts];
                e = New_Entity();
                e->npts = 1;
                e->x[1] = end_x;
                e->y[1] = end_y;
            }
            e->x[++e->npts] = x;
        } else if (l == " 20" && e->npts > 0) {
            e->y[e->npts] = Number(i);
        }
    }
    if (i >= L_.size()) i = L_.size() - 1;
}

// Every layer loses its lines and keeps only the four paper-frame items.
void Empty_Drawing() {
    for (int layer = 0; layer < Layer_Capacity; ++layer) {
        const int lines = std::min<int>(std::max<int>(Line_Count[layer], 0), Line_Capacity);
        for (int n = 0; n <= lines; ++n) {
            Cur_Line = static_cast<std::int16_t>(n);
            Line_Npts[layer][n] = 0;
            Line_Attr_Reset();
        }
        Line_Count[layer] = 0;
        const int items = std::min<int>(std::max<int>(Item_Count[layer], 0), Item_Capacity);
        for (int n = 0; n <= items; ++n)
            for (auto& slot : Item_Attr[layer][n]) slot = 0;
        Item_Count[layer] = 4;
    }
}

double Length(const Entity& e) {
    double total = 0;
    for (int k = 2; k <= e.npts; ++k) total += std::hypot(double(e.x[k]) - e.x[k - 1], double(e.y[k]) - e.y[k - 1]);
    return total;
}

Fate Model_Points(const Entity& e, float* xs, float* ys) {
    if (e.unreadable || !Points_Finite(e.x, e.y, e.npts)) return Fate::Unreadable;
    if (!e.piece && !(Length(e) > 1)) return Fate::Too_Short;
    for (int k = 1; k <= e.npts; ++k) {
        const double x = (double(e.x[k]) + 100) * 1000;
        const double y = 1 - (double(e.y[k]) - 50) * 1000;
        if (!Fits_Single(x) || !Fits_Single(y)) return Fate::Unreadable;
        xs[k] = basic::Sng(x);
        ys[k] = basic::Sng(y);
    }
    return Points_In_World(xs, ys, e.npts, false) ? Fate::Line : Fate::Unreadable;
}

// The entities that become lines, in model units, and how many could not be read.
struct Import {
    std::vector<const Entity*> lines;
    std::vector<std::array<float, Point_Capacity + 1>> xs, ys;
    int unreadable = 0;
};

// The attributes a line made of an entity takes (Copy_Into_Layer1): colour 15, the curve flag,
// kind 98 for a text.
void Entity_Attributes(const Entity& e, std::int16_t (&attr)[7]) {
    for (auto& slot : attr) slot = 0;
    attr[0] = 15;
    attr[3] = e.curve;
    if (!e.text.empty()) attr[2] = 98;
}

Import Model_Lines(const std::vector<Entity>& entities) {
    Import import;
    std::array<float, Point_Capacity + 1> xs{}, ys{};
    for (const Entity& e : entities) {
        Fate fate = Model_Points(e, xs.data(), ys.data());
        // The line it becomes passes the check every reader makes (a text that is no text, a group
        // that is no number make it unreadable).
        std::int16_t attr[7];
        Entity_Attributes(e, attr);
        if (fate == Fate::Line && Line_Record_Fault(attr, e.npts, xs.data(), ys.data(), e.group, Line_Name_Fit(e.text)) != Line_Fault::None)
            fate = Fate::Unreadable;
        if (fate == Fate::Unreadable) ++import.unreadable;
        if (fate != Fate::Line) continue;
        import.lines.push_back(&e);
        import.xs.push_back(xs);
        import.ys.push_back(ys);
    }
    return import;
}

// The lines read become lines of layer 1, the first Line_Capacity of them. Returns how many
// the layer had no room for.
int Copy_Into_Layer1(const Import& import) {
    const int count = std::min<int>(static_cast<int>(import.lines.size()), Line_Capacity);
    for (int n = 1; n <= count; ++n) {
        const Entity& e = *import.lines[n - 1];
        Line_Npts[1][n] = static_cast<std::int16_t>(e.npts);
        for (int k = 1; k <= e.npts; ++k) {
            Line_X[1][n][k] = import.xs[n - 1][k];
            Line_Y[1][n][k] = import.ys[n - 1][k];
        }
        Entity_Attributes(e, Line_Attr[1][n]);
        Line_Group[1][n] = e.group;
        Line_Name[1][n] = Line_Name_Fit(e.text);
    }
    Line_Count[1] = static_cast<std::int16_t>(count);
    return static_cast<int>(import.lines.size()) - count;
}

// DXF lines come in pairs, a group code and its value. Writers differ in how they write the
// code: right-aligned in three places (" 10", "  0") or bare ("10", "0"). The scanner compares
// code lines with the three-place form, so every code line that holds a bare number is
// brought into that form first; a file already written that way is left as it is.
void Align_Group_Codes(std::vector<std::string>& lines) {
    for (std::size_t i = 0; i < lines.size(); i += 2) {
        const std::string code = basic::Trim(lines[i]);
        if (code.empty() || code.size() > 3) continue;
        bool digits = true;
        for (char c : code) digits = digits && c >= '0' && c <= '9';
        if (digits) lines[i] = std::string(3 - code.size(), ' ') + code;
    }
}

// Files of format AC1021 (AutoCAD 2007) and later, as their header's $ACADVER names it, are
// UTF-8 by definition; older files are in the system code page.
bool UTF8_Format(const std::vector<std::string>& lines) {
    for (std::size_t k = 0; k + 2 < lines.size(); ++k) {
        const std::string name = basic::Trim(lines[k]);
        if (name == "ENDSEC") break;
        if (name != "$ACADVER") continue;
        const std::string version = basic::Trim(lines[k + 2]);
        return version.size() == 6 && version.compare(0, 2, "AC") == 0 && version >= "AC1021";
    }
    return false;
}

// Older formats write a character outside their code page as "\U+XXXX" (four hex digits):
// each becomes that character.
std::string Unicode_Escapes(const std::string& line) {
    std::string out;
    std::size_t from = 0;
    for (std::size_t at = line.find("\\U+"); at != std::string::npos; at = line.find("\\U+", at + 1)) {
        if (at < from || at + 7 > line.size()) continue;
        unsigned code = 0;
        bool hex = true;
        for (std::size_t k = at + 3; k < at + 7; ++k) {
            const int digit = basic::Digit_Value(line[k]);
            hex = hex && digit < 16;
            code = code * 16 + static_cast<unsigned>(hex ? digit : 0);
        }
        if (!hex || code == 0 || (code >= 0xD800 && code <= 0xDFFF)) continue;
        out.append(line, from, at - from);
        out += basic::Utf8_Of(code);
        from = at + 7;
    }
    if (from == 0) return line;
    out.append(line, from, std::string::npos);
    return out;
}

// The text lines of a DXF file, decoded by its format.
std::vector<std::string> DXF_Text_Lines(const std::string& bytes) {
    const bool utf8 = UTF8_Format(basic::Text_Lines(bytes));
    std::vector<std::string> lines = basic::Text_Lines(utf8 ? basic::From_UTF8(bytes) : basic::From_CP932(bytes));
    for (auto& line : lines) line = Unicode_Escapes(line);
    return lines;
}

}  // namespace

DXF_Status DXF_Into_Layer1(const std::string& bytes, const std::function<void()>& before_change, int* lines_left_out,
                           int* entities_skipped) {
    if (lines_left_out) *lines_left_out = 0;
    if (entities_skipped) *entities_skipped = 0;
    std::vector<std::string> lines = DXF_Text_Lines(bytes);
    Align_Group_Codes(lines);
    Scanner scanner(std::move(lines));
    const bool whole = scanner.Run();
    const Import import = Model_Lines(scanner.Entities());
    if (entities_skipped) *entities_skipped = import.unreadable + scanner.Unreadable_Left_Out();
    // A file that gave no line must not cost the user the drawing.
    if (import.lines.empty()) return DXF_Status::No_Entity;
    if (before_change) before_change();
    Empty_Drawing();
    const int left_out = Copy_Into_Layer1(import) + scanner.Left_Out();
    if (lines_left_out) *lines_left_out = left_out;
    return whole ? DXF_Status::Done : DXF_Status::Cut_Short;
}
