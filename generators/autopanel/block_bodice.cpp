// The bodice of the block and the order of the whole draft: the boxes read, the straight
// lines of the back (part 1) and the front (part 3), the necklines and armholes, the sleeve.
#include <cmath>
#include <utility>
#include <vector>

#include "core/basic/basic.h"
#include "core/geometry/angles.h"
#include "core/geometry/outline_crossing.h"
#include "core/model/box_number.h"
#include "core/model/registers.h"
#include "generators/autopanel/block_drafting.h"

namespace {

// Degrees to radians with pi as the Single the original writes.
constexpr float Radians_Per_Degree = 3.1415927f / 180;
// The front shoulder is the back one turned about the front side-neck point.
constexpr float Front_Shoulder_Turn = 4;

// A refusal of the draft: its text is the reason the caller reports; `box` where a box's
// number was refused (the reason is then the refusal the user reads).
struct Refusal {
    std::string reason;
    bool box = false;
};

// A box read leniently (the number its text starts with) or strictly (the whole text, which
// the reader then takes as one number).
float Read_Box(const std::string& text, const char* box, bool strict) {
    if (strict) {
        try {
            basic::CDbl(text);
        } catch (const basic::Type_Mismatch&) {
            throw Refusal{Box_Not_A_Number(box), true};
        } catch (const basic::Overflow&) {
        }
    }
    try {
        return Box_Value(text, box);
    } catch (const basic::Box_Refused& refused) {
        throw Refusal{refused.what(), true};
    }
}

float Lenient(const std::string& text, const char* box) { return Read_Box(text, box, false); }
float Strict(const std::string& text, const char* box) { return Read_Box(text, box, true); }

bool Finite(const Block_Parts& parts) {
    for (int p = 0; p <= Block_Parts::Part_Max; ++p)
        for (int l = 1; l <= parts.Part_Lines[p]; ++l)
            for (int i = 1; i <= parts.Part_Npts[p][l]; ++i)
                if (!std::isfinite(parts.Part_X[p][l][i]) || !std::isfinite(parts.Part_Y[p][l][i])) return false;
    return true;
}

// The outline lines of the back (part 1) and the front (part 3), by line number: those the pattern
// maker cuts along, which must not cross one another. They close along each other's lines, not end
// to end, so the block names them no outline (Block_Parts::Outlines) and they are checked here.
constexpr struct {
    int part;
    int lines[5];
} Bodice_Outlines[] = {{1, {1, 2, 3, 4, 5}}, {3, {1, 4, 5, 8, 9}}};

// Whether the block is a piece the drawing takes as 実行 hands it over (every line of every
// part, in model units, with the outlines the drafting named: the check the placing click's door
// holds a drafted piece to), and no outline line of a bodice crosses another of its outline lines
// or itself as drawn.
bool Block_Sound(const Block_Parts& parts) {
    // The points in model units; a line's buffer stays where it is when the list grows.
    std::vector<std::vector<float>> xs, ys;
    std::vector<Piece_Line_Points> lines;
    std::vector<std::vector<int>> index(Block_Parts::Part_Max + 1);  // [part][line] -> lines
    for (int p = 0; p <= Block_Parts::Part_Max; ++p) {
        index[p].assign(parts.Part_Lines[p] + 1, -1);
        for (int l = 1; l <= parts.Part_Lines[p]; ++l) {
            const int n = parts.Part_Npts[p][l];
            std::vector<float>&x = xs.emplace_back(n + 1), &y = ys.emplace_back(n + 1);
            for (int i = 1; i <= n; ++i) x[i] = parts.Part_X[p][l][i] * Units_Per_Cm, y[i] = parts.Part_Y[p][l][i] * Units_Per_Cm;
            index[p][l] = static_cast<int>(lines.size());
            lines.push_back(Piece_Line_Of(x.data(), y.data(), n, parts.Part_Attr[p][l]));
        }
    }
    std::vector<std::vector<int>> named;
    for (const auto& outline : parts.Outlines) {
        std::vector<int>& numbers = named.emplace_back();
        for (const auto& [p, l] : outline) numbers.push_back(index[p][l] + 1);
    }
    if (!Drafted_Piece_Sound(lines) || !Piece_Sound(lines, named)) return false;
    for (const auto& outline : Bodice_Outlines) {
        std::vector<Outline_Line> drawn;
        for (int l : outline.lines) {
            if (l >= static_cast<int>(index[outline.part].size())) continue;
            const Piece_Line_Points& line = lines[index[outline.part][l]];
            drawn.push_back(Drawn_Line(line.x, line.y, line.n, line.curve));
        }
        if (Outline_Crosses_Itself(drawn)) return false;
    }
    return true;
}

}  // namespace

Block_Drafting::Block_Drafting()
    : Cut_Members(Cross_Lists::Eri, *this),
      Circle_Members(Circle_Copy::g, Pt_X0, Pt_Y0),
      parts_(std::make_unique<Block_Parts>()),
      scratch_(std::make_unique<Block_Parts>()),
      guides_(std::make_unique<Guide_List>()),
      scratch_guides_(std::make_unique<Guide_List>()),
      build_(parts_.get()),
      guides_build_(guides_.get()) {}

Block_Drafting::~Block_Drafting() = default;

void Block_Drafting::Part_Line_Add() {
    Block_Parts& t = *build_;
    if (Reg_Part < 0 || Reg_Part > Block_Parts::Part_Max || t.Part_Lines[Reg_Part] >= Block_Parts::Line_Max)
        throw Toolkit_Error("subscript out of range: part lines");
    if (Reg_Npts > Block_Parts::Point_Max) throw Toolkit_Error("subscript out of range: line points");
    const int n = ++t.Part_Lines[Reg_Part];
    if (Draw_Colour == 8) Reg_Tool_State = 2;
    if (Reg_Npts < 3) {
        Reg_Npts = 2;
        Reg_Curve = false;
    }
    t.Part_Npts[Reg_Part][n] = Reg_Npts;
    std::int16_t* attr = t.Part_Attr[Reg_Part][n];
    attr[0] = Draw_Colour;
    attr[1] = Reg_Style;
    attr[2] = 0;
    attr[3] = Reg_Curve ? 1 : 0;
    attr[4] = Reg_Tool_State;
    attr[5] = 0;
    attr[6] = 0;
    t.Part_Name[Reg_Part][n].clear();
    Reg_Curve = true;
    Reg_Style = 0;
    Reg_Tool_State = 0;
    Draw_Colour = 15;
}

void Block_Drafting::Block_Seg_Add() {
    Guide_List& g = *guides_build_;
    if (g.Guide_Count >= Guide_List::Capacity) throw Toolkit_Error("subscript out of range: guides");
    const int n = ++g.Guide_Count;
    g.Guide_X1[n] = Box_X1;
    g.Guide_Y1[n] = Box_Y1;
    g.Guide_X2[n] = Box_X2;
    g.Guide_Y2[n] = Box_Y2;
}

int Block_Drafting::Add_Line(int part, std::int16_t colour, const Block_Point* points, int n) {
    Reg_Part = std::int16_t(part);
    Reg_Npts = std::int16_t(n);
    Draw_Colour = colour;
    Part_Line_Add();
    Block_Parts& t = *build_;
    const int line = t.Part_Lines[part];
    for (int i = 1; i <= t.Part_Npts[part][line]; ++i) {
        t.Part_X[part][line][i] = points[i - 1].x;
        t.Part_Y[part][line][i] = points[i - 1].y;
    }
    return line;
}

int Block_Drafting::Add_Line(int part, std::int16_t colour, std::initializer_list<Block_Point> points) {
    return Add_Line(part, colour, points.begin(), int(points.size()));
}

void Block_Drafting::Add_Guide(Block_Point from, Block_Point to, std::int16_t colour) {
    Draw_Colour = colour;
    Reg_Style = 0;
    Box_X1 = from.x, Box_Y1 = from.y, Box_X2 = to.x, Box_Y2 = to.y;
    Block_Seg_Add();
}

Draft_Outcome Block_Drafting::Block_Draft(const Block_Texts& texts) {
    const Block_Values before = *this;
    build_ = scratch_.get();
    guides_build_ = scratch_guides_.get();
    std::string reason;
    bool box_refused = false;
    try {
        // Every box is read before anything is drafted, so an unreadable one changes nothing.
        W = Strict(texts.c_基寸_01, "c_基寸_01");
        Bn = Lenient(texts.cB天巾_01, "cB天巾_01");
        Bd = Lenient(texts.cB衿下_01, "cB衿下_01");
        Fd = Lenient(texts.cF衿下_01, "cF衿下_01");
        α = Lenient(texts.cB肩角_01, "肩角度");  // the name the diagram writes above the box
        Sw = Lenient(texts.c肩巾_01, "c肩巾_01");
        Ah = Lenient(texts.cAH基準線_01, "cAH基準線_01");
        Ln = Lenient(texts.c着丈_01, "c着丈_01");
        Ls = Strict(texts.c袖丈_01, "c袖丈_01");
        c = Strict(texts.c袖口囲_01, "c袖口囲_01") / 2;
        Hc = Strict(texts.c山高_01, "c山高_01");
        Eb = Strict(texts.c_Bイセ_01, "c_Bイセ_01");
        Ef = Strict(texts.c_Fイセ_01, "c_Fイセ_01");
        Sb = Strict(texts.c脇調整_01, "c脇調整_01");
        Draft_Bodice_Lines();
        Draft_Sleeve();
        if (!Finite(*build_))
            reason = "the measures give no finite block";
        else if (!Block_Sound(*build_))
            reason = "the block's outline lines cross or fold back";
    } catch (const Refusal& r) {
        reason = r.reason;
        box_refused = r.box;
    } catch (const Toolkit_Error& e) {
        reason = e.what();
    }
    Draw_Colour = 15;
    if (reason.empty()) {
        std::swap(parts_, scratch_);
        std::swap(guides_, scratch_guides_);
    } else {
        static_cast<Block_Values&>(*this) = before;
    }
    build_ = parts_.get();
    guides_build_ = guides_.get();
    if (!reason.empty()) return {false, reason, box_refused};
    return {true, {}};
}

void Block_Drafting::Draft_Bodice_Lines() {
    Reg_Npts = 2;
    Reg_Curve = true;
    Reg_Style = 0;
    Reg_Tool_State = 0;
    Draw_Colour = 15;
    Block_Parts& t = *build_;
    guides_build_->Guide_Count = 0;
    for (int p = 0; p <= Block_Parts::Part_Max; ++p) {
        for (int l = 0; l <= Block_Parts::Line_Max; ++l) {
            t.Part_Npts[p][l] = 0;
            for (auto& a : t.Part_Attr[p][l]) a = 0;
        }
        t.Part_Lines[p] = 0;
    }
    t.Outlines.clear();

    X0 = Y0 = 10;
    xs = W + X0;
    θ = α - 2;
    yW = Y0 + 38.5f;
    yH = Y0 + Bd + Ln;
    A = {X0 + Bn + 1, Y0};
    F = {X0 + Bn, Y0};

    Add_Guide({X0, Y0}, {X0 + Bn + 0.5f, Y0}, 9);
    Add_Guide({X0, Y0}, {X0, Y0 + Bd}, 9);
    Add_Line(1, 15, {{X0, Y0 + Bd}, {X0, yH}});  // 後中心線

    // Back shoulder: from A at θ below the horizontal to the shoulder width.
    const float slope = θ * Radians_Per_Degree;
    Geo_X1 = A.x, Geo_Y1 = A.y;
    Geo_X2 = A.x + Sw * std::cos(slope), Geo_Y2 = A.y + Sw * std::sin(slope);
    Geo_X3 = X0 + Sw, Geo_Y3 = -9999999;
    Geo_X4 = X0 + Sw, Geo_Y4 = yH;
    Line_Intersect();
    S = {Cross_X, Cross_Y};
    Add_Line(1, 11, {A, S});  // B肩線

    const float turn = Front_Shoulder_Turn * Radians_Per_Degree;
    S2 = {(S.x - F.x) * std::cos(turn) - (S.y - F.y) * std::sin(turn) + F.x,
          (S.x - F.x) * std::sin(turn) + (S.y - F.y) * std::cos(turn) + F.y};
    Add_Line(3, 15, {F, S2});  // F肩線

    // Bust-line point: the armhole reference reaches down from S to the side line.
    Pt_X0 = S.x, Pt_Y0 = S.y;
    Radius = Ah;
    Box_X1 = xs, Box_Y1 = S.y, Box_X2 = xs, Box_Y2 = yH;
    if (!Block_Circle_Line()) throw Refusal{"cAH基準線_01 does not reach the side line"};
    Q = {Pt_X2, Pt_Y2};
    Add_Guide(S, Q, 9);

    Add_Line(3, 12, {{X0, Q.y}, {xs, Q.y}});        // BL
    Add_Line(3, 11, {{X0, yW}, {xs, yW}});          // WL
    Add_Line(1, 11, {{X0, yH}, {xs, yH}});          // B裾線
    Add_Line(3, 15, {{X0, yH}, {xs, yH}});          // F裾線
    Add_Line(3, 12, {Q, {xs, yH}});                 // 脇案内線
    Add_Line(3, 14, {Q, {xs - 1, yW}});             // 脇線(上)
    Add_Line(3, 13, {{xs - 1, yW}, {xs, yH}});      // 脇線(下)

    Neckline("後衿ぐり", {X0, Y0 + Bd}, A, 1, 11);  // B衿ぐり
    Neckline("前衿ぐり", {X0, Y0 + Fd}, F, 3, 15);  // F衿ぐり

    static constexpr float Back_Fractions[7] = {0, 0.1f, 0.2f, 0.33f, 0.5f, 0.65f, 0.85f};
    static constexpr float Front_Fractions[7] = {0, 0.1f, 0.2f, 0.33f, 0.5f, 0.66666666f, 0.85f};
    Curve_Name = "広BAH";
    AAAAAAA_B();
    Armhole_Line(S, Back_Fractions, 1, 11, Armhole_Length_B);   // Bアームホール
    Curve_Name = "狭BAH";
    AAAAAAA_F();
    Armhole_Line(S2, Front_Fractions, 3, 15, Armhole_Length_F);  // Fアームホール
}
