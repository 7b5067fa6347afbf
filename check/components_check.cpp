#include "check/components_check.h"

#include "base/text.h"
#include "script/section_reader.h"

namespace {

constexpr size_t kComponentFields = 7;
constexpr int32_t kLastIcon = 64;  // the component icon strip holds 65 icons

bool IsFlag(const std::string& field) {
  return field == "0" || field == "1" || ScriptUnderCheck::HasVariable(field);
}

void CheckSectionName(const ScriptUnderCheck& script, const ComponentLine& component, int field,
                      Diagnostics& out) {
  const std::string& name = component.Fields.Field(field);
  if (name.empty() || ScriptUnderCheck::HasVariable(name)) return;
  const char* what = field == 5 ? "install" : "uninstall";
  const int line = component.Line.Number;
  if (name.find(' ') != std::string::npos) {
    out.Error(line, std::string("the ") + what + " section '" + name +
                        "' is never found: a section name with a space matches no header");
    return;
  }
  if (script.File().Find(name)) return;
  if (field == 5)
    out.Warning(line, "the install section [" + name +
                          "] does not exist: the component installs "
                          "nothing");
  else if (script.Ini().ReadString("uninstaller", "") == "1")
    out.Warning(line, "the uninstall section [" + name +
                          "] does not exist: an uninstall "
                          "removes nothing of the component");
}

void CheckComponent(const ScriptUnderCheck& script, const ComponentLine& component,
                    Diagnostics& out) {
  const ScriptLine& fields = component.Fields;
  const int line = component.Line.Number;
  if (!fields.ResultVariable.empty())
    out.Warning(line, "the '=' cuts off '" + ScriptUnderCheck::Shown(fields.ResultVariable) +
                          "': a component line is split like a command line");
  if (fields.Fields.size() < kComponentFields) {
    out.Error(line,
              "a component line has 7 fields (mandatory, ticked, 0, icon, caption, install "
              "section, uninstall section); this one has " +
                  std::to_string(fields.Fields.size()));
  } else if (fields.Fields.size() > kComponentFields) {
    out.Warning(line, "this component line has " + std::to_string(fields.Fields.size()) +
                          " fields, not 7: those after the 7th are ignored (a comma in the "
                          "caption?)");
  }
  if (!IsFlag(fields.Field(0)))
    out.Warning(line, "mandatory '" + fields.Field(0) + "' counts as no: only 1 is yes");
  if (!IsFlag(fields.Field(1)))
    out.Warning(line, "ticked '" + fields.Field(1) + "' counts as no: only 1 is yes");
  const std::string& icon = fields.Field(3);
  int32_t index = 0;
  if (!ScriptUnderCheck::HasVariable(icon)) {
    if (!TextToInt(icon, index))
      out.Error(line, "the icon index (field 3) '" + icon +
                          "' is no number: the run ends at once with a conversion error");
    else if (index < 0 || index > kLastIcon)
      out.Warning(line, "there is no icon " + icon + ": the icons are numbered 0 to 64");
  }
  CheckSectionName(script, component, 5, out);
  CheckSectionName(script, component, 6, out);
}

}  // namespace

void CheckComponents(const ScriptUnderCheck& script, Diagnostics& out) {
  const ScriptSection* install = script.File().Find("install");
  if (!install || install->Lines.empty()) {
    out.Warning(install ? install->HeaderLine : 1,
                "[install] lists no component: the script installs nothing");
    return;
  }
  for (const ComponentLine& component : script.Components())
    if (HeaderForm(component.Line.Text).empty()) CheckComponent(script, component, out);
}
