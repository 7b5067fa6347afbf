#pragma once
// A file's bytes as the payload reader reads them: at any 64-bit offset, on every system.
#include <memory>
#include <string>

#include "payload/payload_reader.h"

// The file at `path`, opened for reading as long as the source lives; null when it cannot be
// opened.
std::unique_ptr<payload::ByteSource> OpenByteSource(const std::string& path);
