#pragma once
// Our INI engine: the rules of the Windows profile functions, over the bytes of a file. Names and
// values are UTF-8 on this side; the file holds them in UTF-8 when it starts with the UTF-8 byte
// order mark, else in Windows-1252.
#include <string>

// Finds the value of the first `key` inside the first section named `section`, comparing names
// without regard to A-Z case after removing blanks around them. Lines end at a line feed, a
// carriage return or the pair; blanks (and Ctrl+Z) around a line, around a name and before a
// value do not count. A header is a line starting with "[" and its name runs to the last "]",
// without the blanks inside the brackets. Later sections of the same name are never
// searched. A key line without "=" has no value. Returns false when there is no value; `value`
// then stays untouched.
bool FindProfileValue(const std::string& iniText, const std::string& section,
                      const std::string& key, std::string& value);

// What the profile reader hands back for a found value: one pair of matching surrounding quotes
// (" or ') removed, then at most 1023 characters.
std::string ProfileResult(const std::string& value);

// What the profile reader answers for `key` in `section`: the found value as ProfileResult gives
// it, else `fallback` without its trailing blanks and cut to 1023 characters.
std::string ProfileStringFromText(const std::string& iniText, const std::string& section,
                                  const std::string& key, const std::string& fallback);

// The text with `key` in `section` set to `value`, changing nothing else, byte for byte. The line
// that FindProfileValue reads is the one rewritten: the text after its "=" (blanks kept) becomes
// `value`. A new key goes right after the last key line of the first section of that name
// (comment lines starting with ";" at the section's end stay with what follows them), or after
// its header when it has none; a missing section is appended at the end. New lines end like the
// text's first line (CRLF when it has none). In a text without the UTF-8 byte order mark a
// character that Windows-1252 cannot hold is written as "?". Names are taken without surrounding
// blanks; an empty section name gives false and no text.
bool WithProfileValue(const std::string& iniText, const std::string& section,
                      const std::string& key, const std::string& value, std::string& result);
