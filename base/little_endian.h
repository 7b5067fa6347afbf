#pragma once
// Integers stored low byte first, as Windows file formats and registry values keep them: appended
// to a byte string, and read back from one. A reader takes the place of the first byte; the
// caller has made sure the bytes are there.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

inline void AppendU16(std::string& out, uint16_t value) {
  out += static_cast<char>(value & 0xFF);
  out += static_cast<char>(value >> 8);
}

inline void AppendU32(std::string& out, uint32_t value) {
  AppendU16(out, static_cast<uint16_t>(value & 0xFFFF));
  AppendU16(out, static_cast<uint16_t>(value >> 16));
}

inline void AppendU64(std::string& out, uint64_t value) {
  AppendU32(out, static_cast<uint32_t>(value & 0xFFFFFFFF));
  AppendU32(out, static_cast<uint32_t>(value >> 32));
}

inline uint32_t ReadLittleEndian(std::string_view bytes, size_t at, int byteCount) {
  uint32_t value = 0;
  for (int i = byteCount - 1; i >= 0; --i)
    value = value << 8 | static_cast<uint8_t>(bytes[at + static_cast<size_t>(i)]);
  return value;
}

inline uint16_t ReadU16(std::string_view bytes, size_t at) {
  return static_cast<uint16_t>(ReadLittleEndian(bytes, at, 2));
}

// Three bytes: a pixel or palette entry stored blue, green, red reads as 0xRRGGBB.
inline uint32_t ReadU24(std::string_view bytes, size_t at) { return ReadLittleEndian(bytes, at, 3); }

inline uint32_t ReadU32(std::string_view bytes, size_t at) { return ReadLittleEndian(bytes, at, 4); }

inline uint64_t ReadU64(std::string_view bytes, size_t at) {
  return ReadU32(bytes, at) | static_cast<uint64_t>(ReadU32(bytes, at + 4)) << 32;
}
