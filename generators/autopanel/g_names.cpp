// The member names of the g window's controls, by which the screen map names them.
#include "generators/autopanel/g.h"
#include "platform/control_names.h"

// Pairs the address of a control with the member name it is to go by, in a single call. The names
// are spelt exactly as in block_window::Places and block_window::Lists, so a control renamed here
// has to be renamed there too. Lbl_名, a control array, gets no entry.
void g::Name_Controls() {
    platform::Name_Controls({
        {"Frame1", &Frame1},
        {"Image1", &Image1},
        {"Pic1", &Pic1},
        {"c_基寸_01", &c_基寸_01},
        {"cB天巾_01", &cB天巾_01},
        {"cB衿下_01", &cB衿下_01},
        {"cF衿下_01", &cF衿下_01},
        {"cB肩角_01", &cB肩角_01},
        {"c肩巾_01", &c肩巾_01},
        {"cAH基準線_01", &cAH基準線_01},
        {"c着丈_01", &c着丈_01},
        {"c_Bイセ_01", &c_Bイセ_01},
        {"c_Fイセ_01", &c_Fイセ_01},
        {"c山高_01", &c山高_01},
        {"c袖丈_01", &c袖丈_01},
        {"c袖口囲_01", &c袖口囲_01},
        {"c脇調整_01", &c脇調整_01},
        {"Command5", &Command5},
        {"Com_袖実行", &Com_袖実行},
        {"Com_BrellinへGO", &Com_BrellinへGO},
        {"Command1", &Command1},
        {"Com_End", &Com_End},
        {"Img_B肘の調整Left", &Img_B肘の調整Left},
        {"Img_B肘の調整Right", &Img_B肘の調整Right},
        {"Img_F肘の調整_Left", &Img_F肘の調整_Left},
        {"Img_F肘の調整_Right", &Img_F肘の調整_Right},
        {"Lbl_袖巾_01", &Lbl_袖巾_01},
    });
}
