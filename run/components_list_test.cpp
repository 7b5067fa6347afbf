#include "run/components_list.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "script/run_context.h"
#include "script/script_error.h"
#include "script/variables.h"
#include "tests/support/temp_folder.h"
#include "tests/support/wizard_fixture.h"

namespace {

const char kScript[] =
    "[general]\r\n"
    "version=1\r\n"
    "\r\n"
    "[install]\r\n"
    "1,0,0,3,Program files,prog,unprog\r\n"
    "0,1,spare,$icon$,Help,help,unhelp\r\n"
    "0,0,0,0,Extras,missing,unextras\r\n"
    "\r\n"
    "[prog]\r\n"
    "copyfile,$src$a.bin,$instdir$a.bin\r\n"
    "copyfile,$src$b.bin,$instdir$b.bin\r\n"
    "LINK,$Desktop$Demo.lnk,$instdir$demo.exe\r\n"
    "link,$startmenuprog$Demo.lnk,$instdir$demo.exe\r\n"
    "\r\n"
    "[help]\r\n"
    "link,$startup$Help.lnk,$instdir$help.txt\r\n";

class ComponentList : public WizardTest {
 protected:
  ComponentList() {
    run.VariableTable.Set("$src$", "C:\\src\\");
    run.VariableTable.Set("$icon$", "7");
  }

  // Sizes by path, so a path whose variables were not expanded measures 0.
  FileSizeFunction SizesOf(std::map<std::string, int64_t> sizes) {
    return [sizes](size_t, size_t, const std::string& path) {
      auto found = sizes.find(path);
      return found == sizes.end() ? int64_t{0} : found->second;
    };
  }

  RunContext run{form.StopRequested};
  TempFolder folder;
  ScriptIni script{folder.Write("install.dat", kScript)};
};

TEST_F(ComponentList, BuildsOneEntryPerInstallLine) {
  BuildComponentList(form, script, run,
                     SizesOf({{"C:\\src\\a.bin", 1000}, {"C:\\src\\b.bin", 24}}));

  const std::vector<ComponentItem>& items = form.ComponentList.Items();
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[0].Caption, "Program files");
  EXPECT_EQ(items[0].ImageIndex, 3);
  const ComponentItem& program = items[0];
  EXPECT_EQ(program.SizeText, "1.0 KB");
  EXPECT_TRUE(program.Mandatory);
  EXPECT_FALSE(program.TickedByDefault);
  EXPECT_EQ(program.InstallSection, "prog");
  EXPECT_EQ(program.UninstallSection, "unprog");
  EXPECT_EQ(program.SpareField, "0");
  EXPECT_EQ(program.SizeBytes, 1024);
  EXPECT_EQ(program.SourceLine, "1,0,0,3,Program files,prog,unprog");
  EXPECT_TRUE(program.Links.Desktop);
  EXPECT_FALSE(program.Links.Programs || program.Links.SendTo || program.Links.StartUp);
  EXPECT_TRUE(items[0].Checked);  // mandatory: ticked by the summary

  EXPECT_EQ(items[1].ImageIndex, 7);
  EXPECT_EQ(items[1].SpareField, "spare");
  EXPECT_EQ(items[1].SourceLine, "0,1,spare,7,Help,help,unhelp");
  EXPECT_EQ(items[1].SizeText, "0 Byte");
  EXPECT_TRUE(items[1].TickedByDefault);
  EXPECT_TRUE(items[1].Links.StartUp);
  EXPECT_TRUE(items[1].Checked);

  EXPECT_FALSE(items[2].Checked);
  EXPECT_EQ(items[2].SizeBytes, 0);  // no such section

  // $startmenuprog$ is not $startmenu$; the desktop link counts whatever its letter case.
  EXPECT_FALSE(items[0].Links.StartMenu);
  EXPECT_EQ(form.DiskSpaceLabel.Text(), "Disk Space Required: 1.0 KB");
  EXPECT_TRUE(form.ShortcutHeaderPanel.Visible());
  EXPECT_TRUE(form.DesktopRow.Visible());
  EXPECT_TRUE(form.StartUpRow.Visible());
  EXPECT_FALSE(form.ProgramsRow.Visible());
  EXPECT_EQ(form.DesktopRow.Place().Top, 33);
  EXPECT_EQ(form.StartUpRow.Place().Top, 57);
}

TEST_F(ComponentList, UninstallShowsNoSizesAndForcesNothing) {
  form.UninstallMode = true;
  form.Locale = NumberLocale{',', '.'};
  BuildComponentList(form, script, run, SizesOf({{"C:\\src\\a.bin", 1000}}));
  for (const ComponentItem& item : form.ComponentList.Items()) EXPECT_EQ(item.SizeText, "n.a.");
  EXPECT_FALSE(form.ComponentList.Items()[0].Checked);
  EXPECT_EQ(form.ComponentList.Items()[0].SizeBytes, 1000);
}

TEST_F(ComponentList, TotalsPastTwoGigabytesDoNotWrap) {
  const int64_t oneAndAHalfGigabytes = 1610612736;
  BuildComponentList(form, script, run, SizesOf({{"C:\\src\\a.bin", oneAndAHalfGigabytes},
                                           {"C:\\src\\b.bin", oneAndAHalfGigabytes}}));
  EXPECT_EQ(form.ComponentList.Items()[0].SizeBytes, 3221225472);
  EXPECT_EQ(form.ComponentList.Items()[0].SizeText, "3 GB");
  EXPECT_EQ(form.DiskSpaceLabel.Text(), "Disk Space Required: 3 GB");
}

// A copy is measured by its line expanded twice: a value that names a variable, or holds an "=",
// moves the source the size is taken of.
TEST_F(ComponentList, MeasuresACopyByItsLineExpandedOnceMore) {
  run.VariableTable.Set("$base$", "C:\\src\\");
  const struct {
    const char* src;
    int64_t size;
  } cases[] = {
      {"C:\\src\\", 1024},
      {"$base$", 1024},                // put in by the second expansion
      {"x=copyfile,C:\\src\\", 1024},  // the second split takes what follows the "="
      {"C:\\other\\", 0},
  };
  for (const auto& c : cases) {
    run.VariableTable.Set("$src$", c.src);
    const size_t first = form.ComponentList.Items().size();  // each build adds its entries
    BuildComponentList(form, script, run,
                       SizesOf({{"C:\\src\\a.bin", 1000}, {"C:\\src\\b.bin", 24}}));
    EXPECT_EQ(form.ComponentList.Items()[first].SizeBytes, c.size) << c.src;
  }
}

// A line of more than 15 fields drops the rest at its first split, but the second expansion sees
// them: an "=" put in there moves the source too (here to nothing).
TEST_F(ComponentList, MeasuresAFullLineByWhatItDroppedToo) {
  run.VariableTable.Set("$tail$", "x=y");
  const ScriptIni full{folder.Write(
      "full.dat",
      "[general]\r\nversion=1\r\n\r\n[install]\r\n1,1,0,0,Full,full,\r\n\r\n[full]\r\n"
      "copyfile,$src$a.bin,$instdir$a.bin,0,0,0,0,0,0,0,0,0,0,0,0,$tail$\r\n")};
  BuildComponentList(form, full, run, SizesOf({{"C:\\src\\a.bin", 1000}}));
  EXPECT_EQ(form.ComponentList.Items()[0].SizeBytes, 0);
}

TEST_F(ComponentList, AnIconIndexThatIsNoNumberEndsTheRun) {
  run.VariableTable.Set("$icon$", "seven");
  EXPECT_THROW(BuildComponentList(form, script, run, SizesOf({})), FatalScriptError);
}

}  // namespace
