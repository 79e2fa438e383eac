// The program's printer: one document at a time drawn in twips from the corner of the
// printable area, with a pen (DrawWidth, DrawStyle), a text position (CurrentX, CurrentY), a
// font size, pictures at their own size, and pages that start at their first drawing.
//
//     platform::Printer& p = platform::The_Printer();
//     p.DrawWidth(5);
//     p.Line(1000, 1000, 5000, 1000, platform::vbBlack);   // twips
//     p.NewPage();                                        // the next drawing starts a sheet
//     p.EndDoc();
//
// A test program (DRIMOSA_PRINTER_LOG set in its environment) has every operation kept in a
// drawing log; the program itself keeps none. The device behind it is the
// chosen system printer, or, with the environment variable DRIMOSA_PRINT_PDF=<file>, a PDF
// writer named "PDF" (the only printer then, without margins, the page size taken from
// DRIMOSA_PRINT_PDF_PAGE as "WxH" in millimetres, 210x297 when unset). Without a device
// (offscreen tests) only the log is kept.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/picture.h"

namespace platform {

// One printer operation as the log keeps it.
struct Printer_Record {
    enum Kind { Line, Text, Picture, New_Page, End_Doc, Kill_Doc };
    Kind kind = Line;
    std::array<float, 4> coords{};   // Line: x1, y1, x2, y2; Text: x, y; Picture: x, y, w, h (pixels)
    long color = 0;              // 0x00BBGGRR
    int draw_width = 1;
    int draw_style = 0;
    float font_size = 0;
    std::string text;            // Text: the text printed
    int page = 0;                // sheet number in the document, from 1
    bool operator==(const Printer_Record&) const = default;
};

class Printer {
public:
    Printer();
    ~Printer();
    Printer(const Printer&) = delete;
    Printer& operator=(const Printer&) = delete;

    // The device: the printer chosen by name. False when no installed printer has that name.
    bool Choose(std::string_view device_name);
    std::string DeviceName() const;

    int DrawWidth() const { return draw_width_; }
    // Printer pixels of a nominal 1/600 inch; at least 1.
    void DrawWidth(int value);
    int DrawStyle() const { return draw_style_; }
    // 0 solid, 2 dotted; a dotted style draws dotted only at width 1, as the picture boxes do.
    void DrawStyle(int value);
    float CurrentX() const { return current_x_; }
    void CurrentX(float value) { current_x_ = value; }
    float CurrentY() const { return current_y_; }
    void CurrentY(float value) { current_y_ = value; }
    float FontSize() const { return font_size_; }
    void FontSize(float value) { font_size_ = value; }

    // A line (x1, y1)-(x2, y2) in twips, colour 0x00BBGGRR.
    void Line(float x1, float y1, float x2, float y2, long color);
    // The text with its top at CurrentY, from CurrentX; CurrentY moves one line down.
    void Print(std::string_view text);
    // The picture at its own size (15 twips a pixel), top left at (x, y) twips.
    void PaintPicture(const platform::Picture& picture, float x, float y);
    // Ends the sheet: the next drawing starts a new one. A sheet with no drawing is no sheet.
    void NewPage();
    // Ends the document and sends it to the device. Throws std::runtime_error when the device
    // could not finish it; a PDF file is written beside its name first and takes it only when
    // written whole, so an existing file stays whole on a failure.
    void EndDoc();
    // Discards the document.
    void KillDoc();

    // The operations of the document under way or of the last one (a new document starts it
    // afresh), or since the last Clear_Log; empty unless DRIMOSA_PRINTER_LOG was set when the
    // printer was made.
    const std::vector<Printer_Record>& Log() const { return log_; }
    void Clear_Log() { log_.clear(); }
    // Sheets of the document under way (or of the last one ended).
    int Pages() const { return pages_; }

    // Tests: the next drawing operation fails as a device error would (throws
    // std::runtime_error) after `operations` more operations succeed; -1 never.
    void Fail_After(int operations) { fail_after_ = operations; }

    struct Device;

private:
    void Begin_Drawing();
    void Check_Failure();
    void Note(Printer_Record record);
    void End_Document();
    std::string device_name_;
    int draw_width_ = 1;
    int draw_style_ = 0;
    float current_x_ = 0, current_y_ = 0;
    float font_size_ = 9;
    bool page_pending_ = false;   // NewPage called: the next drawing starts a sheet
    bool in_document_ = false;
    int pages_ = 0;
    int fail_after_ = -1;
    bool keep_log_ = false;
    std::vector<Printer_Record> log_;
    std::unique_ptr<Device> device_;
};

// The program's printer (reset with the shared state: no document, default device).
Printer& The_Printer();

// Opens the document-defaults dialog of the system printer `device_name` (paper, orientation,
// quality for the documents to come), modal; a name that is no system printer opens nothing.
void Printer_Document_Defaults(std::string_view device_name);
// Tests: the document-defaults dialog is answered by `handler` (given the printer's name)
// until the shared state is reset.
void Script_Document_Defaults(std::function<void(std::string_view)> handler);

// The PDF file that stands for the printer (DRIMOSA_PRINT_PDF, a relative name taken from the
// folder the program was started in) as a whole path, empty when none.
std::string Print_Pdf_File();
// Removes the part file a print killed mid-job left beside that PDF file (it never became a
// readable PDF); the start of the program calls it.
void Print_Leftover_Remove();

}  // namespace platform
