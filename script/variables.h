#pragma once
// The named text variables of a setup script and the expansion of '$name$' references.
#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

// One variable that an expansion looked up: its name as looked up (lower-cased) and the value it
// found, empty text for a name never set.
struct VariableRead {
  std::string name;
  std::string value;
};

// Names are stored lower-cased (A-Z only) with whatever else the setter passed, dollar signs
// included; values are stored unchanged. Slots keep the order in which names were first set and
// are never freed. The table grows as needed: a script with more names than a fixed table would
// hold loses none of them, up to the limit of the text its values hold together.
class TVariableTable {
 public:
  // A value that would bring the values together past the limit ends the run (FatalScriptError).
  void Set(const std::string& name, const std::string& value);
  // The most that the values may hold together, in bytes; none until it is set.
  void LimitTotalSize(size_t bytes) { limit_ = bytes; }
  // The value, or empty text when the name was never set.
  std::string Get(const std::string& name) const;
  // Whether Get of `loweredName` (a name as an expansion looked it up) would give `value`, asked
  // without a copy of either.
  bool HasValue(const std::string& loweredName, const std::string& value) const;
  size_t Count() const { return slots_.size(); }
  const std::pair<std::string, std::string>& Slot(size_t i) const { return slots_[i]; }
  void Clear();

  // Replaces every '$name$' reference in `text`, always searching again from the start, so a "$"
  // brought in by a value opens a reference of its own. An unpaired "$" becomes a space with the
  // value of the variable "$" put before it.
  //
  // A value that refers to itself would make that endless. The values one expansion puts in may
  // therefore add up to kExpansionBudget bytes; past that the run ends (FatalScriptError), as it
  // does for a value that would hold more than that on its own. So one expansion costs time and
  // memory in proportion to the text and the budget, and it leaves nothing behind.
  //
  // With `reads`, each name looked up is appended to it once, in the order first looked up, with
  // its value: the expansion depends on nothing else, so while those names keep those values it
  // gives the same text again.
  void Expand(std::string& text, std::vector<VariableRead>* reads = nullptr) const;

  static constexpr size_t kExpansionBudget = 1 << 20;

 private:
  const std::string* Find(const std::string& loweredName) const;

  std::vector<std::pair<std::string, std::string>> slots_;
  std::unordered_map<std::string, size_t> index_;
  size_t total_ = 0;  // the bytes of every value
  size_t limit_ = SIZE_MAX;
};
