#pragma once
// Registering and unregistering COM server files with the system's registration tool
// (Regsvr32.exe in the system folder, run silently). Both wait for the tool to end, so the file
// may be deleted right after an unregistration. Without the tool nothing is run.
#include <string>

void RegisterServer(const std::string& path);
void UnregisterServer(const std::string& path);
