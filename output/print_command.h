// The tiled print job: one sheet for every page of the page grid that is not skipped, with its
// frame, registration marks, page label and logos, and the drawing printed through each page's
// window at full scale.
#pragma once

#include <string_view>

namespace platform {
class CheckBox;
class PictureBox;
}

// Prints every page of the grid (Click_Step pages) but the skipped ones on the program's
// printer, then drops the grid: each page framed by a dotted line when `dotted_frame` is
// ticked, with registration marks when `marks` is ticked (and the grid has more than one page),
// and the picture of `logo` at each placed logo. A printer failure discards the document and
// says so. Reads the page grid, Tile_Sel, Mark1, the two boxes, `logo`, Logo_*, the print
// options; writes Cmd_Name ("分割印刷"), Draw_Target ("プリンター"), Print_Page_No,
// Delta_X/Y, Geo_X1..Y2, Box_X1..Y2, Click_Step, Tile_Cols, Tile_Rows, Tile_Sel_Count (0).
// True when the document was printed to its end.
bool Print_Command(platform::CheckBox& dotted_frame, platform::CheckBox& marks, platform::PictureBox& logo);

// Every road that prints a document says here, once it is printed whole, where it went when the
// printer is a PDF file (DRIMOSA_PRINT_PDF): the line above the canvas reads
// "PDFファイル「<whole path>」に印刷しました。" after the print's name `heading`. False, the
// line left as it is, when the printer is no PDF file.
bool Printed_Where_Say(std::string_view heading);

// Prints every line of layer 1 through the page window Geo_X1..Geo_Y2, with the page label
// "< n >" when the grid has more than one page. Reads Print_Page_No, Print_Quality,
// Print_Colour, Print_Seam_Colour, Doc_Print, the tables; writes Cur_Layer, Cur_Line,
// Ref_Line, Draw_Colour, Pen_Width, the curve and glyph buffers, Seg_Pts.
void Print_Page();

// Printer pen width := Pen_Width.
void Printer_Draw_Width();

// Prints the arrowhead wings of the current line from Arrow_Pts (kinds 1 to 3) through the
// page window.
void Print_Line_Ends();

// Tells the user that the printer could not print the document (named by its device name).
void Printer_Failure_Message();
