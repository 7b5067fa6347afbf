// The wizard made of native windows from its model: every control under its control ID at its
// place, only the current page's controls showing, and what a person (or the window test's
// driver) does through window messages reaching the model. The windows need a desktop: under Wine
// that is an X display (xvfb-run in scripts/test); without one these tests are skipped.
#include "frontends/win32/win32_application.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "frontends/win32/control_ids.h"
#include "frontends/win32/dpi_scaling.h"
#include "frontends/win32/window_classes.h"
#include "system/win32/wide_text.h"
#include "tests/support/fake_application.h"
#include "wizard/system_menu.h"

namespace {

class ThrowingAbout : public FakeApplication {
 public:
  MessageAnswer ShowMessage(const MessageRequest& request) override {
    if (request.kind == MessageKind::Information) throw std::runtime_error("about failed");
    return FakeApplication::ShowMessage(request);
  }
};

class NativeWizard : public testing::Test {
 protected:
  void SetUp() override {
    form_.ProductName = "Demo";
    form_.LoadPictures();
    form_.Navigate(NavigationSender::Application);
    app_ = std::make_unique<Win32Application>(form_, splash_);
    if (!app_->MainWindow().Handle()) GTEST_SKIP() << "no desktop to create windows on";
    app_->ProcessMessages();
    HDC screen = GetDC(nullptr);
    dpi_ = GetDeviceCaps(screen, LOGPIXELSX);
    ReleaseDC(nullptr, screen);
  }
  void TearDown() override {
    app_.reset();
  }

  HWND Wizard() { return app_->MainWindow().Handle(); }
  // The native control as a program outside finds it: by the control's index in the form.
  HWND Native(const TControl& control) {
    const std::vector<TControl*> controls = form_.Controls();
    for (size_t i = 0; i < controls.size(); ++i)
      if (controls[i] == &control) return GetDlgItem(Wizard(), ControlId(static_cast<int>(i)));
    return nullptr;
  }
  LRESULT Send(const TControl& control, UINT message, WPARAM w = 0, LPARAM l = 0) {
    return SendMessageW(Native(control), message, w, l);
  }

  const TControl* Find(const std::string& name) {
    for (TControl* control : form_.Controls())
      if (control->Name() == name) return control;
    return nullptr;
  }
  ControlPlace ModelWindowPlace(const TControl& control) {
    ControlPlace place = control.Place();
    for (const TControl* holder = Find(control.Parent().Name); holder;
         holder = Find(holder->Parent().Name)) {
      place.Left += holder->Place().Left;
      place.Top += holder->Place().Top;
    }
    return ScaledPlace(place, dpi_);
  }
  bool ModelShows(const TControl& control) {
    const int page = form_.WizardPages.PageIndex();
    for (const TControl* c = &control; c; c = Find(c->Parent().Name)) {
      if (!c->Visible()) return false;
      if (c->Parent().Page != ControlParent::kNoPage && c->Parent().Page != page) return false;
    }
    return true;
  }

  void CheckEveryControl() {
    for (TControl* control : form_.Controls()) {
      if (control == &form_.Window) continue;
      SCOPED_TRACE(control->Name() + " on page " + std::to_string(form_.WizardPages.PageIndex()));
      HWND native = Native(*control);
      ASSERT_NE(native, nullptr);
      const bool shows = (GetWindowLongPtrW(native, GWL_STYLE) & WS_VISIBLE) != 0;
      EXPECT_EQ(shows, ModelShows(*control));
      EXPECT_EQ(IsWindowEnabled(native) != 0, control->Enabled());
      if (!shows) continue;
      RECT rect;
      GetWindowRect(native, &rect);
      MapWindowPoints(nullptr, Wizard(), reinterpret_cast<POINT*>(&rect), 2);
      const ControlPlace place = ModelWindowPlace(*control);
      EXPECT_EQ(rect.left, place.Left);
      EXPECT_EQ(rect.top, place.Top);
      // Labels and check boxes without a size take their text's; a line is its etched line.
      if (place.Width > 0) {
        EXPECT_EQ(rect.right - rect.left, place.Width);
      }
      if (place.Height > 0 && control->Kind() != ControlKind::Line) {
        EXPECT_EQ(rect.bottom - rect.top, place.Height);
      }
      EXPECT_GT(rect.right - rect.left, 0);
      EXPECT_GT(rect.bottom - rect.top, 0);
    }
  }

  FakeApplication fake_;  // the model's questions go here, never into a modal box
  TMainForm form_;
  TPrepareForm splash_;
  std::unique_ptr<Win32Application> app_;
  int dpi_ = kLayoutDpi;
};

TEST_F(NativeWizard, PutsEveryControlOfEveryPageUnderItsIdAtItsModelPlace) {
  form_.Pages.ShowLicense = form_.Pages.ShowReadme = form_.Pages.ShowUserInfo = true;
  form_.Pages.ShowDestination = form_.Pages.ShowComponents = form_.Pages.ShowShortcuts = true;
  ComponentItem item;
  item.Caption = "Program";
  item.Links.Desktop = true;
  item.Mandatory = true;
  form_.ComponentList.Add(item);
  form_.SummariseComponents();
  for (int page = kWelcomePage; page <= kFinishPage; ++page) {
    form_.WizardPages.SetPageIndex(page);
    app_->ProcessMessages();
    CheckEveryControl();
  }
  // A control that moves while its page shows is moved; one whose panel hides hides with it.
  form_.ProgramsRow.SetVisible(false);
  form_.DesktopRow.MoveTo(0, 40);
  app_->ProcessMessages();
  CheckEveryControl();
}

TEST_F(NativeWizard, ShowsBothWindowsByTheirClassesAtTheirClientSizes) {
  const struct {
    const char* className;
    TControl& window;
  } windows[] = {{kSplashClassName, splash_.Window}, {kWizardClassName, form_.Window}};
  for (const auto& w : windows) {
    SCOPED_TRACE(w.className);
    w.window.SetVisible(true);
    app_->ProcessMessages();
    HWND found = FindWindowW(Wide(w.className).c_str(), L"Orvanta");
    ASSERT_NE(found, nullptr);
    EXPECT_TRUE(IsWindowVisible(found));
    RECT client;
    GetClientRect(found, &client);
    EXPECT_EQ(client.right, ScaledPixels(w.window.Place().Width, dpi_));
    EXPECT_EQ(client.bottom, ScaledPixels(w.window.Place().Height, dpi_));
  }
  form_.Window.SetText("Caf\xC3\xA9 M\xC3\xBCller \xE8\xA3\xBD\xE5\x93\x81 Setup");
  app_->ProcessMessages();
  const wchar_t* title = L"Caf\u00E9 M\u00FCller \u88FD\u54C1 Setup";
  EXPECT_EQ(FindWindowW(Wide(kWizardClassName).c_str(), title), Wizard());
}

TEST_F(NativeWizard, ForwardsClicksTypingAndTicksToTheModel) {
  form_.Pages.ShowUserInfo = form_.Pages.ShowShortcuts = true;
  form_.Window.SetVisible(true);
  app_->ProcessMessages();
  Send(form_.NextButton, BM_CLICK);
  EXPECT_EQ(form_.WizardPages.PageIndex(), kUserInfoPage);
  // Typing reaches the model at once, and the name check follows.
  Send(form_.UserNameEdit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"Jos\u00E9 \u88FD"));
  EXPECT_EQ(form_.UserNameEdit.Text(), "Jos\xC3\xA9 \xE8\xA3\xBD");
  EXPECT_TRUE(IsWindowEnabled(Native(form_.NextButton)));
  Send(form_.UserNameEdit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"   "));
  EXPECT_FALSE(form_.NextButton.Enabled());
  EXPECT_FALSE(IsWindowEnabled(Native(form_.NextButton)));
  Send(form_.NextButton, BM_CLICK);  // a disabled button is not pressed
  EXPECT_EQ(form_.WizardPages.PageIndex(), kUserInfoPage);
  Send(form_.BackButton, BM_CLICK);
  EXPECT_EQ(form_.WizardPages.PageIndex(), kWelcomePage);

  // A component's tick reaches the model; a mandatory one's box is ticked and greyed (the third
  // state image), and the list refuses to change it.
  for (bool mandatory : {true, false}) {
    ComponentItem item;
    item.Mandatory = mandatory;
    item.Links.Programs = true;
    form_.ComponentList.Add(item);
  }
  form_.SummariseComponents();
  form_.WizardPages.SetPageIndex(kComponentsPage);
  app_->ProcessMessages();
  const auto tick = [&](int item, bool on) {
    LVITEMW state{};
    state.stateMask = LVIS_STATEIMAGEMASK;
    state.state = INDEXTOSTATEIMAGEMASK(on ? 2 : 1);
    Send(form_.ComponentList, LVM_SETITEMSTATE, item, reinterpret_cast<LPARAM>(&state));
  };
  const auto shown = [&](int item) {
    return Send(form_.ComponentList, LVM_GETITEMSTATE, item, LVIS_STATEIMAGEMASK) >> 12;
  };
  EXPECT_EQ(shown(0), 3);
  EXPECT_EQ(shown(1), 1);
  tick(1, true);
  tick(0, false);
  EXPECT_TRUE(form_.ComponentList.Items()[1].Checked);
  EXPECT_TRUE(form_.ComponentList.Items()[0].Checked);
  EXPECT_EQ(shown(0), 3);
  EXPECT_EQ(shown(1), 2);
  HIMAGELIST states =
      reinterpret_cast<HIMAGELIST>(Send(form_.ComponentList, LVM_GETIMAGELIST, LVSIL_STATE));
  EXPECT_GE(ImageList_GetImageCount(states), 3);

  // The Programs-folder box: its field follows its tick.
  form_.WizardPages.SetPageIndex(kShortcutsPage);
  app_->ProcessMessages();
  Send(form_.ProgramsCheckBox, BM_CLICK);
  EXPECT_FALSE(form_.ProgramsCheckBox.Checked());
  EXPECT_FALSE(IsWindowEnabled(Native(form_.ShortcutFolderEdit)));
}

TEST_F(NativeWizard, GivesEnterEscTheSystemMenuAndTheCloseBoxToTheModel) {
  EXPECT_EQ(SendMessageW(Wizard(), DM_GETDEFID, 0, 0),
            MAKELRESULT(GetDlgCtrlID(Native(form_.NextButton)), DC_HASDEFID));
  fake_.answers = {MessageAnswer::No, MessageAnswer::No};
  SendMessageW(Wizard(), WM_COMMAND, IDCANCEL, 0);  // what the dialog manager makes of Esc
  SendMessageW(Wizard(), WM_CLOSE, 0, 0);
  ASSERT_EQ(fake_.messages.size(), 2u);
  EXPECT_EQ(fake_.messages[0].kind, MessageKind::Warning);
  EXPECT_EQ(fake_.messages[1].text, fake_.messages[0].text);
  EXPECT_FALSE(form_.Closed());

  // The About entry and its separator come right before Close (the system may add entries of
  // its own after it).
  HMENU menu = GetSystemMenu(Wizard(), FALSE);
  int close = 0;
  while (close < GetMenuItemCount(menu) && GetMenuItemID(menu, close) != kCloseSystemCommand)
    ++close;
  ASSERT_GE(close, 2);
  EXPECT_EQ(GetMenuItemID(menu, close - 2), kAboutCommand);
  EXPECT_EQ(GetMenuItemID(menu, close - 1), kAboutSeparatorCommand);
  EXPECT_TRUE(GetMenuState(menu, close - 1, MF_BYPOSITION) & MF_SEPARATOR);
  for (uint32_t removed : kRemovedSystemCommands)
    EXPECT_EQ(GetMenuState(menu, removed, MF_BYCOMMAND), static_cast<UINT>(-1)) << removed;
  SendMessageW(Wizard(), WM_SYSCOMMAND, kAboutCommand, 0);
  ASSERT_EQ(fake_.messages.size(), 3u);
  EXPECT_EQ(fake_.messages[2].kind, MessageKind::Information);
}

TEST_F(NativeWizard, ShowsAFailureOfAHandlerInAnErrorBoxAndGoesOn) {
  ThrowingAbout throwing;  // installs itself as the application the model asks
  HWND banner = Native(form_.BannerPanel);
  EXPECT_NO_THROW(SendMessageW(Wizard(), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(banner), STN_CLICKED),
                               reinterpret_cast<LPARAM>(banner)));
  EXPECT_NO_THROW(app_->ProcessMessages());
  ASSERT_EQ(throwing.messages.size(), 1u);
  EXPECT_EQ(throwing.messages[0].kind, MessageKind::Error);
  EXPECT_EQ(throwing.messages[0].text, "about failed");
  EXPECT_FALSE(form_.Closed());
}

}  // namespace
