#pragma once
// The manifests with which the Windows package manager (winget) and its community repository
// install a packed setup: the version, installer and default-locale files of the multi-file
// manifest format, in YAML, of the schema version kWingetManifestVersion.
#include <string>
#include <vector>

extern const char kWingetManifestVersion[];

// What the manifests say, as UTF-8 text.
struct WingetPackage {
  std::string identifier;       // "Publisher.Name"
  std::string version;          // the entry's DisplayVersion
  std::string name;             // the entry's DisplayName
  std::string publisher;        // the entry's Publisher
  std::string publisherUrl;     // the entry's URLInfoAbout; may be empty
  std::string description;      // one line about the product
  std::string license;
  std::string installerUrl;     // where the packed setup is downloaded from
  std::string installerSha256;  // of the packed setup
  std::string architecture;     // "x86", "x64" or "arm64"
  std::string productCode;      // the name of the entry's key in the list of programs
};

struct WingetFile {
  std::string name;  // "<identifier>.installer.yaml", ...
  std::string text;
};

// The identifier winget would find the product by unless told: the publisher and the product's
// name, each without the blanks, dots and characters that an identifier's part cannot hold, and
// cut to the 32 characters a part may have. Empty when either has nothing left.
std::string DefaultWingetIdentifier(const std::string& publisher, const std::string& name);

// What keeps `package` from making manifests that winget accepts, for a person; empty when
// nothing does.
std::string WingetPackageProblem(const WingetPackage& package);

// The three manifests. Every text is written as a quoted YAML scalar, so no value can change
// their structure.
std::vector<WingetFile> WingetManifests(const WingetPackage& package);

// The architecture of the Windows program at `path` as winget names it, from its PE header; empty
// for a file that is no Windows program of an architecture winget knows.
std::string WingetArchitectureOf(const std::string& path);
