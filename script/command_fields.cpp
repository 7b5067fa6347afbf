#include "script/command_fields.h"

TCommandFields SplitLine(const TVariableTable& variables, const std::string& line,
                         std::vector<VariableRead>* reads) {
  TCommandFields result;
  const size_t equals = line.find('=');
  if (equals != std::string::npos) result.ResultVariable = line.substr(0, equals);
  std::string rest = equals == std::string::npos ? line : line.substr(equals + 1);
  variables.Expand(rest, reads);
  size_t start = 0;
  while (result.FieldCount < TCommandFields::kMaxFields) {
    size_t comma = rest.find(',', start);
    if (comma == std::string::npos) comma = rest.size();
    result.Fields[result.FieldCount++] = rest.substr(start, comma - start);
    if (comma == rest.size()) break;
    start = comma + 1;
  }
  return result;
}
