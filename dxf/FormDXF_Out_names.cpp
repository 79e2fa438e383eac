// The member names of the FormDXF_Out window's controls, by which the screen map names them.
#include "dxf/FormDXF_Out.h"
#include "platform/control_names.h"

void FormDXF_Out::Name_Controls() {
    platform::Name_Controls({
        {"Frm1", &Frm1},
        {"Command5", &Command5},
        {"Command2", &Command2},
        {"Command1", &Command1},
        {"Command3", &Command3},
        {"Command4", &Command4},
        {"Frm2", &Frm2},
        {"Op曲線1", &Op曲線1},
        {"Op曲線2", &Op曲線2},
        {"Frm3", &Frm3},
        {"Opテキスト1", &Opテキスト1},
        {"Opテキスト2", &Opテキスト2},
        {"Opテキスト3", &Opテキスト3},
        {"Image3", &Image3},
        {"Image1", &Image1},
        {"Image2", &Image2},
    });
}
