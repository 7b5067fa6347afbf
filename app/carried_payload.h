#pragma once
// What the running executable carries behind its program: nothing (a folder setup), or the payload
// of a packed setup, checked whole before anything of the run happens.
#include <memory>
#include <string>

#include "payload/payload_reader.h"

enum class CarriedPayload {
  None,     // a folder setup
  Sound,    // its index and every byte of its data check out
  Damaged,  // truncated, altered or crafted: the run must not start
};

// Opens the payload behind the executable at `program` and checks all of it; with Sound, `reader`
// holds it. A program that cannot be read carries nothing.
CarriedPayload OpenCarriedPayload(const std::string& program,
                                  std::unique_ptr<payload::Reader>& reader);

// What a damaged packed setup says before it ends.
extern const char kDamagedSetupText[];
