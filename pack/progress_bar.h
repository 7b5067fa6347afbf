#pragma once
// A bar redrawn in place on a terminal while a long pack runs; nothing at all elsewhere, so that
// a log or a pipe gets the summary alone.
#include <cstdint>

class ProgressBar {
 public:
  ProgressBar();
  // Redraws the bar when the share done has grown by a step since it was last drawn.
  void Show(uint64_t done, uint64_t total);
  // Clears the line for what is printed next.
  ~ProgressBar();

 private:
  bool terminal_;
  int drawn_ = -1;  // the share last drawn, in tenths of a percent
};
