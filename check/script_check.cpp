/*
 * Reads the file, wraps it in one ScriptUnderCheck and hands that to each check, all adding to the
 * same Diagnostics. CheckFileRules runs first and decides whether the rest run.
 */
#include "check/script_check.h"

#include "check/command_check.h"
#include "check/components_check.h"
#include "check/file_rules_check.h"
#include "check/general_check.h"
#include "check/layout_check.h"
#include "check/payload.h"
#include "check/symmetry_check.h"
#include "check/variables_check.h"
#include "system/platform/files.h"

std::vector<Diagnostic> CheckScript(const std::string& path, const CheckOptions& options,
                                    bool& readable) {
  std::string text;
  readable = platform::ReadFileContents(path, text);
  // An empty result also means no findings, so callers must look at readable.
  if (!readable) return {};
  const ScriptUnderCheck script(path, std::move(text), options);
  Diagnostics found;
  if (CheckFileRules(script.File(), found)) {
    CheckGeneral(script, found);
    CheckComponents(script, found);
    CheckLayout(script, found);
    CheckCommands(script, found);
    CheckVariables(script, found);
    CheckPayload(script, found);
    CheckSymmetry(script, found);
  }
  // Findings arrive check by check, hence the sort.
  return found.Sorted();
}
