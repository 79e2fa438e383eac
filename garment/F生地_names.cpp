// The member names of the F生地 window's controls, by which the screen map names them.
#include "garment/F生地.h"
#include "platform/control_names.h"

void F生地::Name_Controls() {
    platform::Name_Controls({
        {"Img生地設定", &Img生地設定},
        {"Op表地", &Op表地},
        {"Op裏地", &Op裏地},
        {"Op芯地", &Op芯地},
        {"Opスレキ", &Opスレキ},
        {"Op別布A", &Op別布A},
        {"Op別布B", &Op別布B},
        {"Opその他", &Opその他},
        {"Img_145", &Img_145},
        {"Img_110", &Img_110},
        {"Img_90", &Img_90},
        {"Img_80", &Img_80},
        {"Text_幅", &Text_幅},
        {"Img_上矢印", &Img_上矢印},
        {"Img_下矢印", &Img_下矢印},
        {"Check二つ折り", &Check二つ折り},
        {"Check大きい順", &Check大きい順},
        {"Check縫い代", &Check縫い代},
        {"Img_実行Velk", &Img_実行Velk},
        {"Img_実行Zarn", &Img_実行Zarn},
        {"Img_中止", &Img_中止},
    });
}
