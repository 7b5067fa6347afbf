#pragma once
// A registry key of one test's own, HKCU\Software\OrvantaTest\<unique>, deleted with everything
// below it when the test ends, so tests touch nothing else of the machine's registry.
#include <string>

class TestRegistryKey {
 public:
  TestRegistryKey();
  ~TestRegistryKey();
  TestRegistryKey(const TestRegistryKey&) = delete;
  TestRegistryKey& operator=(const TestRegistryKey&) = delete;

  // "HKCU\Software\OrvantaTest\<unique>".
  const std::string& Path() const { return path_; }
  // The same key's path below the root: "Software\OrvantaTest\<unique>".
  std::string SubKey() const { return path_.substr(5); }
  // A unique name, for things a test keeps elsewhere (value names under shared keys).
  const std::string& Unique() const { return unique_; }

 private:
  std::string unique_;
  std::string path_;
};

// True when the key exists, asked without creating it.
bool RegistryKeyExists(unsigned root, const std::string& subKey);
