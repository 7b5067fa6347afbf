// Names that Windows gives no file or folder of their own, on both backends: names holding
// characters Windows refuses, names whose trailing dots and blanks it drops, and the devices it
// finds in every folder. A script that uses them must leave the same machine on Linux as on
// Windows, and every operation must answer as the Windows API does, with the same reason when it
// fails.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "system/file_operations.h"
#include "system/platform/file_access.h"
#include "system/platform/files.h"
#include "system/platform/system_error.h"
#include "system/shell_link.h"
#include "tests/support/temp_folder.h"

namespace {

// "done", or the reason the system gave for the failure.
std::string Result(bool done) {
  return done ? "done" : SystemErrorText(platform::LastSystemError());
}
std::string Result(const Outcome& outcome) {
  return outcome ? "done" : SystemErrorText(outcome.Error);
}

// The names in the folder, each with "\" after a folder's.
std::string Listing(const std::string& folder) {
  std::vector<platform::FolderEntry> entries;
  EXPECT_TRUE(platform::ListFolder(folder, entries)) << folder;
  std::string names;
  for (const platform::FolderEntry& entry : entries)
    names += "[" + entry.name + (entry.isFolder ? "\\" : "") + "]";
  return names;
}

const char* const kFolders[] = {"folder", "file", "new", "copy", "link"};

// What each operation that creates or opens `name` answers, one line each, in a folder of its own
// for each that creates; then what those folders hold.
std::string AnswersFor(const std::string& name) {
  TempFolder temp;
  const std::string source = temp.Write("source.txt", "copy");
  platform::OpenFilePtr model = platform::OpenForReading(source);
  for (const char* folder : kFolders) EXPECT_TRUE(platform::CreateFolder(temp.PathOf(folder)));
  std::string a;
  const std::string folder = temp.PathOf("folder\\" + name);
  a += "create folder: " + Result(platform::CreateFolder(folder)) + "\n";
  a += std::string("folder exists: ") + (platform::DirectoryExists(folder) ? "yes" : "no") + "\n";
  const std::string file = temp.PathOf("file\\" + name);
  a += "write file: " + Result(platform::WriteFileContents(file, "data")) + "\n";
  a += std::string("file exists: ") + (platform::FileExists(file) ? "yes" : "no") + "\n";
  std::string contents;
  const bool read = platform::ReadFileContents(file, contents);
  a += "read file: " + Result(read) + (read ? " '" + contents + "'" : "") + "\n";
  uint32_t attributes = 0;
  const bool haveAttributes = platform::FileAttributesOf(file, attributes);
  a += "attributes: " + Result(haveAttributes) +
       (haveAttributes ? " " + std::to_string(attributes) : "") + "\n";
  uint64_t length = 0;
  const bool haveLength = platform::FileLength(file, length);
  a += "length: " + Result(haveLength) + (haveLength ? " " + std::to_string(length) : "") + "\n";
  a += "open for reading: " + Result(platform::OpenForReading(file) != nullptr) + "\n";
  a += "remove file: " + Result(platform::RemoveFile(file)) + "\n";
  a += "create new file: " +
       Result(platform::CreateNewFile(temp.PathOf("new\\" + name), model.get()) != nullptr) + "\n";
  a += "copy: " + Result(CopyFileWithProgress(nullptr, source, temp.PathOf("copy\\" + name))) +
       "\n";
  TShellLink link;
  link.Target = source;
  link.LinkFile = temp.PathOf("link\\" + name);
  a += "link: " + Result(CreateShellLink(link)) + "\n";
  for (const char* folder : kFolders) {
    const std::string names = Listing(temp.PathOf(folder));
    a += std::string(folder) + ":" + (names.empty() ? "" : " " + names) + "\n";
  }
  return a;
}

TEST(WindowsNames, RefusedCharactersAreInvalidNames) {
  const std::string refused = R"(create folder: invalid name
folder exists: no
write file: invalid name
file exists: no
read file: invalid name
attributes: invalid name
length: invalid name
open for reading: invalid name
remove file: invalid name
create new file: invalid name
copy: invalid name
link: invalid name
folder:
file:
new:
copy:
link:
)";
  for (const char* name : {"q?m", "q*m", "q|m", "q\"m", "q<m", "q>m", "c\ncreatedir", "t\tb",
                           "\x01x", "a?b\\sub", "a<b\\c.txt"})
    EXPECT_EQ(AnswersFor(name), refused) << name;
}

TEST(WindowsNames, TrailingDotsAndBlanksAreDropped) {
  const struct {
    const char* name;
    std::string trimmed;
  } cases[] = {
      {"dot.", "dot"}, {"space ", "space"}, {"dots..", "dots"}, {"dotspace. ", "dotspace"}};
  for (const auto& c : cases) {
    const std::string& t = c.trimmed;
    EXPECT_EQ(AnswersFor(c.name), R"(create folder: done
folder exists: yes
write file: done
file exists: yes
read file: done 'data'
attributes: done 32
length: done 4
open for reading: done
remove file: done
create new file: done
copy: done
link: done
folder: [)" + t + R"(\]
file:
new: [)" + t + R"(]
copy: [)" + t + R"(]
link: [)" + t + R"(]
)") << c.name;
  }
}

TEST(WindowsNames, DevicesAreInEveryFolderAndHoldNothing) {
  // The null device takes every write and reads as empty; the console refuses both. Both exist,
  // as archive files, and neither can be removed. (The serial and printer ports are devices like
  // the console; opening one under Wine may wait for hardware, so posix/host_path_test.cpp has
  // them.)
  const std::string null = R"(create folder: done
folder exists: no
write file: done
file exists: yes
read file: done ''
attributes: done 32
length: done 0
open for reading: done
remove file: the system refused it
create new file: done
copy: done
link: done
folder:
file:
new:
copy:
link:
)";
  const std::string console = R"(create folder: the system refused it
folder exists: no
write file: the system refused it
file exists: yes
read file: the system refused it
attributes: done 32
length: the system refused it
open for reading: the system refused it
remove file: the system refused it
create new file: the system refused it
copy: the system refused it
link: the system refused it
folder:
file:
new:
copy:
link:
)";
  // A device is only in a folder that exists; elsewhere its folder is missing.
  const std::string missingFolder = R"(create folder: path not found
folder exists: no
write file: path not found
file exists: no
read file: path not found
attributes: path not found
length: path not found
open for reading: path not found
remove file: path not found
create new file: path not found
copy: path not found
link: path not found
folder:
file:
new:
copy:
link:
)";
  for (const char* name : {"NUL", "nul.txt", "nul .txt", "NUL:"})
    EXPECT_EQ(AnswersFor(name), null) << name;
  for (const char* name : {"CON", "con.txt", "CON ", "CONIN$"})
    EXPECT_EQ(AnswersFor(name), console) << name;
  for (const char* name : {"missing\\NUL", "missing\\CON", "q?m\\nul"})
    EXPECT_EQ(AnswersFor(name), missingFolder) << name;
  // Only the last name of a path can be a device.
  EXPECT_FALSE(platform::FileExists("C:\\NoSuchFolder\\NUL\\x.txt"));
}

}  // namespace
