// What of a setup folder goes into its packed executable, and under which names; and the packed
// executable that the packer's writer makes from it gives every file back.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "pack/setup_files.h"
#include "payload/host_file_source.h"
#include "payload/payload_reader.h"
#include "payload/payload_writer.h"

namespace {

namespace fs = std::filesystem;

// Gives each test a randomly named folder, removed again even when an assertion fails. "setup"
// inside it is the folder to pack; the stub and other helper files can lie beside it, where the
// walk does not meet them.
class SetupFolder : public ::testing::Test {
 protected:
  SetupFolder()
      : root_(fs::temp_directory_path() / ("setup-files-" + std::to_string(std::random_device()()))) {
    fs::create_directories(root_ / "setup");
  }
  ~SetupFolder() override { fs::remove_all(root_); }

  // Makes missing parent folders, replaces a file already there, and returns the full path, so a
  // call can stand where a path is expected.
  std::string Write(const std::string& relative, const std::string& bytes) {
    const fs::path file = root_ / relative;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
    return file.string();
  }
  std::string Folder() const { return (root_ / "setup").string(); }
  std::string PathOf(const std::string& relative) const { return (root_ / relative).string(); }

  fs::path root_;
};

// The smallest ELF image, standing in for the Orvanta executable.
std::string Stub() {
  std::string elf(64, '\0');
  // The literal is in two parts because "E" is a hex digit and would be read as part of the
  // escape. Replacing 6 bytes with 6 keeps the image 64 bytes long.
  elf.replace(0, 6, "\x7F" "ELF\x02\x01", 6);
  elf[52] = 64;
  return elf;
}

std::vector<std::string> Names(const std::vector<payload::FileToPack>& files) {
  std::vector<std::string> names;
  for (const payload::FileToPack& file : files) names.push_back(file.name);
  return names;
}

// Collects twice: the first list makes a real pack inside the same folder, and the second
// collection must then recognise that pack by its payload.
TEST_F(SetupFolder, TakesEveryFileAtAnyDepthInNameOrderAndLeavesOutStubsAndPacks) {
  const std::string stub = Write("stub", Stub());
  Write("setup/install.dat", "[general]\r\n");
  Write("setup/Bin/Tool.exe", "tool");
  Write("setup/bin2/deep/er/data.bin", "data");
  Write("setup/a.txt", "a");
  Write("setup/orvanta", Stub());  // the executable beside the script, as a folder setup ships
  std::vector<payload::FileToPack> files;
  std::vector<std::string> leftOut;
  ASSERT_EQ(CollectSetupFiles(Folder(), stub, {}, files, leftOut), "");
  // An earlier pack of this folder lies in it now, and an output to leave out.
  payload::PackTotals totals;
  ASSERT_EQ(payload::WritePackedExecutable(stub, files, PathOf("setup/old-setup"), nullptr, totals),
            "");
  // Plain text, neither a stub nor a pack, so only the list of paths to leave out can exclude it.
  Write("setup/output", "being written");

  // CollectSetupFiles appends, so the first round's entries would otherwise be counted again.
  files.clear();
  leftOut.clear();
  ASSERT_EQ(CollectSetupFiles(Folder(), stub, {PathOf("setup/output")}, files, leftOut), "");
  // "Bin\" comes before "bin2\" because letter case is ignored and the separator sorts below "2".
  EXPECT_EQ(Names(files), (std::vector<std::string>{"a.txt", "Bin\\Tool.exe",
                                                    "bin2\\deep\\er\\data.bin", "install.dat"}));
  // Names are left out in the order the walk meets them, which the file system decides, so they
  // are sorted before comparing.
  std::sort(leftOut.begin(), leftOut.end());
  EXPECT_EQ(leftOut, (std::vector<std::string>{"old-setup", "orvanta", "output"}));
  // Sorting must move each host path along with its name.
  EXPECT_EQ(fs::u8path(files[1].hostPath), root_ / "setup/Bin/Tool.exe");
}

TEST_F(SetupFolder, RefusesANameThatWindowsWouldSplit) {
  if (fs::path::preferred_separator == '\\') GTEST_SKIP() << "a Windows name holds no \"\\\"";
  // On posix this is one file whose name holds a backslash. No stub is written, which only skips
  // the comparison with it, so the refusal comes from the name.
  Write("setup/a\\b.txt", "x");
  std::vector<payload::FileToPack> files;
  std::vector<std::string> leftOut;
  EXPECT_NE(CollectSetupFiles(Folder(), PathOf("stub"), {}, files, leftOut), "");
}

// The index names files in UTF-8, as a run does, whatever code page their characters belong to.
TEST_F(SetupFolder, NamesFilesAsARunNamesThem) {
  const std::string stub = Write("stub", Stub());
  for (const char* name : {"\xc3\xa9t\xc3\xa9 \xe2\x82\xac.txt", "\xe6\x97\xa5\xe6\x9c\xac.txt"}) {
    SCOPED_TRACE(name);
    const fs::path folder = root_ / "named";
    // Each round starts with an empty folder, so exactly one name is expected.
    fs::remove_all(folder);
    fs::create_directories(folder / "docs");
    std::ofstream(folder / "docs" / fs::u8path(name), std::ios::binary) << "text";
    std::vector<payload::FileToPack> files;
    std::vector<std::string> leftOut;
    ASSERT_EQ(CollectSetupFiles(folder.u8string(), stub, {}, files, leftOut), "");
    EXPECT_EQ(Names(files), std::vector<std::string>{std::string("docs\\") + name});
    // The path handed back must still open the file, not just read correctly as text.
    EXPECT_NE(payload::HostFileSource::Open(files[0].hostPath), nullptr);
  }
}

// These refusals come from the writer, which is given the names directly: a colon, a reserved
// device name, two names differing only in letter case, and a final dot.
TEST_F(SetupFolder, RefusesNamesWindowsForbidsOrMeetInLetterCase) {
  const std::string stub = Write("stub", Stub());
  for (const std::vector<std::string>& names :
       {std::vector<std::string>{"a:b"}, {"con.txt"}, {"x.txt", "X.TXT"}, {"end."}}) {
    std::vector<payload::FileToPack> files;
    // Every entry may share one host file, since only the names differ between the cases.
    for (const std::string& name : names) files.push_back({name, Write("file", "x")});
    payload::PackTotals totals;
    EXPECT_NE(payload::WritePackedExecutable(stub, files, PathOf("out"), nullptr, totals), "")
        << names[0];
  }
}

TEST_F(SetupFolder, RefusesAStubThatIsNoExecutable) {
  payload::PackTotals totals;
  // The one file to pack is valid, so the stub alone can cause the failure; the message is checked
  // to make sure it is this one.
  const std::string error = payload::WritePackedExecutable(
      Write("stub", "#!/bin/sh\n"), {{"a", Write("a", "a")}}, PathOf("out"), nullptr, totals);
  EXPECT_NE(error.find("is not an executable"), std::string::npos) << error;
}

}  // namespace
