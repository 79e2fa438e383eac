// The automatic collar window's pictures, drawn when it loads: the collar-type menu (3 x 5
// cells), the backgrounds of the collar-1 and two-piece frames with the names of their
// fields and the three stand tip shapes; the arrows' faces come from the program folder.
#include <functional>
#include <string_view>
#include <variant>
#include <vector>

#include "generators/shirtcollar/Eri.h"
#include "generators/shirtcollar/Eri_adjusters_table.h"
#include "generators/shirtcollar/Eri_arrow_pictures.h"
#include "generators/shirtcollar/Eri_table.h"

namespace {

constexpr long Face = 0xE8E8E8, Ink = 0x202020, Grid = 0x909090, Blue = 0xA05010, Red = 0x2020C0;
constexpr int Panel_W = 391, Panel_H = 712;  // pixels of 5,865 x 10,680 twips
constexpr int Tip_Client_W = 46, Tip_Client_H = 16;

// The names are placed for the tall line of Noto CJK, which sets each beside the box or arrow
// it names; the window's controls use the face of the Windows layout.
void Text_At(platform::PictureBox& pic, float x, float y, std::string_view text, float size = 9) {
    pic.FontName("Noto Sans CJK JP");
    pic.FontSize(size);
    pic.ForeColor(Ink);
    pic.CurrentX(x);
    pic.CurrentY(y);
    pic.Print(text);
}

// A small collar: neck edge, outer edge and front point in a cell at (x, y), w x h.
void Collar_Sketch(platform::PictureBox& pic, float x, float y, float w, float h, bool stand) {
    const float bx = x + w * 0.1f, by = y + h * 0.75f, fx = x + w * 0.9f;
    pic.Line(bx, by, fx, by - h * 0.1f, Blue);
    pic.Line(bx, by - h * 0.4f, fx - w * 0.1f, by - h * 0.5f, Blue);
    pic.Line(fx - w * 0.1f, by - h * 0.5f, fx, by - h * 0.1f, Blue);
    pic.Line(bx, by, bx, by - h * 0.4f, Blue);
    if (stand) pic.Line(bx, by - h * 0.15f, fx - w * 0.05f, by - h * 0.22f, Red);
}

// The face drawn for an image of this name: its arrow's direction and the image's size in
// pixels as the window places it (collar 1's arrows 13 square, the two-piece crosses and the
// curve end's right arrow 17 square, its left arrow 13 x 17, the other pairs 17 x 13).
const Eri_Arrow_Picture* Arrow_Face_Of(std::string_view name) {
    char dir = 'R';
    if (name.ends_with("↑")) dir = 'U';
    else if (name.ends_with("↓")) dir = 'D';
    else if (name.ends_with("←")) dir = 'L';
    else if (!name.ends_with("→")) dir = 'P';
    int w = 17, h = 13;
    if (dir == 'P') w = 40, h = 20;
    else if (name.starts_with("Img01_")) w = 13;
    else if (name == "Img_カーブ終点←") w = 13, h = 17;
    else if (name.starts_with("Img_衿付け根") && !name.starts_with("Img_衿付け根角度")) h = 17;
    else if (name.starts_with("Img_持ち出し角") || name == "Img_カーブ終点→") h = 17;
    for (const Eri_Arrow_Picture& p : Eri_Arrow_Pictures)
        if (p.direction == dir && p.width == w && p.height == h) return &p;
    return nullptr;
}

void Load_Arrow_Face(platform::Image& image, std::string_view name) {
    if (const Eri_Arrow_Picture* face = Arrow_Face_Of(name))
        image.Picture(platform::LoadPicture(std::string(face->file)));
    image.Stretch(true);
}

}  // namespace

void Eri::Draw_Pictures() {
    // Without a border the scratch's client area is the picture's whole size.
    Scratch.BorderStyle(0);
    Scratch.AutoRedraw(true);
    const auto drawn = [this](int w, int h, const std::function<void(platform::PictureBox&)>& draw) {
        Scratch.ScaleMode(platform::vbTwips);
        Scratch.Move(0, 0, w * 15.0f, h * 15.0f);
        Scratch.ScaleMode(platform::vbPixels);
        Scratch.BackColor(Face);
        Scratch.Cls();
        draw(Scratch);
        return Scratch.Image();
    };
    const float cw = Panel_W / 3.0f, ch = Panel_H / 5.0f;
    Pic0.Picture(drawn(Panel_W, Panel_H, [&](platform::PictureBox& p) {
        for (int c = 1; c < 3; ++c) p.Line(c * cw, 0, c * cw, float(Panel_H), Grid);
        for (int r = 1; r < 5; ++r) p.Line(0, r * ch, float(Panel_W), r * ch, Grid);
        Collar_Sketch(p, 0, 0, cw, ch, true);
        Text_At(p, 6, 4, "衿1");
        for (int c = 0; c < 3; ++c) {
            Collar_Sketch(p, c * cw, ch, cw, ch, c != 2);
            Text_At(p, c * cw + 6, ch + 4, c == 2 ? "台衿なし" : "台衿つき");
        }
    }));
    struct Name_At {
        float left, top;
        std::string_view text;
    };
    const auto write_labels = [](platform::PictureBox& p, const std::vector<Box_Label>& labels) {
        for (const Box_Label& n : labels) Text_At(p, n.left / 15.0f, n.top / 15.0f - 16, n.text, 8);
    };
    // A frame's background: its title, a collar and the names of its boxes. The labels of the
    // neck measure and the reference size sit left of them.
    platform::Picture collar1 = drawn(Panel_W, Panel_H, [&](platform::PictureBox& p) {
        Text_At(p, 8, 8, "衿1", 11);
        Text_At(p, 60, 64, "首囲", 9);
        Text_At(p, 184, 64, "基準", 9);
        Collar_Sketch(p, 60, 110, 280, 240, true);
        std::vector<Box_Label> labels = Collar1_Labels();
        // Clear of the angle's arrows right of its box at every screen's stretch.
        const Box_Label angle = labels.back();
        labels.pop_back();
        write_labels(p, labels);
        Text_At(p, angle.left / 15.0f, angle.top / 15.0f - 16, angle.text, 7.5f);
        Text_At(p, 160, 6450 / 15.0f - 16, "切り開き量・角", 8);
    });
    Img_Eri_01.Picture(collar1);
    Img_Eri_01_2.Picture(collar1);
    // The two-piece frame's background: its title, a collar kept left of the angles' names, the
    // names of its boxes and the names of the arrow groups beside their first arrow (pixels),
    // the stand's only with it. The angles' names are clear of the tip picker and of the arrows
    // right of their boxes.
    const Name_At arrow_names[] = {{112, 86, "垂線3"}, {149, 86, "垂線2"}, {216, 86, "垂線1"}};
    const Name_At stand_names[] = {{110, 424, "台衿上カーブ"}, {186, 392, "衿付け根"},   {272, 413, "持ち出し角"},
                                   {169, 460, "カーブ終点"},   {248, 518, "カーブ始点"}, {256, 576, "台衿先端"}};
    const auto two_piece = [&](bool stand) {
        return drawn(Panel_W, Panel_H, [&](platform::PictureBox& p) {
            Text_At(p, 8, 8, "二枚衿", 11);
            Collar_Sketch(p, 60, 110, 220, 240, true);
            std::vector<Box_Label> labels = Two_Piece_Labels();
            if (!stand) labels.pop_back();
            write_labels(p, labels);
            for (const Name_At& n : arrow_names) Text_At(p, n.left, n.top, n.text, 7.5f);
            if (!stand) return;
            for (const Name_At& n : stand_names) Text_At(p, n.left, n.top, n.text, 7.5f);
        });
    };
    Two_Piece_Face[0] = two_piece(false);
    Two_Piece_Face[1] = two_piece(true);
    Img_Eri_02.Picture(Two_Piece_Face[1]);
    for (platform::Image* image : {&Img_Eri_01, &Img_Eri_01_2, &Img_Eri_02}) image->Stretch(true);
    // The tip picker's three shapes, each whole inside its cell of the box's client area (the
    // 50 x 20 pixel box less its border).
    Pic_台衿先形状.Picture(drawn(Tip_Client_W, Tip_Client_H, [&](platform::PictureBox& p) {
        const float w = Tip_Client_W / 3.0f;
        for (int c = 0; c < 3; ++c) {
            const float x = c * w + 3, y = 2, s = 10;
            // The chamfered corner's top edge stops where the cut begins.
            p.Line(x, y, c == 2 ? x + s - 4 : x + s, y, Ink);
            p.Line(x, y, x, y + s, Ink);
            if (c == 0) p.Line(x + s, y, x + s, y + s, Ink);
            if (c == 1) p.Circle(x + s - 4, y + 4, 4, Ink);
            if (c == 2) {
                p.Line(x + s - 4, y, x + s, y + 4, Ink);
                p.Line(x + s, y + 4, x + s, y + s, Ink);
            }
        }
    }));
    Img_台衿の角丸.Picture(Pic_台衿先形状.Picture());
    // The arrows' and the preset image's faces, drawn by the build.
    for (const Eri_Adjuster& row : Eri_Adjusters()) Load_Arrow_Face(this->*row.image, row.name);
    Load_Arrow_Face(Img02_羽下3調整Down, "Img02_羽下3調整↓");
    // Each box's refusal names it as its label does.
    for (const auto& labels : {Collar1_Labels(), Two_Piece_Labels()})
        for (const Box_Label& label : labels) {
            std::string_view rest = label.text;
            for (const Box_Ref& box : label.boxes) {
                const std::size_t dot = rest.find("・");
                const std::string_view part = rest.substr(0, dot);
                std::visit([part](auto* b) { b->Tag(part); }, box);
                if (dot != std::string_view::npos) rest.remove_prefix(dot + std::string_view("・").size());
            }
        }
}

std::vector<Eri::Box_Label> Eri::Collar1_Labels() {
    return {{120, 3040, "後中心巾", {&c1_BC巾}},
            {120, 3570, "開き巾", {&c1_開き巾}},
            {4500, 3260, "羽巾", {&c1_羽巾}},
            {4290, 4130, "付け根角度", {&c1_付け根角度}}};
}

std::vector<Eri::Box_Label> Eri::Two_Piece_Labels() {
    return {{120, 2540, "上衿後中心巾", {&c上衿BC巾, &cハマ上衿BC巾}},
            {120, 3070, "上衿開き巾", {&c上衿開き巾, &cハマ上衿開き巾}},
            {120, 5400, "後衿みつ・前衿みつ", {&Text後衿みつ, &Text前衿みつ}},
            {4540, 1950, "衿先角度", {&c衿先角度, &cハマ衿先角度}},
            {4560, 2760, "上衿前巾", {&c上衿前巾}},
            {4400, 3630, "付け根角度", {&c付け根角度, &cハマ付け根角度}},
            {4680, 4440, "台衿先の形", {}},
            {120, 4480, "台衿後中心巾", {&c台衿BC巾}}};
}
