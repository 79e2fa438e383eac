// The fabric marking window: the settings of one layout, the run that lays the parts out and
// frames them on the fabric, and the cancel that ends roll printing.
#include "garment/F生地.h"

#include <array>

#include "app/file_menu.h"
#include "app/layout_screen.h"
#include "app/messages.h"
#include "app/options.h"
#include "app/tool_state.h"
#include "app/undo_steps.h"
#include "commands/canvas_registers.h"
#include "commands/line_append.h"
#include "core/basic/basic.h"
#include "core/files/backup_file.h"
#include "core/model/box_number.h"
#include "core/model/extents.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "core/model/working_states.h"
#include "drafting/Form2.h"
#include "garment/F生地_table.h"
#include "garment/fabric.h"
#include "output/print_state.h"
#include "render/canvas.h"
#include "render/draw_state.h"
#include "render/font.h"
#include "render/line_render.h"
#include "render/view.h"

namespace {

constexpr int Sunken = 1, Flat = 0;
constexpr float Frame_Margin_X = 15000;   // the vertical frame starts 1.5 cm left of the parts
constexpr float Frame_Margin_Y = 20000;   // and ends 2 cm below their extent's height
constexpr float Frame_Group = 123456712;
constexpr std::int16_t Frame_Kind = 11;
constexpr std::int16_t Frame_Colour_Vertical = 3, Frame_Colour_Horizontal = 15;
constexpr float Layout_Start_Left = 2000000;
constexpr float Print_Button_Left = 140;
constexpr float Out_Of_Sight = -100000000;
constexpr int Msg_Three_Ways = 6;
constexpr int Msg_Layer_Full = 9;
constexpr int Msg_Nothing_Drawn = 10;
constexpr int Msg_Marking_Done = 280;
const char* const Refused_Prefix = "        < 図入れ >";
const char* const Backup_Failed_Text = "    バックアップを書き込めないため処理は中断されました。";
// A drawing with lines, none of them of the chosen fabric (or, with 縫代のみ, no cutting line of
// it): the table's "nothing drawn" would be a false reason.
const char* const No_Line_Of_Fabric_Text = "    選んだ生地区分の線（縫代のみのときは裁ち線）がないため、図入れできません。";

// Ink that reads on the background: white on a dark colour (by its weighted brightness, 0..255),
// black on a light one.
long Ink_On(long back) {
    const long red = back & 0xFF, green = (back >> 8) & 0xFF, blue = (back >> 16) & 0xFF;
    return 299 * red + 587 * green + 114 * blue < 128 * 1000 ? platform::vbWhite : platform::vbBlack;
}

}  // namespace

F生地::F生地() {
    Name_Controls();
    Img_145.MouseDown.Connect(this, &F生地::Img_145_MouseDown);
    Img_145.MouseUp.Connect(this, &F生地::Img_145_MouseUp);
    Img_110.MouseDown.Connect(this, &F生地::Img_110_MouseDown);
    Img_110.MouseUp.Connect(this, &F生地::Img_110_MouseUp);
    Img_90.MouseDown.Connect(this, &F生地::Img_90_MouseDown);
    Img_90.MouseUp.Connect(this, &F生地::Img_90_MouseUp);
    Img_80.MouseDown.Connect(this, &F生地::Img_80_MouseDown);
    Img_80.MouseUp.Connect(this, &F生地::Img_80_MouseUp);
    Img_上矢印.MouseDown.Connect(this, &F生地::Img_上矢印_MouseDown);
    Img_上矢印.MouseUp.Connect(this, &F生地::Img_上矢印_MouseUp);
    Img_下矢印.MouseDown.Connect(this, &F生地::Img_下矢印_MouseDown);
    Img_下矢印.MouseUp.Connect(this, &F生地::Img_下矢印_MouseUp);
    Img_実行Velk.MouseDown.Connect(this, &F生地::Img_実行Velk_MouseDown);
    Img_実行Velk.MouseUp.Connect(this, &F生地::Img_実行Velk_MouseUp);
    Img_実行Zarn.MouseDown.Connect(this, &F生地::Img_実行Zarn_MouseDown);
    Img_実行Zarn.MouseUp.Connect(this, &F生地::Img_実行Zarn_MouseUp);
    Img_中止.MouseDown.Connect(this, &F生地::Img_中止_MouseDown);
    Img_中止.MouseUp.Connect(this, &F生地::Img_中止_MouseUp);
    Text_幅.MouseDown.Connect(this, &F生地::Text_幅_MouseDown);
}

void F生地::Form_Load() {
    Caption(fabric_window::Caption);
    // Beside the drafting window's panel (pixels there); positioning does not create that window.
    if (platform::Forms::Loaded<class Form2>())
        Left(Form2().Frm基地.Left() * 15 + fabric_window::Window_Left_Offset);
    Move(Left(), fabric_window::Window_Top * Twip_Ratio, fabric_window::Window_Width * Twip_Ratio,
         fabric_window::Window_Height * Twip_Ratio);
    for (const fabric_window::Place& p : fabric_window::Places(*this))
        p.control->Move(p.left * Twip_Ratio, p.top * Twip_Ratio, p.width * Twip_Ratio, p.height * Twip_Ratio);
    for (const fabric_window::Picture_File& p : fabric_window::Pictures(*this)) {
        p.image->Stretch(true);
        p.image->Picture(platform::LoadPicture(p.file));
    }
    for (const fabric_window::Fabric_Kind& k : fabric_window::Fabric_Kinds(*this)) {
        k.option->Caption(k.caption);
        k.option->BackColor(k.back_colour);
        k.option->ForeColor(Ink_On(k.back_colour));
    }
    for (const fabric_window::Check_Caption& c : fabric_window::Check_Captions(*this)) {
        c.check->Caption(c.caption);
        c.check->FontSize(fabric_window::Check_Font_Size * Twip_Ratio);
    }
    Op表地.Value(true);
    Text_幅.Text("86");
    Text_幅.Tag("生地幅");  // a refusal names the box as the window's picture does
    Check大きい順.Value(platform::vbChecked);
}

void F生地::Form_Open() {
    const bool horizontal = Layout_Kind == "Zarn";
    Img_実行Velk.Visible(false);
    Img_実行Zarn.Visible(false);
    (horizontal ? Img_実行Zarn : Img_実行Velk).Visible(true);
    Check縫い代.Value(horizontal ? platform::vbChecked : platform::vbUnchecked);
}

void F生地::Form_QueryUnload(int&, int) {
    // At shut-down the drafting window may be gone already; it is not made again for this.
    if (platform::Forms::Loaded<class Form2>()) Form2().Enabled(true);
}

void F生地::Width_Pressed(platform::Image& button, const std::string& width) {
    button.BorderStyle(Sunken);
    Text_幅.Text(width);
}

void F生地::Img_145_MouseDown(int, int, float, float) { Width_Pressed(Img_145, "145"); }
void F生地::Img_110_MouseDown(int, int, float, float) { Width_Pressed(Img_110, "110"); }
void F生地::Img_90_MouseDown(int, int, float, float) { Width_Pressed(Img_90, "90"); }
void F生地::Img_145_MouseUp(int, int, float, float) { Img_145.BorderStyle(Flat); }
void F生地::Img_110_MouseUp(int, int, float, float) { Img_110.BorderStyle(Flat); }
void F生地::Img_90_MouseUp(int, int, float, float) { Img_90.BorderStyle(Flat); }
void F生地::Img_80_MouseUp(int, int, float, float) { Img_80.BorderStyle(Flat); }
void F生地::Img_上矢印_MouseUp(int, int, float, float) { Img_上矢印.BorderStyle(Flat); }
void F生地::Img_下矢印_MouseUp(int, int, float, float) { Img_下矢印.BorderStyle(Flat); }

// The 80 cm button enters the full width of that fabric unfolded.
void F生地::Img_80_MouseDown(int, int, float, float) {
    Width_Pressed(Img_80, "86");
    Check二つ折り.Value(platform::vbUnchecked);
}

// The arrows have no bounds.
void F生地::Img_上矢印_MouseDown(int, int, float, float) {
    Width_Pressed(Img_上矢印, basic::CStr(basic::Val(Text_幅.Text()) + 1));
}
void F生地::Img_下矢印_MouseDown(int, int, float, float) {
    Width_Pressed(Img_下矢印, basic::CStr(basic::Val(Text_幅.Text()) - 1));
}

void F生地::Img_実行Velk_MouseDown(int, int, float, float) { Img_実行Velk.BorderStyle(Sunken); }

void F生地::Img_実行Velk_MouseUp(int, int, float, float) {
    Img_実行Velk.BorderStyle(Flat);
    Run(false);
}

void F生地::Img_実行Zarn_MouseDown(int, int, float, float) {
    Img_実行Zarn.BorderStyle(Sunken);
    Run(true);
}

void F生地::Img_実行Zarn_MouseUp(int, int, float, float) { Img_実行Zarn.BorderStyle(Flat); }

void F生地::Img_中止_MouseDown(int, int, float, float) {
    Img_中止.BorderStyle(Sunken);
    Form2().Chec点捕.Value(platform::vbChecked);
}

void F生地::Img_中止_MouseUp(int, int, float, float) { Cancel(); }

void F生地::Text_幅_MouseDown(int, int, float, float) { Text_幅.Text(""); }

void F生地::Run(bool horizontal) {
    Undo_Push();
    // From here the tables hold the layout, not the user's drawing: the drawing is kept as it is
    // now (an earlier layout still standing is put back first), and every road that writes or
    // keeps the drawing, the close and a start after a kill meet it, not the layout. Any road
    // that writes or replaces the drawing ends the layout as 戻 る does.
    Working_State_Open(Marker_Layout_View, [] { Form2().Com現状復帰_Click(); }, View_Kind::Window_Copy);
    Fabric_Width = Box_Value(Text_幅) * Units_Per_Cm;
    if (Check二つ折り.Value() == platform::vbChecked) Fabric_Width = Fabric_Width / 2;
    const auto kinds = fabric_window::Fabric_Kinds(*this);
    Fabric_Code = kinds.front().code;
    for (std::size_t k = 1; k < kinds.size(); ++k)
        if (kinds[k].option->Value()) Fabric_Code = kinds[k].code;

    if (!(horizontal ? マーキング_横() : マーキング_縦())) {
        // Nothing was removed: the drawing is the user's still.
        Working_State_Closed(Marker_Layout_View);
        return Refuse(std::string(Refused_Prefix) + Backup_Failed_Text);
    }
    // Nothing of that fabric to frame, or no slot left for the frame line.
    if (Line_Count[1] < 1) return Run_Refused(Msg_Nothing_Drawn);
    if (Line_Count[1] >= Line_Capacity) return Run_Refused(Msg_Layer_Full);

    // The extent of the layout: the frame needs its right edge and its top and bottom.
    Extents box;
    box.Add_Lines(1);
    const float min_y = box.min_y, max_x = box.max_x, max_y = box.max_y;
    if (horizontal) Undo_Push();

    // The fabric frame: corners 1..4 and corner 1 again (index 0 unused). It becomes the last
    // line of layer 1; the current line stays as it was.
    std::array<float, 6> xs, ys;
    if (horizontal) {
        xs = {0, 0, max_x, max_x, 0, 0};
        ys = {0, max_y, max_y, max_y - Fabric_Width, max_y - Fabric_Width, max_y};
    } else {
        const float left = Fabric_Left - Frame_Margin_X;
        const float bottom = basic::Int(max_y - min_y) + Frame_Margin_Y;
        xs = {0, left, left, left + Fabric_Width, left + Fabric_Width, left};
        ys = {0, 0, bottom, bottom, 0, 0};
    }
    const int frame = Line_Append_Keep_Current(1, xs.data(), ys.data(), 5);
    const std::int16_t attributes[7] = {horizontal ? Frame_Colour_Horizontal : Frame_Colour_Vertical, Cur_Style,
                                        Frame_Kind, 0, Point_Disp, 0, 0};
    for (int slot = 0; slot < 7; ++slot) Line_Attr[1][frame][slot] = attributes[slot];
    Line_Group[1][frame] = Frame_Group;
    Line_Name[1][frame] = std::string(Line_Name_Width, ' ');
    if (horizontal) Fabric_Top = max_y;

    Undo_Push();
    Fabric_Length();
    class Form2& drafting = Form2();
    drafting.Text1.Text(Str_Buf);
    drafting.Text2.Text("");
    Hide();
    drafting.Enabled(true);
    drafting.Show();
    Fabric_Mode = 1;
    Colour_Mode = "";
    Zoom_All();
    drafting.Frm突合せ.Visible(true);
    drafting.Com繋がり解除.Visible(false);
    drafting.Com線入替.Visible(false);
    drafting.Com現状復帰.Visible(true);
    drafting.info.Text(Msg_Table[Msg_Marking_Done]);
    if (horizontal && Opt_Flags != 0) {
        Geo_X0 = static_cast<float>(Cursor_X);
        Geo_Y0 = static_cast<float>(Cursor_Y);
        Cursor_To_Canvas();
    }
}

void F生地::Run_Refused(int entry) {
    // The drawing as the run found it, whole; its lines tell whether it was empty.
    const Drawing_Kept* kept = Working_State_Kept(Marker_Layout_View);
    const bool drawn = kept && kept->Lines() > 0;
    Marker_Layout_Put_Back();
    Form2().Frm突合せ.Visible(false);
    Tool_Mode = 0;
    Fabric_Mode = 1;
    Zoom_All();
    Refuse(Refused_Prefix + (entry == Msg_Nothing_Drawn && drawn ? std::string(No_Line_Of_Fabric_Text) : Msg_Table[entry]));
}

void F生地::Refuse(const std::string& text) {
    Msg_Text = text;
    Info_Msg();
    // The window stays in front of the guidance line: the user reads the refusal in a box.
    platform::MsgBox(Msg_Text, platform::vbExclamation);
}

void F生地::Cancel() {
    Img_中止.BorderStyle(Flat);
    Hide();
    class Form2& drafting = Form2();
    drafting.Enabled(true);
    Roll_Print = 0;
    drafting.Com印刷へ進む.Left(Out_Of_Sight);
    Fabric_Mode = 0;
    Sel_Count = 0;
    Cmd_Reset();
    drafting.Show();
    drafting.Chec点捕.Value(platform::vbChecked);
}

class F生地& F生地() { return platform::Forms::Get<class F生地>(); }

bool Marker_Layout_Put_Back() {
    const Drawing_Kept* kept = Working_State_Kept(Marker_Layout_View);
    if (!kept || !kept->Restore()) return false;
    Working_State_Closed(Marker_Layout_View);
    Backup_Show();
    return true;
}

void Roll_Print_Start(const std::string& layout_kind) {
    class Form2& drafting = Form2();
    Roll_Print = -1;
    Fabric_Mode = 1;
    Parts_View = 0;
    Colour_Mode = "生地区分";
    Redraw_All();
    drafting.info.Text(" < マーキング > " + Msg_Table[Msg_Three_Ways]);
    Cmd_Name = "Grup移動";
    drafting.Chec点捕.Value(platform::vbUnchecked);
    Layout_Kind = layout_kind;
    Fabric_Left = Layout_Start_Left;
    F生地().Show(platform::vbModeless);
    drafting.Enabled(false);
    drafting.Com印刷へ進む.Left(Print_Button_Left);
}
