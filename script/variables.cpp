#include "script/variables.h"

#include <unordered_set>

#include "base/text.h"
#include "script/script_error.h"

void TVariableTable::Set(const std::string& name, const std::string& value) {
  std::string lowered = LowerAscii(name);
  auto found = index_.find(lowered);
  const size_t replaced = found == index_.end() ? 0 : slots_[found->second].second.size();
  // Values that double one another reach any size from a few lines; past the limit the run ends
  // rather than take the machine's memory.
  if (total_ - replaced + value.size() > limit_)
    throw FatalScriptError("The script's variables would hold more than " +
                           std::to_string(limit_) + " bytes.");
  total_ = total_ - replaced + value.size();
  if (found != index_.end()) {
    slots_[found->second].second = value;
    return;
  }
  index_.emplace(lowered, slots_.size());
  slots_.emplace_back(std::move(lowered), value);
}

const std::string* TVariableTable::Find(const std::string& loweredName) const {
  auto found = index_.find(loweredName);
  return found == index_.end() ? nullptr : &slots_[found->second].second;
}

std::string TVariableTable::Get(const std::string& name) const {
  const std::string* value = Find(LowerAscii(name));
  return value ? *value : std::string();
}

void TVariableTable::Clear() {
  slots_.clear();
  index_.clear();
  total_ = 0;
}

// The text is handled as `done` (scanned, holds no "$") followed by `pending` (still to scan).
// `pending` is kept reversed so that putting a value in front of it is an append, and
// `cleanBelow` counts the bytes at its far end that are known to hold no "$". That keeps the
// restart-from-the-start rule linear in the size of the text plus what is put in.
void TVariableTable::Expand(std::string& text, std::vector<VariableRead>* reads) const {
  if (text.find('$') == std::string::npos) return;
  std::string done;
  std::string pending(text.rbegin(), text.rend());
  size_t cleanBelow = 0;
  size_t spent = 0;
  const std::string unset;
  std::unordered_set<std::string> recorded;

  auto lastDollar = [&](size_t end) -> size_t {  // highest index below `end` holding "$"
    for (size_t i = end; i > cleanBelow; --i)
      if (pending[i - 1] == '$') return i - 1;
    return std::string::npos;
  };

  while (true) {
    size_t open = lastDollar(pending.size());
    if (open == std::string::npos) break;
    size_t close = lastDollar(open);
    // The key runs from the opening "$" to the closing one; without a closing "$" it is "$" alone.
    std::string key = "$";
    if (close != std::string::npos) {
      for (size_t i = open; i-- > close + 1;) key.push_back(pending[i]);
      key.push_back('$');
    }

    const std::string name = LowerAscii(key);
    const std::string* found = Find(name);
    const std::string& value = found ? *found : unset;
    if (reads && recorded.insert(name).second) reads->push_back({name, value});
    if (spent + value.size() > kExpansionBudget)
      throw FatalScriptError("Putting the variables into a line would make it longer than " +
                             std::to_string(kExpansionBudget) + " bytes (at " + name.substr(0, 80) +
                             ": does its value name itself?).");
    spent += value.size();

    done.append(pending.rbegin(), pending.rbegin() + (pending.size() - 1 - open));
    if (close == std::string::npos) {
      pending.resize(open);
      cleanBelow = pending.size();
      pending.push_back(' ');
    } else {
      pending.resize(close);
      if (cleanBelow > pending.size()) cleanBelow = pending.size();
    }
    pending.append(value.rbegin(), value.rend());
  }
  done.append(pending.rbegin(), pending.rend());
  text.swap(done);
}
