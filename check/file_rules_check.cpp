#include "check/file_rules_check.h"

#include "base/codepage.h"
#include "script/section_reader.h"

namespace {

// The length of the UTF-8 sequence of two or more bytes that starts at `at`, or 0.
size_t Utf8SequenceAt(const std::string& text, size_t at) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  const size_t length = lead >= 0xC2 && lead <= 0xDF   ? 2
                        : lead >= 0xE0 && lead <= 0xEF ? 3
                        : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                       : 0;
  if (length == 0 || at + length > text.size()) return 0;
  for (size_t i = at + 1; i < at + length; ++i)
    if ((byte(i) & 0xC0) != 0x80) return 0;
  return length;
}

// The word round `at`: the text between the nearest commas, blanks, "=" or line ends.
std::string WordAround(const std::string& text, size_t at) {
  const char* stops = " ,=\t\r\n";
  size_t begin = text.find_last_of(stops, at);
  begin = begin == std::string::npos ? 0 : begin + 1;
  const size_t end = text.find_first_of(stops, at);
  return text.substr(begin, (end == std::string::npos ? text.size() : end) - begin);
}

void CheckLineEnds(const ScriptFile& file, Diagnostics& out, bool& readable) {
  const std::string& text = file.Text();
  size_t crlf = 0, lf = 0, cr = 0;
  std::vector<size_t> lfAlone, crAlone;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
      ++crlf;
      ++i;
    } else if (text[i] == '\n') {
      ++lf;
      lfAlone.push_back(i);
    } else if (text[i] == '\r') {
      ++cr;
      crAlone.push_back(i);
    }
  }
  if (crlf == 0 && cr == 0 && lf > 0) {
    out.Error(1,
              "the lines end with LF alone (a Linux editor's default): the section reader ends "
              "a line only at CR, so every section reads as one long line and none of its "
              "commands runs; save the file with CR LF (Windows) line ends");
    readable = false;
    return;
  }
  if (crlf == 0 && lf == 0 && cr > 0) {
    out.Error(1,
              "the lines end with CR alone: the [general] reader ends a line only at LF; save "
              "the file with CR LF (Windows) line ends");
    return;
  }
  for (size_t at : lfAlone)
    out.Error(file.LineAt(at),
              "this line ends with LF alone, not CR LF: the section reader "
              "reads it and the next line as one line");
  for (size_t at : crAlone)
    out.Warning(file.LineAt(at),
                "this line ends with CR alone, not CR LF: the [general] reader "
                "and most editors do not end a line there");
}

// A file with the UTF-8 byte order mark is read as UTF-8 and may hold any character. One without
// it is Windows-1252, where UTF-8 bytes show as two or three other characters each.
void CheckCodePage(const ScriptFile& file, Diagnostics& out) {
  if (file.Utf8Marked()) return;
  const std::string bytes = AnsiFromUtf8(file.Text());  // the file's bytes again, exactly
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (!Utf8SequenceAt(bytes, i)) continue;
    const std::string word = WordAround(bytes, i);
    const size_t at = Utf8FromAnsi(bytes.substr(0, i)).size();
    out.Warning(file.LineAt(at), "UTF-8 text: '" + word + "' shows as '" + Utf8FromAnsi(word) +
                                     "', since Orvanta reads a script without a byte order mark "
                                     "in Windows-1252; save the file in Windows-1252 (ANSI), or "
                                     "in UTF-8 with a byte order mark");
    return;  // once: the whole file was saved so
  }
}

void CheckEndOfFile(const ScriptFile& file, Diagnostics& out) {
  const std::string& text = file.Text();
  const size_t eof = text.find('\x1a');
  if (eof == std::string::npos) return;
  if (text.find_first_not_of("\x1a\r\n \t", eof) == std::string::npos) return;
  out.Warning(file.LineAt(eof),
              "a Ctrl+Z (byte 26) ends the file for the section reader: "
              "nothing after it is read");
}

}  // namespace

bool CheckFileRules(const ScriptFile& file, Diagnostics& out) {
  bool readable = true;
  CheckLineEnds(file, out, readable);
  CheckCodePage(file, out);
  CheckEndOfFile(file, out);
  return readable;
}
