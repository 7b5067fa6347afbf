// An installer is started from a downloads folder full of other files, so a library planted beside
// it must never be loaded in its place. A copy of the executable runs in a folder holding, under
// each name it could look for, a library that leaves a marker file when it is loaded; the run
// reaches the version reader and the shell's link object, the parts that load most.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "system/platform/files.h"
#include "tests/support/temp_folder.h"
#include "version_fixtures.h"

namespace {

// The libraries a run may load that are not known DLLs of Windows (those always come from the
// system folder): the one the executable loads itself, the common controls that its manifest takes
// from the system's side-by-side store, and those that Windows or Wine load on its behalf.
// (shcore.dll, which shlwapi imports, is a known DLL of Windows but not of Wine, which looks for it
// beside the executable, before the executable's first instruction, when shell32 is loaded.)
const char* const kPlantedNames[] = {
    "version.dll",  "comctl32.dll",  "uxtheme.dll", "dwmapi.dll",  "propsys.dll",
    "userenv.dll",  "profapi.dll",   "cryptbase.dll", "sspicli.dll", "ntmarta.dll",
    "apphelp.dll",  "linkinfo.dll",  "windows.storage.dll", "ucrtbase.dll"};

void CopyInto(TempFolder& folder, const std::string& from, const std::string& name) {
  std::string contents;
  ASSERT_TRUE(platform::ReadFileContents(from, contents)) << from;
  folder.Write(name, contents);
}

TEST(PlantedLibraries, NoneBesideTheExecutableIsLoaded) {
  TempFolder setup;
  CopyInto(setup, ORVANTA_EXECUTABLE, "orvanta.exe");
  for (const char* name : kPlantedNames) CopyInto(setup, ORVANTA_PLANTED_LIBRARY, name);
  CopyInto(setup, std::string(ORVANTA_VERSION_FIXTURES) + "ansi64.dll", "carrier.dll");
  // The second copy compares the two files' versions.
  setup.Write("setup.dat",
              "[general]\r\nversion=1\r\nname=Planted\r\ndefinstdir=" + setup.Folder() +
                  "App\\\r\n\r\n[install]\r\n0,1,0,0,Files,f,f\r\n\r\n[f]\r\n"
                  "copyfile,$setupdir$carrier.dll,$instdir$carrier.dll\r\n"
                  "copyfile,$setupdir$carrier.dll,$instdir$carrier.dll,1\r\n"
                  "link,$instdir$Carrier.lnk,Carrier,$instdir$carrier.dll,,,,0,1,\r\n");
  // Started from its own folder, as a double click starts it: the current folder is one that an
  // unrestricted search looks in too.
  const std::string command = "cd /d \"" + setup.Folder() + "\" && set ORVANTA_UI=headless&& " +
                              "orvanta.exe -install setup.dat >run.out";
  EXPECT_EQ(std::system(command.c_str()), 0);
  std::string transcript;
  platform::ReadFileContents(setup.PathOf("run.out"), transcript);
  EXPECT_NE(transcript.find("exit\t0"), std::string::npos) << transcript;
  EXPECT_TRUE(platform::FileExists(setup.PathOf("App\\Carrier.lnk"))) << transcript;
  for (const char* name : kPlantedNames)
    EXPECT_FALSE(platform::FileExists(setup.PathOf(std::string(name) + ".loaded"))) << name;
}

}  // namespace
