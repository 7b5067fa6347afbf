#include "script/variables.h"

#include <cstddef>
#include <string_view>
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

bool TVariableTable::HasValue(const std::string& loweredName, const std::string& value) const {
  const std::string* found = Find(loweredName);
  return found ? *found == value : value.empty();
}

void TVariableTable::Clear() {
  slots_.clear();
  index_.clear();
  total_ = 0;
}

namespace {

// `to` becomes `from` lower-cased as LowerAscii does, in the room `to` already has.
void AssignLowered(std::string& to, std::string_view from) {
  to.resize(from.size());
  for (size_t i = 0; i < from.size(); ++i) to[i] = LowerAsciiChar(from[i]);
}

}  // namespace

// Most values hold no "$": scanning again from the start passes over such a value, so the text is
// read forward and each reference replaced where it stands. From the first value that holds a "$"
// on, the text is handled as `done` (scanned, holds no "$") followed by `pending` (still to scan).
// `pending` is kept reversed so that putting a value in front of it is an append, and
// `cleanBelow` counts the bytes at its far end that are known to hold no "$". That keeps the
// restart-from-the-start rule linear in the size of the text plus what is put in.
void TVariableTable::Expand(std::string& text, std::vector<VariableRead>* reads) const {
  size_t open = text.find('$');
  if (open == std::string::npos) return;
  std::string done;
  size_t spent = 0;
  const std::string unset;
  // Each name is recorded once. A line names few: they are looked for among the reads this
  // expansion recorded, and hashed only once there are many.
  constexpr size_t kReadsSearched = 8;
  const size_t firstRead = reads ? reads->size() : 0;
  std::unordered_set<std::string> recorded;
  auto firstLookUp = [&](const std::string& lowered) {
    if (recorded.empty() && reads->size() - firstRead < kReadsSearched) {
      for (size_t i = firstRead; i < reads->size(); ++i)
        if ((*reads)[i].name == lowered) return false;
      return true;
    }
    if (recorded.empty())
      for (size_t i = firstRead; i < reads->size(); ++i) recorded.insert((*reads)[i].name);
    return recorded.insert(lowered).second;
  };

  // The key of the reference at hand (from its opening "$" to its closing one), lower-cased as
  // it is built: one buffer serves every reference, so a short name costs no allocation.
  std::string name;
  // The value the key in `name` puts in.
  auto valueOfName = [&]() -> const std::string& {
    const std::string* found = Find(name);
    const std::string& value = found ? *found : unset;
    if (reads && firstLookUp(name)) reads->push_back({name, value});
    if (spent + value.size() > kExpansionBudget)
      throw FatalScriptError("Putting the variables into a line would make it longer than " +
                             std::to_string(kExpansionBudget) + " bytes (at " + name.substr(0, 80) +
                             ": does its value name itself?).");
    spent += value.size();
    return value;
  };

  std::string pending;
  size_t cleanBelow = 0;
  size_t from = 0;  // the text before it is in `done`
  while (open != std::string::npos) {
    const size_t close = text.find('$', open + 1);
    // Without a closing "$" the key is "$" alone, and a space follows its value.
    if (close == std::string::npos)
      name.assign(1, '$');
    else
      AssignLowered(name, std::string_view(text).substr(open, close + 1 - open));
    const std::string& value = valueOfName();
    // Most lines hold one reference: room for it at once.
    if (done.empty()) done.reserve(text.size() + value.size());
    done.append(text, from, open - from);
    from = close == std::string::npos ? open + 1 : close + 1;
    if (value.find('$') != std::string::npos) {
      pending.assign(text.rbegin(), text.rend() - static_cast<std::ptrdiff_t>(from));
      if (close == std::string::npos) {
        cleanBelow = pending.size();
        pending.push_back(' ');
      }
      pending.append(value.rbegin(), value.rend());
      break;
    }
    done += value;
    if (close == std::string::npos) done += ' ';
    open = close == std::string::npos ? close : text.find('$', from);
  }
  if (open == std::string::npos) {
    done.append(text, from, std::string::npos);
    text.swap(done);
    return;
  }

  auto lastDollar = [&](size_t end) -> size_t {  // highest index below `end` holding "$"
    for (size_t i = end; i > cleanBelow; --i)
      if (pending[i - 1] == '$') return i - 1;
    return std::string::npos;
  };

  while (true) {
    open = lastDollar(pending.size());
    if (open == std::string::npos) break;
    const size_t close = lastDollar(open);
    name.assign(1, '$');
    if (close != std::string::npos) {
      for (size_t i = open; i-- > close + 1;) name.push_back(LowerAsciiChar(pending[i]));
      name.push_back('$');
    }
    const std::string& value = valueOfName();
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
