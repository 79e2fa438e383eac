// The loaded DXF dialog over the shown drafting window, for its further writers: lines put into
// layer 1 or straight into the ordered copy (layer 0), and the segment list read back.
#pragma once

#include <array>
#include <vector>

#include "app/tool_state.h"
#include "drafting/menus/submenu_fixture.h"
#include "dxf/FormDXF_Out.h"
#include "dxf/dxf_fixture.h"
#include "dxf/segment_list.h"
#include "output/out_line.h"
#include "platform/simulate.h"

namespace dxf_test {

using Segment = std::array<float, 4>;

class Writers_Test : public Submenu_Test {
protected:
    void SetUp() override {
        Submenu_Test::SetUp();
        Layer_Count = 1;
        Line_Count[0] = Line_Count[1] = Line_Count[2] = 0;
        Lattice_Build();
        Dash_Step1 = Dash_Step2 = 2000;
        Gather_Count = 0;
        Dxf_Count = 0;
        dxf::Segments_Full = false;
        Hover(1.5f);
        Click_Row(f->PicMenu2, 14);
        w = &FormDXF_Out();
        platform::Simulate::Activate(*w);
    }

    // The lines of layer 1 copied as they stand into the ordered copy, all gathered.
    static void As_Ordered_Copy() {
        for (int i = 1; i <= Line_Count[1]; ++i) Copy_Line(1, i, 0, i);
        Line_Count[0] = Line_Count[1];
        Gather_Count = Line_Count[1];
    }

    static std::vector<Segment> Segments() {
        std::vector<Segment> out;
        for (int s = 1; s <= Dxf_Count; ++s) out.push_back({Dxf_X1[s], Dxf_Y1[s], Dxf_X2[s], Dxf_Y2[s]});
        return out;
    }

    std::string Out() const { return Path("out.dxf").string(); }

    class FormDXF_Out* w = nullptr;
};

}  // namespace dxf_test
