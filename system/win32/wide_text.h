#pragma once
// The engine's UTF-8 text as the wide (W) Windows functions take it, UTF-16, and back. Every call
// into Windows goes through these, so that a name means the same characters whatever the
// machine's ANSI code page. Windows' wchar_t is a UTF-16 unit, as char16_t is: the text is held as
// the one and handed over as the other, so the program carries one string type for it.
#include <cwchar>
#include <string>

#include "base/codepage.h"

class WideText {
 public:
  explicit WideText(const std::string& utf8) : units_(Utf16FromUtf8(utf8)) {}
  const wchar_t* c_str() const { return reinterpret_cast<const wchar_t*>(units_.c_str()); }
  // Writable, for the functions that take a buffer they may change.
  wchar_t* data() { return reinterpret_cast<wchar_t*>(&units_[0]); }
  size_t size() const { return units_.size(); }

 private:
  std::u16string units_;
};

inline WideText Wide(const std::string& utf8) { return WideText(utf8); }

inline std::string Utf8(const wchar_t* text, size_t length) {
  const char16_t* units = reinterpret_cast<const char16_t*>(text);
  return Utf8FromUtf16(std::u16string(units, units + length));
}

// The zero-terminated text.
inline std::string Utf8(const wchar_t* text) { return Utf8(text, std::wcslen(text)); }
