// The AC1018 opening written into the file a writer holds open.
#include "dxf/FormDXF_Out.h"
#include "dxf/ac1018_opening.h"

void FormDXF_Out::CS5のヘッダー() {
    if (Open_Writer == nullptr) return;
    for (const dxf::Template_Pair& pair : dxf::AC1018_Opening()) Open_Writer->Pair(pair.code, pair.value);
}
