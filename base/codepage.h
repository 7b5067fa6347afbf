#pragma once
// Windows-1252 text inside the engine, UTF-8 at the host's boundary (file names, window texts).
#include <string>

std::string Utf8FromAnsi(const std::string& ansi);
// Characters that Windows-1252 cannot hold, and bytes that are no valid UTF-8, become "?".
std::string AnsiFromUtf8(const std::string& utf8);

// UTF-16 for the text, as Windows' MultiByteToWideChar gives it for Windows-1252.
std::u16string Utf16FromAnsi(const std::string& ansi);
