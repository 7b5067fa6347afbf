/*
 * Judges the component lines of [install] by their field count, flags, icon number and the
 * sections they name. CheckComponents deals with a missing or empty [install] itself and otherwise
 * passes each line to CheckComponent, which sends both section fields through CheckSectionName. A
 * flag, icon or section name holding a variable is left unjudged, since its value is known only in
 * the run.
 */
#include "check/components_check.h"

#include "base/text.h"
#include "script/component_line.h"
#include "script/section_reader.h"

namespace {

constexpr int32_t kLastIcon = 64;  // the component icon strip holds 65 icons

bool IsFlag(const std::string& field) {
  return field == "0" || field == "1" || ScriptUnderCheck::HasVariable(field);
}

// The field number says which of the two sections is meant and so picks the wording and the
// severity of a missing one. An empty name is accepted: the component then names no such section.
void CheckSectionName(const ScriptUnderCheck& script, const ComponentLine& component, size_t field,
                      Diagnostics& out) {
  const std::string& name = component.Fields.Field(field);
  if (name.empty() || ScriptUnderCheck::HasVariable(name)) return;
  const bool install = field == ComponentField::InstallSection;
  const char* what = install ? "install" : "uninstall";
  const int line = component.Line.Number;
  // Tested before the lookup, so that a name with a space gets this one finding with its cause and
  // not a plain "does not exist" as well.
  if (name.find(' ') != std::string::npos) {
    out.Error(line, std::string("the ") + what + " section '" + name +
                        "' is never found: a section name with a space matches no header");
    return;
  }
  if (script.File().Find(name)) return;
  // A missing install section always matters. A missing uninstall section is reported only when
  // [general] has uninstaller=1, as it would otherwise be a warning about an uninstall that is not
  // asked for.
  if (install)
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
  // Too few fields is an error, too many a warning, and the checks below go on either way, reading
  // fields by position. A caption with one comma in it makes 8 fields and moves both section names
  // one place to the right, so further findings may follow from it.
  if (fields.Fields.size() < ComponentField::Count) {
    out.Error(line,
              "a component line has 7 fields (mandatory, ticked, 0, icon, caption, install "
              "section, uninstall section); this one has " +
                  std::to_string(fields.Fields.size()));
  } else if (fields.Fields.size() > ComponentField::Count) {
    out.Warning(line, "this component line has " + std::to_string(fields.Fields.size()) +
                          " fields, not 7: those after the 7th are ignored (a comma in the "
                          "caption?)");
  }
  const std::string& mandatory = fields.Field(ComponentField::Mandatory);
  if (!IsFlag(mandatory))
    out.Warning(line, "mandatory '" + mandatory + "' counts as no: only 1 is yes");
  const std::string& ticked = fields.Field(ComponentField::TickedByDefault);
  if (!IsFlag(ticked)) out.Warning(line, "ticked '" + ticked + "' counts as no: only 1 is yes");
  const std::string& icon = fields.Field(ComponentField::IconIndex);
  int32_t index = 0;
  if (!ScriptUnderCheck::HasVariable(icon)) {
    // index is compared only once the text has proved to be a number: "64" passes, "65" and "-1"
    // get the warning, and "x" the error.
    if (!TextToInt(icon, index))
      out.Error(line, "the icon index (field 3) '" + icon +
                          "' is no number: the run ends at once with a conversion error");
    else if (index < 0 || index > kLastIcon)
      out.Warning(line, "there is no icon " + icon + ": the icons are numbered 0 to 64");
  }
  CheckSectionName(script, component, ComponentField::InstallSection, out);
  CheckSectionName(script, component, ComponentField::UninstallSection, out);
}

}  // namespace

void CheckComponents(const ScriptUnderCheck& script, Diagnostics& out) {
  const ScriptSection* install = script.File().Find("install");
  // The null test comes first, as Lines can be read only from a section that exists.
  if (!install || install->Lines.empty()) {
    out.Warning(install ? install->HeaderLine : 1,
                "[install] lists no component: the script installs nothing");
    return;
  }
  // A header among the lines begins another section and is no component, so it is passed over.
  for (const ComponentLine& component : script.Components())
    if (HeaderForm(component.Line.Text).empty()) CheckComponent(script, component, out);
}
