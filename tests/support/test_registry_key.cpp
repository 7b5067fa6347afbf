#include "tests/support/test_registry_key.h"

#include <chrono>
#include <random>

#include "system/platform/registry_keys.h"
#include "system/registry.h"

TestRegistryKey::TestRegistryKey() {
  // Tests of several processes run side by side against one registry: the name must differ
  // between processes too, not only within one.
  static unsigned counter = 0;
  std::random_device random;
  unique_ = std::to_string(random()) + "-" +
            std::to_string(std::chrono::steady_clock::now().time_since_epoch().count() % 1000000) +
            "-" + std::to_string(counter++);
  path_ = "HKCU\\Software\\OrvantaTest\\" + unique_;
}

TestRegistryKey::~TestRegistryKey() { DeleteRegistryEntry(path_, ""); }

bool RegistryKeyExists(unsigned root, const std::string& subKey) {
  platform::RegistryKey key;
  if (!platform::OpenRegistryKey(root, subKey, false, key)) return false;
  platform::CloseRegistryKey(key);
  return true;
}
