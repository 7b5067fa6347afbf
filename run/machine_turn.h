#pragma once
// The run's turn on the machine: one installation or uninstall at a time per machine, so that two
// runs never interleave their changes (both writing one INI file, both counting one shared file).
// Taken before the run reads or changes anything; given back when the run ends, however it ends.
#include <exception>

#include "wizard/prepare_form.h"

// How long a run waits for another to finish: without limit, as a person at a window can see
// why and cancel.
constexpr int kWaitWithoutLimit = -1;

// Another run held the machine for all of the time the run would wait: it ends before anything
// changes, for whoever started it to try again later. (Not a std::runtime_error, whose message
// would bring a second string class into the executable.)
class MachineBusy : public std::exception {
 public:
  const char* what() const noexcept override;
};

class MachineTurn {
 public:
  // Waits while another run holds the machine, saying so on the splash and on standard error; up
  // to `waitSeconds`, after which it throws MachineBusy, or without limit (kWaitWithoutLimit).
  MachineTurn(TPrepareForm& splash, int waitSeconds);
  ~MachineTurn();
  MachineTurn(const MachineTurn&) = delete;
  MachineTurn& operator=(const MachineTurn&) = delete;
};
