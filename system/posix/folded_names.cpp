#include "system/posix/folded_names.h"

#include <algorithm>
#include <utility>

#include "base/text.h"

namespace {

constexpr size_t kFewestSlots = 16;

// FNV-1a of the name with A-Z folded, its halves mixed: the slot comes from the low bits, which
// on their own depend only on the low bits of each character.
uint32_t FoldedHash(std::string_view name) {
  uint64_t hash = 0xcbf29ce484222325;
  for (char c : name) hash = (hash ^ static_cast<unsigned char>(LowerAsciiChar(c))) * 0x100000001b3;
  return static_cast<uint32_t>(hash ^ (hash >> 32));
}

}  // namespace

FoldedNames::FoldedNames() : slots_(kFewestSlots) {}

size_t FoldedNames::SlotOf(uint32_t hash, std::string_view name) const {
  const size_t mask = slots_.size() - 1;
  for (size_t at = hash & mask;; at = (at + 1) & mask) {
    const Slot& slot = slots_[at];
    if (slot.entry == 0 ||
        (slot.hash == hash && EqualsIgnoreCase(entries_[slot.entry - 1].first, name)))
      return at;
  }
}

const std::string* FoldedNames::Find(std::string_view name) const {
  const Slot& slot = slots_[SlotOf(FoldedHash(name), name)];
  return slot.entry == 0 ? nullptr : &entries_[slot.entry - 1].first;
}

void FoldedNames::Add(std::string_view hostName) {
  const uint32_t hash = FoldedHash(hostName);
  size_t at = SlotOf(hash, hostName);
  if (slots_[at].entry != 0) {
    Entry& same = entries_[slots_[at].entry - 1];
    if (same.first != hostName &&
        std::find(same.later.begin(), same.later.end(), hostName) == same.later.end())
      same.later.emplace_back(hostName);
    return;
  }
  if ((entries_.size() + 1) * 2 > slots_.size()) {
    Grow();
    at = SlotOf(hash, hostName);
  }
  entries_.push_back(Entry{std::string(hostName), {}});
  slots_[at] = Slot{hash, static_cast<uint32_t>(entries_.size())};
}

void FoldedNames::Remove(std::string_view hostName) {
  const size_t at = SlotOf(FoldedHash(hostName), hostName);
  const uint32_t gone = slots_[at].entry;
  if (gone == 0) return;
  Entry& same = entries_[gone - 1];
  if (same.first != hostName) {
    same.later.erase(std::remove(same.later.begin(), same.later.end(), hostName), same.later.end());
    return;
  }
  if (!same.later.empty()) {
    same.first = std::move(same.later.front());
    same.later.erase(same.later.begin());
    return;
  }
  // The last entry takes the place of the one that goes, so that entries_ stays without gaps.
  if (gone != entries_.size()) {
    const std::string& last = entries_.back().first;
    slots_[SlotOf(FoldedHash(last), last)].entry = gone;
    same = std::move(entries_.back());
  }
  entries_.pop_back();
  Vacate(at);
}

void FoldedNames::Vacate(size_t hole) {
  const size_t mask = slots_.size() - 1;
  for (size_t next = (hole + 1) & mask; slots_[next].entry != 0; next = (next + 1) & mask) {
    // A slot whose probe starts after the hole, up to the slot itself, is found without passing
    // the hole; any other would be cut off from where its probe starts.
    const size_t start = slots_[next].hash & mask;
    if (((next - start) & mask) >= ((next - hole) & mask)) {
      slots_[hole] = slots_[next];
      hole = next;
    }
  }
  slots_[hole] = Slot{};
}

void FoldedNames::Grow() {
  std::vector<Slot> old(slots_.size() * 2);
  old.swap(slots_);
  const size_t mask = slots_.size() - 1;
  for (const Slot& slot : old) {
    if (slot.entry == 0) continue;
    size_t at = slot.hash & mask;
    while (slots_[at].entry != 0) at = (at + 1) & mask;
    slots_[at] = slot;
  }
}
