/*
 * Turns the facts about a packed setup into the three YAML manifests winget reads, and holds the
 * defaults and checks that come before. DefaultWingetIdentifier and WingetArchitectureOf each
 * supply one field and answer with an empty string when they cannot, which WingetPackageProblem
 * then reports in words. WingetManifests checks nothing itself, so it relies on that function
 * having found no problem first. The manifests are joined from helpers that return whole lines,
 * each with its own line break.
 */
#include "pack/winget_manifests.h"

#include <fstream>
#include <regex>

#include "base/little_endian.h"

const char kWingetManifestVersion[] = "1.28.0";

namespace {

// A character that an identifier's part cannot hold: blanks, dots, the characters Windows refuses
// in a file name, and control characters.
bool BarredFromIdentifier(unsigned char c) {
  // The byte is unsigned so that UTF-8 bytes from 0x80 up pass; as signed chars they would be
  // negative and fall under the 0x20 test.
  return c <= 0x20 || c == 0x7f || std::string(".\\/:*?\"<>|").find(static_cast<char>(c)) !=
                                       std::string::npos;
}

std::string IdentifierPart(const std::string& text) {
  std::string part;
  for (size_t i = 0; i < text.size() && part.size() < 32; ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (BarredFromIdentifier(c)) continue;
    // A UTF-8 sequence is kept whole or not at all, so the part stays valid text.
    size_t length = c < 0x80 ? 1 : c >= 0xf0 ? 4 : c >= 0xe0 ? 3 : 2;
    // The limit counts bytes, not letters: with 31 bytes held, a two-byte letter would make 33, so
    // the part ends at 31.
    if (part.size() + length > 32) break;
    part += text.substr(i, length);
    // The loop's own increment adds the last step, landing on the next character's first byte.
    i += length - 1;
  }
  return part;
}

// A YAML single-quoted scalar: everything is literal but the quote itself, which is doubled.
std::string Quoted(const std::string& text) {
  std::string quoted = "'";
  // For example, it's becomes 'it''s'.
  for (char c : text) quoted += c == '\'' ? "''" : std::string(1, c);
  return quoted + "'";
}

std::string Header(const char* type) {
  return std::string("# Made by orvanta-pack for the Windows package manager.\n") +
         "# yaml-language-server: $schema=https://aka.ms/winget-manifest." + type + "." +
         kWingetManifestVersion + ".schema.json\n\n";
}

// Only the value is quoted, so `name` must be a plain YAML key. Quoting also keeps a version such
// as 1.10 text, where a bare one would be read as the number 1.1.
std::string Field(const std::string& name, const std::string& value, int indent = 0) {
  return std::string(indent, ' ') + name + ": " + Quoted(value) + "\n";
}

std::string Tail(const char* type) {
  return std::string("ManifestType: ") + type + "\nManifestVersion: " + kWingetManifestVersion +
         "\n";
}

}  // namespace

std::string DefaultWingetIdentifier(const std::string& publisher, const std::string& name) {
  const std::string first = IdentifierPart(publisher);
  const std::string second = IdentifierPart(name);
  // Joining an empty part would leave a stray dot at one end. "Example Co." and "My Tool 2.0" give
  // "ExampleCo.MyTool20".
  if (first.empty() || second.empty()) return "";
  return first + "." + second;
}

// The checks run in order and the first failure is returned, so a package with several problems
// shows them one at a time.
std::string WingetPackageProblem(const WingetPackage& package) {
  static const std::regex identifier(
      "[^.\\s\\\\/:*?\"<>|\\x01-\\x1f]{1,32}(\\.[^.\\s\\\\/:*?\"<>|\\x01-\\x1f]{1,32}){1,7}");
  // The whole identifier must match: one part, then one to seven more, each led by a dot.
  // WingetManifests names its files after it, so path separators must not get through.
  if (!std::regex_match(package.identifier, identifier))
    return package.identifier.empty()
               ? "no package identifier: the script names no publisher; give --identifier"
               : "the package identifier '" + package.identifier +
                     "' is no Publisher.Name (two to eight parts of up to 32 characters, without "
                     "blanks)";
  if (package.version.empty()) return "the script gives no displayversion, the package's version";
  if (package.version.find_first_of("\\/:*?\"<>|") != std::string::npos)
    return "the displayversion '" + package.version + "' holds a character a version cannot";
  if (package.name.size() < 2) return "the product's name must have two characters at least";
  if (package.publisher.size() < 2)
    return "the script names no publisher (two characters at least), which winget requires";
  if (package.license.size() < 3) return "the licence must have three characters at least";
  if (package.description.size() < 3)
    return "the description must have three characters at least";
  static const std::regex web("[Hh][Tt][Tt][Pp][Ss]?://.+");
  if (!std::regex_match(package.installerUrl, web))
    return "--url must be the http or https address the setup is downloaded from";
  // An empty address passes because WingetManifests then leaves the PublisherUrl line out.
  if (!package.publisherUrl.empty() && !std::regex_match(package.publisherUrl, web))
    return "the script's url '" + package.publisherUrl + "' is no http or https address";
  if (package.productCode.empty()) return "the script names no product, so its entry has no key";
  if (package.architecture.empty()) return "the stub is no Windows program of a known architecture";
  return "";
}

// In the lists, the dash and blank take two columns, so the first field has no indent and the
// following ones have 2; together they form one entry.
std::vector<WingetFile> WingetManifests(const WingetPackage& p) {
  const std::string identity =
      Field("PackageIdentifier", p.identifier) + Field("PackageVersion", p.version);
  // The locale named here must agree with PackageLocale and with the locale file's name below.
  std::string version = Header("version") + identity + "DefaultLocale: en-US\n" + Tail("version");

  // The silent switch is the one way to run without a window; it shows no progress either.
  std::string installer =
      Header("installer") + identity + "InstallerType: exe\nScope: machine\n" +
      "InstallerSwitches:\n" + Field("Silent", "-silent", 2) +
      Field("SilentWithProgress", "-silent", 2) + Field("Log", "-log \"<LOGPATH>\"", 2) +
      // 0 alone is success, as winget takes it without being told.
      "ExpectedReturnCodes:\n"
      "- InstallerReturnCode: 2\n  ReturnResponse: cancelledByUser\n"
      "- InstallerReturnCode: 3\n  ReturnResponse: contactSupport\n"
      "- InstallerReturnCode: 4\n  ReturnResponse: installInProgress\n"
      // An installation over an earlier one merges with it.
      "UpgradeBehavior: install\n" +
      Field("ProductCode", p.productCode) + "AppsAndFeaturesEntries:\n" +
      "- " + Field("DisplayName", p.name) + Field("Publisher", p.publisher, 2) +
      Field("DisplayVersion", p.version, 2) + Field("ProductCode", p.productCode, 2) +
      "Installers:\n" + "- " + Field("Architecture", p.architecture) +
      Field("InstallerUrl", p.installerUrl, 2) + Field("InstallerSha256", p.installerSha256, 2) +
      Tail("installer");

  std::string locale = Header("defaultLocale") + identity + "PackageLocale: en-US\n" +
                       Field("Publisher", p.publisher) +
                       (p.publisherUrl.empty() ? "" : Field("PublisherUrl", p.publisherUrl)) +
                       Field("PackageName", p.name) + Field("License", p.license) +
                       Field("ShortDescription", p.description) + Tail("defaultLocale");

  return {{p.identifier + ".yaml", version},
          {p.identifier + ".installer.yaml", installer},
          {p.identifier + ".locale.en-US.yaml", locale}};
}

std::string WingetArchitectureOf(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::string dos(64, '\0');
  if (!file.read(dos.data(), 64) || dos.compare(0, 2, "MZ") != 0) return "";
  std::string pe(6, '\0');
  // The four bytes at 0x3c say where the PE header starts; the six read there are its signature
  // and the machine field. An offset past the file's end fails the read and gives an empty answer.
  if (!file.seekg(ReadLittleEndian(dos, 0x3c, 4)) || !file.read(pe.data(), 6) ||
      pe.compare(0, 4, std::string("PE\0\0", 4)) != 0)
    return "";
  switch (ReadLittleEndian(pe, 4, 2)) {
    case 0x014c: return "x86";
    case 0x8664: return "x64";
    case 0xaa64: return "arm64";
  }
  return "";
}
