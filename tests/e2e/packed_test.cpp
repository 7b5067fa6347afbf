// A packed setup where people start it: a read-only folder, a folder whose name holds blanks,
// accents and characters no single-byte code page has; a setup folder of such a name; and a
// damaged download, which ends before the first page with the machine as it was.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/text.h"
#include "run/uninstall_entry.h"
#include "system/file_operations.h"
#include "system/platform/file_access.h"
#include "system/platform/files.h"
#include "system/registry.h"
#include "tests/e2e/packing.h"
#include "tests/support/temp_folder.h"

namespace {

// A setup folder of a small product that installs into `target`: a licence page and a file from a
// sub-folder, an uninstaller and its entry.
void WriteProduct(TempFolder& files, const std::string& name, const std::string& target) {
  files.Write("install.dat",
              "[general]\r\nversion=1\r\nname=" + name + "\r\ndefinstdir=" + target +
                  "\r\nlicense=$setupdir$license.txt\r\nuserdefined=0\r\nuninstaller=1\r\n\r\n"
                  "[install]\r\n1,1,0,0,Files,files,unfiles\r\n\r\n"
                  "[files]\r\ncreatedir,$instdir$\r\n"
                  "copyfile,$setupdir$docs\\hello.txt,$instdir$hello.txt\r\n\r\n"
                  "[unfiles]\r\ndelfile,$instdir$hello.txt\r\ndelfile,$instdir$uninst.dat\r\n"
                  "deldir,$instdir$\r\n\r\n");
  files.Write("license.txt", "Packed licence text");
  CreateFolderPath(files.PathOf("docs"));
  files.Write("docs\\hello.txt", "hello from the package");
}

// Runs `executable` headless with no arguments and no responses; its exit code, with the
// transcript in `transcript`. `environment` goes before the command (posix shell syntax).
int RunPacked(const std::string& executable, const std::string& environment,
              std::string& transcript, const std::string& prefix = "") {
  TempFolder scratch;
  const std::string output = scratch.PathOf("run.out");
  const std::string command =
      prefix +
      (ORVANTA_POSIX_SHELL ? environment + " ORVANTA_UI=headless " : "set ORVANTA_UI=headless&& ") +
      std::string("\"") + CommandPathOf(executable) + "\" >\"" + CommandPathOf(output) + "\"";
  const int code = RunCommand(command);
  platform::ReadFileContents(output, transcript);
  return code;
}

// The build's executable, which orvanta-pack packs behind by default, as a Windows path.
std::string StubPath() {
  std::string path = ORVANTA_EXECUTABLE;
  if (!ORVANTA_POSIX_SHELL) return path;
  for (char& c : path)
    if (c == '/') c = '\\';
  return "Z:" + path;
}

std::string EntryKey(const std::string& name) {
  return "HKLM\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\" + name;
}

// The run folders in the temporary folder now.
// The command words that give the started program `folder` as its temporary folder, so that what
// it leaves there is told apart from what other tests running meanwhile leave in the shared one.
std::string WithTemporaryFolder(const std::string& folder) {
  if (ORVANTA_POSIX_SHELL) return "TMPDIR=\"" + CommandPathOf(folder) + "\" ";
  return "set TMP=" + folder + "&& set TEMP=" + folder + "&& ";
}

size_t RunFolderCount(const std::string& folder) {
  std::vector<platform::FolderEntry> entries;
  platform::ListFolder(folder, entries);
  size_t count = 0;
  for (const platform::FolderEntry& entry : entries)
    if (entry.name.rfind("orvanta-run-", 0) == 0) ++count;
  return count;
}

TEST(PackedSetupPlaces, InstallsFromAReadOnlyFolderAndFromANameWithBlanksAndAccents) {
  const struct {
    const char* folder;
    bool readOnly;
  } places[] = {{"read-only", true}, {"My Setup \xC3\xA9t\xC3\xA9 \xE8\xA3\xBD\xE5\x93\x81 (1)", false}};
  for (const auto& place : places) {
    SCOPED_TRACE(place.folder);
    TempFolder files, target, downloads;
    const std::string name = std::string("Packed place ") + (place.readOnly ? "1" : "2");
    WriteProduct(files, name, target.PathOf("App"));
    const std::string folder = downloads.PathOf(place.folder);
    ASSERT_TRUE(CreateFolderPath(folder));
    const std::string setup = folder + "\\" + ExecutableName();
    ASSERT_TRUE(PackSetup(files.Folder(), setup));
    if (place.readOnly) {
      ASSERT_TRUE(SetFileAttributeFlags(folder, true, false, false, false));
    }
    std::string transcript;
    EXPECT_EQ(RunPacked(setup, "", transcript), 0) << transcript;
    EXPECT_NE(transcript.find("page\t1\tLicense"), std::string::npos) << transcript;
    std::string installed;
    EXPECT_TRUE(platform::ReadFileContents(target.PathOf("App\\hello.txt"), installed));
    EXPECT_EQ(installed, "hello from the package");
    // Nothing was written beside the download.
    std::vector<platform::FolderEntry> beside;
    platform::ListFolder(folder, beside);
    EXPECT_EQ(beside.size(), 1u);
    SetFileAttributeFlags(folder, false, false, false, false);
    DeleteRegistryEntry(EntryKey(name), "");
  }
}

// The setup as a folder, the executable beside its files, in a folder whose name no single-byte
// code page spells: started without arguments, and with "-install install.dat" from inside that
// folder, it finds its script, shows its licence and copies its file.
TEST(SetupFolderNames, AFolderNamedOutsideEveryCodePageInstalls) {
  for (const std::string arguments : {"", "-install install.dat"}) {
    SCOPED_TRACE(arguments);
    TempFolder files, target, downloads, scratch;
    const std::string name = "Folder named " + std::to_string(arguments.size());
    WriteProduct(files, name, target.PathOf("App"));
    const std::string folder = downloads.PathOf("\xE8\xA3\xBD\xE5\x93\x81 Caf\xC3\xA9");
    ASSERT_TRUE(CreateFolderPath(folder + "\\docs"));
    for (const char* file : {"install.dat", "license.txt", "docs\\hello.txt"}) {
      std::string contents;
      ASSERT_TRUE(platform::ReadFileContents(files.PathOf(file), contents));
      ASSERT_TRUE(platform::WriteFileContents(folder + "\\" + file, contents));
    }
    ASSERT_EQ(RunCommand(std::string(ORVANTA_COPY_COMMAND) + " \"" + ORVANTA_EXECUTABLE + "\" \"" +
                         CommandPathOf(folder) + "\" >\"" +
                         CommandPathOf(scratch.PathOf("copy.out")) + "\""),
              0);
    const std::string output = scratch.PathOf("run.out");
    const std::string command =
        ORVANTA_POSIX_SHELL
            ? "cd \"" + CommandPathOf(folder) + "\" && ORVANTA_UI=headless ./" + ExecutableName() +
                  " " + arguments + " >\"" + CommandPathOf(output) + "\""
            : "cd /d \"" + folder + "\" && set ORVANTA_UI=headless&& " + ExecutableName() + " " +
                  arguments + " >\"" + output + "\"";
    EXPECT_EQ(RunCommand(command), 0) << command;
    std::string transcript, installed;
    platform::ReadFileContents(output, transcript);
    EXPECT_NE(transcript.find("page\t1\tLicense"), std::string::npos) << transcript;
    EXPECT_TRUE(platform::ReadFileContents(target.PathOf("App\\hello.txt"), installed));
    EXPECT_EQ(installed, "hello from the package");
    DeleteRegistryEntry(EntryKey(name), "");
  }
}

TEST(PackedSetupDamaged, EndsBeforeTheFirstPageWithTheMachineAsItWas) {
  TempFolder files, target, downloads;
  const std::string name = "Packed damaged";
  WriteProduct(files, name, target.PathOf("App"));
  const std::string sound = downloads.PathOf("sound-" + ExecutableName());
  ASSERT_TRUE(PackSetup(files.Folder(), sound));
  std::string bytes, stub;
  ASSERT_TRUE(platform::ReadFileContents(sound, bytes));
  ASSERT_TRUE(platform::ReadFileContents(StubPath(), stub));
  ASSERT_GT(bytes.size(), stub.size() + 64);
  const size_t payload = bytes.size() - stub.size();
  const struct {
    const char* what;
    size_t cutAt;   // the length it is cut to; 0 leaves its length
    size_t flipAt;  // the byte whose bits are flipped; 0 flips none
  } damages[] = {
      {"cut in the middle of the payload", stub.size() + payload / 2, 0},
      {"its last byte missing", bytes.size() - 1, 0},
      {"a byte of the compressed data altered", 0, stub.size() + payload / 3},
      {"a byte near its end altered", 0, bytes.size() - 20},
  };
  for (const auto& damage : damages) {
    SCOPED_TRACE(damage.what);
    std::string damaged = bytes.substr(0, damage.cutAt ? damage.cutAt : bytes.size());
    if (damage.flipAt) damaged[damage.flipAt] = static_cast<char>(~damaged[damage.flipAt]);
    const std::string setup = downloads.PathOf(ExecutableName());
    ASSERT_TRUE(platform::WriteFileContents(setup, damaged));
    if (ORVANTA_POSIX_SHELL) RunCommand("chmod +x \"" + CommandPathOf(setup) + "\"");
    // On posix the machine is a folder of its own, which the run must not even lay out.
    const std::string machine = downloads.PathOf("machine");
    TempFolder temporary;
    std::string transcript;
    EXPECT_EQ(RunPacked(setup, "ORVANTA_ROOT=\"" + CommandPathOf(machine) + "\"", transcript,
                        WithTemporaryFolder(temporary.Folder())),
              1);
    EXPECT_EQ(transcript,
              std::string("message\terror\tError\tThe setup file is damaged or incomplete. Download "
                          "it again.\tok") +
                  (ORVANTA_POSIX_SHELL ? "\nexit\t1\n" : "\r\nexit\t1\r\n"));
    EXPECT_FALSE(platform::DirectoryExists(target.PathOf("App")));
    EXPECT_EQ(VariantToText(ReadRegistryValue(EntryKey(name), "DisplayName", "<missing>", vkString)),
              "<missing>");
    EXPECT_EQ(RunFolderCount(temporary.Folder()), 0u);
    if (ORVANTA_POSIX_SHELL) {
      EXPECT_FALSE(platform::DirectoryExists(machine));
    }
  }
}

}  // namespace
