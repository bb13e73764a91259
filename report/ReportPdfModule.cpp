// The module of the PDF writer: report/ReportPdfModule.h.
#include "report/ReportPdfModule.h"

#include <algorithm>
#include <cstring>
#include <exception>
#include <string>
#include <type_traits>

#include "report/ReportPdf.h"

// Only C types cross this boundary, and each std::exception is caught here, so none reaches a
// program holding another C++ runtime; returns 0 when written, 1 otherwise.
extern "C" __attribute__((visibility("default"))) int dornavo_write_report_pdf(const char* html, const char* title,
                                                                              const char* path, char* error,
                                                                              std::size_t errorSize)
{
    std::string failure;
    try {
        failure = dornavo::report::WriteReportPdf(html, title, path);
    } catch (const std::exception& exception) {
        failure = exception.what();
        // An empty reason would read as success at the check below, so an exception without a
        // message gets a fixed one.
        if (failure.empty()) {
            failure = "the PDF writer failed";
        }
    }
    if (failure.empty()) {
        return 0;
    }
    // With no buffer the caller still gets 1, only without the reason.
    if (error != nullptr && errorSize > 0) {
        // One byte is kept for the NUL: with errorSize 8 and a 20-byte reason, 7 bytes are copied
        // and error[7] ends the string.
        const std::size_t length = std::min(failure.size(), errorSize - 1);
        std::memcpy(error, failure.data(), length);
        error[length] = '\0';
    }
    return 1;
}

// The entry point's type is the header's.
static_assert(std::is_same_v<decltype(&dornavo_write_report_pdf), dornavo::report::WriteReportPdfEntry>);
