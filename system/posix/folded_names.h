#pragma once
// The entry names of one folder, found by their name without regard to A-Z case. A copy asks a
// folder of thousands of names about two names per file and adds one, each time between system
// calls, which on many machines empty the caches that map memory; so a lookup touches as little
// memory as it can: slots of a hash and an entry number side by side, probed in turn from where
// the hash points, and the names apart from them. A miss nearly always reads one cache line of
// slots and nothing else; a name already there is found and kept without allocating.
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

class FoldedNames {
 public:
  FoldedNames();

  // The folder gained `hostName` after every name it holds; a name it holds already stays where
  // it is.
  void Add(std::string_view hostName);
  // The folder lost `hostName`; a name it does not hold changes nothing.
  void Remove(std::string_view hostName);
  // The name the folder holds that equals `name` but for A-Z case, the first it gained of those
  // it still holds; nullptr when there is none. Valid until the next change.
  const std::string* Find(std::string_view name) const;

 private:
  struct Slot {
    uint32_t hash = 0;
    // One more than the number of the entry in entries_; 0 for an empty slot.
    uint32_t entry = 0;
  };
  // The host names that fold to one name, in the order the folder gained them. Nearly always
  // there is one, which is kept apart.
  struct Entry {
    std::string first;
    std::vector<std::string> later;
  };

  // The slot that holds the entry of `name`, or else the empty slot that ends its probe.
  size_t SlotOf(uint32_t hash, std::string_view name) const;
  // Empties the slot at `hole`, moving back into it any later slot of the probe run that would
  // otherwise no longer be found.
  void Vacate(size_t hole);
  void Grow();

  // A power of two in number, never more than half of them taken, so every probe meets an empty
  // slot soon.
  std::vector<Slot> slots_;
  // Grows without moving the entries it holds: a folder that gains thousands of names would
  // otherwise copy them all again at every doubling.
  std::deque<Entry> entries_;
};
