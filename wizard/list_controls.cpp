/*
 * Holds the state changes of the page container, the lists, the progress bar and the animation,
 * and marks a control as changed when its state may need repainting. Setters compare with the
 * current value first, so setting the same value again causes no repaint.
 */
#include "wizard/list_controls.h"

#include <algorithm>
#include <utility>

TNotebook::TNotebook(std::string name, ControlParent parent, ControlPlace place,
                     std::vector<std::string> pageCaptions)
    : TControl(std::move(name), ControlKind::PageContainer, std::move(parent), place),
      captions_(std::move(pageCaptions)) {}

// The page is stored without a range check; it must be a valid index into the captions for
// PageCaption to use it.
void TNotebook::SetPageIndex(int page) {
  if (page == pageIndex_) return;
  pageIndex_ = page;
  MarkChanged();
}

TListView::TListView(std::string name, ControlParent parent, ControlPlace place)
    : TControl(std::move(name), ControlKind::ListView, std::move(parent), place) {}

// Both vectors grow together, so one index serves an entry and its required flag. A new entry
// starts as not required.
void TListView::Add(ComponentItem item) {
  items_.push_back(std::move(item));
  required_.push_back(false);
  MarkChanged();
}

// The mark is set before the caller writes, because a write through the reference cannot be
// noticed here. Adding an entry may move the items, so the reference must not be kept across Add.
ComponentItem& TListView::Edit(int index) {
  MarkChanged();
  return items_[index];
}

void TListView::SetItemChecked(int index, bool checked) {
  if (items_[index].Checked == checked) return;
  items_[index].Checked = checked;
  MarkChanged();
}

void TListView::SetItemRequired(int index, bool required) {
  if (required_[index] == required) return;
  required_[index] = required;
  MarkChanged();
}

void TListBox::Clear() {
  if (items_.empty()) return;
  items_.clear();
  MarkChanged();
}

void TListBox::Add(const std::string& line) {
  items_.push_back(line);
  MarkChanged();
}

TProgressBar::TProgressBar(std::string name, ControlParent parent, ControlPlace place)
    : TControl(std::move(name), ControlKind::ProgressBar, std::move(parent), place) {}

void TProgressBar::SetMax(int max) {
  if (max == max_) return;
  max_ = max;
  // A lower maximum pulls the position down with it: at position 80, a maximum of 40 gives 40.
  SetPosition(position_);
  MarkChanged();
}

void TProgressBar::SetPosition(int position) {
  // The inner max keeps the upper bound from falling below the lower one, which std::clamp
  // requires. A maximum of -5 gives the range 0 to 0.
  position = std::clamp(position, min_, std::max(min_, max_));
  if (position == position_) return;
  position_ = position;
  MarkChanged();
}

TAnimate::TAnimate(std::string name, ControlParent parent, ControlPlace place)
    : TControl(std::move(name), ControlKind::Animation, std::move(parent), place) {}

void TAnimate::Play(AnimationClip clip) {
  if (clip == clip_ && active_) return;
  clip_ = clip;
  active_ = true;
  MarkChanged();
}
