#include "frontends/fltk/display_text.h"

#include "base/codepage.h"

std::string DisplayText(const std::string& ansi) {
  std::string lines;
  lines.reserve(ansi.size());
  for (size_t i = 0; i < ansi.size(); ++i) {
    if (ansi[i] != '\r') {
      lines += ansi[i];
      continue;
    }
    lines += '\n';
    if (i + 1 < ansi.size() && ansi[i + 1] == '\n') ++i;
  }
  return Utf8FromAnsi(lines);
}

std::string ModelText(const std::string& utf8) { return AnsiFromUtf8(utf8); }
