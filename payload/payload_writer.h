#pragma once
// Writes a packed setup: a stub executable's image, then a payload of the given files. The packer
// is its one user; the engine only ever reads (payload_reader.h).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace payload {

struct FileToPack {
  std::string name;      // as the index keeps it: relative, parts joined by "\"
  std::string hostPath;  // where the packer reads it, in UTF-8
};

struct PackTotals {
  uint64_t files = 0;
  uint64_t bytesIn = 0;   // the files' bytes
  uint64_t bytesOut = 0;  // the payload's: header, compressed data and index
};

// The decoded bytes in one block, and the largest dictionary: what a read of one file may have to
// decode before it, and what decoding costs in memory. Large enough that cutting the joined files
// into blocks costs little ratio, small enough that reaching any file stays quick.
constexpr uint64_t kBlockSize = 64ull << 20;

// Called now and then with the bytes of the files read so far and their total.
using PackProgress = std::function<void(uint64_t done, uint64_t total)>;

// Writes the image of the executable at `stubPath` (without whatever followed it: an earlier
// payload is dropped) and then the files, compressed solid in blocks, to `outputPath`, which it
// creates or replaces, in blocks of `blockSize` decoded bytes (at most kBlockSize). Every name must be safe (entry_names.h) and unique in any letter case.
// Returns the empty text when all is written, else what went wrong; the output is then
// incomplete and the caller removes it.
std::string WritePackedExecutable(const std::string& stubPath, const std::vector<FileToPack>& files,
                                  const std::string& outputPath, const PackProgress& progress,
                                  PackTotals& totals, uint64_t blockSize = kBlockSize);

}  // namespace payload
