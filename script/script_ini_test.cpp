/*
 * Checks ScriptIni and the [general] helpers against real files: each test writes a small script
 * to disk, reads it back through a ScriptIni and compares the answers. The last test changes and
 * then removes the file under a living object, to show that nothing outdated is answered.
 */
#include "script/script_ini.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "script/script_error.h"
#include "system/platform/files.h"
#include "tests/support/temp_folder.h"

namespace {

struct VersionCase {
  const char* general;
  bool accepted;
};

// The version is compared as a number, so "0x1" passes, while "1.0" is no number, falls back to 0
// and is refused.
TEST(ScriptIni, AcceptsOnlyVersionOne) {
  TempFolder temp;
  const VersionCase cases[] = {
      {"version=1", true},   {"VERSION = 1", true}, {"version=0x1", true},
      {"version=2", false},  {"", false},           {"version=", false},
      {"version=one", false}, {"version=1.0", false},
  };
  for (const VersionCase& c : cases) {
    // The same path is rewritten for each case, but the ScriptIni is new, so nothing kept from the
    // case before can answer.
    ScriptIni ini(temp.Write("v.dat", std::string("[general]\r\n") + c.general + "\r\n"));
    if (c.accepted) {
      EXPECT_NO_THROW(CheckScriptVersion(ini)) << c.general;
    } else {
      try {
        CheckScriptVersion(ini);
        // Reached only when nothing was thrown; without it a wrongly accepted version would pass
        // unnoticed.
        ADD_FAILURE() << c.general << " was accepted";
      } catch (const FatalScriptError& failure) {
        EXPECT_STREQ(failure.what(), "Invalid script file version!");
      }
    }
  }
}

// The system's own profile functions look for a name without a folder in the Windows folder; this
// reader must take it from the current folder.
TEST(ScriptIni, ABareFileNameIsReadFromTheCurrentFolder) {
  const std::string name = "script_ini_bare_name_test.dat";
  ASSERT_TRUE(platform::WriteFileContents(name, "[general]\r\nversion=1\r\nname=Here\r\n"));
  ScriptIni ini(name);
  EXPECT_NO_THROW(CheckScriptVersion(ini));
  EXPECT_EQ(ini.ReadString("name", ""), "Here");
  // The file lies outside any TempFolder, so the test removes it itself.
  platform::RemoveFile(name);
}

// The fallbacks -1 and 7 tell a fallback from a value read as 0. "$10" counts as hexadecimal too
// and gives 16.
TEST(ScriptIni, IntegersAreDecimalOrHexAfterZeroX) {
  TempFolder temp;
  ScriptIni ini(temp.Write("i.dat", "[general]\r\na=12\r\nb=0x1F\r\nc=0XfF\r\nd=x\r\ne=$10\r\n"));
  EXPECT_EQ(ini.ReadInteger("a", 0), 12);
  EXPECT_EQ(ini.ReadInteger("b", 0), 31);
  EXPECT_EQ(ini.ReadInteger("c", 0), 255);
  EXPECT_EQ(ini.ReadInteger("d", -1), -1);
  EXPECT_EQ(ini.ReadInteger("e", 0), 16);
  EXPECT_EQ(ini.ReadInteger("absent", 7), 7);
}

struct KeyCase {
  const char* general;
  const char* key;
  const char* expected;
};

// "name=" shows that a present but empty key beats the default. $programs$ is expanded in
// definstdir but stays as written in shortcutfolder and run1.
TEST(ScriptIni, GeneralKeysHaveTheirDefaultsAndExpansion) {
  TempFolder temp;
  TVariableTable variables;
  variables.Set("$programs$", "C:\\Program Files\\");
  const KeyCase cases[] = {
      {"", "name", "Orvanta"},
      {"name=", "name", ""},
      {"name=Demo", "name", "Demo"},
      {"", "userdefined", "1"},
      {"userdefined=0", "userdefined", "0"},
      {"", "deinstalluserdefined", "0"},
      {"", "chooseinstdir", ""},
      {"definstdir=$programs$Demo", "definstdir", "C:\\Program Files\\Demo"},
      {"shortcutfolder=$programs$Demo", "shortcutfolder", "$programs$Demo"},
      {"run1=1,Start,$programs$x.exe", "run1", "1,Start,$programs$x.exe"},
      {"name=Demo", "deinstallname", "Demo"},
      {"name=Demo\r\ndeinstallname=Other", "deinstallname", "Other"},
      {"", "deinstallname", ""},
  };
  for (const KeyCase& c : cases) {
    ScriptIni ini(temp.Write("k.dat", std::string("[general]\r\nversion=1\r\n") + c.general + "\r\n"));
    EXPECT_EQ(ReadGeneralKey(ini, c.key, variables), c.expected) << c.general << " / " << c.key;
  }
}

using Lines = std::vector<std::string>;

// Sections and [general] keys alike: what was read is kept only while the file stays the same.
TEST(ScriptIni, ReadsTheFileAsItIsNow) {
  TempFolder temp;
  const ScriptIni script(
      temp.Write("s.dat", "[general]\r\nname=One\r\n\r\n[a]\r\none\r\n\r\n[b]\r\ntwo\r\n"));
  // The leftover entry shows that ReadSection empties the vector before filling it.
  Lines lines{"stale"};
  script.ReadSection("A", lines);
  EXPECT_EQ(lines, Lines{"one"});
  script.ReadSection("b", lines);
  EXPECT_EQ(lines, Lines{"two"});
  EXPECT_EQ(script.ReadString("name", ""), "One");
  // Same path and same object, but the new text has no [b]: its old line must not come back.
  temp.Write("s.dat", "[general]\r\nname=Changed\r\n\r\n[a]\r\nchanged\r\n");
  script.ReadSection("a", lines);
  EXPECT_EQ(lines, Lines{"changed"});
  script.ReadSection("b", lines);
  EXPECT_EQ(lines, Lines{});
  EXPECT_EQ(script.ReadString("name", ""), "Changed");
  // A removed file has no stamp, so sections turn empty and keys give their fallback.
  ASSERT_TRUE(platform::RemoveFile(script.Path()));
  script.ReadSection("a", lines);
  EXPECT_EQ(lines, Lines{});
  EXPECT_EQ(script.ReadString("name", "gone"), "gone");
}

}  // namespace
