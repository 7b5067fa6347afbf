#pragma once
// The encodings a profile (INI) file can have on disk, as Windows' profile functions tell them
// apart: UTF-16 little-endian after its byte order mark, or bytes that our INI engine reads itself
// (UTF-8 after the UTF-8 mark, else Windows-1252). The engine works on bytes, so a UTF-16 file is
// handed to it as UTF-8 text with the UTF-8 mark, and written back as UTF-16 with its mark.
#include <string>

enum class ProfileEncoding { EngineBytes, Utf16LittleEndian };

ProfileEncoding ProfileEncodingOf(const std::string& fileBytes);
// The file's text as the INI engine takes it.
std::string ProfileTextOfFile(const std::string& fileBytes, ProfileEncoding encoding);
// The engine's text as the file holds it in `encoding`.
std::string ProfileFileOfText(const std::string& text, ProfileEncoding encoding);
