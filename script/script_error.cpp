/*
 * Turns script text into a number, or throws to end the run.
 */
#include "script/script_error.h"

#include "base/text.h"

int32_t RequireInt(const std::string& text) {
  int32_t value = 0;
  if (!TextToInt(text, value)) throw FatalScriptError("'" + text + "' is not a valid integer value");
  return value;
}
