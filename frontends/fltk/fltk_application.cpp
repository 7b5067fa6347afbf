#include "frontends/fltk/fltk_application.h"

#include <FL/Fl.H>
#include <FL/Fl_Menu_Button.H>

#include <chrono>
#include <exception>

#include "frontends/fltk/button_widgets.h"
#include "frontends/fltk/folder_dialog.h"
#include "frontends/fltk/message_box.h"
#include "frontends/fltk/toolkit_style.h"
#include "system/platform/processes.h"
#include "wizard/keyboard_focus.h"
#include "wizard/system_menu.h"

namespace {

// How often a long piece of work lets the toolkit look at its events (a look costs some 20 us):
// often enough that a click is handled within a couple of milliseconds, so a Cancel still stops
// the run after the line in progress, and seldom enough that a copy, which pumps once per 4 KiB
// block, is not slowed down.
constexpr int64_t kCheckIntervalMicroseconds = 2000;
// Reading the clock costs about as much as the rest of a pump. Pumps that come in a fast stream
// (two clock readings less than kStreamGap apart) read it only every kStreamStride pumps; any
// slower pump reads it every time.
constexpr int64_t kStreamGapMicroseconds = 100;
constexpr int kStreamStride = 16;
constexpr int kAboutMenuSize = 16;

int64_t NowMicroseconds() {
  return std::chrono::duration_cast<std::chrono::microseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

std::vector<TControl*> SplashControls(TPrepareForm& splash) {
  return {&splash.Icon, &splash.PreparingLabel, &splash.WaitLabel};
}

// Gives the focus back, when a box the program opened closes, to the control that had it before,
// as a dialog does. The box takes the focus while it shows, and its window takes the focus along
// when it goes.
class FocusKept {
 public:
  FocusKept() : widget_(Fl::focus()) {}
  ~FocusKept() {
    if (widget_ && Fl::focus() != widget_ && widget_->visible_r() && widget_->active_r())
      widget_->take_focus();
  }
  FocusKept(const FocusKept&) = delete;
  FocusKept& operator=(const FocusKept&) = delete;

 private:
  Fl_Widget* widget_;
};

}  // namespace

FltkApplication::FltkApplication(TMainForm& form, TPrepareForm& splash)
    : form_(form),
      splashView_(splash.Window, SplashControls(splash), true),
      main_(form.Window, form.Controls()) {
  Wire();
  AddAboutMenu();
}

FltkApplication::~FltkApplication() = default;

void FltkApplication::Forward(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::exception& failure) {
    ShowMessage(StandardMessage(MessageKind::Error, failure.what(), MessageButtons::Ok));
  }
  Repaint();
}

void FltkApplication::Wire() {
  const FormWiring wiring = WireMainForm(form_);
  const Forwarder forward = [this](const std::function<void()>& call) { Forward(call); };
  for (const ControlWiring& entry : wiring.Controls)
    main_.Of(*entry.Control).Actions = Forwarded(entry.Actions, forward);

  WindowWidget& window = main_.Window();
  window.DefaultButton = &main_.Of(*wiring.DefaultButton);
  window.CancelButton = &main_.Of(*wiring.CancelButton);
  window.BackButton = &main_.Of(form_.BackButton);
  static_cast<ButtonWidget&>(*window.DefaultButton).IsDefault = true;

  // The look the layout gives some controls: the teal banner in its lowered panel, the bold
  // title line, and the brand name on its own background, so the line above the buttons stops
  // at it.
  TMainForm& form = form_;
  Fl_Widget& banner = main_.Of(form.BannerPanel).Widget();
  banner.box(FL_THIN_DOWN_BOX);
  banner.color(fl_rgb_color(kTealRgb >> 16, (kTealRgb >> 8) & 0xFF, kTealRgb & 0xFF));
  Fl_Widget& title = main_.Of(form.TitleLabel).Widget();
  title.labelfont(FL_HELVETICA_BOLD);
  title.labelsize(kTitleFontSize);
  main_.Of(form.TitleLabel).Refresh();
  main_.Of(form.BrandLabel).Widget().box(FL_FLAT_BOX);
}

// An X window has no system menu to carry the About entry, so a small menu button in the
// banner's lower right corner offers it.
void FltkApplication::AddAboutMenu() {
  Fl_Group& banner = static_cast<Fl_Group&>(main_.Of(form_.BannerPanel).Widget());
  Fl_Group::current(nullptr);
  Fl_Menu_Button* menu = new Fl_Menu_Button(banner.x() + banner.w() - kAboutMenuSize - 3,
                                             banner.y() + banner.h() - kAboutMenuSize - 3,
                                             kAboutMenuSize, kAboutMenuSize);
  menu->box(FL_THIN_UP_BOX);
  menu->clear_visible_focus();  // a mouse's way in, as the banner is
  menu->add(kAboutMenuText, 0, [](Fl_Widget*, void* self) {
    FltkApplication& app = *static_cast<FltkApplication*>(self);
    Run(app.main_.Of(app.form_.BannerPanel).Actions.Clicked);
  }, this);
  banner.add(menu);  // the window owns it from here
}

void FltkApplication::Repaint() {
  const bool splashNow = splashView_.RefreshChanged();
  const bool mainNow = main_.RefreshChanged();
  FocusEnteredPage();
  // Flushing talks to the X server, so it happens only for damage that must be drawn now; a
  // progress step is drawn by the next event check, which flushes everything.
  if ((splashNow || mainNow) && Fl::damage()) Fl::flush();
}

void FltkApplication::FocusEnteredPage() {
  WindowWidget& window = main_.Window();
  if (!window.shown() || !window.visible()) {
    focusedPage_ = -1;
    return;
  }
  const int page = form_.WizardPages.PageIndex();
  if (page == focusedPage_) return;
  focusedPage_ = page;
  if (TControl* control = PageEntryFocus(form_)) main_.Of(*control).Focus();
}

void FltkApplication::ProcessMessages() {
  if (++pumpsSinceClock_ >= pumpsPerClockReading_) {
    pumpsSinceClock_ = 0;
    const int64_t now = NowMicroseconds();
    pumpsPerClockReading_ = now - lastClockReading_ < kStreamGapMicroseconds ? kStreamStride : 1;
    lastClockReading_ = now;
    if (now - lastCheck_ >= kCheckIntervalMicroseconds) {
      lastCheck_ = now;
      Fl::check();
    }
  }
  Repaint();
}

void FltkApplication::HandleMessage() {
  Repaint();
  Fl::wait();  // flushes all damage before it waits
  Repaint();
}

void FltkApplication::RunMessageLoop() {
  Repaint();
  while (!form_.Closed() && Fl::first_window()) HandleMessage();
}

MessageAnswer FltkApplication::ShowMessage(const MessageRequest& request) {
  Repaint();
  FocusKept focus;
  return ShowMessageBox(request);
}

void FltkApplication::OpenDocument(const std::string& file, const std::string& folder) {
  platform::ShellOpen(file, "", folder);
}

std::optional<std::string> FltkApplication::BrowseForFolder(const std::string& title,
                                                            const std::string& startFolder) {
  Repaint();
  FocusKept focus;
  return BrowseFolderDialog(title, startFolder);
}

void FltkApplication::CloseMainForm() {
  form_.Close();
  Repaint();
}
