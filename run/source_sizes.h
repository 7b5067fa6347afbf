#pragma once
// Measuring the files that the lines of a script copy from: the components list measures each
// component's files, the WorkList sums the blocks of every copy.
#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

// FileSizeOf for the sources of a run's copies, from the components list to the WorkList. What
// changes a product's files during a run is its own lines: while none runs, a file measured once
// keeps its size, and a folder found missing stays missing, so neither is looked up again. The
// run forgets what was measured whenever lines have run.
//
// A copy is asked about by its place, the component whose section holds it and its line there:
// the WorkList asks about the same places the components list measured, and a source that is the
// one measured at its place takes that size without a lookup of any kind.
class SourceSizes {
 public:
  // The size of `path`, the source that line `line` of the section of component `component`
  // (both counted from 0) copies.
  int32_t Of(size_t component, size_t line, const std::string& path);
  void Forget();

 private:
  struct Measured {
    bool known = false;
    int32_t size = 0;
    size_t pathStart = 0;
    size_t pathLength = 0;
  };
  // What was measured at the lines of one component's section, its paths end to end.
  struct ComponentSources {
    std::string paths;
    std::vector<Measured> atLine;
  };

  // FileSizeOf into `size`; false, with the folder noted, where the file's folder is missing.
  bool Measure(const std::string& path, int32_t& size);

  std::vector<ComponentSources> components_;
  std::unordered_set<std::string> missingFolders_;
};
