/*
 * Redraws one terminal line by returning to its start, and blanks it on destruction, so the bar
 * must be gone before other output follows.
 */
#include "pack/progress_bar.h"

#include <string>

#include "system/platform/standard_streams.h"

namespace {

constexpr int kWidth = 40;

}  // namespace

ProgressBar::ProgressBar() : terminal_(platform::StandardOutputIsTerminal()) {}

void ProgressBar::Show(uint64_t done, uint64_t total) {
  if (!terminal_ || total == 0) return;
  // In thousandths: 512 of 2048 bytes gives 250, drawn as 10 of the 40 marks and 25.0%.
  const int share = static_cast<int>(done * 1000 / total);
  if (share == drawn_) return;
  drawn_ = share;
  const int filled = share * kWidth / 1000;
  platform::WriteStandardOutput("\r[" + std::string(filled, '#') +
                                std::string(kWidth - filled, ' ') + "] " +
                                std::to_string(share / 10) + "." + std::to_string(share % 10) +
                                "%  " + std::to_string(done >> 20) + " of " +
                                std::to_string(total >> 20) + " MB");
}

ProgressBar::~ProgressBar() {
  // While nothing has been drawn, drawn_ is still -1 and no line is cleared.
  if (terminal_ && drawn_ >= 0) platform::WriteStandardOutput("\r" + std::string(80, ' ') + "\r");
}
