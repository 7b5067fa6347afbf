#include "resources/art.h"

// Placeholder until the art and its decoder land: no pictures, so front ends draw without them.
std::string_view EmbeddedArt(std::string_view) { return {}; }

std::optional<RgbaImage> DecodeBitmap(std::string_view, std::optional<uint32_t>) {
  return std::nullopt;
}
