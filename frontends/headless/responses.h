#pragma once
// The responses file that drives the headless front end: one action per line, performed one per
// handled message.
//
//   next | back | cancel | close | finish      press a button, or the window's close box
//   set <Edit> <text>                          put text into an edit field (the rest of the line)
//   check <CheckBox> on|off                    tick or clear a check box
//   item <index> on|off                        tick or clear entry <index> (from 0) of ListView1
//   answer yes|no|ok                           the answer to the next message box
//   browse <folder>                            the folder the next folder browser returns
//   wait page <n>                              let messages pass until page <n> shows
//   wait status <text>                         let messages pass until the status text is <text>
//   # ...                                      a comment; empty lines are skipped too
#include <string>
#include <vector>

enum class ResponseKind { Next, Back, Cancel, Close, Finish, Set, Check, Item, Answer, Browse,
                          WaitPage, WaitStatus };

struct Response {
  ResponseKind kind;
  std::string target;  // the control of set/check; the answer word; the folder; the status text
  std::string text;    // the text of set
  int number = 0;      // the index of item; the page of wait page
  bool on = false;     // check and item
  int line = 0;        // where it stands in the file, for messages
};

struct ResponsesParse {
  std::vector<Response> responses;
  std::string error;  // empty when every line was understood; else "line N: ..."
};

// The longest line understood: more than any text a person types into a wizard's field.
constexpr size_t kResponseLineLimit = 65536;

ResponsesParse ParseResponses(const std::string& text);
