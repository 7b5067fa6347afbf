#pragma once
// One entry of the components list: a component of the setup script's [install] section.
#include <array>
#include <charconv>
#include <cstdint>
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

  // SizeBytes as a number. It is our own decimal text, so totals counted in 64 bits never wrap.
  int64_t Bytes() const {
    const std::string& text = Sub(SubValue::SizeBytes);
    int64_t value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
  }
};
