// The script reference (docs/script-reference.md) against the engine: each of its examples passes
// the checker without an error, and every command word and [general] key of the engine's tables
// has a heading there.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "check/script_check.h"
#include "frontends/headless/responses.h"
#include "script/command_table.h"
#include "script/script_ini.h"
#include "system/platform/files.h"
#include "tests/support/temp_folder.h"

namespace {

struct Example {
  std::string Kind;  // the fence's word: script, lines or responses
  int Line;          // where the fence opens
  std::string Text;  // its lines, ended by CR LF as a script's are
};

std::vector<std::string> ReferenceLines() {
  std::string text;
  EXPECT_TRUE(platform::ReadFileContents(ORVANTA_REFERENCE, text));
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::vector<Example> Examples(const std::vector<std::string>& lines) {
  std::vector<Example> examples;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].rfind("```", 0) != 0 || lines[i].size() == 3) continue;
    Example example{lines[i].substr(3), static_cast<int>(i + 1), ""};
    while (++i < lines.size() && lines[i] != "```") example.Text += lines[i] + "\r\n";
    examples.push_back(example);
  }
  return examples;
}

// A component's install section around command lines.
std::string AsScript(const Example& example) {
  if (example.Kind == "script") return example.Text;
  return "[general]\r\nversion=1\r\nname=Example\r\ndefinstdir=$programs$Example\r\n\r\n"
         "[install]\r\n1,1,0,0,Example,example,\r\n\r\n[example]\r\n" + example.Text;
}

// The errors the checker finds in a script whose payload is the demo's.
std::vector<std::string> Errors(const std::string& script) {
  TempFolder folder;
  CheckOptions options;
  options.SetupFolder = ORVANTA_DEMO_FOLDER;
  options.SetupFolderGiven = true;
  bool readable = false;
  std::vector<std::string> errors;
  for (const Diagnostic& d : CheckScript(folder.Write("example.dat", script), options, readable))
    if (d.Level == Severity::Error) errors.push_back(FormatDiagnostic("example", d));
  EXPECT_TRUE(readable);
  return errors;
}

TEST(ScriptReference, EveryExamplePassesTheChecker) {
  const std::vector<Example> examples = Examples(ReferenceLines());
  int checked = 0;
  for (const Example& example : examples) {
    SCOPED_TRACE("the " + example.Kind + " example at line " + std::to_string(example.Line));
    if (example.Kind == "responses") {
      EXPECT_EQ(ParseResponses(example.Text).error, "");
    } else {
      ASSERT_TRUE(example.Kind == "script" || example.Kind == "lines") << example.Kind;
      EXPECT_EQ(Errors(AsScript(example)), std::vector<std::string>{});
    }
    ++checked;
  }
  EXPECT_GE(checked, 15) << "examples found in the reference";
}

TEST(ScriptReference, HasAHeadingForEveryCommandAndKey) {
  std::string headings;
  for (const std::string& line : ReferenceLines())
    if (line.rfind("#", 0) == 0) headings += line + "\n";
  for (const CommandSpec& command : CommandTable())
    EXPECT_NE(headings.find("`" + std::string(command.Word) + "`"), std::string::npos)
        << command.Word;
  for (const GeneralKey& key : GeneralKeys())
    EXPECT_NE(headings.find("`" + std::string(key.Name) + "`"), std::string::npos) << key.Name;
  for (const char* section : {"[install]", "[initialization]", "[beforeinstall]", "[finalization]"})
    EXPECT_NE(headings.find(section), std::string::npos) << section;
}

}  // namespace
