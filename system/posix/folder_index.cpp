#include "system/posix/folder_index.h"

#include <dirent.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <climits>
#include <map>
#include <utility>

#include "base/text.h"
#include "system/posix/folded_names.h"

namespace {

// Folders indexed at once; the least recently used one goes first.
constexpr size_t kMostFolders = 64;
// How long a folder's path is trusted to lead to it without asking. A folder above it that moves
// sends no change to the folder's own watch; asking on every lookup would cost a system call per
// file that a copy makes, and no check closes the race with a move made just after it anyway.
constexpr std::chrono::milliseconds kPathRecheck{50};
constexpr uint32_t kWatchedChanges = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO |
                                     IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR;

template <size_t N>
using Names = std::array<std::string_view, N>;
template <size_t N>
using Matches = std::array<std::string, N>;

struct Index {
  int watch = -1;
  dev_t device = 0;
  ino_t inode = 0;
  unsigned long lastUse = 0;
  // When the path was last found to lead to this folder.
  std::chrono::steady_clock::time_point pathChecked;
  // The folder's entries as it lists them now.
  FoldedNames names;
};

class Indexes {
 public:
  Indexes() : notify_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {}

  template <size_t N>
  Matches<N> Find(const std::string& folder, const Names<N>& names, bool& folderRead) {
    static const std::string kCurrentFolder = ".";
    const std::string& path = folder.empty() ? kCurrentFolder : folder;
    if (notify_ < 0) return ReadAndFind(path, names, folderRead);
    ApplyChanges();
    auto found = byFolder_.find(path);
    const auto now = std::chrono::steady_clock::now();
    // The folder's own move or removal comes as a change; that the path still leads to it is
    // asked again once the answer is older than kPathRecheck (a folder above it may have moved),
    // and always for a relative path, which the current folder decides.
    if (found == byFolder_.end() || path[0] != '/' ||
        now - found->second.pathChecked >= kPathRecheck) {
      struct stat info;
      // What cannot be examined cannot be searched either: no need to try opening it.
      if (stat(path.c_str(), &info) != 0) {
        folderRead = false;
        return {};
      }
      // The same path may name another folder now (it or a folder above it was renamed).
      if (found != byFolder_.end() &&
          (found->second.device != info.st_dev || found->second.inode != info.st_ino)) {
        Drop(found);
        found = byFolder_.end();
      }
      if (found == byFolder_.end()) found = Build(path, info);
      if (found == byFolder_.end()) return ReadAndFind(path, names, folderRead);
      found->second.pathChecked = now;
    }
    folderRead = true;
    found->second.lastUse = ++clock_;
    Matches<N> matches;
    for (size_t i = 0; i < N; ++i)
      if (const std::string* match = found->second.names.Find(names[i])) matches[i] = *match;
    return matches;
  }

 private:
  // The plain lookup: reads the folder up to the first match of every name.
  template <size_t N>
  static Matches<N> ReadAndFind(const std::string& path, const Names<N>& names, bool& folderRead) {
    Matches<N> matches;
    DIR* dir = opendir(path.c_str());
    folderRead = dir != nullptr;
    if (!dir) return matches;
    size_t missing = N;
    for (const dirent* entry; missing > 0 && (entry = readdir(dir));) {
      for (size_t i = 0; i < N; ++i) {
        if (matches[i].empty() && EqualsIgnoreCase(entry->d_name, names[i])) {
          matches[i] = entry->d_name;
          --missing;
        }
      }
    }
    closedir(dir);
    return matches;
  }

  // Watches the folder, then reads it: a change made meanwhile is both read and reported, and
  // applying it again changes nothing.
  std::map<std::string, Index>::iterator Build(const std::string& path, const struct stat& info) {
    if (byFolder_.size() >= kMostFolders)
      Drop(std::min_element(byFolder_.begin(), byFolder_.end(), [](const auto& a, const auto& b) {
        return a.second.lastUse < b.second.lastUse;
      }));
    const int watch = inotify_add_watch(notify_, path.c_str(), kWatchedChanges);
    if (watch < 0) return byFolder_.end();
    DIR* dir = opendir(path.c_str());
    if (!dir) {
      inotify_rm_watch(notify_, watch);
      return byFolder_.end();
    }
    Index index;
    index.watch = watch;
    index.device = info.st_dev;
    index.inode = info.st_ino;
    while (const dirent* entry = readdir(dir)) {
      const std::string_view name = entry->d_name;
      if (name != "." && name != "..") index.names.Add(name);
    }
    closedir(dir);
    // Two paths to one folder share a watch; the newer index takes it over.
    for (auto it = byFolder_.begin(); it != byFolder_.end(); ++it)
      if (it->second.watch == watch) {
        byFolder_.erase(it);
        break;
      }
    return byFolder_.insert_or_assign(path, std::move(index)).first;
  }

  void Drop(std::map<std::string, Index>::iterator found) {
    inotify_rm_watch(notify_, found->second.watch);
    byFolder_.erase(found);
  }

  // Applies every change reported since the last lookup.
  void ApplyChanges() {
    alignas(inotify_event) char buffer[16384];
    // A read returns every queued event that fits; one that left room for another event of the
    // largest size emptied the queue.
    constexpr ssize_t kRoomForAnyEvent = sizeof buffer - sizeof(inotify_event) - NAME_MAX - 1;
    ssize_t got = sizeof buffer;
    while (got > kRoomForAnyEvent && (got = read(notify_, buffer, sizeof buffer)) > 0) {
      for (ssize_t at = 0; at < got;) {
        const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
        at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        if (event->mask & IN_Q_OVERFLOW) {
          for (auto& entry : byFolder_) inotify_rm_watch(notify_, entry.second.watch);
          byFolder_.clear();
          continue;
        }
        auto found = std::find_if(byFolder_.begin(), byFolder_.end(), [event](const auto& entry) {
          return entry.second.watch == event->wd;
        });
        if (found == byFolder_.end()) continue;
        if (event->mask & (IN_DELETE_SELF | IN_MOVE_SELF | IN_IGNORED)) {
          Drop(found);
        } else if (event->len > 0) {
          const std::string_view name = event->name;
          if (event->mask & (IN_CREATE | IN_MOVED_TO)) found->second.names.Add(name);
          if (event->mask & (IN_DELETE | IN_MOVED_FROM)) found->second.names.Remove(name);
        }
      }
    }
  }

  int notify_;
  unsigned long clock_ = 0;
  std::map<std::string, Index> byFolder_;
};

// The one set of indexes of the process.
Indexes& TheIndexes() {
  static Indexes indexes;
  return indexes;
}

}  // namespace

std::array<std::string, 2> FindEntriesIgnoringCase(const std::string& folder,
                                                   const std::array<std::string_view, 2>& names,
                                                   bool& folderRead) {
  return TheIndexes().Find(folder, names, folderRead);
}

std::string FindEntryIgnoringCase(const std::string& folder, std::string_view name,
                                  bool& folderRead) {
  return std::move(TheIndexes().Find(folder, Names<1>{name}, folderRead)[0]);
}
