#include "script/command_fields.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct SplitCase {
  const char* line;
  const char* result;
  std::vector<std::string> fields;
};

TEST(SplitLine, CutsBeforeExpandingAndExpandsBeforeCutting) {
  TVariableTable table;
  table.Set("$co$", "Alpha, Beta");
  table.Set("$eq$", "a=b");
  table.Set("$setupdir$", "C:\\Setup\\");
  const SplitCase cases[] = {
      {"copyfile,a,,b,", "", {"copyfile", "a", "", "b", ""}},
      {"$r$=regread,str,HKLM\\Soft,Value", "$r$", {"regread", "str", "HKLM\\Soft", "Value"}},
      {"$r$ = quit", "$r$ ", {" quit"}},
      {"iniwrite,str,a.ini,s,k,a=b", "iniwrite,str,a.ini,s,k,a", {"b"}},
      {"x,$co$", "", {"x", "Alpha", " Beta"}},
      {"", "", {""}},
      {"=", "", {""}},
      {"x,$eq$", "", {"x", "a=b"}},  // an "=" brought in by a value does not cut
      {"$target$=copyfile,$setupdir$a", "$target$", {"copyfile", "C:\\Setup\\a"}},
      {" copyfile , a", "", {" copyfile ", " a"}},
  };
  for (const SplitCase& c : cases) {
    TCommandFields split = SplitLine(table, c.line);
    EXPECT_EQ(split.ResultVariable, c.result) << c.line;
    ASSERT_EQ(split.FieldCount, static_cast<int>(c.fields.size())) << c.line;
    for (int i = 0; i < TCommandFields::kMaxFields; ++i)
      EXPECT_EQ(split.Fields[i], i < split.FieldCount ? c.fields[i] : "") << c.line << " #" << i;
  }
}

TEST(SplitLine, KeepsTheFirstFifteenFieldsOfALongerLine) {
  TVariableTable table;
  std::string line = "cmd";
  for (int i = 1; i < 40; ++i) line += "," + std::to_string(i);
  TCommandFields split = SplitLine(table, line);
  EXPECT_EQ(split.FieldCount, 15);
  EXPECT_EQ(split.Fields[0], "cmd");
  EXPECT_EQ(split.Fields[14], "14");  // not "14,15,...": kept fields stay exactly as written
}

// A single field is the one the whole split gives, whether it is cut straight out of the line or
// the line is split: fields before, at and after a "$", behind a "=", past the last comma.
TEST(SplitField, IsTheFieldTheSplitGives) {
  TVariableTable table;
  table.Set("$co$", "Alpha, Beta");
  table.Set("$setupdir$", "C:\\Setup\\");
  std::string fifteen = "cmd";
  for (int i = 1; i < 20; ++i) fifteen += "," + std::to_string(i);
  const std::string lines[] = {
      "copyfile,C:\\a.bin,$setupdir$b.bin",
      "copyfile,$setupdir$a.bin,C:\\b.bin",
      "$co$,x,y",
      "x,$co$,y",
      "x,y$,z",
      "$r$=copyfile,a,b",
      "copyfile,a=b,c",
      "link,a",
      "",
      "x,,",
      fifteen,
  };
  for (const std::string& line : lines) {
    const TCommandFields split = SplitLine(table, line);
    for (size_t i = 0; i < TCommandFields::kMaxFields + 1; ++i) {
      const std::string whole = i < TCommandFields::kMaxFields ? split.Fields[i] : "";
      EXPECT_EQ(SplitField(table, line, i), whole) << line << " #" << i;
    }
  }
}

}  // namespace
