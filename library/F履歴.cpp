// The history browser: grid of thumbnails, hover information and preview, loading a copy.
#include "library/F履歴.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "app/drawing_replace.h"
#include "app/file_menu.h"
#include "app/undo_steps.h"
#include "core/basic/basic.h"
#include "core/basic/binary_io.h"
#include "core/basic/paths.h"
#include "core/files/body_read.h"
#include "core/files/history_file.h"
#include "core/model/extents.h"
#include "core/model/tables.h"
#include "drafting/Form2.h"
#include "library/preview_rule.h"
#include "platform/dialogs.h"
#include "render/line_render.h"
#include "render/view.h"

namespace {

constexpr int Copies = 200;
constexpr int Columns = 25, Rows = 8;
constexpr int Grid_Colour = 8;
constexpr int Red = 12;
constexpr float Preview_Divisor = 100;
constexpr float Thumbnail_Share = 0.8f;   // of a cell, in the drawing's longer direction
constexpr float Load_Margin = 50000;      // the loaded copy's corner from the origin
constexpr const char* Unreadable_Copy_Text = "この履歴は壊れているため開くことができません。図面はそのままです。";
constexpr const char* Empty_Copy_Text = "この履歴には線がないため開きません。図面はそのままです。";

// The characters of a UTF-8 text, one string each.
std::vector<std::string> Characters(const std::string& text) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        const std::size_t n = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        out.push_back(text.substr(i, n));
        i += n;
    }
    return out;
}

std::string Joined(const std::vector<std::string>& chars, std::size_t from, std::size_t count) {
    std::string out;
    for (std::size_t i = from; i < chars.size() && i < from + count; ++i) out += chars[i];
    return out;
}

void Put_Lines_Of(const History_Snapshot& snapshot, int layer) {
    Commit_Body_Layer(snapshot.Layer, layer, Body_Format{});
}

}  // namespace

int Snapshot_Colour(const std::string& record0) {
    if (record0.starts_with("読") || record0.starts_with("保")) return Red;
    static constexpr int By_Digit[] = {7, 11, 14, 13, 14, 15, 10, 11, 6, 13};
    // The 10th character: the last digit of the day after the two-character reason.
    const std::vector<std::string> chars = Characters(record0);
    if (chars.size() >= 10 && chars[9].size() == 1 && chars[9][0] >= '0' && chars[9][0] <= '9')
        return By_Digit[chars[9][0] - '0'];
    return 6;
}

bool History_Snapshot_Read(int n, History_Snapshot& snapshot) {
    const std::string path = History_Path(n);
    // A file larger than any copy the program writes (one backup's layout) is none of its copies.
    if (!basic::File_Exists(path) || basic::File_Length(path) > Backup_File_Most) return false;
    std::string bytes;
    return basic::Read_File(path, bytes) && History_Snapshot_Parse(bytes, snapshot);
}

bool History_Snapshot_Parse(const std::string& bytes, History_Snapshot& snapshot) {
    if (bytes.empty()) return false;
    basic::Binary_Reader in(bytes);
    in.Text(Header_Width);   // the copy's own path
    for (int r = 0; r <= Header_Capacity; ++r) snapshot.Header[r] = in.Text(Header_Width);
    if (in.Failed()) return false;
    Drawing_Body body;
    const Body_Read read = Read_Body(bytes, in.Pos(), Body_Format{}, Body_End::File_End, body);
    snapshot.Layer_Count = body.Layer_Count;
    snapshot.Layer = std::move(body.Layers[0]);
    snapshot.Whole = read == Body_Read::Whole;
    return read != Body_Read::Nothing;
}

int History_Cell_At(float X, float Y) {
    const int column = static_cast<int>(X) + 1;
    const int row = static_cast<int>(Y) + 1;
    if (column < 1 || column > Columns || row < 1 || row > Rows) return 0;
    return (row - 1) * Columns + column;
}

F履歴::F履歴() {
    Name_Controls();
    PicK.MouseMove.Connect(this, &F履歴::PicK_MouseMove);
    PicK.MouseDown.Connect(this, &F履歴::PicK_MouseDown);
    Caption("履歴");
}

void F履歴::Form_Open() {
    layer_count_ = Layer_Count;
    hovered_ = 0;
    Move(0, 0, 16000, 12000);
    // The window's controls are placed in pixels; the grid inside its frame in twips.
    ScaleMode(platform::vbPixels);
    PicM.Move(200, 275, 648, 468);
    Frmk_Box.Move(0, 0, 1024, 272);
    PicK.Move(0, 0, 15250, 4080);
    info.Move(320, 275, 400, 16);
    info.Guidance();
    PicM.ScaleMode(platform::vbPixels);
    // White previews and light thumbnails need the dark ground of the drafting canvas.
    PicM.BackColor(platform::QBColor(0));
    PicK.BackColor(platform::QBColor(0));
    PicK.Scale(0, 0, Columns, Rows);
    DISP_K_Box();
}

void F履歴::DISP_K_Box() {
    PicK.Cls();
    const long grey = platform::QBColor(Grid_Colour);
    for (int x = 1; x <= Columns; ++x) PicK.Line(static_cast<float>(x), 0, static_cast<float>(x), Rows, grey);
    for (int y = 1; y < Rows; ++y) PicK.Line(0, static_cast<float>(y), Columns, static_cast<float>(y), grey);
    auto snapshot = std::make_unique<History_Snapshot>();
    for (int n = 1; n <= Copies; ++n) {
        if (!History_Snapshot_Read(n, *snapshot)) continue;
        Extents extent;
        for (const Body_Line& line : snapshot->Layer.Lines)
            for (int p = 1; p <= line.Npts; ++p) extent.Add(line.X[p], line.Y[p]);
        const float w = extent.max_x - extent.min_x, h = extent.max_y - extent.min_y;
        // A copy whose lines lie on one point has nothing to scale: its cell stays empty.
        if (extent.Empty() || std::max(w, h) <= 0) continue;
        const float s = Thumbnail_Share / std::max(w, h);
        const int r = (n - 1) / Columns;
        const int c = n - Columns * r;
        const float cx = c - 0.5f, cy = r + 0.5f;
        const long colour = platform::QBColor(Snapshot_Colour(snapshot->Header[0]));
        for (const Body_Line& line : snapshot->Layer.Lines)
            for (int p = 1; p < line.Npts; ++p)
                PicK.Line(s * line.X[p] + cx, s * line.Y[p] + cy, s * line.X[p + 1] + cx, s * line.Y[p + 1] + cy, colour);
    }
}

void F履歴::PicK_MouseMove(int, int, float X, float Y) {
    const int n = History_Cell_At(X, Y);
    if (n == 0 || n == hovered_) return;
    hovered_ = n;
    auto snapshot = std::make_unique<History_Snapshot>();
    if (!History_Snapshot_Read(n, *snapshot)) {
        info.Text("");
        PicM.Cls();
        return;
    }
    const std::string& record0 = snapshot->Header[0];
    // The reason, then the date as the copy's label wrote it: its last characters, as many as
    // the date pattern makes (the year in two digits, as the drawing's title shows it).
    const std::vector<std::string> chars = Characters(record0);
    const std::size_t date = Characters(Copy_Date_Pattern).size();
    const std::size_t from = chars.size() > date ? chars.size() - date : 0;
    info.Text("<" + Joined(chars, 0, 2) + ">     " + Joined(chars, from, date) + "   ( 開くと保存は赤表示 )");
    Put_Lines_Of(*snapshot, 0);
    Preview_Rule(PicM, Preview_Divisor, nullptr);
}

void F履歴::PicK_MouseDown(int, int, float X, float Y) {
    const int n = History_Cell_At(X, Y);
    if (n == 0 || !basic::File_Exists(History_Path(n))) return;
    auto snapshot = std::make_unique<History_Snapshot>();
    // A copy that does not read, or holds no line (its cell shows nothing), replaces nothing,
    // and the user is told why.
    const bool read = History_Snapshot_Read(n, *snapshot);
    if (!read || snapshot->Layer.Lines.empty()) {
        platform::MsgBox(basic::Resolve_Path(History_Path(n)).string() + "\n\n" + (read ? Empty_Copy_Text : Unreadable_Copy_Text),
                         platform::vbExclamation, "履歴");
        return;
    }
    Drawing_Replace(Replace_Road::History_Pad, [&snapshot, n](std::string& source) {
        // The replaced drawing stays one undo step back.
        Undo_Push();
        for (int r = 0; r <= Header_Capacity; ++r) File_Header[r] = snapshot->Header[r];
        Layer_Count = std::max<std::int16_t>(snapshot->Layer_Count, 1);
        Put_Lines_Of(*snapshot, 1);
        Extents extent;
        extent.Add_Lines(1);
        if (!extent.Empty()) {
            const float dx = (extent.max_x - extent.min_x) / 2 + Load_Margin;
            const float dy = (extent.max_y - extent.min_y) / 2 + Load_Margin;
            for (int line = 1; line <= Line_Count[1]; ++line)
                for (int p = 1; p <= Line_Npts[1][line]; ++p) {
                    Line_X[1][line][p] += dx;
                    Line_Y[1][line][p] += dy;
                }
        }
        Drop_Outside_World_Told(basic::Resolve_Path(History_Path(n)).string());
        // The copy is named by why and when it was kept.
        source = snapshot->Header[0];
        return true;
    }, true);
    layer_count_ = Layer_Count;
    Leave();
    // The canvas shows the copy even when the fit keeps the view.
    if (!Zoom_All()) Redraw_All();
    View_History_Reset();
    if (!snapshot->Whole)
        platform::MsgBox(basic::Resolve_Path(History_Path(n)).string() + "\n\n" +
                             Damaged_Lines_Text(static_cast<int>(snapshot->Layer.Lines.size()), snapshot->Layer.Lines_Skipped,
                                                snapshot->Layer.Lines_Past_Count),
                         platform::vbExclamation, "履歴");
}

void F履歴::Form_QueryUnload(int&, int) {
    // Browsing read each copy's layer count; the drawing keeps its own.
    Layer_Count = layer_count_;
    Form2().Enabled(true);
}

void F履歴::Leave() {
    platform::Forms::Unload<class F履歴>();
    Form2().Enabled(true);
}

class F履歴& F履歴() { return platform::Forms::Get<class F履歴>(); }

void History_Browser_Show() {
    Form2().Enabled(false);
    F履歴().Show();
}
