#pragma once
// The fuzzing entry points. Each takes any bytes, drives one surface of the
// program with them and checks what it must never do; a failed check throws
// a Finding. The libFuzzer programs (LibFuzzerMain.cpp) turn a Finding into
// a crash that keeps the input; the regression test of the suite feeds the
// files of fuzz/corpus/<name>/ and fuzz/regression/<name>/ to the same entry
// points and reports each Finding as a failure.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace dornavo::fuzz {

// A failed check: what was seen, for the report.
struct Finding {
    std::string what;
};

[[noreturn]] void Report(const std::string& what);

using Entry = void (*)(const std::uint8_t* data, std::size_t size);

struct Target {
    const char* name; // also the folder of its corpora and the program fuzz_<name>
    Entry run;
};

// The number, integer and digits parses of the fields and of the command
// line, against an independent reading of the same texts: the input is the
// text.
void FuzzTextConversions(const std::uint8_t* data, std::size_t size);

// A whole dornavo-calc command line, run in-process: one argument per line of
// the input.
void FuzzCalcCommand(const std::uint8_t* data, std::size_t size);

// A page driven through the in-memory view as a user drives it: fields typed
// from a dictionary of hostile numbers or from raw bytes, radio buttons,
// check boxes and lists chosen, groups calculated. Checks every outcome.
void FuzzPageFields(const std::uint8_t* data, std::size_t size);

// The help documents' MHTML reader: the input is the document.
void FuzzMhtml(const std::uint8_t* data, std::size_t size);

// The calculation layer's options written as text: a scenario's range, a
// variation of a group's input (run when small), a solve request.
void FuzzScenarioOptions(const std::uint8_t* data, std::size_t size);

// Every target, by name.
const std::vector<Target>& Targets();

// Whether a text shows an infinite or not-a-number value: a word "inf",
// "infinity" or "nan" in any case ("-inf", "nan(0x1)", "1.#INF" too), but not
// a word that merely begins so ("inférieure", "nano").
bool ShowsNonFinite(const std::string& text);

// A text for a report, in double quotes: printable ASCII as it is, other
// bytes as \xNN, cut after `limit` bytes.
std::string Printable(std::string_view text, std::size_t limit = 80);

} // namespace dornavo::fuzz
