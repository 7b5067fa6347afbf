// The registry operations, run natively against our store and under Wine against the Windows
// registry; both must give the same answers. Every case works below a key of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "system/platform/registry_keys.h"
#include "system/registry.h"
#include "tests/support/test_registry_key.h"

namespace {

// The platform calls and RegistryKeyExists take a root handle and a sub-key instead of a path
// text, so this goes with test.SubKey(), while test.Path() goes to the operations under test.
constexpr uint32_t kHkcu = 0x80000001u;

// Splitting only parses: it keeps doubled and trailing backslashes in the sub-key and accepts a
// number that is no predefined root, such as 5. KeyNames and the range check in KeyFrame deal with
// those later.
TEST(SplitRegistryPath, RootsAndSubKeys) {
  struct Case {
    const char* path;
    bool ok;
    uint32_t root;
    const char* subKey;
  };
  // A numeric root goes through a signed 32-bit number and is then cast, so -2147483646 becomes
  // 2^32 - 2147483646 = 0x80000002, the handle of HKLM. The same handle written as 2147483650 does
  // not fit and is refused.
  const Case cases[] = {
      {"HKLM\\Software\\Vendor", true, 0x80000002u, "Software\\Vendor"},
      {"hklm\\Software\\Vendor", true, 0x80000002u, "Software\\Vendor"},
      {"HKLM\\", true, 0x80000002u, ""},
      {"HKCR\\.txt", true, 0x80000000u, ".txt"},
      {"HkCu\\a\\\\b\\", true, 0x80000001u, "a\\\\b\\"},
      {"HKUS\\x", true, 0x80000003u, "x"},
      {"HKPD\\x", true, 0x80000004u, "x"},
      {"HKCC\\x", true, 0x80000005u, "x"},
      {"HKDD\\x", true, 0x80000006u, "x"},
      {"$80000001\\Software", true, 0x80000001u, "Software"},
      {"-2147483646\\Software", true, 0x80000002u, "Software"},
      {" 5\\x", true, 5u, "x"},
      {"2147483650\\x", false, 0, ""},  // beyond 32 bits
      {"HKLM", false, 0, ""},           // no "\"
      {"", false, 0, ""},
      {"\\Software", false, 0, ""},     // empty root text
      {"HKEY_LOCAL_MACHINE\\Software", false, 0, ""},
      {"HKLM \\x", false, 0, ""},
  };
  for (const Case& c : cases) {
    uint32_t root = 0;
    std::string subKey;
    EXPECT_EQ(SplitRegistryPath(c.path, root, subKey), c.ok) << c.path;
    if (!c.ok) continue;
    EXPECT_EQ(root, c.root) << c.path;
    EXPECT_EQ(subKey, c.subKey) << c.path;
  }
}

// Writes raw bytes the way another program might have left them.
void WriteRaw(const std::string& subKey, const std::string& name, uint32_t type,
              const std::string& bytes) {
  // Goes past WriteRegistryValue, which stores only REG_DWORD and REG_SZ, to reach other types and
  // odd lengths. A failed ASSERT leaves just this helper; the calling test runs on.
  platform::RegistryKey key;
  ASSERT_TRUE(platform::OpenRegistryKey(kHkcu, subKey, true, key));
  EXPECT_TRUE(platform::SetRegistryValue(key, name, {type, bytes}));
  platform::CloseRegistryKey(key);
}

// The fallback is a text, so std::get finds a string whether the read succeeds or not. "default"
// in an expectation therefore means that nothing was read as text.
std::string ReadText(const std::string& path, const std::string& name) {
  return std::get<std::string>(ReadRegistryValue(path, name, "default", vkString));
}

// Here -7 stands for "not read as a number", so no test should store -7 and expect it back through
// this helper.
int32_t ReadNumber(const std::string& path, const std::string& name) {
  return std::get<int32_t>(ReadRegistryValue(path, name, int32_t{-7}, vkInteger));
}

// Nothing exists below the test's key at first, so the first write has to make both One and Two.
TEST(RegistryValues, WriteCreatesTheKeysAndReadsBack) {
  TestRegistryKey test;
  const std::string deep = test.Path() + "\\One\\Two";
  WriteRegistryValue(deep, "Text", std::string("Caf\xC3\xA9 \xE4\xB8\xAD \"quoted\""), vkString);
  WriteRegistryValue(deep, "Number", int32_t{-2}, vkInteger);
  // INT32_MIN has only the top bit set, which checks that the sign survives the way through
  // DwordBytes and ReadU32.
  WriteRegistryValue(deep, "Smallest", INT32_MIN, vkInteger);
  WriteRegistryValue(deep, "", std::string("unnamed"), vkString);
  WriteRegistryValue(deep, "Empty", std::string(), vkString);

  EXPECT_TRUE(RegistryKeyExists(kHkcu, test.SubKey() + "\\One"));
  EXPECT_EQ(ReadText(deep, "Text"), "Caf\xC3\xA9 \xE4\xB8\xAD \"quoted\"");
  EXPECT_EQ(ReadNumber(deep, "Number"), -2);
  EXPECT_EQ(ReadNumber(deep, "Smallest"), INT32_MIN);
  EXPECT_EQ(ReadText(deep, ""), "unnamed");
  EXPECT_EQ(ReadText(deep, "Empty"), "");

  // Names of keys and values compare without regard to A-Z case, and so does the root text.
  const std::string shouted = "hkcu\\SOFTWARE\\orvantatest\\" + test.Unique() + "\\ONE\\two";
  // The root text is matched by SplitRegistryPath, but the key and value names are matched by the
  // store itself, so this holds both to the same rule.
  EXPECT_EQ(ReadText(shouted, "TEXT"), "Caf\xC3\xA9 \xE4\xB8\xAD \"quoted\"");
  // A numeric root names the same key as its abbreviation.
  EXPECT_EQ(ReadNumber("$80000001\\" + test.SubKey() + "\\One\\Two", "number"), -2);

  // Writing replaces a value whatever its old type; the other kind then no longer reads.
  WriteRegistryValue(deep, "NUMBER", std::string("now text"), vkString);
  EXPECT_EQ(ReadText(deep, "Number"), "now text");
  EXPECT_EQ(ReadNumber(deep, "Number"), -7);
}

// Several values through one opening of the key, each with its own outcome; a number that is none
// fails alone.
TEST(RegistryValues, SeveralValuesAreWrittenInOneGo) {
  TestRegistryKey test;
  const std::string key = test.Path() + "\\Entry";
  // StoredForm refuses "no number" before the store is touched, and the loop goes on with the next
  // value while the key stays open.
  const std::vector<Outcome> outcomes =
      WriteRegistryValues(key, {{"First", std::string("one"), vkString},
                                {"Bad", std::string("no number"), vkInteger},
                                {"Last", int32_t{7}, vkInteger}});
  // Must be an ASSERT: the indexing below would run past the end of a shorter vector.
  ASSERT_EQ(outcomes.size(), 3u);
  EXPECT_TRUE(outcomes[0]);
  EXPECT_FALSE(outcomes[1]);
  EXPECT_TRUE(outcomes[2]);
  EXPECT_EQ(ReadText(key, "First"), "one");
  EXPECT_EQ(ReadNumber(key, "Last"), 7);
  // When the key does not open, each value still gets an outcome, the reason from the frame, so
  // element 0 exists here too.
  EXPECT_FALSE(WriteRegistryValues("NOROOT\\x", {{"v", std::string("t"), vkString}})[0]);
}

// The keys one level down, and nothing for a key that is missing.
TEST(RegistryValues, SubkeysAreListed) {
  TestRegistryKey test;
  // Beta\Deeper lies two levels down and must not show up in the list.
  for (const char* name : {"Beta", "alpha", "Beta\\Deeper"})
    WriteRegistryValue(test.Path() + "\\" + name, "v", std::string("x"), vkString);
  std::vector<std::string> names = RegistrySubkeys(test.Path());
  // The order of the listing is not part of the contract. Sorting by bytes puts capitals first,
  // hence Beta before alpha.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"Beta", "alpha"}));
  EXPECT_TRUE(RegistrySubkeys(test.Path() + "\\Missing").empty());
  EXPECT_FALSE(RegistryKeyExists(kHkcu, test.SubKey() + "\\Missing"));
}

// HKCR is a merged view of the classes of the user and the machine; a new key written through it
// lands under HKLM\Software\Classes, which is where the test looks for it.
TEST(RegistryValues, ClassesRootShowsTheMachineClasses) {
  TestRegistryKey test;
  const std::string name = "OrvantaTest." + test.Unique();
  WriteRegistryValue("HKCR\\" + name, "", std::string("Test document"), vkString);
  EXPECT_EQ(ReadText("HKLM\\Software\\Classes\\" + name, ""), "Test document");
  // The class key lies outside test.Path(), so the test deletes it itself. The check above is an
  // EXPECT, so a mismatch there does not skip this step.
  DeleteRegistryEntry("HKCR\\" + name, "");
  EXPECT_EQ(ReadText("HKLM\\Software\\Classes\\" + name, ""), "default");
}

// KeyNames drops the empty names between backslashes, so the write and the plain path below both
// come down to the names A and B.
TEST(RegistryValues, ExtraBackslashesNameTheSameKey) {
  TestRegistryKey test;
  WriteRegistryValue(test.Path() + "\\\\A\\\\B\\", "v", int32_t{1}, vkInteger);
  EXPECT_EQ(ReadNumber(test.Path() + "\\A\\B", "v"), 1);
}

// The kind asked for decides the stored type, not the type the variant holds: " 42" is stored as
// the number 42 and -5 as the text "-5". A text that is no number is refused before the key is
// even opened.
TEST(RegistryValues, ConvertsAVariantOfTheOtherKind) {
  TestRegistryKey test;
  WriteRegistryValue(test.Path(), "a", std::string(" 42"), vkInteger);
  WriteRegistryValue(test.Path(), "b", int32_t{-5}, vkString);
  WriteRegistryValue(test.Path(), "c", std::string("no number"), vkInteger);
  EXPECT_EQ(ReadNumber(test.Path(), "a"), 42);
  EXPECT_EQ(ReadText(test.Path(), "b"), "-5");
  EXPECT_EQ(ReadText(test.Path(), "c"), "default");
}

TEST(RegistryValues, ReadsGiveTheDefaultWithoutCreatingAnything) {
  TestRegistryKey test;
  // Four bytes, as long as a REG_DWORD, so only the type check can keep it from being read as a
  // number.
  WriteRaw(test.SubKey(), "binary", platform::kRegBinary, std::string("\x01\x02\x03\x04", 4));
  // The text has 10 characters; the count of 12 takes in the zero written out and the one that
  // ends the literal. The read cuts at the first of them.
  WriteRaw(test.SubKey(), "expand", platform::kRegExpandString, std::string("%windir%\\x\0", 12));
  WriteRaw(test.SubKey(), "zero inside", platform::kRegString, std::string("ab\0cd\0", 6));
  WriteRegistryValue(test.Path(), "text", std::string("12"), vkString);
  WriteRegistryValue(test.Path(), "dword", int32_t{12}, vkInteger);

  EXPECT_EQ(ReadText(test.Path(), "missing"), "default");
  EXPECT_EQ(ReadText(test.Path() + "\\Missing\\Deeper", "x"), "default");
  EXPECT_FALSE(RegistryKeyExists(kHkcu, test.SubKey() + "\\Missing"));
  // Reads never convert, unlike writes: the text "12" is not turned into a number, nor the number
  // 12 into a text.
  EXPECT_EQ(ReadNumber(test.Path(), "text"), -7);
  EXPECT_EQ(ReadText(test.Path(), "dword"), "default");
  EXPECT_EQ(ReadNumber(test.Path(), "binary"), -7);
  EXPECT_EQ(ReadText(test.Path(), "binary"), "default");
  EXPECT_EQ(ReadText(test.Path(), "expand"), "%windir%\\x");
  EXPECT_EQ(ReadText(test.Path(), "zero inside"), "ab");
  // The default comes back as it was given, of whichever kind.
  EXPECT_EQ(ReadRegistryValue(test.Path(), "missing", std::string("t"), vkInteger),
            Variant(std::string("t")));
}

// Checks the layer below ReadRegistryValue, which hands out the bytes with their zero; cutting at
// the first zero happens only above it.
TEST(RegistryValues, RawTextReadsBackWithItsTerminatingZero) {
  TestRegistryKey test;
  // A text type gains one zero only when its last byte is not zero already: "abc" reads back as 4
  // bytes, and so does "abc" stored with its zero. An empty value stays empty, and binary data is
  // left as it is.
  const struct {
    const char* name;
    uint32_t type;
    std::string written;
    std::string read;
  } cases[] = {
      {"text", platform::kRegString, "abc", std::string("abc\0", 4)},
      {"terminated", platform::kRegString, std::string("abc\0", 4), std::string("abc\0", 4)},
      {"zero inside", platform::kRegString, std::string("ab\0cd", 5), std::string("ab\0cd\0", 6)},
      {"empty", platform::kRegString, "", ""},
      {"expand", platform::kRegExpandString, "%windir%", std::string("%windir%\0", 9)},
      {"multi", 7, std::string("a\0b", 3), std::string("a\0b\0", 4)},
      {"binary", platform::kRegBinary, "abc", "abc"},
  };
  for (const auto& c : cases) WriteRaw(test.SubKey(), c.name, c.type, c.written);
  platform::RegistryKey key;
  // Opens without creating, which works because the writes above have made the key.
  ASSERT_TRUE(platform::OpenRegistryKey(kHkcu, test.SubKey(), false, key));
  for (const auto& c : cases) {
    platform::RegistryData data;
    EXPECT_TRUE(platform::QueryRegistryValue(key, c.name, data)) << c.name;
    EXPECT_EQ(data.type, c.type) << c.name;
    EXPECT_EQ(data.bytes, c.read) << c.name;
  }
  platform::CloseRegistryKey(key);
}

// The first three paths fail in SplitRegistryPath: no backslash, an unknown root, a number beyond
// 32 bits. The last two split well, and the range check on root handles refuses them.
TEST(RegistryValues, PathsThatCannotBeUsedDoNothing) {
  TestRegistryKey test;
  for (const std::string& path : {std::string("Software"), std::string("XX\\Software"),
                                  std::string("2147483650\\") + test.SubKey(),
                                  std::string("5\\") + test.SubKey(),
                                  std::string("$80000007\\") + test.SubKey()}) {
    WriteRegistryValue(path, "v", int32_t{1}, vkInteger);
    EXPECT_EQ(ReadNumber(path, "v"), -7) << path;
    DeleteRegistryEntry(path, "");
  }
  // Holds only while no operation above has fallen back to HKCU, and while TestRegistryKey does
  // not create its key by itself.
  EXPECT_FALSE(RegistryKeyExists(kHkcu, test.SubKey()));
}

TEST(RegistryDelete, ValueAndWholeKey) {
  TestRegistryKey test;
  const std::string key = test.Path() + "\\Key";
  WriteRegistryValue(key, "keep", int32_t{1}, vkInteger);
  WriteRegistryValue(key, "gone", int32_t{2}, vkInteger);
  WriteRegistryValue(key + "\\Sub\\Deeper", "v", int32_t{3}, vkInteger);
  // A sibling sharing the prefix "Key": it must outlive the deletion, and its presence keeps the
  // parent's list from being empty when the key is deleted a second time.
  WriteRegistryValue(test.Path() + "\\KeyNext", "v", int32_t{4}, vkInteger);

  EXPECT_TRUE(DeleteRegistryEntry(key, "GONE"));
  EXPECT_EQ(ReadNumber(key, "gone"), -7);
  // Gone already: nothing is left to do, which is no failure.
  EXPECT_TRUE(DeleteRegistryEntry(key, "gone"));
  EXPECT_EQ(ReadNumber(key, "keep"), 1);

  // Deleting a whole key opens its parent and removes the last name of the path from there, here
  // in another letter case than it was written.
  EXPECT_TRUE(DeleteRegistryEntry(test.Path() + "\\KEY", ""));
  EXPECT_FALSE(RegistryKeyExists(kHkcu, test.SubKey() + "\\Key"));
  // The parent still opens, so Done rests on its list of sub-keys no longer holding the name.
  // HoldsName compares whole names, so KeyNext does not count as Key.
  EXPECT_TRUE(DeleteRegistryEntry(test.Path() + "\\KEY", ""));
  EXPECT_EQ(ReadNumber(key + "\\Sub\\Deeper", "v"), -7);
  // A key whose name merely begins the same stays.
  EXPECT_EQ(ReadNumber(test.Path() + "\\KeyNext", "v"), 4);
}

// Deleting what is not there changes nothing: no key on the way is made, as RegDeleteValueA and
// RegDeleteKeyA make none (an uninstall would otherwise leave empty keys behind).
TEST(RegistryDelete, BelowAMissingKeyCreatesNothing) {
  TestRegistryKey test;
  // The key itself cannot be opened here; DeleteRegistryEntry turns the system's "not found"
  // answers into Done.
  EXPECT_TRUE(DeleteRegistryEntry(test.Path() + "\\A\\B", "value"));
  EXPECT_FALSE(RegistryKeyExists(kHkcu, test.SubKey() + "\\A"));

  // With an empty value name it is the parent C that is opened, and it must not be created either.
  EXPECT_TRUE(DeleteRegistryEntry(test.Path() + "\\C\\D", ""));
  EXPECT_FALSE(RegistryKeyExists(kHkcu, test.SubKey() + "\\C"));
}

// However many backslashes follow the root, KeyNames yields no name, so there is no leaf to delete
// and KeyFrame stops before opening anything.
TEST(RegistryDelete, NeverDeletesARootKey) {
  TestRegistryKey test;
  // Shows afterwards that nothing under HKCU was swept away.
  WriteRegistryValue(test.Path(), "sentinel", int32_t{1}, vkInteger);
  for (const char* path : {"HKCU\\", "HKCU\\\\", "HKCU\\\\\\", "$80000001\\"})
    EXPECT_EQ(DeleteRegistryEntry(path, "").Error, SystemError::InvalidName) << path;
  EXPECT_EQ(ReadNumber(test.Path(), "sentinel"), 1);
}

// A path that names no key of a root is refused as a write with it is, whatever is asked to go.
TEST(RegistryDelete, APathWithoutARootIsAnInvalidName) {
  TestRegistryKey test;
  // Both forms of deletion are tried on each path, since only the whole-key form splits off a
  // leaf. InvalidName must not be mistaken for a missing key, which would count as Done.
  for (const std::string& path : {"HKXX\\" + test.SubKey(), std::string("HKCU"),
                                  "$80000007\\" + test.SubKey(), "2147483650\\" + test.SubKey()})
    for (const char* value : {"", "v"})
      EXPECT_EQ(DeleteRegistryEntry(path, value).Error, SystemError::InvalidName)
          << path << "," << value;
}

}  // namespace
