/*
 * Looks a picture up by its exact name in the embedded table and returns its bytes without
 * copying.
 */
#include "resources/art.h"

#include "resources/embedded_pictures.h"

std::string_view EmbeddedArt(std::string_view resourceName) {
  for (size_t i = 0; i < kEmbeddedPictureCount; ++i) {
    const EmbeddedPicture& picture = kEmbeddedPictures[i];
    if (resourceName == picture.Name)
      return {reinterpret_cast<const char*>(picture.Bytes), picture.Size};
  }
  return {};
}
