#include "system/posix/registry_store.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>

#include "base/little_endian.h"
#include "system/posix/host_path.h"
#include "system/posix/machine_layout.h"

namespace {

// Marks a database as a registry store of ours ("ORVN"), and the layout of its tables.
constexpr int32_t kApplicationId = 0x4F52564E;
constexpr int kSchemaVersion = 1;
// How long a request waits for a store that another program holds, and how often it looks again.
// A wait is said once it has lasted a moment: another run closing its connection holds the store
// for a few milliseconds, which is not worth a word.
constexpr auto kBusyWait = std::chrono::seconds(10);
constexpr auto kBusyWaitSaid = std::chrono::milliseconds(100);
constexpr int kBusyLookMs = 20;
constexpr uint32_t kRegString = 1, kRegExpandString = 2, kRegDword = 4;

const char kSchema[] =
    "PRAGMA journal_mode=WAL;"
    "PRAGMA application_id=1330796110;"
    "PRAGMA user_version=1;"
    "CREATE TABLE registry_keys(id INTEGER PRIMARY KEY, parent INTEGER NOT NULL,"
    " name TEXT NOT NULL COLLATE NOCASE, UNIQUE(parent, name));"
    "CREATE TABLE registry_values(key INTEGER NOT NULL, name TEXT NOT NULL COLLATE NOCASE,"
    " type INTEGER NOT NULL, data, PRIMARY KEY(key, name)) WITHOUT ROWID;"
    "INSERT INTO registry_keys VALUES"
    " (1,0,'HKEY_CLASSES_ROOT'),(2,0,'HKEY_CURRENT_USER'),(3,0,'HKEY_LOCAL_MACHINE'),"
    " (4,0,'HKEY_USERS'),(5,0,'HKEY_PERFORMANCE_DATA'),(6,0,'HKEY_CURRENT_CONFIG'),"
    " (7,0,'HKEY_DYN_DATA');";

static_assert(kApplicationId == 1330796110, "the schema text writes the same id");

enum StatementId {
  kBeginRead, kBeginWrite, kCommit, kRollback, kFindKey, kInsertKey, kSetValue, kGetValue,
  kDeleteValue, kDeleteTreeValues, kDeleteTreeKeys, kChildNames, kStatementCount
};

const char* const kStatementText[] = {
    "BEGIN",
    "BEGIN IMMEDIATE",
    "COMMIT",
    "ROLLBACK",
    "SELECT id FROM registry_keys WHERE parent=?1 AND name=?2",
    "INSERT INTO registry_keys(parent, name) VALUES(?1, ?2)",
    "INSERT INTO registry_values(key, name, type, data) VALUES(?1, ?2, ?3, ?4)"
    " ON CONFLICT(key, name) DO UPDATE SET type=excluded.type, data=excluded.data",
    "SELECT type, data FROM registry_values WHERE key=?1 AND name=?2",
    "DELETE FROM registry_values WHERE key=?1 AND name=?2",
    "WITH RECURSIVE tree(id) AS (SELECT ?1 UNION ALL SELECT k.id FROM registry_keys k"
    " JOIN tree ON k.parent=tree.id) DELETE FROM registry_values WHERE key IN tree",
    "WITH RECURSIVE tree(id) AS (SELECT ?1 UNION ALL SELECT k.id FROM registry_keys k"
    " JOIN tree ON k.parent=tree.id) DELETE FROM registry_keys WHERE id IN tree",
    "SELECT name FROM registry_keys WHERE parent=?1 ORDER BY name",
};

static_assert(sizeof kStatementText / sizeof *kStatementText == kStatementCount,
              "one text per statement");

// Runs a statement that was bound by the caller to its end, and readies it for the next use.
bool RunToEnd(sqlite3_stmt* statement) {
  int rc;
  while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
  }
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
  return rc == SQLITE_DONE;
}

void BindName(sqlite3_stmt* statement, int index, const std::string& name) {
  sqlite3_bind_text(statement, index, name.data(), static_cast<int>(name.size()),
                    SQLITE_TRANSIENT);
}

// One query answering a single text or number, for the checks of a database being opened.
bool PragmaValue(sqlite3* db, const char* sql, std::string& value) {
  sqlite3_stmt* statement = nullptr;
  bool ok = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW;
  if (ok) {
    const unsigned char* text = sqlite3_column_text(statement, 0);
    value = text ? reinterpret_cast<const char*>(text) : "";
  }
  sqlite3_finalize(statement);
  return ok;
}

// The store at `path` as a person reads of it: "the registry store <path> <what>".
std::string StoreProblem(const std::string& path, std::string what) {
  for (char& c : what)
    if (c == '\n') c = ' ';
  return "the registry store " + path + " " + what;
}

// A store found damaged or foreign: said once on stderr, and left alone for good.
std::string Report(const std::string& path, const std::string& what, bool& lasting) {
  const std::string problem = StoreProblem(path, what);
  std::fprintf(stderr, "orvanta: %s; it is left as it is.\n", problem.c_str());
  lasting = true;
  return problem;
}

bool IsHeldElsewhere(int code) { return code == SQLITE_BUSY || code == SQLITE_LOCKED; }

// What the store answered when a request failed: held by another program, or something else.
std::string Refusal(sqlite3* db, const char* otherwise) {
  return std::string(IsHeldElsewhere(sqlite3_errcode(db)) ? "is in use by another program ("
                                                          : otherwise) +
         sqlite3_errmsg(db) + ")";
}

// The store of the current machine root, or why there is none.
struct CurrentStore {
  std::unique_ptr<RegistryStore> store;
  std::string path;     // of the store, or of the one that could not be used
  std::string problem;  // why the store at `path` cannot be used; empty when it can
  bool lasting = false;  // the problem stays: the store is not tried again
};

CurrentStore& Kept() {
  static CurrentStore kept;
  return kept;
}

bool FileExists(const std::string& path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0;
}

}  // namespace

RegistryStore::RegistryStore(sqlite3* db, std::string path) : db_(db), path_(std::move(path)) {
  sqlite3_busy_handler(db_, WaitWhileBusy, this);
}

int RegistryStore::WaitWhileBusy(void* context, int attempts) {
  auto* store = static_cast<RegistryStore*>(context);
  const auto now = std::chrono::steady_clock::now();
  if (attempts == 0) {
    store->busySince_ = now;
    store->busySaid_ = false;
  }
  if (!store->busySaid_ && now - store->busySince_ >= kBusyWaitSaid) {
    store->busySaid_ = true;
    std::fprintf(stderr,
                 "orvanta: the registry store %s is in use by another program; waiting up to %d s "
                 "for it.\n",
                 store->path_.c_str(), static_cast<int>(kBusyWait.count()));
  }
  if (now - store->busySince_ >= kBusyWait) return 0;
  sqlite3_sleep(kBusyLookMs);
  return 1;
}

RegistryStore::~RegistryStore() {
  for (sqlite3_stmt* statement : statements_) sqlite3_finalize(statement);
  sqlite3_close(db_);
}

bool RegistryStore::Prepare() {
  // A kill loses nothing committed in WAL mode at this level; only a power loss may cost the
  // last units, never the database's consistency.
  sqlite3_exec(db_, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
  for (int i = 0; i < kStatementCount; ++i)
    if (sqlite3_prepare_v3(db_, kStatementText[i], -1, SQLITE_PREPARE_PERSISTENT, &statements_[i],
                           nullptr) != SQLITE_OK)
      return false;
  return true;
}

sqlite3_stmt* RegistryStore::Statement(int which) { return statements_[which]; }

std::unique_ptr<RegistryStore> RegistryStore::Open(const std::string& path, std::string& problem,
                                                   bool& lasting) {
  if (!FileExists(path)) {
    // Built whole under a name of its own and then linked into place, so no process ever sees a
    // half-made store, and one made by another process at the same moment is never replaced.
    std::string fresh = path + "." + std::to_string(getpid()) + ".new";
    unlink(fresh.c_str());
    sqlite3* db = nullptr;
    bool made = sqlite3_open_v2(fresh.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                                nullptr) == SQLITE_OK &&
                sqlite3_exec(db, kSchema, nullptr, nullptr, nullptr) == SQLITE_OK;
    if (made) {
      std::unique_ptr<RegistryStore> store(new RegistryStore(db, fresh));
      db = nullptr;
      made = store->Prepare() && store->Begin(true);
      if (made) {
        int64_t software = store->ChildKey(RootKey(0x80000002u), "SOFTWARE", true);
        int64_t microsoft = store->ChildKey(software, "Microsoft", true);
        int64_t key =
            store->ChildKey(store->ChildKey(microsoft, "Windows", true), "CurrentVersion", true);
        // NT-based Windows keeps the registered owner and organisation under a key of its own.
        int64_t ntKey =
            store->ChildKey(store->ChildKey(microsoft, "Windows NT", true), "CurrentVersion", true);
        std::string programFiles = std::string(kProgramFilesFolder) + '\0';
        std::string owner = LoginName() + '\0';
        made = key != 0 && ntKey != 0 && store->ChildKey(software, "Classes", true) != 0 &&
               store->SetValue(key, "ProgramFilesDir", kRegString, programFiles) &&
               store->SetValue(key, "RegisteredOwner", kRegString, owner) &&
               store->SetValue(ntKey, "RegisteredOwner", kRegString, owner) &&
               store->SetValue(ntKey, "RegisteredOrganization", kRegString, std::string(1, '\0'));
        made = store->End() && made;
      }
    }
    sqlite3_close(db);
    if (made && link(fresh.c_str(), path.c_str()) != 0 && errno != EEXIST) made = false;
    unlink(fresh.c_str());
    if (!made && !FileExists(path)) {
      problem = StoreProblem(path, "cannot be created");
      std::fprintf(stderr, "orvanta: %s.\n", problem.c_str());
      lasting = true;
      return nullptr;
    }
  }

  sqlite3* db = nullptr;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    problem = Report(path, std::string("cannot be opened (") + sqlite3_errmsg(db) + ")", lasting);
    sqlite3_close(db);
    return nullptr;
  }
  std::unique_ptr<RegistryStore> store(new RegistryStore(db, path));
  std::string id, version, check;
  if (!PragmaValue(db, "PRAGMA application_id", id) ||
      !PragmaValue(db, "PRAGMA user_version", version)) {
    // Held by another program all the while, the store says nothing of itself yet.
    if (IsHeldElsewhere(sqlite3_errcode(db))) {
      problem = StoreProblem(path, Refusal(db, ""));
      return nullptr;
    }
    problem = Report(path, std::string("is damaged or no database (") + sqlite3_errmsg(db) + ")",
                     lasting);
    return nullptr;
  }
  if (id != std::to_string(kApplicationId) || version != std::to_string(kSchemaVersion)) {
    problem = Report(path, "is not a registry store of this system", lasting);
    return nullptr;
  }
  if (!PragmaValue(db, "PRAGMA quick_check", check) || check != "ok") {
    if (check.empty() && IsHeldElsewhere(sqlite3_errcode(db))) {
      problem = StoreProblem(path, Refusal(db, ""));
      return nullptr;
    }
    problem = Report(
        path, "is damaged (" + (check.empty() ? std::string(sqlite3_errmsg(db)) : check) + ")",
        lasting);
    return nullptr;
  }
  if (!store->Prepare()) {
    problem = Report(path, std::string("is damaged (") + sqlite3_errmsg(db) + ")", lasting);
    return nullptr;
  }
  return store;
}

RegistryStore* RegistryStore::Current() {
  CurrentStore& kept = Kept();
  const std::string path = MachineRoot() + "/registry.db";
  if (path == kept.path && (kept.store || kept.lasting)) return kept.store.get();
  kept = CurrentStore();
  kept.path = path;
  if (!EnsureMachineLayout()) {
    kept.problem = "the machine root " + MachineRoot() + " cannot be laid out";
    std::fprintf(stderr, "orvanta: %s.\n", kept.problem.c_str());
    kept.lasting = true;
    return nullptr;
  }
  kept.store = Open(path, kept.problem, kept.lasting);
  return kept.store.get();
}

std::string RegistryStore::UnusableReason() {
  RegistryStore* store = Current();
  if (!store) return Kept().problem;
  if (store->inUnit_) return "";
  // A file the system would not open for writing (its permissions, an immutable or read-only file
  // system) was opened for reading: every write would fail.
  if (sqlite3_db_readonly(store->db_, "main") == 1)
    return StoreProblem(store->path_, "cannot be written (it is read-only)");
  // A write unit that changes nothing: it waits for another program's as every write does.
  if (RunToEnd(store->Statement(kBeginWrite)) && RunToEnd(store->Statement(kCommit))) return "";
  const std::string refusal = Refusal(store->db_, "cannot be written (");
  RunToEnd(store->Statement(kRollback));
  return StoreProblem(store->path_, refusal);
}

bool RegistryStore::Begin(bool write) {
  if (inUnit_) return false;
  inUnit_ = RunToEnd(Statement(write ? kBeginWrite : kBeginRead));
  return inUnit_;
}

bool RegistryStore::End() {
  if (!inUnit_) return false;
  bool committed = RunToEnd(Statement(kCommit));
  if (!committed) RunToEnd(Statement(kRollback));
  inUnit_ = false;
  return committed;
}

int64_t RegistryStore::RootKey(uint32_t handle) {
  return handle >= 0x80000000u && handle <= 0x80000006u ? handle - 0x80000000u + 1 : 0;
}

int64_t RegistryStore::ChildKey(int64_t parent, const std::string& name, bool create) {
  sqlite3_stmt* find = Statement(kFindKey);
  sqlite3_bind_int64(find, 1, parent);
  BindName(find, 2, name);
  int64_t id = 0;
  if (sqlite3_step(find) == SQLITE_ROW) id = sqlite3_column_int64(find, 0);
  sqlite3_reset(find);
  sqlite3_clear_bindings(find);
  if (id != 0 || !create) return id;
  sqlite3_stmt* insert = Statement(kInsertKey);
  sqlite3_bind_int64(insert, 1, parent);
  BindName(insert, 2, name);
  return RunToEnd(insert) ? sqlite3_last_insert_rowid(db_) : 0;
}

bool RegistryStore::SetValue(int64_t key, const std::string& name, uint32_t type,
                             std::string_view bytes) {
  sqlite3_stmt* set = Statement(kSetValue);
  sqlite3_bind_int64(set, 1, key);
  BindName(set, 2, name);
  sqlite3_bind_int64(set, 3, type);
  // A text (UTF-8, as the engine holds it) is stored without its terminating zero, bound where it
  // lies while the statement runs: a value of many megabytes is not copied.
  if ((type == kRegString || type == kRegExpandString) && !bytes.empty() && bytes.back() == '\0') {
    sqlite3_bind_text64(set, 4, bytes.data(), bytes.size() - 1, SQLITE_STATIC, SQLITE_UTF8);
  } else if (type == kRegDword && bytes.size() == 4) {
    sqlite3_bind_int64(set, 4, ReadU32(bytes, 0));
  } else {
    sqlite3_bind_blob(set, 4, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
  }
  return RunToEnd(set);
}

bool RegistryStore::GetValue(int64_t key, const std::string& name, uint32_t& type,
                             std::string& bytes) {
  sqlite3_stmt* get = Statement(kGetValue);
  sqlite3_bind_int64(get, 1, key);
  BindName(get, 2, name);
  bool found = sqlite3_step(get) == SQLITE_ROW;
  if (found) {
    type = static_cast<uint32_t>(sqlite3_column_int64(get, 0));
    // The stored column type first: reading an integer as bytes would convert it.
    int storedAs = sqlite3_column_type(get, 1);
    if (storedAs == SQLITE_INTEGER) {
      uint32_t number = static_cast<uint32_t>(sqlite3_column_int64(get, 1));
      bytes.clear();
      for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<char>((number >> (8 * i)) & 0xFF));
    } else {
      const char* data = static_cast<const char*>(sqlite3_column_blob(get, 1));
      bytes.assign(data ? data : "", static_cast<size_t>(sqlite3_column_bytes(get, 1)));
      if (storedAs == SQLITE_TEXT) bytes += '\0';
    }
  }
  sqlite3_reset(get);
  sqlite3_clear_bindings(get);
  return found;
}

bool RegistryStore::DeleteValue(int64_t key, const std::string& name) {
  sqlite3_stmt* remove = Statement(kDeleteValue);
  sqlite3_bind_int64(remove, 1, key);
  BindName(remove, 2, name);
  return RunToEnd(remove) && sqlite3_changes(db_) > 0;
}

bool RegistryStore::ChildNames(int64_t key, std::vector<std::string>& names) {
  names.clear();
  sqlite3_stmt* children = Statement(kChildNames);
  sqlite3_bind_int64(children, 1, key);
  int rc;
  while ((rc = sqlite3_step(children)) == SQLITE_ROW) {
    const char* name = reinterpret_cast<const char*>(sqlite3_column_text(children, 0));
    names.emplace_back(name ? name : "", static_cast<size_t>(sqlite3_column_bytes(children, 0)));
  }
  sqlite3_reset(children);
  sqlite3_clear_bindings(children);
  return rc == SQLITE_DONE;
}

bool RegistryStore::DeleteTree(int64_t key) {
  sqlite3_stmt* values = Statement(kDeleteTreeValues);
  sqlite3_bind_int64(values, 1, key);
  if (!RunToEnd(values)) return false;
  sqlite3_stmt* keys = Statement(kDeleteTreeKeys);
  sqlite3_bind_int64(keys, 1, key);
  return RunToEnd(keys);
}
