/*
 * The table ties the arrow and preset images of the collar window to what a press on them does,
 * using pointers to members of Eri, so one handler can serve them all instead of a routine per
 * image. A row names the image, the value or angle to move, the step, the box that shows it and
 * the redraft to run afterwards. Which pointers are set depends on the row's kind, so the kind has
 * to be looked at before a pointer is followed. The preset row carries no target of its own: its
 * press goes through Eri_Next_Tip_Preset for the next number and Eri_Tip_Preset_Of for the texts.
 * The array stays private here and is handed out as a read-only span.
 */
#include "generators/shirtcollar/Eri_adjusters_table.h"

#include <iterator>

#include "generators/shirtcollar/Eri.h"

namespace {

using E = class Eri;
constexpr auto Off = Eri_Adjuster::Offset;
// Angle rows leave `value` null and move a double by 1 or -1. C1_Root_Angle is stepped from both
// frames, but each row names the box of its own frame: c1_付け根角度 for collar 1, c付け根角度 for the
// collar with stand.
constexpr auto Ang = Eri_Adjuster::Angle;

// Collar-1 rows redraft collar 1; the two-piece rows the collar with stand, whichever option
// is set. The edge-point values are shared by both frames, their two-piece arrows moving them
// the other way.
constexpr Eri_Adjuster Rows[] = {
    {&E::Img01_衿付け根角度Up, "Img01_衿付け根角度↑", Ang, nullptr, &E::C1_Root_Angle, 1, 0, &E::c1_付け根角度, &E::衿_1},
    {&E::Img01_衿付け根角度Down, "Img01_衿付け根角度↓", Ang, nullptr, &E::C1_Root_Angle, -1, 0, &E::c1_付け根角度, &E::衿_1},
    {&E::Img01_垂線1調整Up, "Img01_垂線1調整↑", Off, &E::C1_EdgePt1_DY, nullptr, -0.05f, -0.01f, nullptr, &E::衿_1},
    {&E::Img01_垂線1調整Left, "Img01_垂線1調整←", Off, &E::C1_EdgePt1_DX, nullptr, -0.1f, 0, nullptr, &E::衿_1},
    {&E::Img01_垂線1調整Down, "Img01_垂線1調整↓", Off, &E::C1_EdgePt1_DY, nullptr, 0.05f, 0.01f, nullptr, &E::衿_1},
    {&E::Img01_垂線1調整Right, "Img01_垂線1調整→", Off, &E::C1_EdgePt1_DX, nullptr, 0.1f, 0, nullptr, &E::衿_1},
    {&E::Img01_垂線2調整Up, "Img01_垂線2調整↑", Off, &E::C1_EdgePt2_DY, nullptr, -0.05f, -0.01f, nullptr, &E::衿_1},
    {&E::Img01_垂線2調整Left, "Img01_垂線2調整←", Off, &E::C1_EdgePt2_DX, nullptr, -0.1f, 0, nullptr, &E::衿_1},
    {&E::Img01_垂線2調整Down, "Img01_垂線2調整↓", Off, &E::C1_EdgePt2_DY, nullptr, 0.05f, 0.01f, nullptr, &E::衿_1},
    {&E::Img01_垂線2調整Right, "Img01_垂線2調整→", Off, &E::C1_EdgePt2_DX, nullptr, 0.1f, 0, nullptr, &E::衿_1},
    {&E::Img01_垂線3調整Up, "Img01_垂線3調整↑", Off, &E::C1_EdgePt3_DY, nullptr, -0.05f, -0.01f, nullptr, &E::衿_1},
    {&E::Img01_垂線3調整Down, "Img01_垂線3調整↓", Off, &E::C1_EdgePt3_DY, nullptr, 0.05f, 0.01f, nullptr, &E::衿_1},
    {&E::Img01_角丸めUp, "Img01_角丸め↑", Off, &E::C1_Round_Adj, nullptr, 0.02f, 0, nullptr, &E::衿_1},
    {&E::Img01_角丸めDown, "Img01_角丸め↓", Off, &E::C1_Round_Adj, nullptr, -0.02f, 0, nullptr, &E::衿_1},
    {&E::Img01_羽下3調整Up, "Img01_羽下3調整↑", Off, &E::C1_NeckPt3_DY, nullptr, -0.01f, -0.005f, nullptr, &E::衿_1},
    {&E::Img01_羽下3調整Left, "Img01_羽下3調整←", Off, &E::C1_NeckPt3_DX, nullptr, -0.05f, 0, nullptr, &E::衿_1},
    {&E::Img01_羽下3調整Down, "Img01_羽下3調整↓", Off, &E::C1_NeckPt3_DY, nullptr, 0.01f, 0.005f, nullptr, &E::衿_1},
    {&E::Img01_羽下3調整Right, "Img01_羽下3調整→", Off, &E::C1_NeckPt3_DX, nullptr, 0.05f, 0, nullptr, &E::衿_1},
    {&E::Img01_羽下2調整Up, "Img01_羽下2調整↑", Off, &E::C1_NeckPt2_DY, nullptr, -0.05f, -0.01f, nullptr, &E::衿_1},
    {&E::Img01_羽下2調整Left, "Img01_羽下2調整←", Off, &E::C1_NeckPt2_DX, nullptr, -0.05f, 0, nullptr, &E::衿_1},
    {&E::Img01_羽下2調整Down, "Img01_羽下2調整↓", Off, &E::C1_NeckPt2_DY, nullptr, 0.05f, 0.01f, nullptr, &E::衿_1},
    {&E::Img01_羽下2調整Right, "Img01_羽下2調整→", Off, &E::C1_NeckPt2_DX, nullptr, 0.05f, 0, nullptr, &E::衿_1},
    {&E::Img01_羽下1調整Up, "Img01_羽下1調整↑", Off, &E::C1_NeckPt1_DY, nullptr, -0.05f, -0.01f, nullptr, &E::衿_1},
    {&E::Img01_羽下1調整Left, "Img01_羽下1調整←", Off, &E::C1_NeckPt1_DX, nullptr, -0.05f, 0, nullptr, &E::衿_1},
    {&E::Img01_羽下1調整Down, "Img01_羽下1調整↓", Off, &E::C1_NeckPt1_DY, nullptr, 0.05f, 0.01f, nullptr, &E::衿_1},
    {&E::Img01_羽下1調整Right, "Img01_羽下1調整→", Off, &E::C1_NeckPt1_DX, nullptr, 0.05f, 0, nullptr, &E::衿_1},

    {&E::Img_垂線1調整Up, "Img_垂線1調整↑", Off, &E::C1_EdgePt1_DY, nullptr, 0.05f, 0, nullptr, &E::実行_台衿},
    {&E::Img_垂線1調整Down, "Img_垂線1調整↓", Off, &E::C1_EdgePt1_DY, nullptr, -0.05f, 0, nullptr, &E::実行_台衿},
    {&E::Img_垂線2調整Up, "Img_垂線2調整↑", Off, &E::C1_EdgePt2_DY, nullptr, 0.05f, 0, nullptr, &E::実行_台衿},
    {&E::Img_垂線2調整Down, "Img_垂線2調整↓", Off, &E::C1_EdgePt2_DY, nullptr, -0.05f, 0, nullptr, &E::実行_台衿},
    {&E::Img_垂線3調整Up, "Img_垂線3調整↑", Off, &E::C1_EdgePt3_DY, nullptr, 0.01f, 0, nullptr, &E::実行_台衿},
    {&E::Img_垂線3調整Down, "Img_垂線3調整↓", Off, &E::C1_EdgePt3_DY, nullptr, -0.01f, 0, nullptr, &E::実行_台衿},
    {&E::Img_衿先角度Up, "Img_衿先角度↑", Ang, nullptr, &E::Point_Angle, 1, 0, &E::c衿先角度, &E::実行_台衿},
    {&E::Img_衿先角度Down, "Img_衿先角度↓", Ang, nullptr, &E::Point_Angle, -1, 0, &E::c衿先角度, &E::実行_台衿},
    {&E::Img_衿付け根角度Up, "Img_衿付け根角度↑", Ang, nullptr, &E::C1_Root_Angle, 1, 0, &E::c付け根角度, &E::実行_台衿},
    {&E::Img_衿付け根角度Down, "Img_衿付け根角度↓", Ang, nullptr, &E::C1_Root_Angle, -1, 0, &E::c付け根角度, &E::実行_台衿},
    {&E::Img_羽下1調整Up, "Img_羽下1調整↑", Off, &E::C1_NeckPt1_DY, nullptr, -0.05f, 0, nullptr, &E::実行_台衿},
    {&E::Img_羽下1調整Down, "Img_羽下1調整↓", Off, &E::C1_NeckPt1_DY, nullptr, 0.05f, 0, nullptr, &E::実行_台衿},
    {&E::Img_台衿上カーブ調整Up, "Img_台衿上カーブ調整↑", Off, &E::Stand_Top_Curve, nullptr, -0.05f, 0, nullptr, &E::実行_台衿},
    {&E::Img_台衿上カーブ調整Down, "Img_台衿上カーブ調整↓", Off, &E::Stand_Top_Curve, nullptr, 0.05f, 0, nullptr, &E::実行_台衿},
    {&E::Img_カーブ始点Up, "Img_カーブ始点↑", Off, &E::Corner_Start_Adj, nullptr, 0.1f, 0, nullptr, &E::実行_台衿},
    {&E::Img_カーブ始点Down, "Img_カーブ始点↓", Off, &E::Corner_Start_Adj, nullptr, -0.1f, 0, nullptr, &E::実行_台衿},
    {&E::Img_台衿先端Up, "Img_台衿先端↑", Off, &E::Stand_Tip_Rise, nullptr, -0.05f, 0, nullptr, &E::実行_台衿},
    {&E::Img_台衿先端Down, "Img_台衿先端↓", Off, &E::Stand_Tip_Rise, nullptr, 0.05f, 0, nullptr, &E::実行_台衿},
    {&E::Img_カーブ終点Left, "Img_カーブ終点←", Off, &E::Corner_End_Adj, nullptr, -0.1f, 0, nullptr, &E::実行_台衿},
    {&E::Img_カーブ終点Right, "Img_カーブ終点→", Off, &E::Corner_End_Adj, nullptr, 0.1f, 0, nullptr, &E::実行_台衿},
    {&E::Img_衿付け根Up, "Img_衿付け根↑", Off, &E::Root_Rise, nullptr, 0.1f, 0, nullptr, &E::実行_台衿},
    {&E::Img_衿付け根Down, "Img_衿付け根↓", Off, &E::Root_Rise, nullptr, -0.1f, 0, nullptr, &E::実行_台衿},
    {&E::Img_衿付け根Left, "Img_衿付け根←", Off, &E::Root_Tilt, nullptr, 1, 0, nullptr, &E::実行_台衿},
    {&E::Img_衿付け根Right, "Img_衿付け根→", Off, &E::Root_Tilt, nullptr, -1, 0, nullptr, &E::実行_台衿},
    {&E::Img_持ち出し角Up, "Img_持ち出し角↑", Off, &E::Ext_Rise, nullptr, 0.1f, 0, nullptr, &E::実行_台衿},
    {&E::Img_持ち出し角Down, "Img_持ち出し角↓", Off, &E::Ext_Rise, nullptr, -0.1f, 0, nullptr, &E::実行_台衿},
    {&E::Img_持ち出し角Left, "Img_持ち出し角←", Off, &E::Ext_Tilt, nullptr, 1, 0, nullptr, &E::実行_台衿},
    {&E::Img_持ち出し角Right, "Img_持ち出し角→", Off, &E::Ext_Tilt, nullptr, -1, 0, nullptr, &E::実行_台衿},
    {&E::Img_羽下2調整Up, "Img_羽下2調整↑", Off, &E::C1_NeckPt2_DY, nullptr, -0.5f, 0, nullptr, &E::実行_台衿},
    {&E::Img_羽下2調整Down, "Img_羽下2調整↓", Off, &E::C1_NeckPt2_DY, nullptr, 0.5f, 0, nullptr, &E::実行_台衿},
    // Moves a value only collar 1 reads: the collar with stand is drafted again unchanged.
    {&E::Img02_羽下3調整Up, "Img02_羽下3調整↑", Off, &E::C1_NeckPt3_DY, nullptr, -0.1f, -0.005f, nullptr, &E::衿_4},
    {&E::Img_衿先選択, "Img_衿先選択", Eri_Adjuster::Preset, nullptr, nullptr, 0, 0, nullptr, &E::実行_台衿},
};
// 26 collar 1 rows and 32 two-piece rows. The check catches a row dropped or added by accident,
// but not a changed order or a row pointing at the wrong member.
static_assert(std::size(Rows) == 58);

// Indexed by preset number, point angle first and root angle second. Entries 0 and 1 hold the same
// texts, which is why the cycle below steps from 0 straight to 2.
constexpr Eri_Tip_Preset Presets[] = {
    {"70", "65"}, {"70", "65"}, {"60", "78"}, {"60", "88"}, {"60", "98"},
};

}  // namespace

// The span refers to the static array itself, so it stays valid for the whole run and its length
// follows the table.
std::span<const Eri_Adjuster> Eri_Adjusters() { return Rows; }

// Starting from 0, repeated presses give 2, 3, 4 and 0 again, so the texts run 60/78, 60/88, 60/98
// and back to 70/65. Preset 1 is accepted as a current value but is not returned. A new preset
// needs both a row in Presets and a case here, or the cycle will not reach it.
std::int16_t Eri_Next_Tip_Preset(std::int16_t current) {
    switch (current) {
        case 0:
        // Both numbers stand for 70/65; going from 0 to 1 would make a press that changes nothing
        // in the boxes.
        case 1: return 2;
        case 2: return 3;
        case 3: return 4;
        // Takes 4 back to the start and also catches negative or too large numbers, so the result
        // is a valid index into Presets whatever comes in.
        default: return 0;
    }
}

const Eri_Tip_Preset& Eri_Tip_Preset_Of(std::int16_t preset) {
    // A number outside 0 to 4 falls back to entry 0, so -1 and 5 both give 70/65. The limit comes
    // from the array size and grows with it. The returned reference is to static data and may be
    // kept.
    return Presets[preset >= 0 && preset < std::int16_t(std::size(Presets)) ? preset : 0];
}
