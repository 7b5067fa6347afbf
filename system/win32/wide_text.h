#pragma once
// The engine's UTF-8 text as the wide (W) Windows functions take it, UTF-16 in wchar_t, and back.
// Every call into Windows goes through these, so that a name means the same characters whatever
// the machine's ANSI code page.
#include <string>

#include "base/codepage.h"

inline std::wstring Wide(const std::string& utf8) {
  const std::u16string units = Utf16FromUtf8(utf8);
  return std::wstring(units.begin(), units.end());
}

inline std::string Utf8(const wchar_t* text, size_t length) {
  return Utf8FromUtf16(std::u16string(text, text + length));
}

inline std::string Utf8(const std::wstring& text) { return Utf8(text.data(), text.size()); }
