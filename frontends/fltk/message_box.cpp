/*
 * Shows a modal message box and returns the user's answer. The text is measured first, and the
 * window, icon, label and buttons are laid out from its size. A Dialog on the stack links the
 * parts: the buttons and the window's callback write the answer into it, and an event loop inside
 * ShowMessageBox waits for it. The caller is held up meanwhile, but Fl::wait goes on dispatching
 * events for the program's other windows.
 */
#include "frontends/fltk/message_box.h"

#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Double_Window.H>
#include <FL/fl_draw.H>

#include <algorithm>
#include <string>

#include "frontends/fltk/display_text.h"
#include "frontends/fltk/toolkit_style.h"

namespace {

constexpr int kMargin = 12;
constexpr int kIconSize = 32;
constexpr int kMaxTextWidth = 420;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 23;
constexpr int kButtonGap = 6;
// Room beyond the measured width, so the box does not wrap a line that measuring kept whole.
constexpr int kTextSlack = 6;

// The icon of a kind, drawn as Windows draws its standard ones: a yellow triangle with "!", a
// red disc with a white cross, a blue "i" or "?" in a white speech disc.
class MessageIcon : public Fl_Widget {
 public:
  MessageIcon(int x, int y, MessageKind kind) : Fl_Widget(x, y, kIconSize, kIconSize), kind_(kind) {}

  void draw() override {
    const int X = x(), Y = y();
    fl_font(FL_HELVETICA_BOLD, 22);
    if (kind_ == MessageKind::Warning) {
      fl_color(FL_BLACK);
      // Each shape is painted twice, first in the outline colour and then slightly smaller in the
      // fill colour.
      fl_polygon(X + 16, Y + 1, X + 31, Y + 30, X + 1, Y + 30);
      fl_color(fl_rgb_color(255, 220, 0));
      fl_polygon(X + 16, Y + 4, X + 29, Y + 29, X + 3, Y + 29);
      fl_color(FL_BLACK);
      fl_draw("!", X, Y + 8, kIconSize, 22, FL_ALIGN_CENTER, nullptr, 0);
      return;
    }
    const bool error = kind_ == MessageKind::Error;
    fl_color(error ? fl_rgb_color(128, 0, 0) : FL_BLACK);
    fl_pie(X, Y, kIconSize, kIconSize, 0, 360);
    fl_color(error ? fl_rgb_color(220, 0, 0) : FL_WHITE);
    fl_pie(X + 1, Y + 1, kIconSize - 2, kIconSize - 2, 0, 360);
    fl_color(error ? FL_WHITE : fl_rgb_color(0, 0, 200));
    // Any kind not named here or above gets the question mark.
    const char* mark = error ? "X" : kind_ == MessageKind::Information ? "i" : "?";
    fl_draw(mark, X, Y, kIconSize, kIconSize, FL_ALIGN_CENTER, nullptr, 0);
  }

 private:
  MessageKind kind_;
};

// Where the answer is left for the waiting loop. The answer starts as the default for the buttons,
// and escapeAnswer replaces it when the window is closed or Escape is pressed.
struct Dialog {
  MessageAnswer answer;
  MessageAnswer escapeAnswer;
  bool answered = false;
};

class AnswerButton : public Fl_Button {
 public:
  AnswerButton(int x, int y, const char* caption, Dialog& dialog, MessageAnswer answer)
      : Fl_Button(x, y, kButtonWidth, kButtonHeight, caption), dialog_(dialog), answer_(answer) {
    labeltype(kPlainLabel);
    callback([](Fl_Widget* widget, void*) { static_cast<AnswerButton*>(widget)->Answer(); });
  }
  int handle(int event) override {
    // Enter answers the button that has the focus, as in a Windows message box.
    if (event == FL_KEYBOARD && Fl::focus() == this &&
        (Fl::event_key() == FL_Enter || Fl::event_key() == FL_KP_Enter)) {
      Answer();
      return 1;
    }
    return Fl_Button::handle(event);
  }
  // Only records the answer. The window is hidden and destroyed after the loop ends, so no button
  // is deleted while its own event is being handled.
  void Answer() {
    dialog_.answer = answer_;
    dialog_.answered = true;
  }

 private:
  Dialog& dialog_;
  MessageAnswer answer_;
};

}  // namespace

MessageAnswer ShowMessageBox(const MessageRequest& request) {
  const std::string text = DisplayText(request.text);
  const std::string title = DisplayText(request.title);
  // fl_measure uses the current font, so the font has to be set first.
  fl_font(FL_HELVETICA, kDialogFontSize);
  int textWidth = kMaxTextWidth, textHeight = 0;
  fl_measure(text.c_str(), textWidth, textHeight, 0);
  // The width passed in is the wrapping limit and comes back as the widest line. A single word
  // longer than the limit can exceed it, and the box is then held to 420.
  if (textWidth > kMaxTextWidth) {
    textWidth = kMaxTextWidth;
    fl_measure(text.c_str(), textWidth, textHeight, 0);
  }
  textWidth += kTextSlack;
  textHeight = std::max(textHeight, kIconSize);
  const bool question = request.buttons == MessageButtons::YesNo;
  const int buttonCount = question ? 2 : 1;
  const int buttonsWidth = buttonCount * kButtonWidth + (buttonCount - 1) * kButtonGap;
  // The wider of the text row and the button row wins. For Yes and No with text of 106 including
  // slack, the text row needs 174 and the buttons 156 + 24 = 180, so the width is 180.
  const int width =
      std::max(kMargin + kIconSize + kMargin + textWidth + kMargin, buttonsWidth + 2 * kMargin);
  const int height = kMargin + textHeight + kMargin + kButtonHeight + kMargin;

  Dialog dialog{DefaultAnswer(request.buttons), question ? MessageAnswer::No : MessageAnswer::Ok};
  // Otherwise the window would be created as a child of whatever group is current.
  Fl_Group::current(nullptr);
  Fl_Double_Window window(width, height);
  window.copy_label(title.c_str());
  // The window is current until end(), so it adopts the widgets made here and deletes them when it
  // goes out of scope.
  new MessageIcon(kMargin, kMargin, request.kind);
  Fl_Box* message =
      new Fl_Box(kMargin + kIconSize + kMargin, kMargin, textWidth, textHeight);
  message->labeltype(kPlainLabel);
  // Text taller than the icon starts at the top; shorter text is centred beside it.
  message->align(FL_ALIGN_LEFT | FL_ALIGN_INSIDE | FL_ALIGN_WRAP |
                 (textHeight > kIconSize ? FL_ALIGN_TOP : 0));
  message->copy_label(text.c_str());
  int left = (width - buttonsWidth) / 2;
  const int top = height - kMargin - kButtonHeight;
  AnswerButton* first = nullptr;
  if (question) {
    first = new AnswerButton(left, top, "&Yes", dialog, MessageAnswer::Yes);
    new AnswerButton(left + kButtonWidth + kButtonGap, top, "&No", dialog, MessageAnswer::No);
  } else {
    first = new AnswerButton(left, top, "OK", dialog, MessageAnswer::Ok);
  }
  window.end();
  // FLTK runs this for the close button and for Escape. It replaces the default callback, which
  // would just hide the window, and dialog outlives the window because it is declared earlier.
  window.callback([](Fl_Widget*, void* state) {
    Dialog& answered = *static_cast<Dialog*>(state);
    answered.answer = answered.escapeAnswer;
    answered.answered = true;
  }, &dialog);
  window.set_modal();
  window.position((Fl::w() - width) / 2, (Fl::h() - height) / 2);
  window.show();
  // The first button takes the focus, so a plain Enter means Yes or OK.
  first->take_focus();
  while (!dialog.answered && window.shown()) Fl::wait();
  window.hide();
  // Still the default answer if the window was hidden without a button or the callback answering.
  return dialog.answer;
}
