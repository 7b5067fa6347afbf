// INI values, run natively against our INI engine and under Wine against the Windows profile
// functions. Values are compared through the read routine only: Wine rewrites the whole file in its
// own layout on every write, while Windows (and our engine) keep the other lines as they are; the
// byte-for-byte side is checked on our engine alone (posix/ini_write_test.cpp).
#include "system/ini_values.h"

#include <gtest/gtest.h>

#include <string>

#include "system/platform/files.h"
#include "tests/support/temp_folder.h"

namespace {

std::string Text(const Variant& value) {
  const std::string* text = std::get_if<std::string>(&value);
  return text ? *text : "(integer " + std::to_string(std::get<int32_t>(value)) + ")";
}

int32_t Integer(const Variant& value) {
  const int32_t* integer = std::get_if<int32_t>(&value);
  EXPECT_TRUE(integer) << "a text came back: " << std::get<std::string>(value);
  return integer ? *integer : INT32_MIN;
}

TEST(IniValues, WrittenValuesReadBackAndCreateFileAndSections) {
  TempFolder temp;
  const std::string file = temp.PathOf("new.ini");
  WriteIniValue(file, "Paths", "Home", std::string("C:\\Program Files\\Demo"), vkString);
  WriteIniValue(file, "Numbers", "Count", 42, vkInteger);
  WriteIniValue(file, "Numbers", "Negative", -2147483647 - 1, vkInteger);
  WriteIniValue(file, "Numbers", "FromText", std::string("17"), vkInteger);
  WriteIniValue(file, "paths", "Empty", std::string(""), vkString);
  WriteIniValue(file, "paths", "Number", 7, vkString);

  EXPECT_EQ(Text(ReadIniValue(file, "PATHS", "home", std::string("d"), vkString)),
            "C:\\Program Files\\Demo");
  EXPECT_EQ(Integer(ReadIniValue(file, "numbers", "count", 0, vkInteger)), 42);
  EXPECT_EQ(Text(ReadIniValue(file, "numbers", "count", 0, vkString)), "42");
  EXPECT_EQ(Integer(ReadIniValue(file, "numbers", "negative", 0, vkInteger)), INT32_MIN);
  EXPECT_EQ(Integer(ReadIniValue(file, "numbers", "fromtext", 0, vkInteger)), 17);
  EXPECT_EQ(Text(ReadIniValue(file, "paths", "empty", std::string("d"), vkString)), "");
  EXPECT_EQ(Text(ReadIniValue(file, "paths", "number", std::string("d"), vkString)), "7");
}

TEST(IniValues, RewritesTheFirstMatchWhateverTheCase) {
  TempFolder temp;
  const std::string file = temp.Write("old.ini",
                                      "[Main]\r\nName=Old\r\nname=Shadowed\r\nOther=kept\r\n"
                                      "[Next]\r\nName=next\r\n");
  WriteIniValue(file, "MAIN", "NAME", std::string("New"), vkString);
  WriteIniValue(file, "main", "Added", std::string("yes"), vkString);
  EXPECT_EQ(Text(ReadIniValue(file, "main", "name", std::string("d"), vkString)), "New");
  EXPECT_EQ(Text(ReadIniValue(file, "main", "other", std::string("d"), vkString)), "kept");
  EXPECT_EQ(Text(ReadIniValue(file, "main", "added", std::string("d"), vkString)), "yes");
  EXPECT_EQ(Text(ReadIniValue(file, "next", "name", std::string("d"), vkString)), "next");
  EXPECT_EQ(Text(ReadIniValue(file, "next", "added", std::string("d"), vkString)), "d");
}

TEST(IniValues, ReadsIntegersInDecimalAndHex) {
  TempFolder temp;
  const std::string file = temp.Write("numbers.ini",
                                      "[n]\r\nhex=0x1F\r\nupper=0X1f\r\ndecimal=31\r\n"
                                      "dollar=$1F\r\nspaced=  -5  \r\nbare0x=0x\r\nword=abc\r\n"
                                      "huge=2147483648\r\nhexhuge=0x123456789\r\n");
  struct Case {
    const char* key;
    int32_t expected;
  } const cases[] = {
      {"hex", 31},  {"upper", 31},  {"decimal", 31}, {"dollar", 31},  {"spaced", -5},
      {"bare0x", 9}, {"word", 9},    {"huge", 9},     {"hexhuge", 9},  {"missing", 9},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Integer(ReadIniValue(file, "n", c.key, 9, vkInteger)), c.expected) << c.key;

  // A text default stands in as the integer it holds, or unchanged when it holds none.
  EXPECT_EQ(Integer(ReadIniValue(file, "n", "missing", std::string("12"), vkInteger)), 12);
  EXPECT_EQ(Text(ReadIniValue(file, "n", "word", std::string("none"), vkInteger)), "none");
  EXPECT_EQ(Text(ReadIniValue(file, "n", "missing", 5, vkString)), "5");
  EXPECT_EQ(Text(ReadIniValue(temp.PathOf("absent.ini"), "n", "hex", std::string("d"), vkString)),
            "d");
}

TEST(IniValues, WritesThatCannotBeDoneLeaveEverythingAsItWas) {
  TempFolder temp;
  const std::string original = "[s]\r\nk=v\r\n";
  const std::string file = temp.Write("keep.ini", original);
  // A line break would cut the line in two and could plant keys or sections of its own; a key
  // with "=" would come back as another key, one starting with "[" as a section.
  const Outcome refused[] = {
      WriteIniValue(file, "s", "k", std::string("x\r\n[evil]\r\nrun=1"), vkString),
      WriteIniValue(file, "s", "k\nj", std::string("x"), vkString),
      WriteIniValue(file, "s\r\n[t", "k", std::string("x"), vkString),
      WriteIniValue(file, "s", "k=j", std::string("x"), vkString),
      WriteIniValue(file, "s", " [t]", std::string("x"), vkString),
      WriteIniValue(file, "s", "k", std::string("abc"), vkInteger),
  };
  for (const Outcome& outcome : refused) EXPECT_EQ(outcome.Error, SystemError::InvalidName);
  std::string contents;
  ASSERT_TRUE(platform::ReadFileContents(file, contents));
  EXPECT_EQ(contents, original);

  const std::string inMissingFolder = temp.PathOf("missing\\x.ini");
  EXPECT_EQ(WriteIniValue(inMissingFolder, "s", "k", std::string("v"), vkString).Error,
            SystemError::PathNotFound);
  EXPECT_FALSE(platform::FileExists(inMissingFolder));
  EXPECT_FALSE(platform::DirectoryExists(temp.PathOf("missing")));
}

}  // namespace
