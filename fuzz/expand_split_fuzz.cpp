// Splits and expands arbitrary lines against a table that holds self-referring and comma-laden
// values, the inputs most likely to loop or to corrupt fields. An endless expansion must end in the
// run's fatal error, and nothing else.
#include <cstddef>
#include <cstdint>
#include <string>

#include "script/command_fields.h"
#include "script/script_error.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const TVariableTable table = [] {
    TVariableTable t;
    t.Set("$a$", "x$b$y");
    t.Set("$b$", "B,C");
    t.Set("$self$", "$self$");
    t.Set("$grow$", "ab$grow$");
    t.Set("$$", "=");
    return t;
  }();
  std::string line(reinterpret_cast<const char*>(data), size);
  TCommandFields split;
  try {
    split = SplitLine(table, line);
  } catch (const FatalScriptError&) {
    return 0;
  }
  if (split.FieldCount < 1 || split.FieldCount > TCommandFields::kMaxFields) __builtin_trap();
  return 0;
}
