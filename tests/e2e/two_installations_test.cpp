// Two installations started at the same moment through the built executable, ten times over, on
// both backends. Both write keys into one INI file and count the same shared files: afterwards
// every key of each is in the file and every shared file counts both uses; the uninstall of one
// product leaves the files the other still uses, and the uninstall of the other removes them.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "system/ini_values.h"
#include "system/platform/files.h"
#include "system/platform/processes.h"
#include "system/registry.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_registry_key.h"

namespace {

const char kSharedDlls[] = "HKLM\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\SharedDLLs";
constexpr int kRounds = 10;
constexpr int kKeys = 300;
constexpr int kSharedFiles = 5;

class TwoProducts {
 public:
  TwoProducts() {
    for (int k = 0; k < kSharedFiles; ++k) temp_.Write(Library(k), "library " + std::to_string(k));
    for (const char* product : {"A", "B"}) temp_.Write(std::string(product) + ".dat", Script(product));
  }

  // Runs the executable silently with `arguments`; its exit code.
  static bool Run(const std::vector<std::string>& arguments) {
    std::vector<std::string> silent = arguments;
    silent.push_back("-silent");
    return platform::StartProgram(ORVANTA_EXECUTABLE, silent, true);
  }

  std::string ScriptOf(const char* product) const { return temp_.PathOf(product + std::string(".dat")); }
  std::string LogOf(const char* product) const {
    return temp_.PathOf(product + std::string("\\uninst.dat"));
  }
  std::string Ini() const { return temp_.PathOf("shared.ini"); }
  std::string Installed(int k) const { return temp_.PathOf("common\\" + Library(k)); }

 private:
  static std::string Library(int k) { return "lib" + std::to_string(k) + ".dll"; }

  std::string Script(const std::string& product) const {
    std::string script = "[general]\r\nversion=1\r\nname=Concurrent " + product + " " +
                         unique_.Unique() + "\r\ndefinstdir=" + temp_.PathOf(product) +
                         "\\\r\nuninstaller=1\r\n\r\n[install]\r\n0,1,0,0,Files,files,unfiles\r\n"
                         "\r\n[files]\r\n";
    for (int k = 0; k < kSharedFiles; ++k)
      script += "copyfile," + temp_.PathOf(Library(k)) + "," + Installed(k) + ",0,1\r\n";
    for (int n = 0; n < kKeys; ++n)
      script += "iniwrite,int," + Ini() + ",Keys," + product + std::to_string(n) + "," +
                std::to_string(n) + "\r\n";
    script += "\r\n[unfiles]\r\n";
    for (int k = 0; k < kSharedFiles; ++k) script += "delfile," + Installed(k) + ",1\r\n";
    return script;
  }

  TempFolder temp_;
  TestRegistryKey unique_;
};

int32_t UseCount(const std::string& file) {
  return std::get<int32_t>(ReadRegistryValue(kSharedDlls, file, int32_t{-1}, vkInteger));
}

TEST(TwoInstallations, AtTheSameMomentLoseNothing) {
  for (int round = 0; round < kRounds; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    TwoProducts products;
    std::vector<std::thread> installations;
    for (const char* product : {"A", "B"})
      installations.emplace_back([&products, product] {
        EXPECT_TRUE(TwoProducts::Run({"-install", products.ScriptOf(product)}));
      });
    for (std::thread& installation : installations) installation.join();
    for (const char* product : {"A", "B"})
      for (int n = 0; n < kKeys; ++n)
        ASSERT_EQ(ReadIniValue(products.Ini(), "Keys", product + std::to_string(n), -1, vkInteger),
                  Variant(n))
            << product << n;
    for (int k = 0; k < kSharedFiles; ++k) EXPECT_EQ(UseCount(products.Installed(k)), 2) << k;

    EXPECT_TRUE(TwoProducts::Run({"-uninstall", products.LogOf("A")}));
    for (int k = 0; k < kSharedFiles; ++k) {
      EXPECT_TRUE(platform::FileExists(products.Installed(k))) << k;
      EXPECT_EQ(UseCount(products.Installed(k)), 1) << k;
    }
    EXPECT_TRUE(TwoProducts::Run({"-uninstall", products.LogOf("B")}));
    for (int k = 0; k < kSharedFiles; ++k) {
      EXPECT_FALSE(platform::FileExists(products.Installed(k))) << k;
      EXPECT_EQ(UseCount(products.Installed(k)), -1) << k;
    }
  }
}

}  // namespace
