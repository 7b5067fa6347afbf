#pragma once
// A packed setup's payload: the files of a setup folder, compressed, carried behind the
// executable that installs them. This reader is all the engine knows of the format; it never
// throws, and a payload that is damaged or crafted is refused as a whole before anything is read.
//
// Layout (owned by payload/; orvanta-pack writes it): the executable image (the stub), then,
// starting where the image's own headers say it ends (PE: past the last section; ELF: past the
// section headers), a record that names the payload's index and data. Anything appended later,
// such as an Authenticode signature, follows the payload and is never read.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace payload {

// Random access to the executable's bytes; the system layer gives one over its own file.
class ByteSource {
 public:
  virtual ~ByteSource() = default;
  virtual uint64_t Size() const = 0;
  // Reads exactly `size` bytes at `offset`; false when they cannot be read.
  virtual bool ReadAt(uint64_t offset, void* buffer, size_t size) const = 0;
};

// One packed file. `name` is relative to the setup folder, with "\" between folders, exactly as
// it lay there (never empty, no "..", no root, no drive, unique in any letter case).
struct Entry {
  std::string name;
  uint64_t size = 0;
};

enum class OpenResult {
  kNone,     // an executable with no payload: a folder setup
  kOk,       // index read and checked
  kDamaged,  // truncated, altered or crafted: refuse it as a whole
};

class Reader {
 public:
  virtual ~Reader() = default;
  // Finds and checks the payload behind the image in `source`.
  static OpenResult Open(std::unique_ptr<ByteSource> source, std::unique_ptr<Reader>& reader);

  // The length of the stub: the executable without its payload (what the uninstaller copy is).
  virtual uint64_t StubLength() const = 0;
  virtual const std::vector<Entry>& Entries() const = 0;
  // The entry of that relative name in any letter case ("/" or "\" between folders), or null.
  virtual const Entry* Find(const std::string& name) const = 0;
  // Streams the entry's bytes in order into `sink`, checking them as they are decoded. False
  // when the data is damaged (nothing more is given to `sink` then) or `sink` returned false.
  virtual bool Read(const Entry& entry,
                    const std::function<bool(const char* data, size_t size)>& sink) const = 0;
  // Checks every byte of the data against its checksums without giving it to anyone.
  virtual bool Verify() const = 0;
};

}  // namespace payload
