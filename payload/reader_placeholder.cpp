// Placeholder until the payload format's reader is merged: every executable is a folder setup.
#include "payload/payload_reader.h"

namespace payload {

OpenResult Reader::Open(std::unique_ptr<ByteSource>, std::unique_ptr<Reader>& reader) {
  reader.reset();
  return OpenResult::kNone;
}

}  // namespace payload
