#pragma once
// Loading a library that is not among the system's known DLLs (which Windows always takes from
// its own folder), without letting a file of that name beside the executable stand in for it.
#include <windows.h>

namespace platform {

// The library `name` (for example L"version.dll") loaded by its full path in the system folder;
// null when it cannot be loaded. The library stays loaded for the rest of the process.
HMODULE LoadSystemLibrary(const wchar_t* name);

// The routine `name` of `library` as a pointer of the routine's own type; null when the library
// or the routine is missing.
template <typename Routine>
Routine SystemRoutine(HMODULE library, const char* name) {
  if (!library) return nullptr;
  // Through the generic function pointer type, which converts to any other without a warning.
  return reinterpret_cast<Routine>(reinterpret_cast<void (*)()>(GetProcAddress(library, name)));
}

}  // namespace platform
