// Collar type 2: a flat collar 7 template centimetres wide for four garment necklines of
// different depth at once, drafted on template necklines of 22 cm and scaled as a whole to the
// picked lengths, then handed over. Type 8 drafts nothing.
#include "core/model/registers.h"
#include "generators/shirtcollar/F衿1.h"

namespace {

constexpr float Template_Total = 22;  // cm the template necklines measure
constexpr float Back_Width = 7;       // the collar's width at the centre back (template cm)
constexpr int Neck_Last = 6;          // last point of a template neckline
constexpr int Outer_Last = 7;         // last point of a template outer edge

// One neckline variant: the neckline from the centre back to the centre front, and the outer
// edge from the centre back; the outer edge ends on the neckline's centre front.
struct Variant {
    float neck[Neck_Last + 1][2];
    float outer[Outer_Last][2];
};

constexpr Variant Variants[] = {
    {{{0, 0}, {3.34099f, 0.115264f}, {5.031572f, 0.4329358f}, {6.785285f, 1.121914f}, {10.60418f, 5.525314f},
      {11.41288f, 9.614174f}, {11.23418f, 14.52376f}},
     {{0, -7}, {3, -6.939972f}, {9.469197f, -5.448338f}, {14.78698f, -1.277705f}, {17.19461f, 3.212902f},
      {17.72443f, 8.493519f}, {15.13117f, 13.83507f}}},
    {{{0, 0}, {1.967308f, -0.01609688f}, {5.658919f, 0.1942063f}, {7.983238f, 0.8466125f}, {11.59469f, 3.596328f},
      {14.32456f, 7.433784f}, {16.51331f, 11.50146f}},
     {{0, -7}, {2.58144f, -6.99891f}, {6.734367f, -6.730421f}, {10.83982f, -5.555101f}, {16.83013f, -1.061883f},
      {20.01294f, 5.041558f}, {19.56504f, 9.007215f}}},
    {{{0, 0}, {2.6327f, 0.03309375f}, {7.102781f, 0.4572937f}, {11.01586f, 1.727725f}, {14.49418f, 3.801486f},
      {17.52441f, 6.089041f}, {19.79238f, 7.889042f}},
     {{0, -7}, {2.577742f, -6.991367f}, {8.43211f, -6.423039f}, {13.86804f, -4.659856f}, {17.62205f, -2.443366f},
      {20.65112f, 1.046967f}, {21.45634f, 4.332438f}}},
    {{{0, 0}, {2.086261f, -0.00684375f}, {6.372061f, 0.1667219f}, {9.983511f, 0.6445406f}, {13.44365f, 1.499484f},
      {16.25246f, 2.395138f}, {21.53643f, 3.785281f}},
     {{0, -7}, {3.142363f, -7.008678f}, {7.982956f, -6.763528f}, {13.63711f, -5.866847f}, {18.88539f, -3.749106f},
      {20.99357f, -1.904359f}, {22.00848f, 0.8389281f}}},
};

}  // namespace

void F衿1::衿8_18_Sub() { Stand_Notches_Add(Outer_Last, &Mark_Members::Auto_ノッチ作成); }

void F衿1::衿_2() {
    if (!Whole_Collar_Start(Template_Total)) return;
    Group_Start();
    Ctrl_X[1] = 0;
    Ctrl_Y[1] = 0;
    Ctrl_X[2] = 0;
    Ctrl_Y[2] = -Back_Width;
    Ctrl_Count = 2;
    線登録();
    const int centre_back = Gen_Piece_Count;

    Stand_Last = Neck_Last;
    for (const Variant& v : Variants) {
        for (int k = 0; k <= Neck_Last; ++k) {
            Stand_X[k] = v.neck[k][0];
            Stand_Y[k] = v.neck[k][1];
        }
        for (int k = 0; k < Outer_Last; ++k) {
            Stand2_X[k] = v.outer[k][0];
            Stand2_Y[k] = v.outer[k][1];
        }
        Stand2_X[Outer_Last] = v.neck[Neck_Last][0];
        Stand2_Y[Outer_Last] = v.neck[Neck_Last][1];
        // Each variant closes on the shared centre back through its two neckline curves and
        // its outer edge, the first three lines the split registers.
        Outline_Begin();
        In_Outline(centre_back);
        const int first = Gen_Piece_Count + 1;
        衿8_18_Sub();
        for (int line = first; line < first + 3; ++line) In_Outline(line);
    }
    Whole_Collar_End();
}

void F衿1::衿_8() {}
