#include "frontends/headless/transcript.h"

std::string EscapeTranscriptField(const std::string& field) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(field.size());
  for (unsigned char c : field) {
    if (c < 32 || c == 127 || c == '%') {
      out.push_back('%');
      out.push_back(kHex[c >> 4]);
      out.push_back(kHex[c & 15]);
    } else {
      out.push_back(static_cast<char>(c));
    }
  }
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

std::string TranscriptLine(const std::string& event, std::initializer_list<std::string> fields) {
  // Grown in place: a line is written for every line a run carries out.
  std::string line = event;
  for (const std::string& field : fields) {
    line += '\t';
    line += EscapeTranscriptField(field);
  }
  line += '\n';
  return line;
}
