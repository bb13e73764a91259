#pragma once
#include <cstddef>

// The PDF writer as a module that a program without Qt loads when it is
// asked for a PDF (the command line), so that its other calls start without
// loading Qt. Its one entry point takes and gives C types only: the module
// and the program may each hold their own C++ runtime.
namespace dornavo::report {

// The module's file name, installed in <prefix>/lib/dornavo.
inline constexpr const char* kReportPdfModule = "dornavo-report-pdf.so";
inline constexpr const char* kReportPdfModuleFolder = "lib/dornavo";

// WriteReportPdf (report/ReportPdf.h) of UTF-8 strings: 0 when the file is
// written, else 1 with why in `error` (UTF-8, cut to errorSize - 1 bytes and
// ended by a NUL).
using WriteReportPdfEntry = int (*)(const char* html, const char* title, const char* path, char* error,
                                    std::size_t errorSize);
inline constexpr const char* kWriteReportPdfEntry = "dornavo_write_report_pdf";

} // namespace dornavo::report
