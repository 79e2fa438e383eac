#include "dxf/segment_list.h"

#include <algorithm>

#include "core/model/registers.h"
#include "output/out_line.h"

namespace dxf {

bool Segments_Full = false;

void Append_Plot_Segments() {
    // The output's own append fills the lists; a segment it had to drop marks them full.
    const int wanted = std::max(0, std::min(static_cast<int>(Plot_Count), Poly_Capacity) - 1);
    const int before = Dxf_Count;
    DXF_Append_Segments();
    if (Dxf_Count - before < wanted) Segments_Full = true;
}

}  // namespace dxf
