#pragma once
// One entry of the components list: a component of the setup script's [install] section.
#include <array>
#include <string>

// The 13 text sub-values of an entry. Only SizeText is shown (the "Size" column); the others
// carry what the run and the uninstall log need. Flags are the text "1" for true.
enum class SubValue {
  SizeText,          // "n.a.", or the size text of SizeBytes in install mode
  Mandatory,         // "1": always installed
  InstallSection,    // the section whose lines install the component
  SizeBytes,         // bytes of all files the install section copies, as decimal text
  UninstallSection,  // the section whose lines remove the component
  SpareField,        // kept, never read
  TickedByDefault,   // "1": the entry starts ticked
  LinksPrograms,     // the install section links into $shortcutdir$
  LinksDesktop,      // ... into $desktop$
  LinksSendTo,       // ... into $sendto$
  LinksStartUp,      // ... into $startup$
  LinksStartMenu,    // ... into $startmenu$
  SourceLine,        // the whole [install] line after variable expansion
};

struct ComponentItem {
  static constexpr int kSubValueCount = 13;

  std::string Caption;
  int ImageIndex = 0;
  bool Checked = false;
  std::array<std::string, kSubValueCount> SubItems;

  std::string& Sub(SubValue which) { return SubItems[static_cast<int>(which)]; }
  const std::string& Sub(SubValue which) const { return SubItems[static_cast<int>(which)]; }
};
