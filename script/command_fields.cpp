#include "script/command_fields.h"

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
