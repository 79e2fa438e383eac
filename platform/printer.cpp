#include "platform/printer.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QMap>
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPen>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <utility>

#include "core/basic/shared_state.h"
#include "platform/printers.h"
#include "platform/qt_internal.h"

namespace platform {

namespace {

constexpr double Twips_Per_Inch = 1440;
constexpr double Pen_Pixels_Per_Inch = 600;   // the nominal printer pixel of DrawWidth
constexpr double Twips_Per_Picture_Pixel = 15;
constexpr double Default_Pdf_Width_Mm = 210, Default_Pdf_Height_Mm = 297;

// The page size of the PDF writer from DRIMOSA_PRINT_PDF_PAGE ("WxH" in millimetres).
QSizeF Pdf_Page_Mm() {
    const char* text = std::getenv("DRIMOSA_PRINT_PDF_PAGE");
    if (text != nullptr) {
        const QStringList parts = QString::fromUtf8(text).split(QLatin1Char('x'), Qt::SkipEmptyParts);
        if (parts.size() == 2) {
            bool ok_w = false, ok_h = false;
            const double w = parts[0].trimmed().toDouble(&ok_w), h = parts[1].trimmed().toDouble(&ok_h);
            if (ok_w && ok_h && w > 0 && h > 0) return {w, h};
        }
    }
    return {Default_Pdf_Width_Mm, Default_Pdf_Height_Mm};
}

std::unique_ptr<Printer> the_printer;
std::function<void(std::string_view)> document_defaults_script;
// The page layout each system printer's document-defaults dialog left for this run.
QMap<QString, QPageLayout> document_defaults;

void Reset_Printer() {
    the_printer.reset();
    document_defaults_script = nullptr;
    document_defaults.clear();
}
const basic::Shared_State_Reset printer_reset{&Reset_Printer};

}  // namespace

// The device a document is drawn on: a QPrinter and the painter of the document under way.
struct Printer::Device {
    QPrinter printer{QPrinter::HighResolution};
    QPainter painter;
    double resolution = 1200;   // device pixels per inch
    // The PDF file being written: the document goes into a file beside it that takes its name
    // only once it was written whole, so that a failed print leaves an existing file whole.
    std::filesystem::path pdf, pdf_part;

    double Px(double twips) const { return twips * resolution / Twips_Per_Inch; }
};

namespace {
void Discard_Part(const Printer::Device& device) {
    std::error_code ignored;
    if (!device.pdf_part.empty()) std::filesystem::remove(device.pdf_part, ignored);
}

// The file a document for the PDF file `pdf` is written into until it is whole.
std::filesystem::path Part_File_Of(const std::string& pdf) { return std::filesystem::path(pdf + ".printing"); }

// Whether a PDF file was written to its end: its last bytes hold the end-of-file mark.
bool Pdf_Whole(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) return false;
    const std::streamoff size = in.tellg();
    const std::streamoff tail = std::min<std::streamoff>(size, 32);
    std::string last(static_cast<std::size_t>(tail), '\0');
    in.seekg(size - tail);
    in.read(last.data(), tail);
    return in && last.find("%%EOF") != std::string::npos;
}
}  // namespace

std::string Print_Pdf_File() {
    const char* file = std::getenv("DRIMOSA_PRINT_PDF");
    if (file == nullptr || *file == '\0') return {};
    // A relative name is taken from the folder the program was started in (it never changes
    // its working folder), and told as the whole path.
    std::error_code error;
    const std::filesystem::path whole = std::filesystem::absolute(file, error);
    return error ? std::string(file) : whole.lexically_normal().string();
}

void Print_Leftover_Remove() {
    const std::string pdf = Print_Pdf_File();
    if (pdf.empty()) return;
    std::error_code ignored;
    std::filesystem::remove(Part_File_Of(pdf), ignored);
}

// Test programs ask for the drawing log through DRIMOSA_PRINTER_LOG; the program keeps none.
Printer::Printer() : keep_log_(std::getenv("DRIMOSA_PRINTER_LOG") != nullptr) {}

void Printer::Note(Printer_Record record) {
    if (keep_log_) log_.push_back(std::move(record));
}

Printer::~Printer() {
    if (device_ && device_->painter.isActive()) {
        device_->printer.abort();
        device_->painter.end();
    }
}

bool Printer::Choose(std::string_view device_name) {
    const std::optional<Printer_Names> names = Installed_Printers();
    if (!names) return false;
    if (std::find(names->installed.begin(), names->installed.end(), device_name) == names->installed.end() &&
        names->default_name != device_name)
        return false;
    device_name_ = std::string(device_name);
    return true;
}

std::string Printer::DeviceName() const {
    if (!device_name_.empty()) return device_name_;
    const std::optional<Printer_Names> names = Installed_Printers();
    return names ? names->default_name : std::string();
}

void Printer::DrawWidth(int value) { draw_width_ = std::max(value, 1); }

void Printer::DrawStyle(int value) { draw_style_ = value; }

void Printer::Check_Failure() {
    if (fail_after_ < 0) return;
    if (fail_after_ == 0) {
        fail_after_ = -1;
        throw std::runtime_error("the printer failed");
    }
    --fail_after_;
}

// The first drawing of a document opens it on the device; the first drawing after NewPage
// starts the next sheet.
void Printer::Begin_Drawing() {
    Check_Failure();
    if (!in_document_) {
        // The log holds the document under way.
        log_.clear();
        in_document_ = true;
        page_pending_ = false;
        pages_ = 1;
        qt::Ensure_App();
        const std::string pdf = Print_Pdf_File();
        const bool offscreen = QGuiApplication::platformName() == QStringLiteral("offscreen");
        if (!pdf.empty() || !offscreen) {
            device_ = std::make_unique<Device>();
            QPrinter& p = device_->printer;
            if (!pdf.empty()) {
                device_->pdf = std::filesystem::path(pdf);
                device_->pdf_part = Part_File_Of(pdf);
                p.setOutputFormat(QPrinter::PdfFormat);
                p.setOutputFileName(qt::Q(device_->pdf_part.string()));
                p.setFullPage(true);
                p.setPageSize(QPageSize(Pdf_Page_Mm(), QPageSize::Millimeter));
                p.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
            } else {
                p.setPrinterName(qt::Q(DeviceName()));
                const auto kept = document_defaults.find(p.printerName());
                if (kept != document_defaults.end()) p.setPageLayout(*kept);
            }
            p.setDocName(QStringLiteral("Drimosa"));
            if (!device_->painter.begin(&p)) {
                Discard_Part(*device_);
                device_.reset();
                in_document_ = false;
                throw std::runtime_error("the printer cannot start a document");
            }
            device_->resolution = p.resolution();
        }
        return;
    }
    if (page_pending_) {
        page_pending_ = false;
        ++pages_;
        if (device_ && !device_->printer.newPage()) throw std::runtime_error("the printer cannot start a page");
    }
}

void Printer::Line(float x1, float y1, float x2, float y2, long color) {
    Begin_Drawing();
    Note({Printer_Record::Line, {x1, y1, x2, y2}, color, draw_width_, draw_style_, font_size_, {}, pages_});
    if (!device_) return;
    const double width = draw_width_ * device_->resolution / Pen_Pixels_Per_Inch;
    QPen pen(qt::To_QColor(color));
    pen.setWidthF(width);
    pen.setCapStyle(Qt::RoundCap);
    if (draw_style_ == 2 && draw_width_ == 1) pen.setStyle(Qt::DotLine);
    device_->painter.setPen(pen);
    device_->painter.drawLine(QPointF(device_->Px(x1), device_->Px(y1)), QPointF(device_->Px(x2), device_->Px(y2)));
}

void Printer::Print(std::string_view text) {
    Begin_Drawing();
    Note({Printer_Record::Text, {current_x_, current_y_}, 0, draw_width_, draw_style_, font_size_,
                    std::string(text), pages_});
    // One line is the font size and a fifth (points are 20 twips).
    float line_twips = font_size_ * 20 * 1.2f;
    if (device_) {
        QFont font = device_->painter.font();
        font.setPointSizeF(font_size_ > 0 ? font_size_ : 9);
        device_->painter.setFont(font);
        device_->painter.setPen(QPen(Qt::black));
        const QFontMetricsF metrics(font, &device_->printer);
        device_->painter.drawText(QPointF(device_->Px(current_x_), device_->Px(current_y_) + metrics.ascent()),
                                  qt::Q(text));
        line_twips = static_cast<float>(metrics.height() * Twips_Per_Inch / device_->resolution);
    }
    current_x_ = 0;
    current_y_ += line_twips;
}

void Printer::PaintPicture(const platform::Picture& picture, float x, float y) {
    Begin_Drawing();
    Note({Printer_Record::Picture, {x, y, static_cast<float>(picture.Width_Pixels()),
                                              static_cast<float>(picture.Height_Pixels())},
                    0, draw_width_, draw_style_, font_size_, {}, pages_});
    if (!device_ || picture.Empty()) return;
    const QRectF target(device_->Px(x), device_->Px(y), device_->Px(picture.Width_Pixels() * Twips_Per_Picture_Pixel),
                        device_->Px(picture.Height_Pixels() * Twips_Per_Picture_Pixel));
    device_->painter.drawImage(target, picture.data()->image);
}

void Printer::NewPage() {
    if (!in_document_) return;   // nothing drawn yet: the first drawing starts the first sheet
    Note({Printer_Record::New_Page, {}, 0, draw_width_, draw_style_, font_size_, {}, pages_});
    page_pending_ = true;
}

// Nothing of a finished document stays held: the device goes, and so does the log's memory
// unless a test reads the log.
void Printer::End_Document() {
    device_.reset();
    in_document_ = false;
    page_pending_ = false;
    if (!keep_log_) std::vector<Printer_Record>().swap(log_);
}

void Printer::EndDoc() {
    Note({Printer_Record::End_Doc, {}, 0, draw_width_, draw_style_, font_size_, {}, pages_});
    bool whole = !device_ || !device_->painter.isActive() || device_->painter.end();
    if (device_ && !device_->pdf_part.empty()) {
        std::error_code error;
        whole = whole && Pdf_Whole(device_->pdf_part);
        if (whole) std::filesystem::rename(device_->pdf_part, device_->pdf, error);
        if (!whole || error) Discard_Part(*device_);
        whole = whole && !error;
    }
    End_Document();
    if (!whole) throw std::runtime_error("the printer cannot finish the document");
}

void Printer::KillDoc() {
    Note({Printer_Record::Kill_Doc, {}, 0, draw_width_, draw_style_, font_size_, {}, pages_});
    if (device_ && device_->painter.isActive()) {
        device_->printer.abort();
        device_->painter.end();
    }
    if (device_) Discard_Part(*device_);
    End_Document();
}

Printer& The_Printer() {
    if (!the_printer) the_printer = std::make_unique<Printer>();
    return *the_printer;
}

void Printer_Document_Defaults(std::string_view device_name) {
    if (document_defaults_script) {
        document_defaults_script(device_name);
        return;
    }
    qt::Ensure_App();
    if (QGuiApplication::platformName() == QStringLiteral("offscreen")) return;
    const QString name = qt::Q(device_name);
    if (!QPrinterInfo::availablePrinterNames().contains(name)) return;
    QPrinter printer(QPrinterInfo::printerInfo(name), QPrinter::HighResolution);
    QPageSetupDialog dialog(&printer);
    int result;
    {
        qt::Nested_Loop nested;
        result = dialog.exec();
    }
    if (result == QDialog::Accepted) document_defaults.insert(name, printer.pageLayout());
}

void Script_Document_Defaults(std::function<void(std::string_view)> handler) {
    document_defaults_script = std::move(handler);
}

}  // namespace platform
