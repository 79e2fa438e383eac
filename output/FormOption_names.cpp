// The member names of the FormOption window's controls, by which the screen map names them.
#include "output/FormOption.h"
#include "platform/control_names.h"

// Pairs member names, spelled out as text, with the addresses of the controls; the compiler does
// not check the text, so renaming a member means changing its string here as well.
void FormOption::Name_Controls() {
    platform::Name_Controls({
        {"cポート", &cポート},
        {"Lblボーレート", &Lblボーレート},
        {"Lblパリティ", &Lblパリティ},
        {"Lblデータ", &Lblデータ},
        {"Lblストップ", &Lblストップ},
        {"Check19200", &Check19200},
        {"Check9600", &Check9600},
        {"CheckEven", &CheckEven},
        {"CheckNon", &CheckNon},
        {"Check7ビット", &Check7ビット},
        {"Check8ビット", &Check8ビット},
        {"Checkストップ1", &Checkストップ1},
        {"Checkストップ2", &Checkストップ2},
        {"LblIP", &LblIP},
        {"LblSC", &LblSC},
        {"Lbl倍率", &Lbl倍率},
        {"Lblペン", &Lblペン},
        {"Lblカッター", &Lblカッター},
        {"cミシ目間隔", &cミシ目間隔},
        {"c切り残し量", &c切り残し量},
        {"c角切り残し量", &c角切り残し量},
        {"Image1", &Image1},
        {"ComOK", &ComOK},
        {"Com記憶", &Com記憶},
        {"Com出荷状態", &Com出荷状態},
    });
    // The index is ignored, so the whole array shares one name and the name alone does not tell
    // its elements apart.
    Text_A.For_Each([](int, auto& c) { c.Name("Text_A"); });
}
