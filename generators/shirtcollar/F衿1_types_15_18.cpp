// Collar types 15 and 18: one large piece each, drawn from a template neck edge and a template
// outer contour on a neckline of fixed total length, the neck edge split at the shoulder-neck
// point in the picked proportion with its notch, a straight edge or two added, the whole piece
// scaled to the picked neckline and handed over at once.
#include "core/model/registers.h"
#include "generators/shirtcollar/F衿1.h"

namespace {

constexpr int Template_Points = 9;

struct Split_Piece {
    float total;  // cm the template neckline measures
    int neck_last;
    float neck[Template_Points][2];   // the neck edge from the centre back
    int outer_last;
    float outer[Template_Points][2];  // the outer contour
    int edges;
    float edge[2][2][2];              // the straight edges added, from and to
};

constexpr Split_Piece Type_15{
    25,
    7,
    {{0, 0}, {6.111425f, -0.94395f}, {8.654925f, -0.463625f}, {10.4326f, 0.111075f}, {10.55225f, 0.158825f},
     {15.45732f, 2.91405f}, {18.1667f, 4.00005f}, {23.5969f, 4.476375f}},
    6,
    {{0, 0}, {-1.5609f, -5.507025f}, {-4.7571f, -16.83382f}, {-2.63325f, -28.07547f}, {2.289687f, -32.74821f},
     {18.95999f, -35.52853f}, {23.5969f, -35.52362f}},
    1,
    {{{23.5969f, 4.476375f}, {23.5969f, -35.52362f}}},
};

constexpr Split_Piece Type_18{
    34.8f,
    8,
    {{0, 0}, {1.180259f, 0.006575f}, {3.48588f, 0.1527219f}, {5.463975f, 0.7425281f}, {6.881655f, 1.563531f},
     {7.873889f, 2.397556f}, {12.73459f, 7.446706f}, {18.3923f, 14.47349f}, {24.383f, 22.8121f}},
    3,
    {{24.383f, 22.8121f}, {23.47407f, 8.462172f}, {19.55273f, -5.822362f}, {18, -16.5f}},
    2,
    {{{0, -16.5f}, {18, -16.5f}}, {{0, 0}, {0, -16.5f}}},
};

}  // namespace

static void Split_Neckline_Piece(class F衿1& w, const Split_Piece& p) {
    if (!w.Whole_Collar_Start(p.total)) return;
    w.Group_Start();
    w.Stand_Last = static_cast<std::int16_t>(p.neck_last);
    for (int k = 0; k <= p.neck_last; ++k) w.Stand_X[k] = p.neck[k][0], w.Stand_Y[k] = p.neck[k][1];
    w.Stand2_Last = static_cast<std::int16_t>(p.outer_last);
    for (int k = 0; k <= p.outer_last; ++k) w.Stand2_X[k] = p.outer[k][0], w.Stand2_Y[k] = p.outer[k][1];
    // The piece's outline: the two neck-edge curves and the outer contour, the first three
    // lines the split registers, and the straight edges.
    w.Outline_Begin();
    const int first = w.Gen_Piece_Count + 1;
    w.Stand_Notches_Add();
    for (int line = first; line < first + 3; ++line) w.In_Outline(line);
    for (int e = 0; e < p.edges; ++e) {
        Ctrl_Polyline({{p.edge[e][0][0], p.edge[e][0][1]}, {p.edge[e][1][0], p.edge[e][1][1]}});
        w.線登録();
        w.In_Outline();
    }
    w.Whole_Collar_End();
}

void F衿1::衿_15() { Split_Neckline_Piece(*this, Type_15); }

void F衿1::衿_18() { Split_Neckline_Piece(*this, Type_18); }
