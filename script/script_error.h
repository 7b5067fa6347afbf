#pragma once
// The failures that end a whole run. Nothing inside the run catches them; the process entry shows
// the message in an error box and ends with exit code 1.
#include <cstdint>
#include <exception>
#include <string>

// Kept in a std::string of its own rather than through std::runtime_error, whose message lives in
// a string class of the old kind that would add a second complete string class to the executable.
class FatalScriptError : public std::exception {
 public:
  explicit FatalScriptError(std::string message) : message_(std::move(message)) {}
  const char* what() const noexcept override { return message_.c_str(); }

 private:
  std::string message_;
};

// The number a script field or stored text holds; a text that is no number ends the run.
int32_t RequireInt(const std::string& text);
