#pragma once
#include <string>

// The PDF of a report: its HTML form laid out on A4 pages by Qt's rich-text
// engine. The one Qt-linked piece of the reports, built only with Qt.
namespace dornavo::report {

// Writes `html` (a report rendered as HTML) as a PDF file titled `title` at
// `path`, replacing it. Runs within the program's QGuiApplication, or, in a
// program without one (the command line), within a QGuiApplication of the
// offscreen platform made for the time of the writing. Returns an empty
// string on success, else why the file could not be written.
std::string WriteReportPdf(const std::string& html, const std::string& title, const std::string& path);

} // namespace dornavo::report
