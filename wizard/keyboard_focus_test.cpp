/*
 * Checks which controls Tab visits and which one gets the focus as a page is entered. Each case
 * prepares a new form, moves it to a page and compares the names from TabStops and PageEntryFocus
 * with the expected ones. Controls are compared by designer name, where Button4 is Back, Button3
 * is Next and Button2 is Cancel. A last test covers the case in which nothing can take the focus.
 */
#include "wizard/keyboard_focus.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/fake_application.h"

namespace {

// Keeps the order of the controls, so comparing the names checks the tab order as well as the
// selection. The pointers must not be null.
std::vector<std::string> Names(const std::vector<TControl*>& controls) {
  std::vector<std::string> names;
  for (const TControl* control : controls) names.push_back(control->Name());
  return names;
}

// A ticked component whose install section links into the folders of `links`.
void AddComponent(TMainForm& form, std::initializer_list<bool ShortcutLinks::*> links) {
  ComponentItem item;
  // Each member pointer picks one flag of the item's links to set; with an empty list the links
  // keep their defaults.
  for (bool ShortcutLinks::*link : links) item.Links.*link = true;
  item.Checked = true;
  form.ComponentList.Add(item);
}

void Next(TMainForm& form) { form.Navigate(NavigationSender::Next); }

TEST(KeyboardFocus, TabVisitsWhatShowsAndIsEnabledInLayoutOrderAndPagesStartAtTheirFirstInput) {
  FakeApplication app;
  // Each case starts on the Welcome page of a fresh window and goes where it names.
  const struct {
    const char* what;
    // The second argument is the form's own Pages, so a flag set through it takes effect on that
    // form.
    std::function<void(TMainForm&, PageFlags&)> go;
    std::vector<std::string> tabStops;
    const char* entryFocus;
  } cases[] = {
      {"Welcome: Back is disabled, Next takes the focus",
       [](TMainForm&, PageFlags&) {},
       {"Button3", "Button2"},
       "Button3"},
      {"Welcome with an empty destination: Next is disabled",
       [](TMainForm& form, PageFlags&) { form.CheckDestination(); },
       {"Button2"},
       "Button2"},
      {"License: the memo is read, not filled in",
       [](TMainForm& form, PageFlags& pages) {
         // Set before the move, since Navigate has to find the page switched on to stop there.
         pages.ShowLicense = true;
         Next(form);
       },
       {"Memo1", "Button4", "Button3", "Button2"},
       "Button3"},
      {"User Information with the name still empty: Next is disabled",
       [](TMainForm& form, PageFlags& pages) {
         pages.ShowUserInfo = true;
         Next(form);
       },
       {"Edit1", "Edit2", "Button4", "Button2"},
       "Edit1"},
      {"Destination Directory: the picture button is no tab stop",
       [](TMainForm& form, PageFlags& pages) {
         pages.ShowDestination = true;
         // With this field empty, the check on entering the page would disable Next and Button3
         // would drop out of the list.
         form.DestinationEdit.SetText("C:\\App");
         Next(form);
       },
       {"Edit4", "Button4", "Button3", "Button2"},
       "Edit4"},
      {"Components",
       [](TMainForm& form, PageFlags& pages) {
         pages.ShowComponents = true;
         AddComponent(form, {});
         Next(form);
       },
       {"ListView1", "Button4", "Button3", "Button2"},
       "ListView1"},
      {"Shortcuts: hidden rows and a greyed field are passed over",
       [](TMainForm& form, PageFlags& pages) {
         pages.ShowShortcuts = true;
         AddComponent(form, {&ShortcutLinks::Programs, &ShortcutLinks::SendTo});
         form.ProgramsCheckBox.SetChecked(false);
         // Adding to the list only stores the component. The summary shows the rows it needs, here
         // those of CheckBox7 and CheckBox3.
         form.SummariseComponents();
         Next(form);
       },
       {"CheckBox7", "CheckBox3", "Button4", "Button3", "Button2"},
       "CheckBox7"},
      {"Installation Progress: only Cancel is left",
       [](TMainForm& form, PageFlags&) { Next(form); },
       {"Button2"},
       "Button2"},
      {"Congratulations with the second Finish option only",
       [](TMainForm& form, PageFlags&) {
         // Jumps to the page without a run, so the button and option states that matter are set by
         // hand below.
         form.WizardPages.SetPageIndex(kFinishPage);
         form.RunCheckBox1.SetVisible(false);
         form.RunCheckBox3.SetVisible(false);
         form.CancelButton.SetEnabled(false);
         form.BackButton.SetEnabled(false);
       },
       {"CheckBox5", "Button3"},
       "CheckBox5"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto form = std::make_unique<TMainForm>();
    form->LoadPictures();
    // Puts the wizard on its first page, from which the cases count their Next steps, so it has to
    // come before `go`.
    form->Navigate(NavigationSender::Application);
    c.go(*form, form->Pages);

    EXPECT_EQ(Names(TabStops(*form)), c.tabStops);
    const TControl* entry = PageEntryFocus(*form);
    EXPECT_EQ(entry ? entry->Name() : "(none)", c.entryFocus);
  }
}

TEST(KeyboardFocus, NothingTakesTheFocusWhenEveryButtonIsDisabled) {
  TMainForm form;
  // This page holds only an animation, a group box, labels and a progress bar, none of them a tab
  // stop, so the three buttons are all that Tab could reach.
  form.WizardPages.SetPageIndex(kProgressPage);
  for (TControl* button : {&form.CancelButton, &form.NextButton, &form.BackButton})
    button->SetEnabled(false);
  EXPECT_TRUE(TabStops(form).empty());
  EXPECT_EQ(PageEntryFocus(form), nullptr);
}

}  // namespace
