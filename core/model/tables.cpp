// Storage of the drawing tables; everything starts empty.
#include "core/model/tables.h"

#include <cstring>

#include "core/basic/shared_state.h"

std::int16_t Line_Count[Layer_Capacity];
std::int16_t Line_Npts[Layer_Capacity][Line_Capacity + 1];
float Line_X[Layer_Capacity][Line_Capacity + 1][Point_Capacity + 1];
float Line_Y[Layer_Capacity][Line_Capacity + 1][Point_Capacity + 1];
std::int16_t Line_Attr[Layer_Capacity][Line_Capacity + 1][7];
float Line_Group[Layer_Capacity][Line_Capacity + 1];
std::string Line_Name[Layer_Capacity][Line_Capacity + 1];

std::int16_t Item_Count[Layer_Capacity];
std::int16_t Item_Npts[Layer_Capacity][Item_Capacity + 1];
float Item_X[Layer_Capacity][Item_Capacity + 1][Point_Capacity + 1];
float Item_Y[Layer_Capacity][Item_Capacity + 1][Point_Capacity + 1];
std::int16_t Item_Attr[Layer_Capacity][Item_Capacity + 1][4];
std::int16_t Item_Curve_Npts[Layer_Capacity][Item_Capacity + 1];
float Item_Curve_X[Layer_Capacity][Item_Capacity + 1][Item_Curve_Capacity + 1];
float Item_Curve_Y[Layer_Capacity][Item_Capacity + 1][Item_Curve_Capacity + 1];

std::int16_t Layer_Count = 1;

std::string File_Header[Header_Capacity + 1];
std::string Cur_File;
std::string Prod_No;
std::string Lib_Folder;
std::int16_t Lib_Slot;
std::int16_t Modified;
std::int16_t Autosave_Count;
std::string History_Reason;
std::int16_t File_Tail = -1;

namespace {
void Reset_Tables() {
    std::memset(Line_Count, 0, sizeof Line_Count);
    std::memset(Line_Npts, 0, sizeof Line_Npts);
    std::memset(Line_X, 0, sizeof Line_X);
    std::memset(Line_Y, 0, sizeof Line_Y);
    std::memset(Line_Attr, 0, sizeof Line_Attr);
    std::memset(Line_Group, 0, sizeof Line_Group);
    for (auto& layer : Line_Name)
        for (auto& name : layer) name.clear();
    std::memset(Item_Count, 0, sizeof Item_Count);
    std::memset(Item_Npts, 0, sizeof Item_Npts);
    std::memset(Item_X, 0, sizeof Item_X);
    std::memset(Item_Y, 0, sizeof Item_Y);
    std::memset(Item_Attr, 0, sizeof Item_Attr);
    std::memset(Item_Curve_Npts, 0, sizeof Item_Curve_Npts);
    std::memset(Item_Curve_X, 0, sizeof Item_Curve_X);
    std::memset(Item_Curve_Y, 0, sizeof Item_Curve_Y);
    Layer_Count = 1;
    for (auto& entry : File_Header) entry.clear();
    Cur_File.clear();
    Prod_No.clear();
    Lib_Folder.clear();
    Lib_Slot = 0;
    Modified = 0;
    Autosave_Count = 0;
    History_Reason.clear();
    File_Tail = -1;
}
const basic::Shared_State_Reset tables_reset{&Reset_Tables};
}  // namespace
