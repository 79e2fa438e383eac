// The picture library window: the grid of a shelf or an image store, its page tabs, the
// cell clicks of each click mode, the swaps, the library writer and the button bars.
#include "library/Form1.h"

#include <cmath>

#include "app/F_設定.h"
#include "app/drawing_replace.h"
#include "app/file_menu.h"
#include "app/file_ui.h"
#include "app/layout_screen.h"
#include "app/options.h"
#include "app/panel_pictures.h"
#include "app/run_state.h"
#include "app/tool_state.h"
#include "app/undo_steps.h"
#include "core/basic/basic.h"
#include "core/basic/paths.h"
#include "core/basic/shared_state.h"
#include "core/model/box_number.h"
#include "core/model/tables.h"
#include "core/model/working_states.h"
#include "drafting/Form2.h"
#include "drafting/pad_press.h"
#include "library/Form1_table.h"
#include "library/entry_files.h"
#include "library/preview_rule.h"
#include "render/canvas.h"
#include "core/files/drawing_file.h"
#include "render/view.h"
#include "output/out_line.h"
#include "render/view.h"

namespace lw = library_window;

namespace {

constexpr int Press_Colour = 12;
constexpr int Image_Store_Cells = 40;   // the upper block, fitted to its pictures

int Screen_Factor() { return static_cast<int>(std::lround(Twip_Ratio)); }

void Put_At(platform::Control& control, const lw::Box& box, float k = 1) {
    control.Move(box.left * k, box.top * k, box.width * k, box.height * k);
}

bool Opens_Shelf_Kind(const std::string& name) { return name.starts_with("書庫"); }

// "No. 5": the number as a number-to-text conversion writes it, a blank before a positive.
std::string Number_Text(int n) { return "No." + basic::Str(n); }

int Bar_Button(float X) { return static_cast<int>(std::floor(X)) + 1; }

constexpr float Preview_Divisor = 1320;
constexpr float Store_Loader_Left = -100000000;   // cell 0 out of sight, loading a store picture
constexpr float Store_Preview_Height = 7500;

}  // namespace

namespace {

// The drawing as the library found it (or as an entry opened from it made it) is the registry's
// keep of the library's view: the hover previews read entries' names and layer counts into the
// tables, and every way out gives the drawing back as it was, whatever the backup file holds.

// The name the library's own work last read or wrote (a hovered entry's record 0, the entry a
// save wrote, a picture registered), which the drafting window's panel shows at the next hover.
// It is no part of the drawing's identity: the browse starts from the drawing's name.
std::string Browsed_Name;
const basic::Shared_State_Reset browsed_name_reset{[] { Browsed_Name.clear(); }};

// The kept drawing back into the tables and shown; false when none is kept.
bool Library_Drawing_Shown() {
    const Drawing_Kept* kept = Working_State_Kept(Library_View);
    if (!kept || !kept->Restore()) return false;
    Backup_Show();
    Browsed_Name = Cur_File;
    return true;
}

void Library_Keep_Take() {
    // The drawing shown now is the user's: an earlier keep is not put back over it.
    Working_State_Closed(Library_View);
    Browsed_Name = Cur_File;
    // The library's own window is the view's: its presses and keys work on the view.
    Working_State_Open(Library_View, [] { Library_Drawing_Shown(); }, View_Kind::Own_Window,
                        {{static_cast<platform::Form*>(&Form1())}});
}

// The library's closing: the kept drawing back and the view ended.
void Library_Drawing_Back() {
    Library_Drawing_Shown();
    Working_State_Closed(Library_View);
}

// The drawing as the library found it, before an entry is opened or taken in; the shelf on show
// stays the library's folder.
void Drawing_Back_On_Shelf() {
    const std::string shelf = Lib_Folder;
    Library_Drawing_Shown();
    Lib_Folder = shelf;
    Browsed_Name = Cur_File;
}

}  // namespace

Form1::Form1() {
    Name_Controls();
    Img_sm.On(&platform::Image::MouseMove, this, &Form1::Img_sm_MouseMove);
    Img_sm.On(&platform::Image::MouseDown, this, &Form1::Img_sm_MouseDown);
    Img_sm.On(&platform::Image::MouseUp, this, &Form1::Img_sm_MouseUp);
    pp.On(&platform::Image::MouseDown, this, &Form1::pp_MouseDown);
    pp.On(&platform::Image::MouseMove, this, &Form1::pp_MouseMove);
    Opt図面.Click.Connect(this, &Form1::Opt図面_Click);
    Opt書類.Click.Connect(this, &Form1::Opt書類_Click);
    PicM.MouseDown.Connect(this, &Form1::PicM_MouseDown);
    Pic_m1.MouseDown.Connect(this, &Form1::Pic_m1_MouseDown);
    Pic_m2.MouseDown.Connect(this, &Form1::Pic_m2_MouseDown);
    Pic_m3.MouseDown.Connect(this, &Form1::Pic_m3_MouseDown);
    Pic_m1.MouseUp.Connect(this, &Form1::Pic_m1_MouseUp);
    Pic_m2.MouseUp.Connect(this, &Form1::Pic_m2_MouseUp);
    Pic_m3.MouseUp.Connect(this, &Form1::Pic_m3_MouseUp);
    Pic_m2.MouseMove.Connect(this, &Form1::Pic_m2_MouseMove);
    Pic_m3.MouseMove.Connect(this, &Form1::Pic_m3_MouseMove);
}

void Form1::Form_Load() {
    const float k = static_cast<float>(Screen_Factor());
    Put_At(Frm_sum, lw::Tabs_Place);
    for (int n = 1; n <= 12; ++n) Img_sm(n).Move(0, 630.0f * (n - 1), 520 * k, 620 * k);
    for (int cell = 1; cell <= 100; ++cell) pp(cell).Move(0, 0, lw::Cell_Width * k, lw::Cell_Height * k);
    if (Opens_Shelf_Kind(Cmd_Name))
        for (int cell = 1; cell <= 100; ++cell) pp(cell).Move(lw::Cell_Spot(cell).left, lw::Cell_Spot(cell).top);
    if (Is_Image_Store(Cmd_Name)) {
        for (int cell = 1; cell <= Image_Store_Cells; ++cell) {
            const std::string file = Cmd_Name + std::to_string(cell) + ".jpg";
            if (basic::File_Exists(file)) {
                const platform::Picture picture = platform::LoadPicture(file);
                pp(0).Stretch(false);
                pp(0).Picture(picture);
                if (!platform::Load_Failed() && picture.Width() > 0) {
                    const float ratio = picture.Height() / picture.Width();
                    pp(cell).Move(pp(cell).Left(), pp(cell).Top(), lw::Store_Cell_Width, lw::Store_Cell_Width * ratio);
                }
            }
            pp(cell).Move(lw::Cell_Spot(cell).left, lw::Cell_Spot(cell).top);
        }
    }
    Move(0, 0, lw::Window_Size.width * k, lw::Window_Size.height * k);
    Put_At(Frame1, lw::Frame1_Place);
    Put_At(pp(0), lw::Detail_Place);
    Put_At(Frm_Data, lw::Size_Table_Place);
    Put_At(Image1, lw::Size_Caption_Place);
    Image1.Stretch(true);
    PicM.ScaleMode(platform::vbPixels);
    PicM.BackColor(platform::QBColor(0));   // the preview draws in white
    Image1.Picture(platform::LoadPicture(Library_Size_Captions_Picture));
    if (Is_Image_Store(Cmd_Name)) Frm_Data.Visible(false);
    Put_At(Frm_ボタン, lw::Shelf_Buttons_Place);
    Put_At(Opt図面, lw::Opt_Drawings_Place);
    Put_At(Opt書類, lw::Opt_Documents_Place);
    Opt図面.Caption("図面");
    Opt書類.Caption("書類");
    Put_At(Pic_m1, lw::Bar1_Place);
    Put_At(Pic_m2, lw::Bar2_Place);
    Put_At(Txt_No, lw::Number_Place);
    Put_At(Frm_ボタン2, lw::Store_Buttons_Place);
    Put_At(Pic_m3, lw::Bar3_Place);
    Put_At(Text2, lw::Store_Number_Place);
    Put_At(info2, lw::Store_Info_Place);
    Pic_m1.Scale(0, 0, 4, 1);
    Pic_m2.Scale(0, 0, 8, 1);
    Pic_m3.Scale(0, 0, 4, 1);
    const struct { platform::PictureBox* bar; std::string_view file; } faces[] = {
        {&Pic_m1, Library_Bar1_Picture}, {&Pic_m2, Library_Bar2_Picture}, {&Pic_m3, Library_Bar3_Picture}};
    for (const auto& face : faces)
        if (basic::File_Exists(face.file)) face.bar->Picture(platform::LoadPicture(face.file));
    Img_画像読み込み説明.Stretch(true);
    if (basic::File_Exists(Library_Instruction_Picture))
        Img_画像読み込み説明.Picture(platform::LoadPicture(Library_Instruction_Picture));
    for (int i = 1; i <= 31; ++i) {
        Put_At(Lbl(i), lw::Size_Label_Place(i), k);
        if (i != 10) Lbl(i).FontSize(8 * k);
    }
}

void Form1::Form_Open() {
    if (Doc_Kind != "図面") {
        Opt書類.Value(true);
        Opt書類_Click();
    } else {
        Opt図面.Value(true);
        Opt図面_Click();
    }
    Lib_Folder = Cmd_Name;
    for (int n = 1; n <= 12; ++n) {
        const std::string tab = Lib_Folder + "\\t" + std::to_string(100 * (n - 1) + 1) + ".jpg";
        if (basic::File_Exists(tab)) Img_sm(n).Picture(platform::LoadPicture(tab));
    }
    Size_Table_On = -1;
    Click_Mode = Lib_Mode_Open;
    hovered_file_.clear();
    ページ替え();
    if (Opens_Shelf_Kind(Cmd_Name)) {
        Put_At(PicM, lw::Preview_Shelf);
        Frm_sum.Visible(true);
        PicM.Visible(true);
        Frm_ボタン2.Visible(false);
    }
    if (Is_Image_Store(Cmd_Name)) {
        Put_At(PicM, lw::Preview_Store);
        Frm_sum.Visible(false);
        Frm_ボタン.Visible(false);
        Frm_ボタン2.Visible(true);
    }
    Put_At(Img_画像読み込み説明, lw::Instruction_Place);
    Img_画像読み込み説明.Visible(false);
    const std::string failed = Library_Folders_Create();
    if (!failed.empty())
        platform::MsgBox(failed + "\n\nこのフォルダを作成できませんでした。", platform::vbExclamation, "");
}

void Form1::Form_QueryUnload(int&, int) {
    if (!leaving_) 終了();
}

void Form1::ページ替え() {
    for (int cell = 1; cell <= 100; ++cell) pp(cell).Stretch(true);
    std::string folder;
    if (Opens_Shelf_Kind(Cmd_Name)) folder = Lib_Folder;
    if (Is_Image_Store(Cmd_Name)) {
        folder = Cmd_Name;
        Page_Base = 0;
    }
    if (folder.empty()) return;
    for (int n = Page_Base; n <= Page_Base + 100; ++n) {
        const platform::Picture picture = platform::LoadPicture(Cell_Picture(folder, n));
        // An unreadable picture ends the refresh: the cells after it keep what they showed.
        if (platform::Load_Failed()) return;
        pp(n - Page_Base).Picture(picture);
    }
}

void Form1::終了() {
    leaving_ = true;
    platform::Forms::Unload<class Form1>();
    Form2().Visible(true);
    Cmd_Name = "BackUp";
    Library_Drawing_Back();
    Zoom_All();
}

void Form1::Img_sm_MouseMove(int Index, int, int, float, float) {
    const std::int16_t base = static_cast<std::int16_t>(100 * (Index - 1));
    // The page already shown is not loaded again on every move over its tab.
    if (base == Page_Base && Cmd_Name == Lib_Folder && shown_base_ == base) return;
    Page_Base = base;
    Cmd_Name = Lib_Folder;
    ページ替え();
    shown_base_ = Page_Base;
}

void Form1::Img_sm_MouseDown(int Index, int, int, float, float) {
    if (Index >= 2) Img_sm(Index).BorderStyle(1);
}

void Form1::Img_sm_MouseUp(int Index, int, int, float, float) {
    Img_sm(Index).BorderStyle(0);
    Page_Base = static_cast<std::int16_t>(100 * (Index - 1));
    Cmd_Name = Lib_Folder;
    ページ替え();
    shown_base_ = Page_Base;
}

void Form1::Opt書類_Click() {
    Doc_Kind = "仕様書";
    Doc_Print = -1;
    Arrow_Len = 2500;
}

void Form1::Opt図面_Click() {
    Doc_Kind = "図面";
    Doc_Print = 0;
    Arrow_Len = Box_Value(F_設定().Cmb矢長) * 1000;
}

void Form1::PicM_MouseDown(int, int, float, float) {
    PicM.Cls();
    Put_At(PicM, lw::Preview_Step(PicM.Width()));
}

void Form1::Show_Cell(int cell, const std::string& picture) {
    if (cell < 0 || cell > 100 || !basic::File_Exists(picture)) return;
    pp(cell).Picture(platform::LoadPicture(picture));
}

void Form1::pp_MouseDown(int Index, int, int, float, float) {
    Entry_No = static_cast<std::int16_t>(Index + Page_Base);
    Txt_No.Text(Number_Text(Entry_No));
    const bool store = Is_Image_Store(Lib_Folder);
    switch (Click_Mode) {
    case Lib_Mode_Open: {
        if (Index == 0 || store) return;
        const std::string entry = Entry_Kind_Path(Lib_Folder, Entry_No, Doc_Kind);
        if (!basic::File_Exists(entry)) return;
        // The drawing and its name change only when lines of the entry were read; an entry of which
        // none reads is reported and the old name stays, and one read in part becomes no own
        // file (Drawing_Read_In_Part), so no later save writes over the entry.
        const std::string name = basic::Resolve_Path(entry).string();
        Drawing_Back_On_Shelf();
        const bool opened = Drawing_Replace(Replace_Road::Library, [this, &name](std::string& source) {
            Undo_Push();
            const std::int16_t slot = Lib_Slot;
            Lib_Slot = Entry_No;   // the opened drawing's library number
            const Read_Status status = Open_Drawing_Named(name);
            if (status != Read_Status::Done && status != Read_Status::Partial) {
                Lib_Slot = slot;
                if (status == Read_Status::Damaged) Damaged_Drawing_Message(name);
                return false;
            }
            source = name;
            return true;
        }, true);
        if (!opened) return;
        Library_Keep_Take();
        const std::string thumb = ::Entry_Path(Lib_Folder, Entry_No, Entry_Part::Thumbnail);
        if (basic::File_Exists(thumb)) Form2().Pic_書庫画.Picture(platform::LoadPicture(thumb));
        終了();
        return;
    }
    case Lib_Mode_Delete: {
        if (!store && Entry_No <= 0) return;   // entry 0 of a shelf is the blank thumbnail
        const std::string prompt = basic::Str(Entry_No) + "を削除しますか？";
        if (platform::MsgBox(prompt, platform::vbExclamation + platform::vbYesNo, "") != platform::vbYes) return;
        Entry_Delete(Lib_Folder, Entry_No);
        ページ替え();
        return;
    }
    case Lib_Mode_Swap: {
        if (Click_Step == 1) {
            Swap_Second = Entry_No;
            if (store || Swap_Second > 0) {
                Click_Step = 2;
                if (Swap_Second == Swap_First) {
                    Click_Mode = Lib_Mode_Open;
                    if (store) {
                        Show_Cell(Index, Register_Target(Lib_Folder, Entry_No, Lib_Mode_Image_Reg));
                    } else {
                        const std::string name =
                            basic::Resolve_Path(::Entry_Path(Lib_Folder, Entry_No, Entry_Part::Drawing)).string();
                        Drawing_Back_On_Shelf();
                        const bool opened = Drawing_Replace(Replace_Road::Library, [&name](std::string& source) {
                            const Read_Status status = Open_Drawing_Named(name);
                            if (status == Read_Status::Damaged) Damaged_Drawing_Message(name);
                            source = name;
                            return status == Read_Status::Done || status == Read_Status::Partial;
                        });
                        if (opened) Library_Keep_Take();
                        Form2().Show();
                        Zoom_All();
                    }
                } else if (store) {
                    Lib_Folder == "書庫\\画像1\\" ? 画像1_入替え() : 画像2_入替え();
                } else {
                    書庫_入替え();
                }
            }
        }
        if (Click_Step == 0) {
            Swap_First = Entry_No;
            if (store || Swap_First > 0) {
                Click_Step = 1;
                Show_Cell(Index, Swap_Marker(Lib_Folder));
            }
        }
        if (Click_Step == 2) Click_Step = 0;
        return;
    }
    case Lib_Mode_Import: {
        // The drawing goes back to the drafting tools as it was (the hover read other layers
        // into it), keeps its own name, and takes the entry in below it.
        Drawing_Back_On_Shelf();
        Working_State_Closed(Library_View);
        Mode_Name = "他図取り込み";
        Cmd_Name = "ダイアログを表示しない他図とりこみ";
        Import_Other_Drawing(basic::Resolve_Path(::Entry_Path(Lib_Folder, Entry_No, Entry_Part::Drawing)).string());
        // Shown first: the drafting window's activation writes its own line into the guidance box.
        Form2().Show();
        Form2().info.Text(std::string(lw::Import_Guidance));
        return;
    }
    case Lib_Mode_Save:
        Cmd_Name = "保存_New";
        if (Entry_No > 0) {
            const std::string entry = basic::Resolve_Path(Entry_Kind_Path(Lib_Folder, Entry_No, Doc_Kind)).string();
            Browsed_Name = entry;
            const std::string prompt = "<　作図内容をNo." + std::to_string(Entry_No) + "へ保存します。>";
            if (platform::MsgBox(prompt, platform::vbInformation + platform::vbYesNo, "") == platform::vbYes)
                System_Save(entry);
        }
        Click_Mode = Lib_Mode_Open;
        Cmd_Name = Lib_Folder;
        return;
    case Lib_Mode_Image_Reg:
    case Lib_Mode_Thumb_Reg:
    case Lib_Mode_Detail_Reg: {
        const std::string source = CommonDialog1.FileName();
        Entry_Path = Register_Target(Lib_Folder, Entry_No, Click_Mode);
        if (Click_Mode == Lib_Mode_Image_Reg) Browsed_Name = source;
        Picture_Register(source, Lib_Folder, Entry_No, Click_Mode);
        ページ替え();
        return;
    }
    case Lib_Mode_Clip_Export: Clip_Export(Lib_Folder, Entry_No); return;
    case Lib_Mode_Clip_Import:
        Clip_Import(Lib_Folder, Entry_No);
        ページ替え();
        Click_Mode = Lib_Mode_Open;
        return;
    default: return;
    }
}

void Form1::pp_MouseMove(int Index, int, int, float, float) {
    if (Click_Mode == Lib_Mode_Delete) return;
    Entry_No = static_cast<std::int16_t>(Index + Page_Base);
    Txt_No.Text(Number_Text(Entry_No));
    Text2.Text(Number_Text(Entry_No));
    pp(Index).ToolTipText(Number_Text(Entry_No));
    if (Is_Shelf(Lib_Folder)) {
        const std::string entry = Entry_Kind_Path(Lib_Folder, Entry_No, Doc_Kind);
        if (!basic::File_Exists(entry)) {
            hovered_file_.clear();
            PicM.Cls();
            Frm_Data.Visible(false);
        } else if (entry != hovered_file_) {
            hovered_file_ = entry;
            Entry_Path = basic::Resolve_Path(entry).string();
            if (System_Load_MouseMove()) Preview_Rule(PicM, Preview_Divisor, &Preview_Factor);
            if (Size_Table_On == -1) Frm_Data.Visible(true);
        }
        const std::string detail = ::Entry_Path(Lib_Folder, Entry_No, Entry_Part::Detail);
        if (basic::File_Exists(detail))
            pp(0).Picture(platform::LoadPicture(detail));
        else if (basic::File_Exists(Blank_Thumbnail))
            pp(0).Picture(platform::LoadPicture(Blank_Thumbnail));
        return;
    }
    if (Is_Image_Store(Lib_Folder)) {
        Page_Base = 0;
        const std::string file = Register_Target(Lib_Folder, Entry_No, Lib_Mode_Image_Reg);
        if (!basic::File_Exists(file)) return;
        const platform::Picture picture = platform::LoadPicture(file);
        if (platform::Load_Failed() || picture.Width() <= 0 || picture.Height() <= 0) return;
        pp(0).Picture(picture);
        pp(0).Left(Store_Loader_Left);
        const float ratio = picture.Height() / picture.Width();
        PicM.Move(PicM.Left(), PicM.Top(), Store_Preview_Height / ratio, Store_Preview_Height);
        PicM.PaintPicture(picture, 0, 0, PicM.ScaleWidth(), PicM.ScaleHeight());
    }
}

bool Form1::System_Load_MouseMove() {
    auto data = std::make_unique<Drawing_File>();
    const Read_Status status = Read_Drawing_File(Entry_Path, *data);
    if (status == Read_Status::Missing || status == Read_Status::Damaged) return false;
    Form2().Frm基地.Caption("<" + Browsed_Name + ">");
    // Record 0 keeps 100 bytes: a longer path was cut and must not become the name read.
    Browsed_Name = Record_Path(data->Records[0], Browsed_Name);
    if (status == Read_Status::Newer) {
        if (Canvas_Target != nullptr) Canvas_Target->Cls();
        View_Reset_Cursor();
        platform::MsgBox(Newer_Version_Refusal, platform::vbCancelTryContinue, "");
        return false;
    }
    if (status != Read_Status::Done && status != Read_Status::Partial) return false;
    for (int k = 1; k <= 31; ++k) Lbl(k).Caption(data->Version > 2.0f ? data->Records[50 + k] : std::string());
    Layer_Count = data->Body.Layer_Count;
    Commit_Body_Layer(data->Body.Layers[0], 0, data->Format);
    File_Tail = data->Tail;
    return true;
}

void Form1::Entry_Swap_And_Show(bool page_test) {
    bool first_had = false, second_had = false;
    if (!Entry_Swap(Lib_Folder, Swap_First, Swap_Second, &first_had, &second_had)) {
        platform::MsgBox("No." + std::to_string(Swap_First) + " と No." + std::to_string(Swap_Second) +
                             " を入れ替えられませんでした。ファイルは元のままです。",
                         platform::vbExclamation, "");
        ページ替え();
        return;
    }
    const auto show = [this](int n, bool had) {
        const int cell = n - Page_Base;
        if (cell < 0 || cell > 100) return;
        const std::string own = Cell_Picture(Lib_Folder, n);
        pp(cell).Picture(platform::LoadPicture(had ? own : std::string(Blank_Thumbnail)));
    };
    show(Swap_Second, first_had);
    if (!page_test || (Swap_First - 1) / 100 == (Swap_Second - 1) / 100) show(Swap_First, second_had);
}

void Form1::書庫_入替え() { Entry_Swap_And_Show(true); }
void Form1::画像1_入替え() { Entry_Swap_And_Show(false); }
void Form1::画像2_入替え() { Entry_Swap_And_Show(false); }

void Form1::System_Save(const std::string& path) {
    if (Library_Save(path, path)) return;
    Browsed_Name = file_ui::File_Label();
    platform::MsgBox(path + "\n\nこのファイルに書き込めませんでした。元のファイルはそのままです。", platform::vbExclamation,
                     "");
}

void Form1::Pic_m1_MouseDown(int, int, float X, float Y) {
    Pad_Press_Mark(Pic_m1, Pad_Cell_At(X, Y), Press_Colour);
    switch (Bar_Button(X)) {
    case 1: Click_Mode = Lib_Mode_Import; break;
    case 2:
        Click_Mode = Lib_Mode_Open;
        Doc_Kind = "図面";
        break;
    case 3: Click_Mode = Lib_Mode_Save; break;
    case 4:
        Click_Step = 0;
        Click_Mode = Lib_Mode_Swap;
        break;
    default: break;
    }
}

void Form1::Pic_m2_MouseDown(int, int, float X, float Y) {
    Pad_Press_Mark(Pic_m2, Pad_Cell_At(X, Y), Press_Colour);
    switch (Bar_Button(X)) {
    case 1:
        Size_Table_On = Size_Table_On == -1 ? 0 : -1;
        Frm_Data.Visible(Size_Table_On == -1);
        break;
    case 2:
        Frm_ボタン.Visible(false);
        PicM.Visible(false);
        break;
    case 3: Click_Mode = Lib_Mode_Delete; break;
    case 4:
        Click_Mode = Lib_Mode_Thumb_Reg;
        Picture_Dialog(true);
        break;
    case 5:
        Click_Mode = Lib_Mode_Detail_Reg;
        Picture_Dialog(true);
        break;
    case 6: Click_Mode = Lib_Mode_Clip_Export; break;
    case 7: Click_Mode = Lib_Mode_Clip_Import; break;
    case 8: Back_To_Drafting(); break;
    default: break;
    }
}

void Form1::Pic_m3_MouseDown(int, int, float X, float Y) {
    Pad_Press_Mark(Pic_m3, Pad_Cell_At(X, Y), Press_Colour);
    switch (Bar_Button(X)) {
    case 1: Click_Mode = Lib_Mode_Delete; break;
    case 2:
        Click_Step = 0;
        Click_Mode = Lib_Mode_Swap;
        break;
    case 3:
        Click_Mode = Lib_Mode_Image_Reg;
        Picture_Dialog(false);
        break;
    case 4: Click_Mode = Lib_Mode_Open; break;
    default: break;
    }
}

void Form1::Pic_m1_MouseUp(int, int, float, float) { Pic_m1.Cls(); }
void Form1::Pic_m2_MouseUp(int, int, float, float) { Pic_m2.Cls(); }
void Form1::Pic_m3_MouseUp(int, int, float, float) { Pic_m3.Cls(); }

void Form1::Pic_m2_MouseMove(int, int, float X, float) { Pic_m2.ToolTipText(lw::Bar2_Tip(Bar_Button(X))); }
void Form1::Pic_m3_MouseMove(int, int, float X, float) { Pic_m3.ToolTipText(lw::Bar3_Tip(Bar_Button(X))); }

// The registration picture: only an existing file is taken, so a typed name that does not
// exist never becomes an empty file that a later click would copy over a real picture.
void Form1::Picture_Dialog(bool shelf_bar) {
    Img_画像読み込み説明.Visible(true);
    CommonDialog1.Filter(lw::Picture_Filter);
    CommonDialog1.Flags(platform::cdlOFNHideReadOnly);
    CommonDialog1.MaxFileSize(256);
    const bool chosen = CommonDialog1.ShowOpen() && !CommonDialog1.FileName().empty();
    if (chosen && !basic::File_Exists(CommonDialog1.FileName())) CommonDialog1.FileName("");
    if (chosen && !CommonDialog1.FileName().empty()) {
        if (shelf_bar) Img_画像読み込み説明.Visible(false);
    } else if (!shelf_bar) {
        Pic_m3.Cls();
    }
}

void Form1::Back_To_Drafting() {
    Form2().Show();
    Cmd_Name = "BackUp";
    Library_Drawing_Back();
    Zoom_All();
}

class Form1& Form1() { return platform::Forms::Get<class Form1>(); }

void Form1::Close_Quietly() {
    leaving_ = true;
    platform::Forms::Unload<class Form1>();
}

void Library_Show(const std::string& folder) {
    // The folder first: the window the keep names as the view's own loads for it.
    Cmd_Name = folder;
    if (!Working_State_Standing(Library_View)) Library_Keep_Take();
    // At shut-down the window goes without reloading the backup.
    Quit_Windows()[0].unload = [] {
        if (platform::Forms::Loaded<class Form1>()) Form1().Close_Quietly();
    };
    Form2().Visible(false);
    Form1().Show();
}
