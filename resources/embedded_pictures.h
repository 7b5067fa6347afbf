#pragma once
// The table of pictures compiled into the executable, written at build time from resources/art/
// by embed_art.cmake.
#include <cstddef>

struct EmbeddedPicture {
  const char* Name;
  const unsigned char* Bytes;
  size_t Size;
};

extern const EmbeddedPicture kEmbeddedPictures[];
extern const size_t kEmbeddedPictureCount;
