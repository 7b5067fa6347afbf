/*
 * Walks the script's sections in file order and compares their names with the set a run reads. A
 * header that joins the section above gets its own finding; after that a section gets at most one
 * more, as a duplicate, as never read, or for lines behind an empty line.
 */
#include "check/layout_check.h"

#include <set>

namespace {

// The sections the run reads with the section reader: [install] and the command sections.
std::set<std::string> SectionsRead(const ScriptUnderCheck& script) {
  std::set<std::string> read{"install"};
  for (const CommandSection& section : script.CommandSections()) read.insert(section.Name);
  return read;
}

}  // namespace

void CheckLayout(const ScriptUnderCheck& script, Diagnostics& out) {
  const std::set<std::string> read = SectionsRead(script);
  const ScriptSection* previous = nullptr;
  for (const ScriptSection& section : script.File().Sections()) {
    const std::string header = "[" + section.Name + "]";
    // Only a previous section that is read itself matters, as lines running on from an unread one
    // do no harm.
    if (section.JoinsThePrevious && previous && read.count(previous->Name))
      out.Error(section.HeaderLine, header + " follows the last line of [" + previous->Name +
                                        "] with no empty line between: [" + previous->Name +
                                        "] runs on into it, so " + header +
                                        "'s lines also run as lines of [" + previous->Name +
                                        "]; put an empty line before " + header);
    // Tested before the name lookup: a duplicate shares its name with the first section, so it
    // would otherwise pass as read.
    if (section.Duplicate) {
      out.Warning(section.HeaderLine, "a second " + header +
                                          ": only the first section of a "
                                          "name is read, never this one");
    } else if (section.Name != "general" && !read.count(section.Name)) {
      out.Warning(section.HeaderLine,
                  header +
                      " is never read: no [install] line names it, and it is none of "
                      "[initialization], [beforeinstall] and [finalization]");
    } else if (section.Name != "general" && !section.Unread.empty()) {
      // Unread is not empty here, so the subtraction cannot wrap. Three unread lines give 2: "and
      // the 2 after it are".
      const size_t more = section.Unread.size() - 1;
      out.Error(section.Unread.front().Number,
                "this line follows an empty line inside " + header +
                    ": a section ends at its first empty line, so this line" +
                    (more ? " and the " + std::to_string(more) + " after it are" : " is") +
                    " never read; remove the empty line above");
    }
    previous = &section;
  }
}
