#include "script/script_module.h"

ScriptModule& Script() {
  static ScriptModule module;
  return module;
}

void ResetScriptModule() { Script() = ScriptModule(); }

void SetVariable(const std::string& name, const std::string& value) {
  Script().VariableTable.Set(name, value);
}

std::string GetVariable(const std::string& name) { return Script().VariableTable.Get(name); }

void ExpandVariables(std::string& text) { Script().VariableTable.Expand(text); }

std::string SplitScriptLine(const std::string& line) {
  ScriptModule& module = Script();
  module.CommandFields = SplitLine(module.VariableTable, line);
  return module.CommandFields.ResultVariable;
}

ScriptLine ParseScriptLine(std::string line) {
  ScriptModule& module = Script();
  ScriptLine parsed = ParseLine(module.VariableTable, std::move(line));
  module.CommandFields = parsed.Split;
  return parsed;
}
