#pragma once
// Values in INI files. Each call opens the file afresh; nothing is cached between calls. A file
// name without a folder means a file in the Windows folder. Nothing here throws.
#include <string>

#include "system/platform/system_error.h"
#include "system/value_kind.h"

// Sets `key` in `section`: vkInteger writes the integer's decimal text, vkString the text. A
// missing file or section is created. A write that cannot be done (a read-only file, a missing
// folder, a value that is no integer for vkInteger) simply does not happen. So does one whose
// section, key or value holds a line break, or whose key holds "=" or starts with "[": such a
// line would not read back as written, and could plant other keys and sections in the file.
// Done when the value is written.
Outcome WriteIniValue(const std::string& file, const std::string& section, const std::string& key,
                      const Variant& value, ValueKind kind);

// The value of `key` in `section`. vkString gives its text (at most 1023 characters), or
// `fallback` as text when the key is missing. vkInteger reads the text as a number: more than
// two characters starting with "0x" or "0X" are hexadecimal, anything else goes through the
// text-to-integer conversion; a missing key or a text that is no number gives `fallback` as an
// integer, or `fallback` unchanged when even that is no number.
Variant ReadIniValue(const std::string& file, const std::string& section, const std::string& key,
                     const Variant& fallback, ValueKind kind);
