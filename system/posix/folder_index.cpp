#include "system/posix/folder_index.h"

#include <dirent.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <map>
#include <unordered_map>
#include <vector>

#include "base/text.h"

namespace {

// Folders indexed at once; the least recently used one goes first.
constexpr size_t kMostFolders = 64;
// How long a folder's path is trusted to lead to it without asking. A folder above it that moves
// sends no change to the folder's own watch; asking on every lookup would cost a system call per
// file that a copy makes, and no check closes the race with a move made just after it anyway.
constexpr std::chrono::milliseconds kPathRecheck{50};
constexpr uint32_t kWatchedChanges = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO |
                                     IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR;

std::string Folded(const std::string& hostName) { return LowerAscii(hostName); }

struct Index {
  int watch = -1;
  dev_t device = 0;
  ino_t inode = 0;
  unsigned long lastUse = 0;
  // When the path was last found to lead to this folder.
  std::chrono::steady_clock::time_point pathChecked;
  // The host names that fold to one name, in the order the folder listed or gained them. Nearly
  // always there is one, which is kept apart: a folder gains an entry for every file a copy makes.
  struct SameNames {
    std::string first;
    std::vector<std::string> later;
  };
  // Folded name -> the host names that fold to it.
  std::unordered_map<std::string, SameNames> names;

  void Add(const std::string& hostName) {
    auto [found, added] = names.try_emplace(Folded(hostName));
    SameNames& same = found->second;
    if (added)
      same.first = hostName;
    else if (same.first != hostName &&
             std::find(same.later.begin(), same.later.end(), hostName) == same.later.end())
      same.later.push_back(hostName);
  }
  void Remove(const std::string& hostName) {
    auto found = names.find(Folded(hostName));
    if (found == names.end()) return;
    SameNames& same = found->second;
    if (same.first != hostName) {
      same.later.erase(std::remove(same.later.begin(), same.later.end(), hostName),
                       same.later.end());
    } else if (same.later.empty()) {
      names.erase(found);
    } else {
      same.first = std::move(same.later.front());
      same.later.erase(same.later.begin());
    }
  }
};

class Indexes {
 public:
  Indexes() : notify_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {}

  std::vector<std::string> Find(const std::string& folder,
                                std::initializer_list<std::string_view> names, bool& folderRead) {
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
        return std::vector<std::string>(names.size());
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
    std::vector<std::string> matches(names.size());
    std::string folded;
    auto match = matches.begin();
    for (std::string_view name : names) {
      folded.assign(name);
      folded = LowerAscii(std::move(folded));
      auto same = found->second.names.find(folded);
      if (same != found->second.names.end()) *match = same->second.first;
      ++match;
    }
    return matches;
  }

 private:
  // The plain lookup: reads the folder up to the first match of every name.
  static std::vector<std::string> ReadAndFind(const std::string& path,
                                              std::initializer_list<std::string_view> names,
                                              bool& folderRead) {
    std::vector<std::string> matches(names.size());
    DIR* dir = opendir(path.c_str());
    folderRead = dir != nullptr;
    if (!dir) return matches;
    size_t missing = names.size();
    for (const dirent* entry; missing > 0 && (entry = readdir(dir));) {
      auto match = matches.begin();
      for (std::string_view name : names) {
        if (match->empty() && EqualsIgnoreCase(entry->d_name, name)) {
          *match = entry->d_name;
          --missing;
        }
        ++match;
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
      const std::string name = entry->d_name;
      if (name != "." && name != "..") index.Add(name);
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
          const std::string name = event->name;
          if (event->mask & (IN_CREATE | IN_MOVED_TO)) found->second.Add(name);
          if (event->mask & (IN_DELETE | IN_MOVED_FROM)) found->second.Remove(name);
        }
      }
    }
  }

  int notify_;
  unsigned long clock_ = 0;
  std::map<std::string, Index> byFolder_;
};

}  // namespace

std::vector<std::string> FindEntriesIgnoringCase(const std::string& folder,
                                                 std::initializer_list<std::string_view> names,
                                                 bool& folderRead) {
  static Indexes indexes;
  return indexes.Find(folder, names, folderRead);
}

std::string FindEntryIgnoringCase(const std::string& folder, std::string_view name,
                                  bool& folderRead) {
  return FindEntriesIgnoringCase(folder, {name}, folderRead).front();
}
