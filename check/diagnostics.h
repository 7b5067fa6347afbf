#pragma once
// What the checker finds, line by line, and how it is printed: compiler-style, so that editors
// and build logs take the file and line from it.
#include <set>
#include <string>
#include <tuple>
#include <vector>

enum class Severity {
  Error,    // the script does not do what it says: a run fails, stops, or leaves work undone
  Warning,  // the script runs, but likely not as its author meant
  Note,     // how the checker took something it cannot know
};

struct Diagnostic {
  int Line;  // from 1
  Severity Level;
  std::string Text;
};

class Diagnostics {
 public:
  void Error(int line, std::string text) { Add(line, Severity::Error, std::move(text)); }
  void Warning(int line, std::string text) { Add(line, Severity::Warning, std::move(text)); }
  void Note(int line, std::string text) { Add(line, Severity::Note, std::move(text)); }
  // A finding already made at the same line with the same words is made once: a line that two
  // sections share (one runs into the other, or two components name it) is checked twice.
  void Add(int line, Severity level, std::string text);

  // Everything found, by line; what one line got keeps the order it was found in.
  std::vector<Diagnostic> Sorted() const;
  bool HasErrors() const;

 private:
  std::vector<Diagnostic> found_;
  std::set<std::tuple<int, Severity, std::string>> seen_;
};

// "file:line: error: text", "...: warning: ...", "...: note: ...".
std::string FormatDiagnostic(const std::string& file, const Diagnostic& diagnostic);
