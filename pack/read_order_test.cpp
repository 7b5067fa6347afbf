// A packed setup's files go into its payload in the order its run reads them.
#include "pack/read_order.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

namespace {

namespace fs = std::filesystem;

std::vector<std::string> NamesOf(const std::vector<payload::FileToPack>& files) {
  std::vector<std::string> names;
  for (const payload::FileToPack& file : files) names.push_back(file.name);
  return names;
}

// The license page's file, then the components' copies in the order [install] lists them (not
// the order their sections stand in the file), a file named twice where it is first read, names
// in any letter case and with "/", and the Finish option's file last of all; what no line names
// keeps its place behind them.
TEST(ReadOrder, FollowsTheRunThroughPagesAndComponents) {
  const fs::path script =
      fs::temp_directory_path() / ("read-order-" + std::to_string(std::random_device()()) + ".dat");
  std::ofstream(script, std::ios::binary)
      << "[general]\r\nversion=1\r\nRun1 = 1,Read me,$setupdir$notes.txt\r\n"
         "license=$setupdir$License.txt\r\n\r\n"
         "[install]\r\n1,1,0,0,Second,second,\r\n1,1,0,0,First,first,\r\n\r\n"
         "[first]\r\ncopyfile,$SETUPDIR$files/b.dll,$instdir$b.dll\r\n"
         "shellexec,$setupdir$tools\\setup.exe\r\n\r\n"
         "[second]\r\ncopyfile,$setupdir$files\\c.dll,$instdir$c.dll\r\n"
         "copyfile,$setupdir$files\\b.dll,$instdir$again.dll\r\n\r\n"
         "[initialization]\r\n$v$=$setupdir$files\\a.dll\r\n";
  std::vector<payload::FileToPack> files;
  for (const char* name : {"files\\a.dll", "files\\b.dll", "files\\c.dll", "install.dat",
                           "license.txt", "notes.txt", "tools\\setup.exe", "zz.txt", "aa.txt"})
    files.push_back({name, std::string("/host/") + name});
  PutInReadOrder(script.string(), "install.dat", files);
  fs::remove(script);
  EXPECT_EQ(NamesOf(files),
            (std::vector<std::string>{"install.dat", "license.txt", "files\\a.dll", "files\\c.dll",
                                      "files\\b.dll", "tools\\setup.exe", "notes.txt", "zz.txt",
                                      "aa.txt"}));
  EXPECT_EQ(files[1].hostPath, "/host/license.txt");  // each name keeps its own file
}

}  // namespace
