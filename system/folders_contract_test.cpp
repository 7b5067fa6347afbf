// The user's shell folders, on both backends: full paths without a trailing backslash, of
// folders that exist, where Windows lays them out in a user's profile. Windows paths are compared
// without regard to case, as Windows compares them: Wine names the startup folder "StartUp".
#include <gtest/gtest.h>

#include <string>

#include "base/text.h"
#include "system/platform/files.h"
#include "system/platform/machine_folders.h"

namespace {

using platform::ShellFolder;

TEST(ShellFolderPath, NamesTheUsersFoldersWhereWindowsLaysThemOut) {
  const std::string desktop = platform::ShellFolderPath(ShellFolder::Desktop);
  ASSERT_GT(desktop.size(), 3u);
  ASSERT_EQ(desktop.substr(1, 2), ":\\") << desktop;
  const std::string profile = desktop.substr(0, desktop.rfind('\\'));
  const std::string roaming = profile + "\\AppData\\Roaming\\Microsoft\\Windows";
  const struct {
    ShellFolder folder;
    std::string path;
  } cases[] = {
      {ShellFolder::Desktop, profile + "\\Desktop"},
      {ShellFolder::StartMenu, roaming + "\\Start Menu"},
      {ShellFolder::Programs, roaming + "\\Start Menu\\Programs"},
      {ShellFolder::Startup, roaming + "\\Start Menu\\Programs\\Startup"},
      {ShellFolder::SendTo, roaming + "\\SendTo"},
      {ShellFolder::Profile, profile},
      {ShellFolder::Documents, profile + "\\Documents"},
      {ShellFolder::AppData, profile + "\\AppData\\Roaming"},
  };
  for (const auto& c : cases) {
    const std::string path = platform::ShellFolderPath(c.folder);
    EXPECT_TRUE(EqualsIgnoreCase(path, c.path)) << path << "\n expected " << c.path;
    EXPECT_TRUE(platform::DirectoryExists(c.path)) << c.path;
  }
}

}  // namespace
