// What the setup script's [general] reader relies on from the profile-string reader. These cases
// run natively against our INI engine and under Wine against GetPrivateProfileStringW; both must
// give the same answers.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "system/platform/files.h"
#include "tests/support/temp_folder.h"

namespace {

const std::string kLongValue(1500, 'x');

std::string SampleIni() {
  return "[General]\r\n"
         "Name=Demo App\r\n"
         "spaced   =   value with inner  spaces   \r\n"
         "empty=\r\n"
         "quoted=\"  keep inner  \"\r\n"
         "single='x'\r\n"
         "mismatched=\"abc'\r\n"
         "onequote=\"\r\n"
         "dup=first\r\n"
         "dup=second\r\n"
         "DUPCASE=upper\r\n"
         "novalue\r\n"
         "tabbed=\ttab\t\r\n"
         "equals=a=b\r\n"
         "long=" + kLongValue + "\r\n"
         "\r\n"
         "[other]\r\n"
         "only=here\r\n"
         "[general]\r\n"
         "later=not seen\r\n";
}

struct ProfileCase {
  const char* section;
  const char* key;
  const char* fallback;
  std::string expected;
};

TEST(ProfileString, ReadsLikeGetPrivateProfileString) {
  TempFolder temp;
  const std::string file = temp.Write("sample.ini", SampleIni());
  const ProfileCase cases[] = {
      {"general", "name", "d", "Demo App"},
      {"GENERAL", "NAME", "d", "Demo App"},
      {"General", "spaced", "d", "value with inner  spaces"},
      {"general", "empty", "d", ""},
      {"general", "missing", "d", "d"},
      {"general", "missing", "d  ", "d"},
      {"general", "quoted", "d", "  keep inner  "},
      {"general", "single", "d", "x"},
      {"general", "mismatched", "d", "\"abc'"},
      {"general", "onequote", "d", "\""},
      {"general", "dup", "d", "first"},
      {"general", "dupcase", "d", "upper"},
      {"general", "tabbed", "d", "tab"},
      {"general", "equals", "d", "a=b"},
      {"general", "long", "d", kLongValue.substr(0, 1023)},
      {"general", "novalue", "d", "d"},
      {"general", "later", "d", "d"},  // a repeated section is never searched
      {"other", "only", "d", "here"},
      {"other", "name", "d", "d"},
      {"absent", "name", "d", "d"},
  };
  for (const ProfileCase& c : cases)
    EXPECT_EQ(platform::ReadProfileString(file, c.section, c.key, c.fallback), c.expected)
        << "[" << c.section << "] " << c.key;
}

TEST(ProfileString, MissingFileAndOtherLineEnds) {
  TempFolder temp;
  EXPECT_EQ(platform::ReadProfileString(temp.PathOf("none.ini"), "general", "name", "dflt"),
            "dflt");
  const std::string unix = temp.Write("unix.ini", "[general]\nversion=1\nname=LF only\n");
  EXPECT_EQ(platform::ReadProfileString(unix, "general", "name", ""), "LF only");
  EXPECT_EQ(platform::ReadProfileString(unix, "general", "version", ""), "1");
  const std::string noEnd = temp.Write("noend.ini", "[general]\r\nname=last line");
  EXPECT_EQ(platform::ReadProfileString(noEnd, "general", "name", ""), "last line");
}

TEST(ProfileString, HeadersWithBlanksAndLinesEndedByCarriageReturns) {
  TempFolder temp;
  const struct {
    const char* name;
    const char* text;
    const char* section;
    const char* key;
    const char* expected;
  } cases[] = {
      {"spaced.ini", "[ general ]\r\nname=Spaced\r\n", "general", "name", "Spaced"},
      {"tabbed.ini", "[\t General\t]\r\nname=Tabbed\r\n", "GENERAL", "name", "Tabbed"},
      {"inner.ini", "[ two words ]\r\nk=v\r\n", "two words", "k", "v"},
      {"cr.ini", "[s]\rk=v\rk2=w\r", "s", "k2", "w"},
      {"cr.ini", "[s]\rk=v\rk2=w\r", "s", "k", "v"},
      {"mixed.ini", "[s]\r\nk=v\rk2=w\nk3=x", "s", "k3", "x"},
      {"crsections.ini", "[a]\rk=1\r[b]\rk=2\r", "b", "k", "2"},
  };
  for (const auto& c : cases) {
    const std::string file = temp.Write(c.name, c.text);
    EXPECT_EQ(platform::ReadProfileString(file, c.section, c.key, "d"), c.expected)
        << c.name << " [" << c.section << "] " << c.key;
  }
}

// What a write leaves must read back the same through both readers. The bytes of the file are
// not compared: Wine rewrites a whole file in its own layout (posix/ini_write_test.cpp holds
// the byte-for-byte cases of our engine).
TEST(ProfileString, WritesFindTheSameSectionsAsReads) {
  TempFolder temp;
  const std::string spaced = temp.Write("spaced.ini", "[ General ]\r\nversion=1\r\n");
  ASSERT_TRUE(platform::SetProfileString(spaced, "general", "name", "Demo"));
  EXPECT_EQ(platform::ReadProfileString(spaced, "general", "version", "d"), "1");
  EXPECT_EQ(platform::ReadProfileString(spaced, "general", "name", "d"), "Demo");
  std::string contents;
  ASSERT_TRUE(platform::ReadFileContents(spaced, contents));
  EXPECT_EQ(std::count(contents.begin(), contents.end(), '['), 1) << "no second [general]";

  const std::string lone = temp.Write("cr.ini", "[s]\rk=v\rk2=w\r");
  ASSERT_TRUE(platform::SetProfileString(lone, "s", "k2", "changed"));
  ASSERT_TRUE(platform::SetProfileString(lone, "s", "k3", "new"));
  EXPECT_EQ(platform::ReadProfileString(lone, "s", "k", "d"), "v");
  EXPECT_EQ(platform::ReadProfileString(lone, "s", "k2", "d"), "changed");
  EXPECT_EQ(platform::ReadProfileString(lone, "s", "k3", "d"), "new");
}

// A file keeps its encoding through a write. One with a byte order mark, UTF-16 or UTF-8, keeps
// every character; any other holds the machine's code page, where Greek and Chinese become "?"
// (the tests' machines are Western ones).
TEST(ProfileString, FilesKeepTheirEncodingAndWhatItCanHold) {
  // Greek and Chinese without a look-alike in Windows-1252 (Windows writes "a" for an alpha), and
  // an e acute.
  const std::string anyText = "\xCE\xAD\xCE\xB3 \xE4\xB8\xAD \xC3\xA9";
  const std::string westernText = "?? ? \xC3\xA9";
  auto utf16 = [](const std::u16string& text) {
    std::string bytes = "\xFF\xFE";
    for (char16_t unit : text) {
      bytes.push_back(static_cast<char>(unit & 0xFF));
      bytes.push_back(static_cast<char>(unit >> 8));
    }
    return bytes;
  };
  const struct {
    const char* name;
    std::string bytes;
    const char* mark;
    std::string readBack;
  } cases[] = {
      {"utf16.ini", utf16(u"[Gr\u00FC\u00DFe]\r\nalt=\u4E2D\r\n"), "\xFF\xFE", anyText},
      {"utf8.ini", "\xEF\xBB\xBF[Gr\xC3\xBC\xC3\x9F" "e]\r\nalt=\xE4\xB8\xAD\r\n",
       "\xEF\xBB\xBF", anyText},
      {"western.ini", "[Gr\xFC\xDF" "e]\r\nalt=?\r\n", "[", westernText},
  };
  TempFolder temp;
  for (const auto& c : cases) {
    const std::string file = temp.Write(c.name, c.bytes);
    const std::string section = "gr\xC3\xBC\xC3\x9F" "e";
    ASSERT_TRUE(platform::SetProfileString(file, section, "neu", anyText)) << c.name;
    EXPECT_EQ(platform::ReadProfileString(file, section, "neu", "d"), c.readBack) << c.name;
    EXPECT_EQ(platform::ReadProfileString(file, section, "alt", "d"),
              c.readBack == anyText ? "\xE4\xB8\xAD" : "?")
        << c.name;
    std::string contents;
    ASSERT_TRUE(platform::ReadFileContents(file, contents));
    EXPECT_EQ(contents.compare(0, std::string(c.mark).size(), c.mark), 0)
        << c.name << " lost its mark";
  }
}

}  // namespace
