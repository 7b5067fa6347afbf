// Reads one thing of the machine (ORVANTA_ROOT) through the engine's own routines and prints it,
// so the window test's script checks the outcome of a run as the engine sees it:
//
//   machine_probe file <path>                     "file", "folder" or "none"
//   machine_probe reg <key path> <value name>     the value as text, or "<missing>"
//   machine_probe ini <file> <section> <key>      the value as text, or "<missing>"
//
// Paths are Windows paths; the built-in variables of a setup script ($programs$, $desktop$,
// $startmenuprog$, ...) are replaced in every argument, so a check names a place as the demo's
// script names it. Exit code 2 for a call it does not understand.
#include <iostream>
#include <string>
#include <vector>

#include "script/builtin_variables.h"
#include "script/variables.h"
#include "system/ini_values.h"
#include "system/platform/files.h"
#include "system/registry.h"

namespace {

const char kMissing[] = "<missing>";

std::string FileKind(const std::string& path) {
  if (platform::FileExists(path)) return "file";
  if (platform::DirectoryExists(path)) return "folder";
  return "none";
}

}  // namespace

int main(int argc, char** argv) {
  TVariableTable variables;
  InitBuiltinVariables(variables);
  std::vector<std::string> args(argv + 1, argv + argc);
  for (std::string& arg : args) variables.Expand(arg);
  if (args.size() == 2 && args[0] == "file") {
    std::cout << FileKind(args[1]) << "\n";
  } else if (args.size() == 3 && args[0] == "reg") {
    std::cout << VariantToText(ReadRegistryValue(args[1], args[2], kMissing, vkString)) << "\n";
  } else if (args.size() == 4 && args[0] == "ini") {
    std::cout << VariantToText(ReadIniValue(args[1], args[2], args[3], kMissing, vkString)) << "\n";
  } else {
    std::cerr << "usage: machine_probe file <path> | reg <key> <value name> | "
                 "ini <file> <section> <key>\n";
    return 2;
  }
  return 0;
}
