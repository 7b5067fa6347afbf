#pragma once
// Splitting a script line into its result-variable name and its fields.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "script/variables.h"

struct TCommandFields {
  static constexpr int kMaxFields = 15;
  std::string ResultVariable;  // text before the line's first "=", as written; empty without "="
  std::array<std::string, kMaxFields> Fields;  // expanded; unused ones are empty text
  int FieldCount = 0;
};

// Splits `line`: the text before its first "=" becomes the result variable (never expanded); the
// rest is expanded with `variables`, then cut at every comma. A line always gives at least one
// field. A line that would give more than 15 fields keeps its first 15 exactly as they are and
// drops the rest, so no kept field is ever changed by the ones that do not fit. With `reads`, the
// variables the expansion looked up are appended to it (see TVariableTable::Expand).
TCommandFields SplitLine(const TVariableTable& variables, std::string line,
                         std::vector<VariableRead>* reads = nullptr);

// Field `index` of SplitLine(variables, line), empty text for a field the line does not give. A
// field that neither a "=" nor a "$" before its end can move is cut straight out of the line:
// for a look at one field of many lines, as the components list takes of every line.
std::string SplitField(const TVariableTable& variables, std::string_view line, size_t index);
