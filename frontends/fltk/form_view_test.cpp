// The wizard drawn from its model: every control at its model place, only the current page's
// controls showing, and what the user does reaching the model's handlers. Needs an X display:
// scripts/test gives them one with xvfb-run; without one they are skipped.
#include <FL/Fl.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_Window.H>
#include <FL/Fl_Box.H>

#include <gtest/gtest.h>

#include <cstdlib>

#include "frontends/fltk/fltk_application.h"
#include "frontends/fltk/toolkit_style.h"
#include "wizard/keyboard_focus.h"

namespace {

class WizardWindow : public testing::Test {
 protected:
  void SetUp() override {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display || !OpenToolkit()) GTEST_SKIP() << "no X display";
    form_.ProductName = "Demo";
    form_.LoadPictures();
    form_.Navigate(NavigationSender::Application);
    app_ = std::make_unique<FltkApplication>(form_, splash_);
    SetApp(app_.get());
  }
  void TearDown() override {
    SetApp(nullptr);
    app_.reset();
  }

  // The model's place of `control` in window coordinates: its place added to its parents'.
  ControlPlace ModelWindowPlace(const TControl& control) {
    ControlPlace place = control.Place();
    for (const std::string* parent = &control.Parent().Name; !parent->empty();) {
      const TControl* holder = Find(*parent);
      place.Left += holder->Place().Left;
      place.Top += holder->Place().Top;
      parent = &holder->Parent().Name;
    }
    return place;
  }

  // Whether the model shows `control` now: it and every panel round it are visible, and its page
  // is the current one.
  bool ModelShows(const TControl& control) {
    const int page = form_.WizardPages.PageIndex();
    for (const TControl* c = &control; c;) {
      if (!c->Visible()) return false;
      if (c->Parent().Page != ControlParent::kNoPage && c->Parent().Page != page) return false;
      c = c->Parent().Name.empty() ? nullptr : Find(c->Parent().Name);
    }
    return true;
  }

  static bool ShownInWindow(Fl_Widget& widget) {
    for (Fl_Widget* w = &widget; w && !w->as_window(); w = w->parent())
      if (!w->visible()) return false;
    return true;
  }

  const TControl* Find(const std::string& name) {
    for (TControl* control : form_.Controls())
      if (control->Name() == name) return control;
    return nullptr;
  }

  void CheckEveryControl() {
    for (TControl* control : form_.Controls()) {
      if (control == &form_.Window) continue;
      SCOPED_TRACE(control->Name() + " on page " + std::to_string(form_.WizardPages.PageIndex()));
      Fl_Widget& widget = app_->MainView().Of(*control).Widget();
      const bool shows = ModelShows(*control);
      EXPECT_EQ(ShownInWindow(widget), shows);
      if (!shows) continue;
      const ControlPlace place = ModelWindowPlace(*control);
      EXPECT_EQ(widget.x(), place.Left);
      EXPECT_EQ(widget.y(), place.Top);
      // Labels and check boxes without a width size themselves to their text.
      if (place.Width > 0) {
        EXPECT_EQ(widget.w(), place.Width);
      }
      if (place.Height > 0) {
        EXPECT_EQ(widget.h(), place.Height);
      }
      EXPECT_GT(widget.w(), 0);
    }
  }

  Fl_Widget& WidgetOf(const TControl& control) { return app_->MainView().Of(control).Widget(); }

  // Presses `key` (with `state`, such as FL_SHIFT) on the wizard window, as the X server reports a
  // key press to it, and lets the window bring itself up to what the handlers changed.
  void PressKey(int key, int state = 0) {
    static char text[2];
    text[0] = static_cast<char>(key & 0x7F);  // Tab and Enter type their control characters
    Fl::e_keysym = key;
    Fl::e_state = state;
    Fl::e_text = text;
    Fl::e_length = 1;
    Fl::handle(FL_KEYBOARD, &app_->MainView().Window());
    app_->ProcessMessages();
  }

  std::string FocusName() {
    for (TControl* control : form_.Controls())
      if (Fl::focus() == &WidgetOf(*control)) return control->Name();
    return Fl::focus() ? "(another widget)" : "(none)";
  }

  TMainForm form_;
  TPrepareForm splash_;
  std::unique_ptr<FltkApplication> app_;
};

TEST_F(WizardWindow, PutsEveryControlOfEveryPageAtItsModelPlace) {
  form_.Pages.ShowLicense = form_.Pages.ShowReadme = form_.Pages.ShowUserInfo = true;
  form_.Pages.ShowDestination = form_.Pages.ShowComponents = form_.Pages.ShowShortcuts = true;
  ComponentItem item;
  item.Caption = "Program";
  item.Links.Desktop = true;
  item.Mandatory = true;
  form_.ComponentList.Add(item);
  form_.SummariseComponents();
  form_.UserNameEdit.SetText("Ann");
  form_.DestinationEdit.SetText("C:\\App");
  EXPECT_EQ(app_->MainView().Window().label(), std::string("Orvanta"));
  for (int page = kWelcomePage; page <= kFinishPage; ++page) {
    form_.WizardPages.SetPageIndex(page);
    app_->ProcessMessages();
    CheckEveryControl();
  }
}

// The layout's places were chosen for a narrower font than ours: a label sized to its text that
// would be cut at its page's edge, or run into the label beside it, is drawn a pixel smaller and
// fits; one that fits keeps the dialog font.
TEST_F(WizardWindow, FitsLabelsSizedToTheirTextIntoTheirRoom) {
  FormView& view = app_->MainView();
  const auto dialogWidth = [](const TControl& label) {
    Fl_Box text(0, 0, 0, 0, label.Text().c_str());
    text.labelsize(kDialogFontSize);
    int width = 0, height = 0;
    text.measure_label(width, height);
    return width;
  };
  form_.WizardPages.SetPageIndex(kComponentsPage);
  app_->ProcessMessages();
  const Fl_Widget& select = view.Of(form_.ComponentsLabel).Widget();
  const int pageRight = ModelWindowPlace(form_.WizardPages).Left + form_.WizardPages.Place().Width;
  ASSERT_GT(select.x() + dialogWidth(form_.ComponentsLabel), pageRight)
      << "the case this test is for";
  EXPECT_LE(select.x() + select.w(), pageRight);
  EXPECT_GE(view.Of(form_.DiskSpaceLabel).Widget().w(), dialogWidth(form_.DiskSpaceLabel));

  form_.WizardPages.SetPageIndex(kProgressPage);
  app_->ProcessMessages();
  const Fl_Widget& progress = view.Of(form_.ProgressCaptionLabel).Widget();
  EXPECT_LT(progress.x() + progress.w(), view.Of(form_.ProgressPercentLabel).Widget().x());
  EXPECT_GE(view.Of(form_.ProgressPercentLabel).Widget().w(),
            dialogWidth(form_.ProgressPercentLabel));
}

TEST_F(WizardWindow, ForwardsWhatTheUserDoesToTheModel) {
  form_.Pages.ShowUserInfo = true;
  FormView& view = app_->MainView();
  view.Of(form_.NextButton).Widget().do_callback();
  EXPECT_EQ(form_.WizardPages.PageIndex(), kUserInfoPage);
  // Typing reaches the model as typed, and the name check follows at once.
  Fl_Input& name = static_cast<Fl_Input&>(view.Of(form_.UserNameEdit).Widget());
  name.value("Jos\xC3\xA9");
  name.do_callback();
  EXPECT_EQ(form_.UserNameEdit.Text(), "Jos\xC3\xA9");
  EXPECT_TRUE(form_.NextButton.Enabled());
  name.value("   ");
  name.do_callback();
  EXPECT_FALSE(form_.NextButton.Enabled());
  EXPECT_FALSE(view.Of(form_.NextButton).Widget().active());
  view.Of(form_.BackButton).Widget().do_callback();
  EXPECT_EQ(form_.WizardPages.PageIndex(), kWelcomePage);
}

// The model says where the focus goes; the toolkit's own keyboard handling must agree with it on
// every page: pages with fields, with a list, with check boxes in panels, and with none.
TEST_F(WizardWindow, EveryPageStartsAtTheModelsEntryFocusAndTabWalksItsTabStopsBothWays) {
  ComponentItem item;
  item.Links.Programs = item.Links.Desktop = true;
  item.Checked = true;
  form_.ComponentList.Add(item);
  form_.SummariseComponents();
  form_.UserNameEdit.SetText("Ann");
  form_.Window.SetVisible(true);
  for (int page : {kWelcomePage, kLicensePage, kUserInfoPage, kDestinationPage, kComponentsPage,
                   kShortcutsPage}) {
    SCOPED_TRACE("page " + std::to_string(page));
    form_.WizardPages.SetPageIndex(page);
    form_.BackButton.SetEnabled(page != kWelcomePage);
    app_->ProcessMessages();
    EXPECT_EQ(FocusName(), PageEntryFocus(form_)->Name());
    const std::vector<TControl*> stops = TabStops(form_);
    ASSERT_GE(stops.size(), 2u);
    size_t at = 0;
    while (stops[at] != PageEntryFocus(form_)) ++at;
    for (size_t step = 0; step < stops.size(); ++step) {
      PressKey(FL_Tab);
      at = (at + 1) % stops.size();
      EXPECT_EQ(FocusName(), stops[at]->Name()) << "Tab";
    }
    for (size_t step = 0; step < stops.size(); ++step) {
      PressKey(FL_Tab, FL_SHIFT);
      at = (at + stops.size() - 1) % stops.size();
      EXPECT_EQ(FocusName(), stops[at]->Name()) << "Shift+Tab";
    }
  }
}

// Typing replaces what a field reached from outside holds, and Enter in it presses Next, as in a
// dialog, rather than moving on to the next field.
TEST_F(WizardWindow, AFieldEnteredHasItsTextSelectedAndEnterInItPressesNext) {
  form_.Pages.ShowUserInfo = form_.Pages.ShowDestination = true;
  form_.UserNameEdit.SetText("root");
  form_.DestinationEdit.SetText("C:\\App");
  form_.Window.SetVisible(true);
  app_->ProcessMessages();
  PressKey(FL_Enter);
  ASSERT_EQ(form_.WizardPages.PageIndex(), kUserInfoPage);
  Fl_Input& name = static_cast<Fl_Input&>(WidgetOf(form_.UserNameEdit));
  EXPECT_EQ(Fl::focus(), &name);
  EXPECT_EQ(name.mark(), 0);
  EXPECT_EQ(name.position(), name.size());
  PressKey(FL_Enter);
  EXPECT_EQ(form_.WizardPages.PageIndex(), kDestinationPage);
  EXPECT_EQ(FocusName(), "Edit4");
}

TEST_F(WizardWindow, TicksAComponentThroughTheModelWhichKeepsMandatoryOnesTicked) {
  for (bool mandatory : {true, false}) {
    ComponentItem item;
    item.Mandatory = mandatory;
    form_.ComponentList.Add(item);
  }
  form_.SummariseComponents();
  ControlActions& list = app_->MainView().Of(form_.ComponentList).Actions;
  list.ItemToggled(1, true);
  list.ItemToggled(0, false);
  EXPECT_TRUE(form_.ComponentList.Items()[0].Checked);
  EXPECT_TRUE(form_.ComponentList.Items()[1].Checked);
}

}  // namespace
