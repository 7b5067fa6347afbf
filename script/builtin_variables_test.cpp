// The built-in variables on both backends. The cases that change the machine's registered values
// put back what was there before, byte for byte.
#include "script/builtin_variables.h"

#include <gtest/gtest.h>

#include <string>

#include "base/text.h"
#include "system/platform/files.h"
#include "system/platform/machine_folders.h"
#include "system/platform/registry_keys.h"
#include "system/registry.h"
#include "tests/support/temp_folder.h"

namespace {

constexpr uint32_t kHklm = 0x80000002u;
const char kPath[] = "HKLM\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion";
const char kNtPath[] = "HKLM\\SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion";

// The machine values the cases change, each put back as it was.
const struct MachineValue {
  const char* subKey;
  const char* name;
} kChanged[] = {
    {"SOFTWARE\\Microsoft\\Windows\\CurrentVersion", "ProgramFilesPath"},
    {"SOFTWARE\\Microsoft\\Windows\\CurrentVersion", "ProgramFilesDir"},
    {"SOFTWARE\\Microsoft\\Windows\\CurrentVersion", "RegisteredOwner"},
    {"SOFTWARE\\Microsoft\\Windows\\CurrentVersion", "RegisteredOrganization"},
    {"SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion", "RegisteredOwner"},
    {"SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion", "RegisteredOrganization"},
};
constexpr size_t kChangedCount = sizeof kChanged / sizeof kChanged[0];

class BuiltinVariables : public ::testing::Test {
 protected:
  void SetUp() override {
    for (size_t i = 0; i < kChangedCount; ++i) {
      platform::RegistryKey key;
      ASSERT_TRUE(platform::OpenRegistryKey(kHklm, kChanged[i].subKey, true, key));
      had_[i] = platform::QueryRegistryValue(key, kChanged[i].name, saved_[i]);
      platform::CloseRegistryKey(key);
    }
  }
  void TearDown() override {
    for (size_t i = 0; i < kChangedCount; ++i) {
      platform::RegistryKey key;
      ASSERT_TRUE(platform::OpenRegistryKey(kHklm, kChanged[i].subKey, true, key));
      if (had_[i]) {
        platform::SetRegistryValue(key, kChanged[i].name, {saved_[i].type, saved_[i].bytes});
      } else {
        platform::RemoveRegistryValue(key, kChanged[i].name);
      }
      platform::CloseRegistryKey(key);
    }
  }

  // Sets the value in `key`, or removes it when `text` is nullptr.
  void Set(const char* name, const char* text, const char* key = kPath) {
    if (text) {
      WriteRegistryValue(key, name, std::string(text), vkString);
    } else {
      DeleteRegistryEntry(key, name);
    }
  }

  TVariableTable variables_;
  bool had_[kChangedCount] = {};
  platform::RegistryData saved_[kChangedCount];
};

// The list the script checker takes as set before a script's first line.
TEST_F(BuiltinVariables, AreExactlyTheNamedOnesInTheirOrder) {
  InitBuiltinVariables(variables_);
  const TVariableTable& table = variables_;
  ASSERT_EQ(table.Count(), std::size(kBuiltinVariables));
  for (size_t i = 0; i < table.Count(); ++i) EXPECT_EQ(table.Slot(i).first, kBuiltinVariables[i]);
}

TEST_F(BuiltinVariables, FoldersOfTheMachine) {
  InitBuiltinVariables(variables_);
  const std::string exe = platform::ExecutablePath();
  EXPECT_EQ(variables_.Get("$setupdir$"), exe.substr(0, exe.find_last_of("\\:") + 1));
  EXPECT_EQ(variables_.Get("$system$"), AddTrailingBackslash(platform::SystemFolder()));
  EXPECT_EQ(variables_.Get("$windows$"), AddTrailingBackslash(platform::WindowsFolder()));
  for (const char* name : {"$system$", "$windows$", "$startmenuprog$", "$startmenu$", "$sendto$",
                           "$desktop$", "$startup$"}) {
    const std::string folder = variables_.Get(name);
    ASSERT_FALSE(folder.empty()) << name;
    EXPECT_EQ(folder.back(), '\\') << name;
    EXPECT_TRUE(platform::DirectoryExists(folder.substr(0, folder.size() - 1))) << name;
  }
  // Programs sits inside the start menu, and the start-up folder inside Programs.
  EXPECT_EQ(variables_.Get("$startmenuprog$").rfind(variables_.Get("$startmenu$"), 0), 0u);
  EXPECT_EQ(variables_.Get("$startup$").rfind(variables_.Get("$startmenuprog$"), 0), 0u);
  // The first eleven slots, in their order.
  const char* const order[] = {"$setupdir$", "$system$", "$windows$", "$programs$",
                               "$usercompany$", "$username$", "$startmenuprog$", "$startmenu$",
                               "$sendto$", "$desktop$", "$startup$"};
  ASSERT_EQ(variables_.Count(), 11u);
  for (size_t i = 0; i < 11; ++i) EXPECT_EQ(variables_.Slot(i).first, order[i]);
}

TEST_F(BuiltinVariables, ProgramsFolder) {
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
    Set("ProgramFilesPath", c.pathValue);
    Set("ProgramFilesDir", c.dirValue);
    InitBuiltinVariables(variables_);
    EXPECT_EQ(variables_.Get("$programs$"), c.programs) << (c.pathValue ? c.pathValue : "(none)");
  }
  std::string line = "$programs$demo";
  variables_.Expand(line);
  EXPECT_EQ(line, "demo");

}

TEST_F(BuiltinVariables, RegisteredUserFromEitherCurrentVersionKey) {
  // Windows 95-era systems keep the owner under Windows\CurrentVersion, NT-based ones under
  // Windows NT\CurrentVersion: the first counts, the second stands in when it is missing or empty.
  const struct {
    const char* value;    // nullptr: no such value
    const char* ntValue;
    const char* expected;
  } cases[] = {
      {"Ann Example", "Nt Owner", "Ann Example"},
      {nullptr, "Nt Owner", "Nt Owner"},
      {"", "Nt Owner", "Nt Owner"},
      {"Ann Example", nullptr, "Ann Example"},
      {nullptr, nullptr, ""},
      {"", "", ""},
  };
  for (const auto& c : cases) {
    for (const char* name : {"RegisteredOwner", "RegisteredOrganization"}) {
      Set(name, c.value);
      Set(name, c.ntValue, kNtPath);
    }
    InitBuiltinVariables(variables_);
    EXPECT_EQ(variables_.Get("$username$"), c.expected) << (c.value ? c.value : "(none)");
    EXPECT_EQ(variables_.Get("$usercompany$"), c.expected) << (c.value ? c.value : "(none)");
  }
  // A value of another type does not read as text; the other key then stands in.
  WriteRegistryValue(kPath, "RegisteredOrganization", int32_t{7}, vkInteger);
  Set("RegisteredOrganization", "Nt Co.", kNtPath);
  InitBuiltinVariables(variables_);
  EXPECT_EQ(variables_.Get("$usercompany$"), "Nt Co.");
}

}  // namespace
