// A run started while another setup holds the machine, through the built executable, on both
// backends. The test process holds the machine's lock of runs itself, as another setup's run
// does. A silent run gives up after ORVANTA_LOCK_WAIT seconds with exit code 4 and changes
// nothing; a run that is not silent keeps waiting and goes on once the machine is free.
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <string>
#include <vector>

#include "system/platform/files.h"
#include "system/platform/machine_lock.h"
#include "system/registry.h"
#include "system/value_kind.h"
#include "tests/e2e/packing.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_registry_key.h"

namespace {

const char kUninstallList[] = "HKLM\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\";

class BusyMachine : public testing::Test {
 protected:
  BusyMachine() {
    script_ = temp_.Write("install.dat",
                          "[general]\r\nversion=1\r\nname=" + Product() + "\r\ndefinstdir=" +
                              temp_.PathOf("App") + "\\\r\nuninstaller=1\r\n\r\n[install]\r\n"
                              "1,1,0,0,Program,main,main_un\r\n\r\n[main]\r\ncreatedir,$instdir$\r\n"
                              "\r\n[main_un]\r\ndelfile,$instdir$uninst.dat\r\ndeldir,$instdir$\r\n");
  }

  std::string Product() const { return "Busy Machine " + unique_.Unique(); }

  // Takes the machine as another setup's run does; other tests' runs may hold it for a while.
  static void HoldMachine() {
    ASSERT_EQ(platform::TakeMachineLock(120000), platform::MachineLock::Held);
  }

  // Runs the executable with the `environment` (NAME=value each) and `arguments` after the
  // script's; its exit code, with what it wrote to its streams in `output`.
  int Run(const std::vector<std::string>& environment, const std::string& arguments,
          std::string& output) {
    const std::string file = temp_.PathOf("run" + std::to_string(runs_++) + ".out");
    std::string set;
    for (const std::string& assignment : environment)
      set += ORVANTA_POSIX_SHELL ? assignment + " " : "set " + assignment + "&& ";
    const int code = RunCommand(set + "\"" ORVANTA_EXECUTABLE "\" -install \"" +
                                CommandPathOf(script_) + "\" " + arguments + " >\"" +
                                CommandPathOf(file) + "\" 2>&1");
    platform::ReadFileContents(file, output);
    return code;
  }

  // Removes what an installation made, through its uninstall log.
  void Uninstall() {
    RunCommand("\"" ORVANTA_EXECUTABLE "\" -uninstall \"" +
               CommandPathOf(temp_.PathOf("App\\uninst.dat")) + "\" -silent >\"" +
               CommandPathOf(temp_.PathOf("uninstall.out")) + "\"");
    EXPECT_FALSE(Installed());
  }

  bool Installed() const {
    return platform::DirectoryExists(temp_.PathOf("App")) ||
           VariantToText(ReadRegistryValue(kUninstallList + Product(), "DisplayName", "<missing>",
                                           vkString)) != "<missing>";
  }

  TempFolder temp_;
  TestRegistryKey unique_;
  std::string script_;
  int runs_ = 0;
};

TEST_F(BusyMachine, SilentRunEndsWithFourAndChangesNothing) {
  ASSERT_NO_FATAL_FAILURE(HoldMachine());
  std::string output;
  EXPECT_EQ(Run({"ORVANTA_LOCK_WAIT=1"}, "-silent", output), 4) << output;
  EXPECT_NE(output.find("Another setup is running on this machine."), std::string::npos) << output;
  EXPECT_NE(output.find("exit\t4"), std::string::npos) << output;
  EXPECT_FALSE(Installed());

  // A value that is no number of seconds is refused before anything runs.
  EXPECT_EQ(Run({"ORVANTA_LOCK_WAIT=soon"}, "-silent", output), 2) << output;
  EXPECT_NE(output.find("ORVANTA_LOCK_WAIT=soon is no number of seconds"), std::string::npos)
      << output;
  EXPECT_FALSE(Installed());

  // Once the machine is free the same command installs (with the wait of a deployment, as other
  // tests' runs may take the machine for a moment meanwhile).
  platform::ReleaseMachineLock();
  EXPECT_EQ(Run({}, "-silent", output), 0) << output;
  EXPECT_TRUE(Installed());
  Uninstall();
}

TEST_F(BusyMachine, RunThatIsNotSilentKeepsWaiting) {
  ASSERT_NO_FATAL_FAILURE(HoldMachine());
  std::string output;
  std::future<int> run = std::async(std::launch::async, [this, &output] {
    return Run({"ORVANTA_LOCK_WAIT=1", "ORVANTA_UI=headless"}, "", output);
  });
  // Three times the silent limit: a run that gave up would have ended by then.
  EXPECT_EQ(run.wait_for(std::chrono::seconds(3)), std::future_status::timeout);
  EXPECT_FALSE(Installed());
  platform::ReleaseMachineLock();
  EXPECT_EQ(run.get(), 0) << output;
  EXPECT_NE(output.find("waiting for it to finish."), std::string::npos) << output;
  EXPECT_TRUE(Installed());
  Uninstall();
}

}  // namespace
