// Group codes of fabric class 01: the code given to pasted, separated and generated pieces
// and to the parts of an imported DXF file.
#pragma once

// Draws five distinct digits (New_Unique_Id) and appends "01": Group_Id is seven characters,
// Group_Value its numeric value (exact in single precision).
// Reads the clock; writes Id_Digits, Group_Id, Group_Value.
void New_Id_Prefixed();
