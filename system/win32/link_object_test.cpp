// Windows' own link object reading the links our posix writer makes, as Windows would read a
// link made on Linux: every field, and the target's item-ID list, which the shell uses to show
// and resolve the link. Runs under Wine only; the writer itself is portable code.
#include <windows.h>
#include <objbase.h>
#include <shlobj.h>

#include <gtest/gtest.h>

#include <string>

#include "system/platform/files.h"
#include "system/posix/lnk_format.h"
#include "system/win32/wide_text.h"
#include "tests/support/temp_folder.h"

namespace {

// Calls `read` with the link object loaded from `file`; false when it cannot be loaded.
template <typename Read>
bool WithLoadedLink(const std::string& file, Read read) {
  const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  bool loaded = false;
  IShellLinkW* link = nullptr;
  if (SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                 reinterpret_cast<void**>(&link)))) {
    IPersistFile* persist = nullptr;
    if (SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&persist)))) {
      loaded = SUCCEEDED(persist->Load(Wide(file).c_str(), STGM_READ));
      if (loaded) read(*link);
      persist->Release();
    }
    link->Release();
  }
  if (SUCCEEDED(com)) CoUninitialize();
  return loaded;
}

TEST(LinkObject, ReadsTheLinksOurPosixWriterMakes) {
  TempFolder temp;
  ASSERT_TRUE(platform::CreateFolder(temp.PathOf("Tools")));
  TShellLink link;
  link.Target = temp.Write("app.exe", "MZ");
  link.Description = "An app for G\xC3\xA9rard \xE2\x80\x9C\xE4\xB8\xAD\xE2\x80\x9D";
  link.Arguments = "-quiet \"two words\"";
  link.WorkingDirectory = temp.PathOf("Tools");
  link.IconFile = link.Target;
  link.IconIndex = 3;
  link.HotKey = 0x0641;
  for (const bool folderTarget : {false, true}) {
    SCOPED_TRACE(folderTarget ? "a folder as the target" : "a file as the target");
    if (folderTarget) link.Target = temp.PathOf("Tools");
    const std::string file = temp.PathOf("ours.lnk");
    ASSERT_TRUE(platform::WriteFileContents(file, ShellLinkFileBytes(link, 7, folderTarget)));
    const bool loaded = WithLoadedLink(file, [&](IShellLinkW& object) {
      wchar_t text[MAX_PATH] = L"";
      const auto said = [&text] { return Utf8(text); };
      EXPECT_EQ(object.GetPath(text, MAX_PATH, nullptr, SLGP_RAWPATH), S_OK);
      EXPECT_EQ(said(), link.Target);
      LPITEMIDLIST items = nullptr;
      ASSERT_EQ(object.GetIDList(&items), S_OK) << "the link names no item IDs";
      wchar_t named[MAX_PATH] = L"";
      EXPECT_TRUE(SHGetPathFromIDListW(items, named));
      EXPECT_EQ(Utf8(named), link.Target);
      CoTaskMemFree(items);
      EXPECT_EQ(object.GetDescription(text, MAX_PATH), S_OK);
      EXPECT_EQ(said(), link.Description);
      EXPECT_EQ(object.GetArguments(text, MAX_PATH), S_OK);
      EXPECT_EQ(said(), link.Arguments);
      EXPECT_EQ(object.GetWorkingDirectory(text, MAX_PATH), S_OK);
      EXPECT_EQ(said(), link.WorkingDirectory);
      int icon = 0;
      EXPECT_EQ(object.GetIconLocation(text, MAX_PATH, &icon), S_OK);
      EXPECT_EQ(said(), link.IconFile);
      EXPECT_EQ(icon, 3);
      // (The show command is left out: Wine's link object answers 1 whatever a file holds, its
      // own files too. The field readers check it in the header.)
      WORD hotKey = 0;
      EXPECT_EQ(object.GetHotkey(&hotKey), S_OK);
      EXPECT_EQ(hotKey, 0x0641);
    });
    EXPECT_TRUE(loaded);
  }
}

}  // namespace
