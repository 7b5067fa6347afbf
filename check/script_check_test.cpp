// The script checker against the traps a new author falls into, one broken script per row, each
// with the finding it must give at its line; and against the demo, which must come out clean.
#include "check/script_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/text.h"
#include "check/script_file.h"
#include "script/section_reader.h"
#include "tests/support/temp_folder.h"

namespace {

// A small clean script: one component that copies a file from the setup folder, and its uninstall.
const char kClean[] =
    "[general]\r\n"
    "version=1\r\n"
    "name=Tiny\r\n"
    "definstdir=$programs$Tiny\r\n"
    "uninstaller=1\r\n"
    "\r\n"
    "[install]\r\n"
    "1,1,0,0,Program,main,main_remove\r\n"
    "\r\n"
    "[main]\r\n"
    "copyfile,$setupdir$tiny.txt,$instdir$tiny.txt\r\n"
    "regwrite,str,HKLM\\SOFTWARE\\Tiny,Path,$instdir$\r\n"
    "\r\n"
    "[main_remove]\r\n"
    "delfile,$instdir$tiny.txt\r\n"
    "regdel,HKLM\\SOFTWARE\\Tiny,\r\n"
    "delfile,$instdir$uninst.dat\r\n"
    "deldir,$instdir$\r\n";

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  // A pattern that is no longer in kClean fails the test here, by name. Without this the row would
  // check the unchanged script and fail with a misleading message.
  EXPECT_NE(at, std::string::npos) << from;
  // The guard is needed although the expectation has already failed: EXPECT_NE does not stop the
  // function, and replace throws when its position is npos.
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// Drops every CR, so each CR LF of the script becomes a lone LF and no line end is left that the
// section reader knows.
std::string WithLineFeedsAlone(const std::string& text) {
  std::string result;
  for (char c : text)
    if (c != '\r') result += c;
  return result;
}

// What the checker says about `script`, with tiny.txt beside it, as "line: level: text".
std::vector<std::string> Findings(const std::string& script) {
  // The folder object lives until the function returns, so both files are in place while
  // CheckScript reads the script and looks for the payload.
  TempFolder setup;
  setup.Write("tiny.txt", "tiny");
  const std::string path = setup.Write("setup.dat", script);
  CheckOptions options;
  // PayloadPath joins this folder and the rest of the field without adding a separator, so the
  // folder must already end with one.
  options.SetupFolder = setup.Folder();
  options.SetupFolderGiven = true;
  bool readable = false;
  std::vector<std::string> found;
  // With an empty file name the formatted text begins with the separator before the line number.
  // Dropping that one character leaves text such as "11: error: ...", the form the rows are
  // written in.
  for (const Diagnostic& d : CheckScript(path, options, readable))
    found.push_back(FormatDiagnostic("", d).substr(1));
  EXPECT_TRUE(readable);
  return found;
}

// Puts each finding on an indented line of its own for the failure message; with no findings the
// message simply ends after "found:".
std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += "\n  " + line;
  return text;
}

TEST(ScriptCheck, FindsEachTrapAtItsLine) {
  const struct {
    const char* what;
    std::string script;
    // Only the start is compared, so a row can stop before text that differs from run to run, such
    // as the temporary folder's path after "the source ".
    const char* finding;  // "line: level: " and the start of the text
  } cases[] = {
      {"LF line ends", WithLineFeedsAlone(kClean), "1: error: the lines end with LF alone"},
      {"one line with LF alone", Replaced(kClean, "name=Tiny\r\n", "name=Tiny\n"),
       "3: error: this line ends with LF alone"},
      {"no empty line before a header",
       Replaced(kClean, "$instdir$\r\n\r\n[main_remove]", "$instdir$\r\n[main_remove]"),
       "13: error: [main_remove] follows the last line of [main] with no empty line between"},
      {"an empty line inside a section", Replaced(kClean, "\r\nregwrite", "\r\n\r\nregwrite"),
       "13: error: this line follows an empty line inside [main]"},
      {"a typo in a command word", Replaced(kClean, "copyfile,", "copyfiel,"),
       "11: error: 'copyfiel' is no command: the line does nothing (did you mean 'copyfile'?)"},
      {"a command word after a space", Replaced(kClean, "copyfile,", " copyfile,"),
       "11: error: the command word ' copyfile' starts with a space"},
      {"a payload file missing", Replaced(kClean, "tiny.txt,", "tinny.txt,"),
       "11: error: the source "},
      {"UTF-8 text", Replaced(kClean, "name=Tiny", "name=Caf\xC3\xA9"),
       "3: warning: UTF-8 text: 'Caf\xC3\xA9' shows as 'Caf\xC3\x83\xC2\xA9'"},
      {"a Ctrl+Z before the end", Replaced(kClean, "[main_remove]", "\x1a\r\n[main_remove]"),
       "14: warning: a Ctrl+Z (byte 26) ends the file"},
      {"no [general]", Replaced(kClean, "[general]", "[generals]"),
       "1: error: there is no [general] section"},
      {"no version", Replaced(kClean, "version=1\r\n", ""), "1: error: [general] has no version=1"},
      {"another version", Replaced(kClean, "version=1", "version=2"),
       "2: error: only version=1 is known"},
      {"an unknown key", Replaced(kClean, "uninstaller=1", "uninstaler=1"),
       "5: warning: unknown key 'uninstaler': the run never reads it (did you mean "
       "'uninstaller'?)"},
      {"a flag that is no 1",
       Replaced(kClean, "uninstaller=1", "uninstaller=1\r\nchooseinstdir=yes"),
       "6: warning: 'chooseinstdir=yes' leaves it off"},
      {"a Finish option short of its file",
       Replaced(kClean, "uninstaller=1", "uninstaller=1\r\nrun1=1,Start"),
       "6: error: run1 needs three fields"},
      {"a licence that is missing",
       Replaced(kClean, "uninstaller=1", "uninstaller=1\r\nlicense=$setupdir$license.txt"),
       "6: error: the license file "},
      {"a component line short of fields", Replaced(kClean, ",main,main_remove", ",main"),
       "8: error: a component line has 7 fields"},
      {"an icon index that is no number", Replaced(kClean, "1,1,0,0,", "1,1,0,x,"),
       "8: error: the icon index (field 3) 'x' is no number"},
      {"an icon out of the strip", Replaced(kClean, "1,1,0,0,", "1,1,0,65,"),
       "8: warning: there is no icon 65"},
      {"an install section that is missing", Replaced(kClean, ",main,", ",mian,"),
       "8: warning: the install section [mian] does not exist"},
      {"a section name with a space", Replaced(kClean, ",main,", ",my main,"),
       "8: error: the install section 'my main' is never found"},
      {"too many fields",
       Replaced(kClean, "$instdir$tiny.txt\r\nregwrite", "$instdir$tiny.txt,1,0,0,x\r\nregwrite"),
       "11: warning: copyfile takes 5 fields after its word; this line has 6"},
      {"a number field that holds none",
       Replaced(kClean, "regwrite,str,HKLM\\SOFTWARE\\Tiny,Path,$instdir$",
                "regwrite,int,HKLM\\SOFTWARE\\Tiny,Path,many"),
       "12: error: field 4 (value) of regwrite must be a decimal number with the type int"},
      {"a link without its icon index",
       Replaced(kClean, "regwrite,str,HKLM\\SOFTWARE\\Tiny,Path,$instdir$",
                "link,$desktop$Tiny.lnk,Tiny,$instdir$tiny.txt"),
       "12: error: field 7 (icon index) of link must be a decimal number"},
      {"a registry root spelt out",
       Replaced(kClean, "regwrite,str,HKLM", "regwrite,str,HKEY_LOCAL_MACHINE"),
       "12: error: field 2 (registry key) of regwrite"},
      {"a type word that is none", Replaced(kClean, "regwrite,str,", "regwrite,string,"),
       "12: error: field 1 (type) of regwrite is 'string', none of str, int and bol"},
      {"a copy rule that is none",
       Replaced(kClean, "$instdir$tiny.txt\r\nregwrite", "$instdir$tiny.txt,4\r\nregwrite"),
       "11: warning: field 3 (overwrite rule) of copyfile is '4', none of 1, 2 and 3"},
      {"a window state that is none",
       Replaced(kClean, "regwrite,str,HKLM\\SOFTWARE\\Tiny,Path,$instdir$",
                "link,$desktop$Tiny.lnk,Tiny,$instdir$tiny.txt,,,,0,5"),
       "12: warning: field 8 (window state) of link is '5'"},
      {"a variable never set", Replaced(kClean, "Path,$instdir$", "Path,$instdri$"),
       "12: warning: $instdri$ is set neither by the script nor by Orvanta: it reads as empty "
       "text (did you mean '$instdir$'?)"},
      {"a result without dollar signs", Replaced(kClean, "regwrite,str", "dir=regwrite,str"),
       "12: warning: the result goes into 'dir', which no reference can read"},
      {"a section nobody reads", std::string(kClean) + "\r\n[extra]\r\ncreatedir,C:\\x\r\n",
       "20: warning: [extra] is never read"},
      {"a second section of a name", std::string(kClean) + "\r\n[main]\r\ncreatedir,C:\\x\r\n",
       "20: warning: a second [main]"},
      {"a file the uninstall leaves", Replaced(kClean, "delfile,$instdir$tiny.txt\r\n", ""),
       "11: warning: '$instdir$tiny.txt' is made here, but no uninstall section removes it"},
      {"a registry value the uninstall leaves",
       Replaced(kClean, "regdel,HKLM\\SOFTWARE\\Tiny,\r\n", ""),
       "12: warning: the registry value 'HKLM\\SOFTWARE\\Tiny, Path' is written here, but no "
       "uninstall section removes it"},
      {"an uninstall line that removes what nothing made",
       Replaced(kClean, "delfile,$instdir$tiny.txt", "delfile,$instdir$tiny.text"),
       "15: warning: the uninstall deletes '$instdir$tiny.text', which no install line makes"},
      {"a device name",
       Replaced(Replaced(kClean, "$instdir$tiny.txt\r\n", "$instdir$con.txt\r\n"),
                "delfile,$instdir$tiny.txt", "delfile,$instdir$con.txt"),
       "11: error: field 2 (destination) of copyfile: 'con.txt' is the name of a device"},
      {"a name ending with a dot",
       Replaced(Replaced(kClean, "$instdir$tiny.txt\r\n", "$instdir$tiny.\r\n"),
                "delfile,$instdir$tiny.txt", "delfile,$instdir$tiny."),
       "11: error: field 2 (destination) of copyfile: 'tiny.' ends with a dot"},
      {"no installation folder and no page to name one",
       Replaced(kClean, "definstdir=$programs$Tiny\r\n", ""),
       "1: error: the installation folder is empty"},
      {"an empty installation folder", Replaced(kClean, "definstdir=$programs$Tiny", "definstdir="),
       "4: error: the installation folder is empty"},
      {"an iniwrite without its type word",
       Replaced(kClean, "regwrite,str,HKLM\\SOFTWARE\\Tiny,Path,$instdir$",
                "iniwrite,$instdir$tiny.ini,s,k,v"),
       "12: error: field 1 (type) of iniwrite is '$instdir$tiny.ini', none of str, int and bol"},
      {"a variable without its closing dollar",
       Replaced(kClean, "regwrite,str,HKLM\\SOFTWARE\\Tiny,Path,$instdir$",
                "link,$desktopTiny.lnk,Tiny,$instdir$tiny.txt,,$instdir$,$instdir$tiny.txt,0,1,"),
       "12: error: a '$' has no closing '$' in its field"},
      {"a path relative once a misspelt variable reads empty",
       Replaced(kClean, "delfile,$instdir$tiny.txt", "delfile,$insdir$tiny.txt"),
       "15: error: field 1 (file) of delfile becomes 'tiny.txt', as a variable in it that nothing "
       "sets reads as empty text"},
      {"a path written relative",
       Replaced(kClean, ",$instdir$tiny.txt\r\nregwrite", ",tiny.txt\r\nregwrite"),
       "11: error: field 2 (destination) of copyfile is 'tiny.txt', a relative path"},
      {"a shared copy deleted as an unshared one",
       Replaced(kClean, "$instdir$tiny.txt\r\nregwrite", "$instdir$tiny.txt,0,1\r\nregwrite"),
       "15: warning: '$instdir$tiny.txt' is copied as a shared file (line 11), but deleted here "
       "without the shared flag"},
      {"a folder removed before a later uninstall section empties it",
       Replaced(kClean, "main_remove\r\n", "main_remove\r\n1,1,0,0,Notes,notes,notes_remove\r\n") +
           "\r\n[notes]\r\ncopyfile,$setupdir$tiny.txt,$instdir$notes.txt\r\n"
           "\r\n[notes_remove]\r\ndelfile,$instdir$notes.txt\r\n",
       "19: warning: the folder '$instdir$' is removed here, in the uninstall section of 'Program', "
       "but the uninstall section of 'Notes' runs after it and deletes '$instdir$notes.txt'"},
      {"rule 1 for a source without a version",
       Replaced(kClean, "$instdir$tiny.txt\r\nregwrite", "$instdir$tiny.txt,1\r\nregwrite"),
       "11: warning: the source "},
      {"an uninstall log the uninstall leaves",
       Replaced(kClean, "delfile,$instdir$uninst.dat\r\n", ""),
       "5: warning: uninstaller=1 writes the uninstall log $instdir$uninst.dat, but no uninstall "
       "section removes it"},
      {"an INI file the uninstall leaves",
       Replaced(kClean, "regwrite,str,HKLM\\SOFTWARE\\Tiny,Path,$instdir$",
                "iniwrite,str,$instdir$tiny.ini,s,k,v"),
       "12: warning: the INI file '$instdir$tiny.ini' is written here, but no uninstall section "
       "removes it"},
  };
  // The baseline for the rows: as kClean gives no findings, whatever a row reports comes from its
  // own change. A new check that objects to kClean shows up here first.
  EXPECT_EQ(Findings(kClean), std::vector<std::string>{}) << "the clean script";
  for (const auto& c : cases) {
    const std::vector<std::string> found = Findings(c.script);
    // One matching finding is enough, and others may stand beside it. Naming [mian] in the
    // component line, for example, also leaves [main] without an [install] line that names it.
    bool seen = false;
    // rfind with position 0 can match only at the start, so this is a prefix test. The prefix
    // holds line number and level too, so the right text at the wrong line does not count.
    for (const std::string& line : found) seen = seen || line.rfind(c.finding, 0) == 0;
    // EXPECT rather than ASSERT lets the remaining rows run after a failure, and the message lists
    // what was found instead.
    EXPECT_TRUE(seen) << c.what << ": expected '" << c.finding << "', found:" << Joined(found);
  }
}

// A script saved in UTF-8 with the byte order mark is read as UTF-8: its mark, its names outside
// Windows-1252 and its [general] keys are all as the author meant them.
TEST(ScriptCheck, TakesAUtf8ScriptWithItsMark) {
  // The product name and the installation folder both get letters of more than one byte, so the
  // checks on [general] values meet them as well as the file rules.
  const std::string names = Replaced(
      Replaced(kClean, "name=Tiny", "name=Caf\xC3\xA9 \xCE\xB1\xCE\xB2 \xE8\xA3\xBD\xE5\x93\x81"),
      "$programs$Tiny", "$programs$\xCE\x9C\xCE\xB9\xCE\xBA\xCF\x81\xCF\x8C");
  EXPECT_EQ(Findings("\xEF\xBB\xBF" + names), std::vector<std::string>{});
}

// The demo is checked where it lies, with its own folder as the payload folder, so its copyfile
// sources must exist there too.
TEST(ScriptCheck, FindsNothingInTheDemo) {
  CheckOptions options;
  options.SetupFolder = ORVANTA_DEMO_FOLDER;
  // As in Findings, this keeps the $setupdir$ note out of the list, which has to be empty.
  options.SetupFolderGiven = true;
  bool readable = false;
  std::vector<std::string> found;
  for (const Diagnostic& d :
       CheckScript(std::string(ORVANTA_DEMO_FOLDER) + "install.dat", options, readable))
    found.push_back(FormatDiagnostic("install.dat", d));
  // Checked apart from the list, because a demo that could not be read would also give no findings
  // and so pass the comparison below.
  EXPECT_TRUE(readable);
  // Warnings and notes count here as well as errors, and a failure prints the findings themselves.
  EXPECT_EQ(found, std::vector<std::string>{});
}

// The checker's sections are the section reader's: what a run reads for each name, line by line.
TEST(ScriptFile, SeesTheSectionsAsTheSectionReaderDoes) {
  // Each part tests one rule. "[ Main ]" has spaces and capitals, "b\n c" holds a lone LF, [next]
  // follows with no empty line before it, "e" stands behind an empty line, [main] comes a second
  // time, and a Ctrl+Z stands before [after].
  const std::string text =
      "[general]\r\nversion=1\r\n\r\n"
      "[ Main ]\r\na\r\nb\n c\r\n[next]\r\nd\r\n\r\ne\r\n\r\n"
      "[main]\r\nsecond\r\n\r\n"
      "[last]\r\nf\x1a\r\n[after]\r\ng\r\n";
  const ScriptFile file(text);
  const ScriptText reader(text);
  // The names include one in capitals and one with no header at all. For [after] the test fixes no
  // expected lines; it only asks that both sides treat what follows the Ctrl+Z alike.
  for (const char* name : {"general", "main", "MAIN", "next", "last", "after", "none"}) {
    SCOPED_TRACE(name);
    const ScriptSection* section = file.Find(name);
    std::vector<std::string> lines;
    // Find gives nullptr for a name it does not know; lines then stays empty and must equal the
    // section reader's answer for that name.
    if (section)
      for (const NumberedLine& line : section->Lines) lines.push_back(line.Text);
    // Only the texts can be compared, as the section reader's result carries no line numbers.
    // Those are checked separately below.
    EXPECT_EQ(lines, reader.Section(name));
  }
  const ScriptSection* main = file.Find("main");
  // ASSERT stops the test here, because the lines below dereference the pointer.
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(main->HeaderLine, 4);
  EXPECT_EQ(main->Lines.back().Number, 9);  // "d": "b\n c" is one line to the reader, two here
  EXPECT_EQ(file.Find("next")->Unread.front().Text, "e");
  // The reader's line before [next] is "b\n c", which is not empty, so [main] runs on into this
  // section.
  EXPECT_TRUE(file.Find("next")->JoinsThePrevious);
  // Sections are kept in file order: [general], [main], [next], then the second [main] at index 3.
  EXPECT_TRUE(file.Sections()[3].Duplicate);
}

}  // namespace
