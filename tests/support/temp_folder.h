#pragma once
// A fresh folder for one test, named by a Windows path and made through the platform routines, so
// the same test runs against either backend. Removed again with everything in it.
#include <string>

class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  // The folder, with a trailing backslash.
  const std::string& Folder() const { return folder_; }
  std::string PathOf(const std::string& name) const { return folder_ + name; }
  // Writes a file into the folder and returns its path.
  std::string Write(const std::string& name, const std::string& contents);

 private:
  std::string folder_;
};
