// The drafting window: construction, design-time state and the load.
#include "drafting/Form2.h"

#include <array>
#include <functional>
#include <span>
#include <stdexcept>
#include <string>

#include "app/panel_pictures.h"
#include "drafting/Form2_link.h"
#include "drafting/render_attach.h"
#include "drafting/wheel.h"
#include "output/F印刷.h"
#include "platform/key_home.h"
#include "platform/timer.h"
#include "render/canvas.h"
#include "render/caption.h"

namespace {

constexpr float Off_Screen_Right = 100000000.0f;

// Text sizes of the text panel's list (leading blanks as the list shows them).
constexpr std::array<std::string_view, 35> Text_Sizes = {
    "1",  "1.5", "2",  "2.5", "3",  "3.5", " 4",  "4.5", " 5",  "5.5", " 6",  "6.5",
    " 7", "7.5", " 8", " 9",  "10", "11",  "12",  "14",  "16",  "18",  "20",  "22",
    "24", "26",  "30", "40",  "50", "70",  "100", "150", "200", "250", "300"};
// Text sizes of the notch-text panel.
constexpr std::array<std::string_view, 19> Notch_Text_Sizes = {
    "3", "3.5", " 4", "4.5", " 5", "5.5", " 6", "6.5", " 7", "7.5",
    " 8", " 9", "10", "11",  "12", "14",  "16", "18",  "20"};
// Dart values of the automatic-drafting panel.
constexpr std::array<std::string_view, 17> Dart_Values = {
    "1.0", "1.2", "1.4", "1.5", "1.6", "1.8", "2.0", "2.2", "2.4",
    "2.5", "2.8", "3.0", "4.0", "5.0", "6.0", "7.0", "8.0"};

void Fill_Counts(platform::ComboBox& box, int last) {
    for (int i = 0; i <= last; ++i) box.AddItem(std::to_string(i));
    box.Text("0");
}

}  // namespace

Form2::Form2() : link_(std::make_unique<Form2_Link>(*this)) {
    ScaleMode(platform::vbPixels);
    Name_Controls();
    Design();
    Wire_Handlers();
    // A key typed at a pad, a button or a panel put away draws with the canvas's tool letters.
    platform::Key_Home(*this, pic9);
    Set_Drafting_Link(link_.get());
    Install_Cutter_Window(true);
}

Form2::~Form2() {
    if (&Drafting() == link_.get()) Set_Drafting_Link(nullptr);
    Install_Cutter_Window(false);
    if (Canvas_Target == &pic9) Render_Detach();
}

platform::Control* Form2::Control_Named(std::string_view name) const {
    auto it = named_.find(name);
    return it == named_.end() ? nullptr : it->second;
}

platform::TextBox& Form2::txt(int number) {
    if (number < 1 || number > 31) throw std::out_of_range("txt" + std::to_string(number));
    return *txt_[number];
}

// The state the window's design gives the controls that the start-up layouts do not touch,
// and the kind-specific looks (captions, borders, colours).
void Form2::Design() {
    // The canvas at its design size: its coordinate unit is fixed while it has this size.
    Frm1.Move(0, 0, 129, 105);
    pic9.BorderStyle(0);
    pic9.Move(0, 0, 1935, 1575);
    pic9.BackColor(platform::vbBlack);
    pic9.AutoRedraw(true);
    info.Move(0, 0, 1920, 20);
    info.Guidance();
    // The collar grid shows its thumbnails on black, as the parts grid does.
    Pic衿.BackColor(platform::vbBlack);

    // Each screen size shows its own toolbars, move pad and keypads; the other set stays
    // hidden so the two never overlap.
    for (platform::Control* c : std::initializer_list<platform::Control*>{
             &Pic1, &Pic12, &Pic13, &Pic1_2, &Pic12_2, &Pic13_2, &Pic_Moov_2, &Pic_電卓Key1,
             &Pic_電卓Key2, &Pic_電卓Key11, &Pic_電卓Key22})
        c->Visible(false);
    // Panels that their commands show.
    for (platform::Control* c : std::initializer_list<platform::Control*>{
             &Frm_解像度, &Frm_Txt変更, &Frm_New範囲, &Frm突合せ, &Frm_トンボ調整, &Img_Rogo,
             &Pic_Rogo})
        c->Visible(false);

    Lbl_ファイル名.Move(100, 580, 1750, 260);
    L3.Move(70, 1550, 2910, 7430);
    Shape1.BorderStyle(1);
    Shape1.BackStyle(0);
    Chec直交.Caption("直  交");
    Chec点捕.Caption("点捕獲");
    // Both aids are on from start-up (orthogonal step 15, point capture on).
    Chec直交.Value(1);
    Chec点捕.Value(1);
    Che_Grid1.Caption("線グリッド");
    Che_Grid1.Move(120, 1750, 1150, 255);

    // The view-history thumbnails draw in pixels: a view's canvas units / 76.
    Pic_B.For_Each([](int k, platform::PictureBox& box) {
        box.Move(static_cast<float>((24 - k) * 1200), 320, 1200, 900);
        box.ScaleMode(platform::vbPixels);
    });

    // The text-change panel: the hint, the text, its height in millimetres, three buttons.
    Lbl_txt変更.Caption("テキストをクリックし、変更の後に実行ボタンを押してください。");
    Lbl_txt変更.WordWrap(true);
    Lbl_txt変更.Move(100, 150, 3150, 360);
    Text_Txt変更.Move(100, 550, 3150, 300);
    Text4.Move(100, 900, 1000, 300);
    Btn変更決定.Caption("決 定");
    Btn変更決定.Move(100, 1250, 1000, 330);
    Btn総替え.Caption("総替え");
    Btn総替え.Move(1150, 1250, 1000, 330);
    Btn変更登録.Caption("登 録");
    Btn変更登録.Move(2200, 1250, 1050, 330);

    T_Kai.Move(1350, 150, 1900, 285);
    Text_画面比.Move(1350, 500, 1900, 285);
    Label_K.Move(1350, 850, 1900, 285);
    解像度_Save.Caption("保存");
    解像度_Save.Move(1350, 1250, 900, 330);
    Command3.Caption("↑");
    Command3.Move(2350, 1250, 450, 330);
    Command4.Caption("↓");
    Command4.Move(2850, 1250, 400, 330);
    Command5.Caption("削除");
    Command5.Move(1350, 1650, 900, 330);
    Command6.Caption("END");
    Command6.Move(2350, 1650, 900, 330);

    Com_PLOT用LOAD.Caption("開　く");
    Com_PLOT用LOAD.Move(80, 8000, 920, 800);
    Com_PLOT用パーツ移動.Caption("移　動");
    Com_PLOT用パーツ移動.Move(80, 8800, 920, 800);
    Com_RS232C.Caption("PLOT");
    Com_RS232C.Move(80, 9600, 920, 800);

    Design_Print_Panel();
    Com線入替.Caption("線の入替");
    Com繋がり解除.Caption("繋がり解除");
    Com現状復帰.Caption("戻 る");
    Com印刷へ進む.Caption("印刷へ進む");
    Com_Nwe範囲解除.Caption("解  除");
    Lbl_New範囲.Caption("New範囲");

    // The registration-mark picture places its children in pixels.
    Pic_トンボ調整.ScaleMode(platform::vbPixels);

    Check5.Caption("　全面芯");
    Option1.Caption("小");
    Option2.Caption("中");
    Option3.Caption("大");
    Option4.Caption("特");
    // "大" is chosen from the start; chosen here, before the handlers are wired, it composes no
    // label.
    Option3.Value(true);

    Design_Entry_Boxes();
    Design_Sewing_Texts();
    Design_Menus();
    Design_System_Menu();
    Design_Size_Table();
    Design_Product_Label();
    Design_Tool_Pad();
    // Panels a user opens over the column lie in front of what they cover: the calibration
    // panel in front of the main menu that the window's activation brings back, the
    // sewing-text table in front of the plotter buttons (sent to the back).
    Frm_解像度.ZOrder(0);
    for (platform::Control* plot : std::initializer_list<platform::Control*>{&Com_PLOT用LOAD, &Com_PLOT用パーツ移動, &Com_RS232C})
        plot->ZOrder(1);
}

void Form2::Form_Load() {
    // The wheel hook turns wheel messages into the two wheel steps of this window; the render
    // routines draw on this window's canvas and palettes from now on.
    Wheel_Hook_Install(*this);
    Render_Attach(*this);
    // The angle caption's flash is taken off again by the event loop, never by waiting.
    Set_Flash_Timer([](int milliseconds, std::function<void()> done) {
        platform::Run_After(milliseconds, std::move(done));
    });
    Btn_初期化_2.Visible(false);

    // Panels parked to the right until the screen layout places the ones to be seen.
    for (platform::Control* c : std::initializer_list<platform::Control*>{
             &Frm1, &Frm基地, &Frmk_Box, &Frm_印刷1, &Frm_印刷3})
        c->Left(Off_Screen_Right);

    FrM_Scoop.Move(Off_Screen_Right, 10, 265, 275);
    Pic0.Move(50, 60, 3735, 3735);
    OpZm1.Move(360, 3820, 255, 255);
    OpZm2.Move(840, 3820, 255, 255);
    OpZm3.Move(1320, 3820, 255, 255);
    OpZm4.Move(1800, 3820, 255, 255);

    for (std::string_view size : Text_Sizes) L1.AddItem(size);
    for (std::string_view size : Notch_Text_Sizes) L1s.AddItem(size);
    for (std::string_view value : Dart_Values) cダーツ.AddItem(value);
    Fill_Counts(c表地, 5);
    Fill_Counts(c裏地, 5);
    Fill_Counts(cスレキ, 5);
    Fill_Counts(c芯, 5);
    Fill_Counts(cCut, 10);
    L3.FontSize(8);

    // The pictures the build drew for the parts palette, the auto-drafting buttons, the
    // sewing-text panel's action buttons, the text panel's buttons, the storage boxes' buttons
    // and palettes, the size table, the label panel, the fabric class picker, the tool pads and
    // the archive selector; a missing file leaves its control without a picture. The
    // sewing-marks palette takes its picture in the layout, which fits it to the palette's size.
    Pic_Pat.Picture(platform::LoadPicture(Parts_Palette_Picture));
    Pic17.Picture(platform::LoadPicture(Sewing_Buttons_Picture));
    Pic11.Picture(platform::LoadPicture(Text_Buttons_Picture));
    Pic20.Picture(platform::LoadPicture(Paper_Buttons_Picture));
    Pic21.Picture(platform::LoadPicture(Nudge_Pad_Picture));
    Pic22.Picture(platform::LoadPicture(Nudge_Pad_Picture));
    Img_印刷位置左右変更.Picture(platform::LoadPicture(Print_Side_Picture));
    Img_印刷説明1.Picture(platform::LoadPicture(Print_Explanation_Picture));
    Img_スキップ説明.Picture(platform::LoadPicture(Skip_Explanation_Picture));
    img_用紙_横寸.Picture(platform::LoadPicture(Paper_Width_Picture));
    img_用紙_縦寸.Picture(platform::LoadPicture(Paper_Height_Picture));
    Pic_eri.Picture(platform::LoadPicture(Collar_Buttons_Picture));
    E_色パレット.Picture(platform::LoadPicture(Collar_Palette_Picture));
    for (std::span<const Button_Picture> buttons :
         {std::span<const Button_Picture>(Auto_Button_Pictures), std::span<const Button_Picture>(Store_Button_Pictures)})
        for (const Button_Picture& button : buttons)
            if (auto* image = dynamic_cast<platform::Image*>(Control_Named(button.control)))
                image->Picture(platform::LoadPicture(button.file));
    Img_Data.Picture(platform::LoadPicture(Size_Labels_Picture));
    Picサイズ測定.Picture(platform::LoadPicture(Size_Strip_Picture));
    文字版.Picture(platform::LoadPicture(Label_Backdrop_Picture));
    Pic15.Picture(platform::LoadPicture(Archive_Selector_Picture));
}

class Form2& Form2() { return platform::Forms::Get<class Form2>(); }
