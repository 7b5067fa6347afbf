#pragma once
// The fields of a component line: one line of [install] in a setup script and in an uninstall
// log, split at its commas like a command line. Everything that reads such a line (the components
// list, the uninstall log's merge, the script checker) names its fields through here.
#include <cstddef>

struct ComponentField {
  enum : size_t {
    Mandatory,         // "1": the component is always installed
    TickedByDefault,   // "1": the component starts ticked
    Spare,             // kept, never read
    IconIndex,         // an integer: the component's icon in the strip of 16 x 16 images
    Caption,           // the component's description
    InstallSection,    // the section whose lines install the component
    UninstallSection,  // the section whose lines remove it
    Count,             // the fields a component line has
  };
};
