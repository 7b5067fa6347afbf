#pragma once
// The names of packed files are outside input: a crafted payload may name anything. A safe name
// can only ever mean a file inside the folder it is unpacked into, on Windows and on posix alike.
#include <string>

namespace payload {

// True for a relative name of one or more parts joined by "\", where no part is empty, "." or
// "..", none holds a control character or one of  < > : " / | ? *  (so no drive and no stream),
// none ends in a dot or a space (Windows drops them, so two names could meet), and none is a
// device name (CON, NUL, COM1, ... with or without an extension). At most 1024 characters.
bool IsSafeEntryName(const std::string& name);

// The form in which names are compared: "/" taken as "\", letters A to Z as a to z.
std::string EntryKey(std::string name);

}  // namespace payload
