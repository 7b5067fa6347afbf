/*
 * Converts line ends byte by byte; no multibyte UTF-8 sequence contains a CR, so characters stay
 * whole.
 */
#include "frontends/fltk/display_text.h"

std::string DisplayText(const std::string& text) {
  std::string lines;
  lines.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r') {
      lines += text[i];
      continue;
    }
    lines += '\n';
    if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
  }
  return lines;
}
