/*
 * Paints the two moving controls from their models. The bar's Refresh compares the filled width
 * with the one draw last painted and asks for a repaint only when they differ. The animation's
 * Refresh starts a timer while the model is active; Tick advances a frame counter, asks for a
 * redraw and re-arms itself until the model stops. draw works out the sheet's place from that
 * counter alone.
 */
#include "frontends/fltk/progress_widgets.h"

#include <FL/Fl.H>
#include <FL/fl_draw.H>

#include "frontends/fltk/toolkit_style.h"

namespace {

constexpr int kBorder = 2;
constexpr int kBlockGap = 2;
constexpr double kFrameSeconds = 0.08;
constexpr int kFramesPerFlight = 16;

void DrawFolder(int x, int y, bool open) {
  fl_color(FL_BLACK);
  fl_rectf(x, y + 4, 12, 3);
  fl_rectf(x, y + 6, 30, 22);
  fl_color(fl_rgb_color(192, 192, 0));
  fl_rectf(x + 1, y + 5, 10, 2);
  fl_color(fl_rgb_color(255, 255, 128));
  fl_rectf(x + 1, y + 7, 28, 20);
  if (open) {
    fl_color(fl_rgb_color(224, 224, 96));
    fl_rectf(x + 1, y + 14, 28, 13);
  }
}

void DrawWasteBin(int x, int y) {
  fl_color(FL_BLACK);
  fl_rectf(x + 2, y + 2, 26, 4);
  fl_rectf(x + 4, y + 6, 22, 22);
  fl_color(fl_rgb_color(192, 192, 192));
  fl_rectf(x + 3, y + 3, 24, 2);
  fl_rectf(x + 5, y + 7, 20, 20);
  fl_color(ShadowColour());
  for (int stripe = x + 9; stripe < x + 24; stripe += 5) fl_yxline(stripe, y + 9, y + 24);
}

void DrawSheet(int x, int y) {
  fl_color(FL_BLACK);
  fl_rect(x, y, 12, 15);
  fl_color(FL_WHITE);
  fl_rectf(x + 1, y + 1, 10, 13);
  fl_color(ShadowColour());
  for (int line = y + 4; line < y + 13; line += 3) fl_xyline(x + 3, line, x + 8);
}

}  // namespace

ProgressBarWidget::ProgressBarWidget(TProgressBar& bar, Fl_Group* parent)
    : Fl_Widget(0, 0, bar.Place().Width, bar.Place().Height),
      ControlWidget(bar, parent),
      bar_(bar) {
  box(FL_THIN_DOWN_BOX);
}

// Scales the position to pixels inside the border: with 200 pixels inside, a range of 0 to 1000
// and position 250 it gives 50. The product is taken in 64 bits because position times width can
// exceed an int before the division. An empty range gives 0.
int ProgressBarWidget::FilledWidth() const {
  const int inner = w() - 2 * kBorder;
  const int range = bar_.Max() - bar_.Min();
  if (range <= 0 || inner <= 0) return 0;
  return static_cast<int>(static_cast<int64_t>(bar_.Position() - bar_.Min()) * inner / range);
}

void ProgressBarWidget::Refresh() {
  ControlWidget::Refresh();
  if (FilledWidth() != drawnWidth_) redraw();
}

void ProgressBarWidget::draw() {
  draw_box();
  drawnWidth_ = FilledWidth();
  const int blockHeight = h() - 2 * kBorder;
  const int blockWidth = std::max(2, blockHeight * 2 / 3);
  fl_color(SelectionColour());
  // At height 20 a block is 16 high and 10 wide, so 50 filled pixels give blocks at 0, 12, 24 and
  // 36 and a last one at 48, cut to 2 pixels.
  for (int left = 0; left < drawnWidth_; left += blockWidth + kBlockGap)
    fl_rectf(x() + kBorder + left, y() + kBorder, std::min(blockWidth, drawnWidth_ - left),
             blockHeight);
}

AnimationWidget::AnimationWidget(TAnimate& animation, Fl_Group* parent)
    : Fl_Widget(0, 0, animation.Place().Width, animation.Place().Height),
      ControlWidget(animation, parent),
      animation_(animation) {
  box(FL_FLAT_BOX);
}

// A pending timer holds a raw pointer to this widget, so it must go first.
AnimationWidget::~AnimationWidget() { Fl::remove_timeout(Tick, this); }

void AnimationWidget::Refresh() {
  ControlWidget::Refresh();
  // ticking_ keeps a single timer chain: another Refresh during play would otherwise add a second
  // one and speed up the flight.
  if (animation_.Active() && !ticking_) {
    ticking_ = true;
    Fl::add_timeout(kFrameSeconds, Tick, this);
  }
  redraw();
}

void AnimationWidget::Tick(void* self) {
  AnimationWidget& widget = *static_cast<AnimationWidget*>(self);
  widget.ticking_ = widget.animation_.Active();
  if (!widget.ticking_) return;
  widget.frame_ = (widget.frame_ + 1) % kFramesPerFlight;
  if (widget.visible_r()) widget.redraw();
  Fl::repeat_timeout(kFrameSeconds, Tick, self);
}

void AnimationWidget::draw() {
  draw_box();
  // (X's headers make "None" a macro, so the clips are named by what they are.)
  const AnimationClip clip = animation_.Clip();
  if (clip != AnimationClip::Copying && clip != AnimationClip::Deleting) return;
  const int top = y() + (h() - 32) / 2;
  const int from = x() + 40, to = x() + w() - 70;
  DrawFolder(from, top, true);
  if (clip == AnimationClip::Deleting)
    DrawWasteBin(to, top);
  else
    DrawFolder(to, top, true);
  if (!animation_.Active()) return;
  // The sheet leaves the first folder, rises in an arc and drops into the second.
  const int travel = to - from;
  // Frames run from 0 to 15, so dividing by 15 puts the last one exactly on the target. With 150
  // pixels of travel, frame 5 is 50 along and lifted by 21.
  const int step = frame_ * travel / (kFramesPerFlight - 1);
  const double t = static_cast<double>(frame_) / (kFramesPerFlight - 1);
  const int lift = static_cast<int>(4.0 * t * (1.0 - t) * 24.0);
  fl_push_clip(x(), y(), w(), h());
  DrawSheet(from + 9 + step, top + 8 - lift);
  fl_pop_clip();
}
