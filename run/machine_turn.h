#pragma once
// The run's turn on the machine: one installation or uninstall at a time per machine, so that two
// runs never interleave their changes (both writing one INI file, both counting one shared file).
// Taken before the run reads or changes anything; given back when the run ends, however it ends.
#include "wizard/prepare_form.h"

class MachineTurn {
 public:
  // Waits while another run holds the machine, saying so on the splash and on standard error.
  explicit MachineTurn(TPrepareForm& splash);
  ~MachineTurn();
  MachineTurn(const MachineTurn&) = delete;
  MachineTurn& operator=(const MachineTurn&) = delete;
};
