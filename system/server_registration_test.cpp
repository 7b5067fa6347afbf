// Registering COM servers, on both backends. Where the system has its registration tool (Windows
// always has), the server's own registration code runs, silently, before the call returns; where
// it has none (the machine of our posix layer), nothing runs. The fixture server leaves a mark
// beside itself holding the command line that ran it.
#include "system/server_registration.h"

#include <gtest/gtest.h>

#include <string>

#include "server_fixture.h"
#include "system/platform/files.h"
#include "system/platform/machine_folders.h"
#include "tests/support/temp_folder.h"

namespace {

bool SystemHasRegistrationTool() {
  return platform::FileExists(platform::SystemFolder() + "\\Regsvr32.exe");
}

// A copy of the fixture server that the test may delete, in a folder and under a name with
// blanks, so the tool must receive its path as one argument.
std::string PlaceServer(const TempFolder& temp) {
  std::string bytes;
  EXPECT_TRUE(platform::ReadFileContents(ORVANTA_SERVER_FIXTURE, bytes));
  EXPECT_TRUE(platform::CreateFolder(temp.PathOf("server folder")));
  const std::string server = temp.PathOf("server folder\\com server.dll");
  EXPECT_TRUE(platform::WriteFileContents(server, bytes));
  return server;
}

bool HasSwitch(const std::string& commandLine, const std::string& name) {
  return (commandLine + " ").find(" " + name + " ") != std::string::npos;
}

TEST(ServerRegistration, RunsTheServersOwnCodeSilentlyAndWaitsForIt) {
  if (!SystemHasRegistrationTool()) GTEST_SKIP() << "this system has no registration tool";
  TempFolder temp;
  const std::string server = PlaceServer(temp);

  RegisterServer(server);
  std::string registered;
  ASSERT_TRUE(platform::ReadFileContents(server + ".registered", registered))
      << "the server's registration had not run when the call returned";
  EXPECT_TRUE(HasSwitch(registered, "/s")) << registered;
  EXPECT_FALSE(HasSwitch(registered, "/u")) << registered;
  EXPECT_FALSE(platform::FileExists(server + ".unregistered"));

  UnregisterServer(server);
  std::string unregistered;
  ASSERT_TRUE(platform::ReadFileContents(server + ".unregistered", unregistered))
      << "the server's unregistration had not run when the call returned";
  EXPECT_TRUE(HasSwitch(unregistered, "/s")) << unregistered;
  EXPECT_TRUE(HasSwitch(unregistered, "/u")) << unregistered;
  EXPECT_TRUE(platform::RemoveFile(server)) << "the tool still held the server file";
}

TEST(ServerRegistration, WithoutTheToolNothingRuns) {
  if (SystemHasRegistrationTool()) GTEST_SKIP() << "this system has its registration tool";
  TempFolder temp;
  const std::string server = PlaceServer(temp);
  RegisterServer(server);
  UnregisterServer(server);
  EXPECT_FALSE(platform::FileExists(server + ".registered"));
  EXPECT_FALSE(platform::FileExists(server + ".unregistered"));
  EXPECT_TRUE(platform::RemoveFile(server));
}

}  // namespace
