#pragma once
// Where an executable image ends by its own headers: what follows is no part of the program and
// is where a payload starts. Nothing appended after the image (a payload, then a signature)
// changes this place.
#include <cstdint>

#include "payload/payload_reader.h"

namespace payload {

// The end of a PE image (the furthest of its headers, its sections' raw data and a COFF symbol
// table with its strings) or of a little-endian ELF image (the furthest of its section header
// table, its program header table and its segments' file bytes). False for anything else, or
// headers that reach past the end of `source`.
bool ImageEnd(const ByteSource& source, uint64_t& end);

}  // namespace payload
