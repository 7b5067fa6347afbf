// The name table must answer as the folder it stands for after any run of gains and losses: a
// loss must leave every other name findable, however the names share probe runs, and growing
// must carry every name over.
#include "system/posix/folded_names.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "base/text.h"

namespace {

// The folder as a list of its names in the order it gained them: the answer for a name is the
// first that equals it but for A-Z case.
struct Folder {
  std::vector<std::string> names;

  void Add(const std::string& name) {
    if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
  }
  void Remove(const std::string& name) {
    names.erase(std::remove(names.begin(), names.end(), name), names.end());
  }
  std::string Find(const std::string& name) const {
    for (const std::string& held : names)
      if (EqualsIgnoreCase(held, name)) return held;
    return "";
  }
};

// Names gained and lost at random from a set of base names, each also spelt in other A-Z cases;
// after every change each name of the set is looked up in both.
TEST(FoldedNames, AnswersAsTheFolderAfterEveryChange) {
  struct Case {
    const char* what;
    int baseNames;
    // Of each base name: "file7", "FILE7", "File7"... the first this many.
    int spellings;
    // How often a change is a gain rather than a loss, out of 4.
    int gainsInFour;
  };
  const Case cases[] = {
      {"a few names, all alike", 1, 3, 2},
      {"names that fill the smallest table, probe runs wrapping round its end", 8, 1, 3},
      {"names that grow the table many times over, then shrink", 150, 1, 3},
      {"names alike in threes", 40, 3, 2},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    std::vector<std::string> set;
    for (int base = 0; base < test.baseNames; ++base) {
      const std::string name = "file" + std::to_string(base) + ".dat";
      std::string upper = name;
      for (char& c : upper) c = static_cast<char>(toupper(static_cast<unsigned char>(c)));
      std::string capital = name;
      capital[0] = 'F';
      const std::string spellings[] = {name, upper, capital};
      set.insert(set.end(), spellings, spellings + test.spellings);
    }
    FoldedNames table;
    Folder folder;
    std::mt19937 random(7);
    const int changes = 8 * static_cast<int>(set.size()) + 40;
    for (int change = 0; change < changes; ++change) {
      // The gains outweigh the losses for the first half and the other way round after.
      const bool growing = change < changes / 2;
      const int gainsInFour = growing ? test.gainsInFour : 4 - test.gainsInFour;
      const std::string& name = set[random() % set.size()];
      if (static_cast<int>(random() % 4) < gainsInFour) {
        table.Add(name);
        folder.Add(name);
      } else {
        table.Remove(name);
        folder.Remove(name);
      }
      for (const std::string& asked : set) {
        const std::string* found = table.Find(asked);
        ASSERT_EQ(found ? *found : "", folder.Find(asked))
            << "asked " << asked << " after change " << change << " of " << name;
      }
    }
  }
}

}  // namespace
