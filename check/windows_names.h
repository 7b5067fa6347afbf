#pragma once
// The names Windows refuses for files and folders.
#include <string>

// Why Windows refuses a path (its drive, its folders or its file), or empty text when it takes
// it. Parts that stand for a variable (ScriptUnderCheck::HasVariable) are not judged: their
// value is not known.
std::string RefusedName(const std::string& path);
