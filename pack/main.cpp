// orvanta-pack [-o <file>] [--stub <executable>] [--force] [--winget <folder> --url <address>
// [--identifier <Publisher.Name>] [--license <text>]] <setup folder | script>: packs a setup
// folder (the script and everything beside it, at any depth) into one executable, the stub
// followed by the files compressed, and with --winget writes the Windows package manager's
// manifests for it into that folder. The script is checked first, as orvanta-check would; an
// error stops the pack unless --force is given. Exit code 0 when packed, 1 when not, 2 for a
// command line it does not understand.
#include <cctype>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "base/sha256.h"
#include "base/text.h"
#include "check/script_check.h"
#include "pack/progress_bar.h"
#include "pack/read_order.h"
#include "pack/setup_files.h"
#include "pack/winget_manifests.h"
#include "payload/host_file_source.h"
#include "payload/image_end.h"
#include "payload/payload_writer.h"
#include "script/script_ini.h"
#include "system/platform/host_arguments.h"
#include "system/platform/standard_streams.h"

namespace fs = std::filesystem;

namespace {

const char kUsage[] =
    "usage: orvanta-pack [-o <file>] [--stub <executable>] [--force]\n"
    "                    [--winget <folder> --url <address> [--identifier <Publisher.Name>]\n"
    "                     [--license <text>]] <setup folder | script>\n";

struct Options {
  std::string input, output, stub;
  bool force = false;
  std::string winget, url, identifier, license;
};

bool ParseArguments(const std::vector<std::string>& arguments, Options& options) {
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    const bool valued = i + 1 < arguments.size();
    if (argument == "-o" && valued) {
      options.output = arguments[++i];
    } else if (argument == "--stub" && valued) {
      options.stub = arguments[++i];
    } else if (argument == "--winget" && valued) {
      options.winget = arguments[++i];
    } else if (argument == "--url" && valued) {
      options.url = arguments[++i];
    } else if (argument == "--identifier" && valued) {
      options.identifier = arguments[++i];
    } else if (argument == "--license" && valued) {
      options.license = arguments[++i];
    } else if (argument == "--force") {
      options.force = true;
    } else if (options.input.empty() && !argument.empty() && argument[0] != '-') {
      options.input = argument;
    } else {
      return false;
    }
  }
  // The manifest's switches make sense only together.
  const bool wingetAsked = !options.winget.empty();
  if (!wingetAsked && !(options.url.empty() && options.identifier.empty() && options.license.empty()))
    return false;
  return !options.input.empty() && (!wingetAsked || !options.url.empty());
}

// The script's path as the engine names it.
std::string EnginePath(const fs::path& path) {
  std::string engine = path.u8string();
  for (char& c : engine)
    if (c == '/') c = '\\';
  return engine;
}

// What the manifests say of the product, from the script as an installation reads it, so that
// they name the entry the installation writes; all but the packed file's digest.
WingetPackage PackageOfScript(const fs::path& script, const Options& options,
                              const std::string& stub) {
  const ScriptIni ini(EnginePath(script));
  // None of the keys read here is one whose variables are expanded.
  const TVariableTable noVariables;
  auto general = [&ini, &noVariables](const char* key) {
    return ReadGeneralKey(ini, key, noVariables);
  };
  WingetPackage package;
  package.name = general("deinstallname");
  package.productCode = UninstallEntryKeyName(general("deinstallname"));
  package.version = general("displayversion");
  package.publisher = general("publisher");
  package.publisherUrl = general("url");
  package.description = general("description");
  if (package.description.empty()) package.description = package.name;
  package.identifier = options.identifier.empty()
                           ? DefaultWingetIdentifier(package.publisher, package.name)
                           : options.identifier;
  // Nothing in a setup script names its licence; one that says nothing grants nothing.
  package.license = options.license.empty() ? "Proprietary" : options.license;
  package.installerUrl = options.url;
  package.architecture = WingetArchitectureOf(stub);
  return package;
}

// The SHA-256 digest of the file, in the capitals winget's own tools write; empty when it cannot be
// read.
std::string FileSha256(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return "";
  Sha256 digest;
  std::vector<char> buffer(1 << 16);
  while (file.read(buffer.data(), static_cast<std::streamsize>(buffer.size())) || file.gcount() > 0)
    digest.Add(buffer.data(), static_cast<size_t>(file.gcount()));
  if (file.bad()) return "";
  std::string hex = digest.HexDigest();
  for (char& c : hex) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return hex;
}

// Writes the manifests into `folder`, made when missing. What went wrong, or the empty text.
std::string WriteWingetManifests(const fs::path& folder, const WingetPackage& package) {
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) return "cannot make the folder " + folder.u8string() + ": " + error.message();
  for (const WingetFile& manifest : WingetManifests(package)) {
    const fs::path path = folder / manifest.name;
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!(file << manifest.text) || !file.flush()) return "cannot write " + path.u8string();
    platform::WriteStandardOutput("orvanta-pack: wrote " + path.u8string() + "\n");
  }
  return "";
}

// The stub a pack takes unless told: the Orvanta executable beside the packer (as the two ship
// together), else the one of the packer's own build tree (app/ beside pack/), else the one the
// build that made this packer wrote, where it wrote it.
std::string DefaultStub(const std::string& packer) {
  std::vector<fs::path> candidates;
  if (packer.find_first_of("/\\") != std::string::npos) {
    const fs::path folder = fs::absolute(fs::u8path(packer)).parent_path();
    candidates = {folder / ORVANTA_STUB_NAME, folder.parent_path() / "app" / ORVANTA_STUB_NAME};
  }
  candidates.push_back(fs::u8path(ORVANTA_STUB_PATH));
  std::error_code error;
  for (const fs::path& candidate : candidates)
    if (fs::is_regular_file(candidate, error)) return candidate.u8string();
  return "";
}

// The output a pack writes unless told: "<folder>-setup", with ".exe" for a Windows stub.
std::string DefaultOutput(const fs::path& folder, const std::string& stub) {
  std::string name = fs::absolute(folder).lexically_normal().u8string();
  while (name.size() > 1 && (name.back() == '/' || name.back() == '\\')) name.pop_back();
  std::unique_ptr<payload::HostFileSource> source = payload::HostFileSource::Open(stub);
  char magic[2] = {};
  const bool windows = source && source->ReadAt(0, magic, 2) && magic[0] == 'M' && magic[1] == 'Z';
  return name + (windows ? "-setup.exe" : "-setup");
}

// Checks the script as orvanta-check does and prints what it finds. False when it has errors or
// cannot be read.
bool CheckPasses(const fs::path& script) {
  const std::string path = EnginePath(script);
  CheckOptions options;
  // The files beside the script are the ones packed, so they are what $setupdir$ holds in a run.
  options.SetupFolder = FolderPart(path);
  options.SetupFolderGiven = true;
  bool readable = false;
  const std::vector<Diagnostic> found = CheckScript(path, options, readable);
  if (!readable) {
    platform::WriteStandardError(script.u8string() + ": error: the file cannot be read\n");
    return false;
  }
  bool errors = false;
  for (const Diagnostic& diagnostic : found) {
    platform::WriteStandardOutput(FormatDiagnostic(script.u8string(), diagnostic) + "\n");
    errors = errors || diagnostic.Level == Severity::Error;
  }
  return !errors;
}

// A size as people read it: bytes, kB or MB (of 1000).
std::string Amount(uint64_t bytes) {
  char text[32];
  if (bytes < 1000)
    std::snprintf(text, sizeof text, "%u bytes", static_cast<unsigned>(bytes));
  else
    std::snprintf(text, sizeof text, bytes < 1000000 ? "%.1f kB" : "%.1f MB",
                  static_cast<double>(bytes) / (bytes < 1000000 ? 1e3 : 1e6));
  return text;
}

int Fail(const std::string& message) {
  platform::WriteStandardError("orvanta-pack: " + message + "\n");
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  platform::ConnectStandardStreams();
  // Every path here is UTF-8, as std::filesystem takes names on both systems (fs::u8path).
  const std::vector<std::string> arguments = platform::HostArguments(argc, argv);
  Options options;
  if (!ParseArguments(std::vector<std::string>(arguments.begin() + 1, arguments.end()), options)) {
    platform::WriteStandardError(kUsage);
    return 2;
  }
  std::error_code error;
  const fs::path input = fs::u8path(options.input);
  const bool isFolder = fs::is_directory(input, error);
  const fs::path folder = isFolder ? input : input.parent_path();
  const fs::path script = isFolder ? folder / "install.dat" : input;
  if (!fs::is_regular_file(script, error))
    return Fail("there is no setup script " + script.u8string());
  if (!CheckPasses(script)) {
    if (!options.force) return Fail("the script has errors; nothing was packed (--force packs anyway)");
    platform::WriteStandardOutput("orvanta-pack: packing despite the errors, as --force asks\n");
  }

  const std::string stub = options.stub.empty() ? DefaultStub(arguments[0]) : options.stub;
  if (stub.empty()) return Fail("no Orvanta executable found to pack behind; name one with --stub");
  const std::string output = options.output.empty() ? DefaultOutput(folder, stub) : options.output;
  // The manifests' values are checked before the pack, so a pack never ends without the
  // manifests it was asked for.
  WingetPackage package;
  if (!options.winget.empty()) {
    package = PackageOfScript(script, options, stub);
    if (const std::string why = WingetPackageProblem(package); !why.empty())
      return Fail("no winget manifests: " + why + "; nothing was packed");
  }
  // Written under a name of its own and renamed when complete: a pack that fails or is stopped
  // never leaves a broken executable under the output's name.
  const std::string partial = output + ".partial";

  const auto started = std::chrono::steady_clock::now();
  std::vector<payload::FileToPack> files;
  std::vector<std::string> leftOut;
  std::string problem = CollectSetupFiles(folder.empty() ? "." : folder.u8string(), stub,
                                          {output, partial}, files, leftOut);
  if (!problem.empty()) return Fail(problem);
  PutInReadOrder(script.u8string(), script.filename().u8string(), files);
  for (const std::string& name : leftOut)
    platform::WriteStandardOutput("orvanta-pack: left out " + name + " (the stub, a copy of it, or a packed setup)\n");

  payload::PackTotals totals;
  {
    ProgressBar bar;
    problem = payload::WritePackedExecutable(
        stub, files, partial, [&bar](uint64_t done, uint64_t total) { bar.Show(done, total); },
        totals);
  }
  if (problem.empty()) {
    fs::permissions(fs::u8path(partial), fs::status(fs::u8path(stub), error).permissions(), error);
    fs::rename(fs::u8path(partial), fs::u8path(output), error);
    if (error) problem = "cannot name the packed setup " + output + ": " + error.message();
  }
  if (!problem.empty()) {
    fs::remove(fs::u8path(partial), error);
    return Fail(problem);
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  char summary[256];
  std::snprintf(summary, sizeof summary, "%llu files, %s in, %s out (%.1f%%), %.1f s; %s in all\n",
                static_cast<unsigned long long>(totals.files), Amount(totals.bytesIn).c_str(),
                Amount(totals.bytesOut).c_str(),
                totals.bytesIn ? 100.0 * totals.bytesOut / totals.bytesIn : 100.0, seconds,
                Amount(fs::file_size(fs::u8path(output), error)).c_str());
  platform::WriteStandardOutput("orvanta-pack: packed " + output + ": " + summary);
  if (options.winget.empty()) return 0;
  package.installerSha256 = FileSha256(output);
  if (package.installerSha256.empty()) return Fail("cannot read the packed setup " + output);
  if (const std::string why = WriteWingetManifests(options.winget, package); !why.empty())
    return Fail(why);
  return 0;
}
