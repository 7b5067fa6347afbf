// A build without a window front end: every run is headless.
#include "app/window_front_end.h"

const WindowRunner kWindowRunner = nullptr;
