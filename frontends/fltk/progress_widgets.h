#pragma once
// The controls of the progress page that move while the run works: the progress bar and the
// animation. Both paint only when what they show really changes on screen.
#include <FL/Fl_Widget.H>

#include "frontends/fltk/control_widget.h"
#include "wizard/list_controls.h"

// A sunken bar filled with navy blocks. The model's position may change once per copied block;
// the bar repaints only when the filled width changes by a pixel, and it waits for the next event
// check to be drawn.
class ProgressBarWidget : public Fl_Widget, public ControlWidget {
 public:
  ProgressBarWidget(TProgressBar& bar, Fl_Group* parent);
  Fl_Widget& Widget() override { return *this; }
  void Refresh() override;
  bool DrawsAtOnce() const override { return false; }

 protected:
  void draw() override;

 private:
  int FilledWidth() const;
  TProgressBar& bar_;
  int drawnWidth_ = -1;
};

// A small picture that moves while the animation plays: a sheet flying from one folder to
// another (copying) or into a waste bin (deleting). A timer drives it only while the model says
// the animation is active.
class AnimationWidget : public Fl_Widget, public ControlWidget {
 public:
  AnimationWidget(TAnimate& animation, Fl_Group* parent);
  ~AnimationWidget() override;
  Fl_Widget& Widget() override { return *this; }
  void Refresh() override;

 protected:
  void draw() override;

 private:
  static void Tick(void* self);
  TAnimate& animation_;
  bool ticking_ = false;
  int frame_ = 0;
};
