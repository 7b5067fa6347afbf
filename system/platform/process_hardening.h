#pragma once
// What the process entry asks of the system before anything else happens. Never throws.

namespace platform {

// From now on every library the process loads, including those the system's own libraries load
// on its behalf, comes from the system's folder only: never from the executable's folder, where an
// installer downloaded beside other files could find a library planted there. Called first, before
// anything else can load a library. A system too old to restrict the search is left as it is.
void LoadLibrariesFromSystemFolderOnly();

// From now on a write past the largest file the system lets this process make fails as a write
// does on a full disk, instead of ending the process: the run reports it and goes on.
void ReportOversizeWritesAsFailures();

}  // namespace platform
