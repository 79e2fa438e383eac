#include "dxf/segment_list.h"

#include "core/basic/basic.h"
#include "core/model/registers.h"
#include "output/out_line.h"

namespace dxf {

bool Segments_Full = false;

namespace {

// Millimetres through the seven-digit number text, as the lists keep them.
float Seven_Digits(long double value) {
    return static_cast<float>(basic::Val(basic::Str(static_cast<float>(value))));
}
float Mm_X(float x) { return Seven_Digits(static_cast<long double>(x) / 1000); }
float Mm_Y(float y) { return Seven_Digits(1 - static_cast<long double>(y) / 1000 + 850); }

}  // namespace

void Append_Plot_Segments() {
    for (int i = 1; i < Plot_Count && i < Poly_Capacity; ++i) {
        if (Dxf_Count >= Segment_Capacity) {
            Segments_Full = true;
            return;
        }
        ++Dxf_Count;
        const std::size_t entries = static_cast<std::size_t>(Dxf_Count) + 1;
        for (auto* list : {&Dxf_X1, &Dxf_Y1, &Dxf_X2, &Dxf_Y2})
            if (list->size() < entries) list->resize(entries);
        Dxf_X1[Dxf_Count] = Mm_X(Plot_X[i]);
        Dxf_Y1[Dxf_Count] = Mm_Y(Plot_Y[i]);
        Dxf_X2[Dxf_Count] = Mm_X(Plot_X[i + 1]);
        Dxf_Y2[Dxf_Count] = Mm_Y(Plot_Y[i + 1]);
    }
}

}  // namespace dxf
