#pragma once
// The folders that belong to the system or to the user rather than to any product: whatever a
// script or a log asks, no tree removal may take them.
#include <string>

// The form two Windows paths share exactly when they name the same place as far as the text
// tells: "/" read as "\", "." and ".." folded away, A-Z lower-cased, no trailing "\". A path that
// climbs above its root with ".." stays at the root.
std::string PathKey(const std::string& path);

// True when `path` is one of the machine's known folders or holds one: a drive root or network
// share, the Windows and system folders, Program Files, the user's profile and every shell folder
// the engine knows (desktop, start menu, programs, startup, send-to, documents, application data).
bool HoldsKnownFolder(const std::string& path);
