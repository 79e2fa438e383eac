// The polyline step a writer hands over in the middle of its ENTITIES section: one work path as
// a POLYLINE in model units as they stand.
#include <algorithm>

#include "core/model/registers.h"
#include "dxf/FormDXF_Out.h"

void FormDXF_Out::DXF_Out_折れ線() {
    const int path = Idx_Line;
    if (Open_Writer == nullptr || path < 0 || path >= Path_Poly_Count) return;
    const int n = std::clamp<int>(Ctrl_Count, 0, Poly_Capacity);
    Open_Writer->Polyline(n, [path](int k) { return Path_X[path][k]; }, [path](int k) { return Path_Y[path][k]; });
    Idx_Point = static_cast<std::int16_t>(n + 1);
}
