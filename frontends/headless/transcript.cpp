#include "frontends/headless/transcript.h"

namespace {

// Appends `field` to `out` escaped as the transcript writes fields. The bytes between two escapes
// go in as one piece: most fields need no escape at all.
void AppendEscaped(std::string& out, std::string_view field) {
  static const char kHex[] = "0123456789ABCDEF";
  size_t plainFrom = 0;
  for (size_t i = 0; i < field.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(field[i]);
    if (c >= 32 && c != 127 && c != '%') continue;
    out.append(field, plainFrom, i - plainFrom);
    out.push_back('%');
    out.push_back(kHex[c >> 4]);
    out.push_back(kHex[c & 15]);
    plainFrom = i + 1;
  }
  out.append(field, plainFrom, std::string_view::npos);
}

}  // namespace

std::string EscapeTranscriptField(const std::string& field) {
  std::string out;
  out.reserve(field.size());
  AppendEscaped(out, field);
  return out;
}

std::string DecodeTranscriptField(const std::string& field) {
  auto hex = [](char c) {
    return c >= '0' && c <= '9' ? c - '0' : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
  };
  std::string out;
  for (size_t i = 0; i < field.size(); ++i) {
    if (field[i] == '%' && i + 2 < field.size() && hex(field[i + 1]) >= 0 && hex(field[i + 2]) >= 0) {
      out.push_back(static_cast<char>(hex(field[i + 1]) * 16 + hex(field[i + 2])));
      i += 2;
    } else {
      out.push_back(field[i]);
    }
  }
  return out;
}

std::string TranscriptLine(std::string_view event, std::initializer_list<std::string_view> fields) {
  std::string line;
  WriteTranscriptLine(line, event, fields);
  return line;
}

void WriteTranscriptLine(std::string& line, std::string_view event,
                         std::initializer_list<std::string_view> fields) {
  // Made in one piece, each field escaped where it stands: a line is written for every line a run
  // carries out. Room for a tab before each field and the line end; escapes are rare.
  size_t size = event.size() + fields.size() + 1;
  for (std::string_view field : fields) size += field.size();
  line.clear();
  line.reserve(size);
  line.append(event);
  for (std::string_view field : fields) {
    line += '\t';
    AppendEscaped(line, field);
  }
  line += '\n';
}
