// Shows the demo window with a drawing and Japanese captions until it is closed, for
// screenshots under Xvfb (see show_demo.sh).
#include <cmath>

#include "demo_window.h"

int main(int argc, char** argv) {
    platform::Init_Application(argc, argv);
    F_Demo& f = Demo();
    f.Show();
    platform::PictureBox& pic = f.pic9;
    pic.AutoRedraw(true);
    pic.Scale(0, 3000, 4000, 0);
    pic.Line(200, 200, 3800, 2800, platform::vbBlue, platform::Box);
    pic.Circle(2000, 1500, 800, platform::vbRed, -0.5f, -2.0f);
    pic.DrawWidth(3);
    pic.Line(200, 2800, 3800, 200, platform::QBColor(2));
    pic.DrawWidth(1);
    pic.FontSize(14);
    pic.CurrentX(300);
    pic.CurrentY(2700);
    pic.Print("前身頃　寸法 12.5cm");
    f.Text1.Text("袖丈");
    f.Cmb単位.ListIndex(1);
    f.Chec直交.Value(1);
    return platform::Run_Event_Loop();
}
