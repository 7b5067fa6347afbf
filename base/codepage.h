#pragma once
// Text inside the engine is UTF-8. Windows-1252 is the encoding of the files whose format is
// older than that (the setup script, the uninstall log, INI files without a byte order mark);
// UTF-16 is what Windows' wide functions and the shell link format take.
#include <string>
#include <string_view>

std::string Utf8FromAnsi(const std::string& ansi);
// Characters that Windows-1252 cannot hold, and bytes that are no valid UTF-8, become "?".
std::string AnsiFromUtf8(const std::string& utf8);
// Whether every character of the UTF-8 text has a Windows-1252 byte, so that AnsiFromUtf8 loses
// nothing.
bool FitsAnsi(const std::string& utf8);

// UTF-16 for the UTF-8 text; a byte that is no valid UTF-8 becomes U+FFFD, and a character
// beyond U+FFFF a surrogate pair.
std::u16string Utf16FromUtf8(std::string_view utf8);
// UTF-8 for the UTF-16 text; a surrogate without its partner becomes U+FFFD.
std::string Utf8FromUtf16(const std::u16string& utf16);

// The UTF-8 byte order mark.
extern const char kUtf8Mark[4];
bool StartsWithUtf8Mark(const std::string& bytes);

// The text of a file whose format is Windows-1252 text, in UTF-8: a file that starts with the
// UTF-8 byte order mark is UTF-8 already and loses only the mark; any other is Windows-1252.
std::string TextOfFile(const std::string& bytes);
