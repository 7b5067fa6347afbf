// Names that Windows gives no file or folder of their own, on both backends: names holding
// characters Windows refuses, names whose trailing dots and blanks it drops, and the devices it
// finds in every folder. A script that uses them must leave the same machine on Linux as on
// Windows, and every operation must answer as the Windows API does.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "system/file_operations.h"
#include "system/native_files.h"
#include "system/platform.h"
#include "system/shell_link.h"
#include "tests/support/temp_folder.h"

namespace {

// The names in the folder, each with "\" after a folder's.
std::string Listing(const std::string& folder) {
  std::vector<platform::FolderEntry> entries;
  EXPECT_TRUE(platform::ListFolder(folder, entries)) << folder;
  std::string names;
  for (const platform::FolderEntry& entry : entries)
    names += "[" + entry.name + (entry.isFolder ? "\\" : "") + "]";
  return names;
}

// What each operation that creates or opens `name` in a folder of its own answers, and what the
// folder holds afterwards.
struct Answers {
  bool createFolder, folderExists, writeFile, fileExists, readFile;
  std::string contents;
  bool attributes, fileLength, openForReading, createNewFile, copy, setProfile, removeFile;
  std::string listing;

  bool operator==(const Answers& other) const {
    return createFolder == other.createFolder && folderExists == other.folderExists &&
           writeFile == other.writeFile && fileExists == other.fileExists &&
           readFile == other.readFile && contents == other.contents &&
           attributes == other.attributes && fileLength == other.fileLength &&
           openForReading == other.openForReading && createNewFile == other.createNewFile &&
           copy == other.copy && setProfile == other.setProfile &&
           removeFile == other.removeFile && listing == other.listing;
  }
};

std::ostream& operator<<(std::ostream& out, const Answers& a) {
  return out << "createFolder " << a.createFolder << ", folderExists " << a.folderExists
             << ", writeFile " << a.writeFile << ", fileExists " << a.fileExists << ", readFile "
             << a.readFile << " '" << a.contents << "', attributes " << a.attributes
             << ", fileLength " << a.fileLength << ", openForReading " << a.openForReading
             << ", createNewFile " << a.createNewFile << ", copy " << a.copy << ", setProfile "
             << a.setProfile << ", removeFile " << a.removeFile << ", listing " << a.listing;
}

Answers AnswersFor(const std::string& name) {
  TempFolder temp;
  const std::string source = temp.Write("source.txt", "copy");
  platform::OpenFilePtr model = platform::OpenForReading(source);
  Answers a{};
  for (const char* folder : {"folder", "file", "new", "copy", "ini", "link"})
    EXPECT_TRUE(platform::CreateFolder(temp.PathOf(folder)));
  a.createFolder = platform::CreateFolder(temp.PathOf("folder\\" + name));
  a.folderExists = platform::DirectoryExists(temp.PathOf("folder\\" + name));
  const std::string file = temp.PathOf("file\\" + name);
  a.writeFile = platform::WriteFileContents(file, "data");
  a.fileExists = platform::FileExists(file);
  a.readFile = platform::ReadFileContents(file, a.contents);
  uint32_t attributes = 0;
  a.attributes = platform::FileAttributesOf(file, attributes) &&
                 attributes == platform::kAttributeArchive;
  uint64_t length = 0;
  a.fileLength = platform::FileLength(file, length) && length == a.contents.size();
  a.openForReading = platform::OpenForReading(file) != nullptr;
  a.removeFile = platform::RemoveFile(file);
  a.createNewFile = platform::CreateNewFile(temp.PathOf("new\\" + name), *model) != nullptr;
  a.copy = CopyFileWithProgress(nullptr, source, temp.PathOf("copy\\" + name));
  a.setProfile = platform::SetProfileString(temp.PathOf("ini\\" + name), "s", "k", "v");
  TShellLink link;
  link.Target = source;
  link.LinkFile = temp.PathOf("link\\" + name);
  CreateShellLink(link);
  for (const char* folder : {"folder", "file", "new", "copy", "ini", "link"})
    a.listing += std::string(folder) + ":" + Listing(temp.PathOf(folder)) + " ";
  return a;
}

TEST(WindowsNames, RefusedCharactersGiveNothing) {
  const Answers refused = {false, false, false, false, false, "", false, false, false, false,
                           false, false, false, "folder: file: new: copy: ini: link: "};
  for (const char* name : {"q?m", "q*m", "q|m", "q\"m", "q<m", "q>m", "c\ncreatedir", "t\tb",
                           "\x01x", "a?b\\sub", "a<b\\c.txt"})
    EXPECT_EQ(AnswersFor(name), refused) << name;
}

TEST(WindowsNames, TrailingDotsAndBlanksAreDropped) {
  const struct {
    const char* name;
    const char* trimmed;
  } cases[] = {
      {"dot.", "dot"}, {"space ", "space"}, {"dots..", "dots"}, {"dotspace. ", "dotspace"}};
  for (const auto& c : cases) {
    const std::string t = c.trimmed;
    const Answers expected = {true, true, true, true, true, "data", true, true, true, true, true,
                              true, true,
                              "folder:[" + t + "\\] file: new:[" + t + "] copy:[" + t +
                                  "] ini:[" + t + "] link:[" + t + "] "};
    EXPECT_EQ(AnswersFor(c.name), expected) << c.name;
  }
}

TEST(WindowsNames, DevicesAreInEveryFolderAndHoldNothing) {
  const std::string empty = "folder: file: new: copy: ini: link: ";
  // The null device takes every write and reads as empty; the console refuses both. Both exist,
  // as archive files, and neither can be removed. (The serial and printer ports are devices of
  // the same kind as the console; opening one under Wine may wait for hardware, so they are
  // left to posix/host_path_test.cpp.)
  const Answers null = {true, false, true, true, true, "", true, true, true, true, true, true,
                        false, empty};
  const Answers console = {false, false, false, true, false, "", true, false, false, false,
                           false, false, false, empty};
  for (const char* name : {"NUL", "nul.txt", "nul .txt", "NUL:"})
    EXPECT_EQ(AnswersFor(name), null) << name;
  for (const char* name : {"CON", "con.txt", "CON ", "CONIN$"})
    EXPECT_EQ(AnswersFor(name), console) << name;
  // Only the last name of a path can be a device; a folder path names none.
  EXPECT_FALSE(platform::FileExists("C:\\NoSuchFolder\\NUL\\x.txt"));
}

}  // namespace
