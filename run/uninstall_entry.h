#pragma once
// The values of a product's entry in the system's list of uninstallable programs: the name and
// command line the uninstaller needs, and what deployment tools and the list itself show (icon,
// version, publisher, web page, folder, size, date) and how they remove the product silently.
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "script/script_ini.h"
#include "system/registry.h"
#include "wizard/list_controls.h"

// The system's list of uninstallable programs: one key per product below it.
extern const char kUninstallListKey[];

using EntryValue = NamedValue;

// Everything the entry holds, in the order it is written: UninstallString and
// QuietUninstallString first, then the optional texts the setup script gives (displayicon,
// defaulting to the uninstaller copy; displayversion, publisher, url, read with `variables`),
// InstallLocation ($instdir$ in `variables`), EstimatedSize (KiB of the ticked components,
// rounded up), InstallDate (`date` as YYYYMMDD), NoModify and NoRepair, and DisplayName last.
// The list of programs shows an entry by its DisplayName, so where the values cannot be written as
// one (Windows), an entry whose writing was cut short is either not in the list or has its
// command.
std::vector<EntryValue> UninstallEntryValues(const ScriptIni& script, const TListView& components,
                                             const TVariableTable& variables,
                                             const std::string& entryName,
                                             const std::string& uninstaller,
                                             const std::string& logPath, const std::string& date);

// Today's local date as YYYYMMDD.
std::string TodayAsYyyymmdd();
