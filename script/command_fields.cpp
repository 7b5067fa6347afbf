#include "script/command_fields.h"

#include <utility>

TCommandFields SplitLine(const TVariableTable& variables, const std::string& line,
                         std::vector<VariableRead>* reads) {
  TCommandFields result;
  const size_t equals = line.find('=');
  if (equals != std::string::npos) result.ResultVariable = line.substr(0, equals);
  std::string rest = equals == std::string::npos ? line : line.substr(equals + 1);
  variables.Expand(rest, reads);
  size_t start = 0;
  while (result.FieldCount < TCommandFields::kMaxFields) {
    const size_t comma = rest.find(',', start);
    if (comma == std::string::npos) {
      // The last field takes the rest's own text: a long line is not copied once more.
      rest.erase(0, start);
      result.Fields[result.FieldCount++] = std::move(rest);
      break;
    }
    result.Fields[result.FieldCount++] = rest.substr(start, comma - start);
    start = comma + 1;
  }
  return result;
}
