#include "script/variables.h"

#include <gtest/gtest.h>

#include <string>

#include "script/script_error.h"

namespace {

TEST(VariableTable, NamesIgnoreAsciiCaseAndKeepTheirSlot) {
  TVariableTable table;
  table.Set("$A$", "x");
  EXPECT_EQ(table.Get("$a$"), "x");
  table.Set("$a$", "y");
  EXPECT_EQ(table.Count(), 1u);
  EXPECT_EQ(table.Get("$A$"), "y");
  EXPECT_EQ(table.Slot(0).first, "$a$");
  EXPECT_EQ(table.Get("$never$"), "");
  table.Set("$empty$", "");
  EXPECT_EQ(table.Count(), 2u);
  table.Set("$\xC4$", "upper");
  table.Set("$\xE4$", "lower");  // bytes outside A-Z are compared exactly
  EXPECT_EQ(table.Get("$\xC4$"), "upper");
}

TEST(VariableTable, GrowsPastFiftyWithoutLosingOrOverwriting) {
  TVariableTable table;
  for (int i = 0; i < 500; ++i) table.Set("$v" + std::to_string(i) + "$", std::to_string(i));
  EXPECT_EQ(table.Count(), 500u);
  for (int i = 0; i < 500; ++i) EXPECT_EQ(table.Get("$V" + std::to_string(i) + "$"), std::to_string(i));
}

// Values counted together: a replaced value counts as its new size, and the value that would go
// past the limit ends the run without being set.
TEST(VariableTable, HoldsNoMoreThanItsLimitTogether) {
  TVariableTable table;
  table.LimitTotalSize(10);
  table.Set("$a$", "12345");
  table.Set("$b$", "12345");
  table.Set("$a$", "1234");  // replaced: 9 bytes together
  EXPECT_THROW(table.Set("$c$", "xx"), FatalScriptError);
  EXPECT_THROW(table.Set("$a$", "123456"), FatalScriptError);
  EXPECT_EQ(table.Get("$a$"), "1234");
  EXPECT_EQ(table.Get("$c$"), "");
  table.Set("$b$", "");
  table.Set("$c$", "123456");
  table.Clear();
  table.Set("$d$", "1234567890");
  EXPECT_EQ(table.Get("$d$"), "1234567890");
}

struct ExpandCase {
  const char* text;
  const char* expected;
};

TEST(ExpandVariables, FollowsTheRestartFromTheStartRule) {
  TVariableTable table;
  table.Set("$instdir$", "C:\\App\\");
  table.Set("$a$", "x$b$y");
  table.Set("$b$", "B");
  table.Set("$half$", "1$");      // its "$" pairs with the next "$" in the line
  table.Set("$2 then $", "P");
  table.Set("$x,y$", "commas");
  const ExpandCase cases[] = {
      {"$InstDir$bin\\$instdir$", "C:\\App\\bin\\C:\\App\\"},
      {"cost 5$ each", "cost 5  each"},
      {"Price 5$", "Price 5 "},
      {"$a$", "xBy"},
      {"$nosuch$", ""},
      {"a$$b", "ab"},
      {"no references", "no references"},
      {"", ""},
      {"$", " "},
      {"$half$2 then $", "1P"},
      {"[$x,y$]", "[commas]"},
      {"$$$", " "},  // "$$" vanishes, the last "$" has no partner
      // A value that brings a "$" after others that bring none: the rest is scanned again.
      {"$b$,$a$,$b$", "B,xBy,B"},
      {"$B$ $half$2 then $!", "B 1P!"},
  };
  for (const ExpandCase& c : cases) {
    std::string text = c.text;
    table.Expand(text);
    EXPECT_EQ(text, c.expected) << '"' << c.text << '"';
  }
}

TEST(ExpandVariables, UnpairedDollarGetsTheDollarVariableBeforeItsSpace) {
  TVariableTable table;
  table.Set("$", "[d]");
  std::string text = "5$ left";
  table.Expand(text);
  EXPECT_EQ(text, "5[d]  left");
}

// A value that names itself, directly, through another or through the unpaired-dollar rule, or a
// value too large to put in at all: the expansion ends the run instead of growing without end.
TEST(ExpandVariables, EndlessOrOversizedExpansionEndsTheRun) {
  struct Case {
    const char* name;
    std::string value;
    const char* text;
  };
  const Case cases[] = {
      {"$username$", "$username$", "Hello $username$!"},
      {"$grow$", "ab$grow$", "[$grow$]"},  // grows by two bytes every round
      {"$", "$", "x$"},
      {"$huge$", std::string(TVariableTable::kExpansionBudget + 1, 'h'), "$huge$"},
  };
  for (const Case& c : cases) {
    TVariableTable table;
    table.Set(c.name, c.value);
    table.Set("$a$", "$b$");
    table.Set("$b$", "$a$");
    std::string text = c.text;
    std::vector<VariableRead> reads;
    EXPECT_THROW(table.Expand(text, &reads), FatalScriptError) << c.name;
    EXPECT_EQ(text, c.text) << "the text is left as it was";
    EXPECT_EQ(reads.size(), 1u) << "each name is recorded once";
    text = "$a$";
    EXPECT_THROW(table.Expand(text), FatalScriptError);
  }
  TVariableTable table;
  table.Set("$full$", std::string(TVariableTable::kExpansionBudget, 'f'));
  std::string text = "$full$";
  table.Expand(text);
  EXPECT_EQ(text.size(), TVariableTable::kExpansionBudget) << "up to the budget is fine";
}

TEST(ExpandVariables, RecordsEachNameOnceInTheOrderFirstLookedUp) {
  TVariableTable table;
  std::string text;
  for (int round = 0; round < 2; ++round)  // twenty names, each named twice, some never set
    for (int i = 0; i < 20; ++i) {
      if (round == 0 && i % 2 == 0) table.Set("$v" + std::to_string(i) + "$", std::to_string(i));
      text += "$V" + std::to_string(i) + "$,";
    }
  std::vector<VariableRead> reads;
  table.Expand(text, &reads);
  ASSERT_EQ(reads.size(), 20u);
  for (int i = 0; i < 20; ++i) {
    EXPECT_EQ(reads[i].name, "$v" + std::to_string(i) + "$");
    EXPECT_EQ(reads[i].value, i % 2 == 0 ? std::to_string(i) : "");
  }
}

TEST(ExpandVariables, LongLinesStayLinear) {
  TVariableTable table;
  table.Set("$v$", "value");
  std::string text;
  for (int i = 0; i < 200000; ++i) text += "$v$,";
  table.Expand(text);
  EXPECT_EQ(text.size(), 200000u * 6);
  std::string dollars(1 << 20, '$');
  table.Expand(dollars);  // half a million "$$" references, none defined
  EXPECT_EQ(dollars, "");
}

}  // namespace
