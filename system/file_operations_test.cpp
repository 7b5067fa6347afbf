// The file operations against whichever backend is linked: natively our posix layer, under Wine
// the Windows API. Both must give the same answers.
#include "system/file_operations.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "system/application.h"
#include "system/in_progress_name.h"
#include "system/platform/file_access.h"
#include "system/platform/files.h"
#include "tests/support/temp_folder.h"

namespace {

constexpr uint32_t kFlagBits = platform::kAttributeReadOnly | platform::kAttributeHidden |
                               platform::kAttributeSystem | platform::kAttributeArchive;

uint32_t FlagsOf(const std::string& path) {
  uint32_t attributes = 0;
  EXPECT_TRUE(platform::FileAttributesOf(path, attributes)) << path;
  return attributes & kFlagBits;
}

std::string Contents(const std::string& path) {
  std::string contents;
  EXPECT_TRUE(platform::ReadFileContents(path, contents)) << path;
  return contents;
}

std::vector<std::string> NamesIn(const std::string& folder) {
  std::vector<platform::FolderEntry> entries;
  platform::ListFolder(folder, entries);
  std::vector<std::string> names;
  for (const platform::FolderEntry& entry : entries) names.push_back(entry.name);
  std::sort(names.begin(), names.end());
  return names;
}

// Distinct bytes, so a block written twice or skipped shows.
std::string Payload(size_t size) {
  std::string payload(size, '\0');
  for (size_t i = 0; i < size; ++i) payload[i] = static_cast<char>(i * 7 + i / 4096);
  return payload;
}

// Counts the message pumps of one test.
class CountingApplication : public NullApplication {
 public:
  CountingApplication() { SetApp(this); }
  ~CountingApplication() override { SetApp(nullptr); }
  void ProcessMessages() override { ++pumps; }
  int pumps = 0;
};

TEST(CreateFolderPath, CreatesEveryMissingFolderAndKeepsExistingOnes) {
  TempFolder temp;
  const std::string kept = temp.PathOf("a\\kept.txt");
  CreateFolderPath(temp.PathOf("a"));
  temp.Write("a\\kept.txt", "still here");
  CreateFolderPath(temp.PathOf("a\\b\\c\\"));
  CreateFolderPath(temp.PathOf("a\\b/d"));
  CreateFolderPath("");
  EXPECT_TRUE(platform::DirectoryExists(temp.PathOf("a\\b\\c")));
  EXPECT_TRUE(platform::DirectoryExists(temp.PathOf("a\\b\\d")));
  EXPECT_EQ(Contents(kept), "still here");
  RemoveFolder(temp.PathOf("a"), false);
}

TEST(SetFileAttributeFlags, ReplacesTheFourFlags) {
  TempFolder temp;
  const std::string file = temp.Write("file.txt", "x");
  struct Flags {
    bool readOnly, archive, hidden, system;
    uint32_t expected;
  };
  const Flags cases[] = {
      {true, false, false, false, platform::kAttributeReadOnly},
      {false, false, true, true, platform::kAttributeHidden | platform::kAttributeSystem},
      {true, true, true, true, kFlagBits},
      {false, true, false, false, platform::kAttributeArchive},
      {false, false, false, false, 0},
  };
  // Windows and our layer keep the archive bit as set. Wine reports it on every regular file
  // whatever was set (a place where Wine is not Windows), so where it cannot be cleared the cases
  // check the other three bits.
  SetFileAttributeFlags(file, false, false, false, false);
  const uint32_t checked = FlagsOf(file) == 0 ? kFlagBits : kFlagBits & ~platform::kAttributeArchive;
  for (const Flags& c : cases) {
    EXPECT_TRUE(SetFileAttributeFlags(file, c.readOnly, c.archive, c.hidden, c.system));
    EXPECT_EQ(FlagsOf(file) & checked, c.expected & checked);
  }
  EXPECT_FALSE(SetFileAttributeFlags(temp.PathOf("missing.txt"), false, true, false, false));
}

TEST(ForceDeleteFile, DeletesWhateverTheAttributes) {
  TempFolder temp;
  const std::string file = temp.Write("locked.txt", "x");
  SetFileAttributeFlags(file, true, false, true, true);
  ForceDeleteFile(file);
  EXPECT_FALSE(platform::FileExists(file));
  ForceDeleteFile(temp.PathOf("missing.txt"));
}

// The leftovers of copies killed on the way to "data.bin", with or without the file itself: an
// uninstall that deletes the file must leave its folder empty enough to be removed. What only
// looks like a leftover, or is another file's, stays.
TEST(ForceDeleteFile, TakesWhatDeadCopiesLeftBesideIt) {
  TempFolder temp;
  const std::string file = temp.PathOf("data.bin");
  const std::vector<std::string> kept = {"data.bin.~0", InProgressName("other.bin", 0)};
  for (const bool present : {true, false}) {
    if (present) temp.Write("data.bin", "whole");
    temp.Write(InProgressName("Data.Bin", 0), "part");
    temp.Write(InProgressName("data.bin", 1), "part");
    for (const std::string& name : kept) temp.Write(name, "the user's");
    ForceDeleteFile(file);
    std::vector<std::string> expected = kept;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(NamesIn(temp.Folder()), expected) << present;
  }
}

TEST(ForceDeleteFile, LeavesAFolderAsItIs) {
  TempFolder temp;
  const std::string folder = temp.PathOf("folder");
  CreateFolderPath(folder);
  // Wine keeps no read-only bit on a folder (where Wine is not Windows); the hidden bit it keeps.
  SetFileAttributeFlags(folder, true, false, true, false);
  const uint32_t flags = FlagsOf(folder);
  ASSERT_TRUE(flags & platform::kAttributeHidden);
  for (const std::string& path : {folder, folder + "\\"}) ForceDeleteFile(path);
  EXPECT_EQ(FlagsOf(folder), flags);
  SetFileAttributeFlags(folder, false, false, false, false);
}

// What a variable nobody set leaves of a path: Windows takes it for no file at all, never for the
// current folder.
TEST(EmptyPath, NamesNothing) {
  uint32_t attributes = 0;
  uint64_t length = 0;
  std::vector<platform::FolderEntry> entries;
  EXPECT_FALSE(platform::FileAttributesOf("", attributes));
  EXPECT_FALSE(platform::ListFolder("", entries));
  EXPECT_FALSE(platform::ApplyFileAttributes("", platform::kAttributeArchive));
  EXPECT_FALSE(platform::FileExists(""));
  EXPECT_FALSE(platform::DirectoryExists(""));
  EXPECT_FALSE(platform::FileLength("", length));
  EXPECT_FALSE(platform::OpenForReading(""));
  EXPECT_FALSE(platform::CreateFolder(""));
  EXPECT_FALSE(platform::RemoveEmptyFolder(""));
  EXPECT_TRUE(platform::DirectoryExists("."));
}

// What failed says why, the same on every backend; what there was nothing left to do for is done.
TEST(FileOperations, SayWhyTheyFailedOrThatNothingWasLeftToDo) {
  TempFolder temp;
  const std::string file = temp.Write("file.txt", "x");
  const std::string full = temp.PathOf("full\\");
  ASSERT_TRUE(CreateFolderPath(full));
  temp.Write("full\\keep.txt", "x");
  const struct {
    const char* what;
    Outcome outcome;
    SystemError expected;
  } cases[] = {
      {"a folder under a file", CreateFolderPath(file + "\\sub\\deeper"), SystemError::PathNotFound},
      {"a folder that exists", CreateFolderPath(full), SystemError::None},
      {"a file already gone", ForceDeleteFile(temp.PathOf("gone.txt")), SystemError::None},
      {"a tree already gone", RemoveFolder(temp.PathOf("gone"), false), SystemError::None},
      {"a folder kept because it is not empty", RemoveFolder(full, true), SystemError::None},
      {"a folder deleted as a file", ForceDeleteFile(full), SystemError::AccessDenied},
      {"the empty path deleted as a file", ForceDeleteFile(""), SystemError::None},
  };
  for (const auto& c : cases) EXPECT_EQ(c.outcome.Error, c.expected) << c.what;
  EXPECT_TRUE(platform::FileExists(full + "keep.txt"));
}

TEST(RemoveFolder, OnlyThisFolderRemovesItOnlyWhenEmpty) {
  TempFolder temp;
  CreateFolderPath(temp.PathOf("full"));
  CreateFolderPath(temp.PathOf("empty"));
  temp.Write("full\\file.txt", "x");
  RemoveFolder(temp.PathOf("full"), true);
  RemoveFolder(temp.PathOf("empty"), true);
  EXPECT_TRUE(platform::FileExists(temp.PathOf("full\\file.txt")));
  EXPECT_FALSE(platform::DirectoryExists(temp.PathOf("empty")));
  RemoveFolder(temp.PathOf("full"), false);
}

TEST(RemoveFolder, RemovesATreeWhateverItsAttributes) {
  TempFolder temp;
  // The containing folder's own attributes must survive the removal of a tree inside it.
  const std::string parent = temp.PathOf("parent");
  CreateFolderPath(parent + "\\tree\\one\\two\\three");
  CreateFolderPath(parent + "\\tree\\side");
  for (const char* name : {"tree\\top.txt", "tree\\one\\a.txt", "tree\\one\\two\\b.txt",
                           "tree\\one\\two\\three\\c.txt", "tree\\side\\d.txt"}) {
    const std::string file = temp.Write(std::string("parent\\") + name, name);
    SetFileAttributeFlags(file, true, false, true, true);
  }
  SetFileAttributeFlags(parent + "\\tree\\one\\two", true, false, true, false);
  SetFileAttributeFlags(parent + "\\tree\\side", true, false, false, false);
  SetFileAttributeFlags(parent, false, false, true, false);

  RemoveFolder(parent + "\\tree", false);

  EXPECT_FALSE(platform::DirectoryExists(parent + "\\tree"));
  EXPECT_EQ(FlagsOf(parent), platform::kAttributeHidden);
  RemoveFolder(parent, true);
}

TEST(RemoveFolder, RefusesRootsAndTheCurrentFolder) {
  for (const char* path : {"", "\\", "/", "C:\\", "Z:\\", "C:", "z:/", ".", ".\\", "..",
                           "C:\\Apps\\..", "C:\\.\\", "\\..\\", "\\\\server\\share\\"})
    EXPECT_TRUE(RefusesTreeRemoval(path)) << path;
  for (const char* path : {"C:\\Apps", "C:\\Apps\\", "Apps", "..\\Apps", "\\\\server\\share\\x",
                           "C:\\Apps\\..\\Data"})
    EXPECT_FALSE(RefusesTreeRemoval(path)) << path;

  // A drive root for real, where the backend has a harmless drive to spare.
  if (!platform::DirectoryExists("Y:\\") && !platform::CreateFolder("Y:")) return;
  ASSERT_TRUE(platform::WriteFileContents("Y:\\keep.txt", "x"));
  RemoveFolder("Y:\\", false);
  RemoveFolder("Y:", false);
  EXPECT_TRUE(platform::FileExists("Y:\\keep.txt"));
  platform::RemoveFile("Y:\\keep.txt");
}

TEST(FileSizeOf, MeasuresFilesAndGivesZeroForTheRest) {
  TempFolder temp;
  struct SizeCase {
    size_t bytes;
    int32_t blocks;
  };
  for (const SizeCase& c : {SizeCase{0, 0}, SizeCase{4095, 0}, SizeCase{4096, 1},
                            SizeCase{4097, 1}, SizeCase{8191, 1}, SizeCase{8192, 2}}) {
    const std::string file = temp.Write("sized.bin", std::string(c.bytes, 'x'));
    EXPECT_EQ(FileSizeOf(file), static_cast<int32_t>(c.bytes));
    EXPECT_EQ(FileSizeInBlocks(file), c.blocks) << c.bytes;
  }
  EXPECT_EQ(FileSizeOf(temp.PathOf("missing.bin")), 0);
  EXPECT_EQ(FileSizeOf(temp.Folder()), 0);
}

TEST(CopyFileWithProgress, StepsOncePerStartedBlock) {
  TempFolder temp;
  CountingApplication app;
  // Around the block size and around the size that one system call moves.
  for (size_t size : {size_t{0}, size_t{1}, size_t{4095}, size_t{4096}, size_t{4097},
                      size_t{1048576}, size_t{1048576 + 4097}}) {
    const std::string source = temp.Write("source.bin", Payload(size));
    const std::string destination = temp.PathOf("copy.bin");
    int steps = 0;
    app.pumps = 0;
    EXPECT_TRUE(CopyFileWithProgress([&steps] { ++steps; }, source, destination)) << size;
    EXPECT_EQ(Contents(destination), Payload(size)) << size;
    EXPECT_EQ(steps, static_cast<int>((size + 4095) / 4096)) << size;
    EXPECT_EQ(app.pumps, steps) << size;
    platform::RemoveFile(destination);
  }
  const std::string source = temp.Write("source.bin", "without a bar");
  CopyFileWithProgress(nullptr, source, temp.PathOf("nobar.bin"));
  EXPECT_EQ(Contents(temp.PathOf("nobar.bin")), "without a bar");
  platform::RemoveFile(temp.PathOf("nobar.bin"));
  EXPECT_EQ(NamesIn(temp.Folder()), std::vector<std::string>{"source.bin"});
}

TEST(CopyFileWithProgress, CopiesTheSourcesAttributesAndReplacesTheDestination) {
  TempFolder temp;
  const std::string source = temp.Write("source.txt", "new");
  const std::string destination = temp.Write("dest.txt", "old and longer");
  SetFileAttributeFlags(source, true, true, true, false);
  CopyFileWithProgress(nullptr, source, destination);
  EXPECT_EQ(Contents(destination), "new");
  EXPECT_EQ(FlagsOf(destination), platform::kAttributeReadOnly | platform::kAttributeArchive |
                                      platform::kAttributeHidden);
  SetFileAttributeFlags(source, false, true, false, false);
  SetFileAttributeFlags(destination, false, true, false, false);
  // To a new name, with the archive bit alone (what a new file has by itself) or no bit at all.
  // Wine reports the archive bit on every regular file (see SetFileAttributeFlags above).
  SetFileAttributeFlags(source, false, false, false, false);
  const bool archiveClears = FlagsOf(source) == 0;
  for (const bool archive : {true, false}) {
    SetFileAttributeFlags(source, false, archive, false, false);
    const std::string copy = temp.PathOf(archive ? "archive.txt" : "none.txt");
    CopyFileWithProgress(nullptr, source, copy);
    EXPECT_EQ(FlagsOf(copy), archive || !archiveClears ? platform::kAttributeArchive : 0u) << copy;
  }
}

TEST(CopyFileWithProgress, FailuresLeaveTheDestinationAsItWas) {
  TempFolder temp;
  const std::string source = temp.Write("source.txt", "new");
  const std::string destination = temp.Write("dest.txt", "old");
  const std::string readOnly = temp.Write("readonly.txt", "old");
  SetFileAttributeFlags(readOnly, true, false, false, false);

  EXPECT_EQ(CopyFileWithProgress(nullptr, temp.PathOf("missing.txt"), destination).Error,
            SystemError::FileNotFound);
  EXPECT_EQ(Contents(destination), "old");
  int steps = 0;
  EXPECT_EQ(CopyFileWithProgress([&steps] { ++steps; }, source, readOnly).Error,
            SystemError::AccessDenied);
  EXPECT_EQ(Contents(readOnly), "old");
  EXPECT_EQ(steps, 0);
  // A source that opens but fails on its first read (the host's /proc/self/mem, on Z: both
  // natively and under Wine): the copy fails after the destination side was begun.
  // A failed copy to a new name leaves no file there.
  if (platform::FileExists("Z:\\proc\\self\\mem")) {
    EXPECT_FALSE(CopyFileWithProgress(nullptr, "Z:\\proc\\self\\mem", destination));
    EXPECT_EQ(Contents(destination), "old");
    EXPECT_FALSE(CopyFileWithProgress(nullptr, "Z:\\proc\\self\\mem", temp.PathOf("new.txt")));
  }
  EXPECT_EQ(CopyFileWithProgress(nullptr, source, temp.PathOf("no such folder\\dest.txt")).Error,
            SystemError::PathNotFound);
  EXPECT_FALSE(platform::DirectoryExists(temp.PathOf("no such folder")));
  // No copy in progress stays behind.
  EXPECT_EQ(NamesIn(temp.Folder()),
            (std::vector<std::string>{"dest.txt", "readonly.txt", "source.txt"}));
  SetFileAttributeFlags(readOnly, false, true, false, false);
}

// Killed at any moment, a copy leaves the destination as it was before: missing, or the old file.
TEST(CopyFileWithProgress, TheDestinationTakesItsNameOnlyWhenComplete) {
  TempFolder temp;
  const std::string source = temp.Write("source.bin", Payload(3 * kCopyBlockSize));
  for (const char* before : {"", "old"}) {
    const std::string destination = temp.PathOf(*before ? "old.bin" : "new.bin");
    if (*before) temp.Write("old.bin", before);
    std::vector<std::string> seen;
    const auto look = [&] {
      std::string contents;
      seen.push_back(platform::ReadFileContents(destination, contents) ? contents : "");
    };
    EXPECT_TRUE(CopyFileWithProgress(look, source, destination));
    EXPECT_EQ(seen, std::vector<std::string>(3, before)) << destination;
    EXPECT_EQ(Contents(destination), Payload(3 * kCopyBlockSize));
  }
}

// What a copy that died left beside its destination is cleared by the next copy there.
TEST(CopyFileWithProgress, ClearsWhatADeadCopyLeft) {
  TempFolder temp;
  const std::string source = temp.Write("source.txt", "new");
  const std::string destination = temp.PathOf("dest.txt");
  for (const bool present : {false, true}) {
    if (present) temp.Write("dest.txt", "old");
    temp.Write(InProgressName("dest.txt", 0), "part of a dead copy");
    EXPECT_TRUE(CopyFileWithProgress(nullptr, source, destination));
    EXPECT_EQ(Contents(destination), "new");
    EXPECT_EQ(NamesIn(temp.Folder()), (std::vector<std::string>{"dest.txt", "source.txt"}))
        << present;
    platform::RemoveFile(destination);
  }
}

// Every name and path that Windows takes for a file takes a copy too, in-progress name and all:
// names up to the 255 characters of a name, paths up to the 259 characters of MAX_PATH, short
// names deep down. A new file, one replaced, one replaced over a dead copy's leftover, and the
// delete that takes file and leftover.
TEST(CopyFileWithProgress, TakesTheLongestNamesAndPaths) {
  TempFolder temp;
  const std::string source = temp.Write("source.txt", "copied");
  struct Case {
    size_t nameLength;
    size_t pathLength;
  };
  const Case cases[] = {{250, 259}, {253, 258}, {253, 259}, {254, 259}, {255, 258},
                        {100, 259}, {12, 259},  {1, 248}};
  for (const Case& c : cases) {
    // "C:\" itself, or a folder in it of the length that leaves the name its place.
    const size_t folderLength = c.pathLength - c.nameLength;
    const std::string top = folderLength == 3 ? "" : "C:\\" + std::string(folderLength - 4, 'q');
    const std::string folder = top.empty() ? "C:\\" : top + "\\";
    const std::string name = std::string(c.nameLength - 1, 'n') + "x";
    const std::string destination = folder + name;
    ASSERT_EQ(destination.size(), c.pathLength);
    const std::string at = std::to_string(c.nameLength) + " in " + std::to_string(c.pathLength);
    if (!top.empty()) ASSERT_TRUE(CreateFolderPath(top)) << at;
    EXPECT_TRUE(CopyFileWithProgress(nullptr, source, destination)) << at;
    EXPECT_TRUE(CopyFileWithProgress(nullptr, source, destination)) << at;
    ASSERT_TRUE(platform::WriteFileContents(InProgressPath(destination, 0), "part")) << at;
    EXPECT_TRUE(CopyFileWithProgress(nullptr, source, destination)) << at;
    EXPECT_EQ(Contents(destination), "copied") << at;
    EXPECT_FALSE(platform::FileExists(InProgressPath(destination, 0))) << at;
    ASSERT_TRUE(platform::WriteFileContents(InProgressPath(destination, 0), "part")) << at;
    EXPECT_TRUE(ForceDeleteFile(destination)) << at;
    EXPECT_FALSE(platform::FileExists(destination)) << at;
    EXPECT_FALSE(platform::FileExists(InProgressPath(destination, 0))) << at;
    if (!top.empty()) RemoveFolder(top, true);
    EXPECT_TRUE(top.empty() || !platform::DirectoryExists(top)) << at;
  }
}

TEST(CopyFileWithProgress, CopyingAFileOntoItselfKeepsIt) {
  TempFolder temp;
  const std::string file = temp.Write("Self.bin", Payload(10000));
  EXPECT_TRUE(CopyFileWithProgress(nullptr, file, file));
  EXPECT_EQ(Contents(file), Payload(10000));
  CopyFileWithProgress(nullptr, file, temp.PathOf("SELF.BIN"));
  EXPECT_EQ(Contents(file), Payload(10000));
  CopyFileWithProgress(nullptr, temp.PathOf(".\\self.bin"), file);
  EXPECT_EQ(Contents(file), Payload(10000));
  EXPECT_EQ(NamesIn(temp.Folder()).size(), 1u);
}

}  // namespace
