// Group codes of fabric class 01: the code given to pasted, separated and generated pieces
// and to the parts of an imported DXF file.
#pragma once

#include <string>

// Draws five distinct digits (New_Unique_Id) and appends "01": Group_Id is seven characters,
// Group_Value its numeric value (exact in single precision).
// Reads the clock; writes Id_Digits, Group_Id, Group_Value.
void New_Id_Prefixed();

// Draws five distinct digits (New_Unique_Id) and appends `fabric_class`: Group_Value is the
// numeric value of the new Group_Id.
// Reads the clock; writes Id_Digits, Group_Id, Group_Value.
void New_Id_Of_Class(const std::string& fabric_class);

// The fabric class a part's group value carries: the last two characters of its short decimal
// text (the whole text when shorter, "1.234567E+08" gives "08"); a class above 15 is "09".
std::string Fabric_Class_Of(float group);
