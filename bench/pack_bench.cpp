// Packed setups over a corpus of program files, side by side in one run: the packed payload's
// size against `xz -9e` of a tar of the same files (goal: at most 1.12 times it) and against
// NSIS's solid LZMA (makensis; left out with a note when it is missing); the payload reader's
// decoding throughput against `xz -d`; and the reader's peak memory while it decodes (goal: at
// most 80 MB).
//
// And the install time of the packed setup against the folder setup (goal: at most 1.3 times
// it): a silent install of every corpus file by the real executable, once from the folder and
// once from the packed file, each into a machine root of its own. The script copies the files in
// the reverse order of their names, and the setup is packed as orvanta-pack packs it, in the
// order the run reads the files.
//
// bench_pack [corpus folder]: without a folder it builds the corpus, about 100 MB of Wine's
// 64-bit Windows DLLs and programs (the smaller ones, in name order) plus the licence and
// copyright texts of /usr/share, in a temporary folder.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "pack/read_order.h"
#include "pack/setup_files.h"
#include "payload/host_file_source.h"
#include "payload/payload_reader.h"
#include "payload/payload_writer.h"

namespace fs = std::filesystem;

namespace {

constexpr uint64_t kProgramBytes = 100'000'000;
constexpr uint64_t kLargestProgram = 1'500'000;

double Seconds(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

uint64_t FileSize(const fs::path& file) {
  std::error_code error;
  const uintmax_t size = fs::file_size(file, error);
  return error ? 0 : size;
}

// Runs a shell command line; its time in seconds, or a negative one when it failed.
double Run(const std::string& command) {
  std::printf("  $ %s\n", command.c_str());
  std::fflush(stdout);
  const auto started = std::chrono::steady_clock::now();
  return std::system(command.c_str()) == 0 ? Seconds(started) : -1;
}

std::string Quoted(const fs::path& path) { return "'" + path.string() + "'"; }

void BuildCorpus(const fs::path& corpus) {
  std::vector<fs::path> programs;
  for (const char* folder : {"/usr/lib/x86_64-linux-gnu/wine/x86_64-windows", "/usr/lib/wine"}) {
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error))
      if (entry.is_regular_file() && entry.file_size() <= kLargestProgram)
        programs.push_back(entry.path());
  }
  std::sort(programs.begin(), programs.end());
  fs::create_directories(corpus / "bin");
  uint64_t bytes = 0;
  for (const fs::path& program : programs) {
    if (bytes + FileSize(program) > kProgramBytes) break;
    fs::copy_file(program, corpus / "bin" / program.filename());
    bytes += FileSize(program);
  }
  fs::create_directories(corpus / "doc");
  std::error_code error;
  fs::copy("/usr/share/common-licenses", corpus / "doc" / "licenses", error);
  for (const auto& entry : fs::directory_iterator("/usr/share/doc", error)) {
    const fs::path copyright = entry.path() / "copyright";
    if (fs::is_regular_file(copyright))
      fs::copy_file(copyright, corpus / "doc" / (entry.path().filename().string() + ".txt"));
  }
}

// Decodes every file of the packed executable in index order, as an installation reads them, in
// a process of its own so that its peak memory is the reader's alone. Prints the decoded bytes,
// the seconds and the peak resident set in kB.
int DecodeAll(const char* packed) {
  std::unique_ptr<payload::Reader> reader;
  if (payload::Reader::Open(payload::HostFileSource::Open(packed), reader) !=
      payload::OpenResult::kOk)
    return 1;
  const auto started = std::chrono::steady_clock::now();
  uint64_t bytes = 0;
  for (const payload::Entry& entry : reader->Entries())
    if (!reader->Read(entry, [&](const char*, size_t size) { return bytes += size, true; }))
      return 1;
  const double seconds = Seconds(started);
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::printf("%llu %f %ld\n", static_cast<unsigned long long>(bytes), seconds, usage.ru_maxrss);
  return 0;
}

// The figures of DecodeAll, from a child process.
bool MeasureDecoding(const char* self, const fs::path& packed, double& megabytesPerSecond,
                     double& peakMegabytes) {
  const std::string command = std::string(self) + " --decode " + Quoted(packed);
  FILE* child = popen(command.c_str(), "r");
  if (!child) return false;
  unsigned long long bytes = 0;
  double seconds = 0;
  long peakKilobytes = 0;
  const bool read = std::fscanf(child, "%llu %lf %ld", &bytes, &seconds, &peakKilobytes) == 3;
  if (pclose(child) != 0 || !read || seconds <= 0) return false;
  megabytesPerSecond = bytes / 1e6 / seconds;
  peakMegabytes = peakKilobytes / 1e3;
  return true;
}

// NSIS's solid LZMA over the same folder: the size of the installer it makes, less that of an
// installer of the same script with no files (NSIS's own stub and headers).
bool NsisSize(const fs::path& corpus, const fs::path& work, uint64_t& size) {
  if (std::system("command -v makensis >/dev/null") != 0) return false;
  const auto installer = [&](const std::string& name, const std::string& files) {
    const fs::path script = work / (name + ".nsi");
    std::ofstream(script) << "Unicode true\nSetCompressor /SOLID lzma\nSetCompressorDictSize 64\n"
                          << "OutFile \"" << (work / (name + ".exe")).string() << "\"\n"
                          << "InstallDir $PROGRAMFILES\\Bench\nSection\nSetOutPath $INSTDIR\n"
                          << files << "SectionEnd\n";
    return Run("makensis -V1 " + Quoted(script)) >= 0 ? FileSize(work / (name + ".exe")) : 0;
  };
  const uint64_t full = installer("full", "File /r \"" + corpus.string() + "/*.*\"\n");
  const uint64_t empty = installer("empty", "");
  size = full - empty;
  return full > empty && empty > 0;
}

// A setup script that installs every file of `files` (named relative to the setup folder) with
// copyfile, each folder made first, the files in the reverse order of `files`: an author's order
// is not the names', and the packer must store them as the run reads them.
std::string InstallScript(const std::vector<payload::FileToPack>& files) {
  std::string script =
      "[general]\r\nversion=1\r\nname=Bench\r\ndefinstdir=$programs$Bench\r\n"
      "uninstaller=0\r\n\r\n[install]\r\n1,1,0,0,Files,files,\r\n\r\n[files]\r\n"
      "createdir,$instdir$\r\n";
  std::vector<std::string> folders;
  for (auto last = files.rbegin(); last != files.rend(); ++last) {
    const payload::FileToPack& file = *last;
    for (size_t slash = file.name.find('\\'); slash != std::string::npos;
         slash = file.name.find('\\', slash + 1))
      if (std::find(folders.begin(), folders.end(), file.name.substr(0, slash)) == folders.end()) {
        folders.push_back(file.name.substr(0, slash));
        script += "createdir,$instdir$" + folders.back() + "\r\n";
      }
    script += "copyfile,$setupdir$" + file.name + ",$instdir$" + file.name + "\r\n";
  }
  return script;
}

// The seconds of a silent install by the setup executable `command`, without a script named (the
// one beside it, or the packed one), into a fresh machine root under `work`; negative when it
// failed.
double SilentInstall(const fs::path& work, const std::string& name, const std::string& command) {
  const fs::path machine = work / ("machine-" + name);
  fs::remove_all(machine);
  return Run("ORVANTA_ROOT=" + Quoted(machine) + " ORVANTA_UI=headless " + command +
             " -silent >/dev/null");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == "--decode") return DecodeAll(argv[2]);
  const fs::path work = fs::temp_directory_path() / ("pack-bench-" + std::to_string(getpid()));
  fs::create_directories(work);
  fs::path corpus = argc > 1 ? fs::path(argv[1]) : work / "corpus";
  if (argc <= 1) BuildCorpus(corpus);

  std::vector<payload::FileToPack> files;
  std::vector<std::string> leftOut;
  if (!CollectSetupFiles(corpus.string(), "", {}, files, leftOut).empty()) return 1;
  // The setup folder as it ships: the executable, the corpus and a script that installs all of it.
  // The script is packed too, but the sizes are the corpus's alone.
  const fs::path setup = work / "setup";
  fs::create_directories(setup);
  fs::copy(corpus, setup / "files", fs::copy_options::recursive);
  std::vector<payload::FileToPack> setupFiles;
  if (!CollectSetupFiles((setup / "files").string(), "", {}, setupFiles, leftOut).empty()) return 1;
  for (payload::FileToPack& file : setupFiles) file.name = "files\\" + file.name;
  std::ofstream(setup / "install.dat", std::ios::binary) << InstallScript(setupFiles);
  fs::copy_file(ORVANTA_EXECUTABLE, setup / "orvanta");
  const fs::path packedSetup = work / "packed-setup";
  setupFiles.push_back({"install.dat", (setup / "install.dat").string()});
  PutInReadOrder((setup / "install.dat").string(), "install.dat", setupFiles);
  payload::PackTotals setupTotals;
  if (!payload::WritePackedExecutable(ORVANTA_EXECUTABLE, setupFiles, packedSetup.string(),
                                      nullptr, setupTotals)
           .empty())
    return 1;
  fs::permissions(packedSetup, fs::perms::owner_exec, fs::perm_options::add);
  uint64_t corpusBytes = 0;
  for (const payload::FileToPack& file : files) corpusBytes += FileSize(file.hostPath);
  std::printf("corpus: %s, %zu files, %.1f MB\n", corpus.c_str(), files.size(), corpusBytes / 1e6);

  const fs::path packed = work / "packed";
  payload::PackTotals totals;
  auto started = std::chrono::steady_clock::now();
  std::printf("  orvanta-pack's writer, stub %s\n", ORVANTA_EXECUTABLE);
  if (!payload::WritePackedExecutable(ORVANTA_EXECUTABLE, files, packed.string(), nullptr, totals)
           .empty())
    return 1;
  const double packSeconds = Seconds(started);

  const fs::path tar = work / "corpus.tar", xz = work / "corpus.tar.xz";
  if (Run("tar cf " + Quoted(tar) + " -C " + Quoted(corpus) + " .") < 0) return 1;
  const double xzSeconds = Run("xz -9e -T1 -k -c " + Quoted(tar) + " > " + Quoted(xz));
  const double xzDecodeSeconds = Run("xz -d -T1 -c " + Quoted(xz) + " > /dev/null");
  if (xzSeconds < 0 || xzDecodeSeconds < 0) return 1;
  const uint64_t xzBytes = FileSize(xz);

  double megabytesPerSecond = 0, peakMegabytes = 0;
  if (!MeasureDecoding(argv[0], packed, megabytesPerSecond, peakMegabytes)) return 1;

  std::printf("\n%-34s %12s %8s %10s\n", "", "bytes", "x xz-9e", "seconds");
  std::printf("%-34s %12llu %8.3f %10.1f\n", "packed payload (goal <= 1.12)",
              static_cast<unsigned long long>(totals.bytesOut),
              static_cast<double>(totals.bytesOut) / xzBytes, packSeconds);
  std::printf("%-34s %12llu %8.3f %10.1f\n", "xz -9e of a tar",
              static_cast<unsigned long long>(xzBytes), 1.0, xzSeconds);
  uint64_t nsisBytes = 0;
  started = std::chrono::steady_clock::now();
  if (NsisSize(corpus, work, nsisBytes))
    std::printf("%-34s %12llu %8.3f %10.1f\n", "NSIS solid LZMA (installer - stub)",
                static_cast<unsigned long long>(nsisBytes),
                static_cast<double>(nsisBytes) / xzBytes, Seconds(started));
  else
    std::printf("NSIS solid LZMA: left out, makensis is not installed (Debian package nsis)\n");
  std::printf("\ndecoding, payload reader: %.1f MB/s of files, xz -d: %.1f MB/s of tar\n",
              megabytesPerSecond, tar.empty() ? 0 : FileSize(tar) / 1e6 / xzDecodeSeconds);
  std::printf("decoder peak memory (whole reading process): %.1f MB (goal <= 80 MB)\n",
              peakMegabytes);
  const double folderSeconds = SilentInstall(work, "folder", Quoted(setup / "orvanta"));
  const double packedSeconds = SilentInstall(work, "packed", Quoted(packedSetup));
  if (folderSeconds < 0 || packedSeconds < 0) return 1;
  std::printf("install, silent: packed %.2f s, folder %.2f s: %.2f x (goal <= 1.3)\n",
              packedSeconds, folderSeconds, packedSeconds / folderSeconds);
  fs::remove_all(work);
  return 0;
}
