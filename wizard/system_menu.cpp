/*
 * Answers two window-message questions from plain integers, keeping no state.
 */
#include "wizard/system_menu.h"

namespace {

constexpr int kFirstSizingEdge = 10;  // HTLEFT
constexpr int kLastSizingEdge = 17;   // HTBOTTOMRIGHT
constexpr int kNowhere = 0;           // HTNOWHERE

}  // namespace

bool SystemCommandOpensAbout(uint32_t commandValue) { return commandValue == kAboutCommand; }

int FrameHitTest(int defaultResult) {
  // Both ends count as edges: 10 and 17 give 0, 18 passes.
  bool sizingEdge = defaultResult >= kFirstSizingEdge && defaultResult <= kLastSizingEdge;
  return sizingEdge ? kNowhere : defaultResult;
}
