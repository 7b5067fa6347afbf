#pragma once
// One control of a window as plain data: what a front end needs to draw it and nothing of any
// toolkit. Handlers change controls only through the setters, which mark the control changed
// when a value really changes; a front end repaints the changed controls and then clears the mark.
//
// Places are in pixels of the parent's client area. A label with a width wraps its text inside
// its box; a label without one sizes itself to its text.
#include <string>
#include <utility>

enum class ControlKind {
  Window,
  Panel,
  Picture,
  Label,
  Line,
  PageContainer,
  Button,
  SpeedButton,
  Edit,
  Memo,
  CheckBox,
  GroupBox,
  Animation,
  ProgressBar,
  ListView,
  ListBox,
};

struct ControlPlace {
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
};

// Where a control sits: inside which control ("" for the window's client area) and on which page
// of the page container (kNoPage for controls outside the pages). A control nested in a panel of
// a page carries that page too, so a front end shows it only while its page shows.
struct ControlParent {
  static constexpr int kNoPage = -1;
  std::string Name;
  int Page = kNoPage;
};

class TControl {
 public:
  TControl(std::string name, ControlKind kind, ControlParent parent, ControlPlace place,
           std::string text = std::string());
  virtual ~TControl() = default;

  // Design-time settings, chained where the window lays out its controls.
  TControl& Hidden();
  TControl& Disabled();
  TControl& Ticked();
  TControl& WithHint(std::string hint);
  TControl& WithPicture(std::string resourceName);

  const std::string& Name() const { return name_; }
  ControlKind Kind() const { return kind_; }
  const ControlParent& Parent() const { return parent_; }
  const ControlPlace& Place() const { return place_; }
  // The caption of a label, button, check box or window, or the contents of an edit or memo.
  const std::string& Text() const { return text_; }
  bool Visible() const { return visible_; }
  bool Enabled() const { return enabled_; }
  bool Checked() const { return checked_; }
  const std::string& Hint() const { return hint_; }
  // The resource name of the picture a picture control or picture button shows, or of a
  // window's icon; empty for none.
  const std::string& Picture() const { return picture_; }

  void SetText(const std::string& text);
  void SetVisible(bool visible);
  void SetEnabled(bool enabled);
  void SetChecked(bool checked);
  void SetPicture(const std::string& resourceName);
  void MoveTo(int left, int top);

  // A new control counts as changed: it has never been painted.
  bool Changed() const { return changed_; }
  void ClearChanged() { changed_ = false; }

 protected:
  void MarkChanged() { changed_ = true; }

 private:
  std::string name_;
  ControlKind kind_;
  ControlParent parent_;
  ControlPlace place_;
  std::string text_;
  bool visible_ = true;
  bool enabled_ = true;
  bool checked_ = false;
  std::string hint_;
  std::string picture_;
  bool changed_ = true;
};

// Parents as the window layouts write them.
inline ControlParent OnWindow() { return ControlParent(); }
inline ControlParent Inside(std::string name, int page = ControlParent::kNoPage) {
  return ControlParent{std::move(name), page};
}
