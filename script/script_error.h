#pragma once
// The failures that end a whole run. Nothing inside the run catches them; the process entry shows
// the message in an error box and ends with exit code 1.
#include <cstdint>
#include <stdexcept>
#include <string>

class FatalScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The number a script field or stored text holds; a text that is no number ends the run.
int32_t RequireInt(const std::string& text);
