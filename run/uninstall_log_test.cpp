#include "run/uninstall_log.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "run/components_list.h"
#include "run/log_integrity.h"
#include "run/shared_releases.h"
#include "run/uninstall_entry.h"
#include "script/script_error.h"
#include "script/script_ini.h"
#include "script/variables.h"
#include "system/file_operations.h"
#include "system/platform/files.h"
#include "system/registry.h"
#include "tests/support/fake_application.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_registry_key.h"

namespace {

const char kUninstallList[] = "HKLM\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall";
const char kUninstallListSubKey[] = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall";
constexpr unsigned kLocalMachine = 0x80000002;

const char kComponentA[] = "1,1,0,0,Program files,main,UnA";
const char kComponentB[] = "0,1,0,1,Extras,extras,UnB";
const char kComponentC[] = "0,0,0,2,Docs,docs,UnC";

// The sections of the three components as a setup script holds them: UnB behind a header in
// other letter case and spaces, UnC empty.
const char kSections[] =
    "[install]\r\n"
    "1,1,0,0,Program files,main,UnA\r\n"
    "0,1,0,1,Extras,extras,UnB\r\n"
    "0,0,0,2,Docs,docs,UnC\r\n"
    "\r\n"
    "[UnA]\r\n"
    "delfile,$instdir$a.exe\r\n"
    "deldir,$instdir$,1\r\n"
    "\r\n"
    "[ UNB ]\r\n"
    "delfile,$instdir$b.txt\r\n"
    "\r\n"
    "[unc]\r\n";

// Fresh variables and settings with the uninstaller asked for, an installation folder that does
// not exist yet inside a test folder, and a components list to tick.
class UninstallLogTest : public testing::Test {
 protected:
  UninstallLogTest() {
    settings.MakeUninstaller = true;
    installFolder = temp.PathOf("Program Files\\Demo App\\");
    variables.Set("$instdir$", installFolder);
    variables.Set("$shortcutdir$", "C:\\Menu\\Demo App\\");
  }

  std::string WriteScript(const std::string& general, const std::string& sections = kSections) {
    return temp.Write("setup.dat", "[general]\r\nversion=1\r\n" + general + "\r\n" + sections);
  }

  void AddComponent(const std::string& line, const std::string& uninstallSection, bool ticked) {
    ComponentItem item;
    item.SourceLine = line;
    item.UninstallSection = uninstallSection;
    item.Checked = ticked;
    list.Add(item);
  }
  void AddComponents(bool a, bool b, bool c) {
    AddComponent(kComponentA, "UnA", a);
    AddComponent(kComponentB, "UnB", b);
    AddComponent(kComponentC, "UnC", c);
  }

  std::string LogPath() const { return installFolder + "uninst.dat"; }
  std::string Log() const {
    std::string text;
    EXPECT_TRUE(platform::ReadFileContents(LogPath(), text));
    return text;
  }
  std::string Header(const std::string& name = "Demo App", const std::string& userDefined = "0") {
    return "[general]\r\nversion=1\r\nname=" + name + "\r\nuserdefined=" + userDefined +
           "\r\ndefinstdir=" + installFolder + "\r\nshortcutfolder=C:\\Menu\\Demo App\\\r\n";
  }

  TempFolder temp;
  std::string installFolder;
  TListView list = TListView("ListView1", {}, {});
  TVariableTable variables;
  UninstallerSettings settings;
};

TEST_F(UninstallLogTest, RecordsTheTickedComponentsInListOrder) {
  const char* sectionA = "\r\n[una]\r\ndelfile,$instdir$a.exe\r\ndeldir,$instdir$,1\r\n";
  const char* sectionB = "\r\n[unb]\r\ndelfile,$instdir$b.txt\r\n";
  const char* sectionC = "\r\n[unc]\r\n";
  const struct {
    bool a, b, c;
    std::string expected;  // after the [general] block
  } cases[] = {
      {true, true, false,
       std::string("\r\n[install]\r\n") + kComponentA + "\r\n" + kComponentB + "\r\n" + sectionA +
           sectionB},
      // C is off by default; ticked by the user, it is recorded with its line as it is.
      {false, true, true,
       std::string("\r\n[install]\r\n") + kComponentB + "\r\n" + kComponentC + "\r\n" +
           sectionB + sectionC},
      {false, false, false, "\r\n[install]\r\n"},
  };
  const std::string script = WriteScript("name=Demo App\r\nuninstaller=1");
  for (const auto& c : cases) {
    list = TListView("ListView1", {}, {});
    AddComponents(c.a, c.b, c.c);
    EXPECT_EQ(WriteUninstallLog(ScriptIni(script), list, variables, settings).Path, LogPath());
    EXPECT_EQ(Log(), Header() + c.expected) << c.a << c.b << c.c;
  }
}

// The log keeps each ticked component's [install] line as the list read it, so an uninstall's
// list offers the same component: every field the line carries reads back unchanged.
TEST_F(UninstallLogTest, AComponentReadsBackFromTheLogAsTheSameRecord) {
  const std::string script =
      WriteScript("name=Demo App\r\nuninstaller=1",
                  "[install]\r\n"
                  "1,0,spare,$icon$,Program files,main,UnA\r\n"
                  "0,1,0,1,Extras,extras,UnB\r\n"
                  "\r\n[UnA]\r\ndelfile,$instdir$a.exe\r\n\r\n[UnB]\r\ndelfile,$instdir$b.txt\r\n");
  const FileSizeFunction noSizes = [](size_t, size_t, const std::string&) { return int64_t{0}; };
  TMainForm installation;
  RunContext run(installation.StopRequested);
  run.VariableTable = variables;
  run.VariableTable.Set("$icon$", "4");
  BuildComponentList(installation, ScriptIni(script), run, noSizes);
  ASSERT_TRUE(WriteUninstallLog(ScriptIni(script), installation.ComponentList, run.VariableTable,
                                settings)
                  .Written);

  TMainForm uninstall;
  uninstall.UninstallMode = true;
  BuildComponentList(uninstall, ScriptIni(LogPath()), run, noSizes);
  const std::vector<ComponentItem>& before = installation.ComponentList.Items();
  const std::vector<ComponentItem>& after = uninstall.ComponentList.Items();
  ASSERT_EQ(after.size(), before.size());
  for (size_t i = 0; i < before.size(); ++i) {
    SCOPED_TRACE(before[i].Caption);
    EXPECT_EQ(after[i].Caption, before[i].Caption);
    EXPECT_EQ(after[i].ImageIndex, before[i].ImageIndex);
    EXPECT_EQ(after[i].Mandatory, before[i].Mandatory);
    EXPECT_EQ(after[i].TickedByDefault, before[i].TickedByDefault);
    EXPECT_EQ(after[i].SpareField, before[i].SpareField);
    EXPECT_EQ(after[i].InstallSection, before[i].InstallSection);
    EXPECT_EQ(after[i].UninstallSection, before[i].UninstallSection);
    EXPECT_EQ(after[i].SourceLine, before[i].SourceLine);
  }
  EXPECT_EQ(after[0].ImageIndex, 4);
  EXPECT_EQ(after[0].SpareField, "spare");
  EXPECT_TRUE(after[0].Mandatory);
  EXPECT_TRUE(after[1].TickedByDefault);
}

TEST_F(UninstallLogTest, NamesTheEntryAndTheChoiceFromTheScript) {
  const struct {
    const char* general;
    const char* name;
    const char* userDefined;
  } cases[] = {
      {"name=Demo App", "Demo App", "0"},
      {"name=Demo App\r\ndeinstallname=Demo Remover\r\ndeinstalluserdefined=1", "Demo Remover",
       "1"},
      {"deinstalluserdefined=yes", "", "yes"},
  };
  AddComponents(false, false, false);
  for (const auto& c : cases) {
    WriteUninstallLog(ScriptIni(WriteScript(c.general)), list, variables, settings);
    EXPECT_EQ(Log(), Header(c.name, c.userDefined) + "\r\n[install]\r\n") << c.general;
  }
}

// The uninstall finds its entry by the name the log gives back, which must be the registered one.
TEST_F(UninstallLogTest, TheLogGivesTheEntryNameBackUnchanged) {
  for (const char* name : {"Demo App", "\"Quoted\"", "'Single'", "Bob's \"Tool\"", "'"}) {
    // In the setup script the name stands inside quotes of its own, as its author must write it.
    const ScriptIni script(WriteScript(std::string("deinstallname='") + name + "'"));
    WriteUninstallLog(script, list, variables, settings);
    EXPECT_EQ(ScriptIni(LogPath()).ReadString("name", "(none)"), name);
  }
}

TEST_F(UninstallLogTest, OverInstallKeepsEarlierComponentsAndReplacesTheOnesInstalledAgain) {
  AddComponents(true, true, false);
  WriteUninstallLog(ScriptIni(WriteScript("name=Demo App")), list, variables, settings);

  // The next version of the product removes B differently; only B is installed this time.
  const std::string next = WriteScript(
      "name=Demo App", "[unb]\r\ndelfile,$instdir$b2.txt\r\n\r\n[una]\r\nnew a line\r\n");
  settings.OverInstall = true;
  list = TListView("ListView1", {}, {});
  AddComponents(false, true, false);
  WriteUninstallLog(ScriptIni(next), list, variables, settings);
  EXPECT_EQ(Log(), Header() + "\r\n[install]\r\n" + kComponentB + "\r\n" + kComponentA +
                       "\r\n\r\n[unb]\r\ndelfile,$instdir$b2.txt\r\n"
                       "\r\n[una]\r\ndelfile,$instdir$a.exe\r\ndeldir,$instdir$,1\r\n");

  // Without overinstall the same installation replaces the log completely.
  settings.OverInstall = false;
  WriteUninstallLog(ScriptIni(next), list, variables, settings);
  EXPECT_EQ(Log(), Header() + "\r\n[install]\r\n" + kComponentB +
                       "\r\n\r\n[unb]\r\ndelfile,$instdir$b2.txt\r\n");
}

// What an earlier installation into the folder made stays the installations' own, whether or not
// the script merges components: an uninstall after the second installation takes both.
TEST_F(UninstallLogTest, TheRecordOfWhatWasMadeKeepsTheEarlierInstallations) {
  AddComponents(true, false, false);
  for (const bool overInstall : {false, true}) {
    SCOPED_TRACE(overInstall);
    settings.OverInstall = overInstall;
    ForceDeleteFile(LogPath());
    const ScriptIni script(WriteScript("name=Demo App"));
    InstalledPaths first;
    first.AddFolder(installFolder);
    first.AddFile(installFolder + "a.exe");
    ASSERT_TRUE(
        WriteUninstallLog(script, list, variables, settings, TakeEarlierLog(variables), first)
            .Written);
    InstalledPaths second;
    second.AddFile(installFolder + "b.exe");
    ASSERT_TRUE(
        WriteUninstallLog(script, list, variables, settings, TakeEarlierLog(variables), second)
            .Written);

    const InstalledPaths recorded = InstalledPathsOf(ScriptIni(LogPath()));
    EXPECT_TRUE(recorded.HasFolder(installFolder));
    EXPECT_TRUE(recorded.HasFile(installFolder + "a.exe"));
    EXPECT_TRUE(recorded.HasFile(installFolder + "b.exe"));
    // The components read as before: the record stands outside the blocks they are read from.
    EXPECT_NE(Log().find("\r\n\r\n[install]\r\n" + std::string(kComponentA) + "\r\n\r\n[una]\r\n"),
              std::string::npos);
  }
}

// The uses of shared files a log records speak for the product while an entry runs that log, and
// only those its uninstall has not counted down: a log an uninstall left behind holds none, so an
// installation over it counts again. What the product holds goes on into the next log.
TEST_F(UninstallLogTest, AnEarlierLogHoldsTheSharedUsesOfAProductStillRegistered) {
  AddComponents(true, false, false);
  const ScriptIni script(WriteScript("name=Demo App"));
  const std::string plugin = installFolder + "plugin.dll";
  const std::string other = installFolder + "other.dll";
  InstalledPaths made;
  made.AddSharedUse(plugin);
  made.AddSharedUse(other);
  ASSERT_TRUE(
      WriteUninstallLog(script, list, variables, settings, TakeEarlierLog(variables), made)
          .Written);
  TestRegistryKey unique;
  const std::string entry = std::string(kUninstallList) + "\\Demo " + unique.Unique();
  const struct {
    const char* what;
    bool registered;
    bool pluginReleased;
  } cases[] = {{"no entry runs the log", false, false},
               {"the entry runs it", true, false},
               {"its uninstall counted the plugin down", true, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    DeleteRegistryEntry(entry, "");
    if (c.registered)
      WriteRegistryValue(entry, "UninstallString",
                         "\"C:\\W\\Orvanta.exe\" -uninstall \"" + LogPath() + "\"", vkString);
    if (c.pluginReleased) RecordFirstRelease(entry, plugin);
    const EarlierLog earlier = TakeEarlierLog(variables);
    EXPECT_EQ(earlier.SharedHeld.HasSharedUse(installFolder + "PLUGIN.dll"),
              c.registered && !c.pluginReleased);
    EXPECT_EQ(earlier.SharedHeld.HasSharedUse(other), c.registered);
  }
  // Written over with the plugin counted down: the other use goes on, the plugin's does not.
  ASSERT_TRUE(
      WriteUninstallLog(script, list, variables, settings, TakeEarlierLog(variables), {})
          .Written);
  const InstalledPaths recorded = InstalledPathsOf(ScriptIni(LogPath()));
  EXPECT_TRUE(recorded.HasSharedUse(other));
  EXPECT_FALSE(recorded.HasSharedUse(plugin));
  DeleteRegistryEntry(entry, "");
}

TEST_F(UninstallLogTest, GoesIntoTheFolderAlsoWhenALineSetItWithoutItsBackslash) {
  variables.Set("$instdir$", installFolder.substr(0, installFolder.size() - 1));
  const WrittenLog written =
      WriteUninstallLog(ScriptIni(WriteScript("name=Demo App")), list, variables, settings);
  EXPECT_TRUE(written.Written);
  EXPECT_EQ(Log(), Header() + "\r\n[install]\r\n");
  EXPECT_EQ(written.Path, LogPath());
}

// An installation writes its log before its lines run and again at the end, both times merging
// the earlier log it took before the first: the final log is the one a single write gives.
TEST_F(UninstallLogTest, WritingInAdvanceAndAgainGivesTheLogOfOneWrite) {
  for (const bool overInstall : {false, true}) {
    SCOPED_TRACE(overInstall);
    const std::string earlierLog = Header() + "\r\n[install]\r\n" + kComponentA + "\r\n" +
                                   kComponentB + "\r\n\r\n[una]\r\nold a\r\n\r\n[unb]\r\nold b\r\n";
    list = TListView("ListView1", {}, {});
    AddComponents(false, true, false);
    settings.OverInstall = overInstall;
    const ScriptIni script(WriteScript("name=Demo App"));
    CreateFolderPath(installFolder);

    ASSERT_TRUE(platform::WriteFileContents(LogPath(), earlierLog));
    ASSERT_TRUE(WriteUninstallLog(script, list, variables, settings).Written);
    const std::string once = Log();

    ASSERT_TRUE(platform::WriteFileContents(LogPath(), earlierLog));
    const EarlierLog earlier = TakeEarlierLog(variables);
    ASSERT_TRUE(WriteUninstallLog(script, list, variables, settings, earlier).Written);
    ASSERT_TRUE(WriteUninstallLog(script, list, variables, settings, earlier).Written);
    EXPECT_EQ(Log(), once);
    EXPECT_EQ(once.find("old b"), std::string::npos);
    EXPECT_EQ(once.find("old a") != std::string::npos, overInstall);
  }
}

// A line of the run that moves $instdir$ moves the log: the place the advance log went gets back
// what stood there.
TEST_F(UninstallLogTest, ALogThatMovesPutsBackWhatStoodWhereItWasWrittenInAdvance) {
  AddComponents(true, false, false);
  const ScriptIni script(WriteScript("name=Demo App"));
  for (const bool earlierExisted : {false, true}) {
    SCOPED_TRACE(earlierExisted);
    variables.Set("$instdir$", installFolder);
    CreateFolderPath(installFolder);
    ForceDeleteFile(LogPath());
    if (earlierExisted) {
      ASSERT_TRUE(platform::WriteFileContents(LogPath(), "earlier"));
    }
    const EarlierLog earlier = TakeEarlierLog(variables);
    ASSERT_TRUE(WriteUninstallLog(script, list, variables, settings, earlier).Written);

    const std::string moved = temp.PathOf("Elsewhere\\");
    variables.Set("$instdir$", moved);
    ASSERT_TRUE(WriteUninstallLog(script, list, variables, settings, earlier).Written);
    EXPECT_TRUE(platform::FileExists(moved + "uninst.dat"));
    std::string left;
    EXPECT_EQ(platform::ReadFileContents(LogPath(), left), earlierExisted);
    if (earlierExisted) {
      EXPECT_EQ(left, "earlier");
    }
  }
}

TEST_F(UninstallLogTest, ALogThatCannotBeWrittenSaysWhyAndLeavesNoFile) {
  ASSERT_TRUE(platform::WriteFileContents(temp.PathOf("file"), "a file, not a folder"));
  variables.Set("$instdir$", temp.PathOf("file\\App\\"));
  const Outcome written =
      WriteUninstallLog(ScriptIni(WriteScript("name=Demo App")), list, variables, settings).Written;
  EXPECT_EQ(written.Error, SystemError::PathNotFound);
  EXPECT_FALSE(platform::FileExists(temp.PathOf("file\\App\\uninst.dat")));
}

TEST_F(UninstallLogTest, WithoutTheUninstallerNothingIsWrittenOrDeleted) {
  AddComponents(true, false, false);
  CreateFolderPath(installFolder);
  ASSERT_TRUE(platform::WriteFileContents(LogPath(), "earlier"));
  settings.MakeUninstaller = false;
  settings.OverInstall = true;
  const WrittenLog written =
      WriteUninstallLog(ScriptIni(WriteScript("name=Demo App")), list, variables, settings);
  EXPECT_TRUE(written.Written);
  EXPECT_EQ(Log(), "earlier");
  EXPECT_EQ(written.Path, LogPath());
}

std::string TextValue(const std::string& key, const std::string& valueName) {
  return std::get<std::string>(ReadRegistryValue(key, valueName, "(none)", vkString));
}

// True when the uninstall list holds a key of that name; the empty name asks for the list itself.
bool ListHasKey(const std::string& keyName) {
  return RegistryKeyExists(
      kLocalMachine, std::string(kUninstallListSubKey) + (keyName.empty() ? "" : "\\" + keyName));
}

// The uninstall entry of one test, with a name no other test or installation uses; removed again
// when the test ends.
struct TestEntry {
  TestEntry() : name("Orvanta Test " + unique.Unique()) {}
  ~TestEntry() { DeleteRegistryEntry(Key(), ""); }
  std::string Key() const { return std::string(kUninstallList) + "\\" + name; }
  std::string Value(const std::string& valueName) const { return TextValue(Key(), valueName); }

  TestRegistryKey unique;
  std::string name;
};

// The uninstaller copy goes to "$windows$", which these tests point at their own folder, so the
// machine's Windows folder is never touched.
class UninstallerTest : public UninstallLogTest {
 protected:
  UninstallerTest() {
    windowsFolder = temp.PathOf("Windows\\");
    CreateFolderPath(windowsFolder);
    variables.Set("$windows$", windowsFolder);
  }
  // Writes the log and registers the uninstaller for it, as the end of an installation does.
  void Install(const std::string& scriptPath) {
    const ScriptIni script(scriptPath);
    ASSERT_TRUE(WriteUninstallLog(script, list, variables, settings).Written);
    RegisterUninstaller(script, list, variables, LogPath(), failures);
    EXPECT_TRUE(failures.empty()) << failures.front().What << ": " << failures.front().Reason;
  }

  std::vector<OperationFailure> failures;
  std::string windowsFolder;
  FakeApplication app;
};

TEST_F(UninstallerTest, CopiesTheProgramAndWritesTheEntry) {
  TestEntry entry;
  const std::string script = WriteScript("name=Demo App\r\ndeinstallname=" + entry.name);
  const std::string copy = windowsFolder + "Orvanta.exe";
  ASSERT_TRUE(platform::WriteFileContents(copy, "an older uninstaller"));
  Install(script);

  EXPECT_EQ(FileSizeOf(copy), FileSizeOf(platform::ExecutablePath()));
  EXPECT_EQ(entry.Value("DisplayName"), entry.name);
  EXPECT_EQ(entry.Value("UninstallString"),
            "\"" + copy + "\" -uninstall \"" + installFolder + "uninst.dat\"");
}

// The list shows an entry by its name: written last, after the command, a registration cut short
// never lists a product without the means to remove it.
TEST_F(UninstallerTest, TheEntrysCommandComesFirstAndItsNameLast) {
  const std::vector<EntryValue> values = UninstallEntryValues(
      ScriptIni(WriteScript("name=Demo App")), list, variables, "Demo App", "C:\\W\\Orvanta.exe",
      "C:\\App\\uninst.dat", "20260101");
  ASSERT_GE(values.size(), 3u);
  EXPECT_EQ(values.front().Name, "UninstallString");
  EXPECT_EQ(values.back().Name, "DisplayName");
}

// A copy that failed (a full disk, a Windows folder that cannot be written) leaves no entry whose
// command would start nothing; the failure is said.
TEST_F(UninstallerTest, WithoutItsUninstallerCopyNoEntryIsWritten) {
  TestEntry entry;
  ASSERT_TRUE(platform::WriteFileContents(temp.PathOf("file"), "a file, not a folder"));
  variables.Set("$windows$", temp.PathOf("file\\Windows\\"));
  const ScriptIni script(WriteScript("deinstallname=" + entry.name));
  ASSERT_TRUE(WriteUninstallLog(script, list, variables, settings).Written);
  RegisterUninstaller(script, list, variables, LogPath(), failures);
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_EQ(failures[0].What, temp.PathOf("file\\Windows\\Orvanta.exe"));
  EXPECT_FALSE(ListHasKey(entry.name));
}

// An over-install replaces the log the entry vouches for: while it does, the entry accepts the old
// log and the new one, so a run killed between the two steps leaves a product that can be removed;
// registered again, the entry accepts the new log alone.
TEST_F(UninstallerTest, TheEntryVouchesForTheOldAndTheNewLogWhileOneReplacesTheOther) {
  TestEntry entry;
  const std::string script = WriteScript("name=Demo App\r\ndeinstallname=" + entry.name);
  AddComponents(true, false, false);
  Install(script);
  std::string first;
  ASSERT_TRUE(platform::ReadFileContents(LogPath(), first));
  EXPECT_NO_THROW(RequireUnchangedLog(LogPath()));

  list = TListView("ListView1", {}, {});
  AddComponents(true, true, false);
  const ScriptIni again(script);
  ASSERT_TRUE(WriteUninstallLog(again, list, variables, settings).Written);
  std::string second;
  ASSERT_TRUE(platform::ReadFileContents(LogPath(), second));
  ASSERT_NE(first, second);
  EXPECT_NO_THROW(RequireUnchangedLog(LogPath())) << "the new log, before the entry is written";
  ASSERT_TRUE(platform::WriteFileContents(LogPath(), first));
  EXPECT_NO_THROW(RequireUnchangedLog(LogPath())) << "the old log, had the write not happened";

  ASSERT_TRUE(platform::WriteFileContents(LogPath(), second));
  RegisterUninstaller(again, list, variables, LogPath(), failures);
  EXPECT_NO_THROW(RequireUnchangedLog(LogPath()));
  ASSERT_TRUE(platform::WriteFileContents(LogPath(), first));
  EXPECT_THROW(RequireUnchangedLog(LogPath()), FatalScriptError) << "the old log no longer";
}

// A shared file's use is counted down once per product, however often its uninstall runs; an
// installation that registers the entry again counts its uses up again and forgets the record.
TEST_F(UninstallerTest, AnUninstallRunAgainCountsEachSharedFileDownOnce) {
  TestEntry entry;
  const std::string script = WriteScript("name=Demo App\r\ndeinstallname=" + entry.name);
  Install(script);
  const std::function<bool(const std::string&)> first = FirstReleaseRecorder(LogPath());
  ASSERT_TRUE(first);
  EXPECT_TRUE(first("C:\\Shared\\one.dll"));
  EXPECT_TRUE(first("C:\\Shared\\two.dll"));
  const std::function<bool(const std::string&)> again = FirstReleaseRecorder(LogPath());
  EXPECT_FALSE(again("C:\\SHARED\\ONE.DLL"));
  EXPECT_FALSE(again("C:\\Shared\\two.dll"));
  Install(script);
  EXPECT_TRUE(FirstReleaseRecorder(LogPath())("C:\\Shared\\one.dll"));
  EXPECT_FALSE(FirstReleaseRecorder(temp.PathOf("elsewhere\\uninst.dat")))
      << "no entry runs that log: nothing to record under";
}

TEST_F(UninstallerTest, RemovingTakesTheProductsEntryAway) {
  TestEntry entry, other;
  for (const TestEntry* e : {&entry, &other}) {
    const std::string script = WriteScript("deinstallname=" + e->name);
    Install(script);
  }
  RemoveUninstallEntry(entry.name, variables);
  EXPECT_FALSE(ListHasKey(entry.name));
  EXPECT_EQ(other.Value("DisplayName"), other.name);
  RemoveUninstallEntry(entry.name, variables);  // a missing entry: nothing happens
}

TEST_F(UninstallerTest, AnEmptyEntryNameRegistersAndRemovesNothing) {
  TestEntry other;
  const std::string named = WriteScript("deinstallname=" + other.name);
  Install(named);
  ForceDeleteFile(windowsFolder + "Orvanta.exe");

  for (const char* general : {"", "name=", "name=Demo App\r\ndeinstallname="}) {
    const std::string script = WriteScript(general);
    Install(script);
    EXPECT_FALSE(platform::FileExists(windowsFolder + "Orvanta.exe")) << general;
  }
  for (const char* valueName : {"DisplayName", "UninstallString"})
    EXPECT_EQ(TextValue(kUninstallList, valueName), "(none)");

  RemoveUninstallEntry("", variables);
  EXPECT_TRUE(ListHasKey(""));
  EXPECT_EQ(other.Value("DisplayName"), other.name);
}

TEST_F(UninstallerTest, ABackslashInTheNameStaysInsideTheEntrysOwnKey) {
  TestEntry outer;
  const std::string name = outer.name + "\\Sub";
  const std::string script = WriteScript("deinstallname=" + name);
  Install(script);

  EXPECT_FALSE(ListHasKey(outer.name));
  const std::string key = std::string(kUninstallList) + "\\" + outer.name + "/Sub";
  EXPECT_EQ(TextValue(key, "DisplayName"), name);

  RemoveUninstallEntry(name, variables);
  EXPECT_FALSE(ListHasKey(outer.name + "/Sub"));
}

}  // namespace
