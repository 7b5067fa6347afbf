#include "script/command_fields.h"

#include <algorithm>
#include <utility>

TCommandFields SplitLine(const TVariableTable& variables, std::string line,
                         std::vector<VariableRead>* reads) {
  // Expanded and cut in the line's own bytes: a long line handed over is not copied.
  TCommandFields result;
  const size_t equals = line.find('=');
  if (equals != std::string::npos) {
    result.ResultVariable = line.substr(0, equals);
    line.erase(0, equals + 1);
  }
  variables.Expand(line, reads);
  size_t start = 0;
  while (result.FieldCount < TCommandFields::kMaxFields) {
    const size_t comma = line.find(',', start);
    if (comma == std::string::npos) {
      // The last field takes the line's own text.
      line.erase(0, start);
      result.Fields[result.FieldCount++] = std::move(line);
      break;
    }
    result.Fields[result.FieldCount++].assign(line, start, comma - start);
    start = comma + 1;
  }
  return result;
}

std::string SplitField(const TVariableTable& variables, std::string_view line, size_t index) {
  if (index >= TCommandFields::kMaxFields) return std::string();
  // Without a "=" the fields start at the line's start, and the expansion changes nothing before
  // the first "$": a field that ends before it is the line's own text.
  if (line.find('=') == std::string_view::npos) {
    size_t start = 0;
    for (size_t i = 0; i < index && start != std::string_view::npos; ++i) {
      const size_t comma = line.find(',', start);
      start = comma == std::string_view::npos ? comma : comma + 1;
    }
    const size_t dollar = line.find('$');
    if (start == std::string_view::npos && dollar == std::string_view::npos) return std::string();
    if (start != std::string_view::npos) {
      const size_t end = std::min(line.find(',', start), line.size());
      if (dollar == std::string_view::npos || dollar >= end)
        return std::string(line.substr(start, end - start));
    }
  }
  TCommandFields fields = SplitLine(variables, std::string(line));
  return std::move(fields.Fields[index]);
}
