// Shell links, run natively against our writer and under Wine against the shell's link object.
// The fields inside the file are compared with lnkinfo on our side (posix/lnk_format_test.cpp);
// here both backends must agree on when a link file comes to exist.
#include "system/shell_link.h"

#include <gtest/gtest.h>

#include <string>

#include "system/platform/files.h"
#include "tests/support/temp_folder.h"

namespace {

TEST(ShellLink, IsWrittenWhereItsFolderExists) {
  TempFolder temp;
  TShellLink link;
  link.Target = temp.Write("app.exe", "MZ");
  link.LinkFile = temp.PathOf("App.lnk");
  CreateShellLink(link);
  std::string first, second;
  ASSERT_TRUE(platform::ReadFileContents(link.LinkFile, first));

  // An existing link is replaced.
  link.Description = "second";
  CreateShellLink(link);
  ASSERT_TRUE(platform::ReadFileContents(link.LinkFile, second));
  EXPECT_GT(second.size(), first.size());

  link.LinkFile = temp.PathOf("missing\\App.lnk");
  CreateShellLink(link);
  EXPECT_FALSE(platform::FileExists(link.LinkFile));
  EXPECT_FALSE(platform::DirectoryExists(temp.PathOf("missing")));
}

TEST(ShellLink, PathTooLongForTheSaveCallWritesNothing) {
  TempFolder temp;
  TShellLink link;
  link.Target = temp.Write("app.exe", "MZ");
  std::string name = std::string(259 - temp.Folder().size() - 4, 'n') + ".lnk";
  link.LinkFile = temp.PathOf(name);
  ASSERT_EQ(link.LinkFile.size(), 259u);
  CreateShellLink(link);
  EXPECT_TRUE(platform::FileExists(link.LinkFile)) << "259 characters still fit";

  link.LinkFile = temp.PathOf("x" + name);
  CreateShellLink(link);
  EXPECT_FALSE(platform::FileExists(link.LinkFile));
  EXPECT_FALSE(platform::FileExists(temp.PathOf("x" + name.substr(0, name.size() - 1))));
}

}  // namespace
