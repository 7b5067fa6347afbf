// The link reader of the outcome dump, on links the platform writes: our own writer natively, the
// shell's link object under Wine. What it reads back is what the dump compares between them.
#include "tests/outcome/link_fields.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "system/platform/files.h"
#include "system/shell_link.h"
#include "tests/support/temp_folder.h"

namespace {

TEST(LinkFields, ReadsBackWhatThePlatformWrote) {
  TempFolder temp;
  TShellLink link;
  link.LinkFile = temp.PathOf("App.lnk");
  link.Target = temp.Write("app.exe", "MZ");
  link.Description = "An app for G\xC3\xA9rard \xE2\x80\x9C\xE4\xB8\xAD\xE2\x80\x9D";
  link.Arguments = "-quiet \"two words\"";
  link.WorkingDirectory = temp.Folder();
  link.IconFile = link.Target;
  link.IconIndex = 3;
  link.HotKey = 0x0641;  // Shift+A
  ASSERT_TRUE(platform::SaveShellLink(link, 7));
  std::string bytes;
  ASSERT_TRUE(platform::ReadFileContents(link.LinkFile, bytes));

  LinkFields fields;
  ASSERT_TRUE(ReadLinkFields(bytes, fields));
  EXPECT_EQ(fields.Description, link.Description);
  EXPECT_EQ(fields.Target, link.Target);
  EXPECT_EQ(fields.Arguments, link.Arguments);
  EXPECT_EQ(fields.WorkingDirectory, link.WorkingDirectory);
  EXPECT_EQ(fields.IconFile, link.IconFile);
  EXPECT_EQ(fields.IconIndex, 3);
  EXPECT_EQ(fields.ShowCommand, 7u);
  EXPECT_EQ(fields.HotKey, 0x0641);
  // The item-ID list names the target too: My Computer, the drive, a folder for each name on the
  // way, the file last. Windows' link object reads links that lack it, but cannot give their
  // target's item IDs.
  EXPECT_EQ(fields.IdListPath, link.Target);
  const size_t folders = std::count(link.Target.begin(), link.Target.end(), '\\') - 1;
  EXPECT_EQ(fields.IdListKinds, "cv" + std::string(folders, 'd') + "f");
}

TEST(LinkFields, RefusesBytesThatAreNoLinkOrEndEarly) {
  TempFolder temp;
  TShellLink link;
  link.LinkFile = temp.PathOf("App.lnk");
  link.Target = temp.Write("app.exe", "MZ");
  link.Description = "An app";
  ASSERT_TRUE(platform::SaveShellLink(link, 0));
  std::string bytes;
  ASSERT_TRUE(platform::ReadFileContents(link.LinkFile, bytes));
  LinkFields fields;
  EXPECT_FALSE(ReadLinkFields("MZ", fields));
  EXPECT_FALSE(ReadLinkFields(bytes.substr(0, 80), fields)) << "the header's target cut short";
  EXPECT_FALSE(ReadLinkFields(std::string(76, '\0'), fields)) << "no header size";
}

}  // namespace
