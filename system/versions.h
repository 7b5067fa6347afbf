#pragma once
// Version texts of files and their comparison, for the copy rule that replaces only older files.
#include <cstdint>
#include <string>

// Comparison codes.
constexpr uint8_t kVersionsEqual = 0;
constexpr uint8_t kFirstVersionOlder = 1;
// The first version is newer, or the two cannot be compared.
constexpr uint8_t kFirstVersionNewerOrUnknown = 2;

// The string `name` (such as "FileVersion") of the file's version resource, taken from the
// string table of the resource's first translation; empty when there is none. A packed file of the
// setup is taken out of the payload to be read.
std::string ReadVersionString(const std::string& path, const std::string& name);

// Compares dotted version texts part by part as numbers, the shorter one padded with ".0" parts:
// 1.2 equals 1.2.0, 1.2 is older than 1.10. Either text empty, or a part that is no number (an
// empty part, letters, commas), gives kFirstVersionNewerOrUnknown.
uint8_t CompareVersions(const std::string& first, const std::string& second);

// CompareVersions of the two files' "FileVersion" strings; a file without one gives
// kFirstVersionNewerOrUnknown.
uint8_t CompareFileVersions(const std::string& first, const std::string& second);
