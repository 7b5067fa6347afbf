// A shell folder whose name the machine's code page cannot spell, as a Western Windows has for a
// user whose name is Chinese: the engine must name it and put a shortcut in it. Runs only in a
// Wine prefix of its own (ORVANTA_OWN_WINE_PREFIX), as it moves the user's desktop.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "system/file_operations.h"
#include "system/platform/files.h"
#include "system/platform/machine_folders.h"
#include "system/shell_link.h"
#include "system/win32/wide_text.h"

namespace {

const wchar_t kUserShellFolders[] =
    L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\User Shell Folders";

// Points the user's desktop at `folder` for as long as it lives.
class MovedDesktop {
 public:
  explicit MovedDesktop(const std::string& folder) {
    RegCreateKeyExW(HKEY_CURRENT_USER, kUserShellFolders, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                    &key_, nullptr);
    DWORD size = sizeof before_;
    had_ = RegQueryValueExW(key_, L"Desktop", nullptr, nullptr,
                            reinterpret_cast<BYTE*>(before_), &size) == ERROR_SUCCESS;
    const WideText wide = Wide(folder);
    RegSetValueExW(key_, L"Desktop", 0, REG_EXPAND_SZ, reinterpret_cast<const BYTE*>(wide.c_str()),
                   static_cast<DWORD>((wide.size() + 1) * sizeof(wchar_t)));
  }
  ~MovedDesktop() {
    if (had_)
      RegSetValueExW(key_, L"Desktop", 0, REG_EXPAND_SZ, reinterpret_cast<const BYTE*>(before_),
                     static_cast<DWORD>((wcslen(before_) + 1) * sizeof(wchar_t)));
    else
      RegDeleteValueW(key_, L"Desktop");
    RegCloseKey(key_);
  }

 private:
  HKEY key_ = nullptr;
  bool had_ = false;
  wchar_t before_[MAX_PATH] = L"";
};

TEST(ShellFolderNames, ADesktopNamedInChineseReceivesItsShortcut) {
  if (!std::getenv("ORVANTA_OWN_WINE_PREFIX")) GTEST_SKIP() << "moves the desktop: own prefix only";
  EXPECT_EQ(GetACP(), 1252u);
  const std::string desktop = "C:\\users\\Public\\\xE7\x8E\x8B\xE5\xB0\x8F\xE6\x98\x8E Desktop";
  ASSERT_TRUE(CreateFolderPath(desktop));
  const MovedDesktop moved(desktop);
  EXPECT_EQ(platform::ShellFolderPath(platform::ShellFolder::Desktop), desktop);
  TShellLink link;
  link.LinkFile = desktop + "\\Caf\xC3\xA9 \xE8\xA3\xBD\xE5\x93\x81.lnk";
  link.Target = platform::SystemFolder() + "\\notepad.exe";
  link.Description = "\xE8\xAE\xB0\xE4\xBA\x8B\xE6\x9C\xAC";
  EXPECT_TRUE(CreateShellLink(link));
  EXPECT_TRUE(platform::FileExists(link.LinkFile));
  platform::RemoveFile(link.LinkFile);
  platform::RemoveEmptyFolder(desktop);
}

}  // namespace
