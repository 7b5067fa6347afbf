/*
 * Keeps the script engine's state in one object, built at first use, which the routines here
 * share: a variable set by one is seen by the others.
 */
#include "script/script_module.h"

ScriptModule& Script() {
  static ScriptModule module;
  return module;
}

// Assigns over the object, so references from Script() stay valid.
void ResetScriptModule() { Script() = ScriptModule(); }

void SetVariable(const std::string& name, const std::string& value) {
  Script().VariableTable.Set(name, value);
}

std::string GetVariable(const std::string& name) { return Script().VariableTable.Get(name); }

void ExpandVariables(std::string& text) { Script().VariableTable.Expand(text); }

ScriptLine SplitScriptLine(std::string line) {
  ScriptModule& module = Script();
  return ParseLine(module.VariableTable, std::move(line), &module.CommandFields);
}
