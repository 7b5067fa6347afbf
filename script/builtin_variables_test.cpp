// The built-in variables on both backends. The cases that change the machine's registered values
// put back what was there before, byte for byte.
#include "script/builtin_variables.h"

#include <gtest/gtest.h>

#include <string>

#include "base/text.h"
#include "script/script_module.h"
#include "system/platform.h"
#include "system/platform_folders.h"
#include "system/platform_registry.h"
#include "system/registry.h"
#include "tests/support/temp_folder.h"

namespace {

constexpr uint32_t kHklm = 0x80000002u;
const char kSubKey[] = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion";
const char kPath[] = "HKLM\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion";
const char* const kNames[] = {"ProgramFilesPath", "ProgramFilesDir", "RegisteredOwner",
                              "RegisteredOrganization"};

class BuiltinVariables : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetScriptModule();
    platform::RegistryKey key;
    ASSERT_TRUE(platform::OpenRegistryKey(kHklm, kSubKey, true, key));
    for (int i = 0; i < 4; ++i) had_[i] = platform::QueryRegistryValue(key, kNames[i], saved_[i]);
    platform::CloseRegistryKey(key);
  }
  void TearDown() override {
    platform::RegistryKey key;
    ASSERT_TRUE(platform::OpenRegistryKey(kHklm, kSubKey, true, key));
    for (int i = 0; i < 4; ++i) {
      if (had_[i]) {
        platform::SetRegistryValue(key, kNames[i], saved_[i]);
      } else {
        platform::RemoveRegistryValue(key, kNames[i]);
      }
    }
    platform::CloseRegistryKey(key);
    ResetScriptModule();
  }

  void Set(const char* name, const std::string& text) {
    WriteRegistryValue(kPath, name, text, vkString);
  }
  void Remove(const char* name) { DeleteRegistryEntry(kPath, name); }

  bool had_[4] = {};
  platform::RegistryData saved_[4];
};

// The list the script checker takes as set before a script's first line.
TEST_F(BuiltinVariables, AreExactlyTheNamedOnesInTheirOrder) {
  InitBuiltinVariables();
  const TVariableTable& table = Script().VariableTable;
  ASSERT_EQ(table.Count(), std::size(kBuiltinVariables));
  for (size_t i = 0; i < table.Count(); ++i) EXPECT_EQ(table.Slot(i).first, kBuiltinVariables[i]);
}

TEST_F(BuiltinVariables, FoldersOfTheMachine) {
  InitBuiltinVariables();
  const std::string exe = platform::ExecutablePath();
  EXPECT_EQ(GetVariable("$setupdir$"), exe.substr(0, exe.find_last_of("\\:") + 1));
  EXPECT_EQ(GetVariable("$system$"), AddTrailingBackslash(platform::SystemFolder()));
  EXPECT_EQ(GetVariable("$windows$"), AddTrailingBackslash(platform::WindowsFolder()));
  for (const char* name : {"$system$", "$windows$", "$startmenuprog$", "$startmenu$", "$sendto$",
                           "$desktop$", "$startup$"}) {
    const std::string folder = GetVariable(name);
    ASSERT_FALSE(folder.empty()) << name;
    EXPECT_EQ(folder.back(), '\\') << name;
    EXPECT_TRUE(platform::DirectoryExists(folder.substr(0, folder.size() - 1))) << name;
  }
  // Programs sits inside the start menu, and the start-up folder inside Programs.
  EXPECT_EQ(GetVariable("$startmenuprog$").rfind(GetVariable("$startmenu$"), 0), 0u);
  EXPECT_EQ(GetVariable("$startup$").rfind(GetVariable("$startmenuprog$"), 0), 0u);
  // The first eleven slots, in their order.
  const char* const order[] = {"$setupdir$", "$system$", "$windows$", "$programs$",
                               "$usercompany$", "$username$", "$startmenuprog$", "$startmenu$",
                               "$sendto$", "$desktop$", "$startup$"};
  ASSERT_EQ(Script().VariableTable.Count(), 11u);
  for (size_t i = 0; i < 11; ++i) EXPECT_EQ(Script().VariableTable.Slot(i).first, order[i]);
}

TEST_F(BuiltinVariables, ProgramsAndRegisteredUser) {
  TempFolder temp;
  const std::string existing = temp.Folder().substr(0, temp.Folder().size() - 1);
  struct Case {
    const char* pathValue;  // nullptr: no such value
    const char* dirValue;
    std::string programs;
  };
  const Case cases[] = {
      {"%ProgramFiles%", "C:\\Program Files", "C:\\Program Files\\"},
      {existing.c_str(), "C:\\Elsewhere", existing + "\\"},
      {"", "C:\\Program Files\\", "C:\\Program Files\\"},
      {"C:\\No Such Folder", "C:\\No Such Folder Either", "C:\\No Such Folder Either\\"},
      {nullptr, nullptr, ""},
  };
  for (const Case& c : cases) {
    if (c.pathValue) Set("ProgramFilesPath", c.pathValue); else Remove("ProgramFilesPath");
    if (c.dirValue) Set("ProgramFilesDir", c.dirValue); else Remove("ProgramFilesDir");
    InitBuiltinVariables();
    EXPECT_EQ(GetVariable("$programs$"), c.programs) << (c.pathValue ? c.pathValue : "(none)");
  }
  std::string line = "$programs$demo";
  ExpandVariables(line);
  EXPECT_EQ(line, "demo");

  Set("RegisteredOwner", "Ann Example");
  Set("RegisteredOrganization", "Example Co.");
  InitBuiltinVariables();
  EXPECT_EQ(GetVariable("$username$"), "Ann Example");
  EXPECT_EQ(GetVariable("$usercompany$"), "Example Co.");
  Remove("RegisteredOwner");
  WriteRegistryValue(kPath, "RegisteredOrganization", int32_t{7}, vkInteger);
  InitBuiltinVariables();
  EXPECT_EQ(GetVariable("$username$"), "");
  EXPECT_EQ(GetVariable("$usercompany$"), "");
}

}  // namespace
