/*
 * Turns the text of a responses file into a list of actions. The text is cut into lines, the first
 * word of a line picks a branch, and that branch fills the fields its action uses and returns a
 * reason, empty when the line was understood. The first bad line ends the parse: its number and
 * reason become the error and the list is emptied, so a caller never plays the first half of a
 * faulty file.
 */
#include "frontends/headless/responses.h"

#include "base/text.h"

namespace {

// The first word of `rest` (up to a space), removing it and the spaces after it from `rest`.
std::string TakeWord(std::string& rest) {
  // Without a space `end` is npos: the whole text is the word and nothing is left. "Edit1  Ann
  // Smith" gives "Edit1" and leaves "Ann  Smith", its inner spaces kept.
  size_t end = rest.find(' ');
  std::string word = rest.substr(0, end);
  rest = end == std::string::npos ? std::string() : rest.substr(end + 1);
  size_t start = rest.find_first_not_of(' ');
  rest = start == std::string::npos ? std::string() : rest.substr(start);
  return word;
}

// Leaves `on` untouched for other words. The match is exact, so callers lower the case first.
bool OnOff(const std::string& word, bool& on) {
  if (word == "on" || word == "off") {
    on = word == "on";
    return true;
  }
  return false;
}

// Understands one line that is neither empty nor a comment; returns the reason it cannot.
std::string ParseLine(std::string rest, Response& response) {
  // Only the verb is lowered here: control names, field texts and folders keep their case.
  const std::string verb = LowerAscii(TakeWord(rest));
  const struct {
    const char* word;
    ResponseKind kind;
  } buttons[] = {{"next", ResponseKind::Next},     {"back", ResponseKind::Back},
                 {"cancel", ResponseKind::Cancel}, {"close", ResponseKind::Close},
                 {"finish", ResponseKind::Finish}};
  for (const auto& button : buttons) {
    if (verb != button.word) continue;
    response.kind = button.kind;
    return rest.empty() ? "" : "'" + verb + "' takes nothing after it";
  }
  if (verb == "set") {
    response.kind = ResponseKind::Set;
    response.target = TakeWord(rest);
    // An empty text is accepted: "set Edit2" asks for an empty field.
    response.text = rest;
    return response.target.empty() ? "'set' needs a control name" : "";
  }
  if (verb == "check") {
    response.kind = ResponseKind::Check;
    response.target = TakeWord(rest);
    return !response.target.empty() && OnOff(LowerAscii(rest), response.on)
               ? ""
               : "'check' needs a control name and on or off";
  }
  if (verb == "item") {
    response.kind = ResponseKind::Item;
    int32_t index = -1;
    // Takes the index off `rest`, which must happen before `rest` is read as on or off. There is
    // no upper limit here, since the parser does not know how many components the wizard has.
    bool numbered = TextToInt(TakeWord(rest), index) && index >= 0;
    response.number = index;
    return numbered && OnOff(LowerAscii(rest), response.on) ? ""
                                                             : "'item' needs an index and on or off";
  }
  if (verb == "answer") {
    response.kind = ResponseKind::Answer;
    response.target = LowerAscii(rest);
    return response.target == "yes" || response.target == "no" || response.target == "ok"
               ? ""
               : "'answer' needs yes, no or ok";
  }
  if (verb == "browse") {
    response.kind = ResponseKind::Browse;
    response.target = rest;
    return rest.empty() ? "'browse' needs a folder" : "";
  }
  if (verb == "wait") {
    const std::string what = LowerAscii(TakeWord(rest));
    if (what == "page") {
      response.kind = ResponseKind::WaitPage;
      int32_t page = -1;
      bool ok = TextToInt(rest, page) && page >= 0 && page <= 8;
      response.number = page;
      return ok ? "" : "'wait page' needs a page from 0 to 8";
    }
    if (what == "status") {
      response.kind = ResponseKind::WaitStatus;
      response.target = rest;
      return "";
    }
    return "'wait' needs page or status";
  }
  return "unknown action '" + verb + "'";
}

}  // namespace

ResponsesParse ParseResponses(const std::string& text) {
  ResponsesParse parse;
  size_t pos = 0;
  int lineNumber = 0;
  while (pos < text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(pos, end - pos);
    // After a last line without "\n" this is one past the size, which ends the loop too. A text
    // that ends with "\n" gives no extra empty line.
    pos = end + 1;
    ++lineNumber;
    // Dropped before the length is checked, so a Windows line end does not count towards the
    // limit.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.size() > kResponseLineLimit) {
      parse.error = "line " + std::to_string(lineNumber) + ": longer than " +
                    std::to_string(kResponseLineLimit) + " characters";
      parse.responses.clear();
      return parse;
    }
    size_t start = line.find_first_not_of(" \t");
    if (start == std::string::npos || line[start] == '#') continue;
    Response response{};
    // Comments and empty lines are counted as well, so the number is the line's place in the file.
    response.line = lineNumber;
    std::string reason = ParseLine(line.substr(start), response);
    if (!reason.empty()) {
      parse.error = "line " + std::to_string(lineNumber) + ": " + reason;
      parse.responses.clear();
      return parse;
    }
    parse.responses.push_back(response);
  }
  return parse;
}
