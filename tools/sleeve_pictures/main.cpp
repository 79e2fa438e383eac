// Draws the pictures of the one-piece sleeve window into the program folder:
// - temp/sleeve_menu.bmp, the style menu: 4 columns by 5 rows of cells, each a small sleeve of
//   the cell's style with its hem shape and its name;
// - temp/sleeve_01.bmp .. sleeve_06.bmp and sleeve_paf.bmp, the illustrations behind the
//   sleeve page's boxes: the style's sleeve with the name of each measure beside the place
//   where the page puts its box;
// - temp/sleeve_up.bmp, temp/sleeve_down.bmp, the arrows of the cap points, and
//   temp/sleeve_gusset.bmp, the gusset button.
//
// Usage: draw_sleeve_pictures <program folder>
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>

#include "platform/platform.h"
#include "tools/picture_tool.h"

namespace {

constexpr const char* Font = "Noto Sans CJK JP";
constexpr float Twips = 15;  // twips per pixel

class Canvas : public platform::Form {
public:
    Canvas(int width, int height, long back) {
        ScaleMode(platform::vbPixels);
        Move(0, 0, (width + 20) * Twips, (height + 40) * Twips);
        pic.BorderStyle(0);
        pic.Move(0, 0, static_cast<float>(width), static_cast<float>(height));
        pic.ScaleMode(platform::vbPixels);
        pic.AutoRedraw(true);
        pic.BackColor(back);
        pic.ForeColor(platform::vbBlack);
        pic.FontName(Font);
        pic.FontSize(8);
        pic.Cls();
    }
    platform::PictureBox pic{this};
};

void Text_At(platform::PictureBox& pic, float x, float y, const std::string& text, long color = platform::vbBlack) {
    pic.ForeColor(color);
    pic.CurrentX(x);
    pic.CurrentY(y);
    pic.Print(text);
}

// A polyline through the points.
void Path(platform::PictureBox& pic, std::initializer_list<std::pair<float, float>> points, long color) {
    const std::pair<float, float>* prev = nullptr;
    for (const auto& p : points) {
        if (prev) pic.Line(prev->first, prev->second, p.first, p.second, color);
        prev = &p;
    }
}

// A smooth arch from (x1, y) to (x2, y), `rise` above it at its middle, in `steps` pieces.
void Arch(platform::PictureBox& pic, float x1, float x2, float y, float rise, long color, int steps = 16) {
    for (int k = 0; k < steps; ++k) {
        const float t0 = static_cast<float>(k) / steps, t1 = static_cast<float>(k + 1) / steps;
        const auto at = [&](float t) {
            const float s = std::sin(3.14159265f * t);
            return std::pair{x1 + (x2 - x1) * t, y - rise * s * s};
        };
        const auto [ax, ay] = at(t0);
        const auto [bx, by] = at(t1);
        pic.Line(ax, ay, bx, by, color);
    }
}

// A sleeve in the box (left, top, width, height): the cap over the biceps line, the
// under-arm seams narrowing to the hem, the hem of `hem` ("-", "S", "U", "("), the centre line.
void Sleeve(platform::PictureBox& pic, float left, float top, float width, float height, char hem, long color) {
    const float cap_y = top + height * 0.28f, hem_y = top + height;
    const float mid = left + width / 2, hem_half = width * 0.3f;
    Arch(pic, left, left + width, cap_y, cap_y - top, color);
    pic.Line(left, cap_y, mid - hem_half, hem_y, color);
    pic.Line(left + width, cap_y, mid + hem_half, hem_y, color);
    const float bx = mid - hem_half, fx = mid + hem_half;
    const float dip = height * 0.04f;
    switch (hem) {
    case 'S':
        Path(pic, {{bx, hem_y - dip}, {bx + hem_half * 0.5f, hem_y}, {mid, hem_y}, {fx - hem_half * 0.5f, hem_y - dip * 1.4f}, {fx, hem_y - dip}},
             color);
        break;
    case 'U':
        Path(pic, {{bx, hem_y - dip}, {bx + hem_half * 0.5f, hem_y - dip * 0.3f}, {mid, hem_y}, {fx - hem_half * 0.5f, hem_y - dip * 0.3f}, {fx, hem_y - dip}},
             color);
        break;
    case '(':
        Arch(pic, bx, fx, hem_y, -dip, color, 8);
        break;
    default: pic.Line(bx, hem_y, fx, hem_y, color);
    }
    pic.Line(left, cap_y, left + width, cap_y, platform::RGB(150, 150, 150));
    pic.Line(mid, top, mid, hem_y, platform::RGB(150, 150, 150));
}

// The style marks near the hem: a continuous placket slit, tucks, gathers, a tower placket.
void Marks(platform::PictureBox& pic, float left, float top, float width, float height, const std::string& style) {
    const float hem_y = top + height, mid = left + width / 2, q = width * 0.15f;
    const long red = platform::RGB(200, 0, 0);
    if (style.find("行って来い") != std::string::npos) pic.Line(mid - q, hem_y, mid - q, hem_y - height * 0.15f, red);
    if (style.find("ケンボロ") != std::string::npos) {
        const float x = mid - q;
        Path(pic, {{x, hem_y}, {x, hem_y - height * 0.22f}, {x + q * 0.3f, hem_y - height * 0.26f}, {x + q * 0.6f, hem_y - height * 0.22f}, {x + q * 0.6f, hem_y}},
             red);
    }
    if (style.find("タック") != std::string::npos)
        for (int k = 0; k < 2; ++k) {
            const float x = mid + q * (0.4f + 0.5f * k);
            pic.Line(x, hem_y, x + q * 0.3f, hem_y - height * 0.06f, red);
        }
    if (style.find("ギャザー") != std::string::npos)
        for (int k = 0; k < 6; ++k) {
            const float x = mid - q * 0.5f + q * 0.3f * k;
            pic.Line(x, hem_y - 2, x + q * 0.15f, hem_y - height * 0.05f, red);
        }
    if (style == "釦") pic.Circle(mid + q * 1.3f, hem_y - 4, 2, red);
}

struct Menu_Cell {
    char hem;
    const char* style;  // the marks drawn
    const char* name;   // the words under the cell
};

void Style_Menu() {
    constexpr int W = 380, H = 667;  // 5700 x 10000 twips
    Canvas c(W, H, platform::vbWhite);
    platform::PictureBox& pic = c.pic;
    const Menu_Cell cells[20] = {
        {'-', "", "筒袖 直線"},          {'S', "", "筒袖 S字"},           {'U', "", "筒袖 U字"},           {'(', "", "筒袖 円弧"},
        {'-', "行って来い", "行って来い"}, {'S', "行って来い", "行って来いS"}, {'U', "行って来い", "行って来いU"}, {'(', "行って来い", "行って来い円"},
        {'-', "タックケンボロ", "ケンボロ"}, {'S', "タックケンボロ", "ケンボロS"}, {'-', "タックケンボロ", "ケンボロ釦"}, {'S', "タックケンボロ", "ケンボロ釦S"},
        {'-', "タック行って来い", "タック"},  {'S', "タック行って来い", "タックS"},  {'-', "ギャザー行って来い", "ギャザー"}, {'S', "ギャザー行って来い", "ギャザーS"},
        {'-', "", "マチ付き袖"},          {'S', "", "パフスリーブ"},        {' ', "", "未定"},               {'-', "", "二枚袖"},
    };
    const float cw = W / 4.0f, ch = H / 5.0f;
    for (int k = 0; k < 20; ++k) {
        const float left = (k % 4) * cw, top = (k / 4) * ch;
        pic.Line(left, top, left + cw - 1, top + ch - 1, platform::RGB(180, 180, 180), platform::Box);
        const long ink = platform::RGB(0, 0, 120);
        if (cells[k].hem != ' ') {
            const float sx = left + cw * 0.2f, sy = top + ch * 0.08f, sw = cw * 0.6f, sh = ch * 0.62f;
            if (k == 17) {  // the puff sleeve: a gathered cap over a short sleeve
                Arch(pic, sx - 4, sx + sw + 4, sy + sh * 0.4f, sh * 0.4f, ink);
                Sleeve(pic, sx, sy + sh * 0.4f, sw, sh * 0.6f, '-', ink);
            } else if (k == 19) {  // the two-piece sleeve: two panels side by side
                Sleeve(pic, sx, sy, sw * 0.55f, sh, '-', ink);
                Sleeve(pic, sx + sw * 0.5f, sy + sh * 0.1f, sw * 0.5f, sh * 0.9f, '-', ink);
            } else {
                Sleeve(pic, sx, sy, sw, sh, cells[k].hem, ink);
                Marks(pic, sx, sy, sw, sh, cells[k].style);
                if (k == 10 || k == 11) Marks(pic, sx, sy, sw, sh, "釦");
                if (k == 16) Path(pic, {{sx - 3, sy + sh * 0.28f}, {sx + 6, sy + sh * 0.4f}, {sx + 12, sy + sh * 0.28f}}, platform::RGB(200, 0, 0));
            }
        }
        Text_At(pic, left + 4, top + ch * 0.76f, cells[k].name);
    }
    Picture_Tool_Save(pic.Image(), "temp/sleeve_menu.bmp");
}

// A measure name beside a box of the page, placed in twips inside the page.
struct Box_Name {
    const char* name;
    float left, top;  // the box's place, twips
};

// The boxes every sleeve page shows.
constexpr Box_Name Common_Boxes[] = {{"Bイセ", 1090, 3450}, {"Fイセ", 3950, 3450}, {"山高", 2530, 3730},
                                     {"袖丈", 4600, 5750},  {"脇調整", 3050, 5590}, {"袖下", 850, 5750}};

// The illustration of a sleeve page: the common boxes' names unless `common` is false (the
// puff page), then the style's own.
void Illustration(const char* file, char hem, const std::string& style, std::initializer_list<Box_Name> boxes,
                  bool common = true) {
    constexpr int W = 390, H = 712;  // 5850 x 10680 twips
    Canvas c(W, H, platform::RGB(255, 255, 240));
    platform::PictureBox& pic = c.pic;
    const long ink = platform::RGB(0, 0, 120);
    Sleeve(pic, 60, 60, 270, 500, hem, ink);
    Marks(pic, 60, 60, 270, 500, style);
    if (common)
        for (const Box_Name& b : Common_Boxes) Text_At(pic, b.left / Twips, b.top / Twips - 15, b.name, platform::RGB(0, 100, 0));
    for (const Box_Name& b : boxes) Text_At(pic, b.left / Twips, b.top / Twips - 15, b.name, platform::RGB(0, 100, 0));
    // The row and column heads of the length labels at the foot, which the puff page covers.
    if (common) {
        Text_At(pic, 94, 650, "AH");
        Text_At(pic, 158, 650, "袖山");
        Text_At(pic, 223, 650, "山差");
        Text_At(pic, 80, 665, "B");
        Text_At(pic, 80, 681, "F");
    }
    Picture_Tool_Save(pic.Image(), file);
}


void Arrow(const char* file, bool up) {
    Canvas c(17, 17, platform::RGB(230, 230, 230));
    const float tip = up ? 3.0f : 14.0f, base = up ? 13.0f : 4.0f;
    for (float y = std::min(tip, base); y <= std::max(tip, base); y += 1) {
        const float half = 6 * std::fabs(y - tip) / std::fabs(base - tip);
        c.pic.Line(8.5f - half, y, 8.5f + half, y, platform::RGB(0, 0, 160));
    }
    Picture_Tool_Save(c.pic.Image(), file);
}

// The gusset panel, 5500 x 2200 twips: the cap raised by the gusset over the plain biceps
// line, with its four moving points a side (the arrows of the window lie beside them) and the
// name of the gusset-width label under the cap top.
void Gusset_Panel(const char* file) {
    Canvas c(367, 147, platform::RGB(240, 240, 240));
    platform::PictureBox& pic = c.pic;
    const long ink = platform::RGB(0, 0, 120), dot = platform::RGB(200, 0, 0), grey = platform::RGB(150, 150, 150);
    const std::pair<float, float> cap[] = {{50, 100}, {80, 78}, {110, 56}, {140, 38}, {183, 22},
                                           {226, 38}, {256, 56}, {286, 78}, {316, 100}};
    for (std::size_t k = 1; k < std::size(cap); ++k)
        pic.Line(cap[k - 1].first, cap[k - 1].second, cap[k].first, cap[k].second, ink);
    for (std::size_t k = 0; k < std::size(cap); ++k)
        if (k != 4) pic.Line(cap[k].first - 2, cap[k].second - 2, cap[k].first + 2, cap[k].second + 2, dot, platform::Box_Filled);
    pic.Line(40, 125, 326, 125, grey);
    for (const float x : {50.0f, 316.0f}) pic.Line(x, 100, x, 125, grey);
    Text_At(pic, 150, 104, "マチ巾");
    Picture_Tool_Save(pic.Image(), file);
}

// The image that closes the gusset panel: a cross.
void Gusset_Cancel(const char* file) {
    Canvas c(20, 20, platform::RGB(230, 230, 230));
    for (float d = -0.5f; d <= 0.5f; d += 0.5f) {
        c.pic.Line(4 + d, 4, 16 + d, 16, platform::RGB(180, 0, 0));
        c.pic.Line(16 + d, 4, 4 + d, 16, platform::RGB(180, 0, 0));
    }
    Picture_Tool_Save(c.pic.Image(), file);
}

}  // namespace

int main(int argc, char** argv) {
    if (!Picture_Tool_Start(argc, argv, "draw_sleeve_pictures")) return 2;
    Style_Menu();
    Illustration("temp/sleeve_01.bmp", '-', "", {{"袖口囲", 2550, 8280}});
    Illustration("temp/sleeve_02.bmp", '-', "行って来い",
                 {{"行って来い長", 850, 7500}, {"袖口囲", 2550, 9000}, {"カフス巾", 4180, 8480}});
    Illustration("temp/sleeve_0304.bmp", '-', "タックケンボロ",
                 {{"ケンボロ長", 650, 7350}, {"ケンボロ巾", 1250, 8130}, {"ケン先", 1700, 6470},
                  {"タック", 3350, 8130}, {"タック間", 3150, 6900}, {"カフス巾", 4180, 8740}, {"袖口囲", 2500, 9240}});
    Illustration("temp/sleeve_05.bmp", '-', "タック行って来い",
                 {{"行って来い長", 650, 7350}, {"タック", 3350, 8130}, {"タック間", 3150, 6900},
                  {"カフス巾", 4180, 8740}, {"袖口囲", 2500, 9240}});
    Illustration("temp/sleeve_06.bmp", '-', "ギャザー行って来い",
                 {{"ギャザー倍率", 2800, 6900}, {"行って来い長", 650, 7550}, {"カフス巾", 4180, 8480},
                  {"袖口囲", 2550, 9000}});
    Illustration("temp/sleeve_paf.bmp", 'S', "ギャザー",
                 {{"山高", 2800, 1280}, {"袖丈", 2800, 1880}, {"ギャザー量", 2400, 3670}, {"袖先下げ", 2500, 7000}, {"カフス巾", 4300, 8500},
                  {"袖口囲", 2320, 9480}},
                 false);
    Arrow("temp/sleeve_up.bmp", true);
    Arrow("temp/sleeve_down.bmp", false);
    Gusset_Panel("temp/sleeve_gusset_panel.bmp");
    Gusset_Cancel("temp/sleeve_gusset_cancel.bmp");
    Canvas gusset(40, 16, platform::RGB(230, 230, 230));
    gusset.pic.FontSize(7);
    Text_At(gusset.pic, 8, 1, "マチ");
    return Picture_Tool_Save(gusset.pic.Image(), "temp/sleeve_gusset.bmp") ? 0 : 1;
}
