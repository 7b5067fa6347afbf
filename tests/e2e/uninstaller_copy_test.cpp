// The uninstaller copy in the Windows folder through the built executable, on both backends: two
// products installed in turn share it, and it goes with the uninstall of the last, started as the
// list of programs starts it, through the copy itself (under Wine the running program). A machine
// where an older version installed both products, counting nothing, loses it no earlier.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/text.h"
#include "run/uninstall_entry.h"
#include "system/platform/files.h"
#include "system/platform/processes.h"
#include "system/registry.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_registry_key.h"

namespace {

const char kSharedDlls[] = "HKLM\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\SharedDLLs";

std::string ReadText(const std::string& key, const std::string& name) {
  return VariantToText(ReadRegistryValue(key, name, std::string(), vkString));
}

int32_t UseCount(const std::string& file) {
  return std::get<int32_t>(ReadRegistryValue(kSharedDlls, file, int32_t{-1}, vkInteger));
}

// Whether an entry of the list starts `program`, as the products of other tests may.
bool AnyEntryStarts(const std::string& program) {
  const std::string quoted = "\"" + program + "\"";
  for (const std::string& name : RegistrySubkeys(kUninstallListKey)) {
    const std::string command = ReadText(kUninstallListKey + ("\\" + name), "UninstallString");
    if (EqualsIgnoreCase(command.substr(0, quoted.size()), quoted)) return true;
  }
  return false;
}

class Product {
 public:
  Product(TempFolder& temp, const std::string& name, const std::string& unique)
      : name_(name + " " + unique),
        script_(temp.Write(name + ".dat", "[general]\r\nversion=1\r\nname=" + name_ +
                                              "\r\ndefinstdir=" + temp.PathOf(name) +
                                              "\\\r\nuninstaller=1\r\noverinstall=1\r\n\r\n"
                                              "[install]\r\n0,1,0,0,Files,files,unfiles\r\n\r\n"
                                              "[files]\r\ncreatedir,$instdir$\r\n\r\n"
                                              "[unfiles]\r\ndelfile,$instdir$uninst.dat\r\n")) {}

  std::string Entry() const { return std::string(kUninstallListKey) + "\\" + name_; }
  bool Install() const {
    return platform::StartProgram(ORVANTA_EXECUTABLE, {"-install", script_, "-silent"}, true);
  }
  // As the list of programs does it: with the arguments of the entry's quiet command, through
  // the program it names, the copy. (The Linux machine root would start a Windows program's name
  // through wine, so there the built program stands in, with the same arguments.)
  bool Uninstall() const {
    const std::string command = ReadText(Entry(), "QuietUninstallString");
    const size_t programEnd = command.find('"', 1);
    const size_t logStart = command.find("-uninstall \"");
    if (programEnd == std::string::npos || logStart == std::string::npos) return false;
    const std::string log = command.substr(logStart + 12, command.find('"', logStart + 12) - logStart - 12);
    const std::string program = ORVANTA_POSIX_SHELL ? ORVANTA_EXECUTABLE : command.substr(1, programEnd - 1);
    return platform::StartProgram(program, {"-uninstall", log, "-silent"}, true);
  }
  // The uninstaller the entry's command starts.
  std::string Uninstaller() const {
    const std::string command = ReadText(Entry(), "UninstallString");
    return command.substr(1, command.find('"', 1) - 1);
  }

 private:
  std::string name_;
  std::string script_;
};

TEST(UninstallerCopy, GoesWithTheLastProductThatUsesIt) {
  const struct {
    const char* what;
    bool countedByAnOlderVersion;
  } cases[] = {{"counted", true}, {"installed by a version that counted nothing", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder temp;
    TestRegistryKey unique;
    const Product a(temp, "Copy A", unique.Unique());
    const Product b(temp, "Copy B", unique.Unique());
    ASSERT_TRUE(a.Install());
    const std::string copy = a.Uninstaller();
    ASSERT_FALSE(copy.empty());
    // Uses that products of other tests left counted stay counted.
    const int32_t before = UseCount(copy) - 1;
    ASSERT_TRUE(b.Install());
    ASSERT_TRUE(a.Install());  // the same product again counts no second use
    EXPECT_EQ(UseCount(copy), before + 2);
    if (!c.countedByAnOlderVersion) {
      for (const Product* product : {&a, &b})
        DeleteRegistryEntry(product->Entry(), "UninstallerUseCounted");
      if (before > 0)
        WriteRegistryValue(kSharedDlls, copy, before, vkInteger);
      else
        DeleteRegistryEntry(kSharedDlls, copy);
    }

    ASSERT_TRUE(a.Uninstall());
    EXPECT_TRUE(platform::FileExists(copy)) << "B still needs it";
    EXPECT_EQ(ReadText(a.Entry(), "DisplayName"), "");
    ASSERT_TRUE(b.Uninstall());
    EXPECT_EQ(ReadText(b.Entry(), "DisplayName"), "");
    EXPECT_EQ(UseCount(copy), before > 0 ? before : -1);
    // Gone, unless what other tests left still uses it.
    EXPECT_EQ(platform::FileExists(copy), before > 0 || AnyEntryStarts(copy)) << copy;
  }
}

}  // namespace
