/*
 * Builds one widget per model control inside a window and carries later model changes to them. The
 * constructor goes through the controls in the given order and indexes each widget by control,
 * name and page. RefreshChanged then visits the widgets outside the pages and those on the current
 * page, or all of them when the page has changed; only controls marked as changed are refreshed,
 * and their mark is cleared.
 */
#include "frontends/fltk/form_view.h"

#include <FL/Fl_Group.H>

#include "frontends/fltk/button_widgets.h"
#include "frontends/fltk/frame_widgets.h"
#include "frontends/fltk/list_view_widget.h"
#include "frontends/fltk/progress_widgets.h"
#include "frontends/fltk/text_widgets.h"

namespace {

// "&&" stands for a literal ampersand and is skipped as a pair: "&Name" has an accelerator, "Save
// && exit" has none, nor has a text with just a final "&".
bool HasAccelerator(const std::string& text) {
  for (size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != '&') continue;
    if (text[i + 1] != '&') return true;
    ++i;
  }
  return false;
}

}  // namespace

FormView::FormView(TControl& window, const std::vector<TControl*>& controls, bool toolFrame) {
  Fl_Group::current(nullptr);
  window_ = new WindowWidget(window, toolFrame);
  byControl_[&window] = window_;
  widgets_.push_back(window_);
  offPages_.push_back(window_);
  for (TControl* control : controls) {
    if (control == &window) continue;
    // The parent is looked up among widgets already built, so it must come before its children in
    // the list.
    Fl_Group* parent = ParentGroup(*control);
    // An FLTK group makes itself current when constructed and would adopt the next widget built;
    // the reset leaves placement to the code below.
    Fl_Group::current(nullptr);
    ControlWidget* widget = Make(*control, parent);
    // Bevel lines are drawn, like the designer's graphic controls, beneath the controls beside
    // them: the brand label sits on the line above the buttons with the line stopping at its text.
    if (control->Kind() == ControlKind::Line)
      parent->insert(widget->Widget(), 0);
    else
      parent->add(widget->Widget());
    widgets_.push_back(widget);
    const int page = control->Parent().Page;
    if (page >= static_cast<int>(onPage_.size())) onPage_.resize(page + 1);
    (page == ControlParent::kNoPage ? offPages_ : onPage_[page]).push_back(widget);
    if (control->Kind() == ControlKind::PageContainer)
      notebook_ = static_cast<const TNotebook*>(control);
    byControl_[control] = widget;
    byName_[control->Name()] = widget;
  }
  LinkLabelsToEdits(controls);
  Fl_Group::current(nullptr);
  RefreshChanged();
}

// FLTK groups delete their children, so this frees the widgets nested in the window; the lists and
// maps only borrow them.
FormView::~FormView() { delete window_; }

Fl_Group* FormView::ParentGroup(const TControl& control) {
  const ControlParent& parent = control.Parent();
  if (parent.Name.empty()) return window_->InnerGroup(ControlParent::kNoPage);
  auto found = byName_.find(parent.Name);
  Fl_Group* group = found == byName_.end() ? nullptr : found->second->InnerGroup(parent.Page);
  // An unknown parent name, or a parent that holds no controls, falls back to the window's own
  // group.
  return group ? group : window_->InnerGroup(ControlParent::kNoPage);
}

ControlWidget* FormView::Make(TControl& control, Fl_Group* parent) {
  switch (control.Kind()) {
    case ControlKind::Window:  // a window inside a window holds controls as a panel does
    case ControlKind::Panel: return new PanelWidget(control, parent);
    case ControlKind::Picture: return new PictureWidget(control, parent);
    case ControlKind::Label: return new LabelWidget(control, parent);
    case ControlKind::Line: return new LineWidget(control, parent);
    case ControlKind::PageContainer:
      return new PageContainerWidget(static_cast<TNotebook&>(control), parent);
    case ControlKind::Button: return new ButtonWidget(control, parent);
    case ControlKind::SpeedButton: return new SpeedButtonWidget(control, parent);
    case ControlKind::Edit: return new EditWidget(control, parent);
    case ControlKind::Memo: return new MemoWidget(control, parent);
    case ControlKind::CheckBox: return new CheckBoxWidget(control, parent);
    case ControlKind::GroupBox: return new GroupBoxWidget(control, parent);
    case ControlKind::Animation:
      return new AnimationWidget(static_cast<TAnimate&>(control), parent);
    case ControlKind::ProgressBar:
      return new ProgressBarWidget(static_cast<TProgressBar&>(control), parent);
    case ControlKind::ListView:
      return new ListViewWidget(static_cast<TListView&>(control), parent);
    case ControlKind::ListBox: return new ListBoxWidget(static_cast<TListBox&>(control), parent);
  }
  return new PanelWidget(control, parent);
}

// As a dialog label's accelerator does, a label's "&x" focuses the edit that follows it.
void FormView::LinkLabelsToEdits(const std::vector<TControl*>& controls) {
  // Each label serves one edit: for "&Name", edit, edit, only the first edit is linked. A second
  // accelerator label before any edit replaces the first.
  LabelWidget* waiting = nullptr;
  for (TControl* control : controls) {
    if (control->Kind() == ControlKind::Label && HasAccelerator(control->Text()))
      waiting = static_cast<LabelWidget*>(byControl_.at(control));
    if (control->Kind() == ControlKind::Edit && waiting) {
      waiting->FocusTarget = &byControl_.at(control)->Widget();
      waiting = nullptr;
    }
  }
}

// Throws std::out_of_range for a control this view was not built with.
ControlWidget& FormView::Of(const TControl& control) { return *byControl_.at(&control); }

bool FormView::Refresh(const std::vector<ControlWidget*>& widgets) {
  bool drawNow = false;
  for (ControlWidget* widget : widgets) {
    if (!widget->Control().Changed()) continue;
    widget->Refresh();
    widget->Control().ClearChanged();
    drawNow = drawNow || widget->DrawsAtOnce();
  }
  return drawNow;
}

bool FormView::RefreshChanged() {
  const int page = notebook_ ? notebook_->PageIndex() : ControlParent::kNoPage;
  if (page != refreshedPage_) {
    refreshedPage_ = page;
    // Controls changed on a page that was not current kept their mark, so this pass catches them
    // up.
    return Refresh(widgets_);  // parents before the controls inside them
  }
  bool drawNow = Refresh(offPages_);
  // Refresh stands left of the || so that it runs even when drawNow is already true.
  if (page >= 0 && page < static_cast<int>(onPage_.size()))
    drawNow = Refresh(onPage_[page]) || drawNow;
  return drawNow;
}
