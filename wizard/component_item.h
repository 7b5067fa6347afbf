#pragma once
// One entry of the components list: a component of the setup script's [install] section, as the
// list shows it and as the run and the uninstall log need it.
#include <cstdint>
#include <string>

// The shortcut folders a component's install section links into: a link line that names the
// folder's variable, in any letter case.
struct ShortcutLinks {
  bool Programs = false;   // $shortcutdir$
  bool Desktop = false;    // $desktop$
  bool SendTo = false;     // $sendto$
  bool StartUp = false;    // $startup$
  bool StartMenu = false;  // $startmenu$
};

struct ComponentItem {
  // What the list shows: the description with its icon, the check box and the "Size" column.
  std::string Caption;
  int ImageIndex = 0;
  bool Checked = false;
  std::string SizeText = "n.a.";  // in an installation, the size text of SizeBytes

  // What the [install] line says.
  bool Mandatory = false;  // always installed
  bool TickedByDefault = false;
  std::string InstallSection;
  std::string UninstallSection;
  std::string SpareField;  // kept, never read
  std::string SourceLine;  // the whole line after variable expansion, as the uninstall log keeps it

  // What the install section holds.
  int64_t SizeBytes = 0;  // all the files it copies
  ShortcutLinks Links;
};
