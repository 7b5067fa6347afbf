/* Waits until a window's program has caught up with what was sent to it: every event that reached
 * it before has been handled, and what it drew in answer is on the screen. This is what the window
 * test waits for after a click or a key press whose effect it cannot name in advance.
 *
 * It asks the program, three times in a row, whether a drop would be taken at a point off the
 * window (the XdndPosition message of the drag-and-drop protocol). FLTK answers (XdndStatus) from
 * its event loop, after the events queued before the question, whether or not a modal box is up.
 * The drawing those events cause is sent when the loop next flushes, with or after the answer; the
 * next question is read only after that flush, so its answer reaches the X server behind the
 * drawing. The third round covers what the drawing itself caused, such as a newly shown window's
 * first exposure.
 *
 *   caught_up <window id> <seconds>    (the id decimal, as xdotool prints it)
 *
 * Exit code 0 once caught up, 1 when the program did not answer within the seconds, 2 for a call
 * it does not understand.
 */
#include <X11/Xlib.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/select.h>
#include <time.h>

enum { kRounds = 3 };

/* Waits for the XdndStatus sent to `source`; false when the deadline passes first. */
static int AwaitStatus(Display* display, Window source, Atom status, time_t deadline) {
  for (;;) {
    while (XPending(display)) {
      XEvent event;
      XNextEvent(display, &event);
      if (event.type == ClientMessage && event.xclient.window == source &&
          event.xclient.message_type == status)
        return 1;
    }
    const time_t now = time(NULL);
    if (now >= deadline) return 0;
    fd_set readable;
    FD_ZERO(&readable);
    FD_SET(ConnectionNumber(display), &readable);
    struct timeval wait = {deadline - now, 0};
    select(ConnectionNumber(display) + 1, &readable, NULL, NULL, &wait);
  }
}

int main(int argc, char** argv) {
  if (argc != 3) {
    fprintf(stderr, "usage: caught_up <window id> <seconds>\n");
    return 2;
  }
  Display* display = XOpenDisplay(NULL);
  if (!display) {
    fprintf(stderr, "caught_up: cannot open the display\n");
    return 1;
  }
  const Window target = (Window)strtoul(argv[1], NULL, 10);
  const time_t deadline = time(NULL) + atoi(argv[2]);
  const Window root = DefaultRootWindow(display);
  /* The answer's addressee: a window of ours that is never shown. */
  const Window source = XCreateSimpleWindow(display, root, 0, 0, 1, 1, 0, 0, 0);
  const Atom position = XInternAtom(display, "XdndPosition", False);
  const Atom status = XInternAtom(display, "XdndStatus", False);
  /* The screen's last pixel: no window of the test is ever there. */
  const long x = DisplayWidth(display, DefaultScreen(display)) - 1;
  const long y = DisplayHeight(display, DefaultScreen(display)) - 1;

  int answered = 1;
  for (int round = 0; round < kRounds && answered; ++round) {
    XEvent event = {0};
    event.xclient.type = ClientMessage;
    event.xclient.window = target;
    event.xclient.message_type = position;
    event.xclient.format = 32;
    event.xclient.data.l[0] = (long)source;
    event.xclient.data.l[2] = (x << 16) | y;
    event.xclient.data.l[3] = CurrentTime;
    event.xclient.data.l[4] = (long)XInternAtom(display, "XdndActionCopy", False);
    answered = XSendEvent(display, target, False, NoEventMask, &event) &&
               AwaitStatus(display, source, status, deadline);
  }
  XCloseDisplay(display);
  return answered ? 0 : 1;
}
