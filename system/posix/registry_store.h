#pragma once
// The machine's registry: a SQLite database <root>/registry.db. Keys form a tree under the seven
// predefined roots; key and value names compare without regard to A-Z case and keep the case they
// were created with. REG_SZ and REG_EXPAND_SZ values are stored as text, REG_DWORD values as
// integers, every other type as its bytes. Each unit of work is one transaction in WAL mode, so a
// killed process loses nothing that was committed and several processes can work at once.
//
// A registry.db that is damaged or belongs to something else is reported once on stderr and
// left exactly as it is; the registry then fails every request. A store that another program
// holds is waited for a while at every request that finds it held, saying so on stderr once a wait
// lasts; one that is still held then fails that request and is tried again at the next.
#include <sqlite3.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class RegistryStore {
 public:
  // The store of the current machine root, created with the machine's first values when there is
  // none yet. nullptr when it cannot be used.
  static RegistryStore* Current();
  // Why the current machine root's store cannot be read and written now, for a person: "the
  // registry store <path> is in use by another program (database is locked)", "... is damaged
  // (...)". Empty when it can.
  static std::string UnusableReason();

  ~RegistryStore();
  RegistryStore(const RegistryStore&) = delete;
  RegistryStore& operator=(const RegistryStore&) = delete;

  // One unit of work: `write` takes the write lock at once, so the unit never fails half-way for
  // want of it. False when a unit is already running or the lock could not be had.
  bool Begin(bool write);
  // Makes the unit's changes lasting, or drops them when that fails (then false).
  bool End();
  bool InUnit() const { return inUnit_; }

  // The key id of a predefined root's handle value, or 0.
  static int64_t RootKey(uint32_t handle);
  // The child key `name` of `parent`, created when missing and `create` is set. 0 when missing.
  int64_t ChildKey(int64_t parent, const std::string& name, bool create);

  // The names of the keys one level below `key`, sorted without regard to A-Z case.
  bool ChildNames(int64_t key, std::vector<std::string>& names);

  bool SetValue(int64_t key, const std::string& name, uint32_t type, std::string_view bytes);
  bool GetValue(int64_t key, const std::string& name, uint32_t& type, std::string& bytes);
  bool DeleteValue(int64_t key, const std::string& name);
  // Deletes the key with every key and value below it.
  bool DeleteTree(int64_t key);

 private:
  RegistryStore(sqlite3* db, std::string path);
  // The store at `path`; else nullptr, with `problem` saying why and `lasting` whether that stays
  // so (a damaged or foreign file) rather than passing (a store held by another program).
  static std::unique_ptr<RegistryStore> Open(const std::string& path, std::string& problem,
                                             bool& lasting);
  bool Prepare();
  sqlite3_stmt* Statement(int which);
  // SQLite's busy handler: waits a while for a store that another program holds.
  static int WaitWhileBusy(void* store, int attempts);

  sqlite3* db_;
  std::string path_;
  std::chrono::steady_clock::time_point busySince_;
  bool busySaid_ = false;
  sqlite3_stmt* statements_[13] = {};
  bool inUnit_ = false;
};
