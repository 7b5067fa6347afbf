// The write side of our INI engine. Windows keeps every line it does not change exactly as it was
// (Wine rewrites the whole file in its own layout, which is why these byte-for-byte checks run
// against our engine only).
#include <dirent.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>

#include "system/file_operations.h"
#include "system/in_progress_name.h"
#include "system/platform/files.h"
#include "system/posix/host_path.h"
#include "system/ini_text.h"
#include "tests/support/temp_folder.h"

namespace {

// One edit: the text before it, the section, key and value to set, and the whole text expected
// afterwards, byte for byte.
struct EditCase {
  const char* name;
  std::string before;
  const char* section;
  const char* key;
  // A std::string, because one case holds a NUL in the middle that a plain C string would end at.
  std::string value;
  std::string after;
};

// Each case is written, compared as a whole text and then read back with FindProfileValue, so the
// writing and the reading side have to agree on which section and key are meant.
TEST(IniWrite, ChangesOnlyTheLineItMust) {
  // The second "[main]" differs only in letter case and holds a key the first lacks, so an edit of
  // "later" shows which of the two sections was used.
  const std::string sample =
      "; leading comment\r\n"
      "[Main]\r\n"
      "  Name = Old   \r\n"
      "flag\r\n"
      "dup=1\r\n"
      "\r\n"
      "; about Next\r\n"
      "[Next]\r\n"
      "x=1\r\n"
      "[main]\r\n"
      "later=2\r\n";
  // The sample with the first occurrence of `from` replaced. `from` must occur in it: otherwise
  // find gives npos and replace throws.
  auto with = [&](const std::string& from, const std::string& to) {
    std::string text = sample;
    text.replace(text.find(from), from.size(), to);
    return text;
  };
  // A new line is expected to end as the text's other lines do, and with CR LF when there is none
  // to copy, as in "[a]" or the empty text. Names and values are given in UTF-8; in the file
  // without a UTF-8 mark the euro sign E2 82 AC must arrive as the single byte 80.
  const EditCase cases[] = {
      {"value after the blanks replaced, the rest of the line kept", sample, "MAIN", "name",
       "New", with("  Name = Old   ", "  Name = New   ")},
      {"a key line without = gets one", sample, "main", "FLAG", "on",
       with("flag\r\n", "flag=on\r\n")},
      {"a new key follows the section's last key line, before blanks and the next comment",
       sample, "main", "Added", "v", with("dup=1\r\n", "dup=1\r\nAdded=v\r\n")},
      {"only the first section of a name counts", sample, "main", "later", "3",
       with("dup=1\r\n", "dup=1\r\nlater=3\r\n")},
      {"a missing section is appended", sample, " New ", " k ", "v", sample + "[New]\r\nk=v\r\n"},
      {"an empty section gets its key right after the header", "[a]\r\n\r\n[b]\r\n", "a", "k",
       "v", "[a]\r\nk=v\r\n\r\n[b]\r\n"},
      {"LF files get LF lines", "[a]\nx=1\n", "a", "k", "v", "[a]\nx=1\nk=v\n"},
      {"a last line without a line end gets one", "[a]\r\nx=1", "a", "k", "v",
       "[a]\r\nx=1\r\nk=v\r\n"},
      {"a header on the last line", "[a]", "a", "k", "v", "[a]\r\nk=v\r\n"},
      {"new section after a last line without an end", "[a]\nx=1", "b", "k", "v",
       "[a]\nx=1\n[b]\nk=v\n"},
      {"empty text", "", "s", "k", "v", "[s]\r\nk=v\r\n"},
      {"blanks inside a header's brackets: the key joins that section",
       "[ general ]\r\nversion=1\r\n\r\n[ other ]\r\n", "General", "name", "x",
       "[ general ]\r\nversion=1\r\nname=x\r\n\r\n[ other ]\r\n"},
      {"lines ended by CR alone: a value replaced", "[s]\rk=v\rk2=w\r", "s", "k2", "new",
       "[s]\rk=v\rk2=new\r"},
      {"lines ended by CR alone get a new line ended the same", "[s]\rk=v\r[t]\r", "s", "k2",
       "w", "[s]\rk=v\rk2=w\r[t]\r"},
      {"a last line ended by nothing after CR lines", "[s]\rk=v", "s", "k2", "w",
       "[s]\rk=v\rk2=w\r"},
      {"a value ends at a NUL as it does in the C interface", "", "s", "k",
       std::string("ab\0cd", 5), "[s]\r\nk=ab\r\n"},
      {"UTF-8 file: names found and written in UTF-8", "\xEF\xBB\xBF[Caf\xC3\xA9]\nx=1\n",
       "caf\xC3\xA9", "\xC3\xA9t\xC3\xA9", "\xE4\xB8\xAD \xC3\xBC",
       "\xEF\xBB\xBF[Caf\xC3\xA9]\nx=1\n\xC3\xA9t\xC3\xA9=\xE4\xB8\xAD \xC3\xBC\n"},
      {"Windows-1252 file: names found and written in Windows-1252", "[Caf\xE9]\nx=1\n",
       "caf\xC3\xA9", "\xE2\x82\xAC", "\xE2\x80\x9Cq\xE2\x80\x9D",
       "[Caf\xE9]\nx=1\n\x80=\x93q\x94\n"},
  };
  for (const EditCase& c : cases) {
    std::string result;
    ASSERT_TRUE(WithProfileValue(c.before, c.section, c.key, c.value, result)) << c.name;
    EXPECT_EQ(result, c.after) << c.name;
    std::string value;
    // Looked up with the names as the case gives them, blanks and letter case included, not as
    // they stand in the file.
    EXPECT_TRUE(FindProfileValue(result, c.section, c.key, value)) << c.name;
    // Without a NUL, find gives npos and substr keeps the whole value; "ab\0cd" is compared as
    // "ab".
    EXPECT_EQ(value, c.value.substr(0, c.value.find('\0'))) << c.name;
  }
  // Preset, so that a refused edit can be seen to leave the output alone. A section name of blanks
  // only is refused.
  std::string result = "untouched";
  EXPECT_FALSE(WithProfileValue(sample, "  ", "k", "v", result));
  EXPECT_EQ(result, "untouched");
}

// The steps build on each other: the value in the one file goes from v to w to x, and the refused
// y must leave x in place.
TEST(IniWrite, WritesTheFileAtomicallyAndRespectsReadOnly) {
  TempFolder temp;
  const std::string file = temp.Write("a.ini", "[s]\r\nk=v\r\n");
  const std::string host = HostPathOf(file);
  // Differs from the 0644 that new files get under the common umask 022, so a replacement that
  // took default permissions would show.
  ASSERT_EQ(chmod(host.c_str(), 0640), 0);
  ASSERT_TRUE(platform::SetProfileString(file, "s", "k", "w"));
  struct stat info;
  ASSERT_EQ(stat(host.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0640u) << "the replaced file keeps its permissions";

  // A symbolic link stays a link; the file it points at gets the value.
  const std::string link = temp.PathOf("link.ini");
  ASSERT_EQ(symlink(host.c_str(), HostPathOf(link).c_str()), 0);
  ASSERT_TRUE(platform::SetProfileString(link, "s", "k", "x"));
  // lstat looks at the link itself; stat would follow it and never report a link.
  EXPECT_EQ(lstat(HostPathOf(link).c_str(), &info), 0);
  EXPECT_TRUE(S_ISLNK(info.st_mode));
  std::string contents;
  // Read under the file's own name, not the link's, to prove that the value reached the target.
  ASSERT_TRUE(platform::ReadFileContents(file, contents));
  EXPECT_EQ(contents, "[s]\r\nk=x\r\n");

  // Read-only as Windows sees it: no write permission. Refused even for root.
  ASSERT_EQ(chmod(host.c_str(), 0444), 0);
  // Root may open a file for writing whatever its mode bits say, so this refusal cannot rest on a
  // failed open alone.
  EXPECT_FALSE(platform::SetProfileString(file, "s", "k", "y"));
  ASSERT_TRUE(platform::ReadFileContents(file, contents));
  EXPECT_EQ(contents, "[s]\r\nk=x\r\n");
  chmod(host.c_str(), 0644);

  // Neither the writes nor the refused one left a temporary file beside it.
  std::set<std::string> names;
  // If the folder cannot be opened, `names` stays empty and the comparison below fails.
  if (DIR* dir = opendir(HostPathOf(temp.Folder()).c_str())) {
    while (dirent* entry = readdir(dir)) names.insert(entry->d_name);
    closedir(dir);
  }
  // Comparing the full listing catches a stray file under whatever name; readdir reports "." and
  // ".." too.
  EXPECT_EQ(names, (std::set<std::string>{".", "..", "a.ini", "link.ini"}));
}

// What a write killed half-way left beside the file (under its in-progress name) is taken over
// by the next write, and a delete of the file clears it, as it clears a dead copy's leftovers; a
// link in its place is never followed.
TEST(IniWrite, TakesOverWhatAKilledWriteLeft) {
  TempFolder temp;
  const std::string file = temp.Write("b.ini", "[s]\r\nk=v\r\n");
  // A half-written text at the name the next write uses. The contents check below shows that none
  // of it ends up in the file.
  temp.Write(InProgressName("b.ini", 0), "[s]\r\nk=half");
  ASSERT_TRUE(platform::SetProfileString(file, "s", "k", "w"));
  EXPECT_FALSE(platform::FileExists(InProgressPath(file, 0)));
  std::string contents;
  ASSERT_TRUE(platform::ReadFileContents(file, contents));
  EXPECT_EQ(contents, "[s]\r\nk=w\r\n");

  // Planted again, because the write above has already used up the first leftover.
  temp.Write(InProgressName("b.ini", 0), "[s]\r\nk=half");
  EXPECT_TRUE(ForceDeleteFile(file));
  EXPECT_FALSE(platform::FileExists(InProgressPath(file, 0)));

  const std::string target = temp.Write("elsewhere.txt", "untouched");
  temp.Write("c.ini", "[s]\r\n");
  const std::string inProgress = HostPathOf(temp.PathOf(InProgressName("c.ini", 0)));
  // The link sits exactly where the write to c.ini puts its unfinished text, so following it would
  // overwrite elsewhere.txt.
  ASSERT_EQ(symlink(HostPathOf(target).c_str(), inProgress.c_str()), 0);
  // The write has to fail as a whole here, and the target's contents show that nothing went
  // through the link.
  EXPECT_FALSE(platform::SetProfileString(temp.PathOf("c.ini"), "s", "k", "x"));
  ASSERT_TRUE(platform::ReadFileContents(target, contents));
  EXPECT_EQ(contents, "untouched");
}

TEST(IniWrite, BareNameMeansTheWindowsFolder) {
  std::error_code error;
  // Succeeds without an error when the folder is already there, so the test also runs in a machine
  // root that has been used before.
  std::filesystem::create_directories(MachineRoot() + "/drive_c/windows", error);
  ASSERT_FALSE(error) << error.message();
  const std::string name = "orvanta-ini-write-test.ini";
  ASSERT_TRUE(platform::SetProfileString(name, "s", "k", "v"));
  std::string contents;
  // The folder was made as "windows", so this path also depends on the lookup that ignores letter
  // case.
  EXPECT_TRUE(platform::ReadFileContents("C:\\Windows\\" + name, contents));
  EXPECT_EQ(contents, "[s]\r\nk=v\r\n");
  // The empty default differs from "v", so a failed lookup cannot pass for a found value.
  EXPECT_EQ(platform::ReadProfileString(name, "S", "K", ""), "v");
  // The file lies in the machine root and not in a TempFolder, so the test removes it itself.
  platform::RemoveFile("C:\\windows\\" + name);
}

}  // namespace
