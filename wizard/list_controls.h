#pragma once
// The controls that hold more than one text: the page container, the components list, the hidden
// list box of the WorkList, the progress bar and the animation. Each change marks the control
// changed, like the plain controls.
#include <string>
#include <vector>

#include "wizard/component_item.h"
#include "wizard/control.h"

class TNotebook : public TControl {
 public:
  TNotebook(std::string name, ControlParent parent, ControlPlace place,
            std::vector<std::string> pageCaptions);

  const std::string& PageCaption(int page) const { return captions_[page]; }
  // The page shown, from 0.
  int PageIndex() const { return pageIndex_; }
  void SetPageIndex(int page);

 private:
  std::vector<std::string> captions_;
  int pageIndex_ = 0;
};

struct ListColumn {
  const char* Caption;
  int Width;
  bool RightAligned;
};

// A report-style list with check boxes and small icons; its entries are components.
class TListView : public TControl {
 public:
  static constexpr ListColumn kColumns[] = {{"Description", 230, false}, {"Size", 58, true}};
  // The tooltip of a required entry.
  static constexpr char kRequiredHint[] = "Required: this component is always installed.";

  TListView(std::string name, ControlParent parent, ControlPlace place);

  const std::vector<ComponentItem>& Items() const { return items_; }
  int Count() const { return static_cast<int>(items_.size()); }
  void Add(ComponentItem item);
  // The entry to change; the list counts as changed.
  ComponentItem& Edit(int index);
  void SetItemChecked(int index, bool checked);
  // A required entry stays ticked whatever the user does: a front end draws its check box ticked
  // and greyed, with kRequiredHint as its tooltip, and reports no clicks on it.
  bool ItemRequired(int index) const { return required_[index]; }
  void SetItemRequired(int index, bool required);

 private:
  std::vector<ComponentItem> items_;
  std::vector<bool> required_;  // by entry
};

class TListBox : public TControl {
 public:
  using TControl::TControl;

  const std::vector<std::string>& Items() const { return items_; }
  void Clear();
  void Add(const std::string& line);

 private:
  std::vector<std::string> items_;
};

class TProgressBar : public TControl {
 public:
  TProgressBar(std::string name, ControlParent parent, ControlPlace place);

  int Min() const { return min_; }
  int Max() const { return max_; }
  int Position() const { return position_; }
  void SetMax(int max);
  // Kept inside Min to Max, as a progress bar shows it.
  void SetPosition(int position);

 private:
  int min_ = 0;
  int max_ = 100;
  int position_ = 0;
};

// The system's short animations for copying and deleting files.
enum class AnimationClip { None, Copying, Deleting };

class TAnimate : public TControl {
 public:
  TAnimate(std::string name, ControlParent parent, ControlPlace place);

  AnimationClip Clip() const { return clip_; }
  bool Active() const { return active_; }
  void Play(AnimationClip clip);

 private:
  AnimationClip clip_ = AnimationClip::None;
  bool active_ = false;
};
