// The folders no tree removal may take, on both backends: each the system names, whatever the
// spelling of the path, and every folder above one; a product's folder beside them is no such
// folder.
#include "system/known_folders.h"

#include <gtest/gtest.h>

#include <string>

#include "system/platform/machine_folders.h"
#include "system/registry.h"
#include "tests/support/temp_folder.h"

namespace {

using platform::ShellFolder;

// Reads the value that the code under test reads for Program Files, so the cases follow the
// machine instead of a fixed path.
std::string ProgramFiles() {
  return std::get<std::string>(ReadRegistryValue(
      "HKLM\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion", "ProgramFilesDir", "", vkString));
}

TEST(HoldsKnownFolder, RefusesTheSystemsAndTheUsersFoldersAndWhatHoldsThem) {
  const std::string windows = platform::WindowsFolder();
  const std::string profile = platform::ShellFolderPath(ShellFolder::Profile);
  const std::string desktop = platform::ShellFolderPath(ShellFolder::Desktop);
  const std::string programs = ProgramFiles();
  // With an empty path the cases built from it, such as the one ending in "\Demo App\", would name
  // other places than intended.
  ASSERT_FALSE(programs.empty());
  TempFolder temp;
  // The true cases vary the spelling as well as the folder: system32 followed by ".." folds back
  // to the Windows folder. The false ones cover near misses: Program Files with an "x" added
  // shares its text but is another folder, and "Demo\..\Demo App" folds to a folder inside
  // Windows, which holds no known folder itself.
  const struct {
    std::string path;
    bool known;
  } cases[] = {
      {"C:\\", true},
      {"c:", true},
      {"\\\\server\\share\\", true},
      {windows, true},
      {windows + "\\", true},
      {platform::SystemFolder(), true},
      {windows + "\\system32\\..\\", true},
      {programs, true},
      {programs + "\\", true},
      {profile, true},
      {profile.substr(0, profile.rfind('\\')), true},  // C:\users holds every profile
      {desktop, true},
      {desktop + "\\.", true},
      {platform::ShellFolderPath(ShellFolder::Documents), true},
      {platform::ShellFolderPath(ShellFolder::AppData), true},
      {platform::ShellFolderPath(ShellFolder::StartMenu), true},
      {platform::ShellFolderPath(ShellFolder::Programs), true},
      {platform::ShellFolderPath(ShellFolder::Startup), true},
      {platform::ShellFolderPath(ShellFolder::SendTo), true},
      {programs + "\\Demo App\\", false},
      {programs + "x", false},
      {windows + "\\Demo\\..\\Demo App", false},
      {desktop + "\\Demo App", false},
      {profile + "\\Demo App\\", false},
      {temp.Folder(), false},
  };
  for (const auto& c : cases) EXPECT_EQ(HoldsKnownFolder(c.path), c.known) << c.path;
}

TEST(PathKey, FoldsWhatNamesTheSamePlace) {
  // In the third case System32 is dropped by the ".." after it, leaving windows and temp. In the
  // fourth nothing is left after the drive, so the key is "c:" without a backslash. The last has
  // no root and gains none.
  const struct {
    const char* path;
    const char* key;
  } cases[] = {
      {"C:\\Program Files\\App\\", "c:\\program files\\app"},
      {"c:/PROGRAM FILES/./App", "c:\\program files\\app"},
      {"C:\\Windows\\System32\\..\\Temp\\", "c:\\windows\\temp"},
      {"C:\\..\\..\\", "c:"},
      {"\\\\Server\\Share\\x", "\\\\server\\share\\x"},
      {"App\\Sub", "app\\sub"},
  };
  for (const auto& c : cases) EXPECT_EQ(PathKey(c.path), c.key) << c.path;
}

}  // namespace
