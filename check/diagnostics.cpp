/*
 * Collects findings in the order they are made, drops exact repeats with the help of a set, and
 * hands them out sorted by line or as printable text.
 */
#include "check/diagnostics.h"

#include <algorithm>

void Diagnostics::Add(int line, Severity level, std::string text) {
  // The set takes its own copy of the text, which leaves the original free to be moved into
  // found_.
  if (!seen_.emplace(line, level, text).second) return;
  found_.push_back({line, level, std::move(text)});
}

std::vector<Diagnostic> Diagnostics::Sorted() const {
  std::vector<Diagnostic> sorted = found_;
  // The comparison looks at the line alone, so only a stable sort keeps the order within a line.
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const Diagnostic& a, const Diagnostic& b) { return a.Line < b.Line; });
  return sorted;
}

bool Diagnostics::HasErrors() const {
  return std::any_of(found_.begin(), found_.end(),
                     [](const Diagnostic& d) { return d.Level == Severity::Error; });
}

std::string FormatDiagnostic(const std::string& file, const Diagnostic& diagnostic) {
  const char* level = diagnostic.Level == Severity::Error     ? "error"
                      : diagnostic.Level == Severity::Warning ? "warning"
                                                              : "note";
  return file + ":" + std::to_string(diagnostic.Line) + ": " + level + ": " + diagnostic.Text;
}
