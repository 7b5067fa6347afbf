/*
 * Checks the parser from both sides: one text with every action, whose fields are then looked at,
 * and a table of faulty texts with the exact error each must give. The errors are compared word
 * for word, so rewording one in the parser means changing it here too.
 */
#include "frontends/headless/responses.h"

#include <gtest/gtest.h>

namespace {

TEST(Responses, ReadsEveryActionAndSkipsComments) {
  ResponsesParse parse = ParseResponses(
      "# walk the wizard\r\n"
      "next\n"
      "\n"
      "  set Edit1 Ann  Smith \n"
      "set Edit2\n"
      "check CheckBox7 off\n"
      "item 2 on\n"
      "answer No\n"
      "browse C:\\My Apps\\\n"
      "wait page 7\n"
      "wait status Finalize installation...\n"
      "back\ncancel\nclose\nFINISH\n");
  ASSERT_EQ(parse.error, "");
  // Fifteen lines less the comment and the empty one. The asserts stop the test here on a failure,
  // because the indexes below would otherwise reach past the end.
  ASSERT_EQ(parse.responses.size(), 13u);
  const Response& set = parse.responses[1];
  EXPECT_EQ(set.kind, ResponseKind::Set);
  EXPECT_EQ(set.target, "Edit1");
  EXPECT_EQ(set.text, "Ann  Smith ");  // the rest of the line, inner and trailing blanks kept
  EXPECT_EQ(set.line, 4);
  EXPECT_EQ(parse.responses[2].text, "");  // set to empty text
  EXPECT_FALSE(parse.responses[3].on);
  EXPECT_EQ(parse.responses[4].number, 2);
  EXPECT_TRUE(parse.responses[4].on);
  EXPECT_EQ(parse.responses[5].target, "no");
  EXPECT_EQ(parse.responses[6].target, "C:\\My Apps\\");
  EXPECT_EQ(parse.responses[7].number, 7);
  EXPECT_EQ(parse.responses[8].target, "Finalize installation...");
  // Written "FINISH" in the text: the case of a verb does not matter.
  EXPECT_EQ(parse.responses[12].kind, ResponseKind::Finish);
}

TEST(Responses, NamesTheFirstBadLine) {
  const struct {
    const char* text;
    const char* error;
  } cases[] = {
      {"next\njump\n", "line 2: unknown action 'jump'"},
      {"next now", "line 1: 'next' takes nothing after it"},
      {"check CheckBox7 maybe", "line 1: 'check' needs a control name and on or off"},
      {"item -1 on", "line 1: 'item' needs an index and on or off"},
      {"item x on", "line 1: 'item' needs an index and on or off"},
      {"answer perhaps", "line 1: 'answer' needs yes, no or ok"},
      {"wait page 9", "line 1: 'wait page' needs a page from 0 to 8"},
      {"wait forever", "line 1: 'wait' needs page or status"},
      {"browse", "line 1: 'browse' needs a folder"},
  };
  for (const auto& c : cases) {
    ResponsesParse parse = ParseResponses(c.text);
    EXPECT_EQ(parse.error, c.error) << c.text;
    // Holds for "jump" too, where the good "next" before it must be dropped.
    EXPECT_TRUE(parse.responses.empty()) << c.text;
  }
  const std::string endless = "next\nset Edit1 " + std::string(kResponseLineLimit, 'n');
  EXPECT_EQ(ParseResponses(endless).error, "line 2: longer than 65536 characters");
}

}  // namespace
