#pragma once
// What the end-to-end tests of packed setups share: commands through the platform's command
// interpreter, and packing a setup folder with the build's orvanta-pack.
#include <string>

// A Windows path as the platform's command interpreter takes it: on Linux the host path behind
// drive Z: (the temporary folders lie there), in UTF-8 as the host names files.
std::string CommandPathOf(const std::string& windowsPath);

// Runs `command` through the platform's command interpreter; its exit code.
int RunCommand(const std::string& command);

// Packs the setup folder `folder` into the executable `executable` with orvanta-pack, behind the
// build's own executable, with --force, so that a script with deliberate mistakes packs all the
// same.
// False, with the packer's output added to the test's failures, when it fails.
bool PackSetup(const std::string& folder, const std::string& executable);

// The file name of the build's Orvanta executable ("orvanta" or "orvanta.exe").
std::string ExecutableName();
