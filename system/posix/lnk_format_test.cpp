// Our shell link writer, read back with lnkinfo (Debian's liblnk-utils), an independent reader of
// the published format, and compared field by field with the file that the shell's link object
// (Wine's, through our win32 backend) writes for the same record.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "system/platform/files.h"
#include "system/posix/host_path.h"
#include "system/posix/lnk_format.h"
#include "tests/support/temp_folder.h"

namespace {

// What lnkinfo prints as "Name : value" lines. Its version in Debian prints 0 for the show
// command and the hot key whatever the file holds, so those two are read from the header.
std::map<std::string, std::string> LnkInfoFields(const std::string& hostPath) {
  std::map<std::string, std::string> fields;
  FILE* pipe = popen(("lnkinfo '" + hostPath + "' 2>&1").c_str(), "r");
  if (!pipe) return fields;
  char line[4096];
  while (fgets(line, sizeof line, pipe)) {
    std::string text = line;
    size_t colon = text.find(": ");
    if (colon == std::string::npos) continue;
    size_t nameBegin = text.find_first_not_of('\t');
    size_t nameEnd = text.find_last_not_of("\t ", colon - 1) + 1;
    std::string value = text.substr(colon + 2);
    while (!value.empty() && (value.back() == '\n' || value.back() == '\r')) value.pop_back();
    fields.emplace(text.substr(nameBegin, nameEnd - nameBegin), value);
  }
  EXPECT_EQ(pclose(pipe), 0) << "lnkinfo failed on " << hostPath
                             << " (scripts/setup-machine installs liblnk-utils)";
  return fields;
}

uint32_t HeaderU32(const std::string& bytes, size_t offset) {
  uint32_t value = 0;
  for (size_t i = 0; i < 4 && offset + i < bytes.size(); ++i)
    value |= static_cast<uint32_t>(static_cast<unsigned char>(bytes[offset + i])) << (8 * i);
  return value;
}
const size_t kShowCommandAt = 0x3C;
const size_t kHotKeyAt = 0x40;

TShellLink FullRecord() {
  TShellLink link;
  link.Description = "Demo \xC3\xA9 app";
  link.Target = "C:\\Program Files\\Demo\\demo.exe";
  link.Arguments = "-x \"a b\"";
  link.WorkingDirectory = "C:\\Program Files\\Demo";
  link.IconFile = "C:\\Program Files\\Demo\\icons.dll";
  link.IconIndex = 3;
  link.ShowMode = 2;
  link.HotKey = 0x0641;  // Ctrl+Alt+A
  return link;
}

struct LinkCase {
  const char* name;
  TShellLink link;
  const char* pathField;  // where lnkinfo shows the target
  uint32_t showCommand;
};

TEST(LnkFormat, LnkInfoReadsBackEveryField) {
  TShellLink minimized;
  minimized.Target = "D:\\Tools\\tool.exe";
  minimized.ShowMode = 1;
  minimized.IconIndex = -2;
  TShellLink normal = minimized;
  normal.ShowMode = 0;
  TShellLink unset = minimized;
  unset.ShowMode = 3;
  TShellLink network;
  network.Target = "\\\\server\\share\\dir\\x.exe";
  network.ShowMode = 200;
  const LinkCase cases[] = {
      {"every field", FullRecord(), "Local path", 3},
      {"minimized without texts", minimized, "Local path", 7},
      {"normal is SW_SHOW", normal, "Local path", 5},
      {"other modes leave SW_SHOWNORMAL", unset, "Local path", 1},
      {"a network share", network, "Network path", 1},
  };
  TempFolder temp;
  for (const LinkCase& c : cases) {
    TShellLink link = c.link;
    link.LinkFile = temp.PathOf(std::string(c.name) + ".lnk");
    CreateShellLink(link);
    std::string bytes;
    ASSERT_TRUE(platform::ReadFileContents(link.LinkFile, bytes)) << c.name;
    auto fields = LnkInfoFields(HostPathOf(link.LinkFile));
    EXPECT_EQ(fields[c.pathField], link.Target) << c.name;
    EXPECT_EQ(fields["Description"], link.Description) << c.name;
    EXPECT_EQ(fields["Working directory"], link.WorkingDirectory) << c.name;
    EXPECT_EQ(fields["Command line arguments"], link.Arguments) << c.name;
    EXPECT_EQ(fields["Icon location"], link.IconFile) << c.name;
    EXPECT_EQ(fields["Icon index"], std::to_string(link.IconIndex)) << c.name;
    EXPECT_EQ(HeaderU32(bytes, kShowCommandAt), c.showCommand) << c.name;
    EXPECT_EQ(HeaderU32(bytes, kHotKeyAt) & 0xFFFF, link.HotKey) << c.name;
  }
}

// Written by the shell's link object (Wine's, through the win32 backend) for FullRecord(): the
// item-ID list of the target, LinkInfo, and the strings.
const char kLinkObjectFile[] =
    "\x4C\x00\x00\x00\x01\x14\x02\x00\x00\x00\x00\x00\xC0\x00\x00\x00\x00\x00\x00\x46\xF7\x00"
    "\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00"
    "\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x03\x00\x00\x00\x03\x00\x00\x00\x41\x06"
    "\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\xF1\x00\x14\x00\x1F\x00\xE0\x4F\xD0\x20\xEA\x3A"
    "\x69\x10\xA2\xD8\x08\x00\x2B\x30\x30\x9D\x19\x00\x23\x43\x3A\x5C\x00\x00\x00\x00\x00\x00"
    "\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x4E\x00\x31\x00\x00\x00\x00\x00\x8F"
    "\x5D\xC1\x6A\x10\x00\x50\x72\x6F\x67\x72\x61\x6D\x20\x46\x69\x6C\x65\x73\x00\x32\x00\x00"
    "\x00\x00\x00\x00\x00\x8F\x5D\xC1\x6A\x8F\x5D\x28\x6B\x00\x00\x00\x00\x50\x00\x72\x00\x6F"
    "\x00\x67\x00\x72\x00\x61\x00\x6D\x00\x20\x00\x46\x00\x69\x00\x6C\x00\x65\x00\x73\x00\x00"
    "\x00\x1C\x00\x34\x00\x31\x00\x00\x00\x00\x00\x00\x00\x00\x00\x10\x00\x44\x65\x6D\x6F\x00"
    "\x00\x20\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x44"
    "\x00\x65\x00\x6D\x00\x6F\x00\x00\x00\x14\x00\x40\x00\x32\x00\x00\x00\x00\x00\x00\x00\x00"
    "\x00\x00\x00\x64\x65\x6D\x6F\x2E\x65\x78\x65\x00\x00\x28\x00\x00\x00\x00\x00\x00\x00\x00"
    "\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x64\x00\x65\x00\x6D\x00\x6F\x00\x2E\x00\x65"
    "\x00\x78\x00\x65\x00\x00\x00\x18\x00\x00\x00\x4D\x00\x00\x00\x1C\x00\x00\x00\x01\x00\x00"
    "\x00\x1C\x00\x00\x00\x2D\x00\x00\x00\x00\x00\x00\x00\x4C\x00\x00\x00\x11\x00\x00\x00\x03"
    "\x00\x00\x00\x00\x00\x00\x43\x10\x00\x00\x00\x00\x43\x3A\x5C\x50\x72\x6F\x67\x72\x61\x6D"
    "\x20\x46\x69\x6C\x65\x73\x5C\x44\x65\x6D\x6F\x5C\x64\x65\x6D\x6F\x2E\x65\x78\x65\x00\x00"
    "\x0B\x00\x44\x00\x65\x00\x6D\x00\x6F\x00\x20\x00\xE9\x00\x20\x00\x61\x00\x70\x00\x70\x00"
    "\x00\x00\x16\x00\x43\x00\x3A\x00\x5C\x00\x50\x00\x72\x00\x6F\x00\x67\x00\x72\x00\x61\x00"
    "\x6D\x00\x20\x00\x46\x00\x69\x00\x6C\x00\x65\x00\x73\x00\x5C\x00\x44\x00\x65\x00\x6D\x00"
    "\x6F\x00\x00\x00\x09\x00\x2D\x00\x78\x00\x20\x00\x22\x00\x61\x00\x20\x00\x62\x00\x22\x00"
    "\x00\x00\x20\x00\x43\x00\x3A\x00\x5C\x00\x50\x00\x72\x00\x6F\x00\x67\x00\x72\x00\x61\x00"
    "\x6D\x00\x20\x00\x46\x00\x69\x00\x6C\x00\x65\x00\x73\x00\x5C\x00\x44\x00\x65\x00\x6D\x00"
    "\x6F\x00\x5C\x00\x69\x00\x63\x00\x6F\x00\x6E\x00\x73\x00\x2E\x00\x64\x00\x6C\x00\x6C\x00"
    "\x00\x00\x00\x00\x00\x00";

TEST(LnkFormat, MatchesTheShellLinkObjectFieldByField) {
  TempFolder temp;
  const std::string theirs = temp.Write(
      "theirs.lnk", std::string(kLinkObjectFile, sizeof kLinkObjectFile - 1));
  TShellLink link = FullRecord();
  link.LinkFile = temp.PathOf("ours.lnk");
  CreateShellLink(link);
  auto expected = LnkInfoFields(HostPathOf(theirs));
  auto actual = LnkInfoFields(HostPathOf(link.LinkFile));
  ASSERT_FALSE(expected.empty());
  const char* const kFields[] = {"Local path", "Description",   "Working directory",
                                 "Command line arguments", "Icon location", "Icon index",
                                 "Drive type"};
  for (const char* field : kFields) EXPECT_EQ(actual[field], expected[field]) << field;

  std::string ours;
  ASSERT_TRUE(platform::ReadFileContents(link.LinkFile, ours));
  const std::string wine(kLinkObjectFile, sizeof kLinkObjectFile - 1);
  EXPECT_EQ(ours.substr(kShowCommandAt, 6), wine.substr(kShowCommandAt, 6));
}

// The lines lnkinfo prints for the shell items of a link's item-ID list, blanks made single.
std::vector<std::string> LnkInfoShellItems(const std::string& hostPath) {
  std::vector<std::string> lines;
  FILE* pipe = popen(("lnkinfo '" + hostPath + "' 2>&1").c_str(), "r");
  if (!pipe) return lines;
  bool inList = false;
  char line[4096];
  while (fgets(line, sizeof line, pipe)) {
    std::string text = line;
    if (text.rfind("Link target identifier", 0) == 0) inList = true;
    if (!inList) continue;
    std::string single;
    for (char c : text) {
      if (c == '\n') continue;
      if (c == '\t') c = ' ';
      if (c != ' ' || (!single.empty() && single.back() != ' ')) single += c;
    }
    if (!single.empty()) lines.push_back(single);
  }
  pclose(pipe);
  return lines;
}

TEST(LnkFormat, TargetIdListMatchesTheShellLinkObjectItemByItem) {
  TempFolder temp;
  const std::string theirs = temp.Write(
      "theirs.lnk", std::string(kLinkObjectFile, sizeof kLinkObjectFile - 1));
  TShellLink link = FullRecord();
  link.LinkFile = temp.PathOf("ours.lnk");
  CreateShellLink(link);
  std::vector<std::string> expected;
  for (std::string line : LnkInfoShellItems(HostPathOf(theirs))) {
    // Where this writer and the link object under Wine part: Windows' link object stores the
    // drive as class 0x2F, as we do, where Wine's stores 0x23; and the link object records the
    // time of each part of the path that exists on its machine, which the simple list leaves out.
    if (line == "Class type indicator : 0x23 (Volume)")
      line = "Class type indicator : 0x2f (Volume)";
    if (line.rfind("Modification time", 0) == 0) line = "Modification time : Not set (0)";
    expected.push_back(line);
  }
  ASSERT_GT(expected.size(), 20u) << "lnkinfo shows the shell items";
  EXPECT_EQ(LnkInfoShellItems(HostPathOf(link.LinkFile)), expected);

  // A folder as the target: its last item is a folder, as Windows writes it. (The link object
  // under Wine writes even an existing folder as a file.)
  link.Target = temp.Folder().substr(0, temp.Folder().size() - 1);
  CreateShellLink(link);
  const std::vector<std::string> folder = LnkInfoShellItems(HostPathOf(link.LinkFile));
  ASSERT_FALSE(folder.empty());
  EXPECT_EQ(folder.back(), "Is directory (FILE_ATTRIBUTE_DIRECTORY)");
}

TEST(LnkFormat, StringsCarryNoTerminatingNul) {
  // Wine's link object counts a trailing NUL into every string; the published format has none,
  // and readers that follow it would show the NUL as part of the text. We follow the format.
  TShellLink link;
  link.Target = "C:\\a.exe";
  link.Description = "ab";
  const std::string bytes = ShellLinkFileBytes(link, 0, false);
  const std::string counted = std::string("\x02\x00" "a\x00" "b\x00", 6) + std::string(4, '\0');
  ASSERT_GE(bytes.size(), counted.size());
  EXPECT_EQ(bytes.substr(bytes.size() - counted.size()), counted)
      << "the description's count, its UTF-16 text, then the terminal block";
}

TEST(LnkFormat, ReplacesAnExistingLinkButNotAReadOnlyOne) {
  TempFolder temp;
  TShellLink link = FullRecord();
  link.LinkFile = temp.Write("old.lnk", "old");
  CreateShellLink(link);
  std::string bytes;
  ASSERT_TRUE(platform::ReadFileContents(link.LinkFile, bytes));
  EXPECT_EQ(bytes, ShellLinkFileBytes(link, 3, false));

  const std::string host = HostPathOf(link.LinkFile);
  ASSERT_EQ(chmod(host.c_str(), 0444), 0);
  link.Description = "changed";
  CreateShellLink(link);
  ASSERT_TRUE(platform::ReadFileContents(link.LinkFile, bytes));
  EXPECT_EQ(bytes, ShellLinkFileBytes(FullRecord(), 3, false));
  chmod(host.c_str(), 0644);
}

}  // namespace
