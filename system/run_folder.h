#pragma once
// A private folder of one run, for the files that the system must open itself (a program to start,
// a document to show) when the setup carries them packed. It is made on first use in the temporary
// folder, open to the current user alone, and named after the process that owns it; it goes, with
// everything in it, when the run ends, however the run ended. A run that was killed cannot remove
// its own: the next run that makes one removes every such folder whose process is gone.
#include <string>

class RunFolder {
 public:
  RunFolder() = default;
  ~RunFolder();
  RunFolder(const RunFolder&) = delete;
  RunFolder& operator=(const RunFolder&) = delete;

  // The folder, ending in "\", made now when it is not yet; empty when it cannot be made.
  const std::string& Path();

 private:
  std::string path_;
};

// The start of the names of run folders in the temporary folder; the owner's process number and a
// count follow ("orvanta-run-4711-0").
extern const char kRunFolderPrefix[];
