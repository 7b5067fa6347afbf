#include "script/script_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(ScriptLine, NamesItsCommandByTheFirstFieldInAnyLetterCase) {
  const struct {
    const char* text;
    Command command;
  } cases[] = {
      {"copyfile,a,b", Command::CopyFile}, {"COPYFILE,a,b", Command::CopyFile},
      {"$r$=Link,x.lnk", Command::Link},    {"quit", Command::Quit},
      {"shellexec,a", Command::ShellExec},  {"delfile,a", Command::DelFile},
      {"regdel,a", Command::RegDel},        {"deldir,a", Command::DelDir},
      {"createdir,a", Command::CreateDir},  {"iniwrite,a", Command::IniWrite},
      {"iniread,a", Command::IniRead},      {"regwrite,a", Command::RegWrite},
      {"regread,a", Command::RegRead},      {" copyfile,a,b", Command::None},
      {"copyfile ,a", Command::None},       {"hello", Command::None},
      {"", Command::None},                  {"$cmd$,a", Command::DelFile},
      {"copy,a", Command::None},            {"copyfileX,a", Command::None},
  };
  TVariableTable variables;
  variables.Set("$cmd$", "DelFile");  // a command word may come from a variable
  for (const auto& c : cases) EXPECT_EQ(ParseLine(variables, c.text).Word, c.command) << c.text;
}

TEST(ScriptLine, KeepsItsTextAsWrittenBesideTheExpandedFields) {
  TVariableTable variables;
  variables.Set("$instdir$", "C:\\App\\");
  const ScriptLine line = ParseLine(variables, "$r$=copyfile,a,$instdir$b");
  EXPECT_EQ(line.Text(), "$r$=copyfile,a,$instdir$b");
  EXPECT_EQ(line.ResultVariable, "$r$");
  EXPECT_EQ(line.Fields, (std::vector<std::string>{"copyfile", "a", "C:\\App\\b"}));
  EXPECT_EQ(line.Field(3), "");
  EXPECT_EQ(line.Field(14), "");
}

// The text comes back as written whether the line keeps it or rebuilds it from its fields, and a
// line that rebuilds it holds its bytes once.
TEST(ScriptLine, GivesBackItsTextAsWritten) {
  const std::string tooManyFields = "a,b,c,d,e,f,g,h,i,j,k,l,m,n,o,p,q";  // 17: two are dropped
  const struct {
    std::string text;
    bool keptApart;
  } cases[] = {
      {"copyfile,a,b", false},  {",a,,b,", false},        {"", false},
      {tooManyFields, true},    {"$r$=copyfile,a", true}, {"regwrite,str,K,V,$x$", true},
      {"regwrite,str,K,V,a=b", true},
  };
  TVariableTable variables;
  variables.Set("$x$", "expanded,with,commas");
  for (const auto& c : cases) {
    const ScriptLine line = ParseLine(variables, c.text);
    EXPECT_EQ(line.Text(), c.text);
    EXPECT_EQ(line.Written.empty(), !c.keptApart) << c.text;
    // A line parsed for one look is the same line, only without what it read.
    const ScriptLine looked = ParseLineWithoutReads(variables, c.text);
    EXPECT_EQ(looked.Written, line.Written) << c.text;
    EXPECT_EQ(looked.ResultVariable, line.ResultVariable) << c.text;
    EXPECT_EQ(looked.Fields, line.Fields) << c.text;
    EXPECT_EQ(looked.Word, line.Word) << c.text;
    EXPECT_TRUE(looked.Reads.empty()) << c.text;
  }
}

// A parsed line stays valid exactly while the variables it looked up keep their values, also the
// ones it reached through another variable's value and the ones that were not set.
TEST(ScriptLine, ReadsAsParsedUntilAVariableItLookedUpChanges) {
  const struct {
    const char* name;
    const char* value;
    bool stillAsParsed;
  } cases[] = {
      {"$instdir$", "C:\\Other\\", false},
      {"$INSTDIR$", "C:\\App\\", true},  // set again to the same value
      {"$sub$", "y", false},             // reached through $outer$
      {"$unset$", "now set", false},
      {"$unrelated$", "x", true},
      {"$", "lone", false},              // the unpaired "$" looks up the variable "$"
  };
  for (const auto& c : cases) {
    TVariableTable variables;
    variables.Set("$instdir$", "C:\\App\\");
    variables.Set("$outer$", "<$sub$>");
    variables.Set("$sub$", "x");
    const ScriptLine line = ParseLine(variables, "copyfile,$instdir$a,$outer$$unset$,5$");
    ASSERT_TRUE(ReadsAsParsed(line, variables));
    variables.Set(c.name, c.value);
    EXPECT_EQ(ReadsAsParsed(line, variables), c.stillAsParsed) << c.name;
  }
}

TEST(ScriptLine, ALineWithoutVariablesAlwaysReadsAsParsed) {
  TVariableTable variables;
  const ScriptLine line = ParseLine(variables, "$r$=regwrite,str,HKCU\\x,v,1");
  variables.Set("$r$", "changed");  // the result variable is a name, never looked up
  EXPECT_TRUE(ReadsAsParsed(line, variables));
  EXPECT_TRUE(ReadsAsParsed(line, TVariableTable()));
}

}  // namespace
