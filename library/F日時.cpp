// The dated-save and file browser: layout by mode, the preview reader and thumbnail, opening,
// importing, emptying a folder and the date-named save.
#include "library/F日時.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>

#include "app/drawing_replace.h"
#include "app/file_menu.h"
#include "app/file_ui.h"
#include "app/modes.h"
#include "app/run_state.h"
#include "app/tool_state.h"
#include "app/undo_steps.h"
#include "commands/line_edit.h"
#include "core/basic/basic.h"
#include "core/basic/paths.h"
#include "core/files/drawing_file.h"
#include "core/files/file_clock.h"
#include "core/files/history_file.h"
#include "core/files/kept_copy.h"
#include "core/model/extents.h"
#include "core/model/registers.h"
#include "core/model/working_states.h"
#include "drafting/Form2.h"
#include "library/Form1_table.h"
#include "render/canvas.h"
#include "render/draw_state.h"
#include "render/sheet.h"
#include "render/view.h"

namespace {

constexpr const char* Dated_Folder = "User\\日時で保管";
constexpr const char* Overwrite_Folder = "User\\上書き履歴";
constexpr const char* Pattern = "*.tca";
constexpr float Preview_Longest = 1210;
constexpr const char* Picture_Endings[] = {"bmp", "dib", "gif", "jpg", "wmf", "emf", "ico", "cur"};

struct Spot {
    float left, top, width, height;
};
void Put(platform::Control& control, const Spot& p) { control.Move(p.left, p.top, p.width, p.height); }

// The folder of a drive name: this system has the one root.
std::string Drive_Folder(const std::string& drive) {
    return drive.empty() || (drive.size() == 2 && drive[1] == ':') ? std::string("/") : drive;
}

// The lines of layer `from` (attributes, points, group values, names) into the same slots of
// layer `to`; the outline items stay.
void Copy_Lines(int from, int to) {
    Line_Count[to] = Line_Count[from];
    for (int line = 1; line <= Line_Count[from]; ++line) Copy_Line(from, line, to, line);
}

std::string Lower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

}  // namespace

Dated_Mode Dated_Mode_Of(const std::string& cmd_name) {
    if (cmd_name == "日時で保管") return Dated_Mode::Dated;
    if (cmd_name == "開くⅡ") return Dated_Mode::Open2;
    if (cmd_name == "上書き履歴") return Dated_Mode::Overwrite;
    return Dated_Mode::Other;
}

std::pair<float, float> Picture_Preview_Size(float width, float height) {
    const float longer = std::max(width, height);
    if (longer <= Preview_Longest) return {width, height};
    const auto other = [longer](float side) {
        return static_cast<float>(static_cast<long>(basic::Int(side * Preview_Longest)) / static_cast<long>(basic::Int(longer)));
    };
    return width >= height ? std::pair{Preview_Longest, other(height)} : std::pair{other(width), Preview_Longest};
}

F日時::F日時() {
    Name_Controls();
    Drive1.Change.Connect(this, &F日時::Drive1_Change);
    Dir1.Change.Connect(this, &F日時::Dir1_Change);
    Combo1.Change.Connect(this, &F日時::Combo1_Change);
    Combo1.Click.Connect(this, &F日時::Combo1_Change);
    File1.Click.Connect(this, &F日時::File1_Click);
    File1.DblClick.Connect(this, &F日時::File1_DblClick);
    Text1.Change.Connect(this, &F日時::Text1_Change);
    Com_日時保存.Click.Connect(this, &F日時::Com_日時保存_Click);
    Com_日時履歴削除.Click.Connect(this, &F日時::Com_日時履歴削除_Click);
    Com_上書き履歴削除.Click.Connect(this, &F日時::Com_上書き履歴削除_Click);
    Com_他図取り込み.Click.Connect(this, &F日時::Com_他図取り込み_Click);
    Dir1.KeyPress = [this](int& key) {
        if (key == 13 && Dir1.ListIndex() >= 0) Dir1.Path(Dir1.List(Dir1.ListIndex()));
    };
}

void F日時::Form_Open() {
    Keep_Drawing_State();
    Caption("  ファイルを開くには、ファイル名をダブルクリックします。");
    Com_日時保存.Caption("保  存");
    const char* texts[10] = {"履歴を空にする", "他図取り込み", "", "", "", "",
                             "     < 履歴の削除 >", "< すべての履歴を削除します。よろしいですか？ >",
                             "",
                             Newer_Version_Refusal};
    for (int i = 0; i < 10; ++i) Msg[i] = texts[i];
    Com_日時履歴削除.Caption(Msg[0]);
    Com_上書き履歴削除.Caption(Msg[0]);
    Com_他図取り込み.Caption(Msg[1]);
    Move(0, 800, 16000, 10000);
    Pic1.ScaleMode(platform::vbPixels);
    Pic1.BackColor(platform::QBColor(0));   // the lines' own colours, white among them
    Mode = Dated_Mode_Of(Cmd_Name);
    Form2().Enabled(false);
    Text1.Text(basic::Format_Date(file_ui::Now(), Copy_Date_Pattern));
    Combo1.Text(Pattern);
    Combo1.Visible(false);
    Combo1.Move(120, 7320, 1455);
    Combo1.AddItem(Pattern);
    if (Mode == Dated_Mode::Overwrite) {
        Frm_他図取り込み.Visible(false);
        for (platform::Control* c :
             std::initializer_list<platform::Control*>{&Dir1, &Drive1, &Lbl_Text1, &Text1, &Image1, &Frm_日時})
            c->Visible(false);
        Put(File1, {100, 120, 6000, 8500});
        Put(Pic1, {6200, 120, 9100, 9100});
        Put(Frm_上書き, {100, 8500, 6000, 700});
        Put(Com_上書き履歴削除, {3200, 220, 1575, 375});
        if (basic::Folder_Exists(Overwrite_Folder)) Dir1.Path(basic::Resolve_Path(Overwrite_Folder).string());
        return;
    }
    Frm_上書き.Visible(false);
    Dir1.Path(Drive_Folder(Dated_Drive));
    // The folder list ends above the name box's caption (and the dated-save frame below the box),
    // which would otherwise cover its lower rows.
    Put(Dir1, {120, 480, 4575, Mode == Dated_Mode::Dated ? 6600.0f : 6860.0f});
    Lbl_Text1.Caption("ファイル名");
    Put(Lbl_Text1, {120, 7420, 4600, 255});
    Put(Text1, {120, 7700, 4600, 300});
    // The picture a typed name previews has its own place below the thumbnail, left of the
    // import frame.
    Put(Image1, {9000, 7000, Preview_Longest, Preview_Longest});
    const Spot dated_frame{120, 8200, 4550, 700};
    const Spot import_frame{10300, 7800, 5000, 700};
    if (Mode == Dated_Mode::Open2) {
        Frm_日時.Visible(false);
    } else {
        Put(Frm_日時, dated_frame);
        Put(Com_日時保存, {600, 220, 1575, 375});
        Put(Com_日時履歴削除, {2400, 220, 1575, 375});
        // The dated-save row opens the window to save: its button shows then.
        Com_日時保存.Visible(Mode == Dated_Mode::Other);
    }
    if (Mode == Dated_Mode::Dated) {
        Frm_他図取り込み.Visible(false);
    } else {
        Put(Frm_他図取り込み, import_frame);
        Put(Com_他図取り込み, {1400, 220, 1575, 375});
    }
    Put(File1, {4880, 120, 4000, 9130});
    Put(Pic1, {9000, 120, 6800, 6800});
    if (basic::Folder_Exists(Dated_Folder)) {
        Dir1.Path(basic::Resolve_Path(Dated_Folder).string());
        // The first thumbnail is the drawing being edited.
        Copy_Lines(1, 0);
        Disp_サムネイル();
    }
}

void F日時::Form_QueryUnload(int&, int) {
    if (!leaving_) 終了();
}

void F日時::Drive1_Change() {
    Dir1.Path(Drive_Folder(Drive1.Drive()));
    Dated_Drive = Dir1.Path();
}

void F日時::Dir1_Change() {
    File1.Pattern(Combo1.Text().empty() ? std::string(Pattern) : Combo1.Text());
    File1.Path(Dir1.Path());
}

void F日時::Combo1_Change() { Dir1_Change(); }

std::string F日時::Folder_Path() const {
    std::string folder = Dir1.Path();
    if (!folder.ends_with('/')) folder += '/';
    return folder;
}

void F日時::File1_Click() {
    if (File1.FileName().empty()) return;
    Browse_File = Folder_Path() + File1.FileName();
    Text1.Text(File1.FileName());
    read_ok_ = Load_main();
    Disp_サムネイル();
}

void F日時::File1_DblClick() {
    // After a refused or unreadable file layer 0 still holds an older preview: only close.
    if (Line_Count[0] >= 1 && read_ok_) {
        BrellinへGO();
    } else {
        終了();
    }
}

void F日時::Text1_Change() {
    const std::string name = Text1.Text();
    const std::string ending = Lower(name.size() >= 3 ? name.substr(name.size() - 3) : name);
    if (std::ranges::find(Picture_Endings, ending) == std::end(Picture_Endings)) {
        Image1.Picture(platform::Picture());
        return;
    }
    Image1.Visible(false);
    Image1.Stretch(false);
    const platform::Picture picture = platform::LoadPicture(name);
    if (platform::Load_Failed()) return;
    Image1.Picture(picture);
    const auto [w, h] = Picture_Preview_Size(Image1.Width(), Image1.Height());
    Image1.Move(Image1.Left(), Image1.Top(), w, h);
    Image1.Stretch(true);
    Image1.Visible(true);
}

bool F日時::Load_main() {
    auto data = std::make_unique<Drawing_File>();
    const Read_Status status = Read_Drawing_File(Browse_File, *data);
    if (status == Read_Status::Missing || status == Read_Status::Damaged) {
        Tell_Read_Error(Browse_File, status);
        return false;
    }
    for (int r = 0; r <= 50; ++r) File_Header[r] = data->Records[r];
    File_Header[0] = (basic::App_Dir() / "新しい名前.tca").string();
    Browse_File = File_Header[0];
    for (int r = 3; r <= 49; ++r) File_Header[r].clear();
    if (status == Read_Status::Newer) {
        Form2().Cls();
        platform::MsgBox(Msg[9], platform::vbCancelTryContinue, "");
        return false;
    }
    for (int r = 51; r <= data->Last_Record; ++r) File_Header[r] = data->Records[r];
    if (data->Version <= 2.0f)
        for (int r = 1; r <= 50; ++r) File_Header[r].clear();
    Prod_No = File_Header[2];
    file_ui::Show_Prod_No(Prod_No);
    File_Header[50] = basic::Trim(basic::Str(static_cast<int>(Lib_Slot)));
    file_ui::Show_Lib_Number(File_Header[50]);
    file_ui::Show_Spec_Fields();
    Layer_Count = data->Body.Layer_Count;
    Commit_Body_Layer(data->Body.Layers[0], 0, data->Format);
    File_Tail = data->Tail;
    for (int line = 1; line <= Line_Count[0]; ++line) {
        if (Line_Group[0][line] == 0.0f) Line_Group[0][line] = Default_Group_Value;
        const int kind = Line_Attr[0][line][2];
        if ((kind == 7 || kind == 8 || kind == 9) && Line_Npts[0][line] == 3) Line_Attr[0][line][2] = 0;
    }
    return true;
}

void F日時::Disp_サムネイル() {
    Pic1.Cls();
    Extents extent;
    extent.Add_Lines(0);
    if (extent.Empty()) return;
    Preview_X0 = extent.min_x;
    Preview_Y0 = extent.min_y;
    const float w = extent.max_x - extent.min_x, h = extent.max_y - extent.min_y;
    const bool overwrite = Mode == Dated_Mode::Overwrite;
    const float scale = w > h ? (overwrite ? 0.0005f : 0.00038f) / (w / Item_X[1][2][2])
                              : (overwrite ? 0.0007f : 0.00044f) / (h / Item_Y[1][1][2]);
    if (!std::isfinite(scale)) return;
    Sub_Scale = scale;
    for (int line = 1; line <= std::min<int>(Line_Count[0], Line_Capacity); ++line) {
        Work_Count = Line_Npts[0][line];
        for (int p = 1; p <= Work_Count; ++p) {
            Work_X[p] = (Line_X[0][line][p] - Preview_X0) * scale;
            Work_Y[p] = (Line_Y[0][line][p] - Preview_Y0) * scale;
        }
        Draw_Colour = Line_Attr[0][line][0];
        Disp_lin();
    }
}

void F日時::Disp_lin() {
    const long colour = platform::QBColor(std::clamp<int>(Draw_Colour, 0, 15));
    for (int p = 1; p < Work_Count; ++p) Pic1.Line(Work_X[p], Work_Y[p], Work_X[p + 1], Work_Y[p + 1], colour);
}

void F日時::BrellinへGO() {
    const std::string path = Folder_Path() + File1.FileName();
    const Replace_Road road = Mode == Dated_Mode::Open2       ? Replace_Road::Open_Browser
                              : Mode == Dated_Mode::Overwrite ? Replace_Road::Overwrite_Browser
                                                              : Replace_Road::Dated_Browser;
    // The file is read again through the open's check, with its header: the preview only showed it.
    opened_ = Drawing_Replace(road, [&path](std::string& source) {
        Undo_Push();
        const Read_Status status = Open_Drawing_Named(path);
        if (status == Read_Status::Damaged) Damaged_Drawing_Message(path);
        if (status != Read_Status::Done && status != Read_Status::Partial) return false;
        source = path;
        return true;
    }, true);
    // The dated save the file menu opened the window for is over: the drawing opened is saved
    // under its own name.
    if (opened_ && Mode_Name == "日時で保管") Mode_Name.clear();
    終了();
}

void F日時::終了() {
    leaving_ = true;
    if (!opened_) Restore_Drawing_State();
    Working_State_Closed(Browser_View);
    platform::Forms::Unload<class F日時>();
    Form2().Enabled(true);
    // Closing alone keeps the user's edits marked, so the next open still asks to save them; an
    // opened file's mark is the one its open gave.
    Zoom_All();
}

bool F日時::System_Save_Me() {
    Lines_Cleanup();
    Layer_Count = 1;
    // A second save within the minute keeps the first: the date name is the same.
    const std::filesystem::path named(Browse_File);
    const Kept_Copy kept = Keep_Copy(Copy_Road::Dated_Named, named.parent_path().string(), named.stem().string(),
                                     named.extension().string(), Drawing_File_Bytes("", 5));
    if (kept.path.empty()) return false;
    Browse_File = kept.path;
    return true;
}

void F日時::日時_他図() {
    if (Import_Into_Layer2(Browse_File) != Read_Status::Done) return;
    Browse_File = File_Header[0];
    Form2().Che_Grid1.Value(platform::vbUnchecked);
    Form2().Chec直交.Value(platform::vbChecked);
    Form2().Chec点捕.Value(platform::vbChecked);
    Layer_Count = 2;
    Zoom_All();
    Tool_Mode = Mode_Import_Place;
}

void F日時::Com_日時保存_Click() {
    Browse_File = Folder_Path() + Text1.Text() + ".tca";
    // The drawing is saved with its own header and product number, not those of a file the
    // list previewed.
    Restore_Drawing_State();
    // A failed write has said so; the window stays, with the name, for another folder or name.
    if (!System_Save_Me()) return;
    終了();
}

void F日時::Empty_Folder(const std::string& folder) {
    if (platform::MsgBox(Msg[7], platform::vbYesNo + platform::vbInformation, Msg[6]) != platform::vbYes) return;
    if (!basic::Folder_Delete(folder)) return;
    if (!basic::Folder_Create(folder)) return;
    File1.Refresh_List();
    終了();
}

void F日時::Com_日時履歴削除_Click() { Empty_Folder(Dated_Folder); }
void F日時::Com_上書き履歴削除_Click() { Empty_Folder(Overwrite_Folder); }

void F日時::Com_他図取り込み_Click() {
    Mode_Name = "他図取り込み";
    Cmd_Name = "ダイアログを表示しない他図とりこみ";
    // The drawing keeps its own name: an overwrite save never writes over the imported file.
    const std::string file = Folder_Path() + Text1.Text();
    終了();
    Import_Other_Drawing(file);
    Form2().info.Text(std::string(library_window::Import_Guidance));
}

void F日時::Keep_Drawing_State() {
    // The previews read a file's header into the drawing's: the program's close gives the
    // drawing's own back before the backup is written.
    Working_State_Open(
        Browser_View,
        [] {
            if (platform::Forms::Loaded<class F日時>()) ::F日時().Restore_Drawing_State();
        },
        View_Kind::Own_Window, {{static_cast<platform::Form*>(this)}});
    kept_lib_number_ = Form2().Lbl_書庫No表示.Caption();
    for (int i = 1; i <= 31; ++i) kept_fields_[i] = Form2().txt(i).Text();
}

void F日時::Restore_Drawing_State() {
    // The header as the registry kept it at the browser's opening; the boxes as the window did.
    const Drawing_Kept* kept = Working_State_Kept(Browser_View);
    if (!kept || !kept->Restore_Header()) return;
    file_ui::Show_Prod_No(Prod_No);
    Form2().Lbl_書庫No表示.Caption(kept_lib_number_);
    for (int i = 1; i <= 31; ++i) Form2().txt(i).Text(kept_fields_[i]);
}

class F日時& F日時() { return platform::Forms::Get<class F日時>(); }

void Dated_Browser_Show(const std::string& cmd_name) {
    Cmd_Name = cmd_name;
    F日時().Show();
}
