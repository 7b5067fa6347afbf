#pragma once
// The rules of the file itself: line ends, code page, byte order mark and Ctrl+Z.
#include "check/diagnostics.h"
#include "check/script_file.h"

// False when the line ends keep the section reader from seeing the file's lines at all: every
// other finding would only repeat that one.
bool CheckFileRules(const ScriptFile& file, Diagnostics& out);
