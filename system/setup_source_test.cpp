// The setup source: which paths a packed setup finds in its payload, and every read that goes
// through it (copies, sizes, texts, version reads, what is taken out for the system to open),
// against a payload held in memory. Written once, run against both backends.
#include "system/setup_source.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "base/text.h"
#include "system/file_operations.h"
#include "system/platform/file_access.h"
#include "system/platform/files.h"
#include "system/platform/processes.h"
#include "system/versions.h"
#include "tests/support/temp_folder.h"
#include "version_fixtures.h"

namespace {

// A payload in memory: names as the format gives them, found in any letter case with either
// separator; a file named in `damaged` gives its first half and then fails, as a checksum would.
class MemoryPayload : public payload::Reader {
 public:
  explicit MemoryPayload(const std::map<std::string, std::string>& files,
                         std::vector<std::string> damaged = {})
      : files_(files), damaged_(std::move(damaged)) {
    for (const auto& file : files) entries_.push_back({file.first, file.second.size()});
  }
  uint64_t StubLength() const override { return 1000; }
  const std::vector<payload::Entry>& Entries() const override { return entries_; }
  const payload::Entry* Find(const std::string& name) const override {
    std::string wanted = name;
    for (char& c : wanted)
      if (c == '/') c = '\\';
    for (const payload::Entry& entry : entries_)
      if (EqualsIgnoreCase(entry.name, wanted)) return &entry;
    return nullptr;
  }
  bool Read(const payload::Entry& entry,
            const std::function<bool(const char*, size_t)>& sink) const override {
    ++reads;
    const std::string& data = files_.at(entry.name);
    const bool damaged =
        std::find(damaged_.begin(), damaged_.end(), entry.name) != damaged_.end();
    const size_t end = damaged ? data.size() / 2 : data.size();
    // Pieces of an odd size, so that no piece lines up with the copy's blocks.
    for (size_t at = 0; at < end; at += 1000)
      if (!sink(data.data() + at, std::min<size_t>(1000, end - at))) return false;
    return !damaged;
  }
  bool Verify() const override { return damaged_.empty(); }

  mutable int reads = 0;

 private:
  std::map<std::string, std::string> files_;
  std::vector<std::string> damaged_;
  std::vector<payload::Entry> entries_;
};

const std::string kTool(10000, 't');

// A packed setup whose executable lies in a temporary folder, installed as the process's source
// for the test's length.
class PackedSetup : public testing::Test {
 protected:
  PackedSetup() {
    auto memory = std::make_unique<MemoryPayload>(
        std::map<std::string, std::string>{{"install.dat", "[general]\r\nversion=1\r\n"},
                                           {"license.txt", "Packed licence"},
                                           {"Tools\\Tool.exe", kTool},
                                           {"Tools\\empty.txt", ""},
                                           {"broken.bin", std::string(20000, 'b')}},
        std::vector<std::string>{"broken.bin"});
    payload_ = memory.get();
    source_ = std::make_unique<SetupSource>(setup_.Folder(), std::move(memory));
    UseSetupSource(source_.get());
  }
  ~PackedSetup() override { UseSetupSource(nullptr); }

  TempFolder setup_;
  TempFolder target_;
  MemoryPayload* payload_ = nullptr;
  std::unique_ptr<SetupSource> source_;
};

TEST_F(PackedSetup, FindsTheNamesItHoldsUnderTheSetupFolderOnly) {
  const std::string folder = setup_.Folder();
  const struct {
    std::string path;
    const char* found;  // the entry's name, or null for a path read from disk
  } cases[] = {
      {folder + "install.dat", "install.dat"},
      {LowerAscii(folder) + "INSTALL.DAT", "install.dat"},  // Windows names: any letter case
      {folder + "tools\\tool.exe", "Tools\\Tool.exe"},
      {folder + "Tools/Tool.exe", "Tools\\Tool.exe"},
      {folder + "notes.txt", nullptr},  // beside the download, not in it
      {folder, nullptr},
      {folder + "Tools", nullptr},
      {target_.PathOf("install.dat"), nullptr},  // another folder
      {"install.dat", nullptr},                  // relative to the current folder
  };
  for (const auto& c : cases) {
    const payload::Entry* entry = SetupFiles().Packed(c.path);
    EXPECT_EQ(entry ? entry->name : "<on disk>", c.found ? c.found : "<on disk>") << c.path;
  }
}

TEST_F(PackedSetup, AFileBesideTheDownloadIsStillRead) {
  const std::string beside = setup_.Write("notes.txt", "on disk");
  std::string text;
  EXPECT_TRUE(SetupFiles().FileExists(beside));
  EXPECT_TRUE(SetupFiles().ReadFileContents(beside, text));
  EXPECT_EQ(text, "on disk");
  EXPECT_EQ(FileSizeOf(beside), 7);
}

TEST_F(PackedSetup, TextsAndSizesComeFromThePayload) {
  std::string text;
  EXPECT_TRUE(SetupFiles().FileExists(setup_.PathOf("license.txt")));
  EXPECT_TRUE(SetupFiles().ReadFileContents(setup_.PathOf("LICENSE.TXT"), text));
  EXPECT_EQ(text, "Packed licence");
  EXPECT_EQ(FileSizeOf(setup_.PathOf("Tools\\Tool.exe")), 10000);
  EXPECT_EQ(FileSizeInBlocks(setup_.PathOf("Tools\\Tool.exe")), 2);
  EXPECT_EQ(FileSizeOf(setup_.PathOf("Tools\\empty.txt")), 0);
  // The folder "Tools" is nowhere on disk: nothing of it is read there.
  EXPECT_FALSE(platform::DirectoryExists(setup_.PathOf("Tools")));
  // A damaged file reads as nothing, never as a part.
  EXPECT_FALSE(SetupFiles().ReadFileContents(setup_.PathOf("broken.bin"), text));
  EXPECT_EQ(text, "");
}

TEST_F(PackedSetup, ACopyStreamsIntoItsDestinationBlockByBlock) {
  const std::string destination = target_.PathOf("tool.exe");
  int steps = 0;
  ASSERT_TRUE(CopyFileWithProgress([&steps] { ++steps; }, setup_.PathOf("tools\\tool.exe"),
                                   destination));
  std::string copied;
  EXPECT_TRUE(platform::ReadFileContents(destination, copied));
  EXPECT_EQ(copied, kTool);
  EXPECT_EQ(steps, 3);  // 10000 bytes: two whole blocks and a part
  uint32_t attributes = 0;
  ASSERT_TRUE(platform::FileAttributesOf(destination, attributes));
  EXPECT_EQ(attributes & platform::kAttributeReadOnly, 0u);
  // Over an existing file, and an empty one.
  target_.Write("empty.txt", "old");
  ASSERT_TRUE(CopyFileWithProgress(nullptr, setup_.PathOf("Tools\\empty.txt"),
                                   target_.PathOf("empty.txt")));
  EXPECT_EQ(FileSizeOf(target_.PathOf("empty.txt")), 0);
  EXPECT_TRUE(platform::FileExists(target_.PathOf("empty.txt")));
}

TEST_F(PackedSetup, ADamagedFileLeavesTheDestinationAsItWas) {
  const std::string existing = target_.Write("broken.bin", "earlier");
  EXPECT_FALSE(CopyFileWithProgress(nullptr, setup_.PathOf("broken.bin"), existing));
  std::string kept;
  EXPECT_TRUE(platform::ReadFileContents(existing, kept));
  EXPECT_EQ(kept, "earlier");
  EXPECT_FALSE(CopyFileWithProgress(nullptr, setup_.PathOf("broken.bin"),
                                    target_.PathOf("new.bin")));
  EXPECT_FALSE(platform::FileExists(target_.PathOf("new.bin")));
  std::vector<platform::FolderEntry> entries;
  platform::ListFolder(target_.Folder(), entries);
  EXPECT_EQ(entries.size(), 1u) << "no part of a copy is left beside it";
}

TEST_F(PackedSetup, WhatTheSystemOpensIsTakenOutOnceIntoAPrivateFolderOfTheRun) {
  const std::string packed = setup_.PathOf("Tools\\Tool.exe");
  const std::string opened = source_->PathToOpen(packed);
  const std::string name = "Tools\\Tool.exe";
  ASSERT_GT(opened.size(), name.size());
  EXPECT_EQ(opened.substr(opened.size() - name.size()), name);
  const std::string folder = opened.substr(0, opened.size() - name.size());
  const std::string expectedStart = platform::TemporaryFolder() + "orvanta-run-" +
                                    std::to_string(platform::CurrentProcessId()) + "-";
  EXPECT_TRUE(EqualsIgnoreCase(folder.substr(0, expectedStart.size()), expectedStart)) << opened;
  std::string text;
  EXPECT_TRUE(platform::ReadFileContents(opened, text));
  EXPECT_EQ(text, kTool);
  const int reads = payload_->reads;
  EXPECT_EQ(source_->PathToOpen(setup_.PathOf("TOOLS\\TOOL.EXE")), opened);
  EXPECT_EQ(payload_->reads, reads) << "taken out once a run";
  // A copy of it reads what was taken out: from the payload its block would be decoded again.
  ASSERT_TRUE(CopyFileWithProgress(nullptr, packed, target_.PathOf("tool.exe")));
  EXPECT_TRUE(platform::ReadFileContents(target_.PathOf("tool.exe"), text));
  EXPECT_EQ(text, kTool);
  EXPECT_EQ(payload_->reads, reads);
  // Paths on disk are opened where they are; a damaged file is opened as a missing one.
  EXPECT_EQ(source_->PathToOpen(setup_.PathOf("notes.txt")), setup_.PathOf("notes.txt"));
  EXPECT_EQ(source_->PathToOpen(setup_.PathOf("broken.bin")), setup_.PathOf("broken.bin"));
  // The run's end takes the folder with it.
  source_.reset();
  UseSetupSource(nullptr);
  EXPECT_FALSE(platform::DirectoryExists(folder));
}

TEST_F(PackedSetup, TheProgramIsTheStubAlone) {
  EXPECT_EQ(SetupFiles().ProgramLength(), 1000u);
  const std::string program = setup_.Write("setup.exe", std::string(1000, 's') + "payload");
  ASSERT_TRUE(CopyFileStart(nullptr, program, target_.PathOf("Orvanta.exe"),
                            SetupFiles().ProgramLength()));
  std::string copied;
  EXPECT_TRUE(platform::ReadFileContents(target_.PathOf("Orvanta.exe"), copied));
  EXPECT_EQ(copied, std::string(1000, 's'));
}

TEST(FolderSetup, ReadsEverythingFromDiskAndCopiesTheWholeProgram) {
  TempFolder folder;
  const std::string file = folder.Write("install.dat", "x");
  EXPECT_EQ(SetupFiles().Packed(file), nullptr);
  EXPECT_EQ(SetupFiles().PathToOpen(file), file);
  const std::string program = folder.Write("setup.exe", "program");
  ASSERT_TRUE(CopyFileStart(nullptr, program, folder.PathOf("copy.exe"),
                            SetupFiles().ProgramLength()));
  EXPECT_EQ(FileSizeOf(folder.PathOf("copy.exe")), 7);
}

TEST(PackedVersions, APackedFileHasTheVersionOfTheSameFileOnDisk) {
  std::string image;
  ASSERT_TRUE(platform::ReadFileContents(std::string(ORVANTA_VERSION_FIXTURES) + "ansi.dll", image));
  TempFolder setup;
  SetupSource source(setup.Folder(), std::make_unique<MemoryPayload>(
                                         std::map<std::string, std::string>{{"ansi.dll", image}}));
  UseSetupSource(&source);
  const std::string destination = setup.Write("installed.dll", "no version");
  EXPECT_EQ(ReadVersionString(setup.PathOf("ansi.dll"), "FileVersion"), "1.2.3.4");
  EXPECT_EQ(CompareFileVersions(destination, setup.PathOf("ansi.dll")),
            kFirstVersionNewerOrUnknown);
  UseSetupSource(nullptr);
}

TEST(RunFolder, TheNextRunRemovesWhatAKilledRunLeft) {
  // A process number no system hands out: the run that owned this folder is gone.
  const std::string temporary = platform::TemporaryFolder();
  const std::string left = temporary + "orvanta-run-2147483640-0";
  const std::string own =
      temporary + "orvanta-run-" + std::to_string(platform::CurrentProcessId()) + "-77";
  for (const std::string& folder : {left, own}) {
    ASSERT_TRUE(CreateFolderPath(folder + "\\sub"));
    ASSERT_TRUE(platform::WriteFileContents(folder + "\\sub\\program.exe", "x"));
  }
  {
    RunFolder run;
    ASSERT_FALSE(run.Path().empty());
    EXPECT_TRUE(platform::DirectoryExists(run.Path()));
    EXPECT_FALSE(platform::DirectoryExists(left));
    EXPECT_TRUE(platform::DirectoryExists(own)) << "this process's own folders are its own";
  }
  RemoveFolder(own, false);
}

}  // namespace
